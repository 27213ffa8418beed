// The assertion report of suiteAssert.h, in the C library's exact form, written without allocating.
#include "suiteAssert.h"

#include <errno.h>
#include <stdlib.h>
#include <unistd.h>

#include <charconv>

namespace {

struct Report {
    char text[4096];
    size_t used = 0;
    void add(const char *s) {
        while (*s != '\0' && used < sizeof text - 1) text[used++] = *s++;
    }
};

}  // namespace

extern "C" void suiteAssertFail(const char *expr, const char *file, unsigned line, const char *function) {
    // "%s%s%s:%u: %s%sAssertion `%s' failed.\n", as the C library formats it.
    Report r;
    const char *prog = program_invocation_short_name;
    r.add(prog);
    if (prog[0] != '\0') r.add(": ");
    r.add(file);
    r.add(":");
    char number[16];
    *std::to_chars(number, number + sizeof number - 1, line).ptr = '\0';
    r.add(number);
    r.add(": ");
    if (function != nullptr) {
        r.add(function);
        r.add(": ");
    }
    r.add("Assertion `");
    r.add(expr);
    r.add("' failed.\n");
    const char *p = r.text;
    size_t n = r.used;
    while (n > 0) {
        const ssize_t done = write(2, p, n);
        if (done < 0) {
            if (errno == EINTR) continue;
            break;
        }
        p += done;
        n -= static_cast<size_t>(done);
    }
    abort();
}
