// use-intlist: reads integers, prints them sorted ("-v": also as read), checks both lists.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "IntList.h"
#include "programEnd.h"
#include "suiteAssert.h"

// The lists live until the process ends; holding them here keeps them reachable until then.
static IntList myList;
static IntList myOtherList;

int useIntListMain(int argc, char *argv[]) {
    const bool verbose = (argc == 2 && strcmp(argv[1], "-v") == 0);

    myList = getIntList(stdin);
    checkInput(stdin);
    if (verbose) {
        puts("Original:");
        showIntList(myList);
    }
    SUITE_ASSERT_MAIN(IntListOK(myList));

    myOtherList = IntListSortedCopy(myList);
    if (verbose) puts("Sorted:");
    showIntList(myOtherList);
    SUITE_ASSERT_MAIN(IntListOK(myOtherList));
    SUITE_ASSERT_MAIN(IntListIsSorted(myOtherList));
    return EXIT_SUCCESS;
}
