/* Queue: a first-in-first-out queue of ints behind an opaque handle.
 *
 * Two modules implement this interface under the same names: the linked queue (listQueue,
 * no capacity limit) and the array queue (arrayQueue, capacity 10); a program links one.
 * createQueue returns a queue the caller owns until it passes it to destroyQueue, after which
 * the handle is not used. Every operation asserts that its handle is not NULL. putQueue into
 * a full array queue fails an assertion; getQueue on an empty queue of either kind writes
 * "queue underflow\n" to standard error and aborts. Nothing is returned as an error code. */
#ifndef QUEUE_H
#define QUEUE_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QueueRep *Queue;

/* A new, empty queue. Never NULL: a failed allocation ends the program through an assertion. */
Queue createQueue(void);

/* Releases the queue and every item still in it. */
void destroyQueue(Queue queue);

/* The number of items in q. */
int queueSize(Queue q);

/* Adds item at the rear of q. */
void putQueue(Queue q, int item);

/* Removes and returns the oldest item of q. */
int getQueue(Queue q);

/* Runs the module's own tests on its representation, printing progress to standard output;
 * a failed check ends the program through an assertion. */
void queueWhiteBoxTests(void);

#ifdef __cplusplus
}
#endif

#endif
