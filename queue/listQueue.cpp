// The linked queue: a chain of nodes from the oldest (front) to the newest (rear).
//
// The assertion texts below, odd spacing included, are the reports users see: they are written
// exactly as reported and must not be reformatted.
#include "listQueue.h"

#include <cstdio>
#include <cstdlib>

#include "suiteAssert.h"

struct QueueNode {
    int item;
    QueueNode *next;
};

// Emptiness is told by front alone: rear keeps pointing at a released node after the last
// get, and the next put overwrites it before anything reads it.
struct QueueRep {
    QueueNode *front;
    QueueNode *rear;
    int size;
};

namespace {

QueueNode *createNode(int item) {
    QueueNode *n = static_cast<QueueNode *>(std::malloc(sizeof *n));
    SUITE_ASSERT(n != ((void *)0));
    n->item = item;
    n->next = nullptr;
    return n;
}

[[noreturn]] void underflow() {
    std::fwrite("queue underflow\n", 1, 16, stderr);
    std::abort();
}

}  // namespace

Queue createQueue(void) {
    Queue q = static_cast<Queue>(std::malloc(sizeof *q));
    SUITE_ASSERT(q != ((void *)0));
    q->front = nullptr;
    q->rear = nullptr;
    q->size = 0;
    return q;
}

void destroyQueue(Queue queue) {
    SUITE_ASSERT(queue != ((void *)0));
    QueueNode *n = queue->front;
    while (n != nullptr) {
        QueueNode *next = n->next;
        std::free(n);
        n = next;
    }
    std::free(queue);
}

int queueSize(Queue q) {
    SUITE_ASSERT(q != ((void *)0));
    return q->size;
}

void putQueue(Queue q, int item) {
    SUITE_ASSERT(q != ((void *)0));
    QueueNode *n = createNode(item);
    if (q->front == nullptr) {
        q->front = n;
    } else {
        q->rear->next = n;
    }
    q->rear = n;
    q->size++;
}

int getQueue(Queue q) {
    SUITE_ASSERT(q != ((void *)0));
    if (q->front == nullptr) underflow();
    QueueNode *n = q->front;
    const int item = n->item;
    q->front = n->next;
    std::free(n);
    q->size--;
    return item;
}

void CheckQueueListValue(Queue q, int i) {
    if (q->front == nullptr) {
        // An empty queue has no newest node to compare: the check fails as it would on a
        // wrong item, without reading the stale rear.
        SUITE_ASSERT_TEXT(false, "curr->item==i");
    }
    const QueueNode *curr = q->rear;
    SUITE_ASSERT(curr->item==i);
}

void testQueueCycle(Queue q, int num) {
    printf("put %d elements\n", num);
    for (int i = 0; i < num; i++) {
        putQueue(q, i);
        SUITE_ASSERT(q->size ==i+1);
        CheckQueueListValue(q, i);
    }
    puts("Passed");
    printf("get %d elements\n", num);
    for (int i = 0; i < num; i++) {
        SUITE_ASSERT(getQueue (q)==i);
        SUITE_ASSERT(q->size == num-i-1);
    }
    puts("Passed");
}

void queueWhiteBoxTests(void) {
    puts("White box tests: ");
    Queue q = createQueue();
    SUITE_ASSERT(q->size==0);
    puts("Passed");
    testQueueCycle(q, 10);
    destroyQueue(q);
}
