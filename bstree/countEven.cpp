// Counting the even keys of a search tree, whatever its depth.
#include "countEven.h"

#include "checkedVector.h"

extern "C" int countEven(BSTree t) {
    // Any order counts the same; an explicit stack keeps a chain of sorted keys off the call stack.
    int count = 0;
    suite::CheckedVector<BSTNode *> pending;
    if (t != nullptr) pending.push_back(t);
    while (!pending.empty()) {
        BSTNode *n = pending.back();
        pending.pop_back();
        if ((n->key & 1) == 0) ++count;
        if (n->rightChild != nullptr) pending.push_back(n->rightChild);
        if (n->leftChild != nullptr) pending.push_back(n->leftChild);
    }
    return count;
}
