/* Min-heap order on a linked binary tree of int keys.
 *
 * A tree is a pointer to its root HeapNode; the empty tree is NULL. The tree is in min-heap
 * order when no child's key is smaller than its parent's (equal keys are allowed); its shape
 * does not matter. Nodes are allocated with malloc, one by one, and whoever builds a tree
 * links the child fields directly and releases every node with free.
 * Booleans are ints: 1 for true, 0 for false. */
#ifndef IS_MIN_HEAP_ORDERED_H
#define IS_MIN_HEAP_ORDERED_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct HeapNode {
    int key;
    struct HeapNode *leftChild;
    struct HeapNode *rightChild;
} HeapNode;

/* 1 when the tree rooted at tree (possibly NULL) is in min-heap order, else 0. Reads the tree
 * only; any depth is fine. */
int isMinHeapOrdered(HeapNode *tree);

/* A new node holding key, both children NULL; the caller frees it. Never returns NULL: a
 * failed allocation ends the program through an assertion. */
HeapNode *newnode(int key);

#ifdef __cplusplus
}
#endif

#endif
