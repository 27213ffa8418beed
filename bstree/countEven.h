/* countEven: the number of even keys in a search tree of the BSTree module.
 * Usable from C and C++. */
#ifndef COUNTEVEN_H
#define COUNTEVEN_H

#include "BSTree.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The number of nodes of t whose key is even (lowest bit 0, so 0 and -4 count, -3 does not);
 * 0 for the empty tree. The tree is not changed and nothing can fail but the memory for the
 * walk of a very deep tree. */
int countEven(BSTree t);

#ifdef __cplusplus
}
#endif

#endif
