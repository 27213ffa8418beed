/* The tree's headers compile as C11 and the modules link into a C program. */
#include <stdio.h>

#include "BSTree.h"
#include "countEven.h"

int main(void) {
    BSTree t = newBSTree();
    /* Each key is inserted before any key that falls between it and its parent, so plain insertion
       gives a complete tree with 4 at the root and 1, 3, 5, 7 as leaves. */
    const int keys[] = {4, 2, 6, 1, 3, 5, 7};
    for (unsigned i = 0; i < sizeof keys / sizeof keys[0]; i++) t = BSTreeInsert(t, keys[i]);
    BSTNode *extra = newNode(9);
    t = joinBSTrees(t, extra);
    /* Key 9 came in only through the join, so deleting it removes the one key outside 1 to 7. */
    t = BSTreeDelete(t, 9);
    t = rotateLeft(rotateRight(t));
    t = partition(t, 0);
    t = rebalance(t);
    t = insertAtRoot(t, 8);
    showBSTreeR(t, 1);
    showBSTree(t);
    int ok = BSTreeNumNodes(t) == 7 && BSTreeHeight(t) == 2 && BSTreeSearch(t, 5) == 1 &&
             countEven(t) == 3 && t->key == 4 && t->leftChild->key == 2 && t->rightChild->key == 6;
    freeBSTree(t);
    /* The result is taken before freeBSTree, so the failure path reports without touching the
       freed tree. */
    if (!ok) {
        fputs("BSTree misbehaves from C\n", stderr);
        return 1;
    }
    return 0;
}
