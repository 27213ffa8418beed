// --help and --version for the suite's own programs (programInfo.h).
#include "programInfo.h"

#include <stdio.h>
#include <string.h>

#if !defined(SUITE_NAME) || !defined(SUITE_VERSION)
#error "the build defines SUITE_NAME and SUITE_VERSION"
#endif

extern "C" int answerInfoOption(int argc, char **argv, const char *name, const char *help) {
    // Scanning stops at "--", so a "--help" after it stays an operand, and whichever of the two
    // options comes first decides the answer.
    for (int i = 1; i < argc && strcmp(argv[i], "--") != 0; i++) {
        if (strcmp(argv[i], "--help") == 0) {
            // fputs adds no newline, so the help text must end in one before the two option lines
            // follow it.
            fputs(help, stdout);
            fputs("  --help      show this help and exit\n"
                  "  --version   show the version and exit\n", stdout);
            return 1;
        }
        if (strcmp(argv[i], "--version") == 0) {
            printf("%s (%s) %s\n", name, SUITE_NAME, SUITE_VERSION);
            fputs("Copyright (c) 2026 the dsuite maintainers.\n"
                  "License MIT: you may use, copy, change and redistribute it, keeping the notice.\n"
                  "There is NO WARRANTY, to the extent permitted by law.\n", stdout);
            return 1;
        }
    }
    return 0;
}
