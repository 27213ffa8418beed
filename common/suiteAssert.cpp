// The assertion report of suiteAssert.h, in the C library's exact form, written without allocating.
#include "suiteAssert.h"

#include <stdlib.h>

#include <charconv>

#include "fixedLine.h"

extern "C" void suiteAssertFail(const char *expr, const char *file, unsigned line, const char *function) {
    // "%s%s%s:%u: %s%sAssertion `%s' failed.\n", as the C library formats it.
    suite::FixedLine<4096> r;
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
    r.writeTo(2);
    abort();
}
