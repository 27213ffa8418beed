/* How every program of the suite ends when something outside it fails: a write to standard
 * output, a read of its input, or an allocation. Each failure gives one line on standard error,
 * "PROG: write error: REASON", "PROG: read error: REASON" or "PROG: REASON" (REASON from strerror,
 * PROG the name the program was started under), and exit status 1, so that a script never takes a
 * truncated or empty output for a result. A broken pipe keeps the default SIGPIPE ending.
 * Usable from C and C++; none of these allocates. */
#ifndef SUITE_PROGRAMEND_H
#define SUITE_PROGRAMEND_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Called by every program before anything else: a standard descriptor (0, 1 or 2) that the
 * program was started without is reserved with /dev/null opened the wrong way round, so that the
 * first file or socket the program opens cannot take its place (output meant for a closed standard
 * output would silently land there) and a write to it, or a read from it, fails as it should. */
void reserveStandardDescriptors(void);

/* Called by every program when it has written its output: flushes standard output and checks the
 * stream's error flag and the result of closing it. Returns only when all output was written. */
void finishOutput(void);

/* Reports a failed write to standard output (errnum, or the stream's last error when 0) and
 * exits 1. For a program's long output, so that it stops at the first failed write. */
void writeFailed(int errnum) __attribute__((noreturn));

/* Exits 1 with "PROG: write error: REASON" if standard output has seen an error; cheap enough to
 * call once per line of a long output. */
void checkOutput(void);

/* Exits 1 with "PROG: read error: REASON" if the stream has seen a read error (not the end of
 * input); a program calls it before it prints results of what it read. REASON is that of a
 * second read; when that one does not fail, the reason is lost and the line is
 * "PROG: read error". */
void checkInput(FILE *in);

/* Reports exhausted memory ("PROG: Cannot allocate memory") and exits 1. */
void outOfMemory(void) __attribute__((noreturn));

/* Writes "PROG: WHAT: REASON" (or "PROG: WHAT" when errnum is 0) to standard error without
 * allocating. */
void reportFailure(const char *what, int errnum);

/* Records errnum as the reason for a write error a stream has seen, for finishOutput's report
 * when the failed write happened long before (the suite's block output does this). */
void noteWriteError(int errnum);

#ifdef __cplusplus
}
#endif

#endif
