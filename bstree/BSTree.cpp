// The unbalanced binary search tree and its restructuring operations.
//
// Sorted input makes a chain as deep as the tree is large, so every walk here is a loop or uses
// an explicit stack on the heap; the shapes produced are exactly those of the textbook
// recursions (deletion by join with the successor, partition by rotations along the path).
#include "BSTree.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "checkedVector.h"
#include "fastOutput.h"
#include "radixSort.h"  // orderedKey
#include "suiteAssert.h"

namespace {

// Visits the nodes of t in order (or in reverse order), each with its depth below t, until
// visit returns false. The stack holds at most one entry per level of the tree.
template <bool Reverse, class Visit>
void walkInOrder(BSTree t, Visit visit) {
    auto nearChild = [](BSTNode *n) { return Reverse ? n->rightChild : n->leftChild; };
    auto farChild = [](BSTNode *n) { return Reverse ? n->leftChild : n->rightChild; };
    suite::CheckedVector<std::pair<BSTNode *, int>> pending;
    BSTNode *cur = t;
    int depth = 0;
    while (cur != nullptr || !pending.empty()) {
        for (; cur != nullptr; cur = nearChild(cur)) pending.emplace_back(cur, depth++);
        auto [node, nodeDepth] = pending.back();
        pending.pop_back();
        if (!visit(node, nodeDepth)) return;
        cur = farChild(node);
        depth = nodeDepth + 1;
    }
}

// A key and the time of its insertion in one word: the key, its sign bit flipped so that the
// words order as the signed keys do, above the time.
std::uint64_t keyAndTime(int key, std::uint32_t time) { return (std::uint64_t{suite::orderedKey(key)} << 32) | time; }
int keyOf(std::uint64_t word) { return static_cast<int>(static_cast<std::uint32_t>(word >> 32) ^ 0x80000000u); }
std::uint32_t timeOf(std::uint64_t word) { return static_cast<std::uint32_t>(word); }

// keys[0..n) with their times, ordered by key and, among equal keys, by time. Sorted in place: a
// radix sort's second array would be the largest thing alive while the tree is small.
suite::CheckedVector<std::uint64_t> sortedByKey(const int *keys, int n) {
    suite::CheckedVector<std::uint64_t> words(static_cast<std::size_t>(std::max(n, 0)));
    for (std::size_t i = 0; i < words.size(); i++) words[i] = keyAndTime(keys[i], static_cast<std::uint32_t>(i));
    std::sort(words.begin(), words.end());
    return words;
}

// The node of rank i lifted to the root of t; i must be a rank of t. Lifting a node by one
// rotation at each of its ancestors, the lowest first, gives exactly the shape of the
// recursive partition, which rotates at each level after partitioning the level below.
BSTree liftRank(BSTree t, int i) {
    BSTNode *target = nullptr;
    int rank = 0;
    walkInOrder<false>(t, [&](BSTNode *n, int) {
        if (rank++ < i) return true;
        target = n;
        return false;
    });

    suite::CheckedVector<BSTNode *> ancestors;  // root first
    for (BSTNode *n = t; n != target; n = target->key < n->key ? n->leftChild : n->rightChild) {
        ancestors.push_back(n);
    }
    BSTree lifted = target;
    for (std::size_t j = ancestors.size(); j-- > 0;) {
        BSTNode *p = ancestors[j];  // its child on the path is the target by now
        lifted = target->key < p->key ? rotateRight(p) : rotateLeft(p);
        if (j > 0) {
            BSTNode *q = ancestors[j - 1];
            (target->key < q->key ? q->leftChild : q->rightChild) = lifted;
        }
    }
    return lifted;
}

}  // namespace

