/* The queue headers from C: the interface and the linked module's or the array module's own
 * header (ARRAY_QUEUE chooses), with every operation called so that linking is proven. The queue
 * is released holding a value, which the driver programs never do: a leak there shows under
 * valgrind and the sanitizers. */
#include <stdio.h>

#ifdef ARRAY_QUEUE
#include "arrayQueue.h"
#else
#include "listQueue.h"
#endif

int main(void) {
    Queue q = createQueue();
    putQueue(q, 5);
    putQueue(q, 6);
#ifdef ARRAY_QUEUE
    const int first = getQueue(q);
    const int second = getQueue(q);
    queueCycle(q, 2);
#else
    CheckQueueListValue(q, 6);
    const int first = getQueue(q);
    const int second = getQueue(q);
    testQueueCycle(q, 2);
#endif
    queueWhiteBoxTests();
    putQueue(q, 7);
    const int size = queueSize(q);
    destroyQueue(q);
    if (first != 5 || second != 6 || size != 1) {
        fprintf(stderr, "queue from C: %d %d %d\n", first, second, size);
        return 1;
    }
    return 0;
}
