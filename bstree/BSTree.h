/* BSTree: a set of distinct int keys in an unbalanced binary search tree, with rotations, a
 * partition by rank and a rebalance that restructure it without changing its keys.
 *
 * Ground rules:
 *   - A tree is nothing but a pointer to its root node; the empty tree is NULL. There is no
 *     header record and no size, height or parent field: sizes are counted when needed.
 *   - Invariant: read in order (left subtree, node, right subtree) the keys strictly increase,
 *     comparing as signed ints, so each key occurs at most once.
 *   - A tree owns its nodes, each a single malloc'd BSTNode. Every operation that may change
 *     the root returns the root to use from then on; the caller stores it in place of the old
 *     pointer (t = BSTreeInsert(t, v)).
 *   - Only the drawing operations (and the insertAtRoot stub) print, on standard output.
 *   - Preconditions are checked by assertions, which report and abort; nothing else fails.
 *   - No operation recurses to a depth the keys control: a chain of sorted keys is handled with
 *     loops, so any tree that fits in memory works under a small stack.
 * The node record is visible because the subsystem's own operations on trees (countEven) walk
 * it; other callers use the operations. Usable from C and C++. */
#ifndef BSTREE_H
#define BSTREE_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct BSTNode BSTNode;
typedef BSTNode *BSTree;

struct BSTNode {
    int key;
    BSTree leftChild;  /* keys smaller than key, or NULL */
    BSTree rightChild; /* keys greater than key, or NULL */
};

/* A new node holding v with both children NULL; aborts if it cannot be allocated. */
BSTNode *newNode(int v);

/* The empty tree (NULL). */
BSTree newBSTree(void);

/* Releases every node of t; the empty tree is a no-op. */
void freeBSTree(BSTree t);

/* Draws t sideways on standard output: the largest key first, one key per line, each key
 * indented by one tab per level below the root. */
void showBSTree(BSTree t);

/* The same drawing with the root indented by depth tabs. */
void showBSTreeR(BSTree t, int depth);

/* The number of edges on the longest path from the root down: -1 for the empty tree, 0 for a
 * single node. */
int BSTreeHeight(BSTree t);

/* The number of nodes; 0 for the empty tree. */
int BSTreeNumNodes(BSTree t);

/* 1 if v is a key of t, else 0. */
int BSTreeSearch(BSTree t, int v);

/* The root of t with v added as a new leaf; a key already present is dropped silently and
 * nothing is allocated. Never rebalances. */
BSTree BSTreeInsert(BSTree t, int v);

/* The root of the tree that inserting keys[0], ..., keys[n-1] one by one with BSTreeInsert into t
 * gives: the same nodes in the same shape. Into an empty tree it builds that shape directly in
 * O(n log n) time, whatever the order of the keys, allocating the nodes in key order. */
BSTree BSTreeInsertAll(BSTree t, const int *keys, int n);

/* The root of one tree holding all nodes of t1 and t2; every key of t1 must be smaller than
 * every key of t2 (not checked). The smallest node of t2 becomes the root. */
BSTree joinBSTrees(BSTree t1, BSTree t2);

/* The root of t with the node of key v removed and released; an absent key changes nothing.
 * A node with two children is replaced by its in-order successor. */
BSTree BSTreeDelete(BSTree t, int v);

/* t rotated right at its root (its left child becomes the root), or t itself when it is empty
 * or has no left child. Allocates nothing. */
BSTree rotateRight(BSTree t);

/* The mirror image of rotateRight. */
BSTree rotateLeft(BSTree t);

/* Not implemented: prints "Not yet implemented." and returns t unchanged; v is not used. */
BSTree insertAtRoot(BSTree t, int v);

/* The same keys with the key of rank i (0-based, 0 the smallest) at the root, lifted by single
 * rotations along its search path. The empty tree is returned for any i; on a tree of n nodes
 * a rank outside 0 to n - 1 fails an assertion. */
BSTree partition(BSTree t, int i);

/* The same keys with every subtree of three or more nodes rooted at its median (the key of
 * rank n / 2 of its n keys); subtrees of two or fewer nodes keep their shape. */
BSTree rebalance(BSTree t);

#ifdef __cplusplus
}
#endif

#endif
