// Min-heap order check on a linked binary tree.
#include "isMinHeapOrdered.h"

#include <cstdlib>

#include "checkedVector.h"
#include "suiteAssert.h"

// The answer is whether every parent-child pair is in order, so the pairs may be visited in
// any order. An explicit stack keeps a degenerate (list-shaped) tree from exhausting the call
// stack; visiting the left subtree first still stops at the same first violation as a
// left-to-right recursive descent would.
int isMinHeapOrdered(HeapNode *tree) {
    suite::CheckedVector<const HeapNode *> pending;
    if (tree != nullptr) pending.push_back(tree);
    while (!pending.empty()) {
        const HeapNode *n = pending.back();
        pending.pop_back();
        if (n->leftChild != nullptr && n->leftChild->key < n->key) return 0;
        if (n->rightChild != nullptr && n->rightChild->key < n->key) return 0;
        if (n->rightChild != nullptr) pending.push_back(n->rightChild);
        if (n->leftChild != nullptr) pending.push_back(n->leftChild);
    }
    return 1;
}

HeapNode *newnode(int key) {
    HeapNode *n = static_cast<HeapNode *>(std::malloc(sizeof *n));
    SUITE_ASSERT(n != ((void *)0));
    n->key = key;
    n->leftChild = nullptr;
    n->rightChild = nullptr;
    return n;
}
