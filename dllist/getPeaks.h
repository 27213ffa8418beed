/* getPeaks: the peaks of a DLList as a new list. */
#ifndef GETPEAKS_H
#define GETPEAKS_H

#include "DLList.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A new list (owned by the caller) holding, in order, the value of every node of L (non-NULL)
 * that has both neighbours and is strictly greater than each of them. Its current node is its
 * last node (NULL when there is no peak). L is not changed. */
DLList getPeaks(DLList L);

#ifdef __cplusplus
}
#endif

#endif