extern "C" {

BSTNode *newNode(int v) {
    auto *node = static_cast<BSTNode *>(std::malloc(sizeof(BSTNode)));
    // The report names the node `new`, which cannot be a C++ variable; the text is reported as written.
    SUITE_ASSERT_TEXT(node != nullptr, "new != ((void *)0)");
    node->key = v;
    node->leftChild = nullptr;
    node->rightChild = nullptr;
    return node;
}

BSTree newBSTree(void) { return nullptr; }

void freeBSTree(BSTree t) {
    // Rotating left subtrees away turns the tree into a right chain as it goes, so each node
    // is released once it has no left child, without any stack.
    while (t != nullptr) {
        if (t->leftChild != nullptr) {
            t = rotateRight(t);
        } else {
            BSTNode *next = t->rightChild;
            std::free(t);
            t = next;
        }
    }
}

void showBSTree(BSTree t) { showBSTreeR(t, 0); }

void showBSTreeR(BSTree t, int depth) {
    static constexpr std::string_view tabs = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
    suite::OutBuffer out(stdout);
    walkInOrder<true>(t, [&](BSTNode *n, int nodeDepth) {
        // A negative starting depth indents the levels it covers by nothing.
        for (long long left = std::max(0LL, static_cast<long long>(depth) + nodeDepth); left > 0;) {
            const auto chunk = static_cast<std::size_t>(std::min<long long>(left, tabs.size()));
            out.put(std::string_view(tabs.data(), chunk));
            left -= static_cast<long long>(chunk);
        }
        out.put(n->key);
        out.put('\n');
        return true;
    });
}

int BSTreeHeight(BSTree t) {
    int height = -1;
    walkInOrder<false>(t, [&](BSTNode *, int depth) {
        height = std::max(height, depth);
        return true;
    });
    return height;
}

int BSTreeNumNodes(BSTree t) {
    int count = 0;
    walkInOrder<false>(t, [&](BSTNode *, int) {
        ++count;
        return true;
    });
    return count;
}

int BSTreeSearch(BSTree t, int v) {
    while (t != nullptr) {
        if (v < t->key) {
            t = t->leftChild;
        } else if (v > t->key) {
            t = t->rightChild;
        } else {
            return 1;
        }
    }
    return 0;
}

BSTree BSTreeInsert(BSTree t, int v) {
    BSTree *link = &t;
    while (*link != nullptr) {
        if (v < (*link)->key) {
            link = &(*link)->leftChild;
        } else if (v > (*link)->key) {
            link = &(*link)->rightChild;
        } else {
            return t;
        }
    }
    *link = newNode(v);
    return t;
}

BSTree BSTreeInsertAll(BSTree t, const int *keys, int n) {
    if (t != nullptr) {
        for (int i = 0; i < n; i++) t = BSTreeInsert(t, keys[i]);
        return t;
    }
    // Inserting leaves in turn puts a key above every key inserted after it on its path: the tree
    // is the one whose in-order is the keys sorted and in which each node came before all nodes
    // below it (a min-heap on the time of insertion). Sorting by key, with the first occurrence of
    // a repeated key standing for it, and one pass with a stack of the right spine build it.
    const suite::CheckedVector<std::uint64_t> byKey = sortedByKey(keys, n);

    suite::CheckedVector<std::pair<BSTNode *, std::uint32_t>> spine;  // right spine of the tree built so far
    for (std::size_t i = 0; i < byKey.size(); i++) {
        const std::uint32_t time = timeOf(byKey[i]);
        if (i > 0 && keyOf(byKey[i]) == keyOf(byKey[i - 1])) continue;  // a duplicate is dropped
        BSTNode *node = newNode(keyOf(byKey[i]));
        BSTNode *below = nullptr;
        while (!spine.empty() && spine.back().second > time) {
            below = spine.back().first;
            spine.pop_back();
        }
        node->leftChild = below;
        if (!spine.empty()) spine.back().first->rightChild = node;
        spine.emplace_back(node, time);
    }
    return spine.empty() ? nullptr : spine.front().first;
}

BSTree joinBSTrees(BSTree t1, BSTree t2) {
    if (t1 == nullptr) return t2;
    if (t2 == nullptr) return t1;
    BSTNode *parent = nullptr;
    BSTNode *min = t2;
    while (min->leftChild != nullptr) {
        parent = min;
        min = min->leftChild;
    }
    if (parent != nullptr) {
        parent->leftChild = min->rightChild;
        min->rightChild = t2;
    }
    min->leftChild = t1;
    return min;
}

BSTree BSTreeDelete(BSTree t, int v) {
    BSTree *link = &t;
    while (*link != nullptr && (*link)->key != v) {
        link = v < (*link)->key ? &(*link)->leftChild : &(*link)->rightChild;
    }
    BSTNode *node = *link;
    if (node == nullptr) return t;
    if (node->leftChild == nullptr) {
        *link = node->rightChild;
    } else if (node->rightChild == nullptr) {
        *link = node->leftChild;
    } else {
        *link = joinBSTrees(node->leftChild, node->rightChild);
    }
    std::free(node);
    return t;
}

BSTree rotateRight(BSTree t) {
    if (t == nullptr || t->leftChild == nullptr) return t;
    BSTNode *l = t->leftChild;
    t->leftChild = l->rightChild;
    l->rightChild = t;
    return l;
}

BSTree rotateLeft(BSTree t) {
    if (t == nullptr || t->rightChild == nullptr) return t;
    BSTNode *r = t->rightChild;
    t->rightChild = r->leftChild;
    r->leftChild = t;
    return r;
}

BSTree insertAtRoot(BSTree t, int) {
    std::fputs("Not yet implemented.\n", stdout);
    return t;
}

BSTree partition(BSTree t, int i) {
    if (t == nullptr) return t;
    SUITE_ASSERT(0 <= i && i < BSTreeNumNodes(t));
    return liftRank(t, i);
}

BSTree rebalance(BSTree t) {
    // Each pending link holds a subtree still to be rebalanced; the subtrees are disjoint, so
    // the order they are done in does not change the result.
    suite::CheckedVector<BSTree *> pending{&t};
    while (!pending.empty()) {
        BSTree *link = pending.back();
        pending.pop_back();
        const int n = BSTreeNumNodes(*link);
        if (n <= 2) continue;
        *link = liftRank(*link, n / 2);
        pending.push_back(&(*link)->rightChild);
        pending.push_back(&(*link)->leftChild);
    }
    return t;
}

}  // extern "C"
