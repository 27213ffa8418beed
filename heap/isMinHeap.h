/* Min-heap check on an array of ints read as a complete binary tree stored level by level:
 * position 0 is the root, and the children of position i sit at 2i + 1 and 2i + 2 when those
 * positions are below the size. The array is only read, and never beyond size elements.
 * Booleans are ints: 1 for true, 0 for false. */
#ifndef IS_MIN_HEAP_H
#define IS_MIN_HEAP_H

#ifdef __cplusplus
extern "C" {
#endif

/* 1 when the first size elements of num form a min-heap (no element greater than a child of
 * it; equal is allowed), else 0. A size of 0 or less is the empty heap: 1, and num is then
 * not read (it may be NULL). */
int isMinHeap(const int *num, int size);

#ifdef __cplusplus
}
#endif

#endif
