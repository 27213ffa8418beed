// Heap order on linked trees and on level-order arrays.
#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "failingMalloc.h"
#include "isMinHeap.h"
#include "isMinHeapOrdered.h"

namespace {

// Marks a hole in a level-order table; for example {5, none, 4} gives the root only a right child.
constexpr std::optional<int> none = std::nullopt;

// A tree given in level order: the children of position p sit at 2p + 1 and 2p + 2, and a
// missing key leaves a hole (the node's subtree must then be absent too).
class Tree {
public:
    // There is one slot per table position, and holes stay nullptr. The parent of position p is (p
    // - 1) / 2, and odd positions are left children: in {5, none, 4}, position 2 hangs right of
    // position 0. A key below a hole would look up a nullptr parent, which is why a hole's subtree
    // must be absent.
    explicit Tree(const std::vector<std::optional<int>> &levels) : nodes_(levels.size(), nullptr) {
        for (std::size_t p = 0; p < levels.size(); p++) {
            if (!levels[p]) continue;
            nodes_[p] = newnode(*levels[p]);
            if (p == 0) continue;
            HeapNode *parent = nodes_[(p - 1) / 2];
            (p % 2 == 1 ? parent->leftChild : parent->rightChild) = nodes_[p];
        }
    }
    // The Tree owns every node it made. Holes are nullptr, and free does nothing for those.
    ~Tree() {
        for (HeapNode *n : nodes_) std::free(n);
    }
    // An empty table gives nullptr, which the check treats as the empty tree and answers 1.
    HeapNode *root() const { return nodes_.empty() ? nullptr : nodes_[0]; }

private:
    std::vector<HeapNode *> nodes_;
};

struct TreeCase {
    const char *name;
    std::vector<std::optional<int>> levels;
    int expected;
};

// In "violation only in the right subtree of the left child", position 4 is the right child of
// position 1: its key 0 is below 2, while every pair visited before it is in order.
TEST(IsMinHeapOrdered, CasesTable) {
    const TreeCase cases[] = {
        {"empty tree", {}, 1},
        {"single node", {5}, 1},
        {"equal left child", {5, 5}, 1},
        {"equal right child", {5, none, 5}, 1},
        {"smaller left child", {5, 4}, 0},
        {"smaller right child", {5, none, 4}, 0},
        {"signed extremes in order", {INT_MIN, INT_MAX, 0}, 1},
        {"signed extremes out of order", {INT_MAX, INT_MIN}, 0},
        {"deep violation on the left", {9, 15, none, 20, none, none, none, 19}, 0},
        {"deep violation on the right", {9, 15, 11, 20, 21, 12, 10}, 0},
        {"violation only in the right subtree of the left child", {1, 2, 3, 4, 0}, 0},
        {"thirteen nodes in order", {9, 15, 11, 20, 21, 22, 23, 24, 34, 35, 36, 45, 46}, 1},
        {"left child below the root", {9, 6, 17, 20, 21, 22, 23, 24, 34, 35, 36, 45, 46}, 0},
    };
    // Each case builds its own Tree, which is freed at the end of the iteration.
    for (const TreeCase &c : cases) {
        Tree t(c.levels);
        EXPECT_EQ(isMinHeapOrdered(t.root()), c.expected) << c.name;
    }
}

// A million-node path, zigzagging between left and right, with keys rising downwards: far
// deeper than a recursive check could go on the call stack.
TEST(IsMinHeapOrdered, DeepPathNeedsNoCallStack) {
    // Keys run 0, 1, ..., depth - 2 and then lastKey. With lastKey = depth the path stays ordered;
    // with -1 the only violation is the last pair, so the whole path must be walked either way.
    constexpr int depth = 1'000'000;
    for (int lastKey : {depth, -1}) {
        HeapNode *root = newnode(0);
        HeapNode *tail = root;
        for (int k = 1; k < depth; k++) {
            HeapNode *n = newnode(k == depth - 1 ? lastKey : k);
            (k % 2 ? tail->leftChild : tail->rightChild) = n;
            tail = n;
        }
        EXPECT_EQ(isMinHeapOrdered(root), lastKey == depth ? 1 : 0) << "last key " << lastKey;
        // Every node has at most one child, so the path is freed by following whichever child is
        // set.
        while (root != nullptr) {
            HeapNode *next = root->leftChild != nullptr ? root->leftChild : root->rightChild;
            std::free(root);
            root = next;
        }
    }
}

// EXPECT_DEATH runs the block in a child process, so the allocation setting there does not reach
// the other tests. The report must name newnode in isMinHeapOrdered.cpp.
TEST(IsMinHeapOrderedDeathTest, AFailedAllocationFailsItsAssertion) {
    EXPECT_DEATH(
        {
            failMallocAfter(0);
            newnode(1);
        },
        "isMinHeapOrdered\\.cpp:[0-9]+: newnode: Assertion `n != \\(\\(void \\*\\)0\\)' failed");
}

struct ArrayCase {
    const char *name;
    std::vector<int> num;
    int size;
    int expected;
};

TEST(IsMinHeap, CasesTable) {
    const ArrayCase cases[] = {
        {"size 0", {}, 0, 1},
        {"negative size", {}, -3, 1},
        {"single element", {7}, 1, 1},
        {"all equal", {1, 1, 1}, 3, 1},
        {"size 2, larger left child", {5, 7}, 2, 1},
        {"size 2, smaller left child", {5, 3}, 2, 0},
        {"element past the size is not read", {5, 7, 3}, 2, 1},
        {"even size, last parent has only a left child", {1, 2, 3, 4}, 4, 1},
        {"even size, lone left child too small", {1, 2, 3, 0}, 4, 0},
        {"smaller right child", {1, 2, 0}, 3, 0},
        {"deep violation", {0, 1, 2, 3, 4, 5, 6, 7, 0}, 9, 0},
        {"signed extremes in order", {INT_MIN, 0, INT_MAX}, 3, 1},
        {"signed extremes out of order", {INT_MAX, INT_MIN}, 2, 0},
    };
    for (const ArrayCase &c : cases) {
        // Empty vectors pass nullptr, so the cases of size 0 or less also check that num is not
        // read. In "element past the size", only the pair (5, 7) is compared.
        const int *data = c.num.empty() ? nullptr : c.num.data();
        EXPECT_EQ(isMinHeap(data, c.size), c.expected) << c.name;
    }
}

// Against the standard library's heap test on random small arrays, half of them made heaps.
TEST(IsMinHeap, AgreesWithStdIsHeap) {
    // A fixed seed makes any failing round reproducible.
    std::mt19937 rng(20240605);
    std::uniform_int_distribution<int> length(0, 20), value(-5, 5);
    for (int round = 0; round < 4000; round++) {
        std::vector<int> num(length(rng));
        for (int &v : num) v = value(rng);
        // make_heap with greater<> builds a min-heap, and is_heap with greater<> tests the same
        // parent-to-child rule. The result is the expected answer for both the heap-built rounds
        // and the mostly non-heap random rounds.
        if (round % 2 == 0) std::make_heap(num.begin(), num.end(), std::greater<>());
        const int expected = std::is_heap(num.begin(), num.end(), std::greater<>()) ? 1 : 0;
        ASSERT_EQ(isMinHeap(num.data(), static_cast<int>(num.size())), expected) << "round " << round;
    }
}

}  // namespace
