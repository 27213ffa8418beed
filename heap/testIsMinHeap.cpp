// array-heap-tests: three fixed arrays checked for the min-heap property, with progress on
// standard output.
#include <cstdio>

#include "isMinHeap.h"
#include "suiteAssert.h"

void testValidMinHeaps(int *num, int size) {
    puts("Test 1: Some valid heaps");
    SUITE_ASSERT(isMinHeap(num,size));
    puts("passed");
}

void testInvalidMinHeaps(int *num, int size) {
    puts("Test Invalid heap");
    SUITE_ASSERT(!isMinHeap(num,size));
    puts("passed");
}

int arrayHeapTestsMain(int, char **) {
    // Unbuffered, so that the progress lines before a failed check are not lost with the abort.
    setbuf(stdout, nullptr);

    // Position 9 lies outside the heap in every check: its value must never matter.
    constexpr int size = 9;
    int num[10];
    for (int k = 0; k < 10; k++) num[k] = k;
    testValidMinHeaps(num, size);

    num[8] = 9;
    num[9] = 8;
    testValidMinHeaps(num, size);

    num[5] = num[6] = num[7] = 1;
    testInvalidMinHeaps(num, size);
    return 0;
}
