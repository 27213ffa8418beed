// remove-value: reads a value and a list, takes the value's nodes out, checks and prints.
#include <cstdio>
#include <cstdlib>

#include "DLList.h"
#include "programEnd.h"
#include "readInt.h"
#include "removeValue.h"

// A list that fails validation cannot be released safely, so it is kept until the process ends;
// holding it here keeps it reachable.
static DLList L;

int removeValueMain(int, char **) {
    int value;
    if (readInt(stdin, &value) != 1) {
        checkInput(stdin);
        fputs(">>> Error: Invalid input! \n", stderr);
        return EXIT_FAILURE;
    }
    L = getDLList(stdin);
    checkInput(stdin);

    printf("Value: %d\n", value);
    fputs("Input sequence: ", stdout);
    putDLList(stdout, L);

    removeValue(L, value);
    if (!validDLList(L)) {
        fputs(">>> Error: Invalid list returned from the function removeValue! \n", stderr);
        return EXIT_FAILURE;
    }
    fputs("After removal: ", stdout);
    putDLList(stdout, L);
    freeDLList(L);
    return EXIT_SUCCESS;
}
