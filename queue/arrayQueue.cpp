// The array queue: at most ten items in one array allocated with the queue.
//
// The assertion texts below, odd spacing included, are the reports users see: they are written
// exactly as reported and must not be reformatted.
#include "arrayQueue.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "suiteAssert.h"

namespace {
constexpr int capacity = 10;
}

// The oldest item always sits at position 0 and the newest at size - 1. A get shifts the rest
// down by one (at most nine ints), which keeps the order first-in-first-out whatever the mix
// of puts and gets, and makes a queue filled from empty hold its i-th item at position i,
// without a head index in the record.
struct QueueRep {
    int *items;
    int size;
    int maxSize;
};

Queue createQueue(void) {
    Queue q = static_cast<Queue>(std::malloc(sizeof *q));
    SUITE_ASSERT(q != ((void *)0));
    q->items = static_cast<int *>(std::malloc(capacity * sizeof *q->items));
    SUITE_ASSERT(q->items != ((void *)0));
    q->size = 0;
    q->maxSize = capacity;
    return q;
}

void destroyQueue(Queue q) {
    SUITE_ASSERT(q != ((void *)0));
    std::free(q->items);
    std::free(q);
}

int queueSize(Queue q) {
    SUITE_ASSERT(q != ((void *)0));
    return q->size;
}

void putQueue(Queue q, int item) {
    SUITE_ASSERT(q != ((void *)0));
    SUITE_ASSERT(q->size < q->maxSize);
    q->items[q->size] = item;
    q->size++;
}

int getQueue(Queue q) {
    SUITE_ASSERT(q != ((void *)0));
    if (q->size <= 0) {
        std::fwrite("queue underflow\n", 1, 16, stderr);
        std::abort();
    }
    const int item = q->items[0];
    q->size--;
    std::memmove(q->items, q->items + 1, static_cast<std::size_t>(q->size) * sizeof *q->items);
    return item;
}

void queueCycle(Queue q, int num) {
    printf("put %d elements\n", num);
    for (int i = 0; i < num; i++) {
        putQueue(q, i);
        SUITE_ASSERT(q->size==i+1);
        SUITE_ASSERT(q->items[i]==i);
    }
    puts("Passed");
    printf("get %d elements\n", num);
    for (int i = 0; i < num; i++) {
        SUITE_ASSERT(getQueue (q)== i);
        SUITE_ASSERT(q->size == num-i-1);
    }
    puts("Passed");
}

void queueWhiteBoxTests(void) {
    puts("white box test queue");
    Queue q = createQueue();
    SUITE_ASSERT(q->size==0);
    puts("passed test1");
    queueCycle(q, 10);
    destroyQueue(q);
}
