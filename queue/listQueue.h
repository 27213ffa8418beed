/* The linked queue's white-box checks, beside the Queue interface it implements.
 * The queue is a chain of nodes from front (oldest) to rear (newest) with a count of them; it
 * has no capacity limit. These calls look inside the representation and abort through an
 * assertion when what they find is wrong. */
#ifndef LIST_QUEUE_H
#define LIST_QUEUE_H

#include "Queue.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Asserts that the newest item of q is i; on an empty queue the assertion fails. */
void CheckQueueListValue(Queue q, int i);

/* Puts 0 to num - 1 into the empty queue q and takes them out again, checking the size and
 * the items through the representation at every step; leaves q empty. */
void testQueueCycle(Queue q, int num);

#ifdef __cplusplus
}
#endif

#endif
