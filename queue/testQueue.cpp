// The black-box queue tests: the same source links with either queue module and checks it
// through the Queue interface alone, after the module's own white-box tests.
//
// The assertion texts below, odd spacing included, are the reports users see: they are written
// exactly as reported and must not be reformatted.
#include <cstdio>

#include "Queue.h"
#include "suiteAssert.h"

void QueueCycle(Queue q, int num) {
    printf("put %d elements\n", num);
    for (int i = 0; i < num; i++) {
        putQueue(q, i);
        SUITE_ASSERT(queueSize (q) == i+1);
    }
    puts("Passed");
    printf("get %d elements\n", num);
    for (int i = 0; i < num; i++) {
        SUITE_ASSERT(getQueue(q)==i);
        SUITE_ASSERT(queueSize(q)==num-i-1);
    }
    puts("Passed");
}

int queueTestsMain(int, char **) {
    // A failed check aborts, and an abort drops buffered output: line buffering keeps every
    // line printed before the failure, also when standard output is a pipe or a file.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    queueWhiteBoxTests();
    puts("Black Box tests:");
    Queue q = createQueue();
    SUITE_ASSERT_MAIN(queueSize(q)==0);
    puts("Passed");
    QueueCycle(q, 10);
    destroyQueue(q);
    return 0;
}
