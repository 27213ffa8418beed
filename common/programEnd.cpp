// Failure endings shared by the programs: see programEnd.h.
#include "programEnd.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "fixedLine.h"

namespace {

int lastWriteError = 0;

int writeErrorReason(int errnum) {
    if (errnum != 0) return errnum;
    if (lastWriteError != 0) return lastWriteError;
    return EIO;
}

}  // namespace

extern "C" void reserveStandardDescriptors(void) {
    for (int fd = 0; fd <= 2; fd++) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        // Standard input gets a descriptor that cannot be read, the others one that cannot be
        // written; open gives the lowest free descriptor, which is fd.
        const int reserved = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (reserved >= 0 && reserved != fd) close(reserved);
    }
}

extern "C" void reportFailure(const char *what, int errnum) {
    suite::FixedLine<512> line;
    line.add(program_invocation_short_name);
    line.add(": ");
    line.add(what);
    if (errnum != 0) {
        char reason[128];
        line.add(": ");
        line.add(strerror_r(errnum, reason, sizeof reason));
    }
    line.add("\n");
    line.writeTo(2);
}

extern "C" void noteWriteError(int errnum) {
    if (lastWriteError == 0) lastWriteError = errnum != 0 ? errnum : EIO;
}

extern "C" void writeFailed(int errnum) {
    reportFailure("write error", writeErrorReason(errnum));
    // Nothing more may reach the failed descriptor when the C library closes its streams.
    _exit(1);
}

extern "C" void checkOutput(void) {
    // Called right after a write, so errno still tells why that write failed.
    if (ferror_unlocked(stdout)) writeFailed(lastWriteError != 0 ? lastWriteError : errno);
}

extern "C" void finishOutput(void) {
    // A write that failed earlier (the stream then drops what it held) is most likely what
    // errno still describes; a flush that fails now gives a fresh reason.
    const int earlier = errno;
    errno = 0;
    if (fflush(stdout) != 0) writeFailed(errno);
    if (ferror(stdout)) writeFailed(lastWriteError != 0 ? lastWriteError : earlier);
    errno = 0;
    // A close that fails (a full disk on NFS, say) loses output just as a failed write does;
    // only a descriptor that was closed from the start and never written to is no failure.
    if (fclose(stdout) != 0 && errno != EBADF) writeFailed(errno);
}

extern "C" void checkInput(FILE *in) {
    if (in != nullptr && ferror(in)) {
        // The stream keeps no reason; a read that fails again gives it.
        // A reason that is gone by then (a reset connection reads as its end the second time) is
        // not guessed: the report says only that reading failed.
        char probe;
        errno = 0;
        const int fd = fileno(in);
        int reason = 0;
        if (fd >= 0 && read(fd, &probe, 1) < 0) reason = errno;
        reportFailure("read error", reason);
        _exit(1);
    }
}

extern "C" void outOfMemory(void) {
    char reason[128];
    reportFailure(strerror_r(ENOMEM, reason, sizeof reason), 0);
    _exit(1);
}
