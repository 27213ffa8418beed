// countEven: the parity rule on signed keys, duplicates, and a reference count on random trees.
#include "countEven.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>
#include <vector>

namespace {

TEST(CountEven, CountsEvenKeysOnce) {
    struct Case {
        std::vector<int> keys;
        int want;
    };
    // The cases cover a repeated even key counted once (4 twice gives 2, not 3), zero and a
    // negative even, an all-odd tree, and the int extremes, where only INT_MIN is even.
    const std::vector<Case> cases = {
        {{4, 7, 10, 4}, 2}, {{}, 0},     {{0, -4, -3}, 2},
        {{1, 3, 5}, 0},     {{INT_MIN, INT_MAX, -1}, 1},
    };
    for (const auto &c : cases) {
        BSTree t = newBSTree();
        for (int k : c.keys) t = BSTreeInsert(t, k);
        EXPECT_EQ(countEven(t), c.want) << ::testing::PrintToString(c.keys);
        // A node count equal to the number of distinct keys shows that duplicates were not
        // inserted twice.
        EXPECT_EQ(BSTreeNumNodes(t), static_cast<int>(std::set<int>(c.keys.begin(), c.keys.end()).size()));
        freeBSTree(t);
    }
}

TEST(CountEven, MatchesAReferenceOnRandomTrees) {
    // A fixed seed makes any failing round come out the same on every run.
    std::mt19937 rng(4242);
    std::uniform_int_distribution<int> key(INT_MIN, INT_MAX), len(0, 400);
    for (int round = 0; round < 200; ++round) {
        std::set<int> ref;
        BSTree t = newBSTree();
        for (int n = len(rng); n > 0; --n) {
            // In even rounds key % 100 keeps keys within -99..99, so up to 400 inserts must repeat
            // earlier keys.
            const int k = round % 2 ? key(rng) : key(rng) % 100;  // many duplicates every other round
            ref.insert(k);
            t = BSTreeInsert(t, k);
        }
        int want = 0;
        // For negative odd k, k % 2 is -1, so the test against 0 still counts negative evens only.
        for (int k : ref) want += (k % 2 == 0);
        EXPECT_EQ(countEven(t), want);
        freeBSTree(t);
    }
}

}  // namespace
