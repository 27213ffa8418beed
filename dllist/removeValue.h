/* removeValue: takes every node holding a given value out of a DLList, in place. */
#ifndef REMOVEVALUE_H
#define REMOVEVALUE_H

#include "DLList.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Removes and frees every node of L (non-NULL) whose value equals value; the others keep their
 * order. When the first node goes, curr moves to the new first node (NULL once the list is
 * empty); when a later node that was current goes, curr moves to its successor, or to its
 * predecessor when it was the last node. L stays well formed. */
void removeValue(DLList L, int value);

#ifdef __cplusplus
}
#endif

#endif
