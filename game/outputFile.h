// A file that a program writes as one of its results (a picture, a page, the messages): created or
// emptied, written whole, and every failure reported. Internal to the game's programs (C++ only).
#ifndef GAME_OUTPUTFILE_H
#define GAME_OUTPUTFILE_H

#include <errno.h>
#include <stdio.h>

#include "programEnd.h"

namespace outputfile {

// Opens path for writing, lets write(FILE *) fill it (it returns false when a write failed, with
// errno set), and closes it. On any failure it reports "PROG: PATH: REASON" on standard error and
// returns false.
template <class Write>
bool write(const char *path, Write &&writeTo) {
    FILE *out = fopen(path, "w");
    if (out == nullptr) {
        reportFailure(path, errno);
        return false;
    }
    errno = 0;
    bool written = writeTo(out) && ferror(out) == 0 && fflush(out) == 0;
    int reason = errno;
    if (fclose(out) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (!written) reportFailure(path, reason != 0 ? reason : EIO);
    return written;
}

}  // namespace outputfile

#endif
