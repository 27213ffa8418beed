/* DLList: a doubly linked list of ints with its length, first, last and current node.
 *
 * The records are part of the interface: list operations in other modules read and relink the
 * fields directly, and validDLList then judges whether the list they hand back is well formed:
 *   - empty: first, curr and last are all NULL; non-empty: none of them is;
 *   - along next from first, each node's prev (if any) leads back to it through next, and its
 *     next (if any) leads back to it through prev;
 *   - walking from first along next, and from last along prev, each meets exactly nitems nodes.
 * The list owns its nodes; each is a single malloc'd node from newDLListNode, and freeDLList
 * releases the nodes and then the record. Preconditions are checked by assertions, which report
 * and abort. Usable from C and C++. */
#ifndef DLLIST_H
#define DLLIST_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct DLListNode {
    int value;
    struct DLListNode *prev; /* NULL in the first node */
    struct DLListNode *next; /* NULL in the last node */
} DLListNode;

typedef struct DLListRep {
    int nitems;
    DLListNode *first;
    DLListNode *curr;
    DLListNode *last;
} DLListRep;

typedef DLListRep *DLList;

/* A new node holding value with NULL links; aborts if it cannot be allocated. */
DLListNode *newDLListNode(int value);

/* A new empty list (nitems 0, all pointers NULL); aborts if it cannot be allocated. */
DLList newDLList(void);

/* Releases every node of L, then L itself. */
void freeDLList(DLList L);

/* Appends value at the end; curr is left where it was (NULL on a new list).
 * Returns 1, or 0 with a message on stderr if no node could be made. */
int DLListAppend321(DLList L, int value);

/* nitems of L (non-NULL). */
int DLListLength(DLList L);

/* 1 when L (non-NULL) holds no node, else 0. */
int DLListIsEmpty(DLList L);

/* Reads "%d" integers from in until the end of input or the first token that is not an integer,
 * which stays unread. Returns a new list whose current node is its first (NULL if empty), or NULL
 * after a failed append (nothing is left allocated then). */
DLList getDLList(FILE *in);

/* Writes L on one line: the values separated by ", ", then a newline. */
void putDLList(FILE *out, DLList L);

/* 1 when L is well formed; otherwise 0 and one diagnostic line on stderr. L may be NULL.
 * Walks are bounded by the list's length, so a chain that runs in a circle is reported as a
 * count mismatch. Never changes L. */
int validDLList(DLList L);

/* Deletes the current node; curr moves to its successor, or to its predecessor when it was the
 * last node. Does nothing on an empty list or one without a current node. */
void DLList3412Delete(DLList L);

#ifdef __cplusplus
}
#endif

#endif
