// A faulty Queue for the driver's failure path: right sizes, but items come back newest first.
#include <vector>

#include "Queue.h"

struct QueueRep {
    std::vector<int> items;
};

Queue createQueue(void) { return new QueueRep; }
void destroyQueue(Queue queue) { delete queue; }
int queueSize(Queue q) { return static_cast<int>(q->items.size()); }
void putQueue(Queue q, int item) { q->items.push_back(item); }
void queueWhiteBoxTests(void) {}

int getQueue(Queue q) {
    const int item = q->items.back();
    q->items.pop_back();
    return item;
}
