/* The array queue's white-box check, beside the Queue interface it implements.
 * The queue keeps at most 10 items in one array, the oldest at position 0, so a queue filled
 * from empty holds its i-th item at position i. */
#ifndef ARRAY_QUEUE_H
#define ARRAY_QUEUE_H

#include "Queue.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Puts 0 to num - 1 into the empty queue q and takes them out again, checking the size and
 * the storage positions through the representation at every step; leaves q empty. A num
 * above 10 stops at the capacity assertion of the eleventh put. */
void queueCycle(Queue q, int num);

#ifdef __cplusplus
}
#endif

#endif
