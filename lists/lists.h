/* Routines on bare chains of nodes: singly linked, circular and doubly linked.
 *
 * A chain is passed as a pointer to its first node; the empty chain is NULL. Whoever holds the
 * first node owns the chain and releases it with freeList (singly linked or circular chains)
 * or freeDList (doubly linked ones). Nodes are allocated with malloc and released with free.
 * A failed allocation writes "Insufficient memory" to standard output and the routine that
 * needed it returns NULL, having released whatever it had built. Walks along next visit each
 * node once even when a chain loops back, to its first node or to any other: they never loop
 * for ever. The type name link is also the name of the POSIX call link() of <unistd.h>: a
 * file includes one or the other. */
#ifndef LISTS_H
#define LISTS_H

#ifdef __cplusplus
extern "C" {
#endif

typedef int Item;

typedef struct node *link;
typedef struct node {
    Item item;
    link next;
} node;

typedef struct dnode *dlink;
typedef struct dnode {
    Item item;
    dlink prev;
    dlink next;
} dnode;

/* A new node holding item, next NULL; NULL when it cannot be allocated. */
link newNode(Item item);

/* Links node right after ls (both must not be NULL: asserted). */
void insertNext(link ls, link node);

/* Prints "[item]->" for each node along next, then "[X]" and a line end. */
void printList(link list);

/* The number of nodes from ls along next (0 for NULL); the items are not added up. */
int sumListItems(link ls);

/* Releases every node of a singly linked or circular chain; nothing for NULL. */
void freeList(link list);

/* A new circular chain holding 1 to numNodes, its last node linked back to its first, which
 * is returned; NULL for numNodes 0 or less, or when memory runs out. */
link createCircularList(int numNodes);

/* Prints a circular chain on one line, "[1]->[2]->[3]"; the last node printed is the one that
 * leads back to list (or ends the chain). Prints nothing for NULL. */
void printCircularList(link list);

/* A new doubly linked node holding item, prev and next NULL; NULL when it cannot be allocated. */
dlink newDNode(Item item);

/* Links newnode after the last node of list and returns list. On a NULL list newnode starts
 * the chain and is returned. A chain whose next links loop has no last node: it is returned
 * unchanged and newnode stays the caller's. */
dlink appendDNode(dlink list, dlink newnode);

/* A new doubly linked chain with list's items in the same order (list must not be NULL:
 * asserted); list is left unchanged and shares nothing with the result. NULL when memory
 * runs out. */
dlink doublify(link list);

/* Prints a doubly linked chain along next, as printList does. */
void printdlist(dlink list);

/* Releases every node of a doubly linked chain (list must not be NULL: asserted). */
void freeDList(dlink list);

#ifdef __cplusplus
}
#endif

#endif
