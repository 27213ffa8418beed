// The search tree: exact shapes after each restructuring, drawing, a reference check against
// std::set and the textbook recursions on random data, deep chains on a 1 MiB stack, and the
// assertion reports.
#include "BSTree.h"
#include "countEven.h"
#include "testSupport.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Inserts the keys one by one in the given order, so the shape follows that order and a repeated
// key adds nothing.
BSTree build(const std::vector<int> &keys) {
    BSTree t = newBSTree();
    for (int k : keys) t = BSTreeInsert(t, k);
    return t;
}

// "k" for a leaf, "k(left,right)" otherwise, "." for an empty tree. Small trees only.
void appendShape(BSTree t, std::string &s) {
    // A whole tree prints as "." only when it is empty. Inside a shape, "." marks the missing
    // child of a node that has one child.
    if (t == nullptr) {
        s += '.';
        return;
    }
    s += std::to_string(t->key);
    // A leaf prints as its key alone. A node with one child still writes both positions, so
    // "50(.,70)" is 50 with only a right child 70.
    if (t->leftChild != nullptr || t->rightChild != nullptr) {
        s += '(';
        appendShape(t->leftChild, s);
        s += ',';
        appendShape(t->rightChild, s);
        s += ')';
    }
}

std::string shape(BSTree t) {
    std::string s;
    appendShape(t, s);
    return s;
}

// Recursive in-order collection. For a valid tree the keys come out strictly increasing, which is
// the order std::set iterates in.
void inOrder(BSTree t, std::vector<int> &keys) {
    if (t == nullptr) return;
    inOrder(t->leftChild, keys);
    keys.push_back(t->key);
    inOrder(t->rightChild, keys);
}

std::vector<int> keysOf(BSTree t) {
    std::vector<int> keys;
    inOrder(t, keys);
    return keys;
}

// The operations as recursions straight from their definitions, for shallow trees.
int size(BSTree t) { return t == nullptr ? 0 : 1 + size(t->leftChild) + size(t->rightChild); }

// Rank i counts from 0 within t, and m is the size of the left subtree, so the root has rank m.
// The function recurses into the side holding rank i, subtracting m + 1 on the right, then rotates
// once at this level. t must be nonempty and i one of its ranks. Example: for chain 1-2-3-4 and i
// = 2, it recurses twice to the right and rotates left twice, giving 3(1(.,2),4).
BSTree refPartition(BSTree t, int i) {
    const int m = size(t->leftChild);
    if (i < m) {
        t->leftChild = refPartition(t->leftChild, i);
        return rotateRight(t);
    }
    if (i > m) {
        t->rightChild = refPartition(t->rightChild, i - m - 1);
        return rotateLeft(t);
    }
    return t;
}

// The median is rank n / 2. For n = 4 that is rank 2, so the chain 1-2-3-4 becomes 3(1(.,2),4),
// and the pair 1(.,2) stays as it is because n <= 2.
BSTree refRebalance(BSTree t) {
    const int n = size(t);
    if (n <= 2) return t;
    t = refPartition(t, n / 2);
    t->leftChild = refRebalance(t->leftChild);
    t->rightChild = refRebalance(t->rightChild);
    return t;
}

// Height straight from the definition, -1 for the empty tree and 0 for a lone node. It checks
// BSTreeHeight's stack-based walk.
int refHeight(BSTree t) {
    return t == nullptr ? -1 : 1 + std::max(refHeight(t->leftChild), refHeight(t->rightChild));
}

// Copies into fresh nodes, so the reference recursion and the operation under test each rearrange
// their own tree, and both are freed.
BSTree copy(BSTree t) {
    if (t == nullptr) return nullptr;
    BSTree c = newNode(t->key);
    c->leftChild = copy(t->leftChild);
    c->rightChild = copy(t->rightChild);
    return c;
}

// One row: the keys given to build, the operation applied to the built tree (returning the root to
// use), and the expected shape.
struct ShapeCase {
    const char *name;
    std::vector<int> keys;
    std::function<BSTree(BSTree)> op;
    const char *want;
};

// Worked case: 50(30,70(60(.,65),80)) loses 50. The join takes the smallest node 60 of the right
// tree, hangs 65 on 70's left, and puts 60 at the root above 30 and 70.
TEST(BSTree, ShapesAfterEachOperation) {
    const std::vector<ShapeCase> cases = {
        {"duplicate dropped", {5, 3, 8, 3}, [](BSTree t) { return t; }, "5(3,8)"},
        {"negative keys sort first", {0, -5, 5}, [](BSTree t) { return t; }, "0(-5,5)"},
        {"delete root, successor deep on the right", {50, 30, 70, 60, 80, 65},
         [](BSTree t) { return BSTreeDelete(t, 50); }, "60(30,70(65,80))"},
        {"delete root, successor is the right child", {50, 30, 70, 80},
         [](BSTree t) { return BSTreeDelete(t, 50); }, "70(30,80)"},
        {"delete a leaf", {50, 30, 70}, [](BSTree t) { return BSTreeDelete(t, 30); }, "50(.,70)"},
        {"delete with left child only", {50, 30, 20}, [](BSTree t) { return BSTreeDelete(t, 30); }, "50(20,.)"},
        {"delete with right child only", {50, 30, 40}, [](BSTree t) { return BSTreeDelete(t, 30); }, "50(40,.)"},
        {"delete the only node", {7}, [](BSTree t) { return BSTreeDelete(t, 7); }, "."},
        {"delete absent key", {2, 1, 3}, [](BSTree t) { return BSTreeDelete(t, 4); }, "2(1,3)"},
        {"delete from empty", {}, [](BSTree t) { return BSTreeDelete(t, 4); }, "."},
        {"join, smallest of right tree is deep", {2, 1, 3},
         [](BSTree t) { return joinBSTrees(t, build({8, 6, 9, 5, 7})); }, "5(2(1,3),8(6(.,7),9))"},
        {"join, right root is its smallest", {1}, [](BSTree t) { return joinBSTrees(t, build({5, 7})); },
         "5(1,7)"},
        {"join, empty right", {2, 1}, [](BSTree t) { return joinBSTrees(t, nullptr); }, "2(1,.)"},
        {"join, empty left", {}, [](BSTree t) { return joinBSTrees(t, build({2, 3})); }, "2(.,3)"},
        {"join, both empty", {}, [](BSTree t) { return joinBSTrees(t, nullptr); }, "."},
        {"rotate right", {2, 1, 3}, [](BSTree t) { return rotateRight(t); }, "1(.,2(.,3))"},
        {"rotate right and back", {2, 1, 3}, [](BSTree t) { return rotateLeft(rotateRight(t)); }, "2(1,3)"},
        {"rotate right moves the inner subtree", {4, 2, 5, 1, 3}, [](BSTree t) { return rotateRight(t); },
         "2(1,4(3,5))"},
        {"rotate left moves the inner subtree", {2, 1, 4, 3, 5}, [](BSTree t) { return rotateLeft(t); },
         "4(2(1,3),5)"},
        {"rotate right without left child", {1, 2}, [](BSTree t) { return rotateRight(t); }, "1(.,2)"},
        {"rotate left without right child", {2, 1}, [](BSTree t) { return rotateLeft(t); }, "2(1,.)"},
        {"rotate empty", {}, [](BSTree t) { return rotateLeft(rotateRight(t)); }, "."},
        {"partition chain at rank 2", {1, 2, 3, 4}, [](BSTree t) { return partition(t, 2); }, "3(1(.,2),4)"},
        {"partition at rank 0", {3, 2, 4, 1}, [](BSTree t) { return partition(t, 0); }, "1(.,3(2,4))"},
        {"partition chain at the last rank", {1, 2, 3, 4}, [](BSTree t) { return partition(t, 3); },
         "4(1(.,2(.,3)),.)"},
        {"partition at the root's rank", {2, 1, 3}, [](BSTree t) { return partition(t, 1); }, "2(1,3)"},
        {"partition empty at any rank", {}, [](BSTree t) { return partition(t, 42); }, "."},
        {"rebalance chain of 7", {1, 2, 3, 4, 5, 6, 7}, [](BSTree t) { return rebalance(t); },
         "4(2(1,3),6(5,7))"},
        {"rebalance chain of 4 keeps the pair", {1, 2, 3, 4}, [](BSTree t) { return rebalance(t); },
         "3(1(.,2),4)"},
        {"rebalance leaves a pair alone", {2, 1}, [](BSTree t) { return rebalance(t); }, "2(1,.)"},
        {"rebalance leaves a node alone", {9}, [](BSTree t) { return rebalance(t); }, "9"},
        {"rebalance empty", {}, [](BSTree t) { return rebalance(t); }, "."},
    };
    // Each case frees the tree through the root that op returned, so the second tree a join
    // receives is freed with it.
    for (const auto &c : cases) {
        BSTree t = c.op(build(c.keys));
        EXPECT_EQ(shape(t), c.want) << c.name;
        freeBSTree(t);
    }
}

// Cases draw the largest key first, indented by one tab per level plus the starting depth.
TEST(BSTree, DrawsSideways) {
    struct Case {
        std::vector<int> keys;
        int depth;
        const char *want;
    };
    // In the chain {1, 2, 3}, key 3 is two levels down and gets two tabs, while the root 1 gets
    // none.
    const std::vector<Case> cases = {
        {{5, 3, 8, 3}, 0, "\t8\n5\n\t3\n"},
        {{}, 0, ""},
        {{2, 1, 3}, 2, "\t\t\t3\n\t\t2\n\t\t\t1\n"},
        {{1, 2, 3}, 0, "\t\t3\n\t2\n1\n"},
        {{-1, -2}, -1, "-1\n-2\n"},  // a negative depth indents nothing
    };
    for (const auto &c : cases) {
        BSTree t = build(c.keys);
        testing::internal::CaptureStdout();
        // Depth 0 goes through showBSTree and the other depths through showBSTreeR, so both entry
        // points are exercised.
        if (c.depth == 0) showBSTree(t); else showBSTreeR(t, c.depth);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.want) << shape(t) << " at depth " << c.depth;
        freeBSTree(t);
    }
}

// The stub must return the same root pointer, print its line once per call and leave the shape as
// it was.
TEST(BSTree, InsertAtRootIsAStub) {
    BSTree t = build({2, 1, 3});
    testing::internal::CaptureStdout();
    EXPECT_EQ(insertAtRoot(t, 9), t);
    EXPECT_EQ(insertAtRoot(t, 0), t);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Not yet implemented.\nNot yet implemented.\n");
    EXPECT_EQ(shape(t), "2(1,3)");
    freeBSTree(t);
}

// In {5, 3, 4}, key 4 hangs to the right of 3 below 5, giving height 2. The chain of four keys has
// height 3. Key 6 is absent from every case.
TEST(BSTree, HeightCountAndSearchOfSmallTrees) {
    struct Case {
        std::vector<int> keys;
        int height, nodes;
    };
    const std::vector<Case> cases = {
        {{}, -1, 0}, {{4}, 0, 1}, {{5, 3, 8}, 1, 3}, {{5, 3, 4}, 2, 3}, {{1, 2, 3, 4}, 3, 4},
    };
    for (const auto &c : cases) {
        BSTree t = build(c.keys);
        EXPECT_EQ(BSTreeHeight(t), c.height) << shape(t);
        EXPECT_EQ(BSTreeNumNodes(t), c.nodes) << shape(t);
        for (int k : c.keys) {
            EXPECT_EQ(BSTreeSearch(t, k), 1) << k;
        }
        EXPECT_EQ(BSTreeSearch(t, 6), 0);
        freeBSTree(t);
    }
}

// Operation values 0-4 insert, 5-7 delete and 8-9 search, so roughly half, three tenths and a
// fifth of the steps respectively.
TEST(BSTree, MatchesStdSetOverRandomOperations) {
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> key(-300, 300), op(0, 9);
    // The random keys stay within -300 to 300, so the two extremes are never deleted in the loop.
    // INT_MAX stays the root, and every other key lies in the right subtree of INT_MIN until the
    // final drain.
    std::set<int> ref = {INT_MIN, INT_MAX};
    BSTree t = build({INT_MAX, INT_MIN});
    for (int step = 0; step < 30000; ++step) {
        const int k = key(rng);
        const int what = op(rng);
        if (what < 5) {
            t = BSTreeInsert(t, k);
            ref.insert(k);
        } else if (what < 8) {
            t = BSTreeDelete(t, k);
            ref.erase(k);
        } else {
            ASSERT_EQ(BSTreeSearch(t, k), static_cast<int>(ref.count(k))) << "step " << step;
        }
        // Every 500 steps the whole tree is checked: in-order keys, node count, and height against
        // the recursive reference.
        if (step % 500 == 0) {
            ASSERT_EQ(keysOf(t), std::vector<int>(ref.begin(), ref.end())) << "step " << step;
            ASSERT_EQ(BSTreeNumNodes(t), static_cast<int>(ref.size()));
            ASSERT_EQ(BSTreeHeight(t), refHeight(t));
        }
    }
    while (!ref.empty()) {  // deleting everything, roots included, leaves nothing behind
        t = BSTreeDelete(t, *ref.begin());
        ref.erase(ref.begin());
        if (ref.size() % 50 == 0) {
            ASSERT_EQ(keysOf(t), std::vector<int>(ref.begin(), ref.end()));
        }
    }
    // Deleting the last key must also reset the root pointer to null.
    EXPECT_EQ(t, nullptr);
}

TEST(BSTree, InsertAllBuildsTheShapeOfInsertingInTurn) {
    std::mt19937 rng(77);
    for (int round = 0; round < 400; ++round) {
        std::vector<int> keys(rng() % 60);
        // Every third round draws keys from -5 to 4, so repeats are frequent. The other rounds use
        // -500 to 499.
        const int spread = round % 3 == 0 ? 10 : 1000;  // many repeats, or few
        for (int &k : keys) k = static_cast<int>(rng() % spread) - spread / 2;
        // Every seventh round sorts the keys, so the one-by-one build is a chain, and the bulk
        // build must produce the same chain.
        if (round % 7 == 0) std::sort(keys.begin(), keys.end());  // a chain
        BSTree one = build(keys);
        BSTree all = BSTreeInsertAll(newBSTree(), keys.data(), static_cast<int>(keys.size()));
        ASSERT_EQ(shape(all), shape(one)) << "round " << round;
        // With a nonempty tree, BSTreeInsertAll inserts one key at a time. The first half of the
        // keys are already present, so nothing changes and again is the tree all, freed once.
        BSTree again = BSTreeInsertAll(all, keys.data(), static_cast<int>(keys.size()) / 2);
        EXPECT_EQ(shape(again), shape(one));  // into a tree: the keys are there already
        freeBSTree(again);
        // The first half is built in bulk into an empty tree and the rest inserted one by one into
        // it. The insertion order is unchanged, so the shape must equal the full build.
        const int half = static_cast<int>(keys.size()) / 2;  // new keys into a tree of the others
        BSTree first = BSTreeInsertAll(newBSTree(), keys.data(), half);
        BSTree rest = BSTreeInsertAll(first, keys.data() + half, static_cast<int>(keys.size()) - half);
        EXPECT_EQ(shape(rest), shape(one)) << "round " << round;
        freeBSTree(rest);
        freeBSTree(one);
    }
    // INT_MAX appears twice and INT_MIN once, exercising the sign-flipped sort word. The repeated
    // INT_MAX is dropped, and INT_MIN must still order below -1 and 0.
    const int extremes[] = {0, INT_MAX, INT_MIN, INT_MAX, -1};
    BSTree t = BSTreeInsertAll(nullptr, extremes, 5);
    BSTree expected = build({0, INT_MAX, INT_MIN, -1});
    EXPECT_EQ(shape(t), shape(expected));
    freeBSTree(expected);
    freeBSTree(t);
}

// The keys are 1 to n, so rank i is key i + 1, which the partition test checks at the root.
std::vector<int> shuffled(int n, std::mt19937 &rng) {
    std::vector<int> keys(n);
    std::iota(keys.begin(), keys.end(), 1);
    std::shuffle(keys.begin(), keys.end(), rng);
    return keys;
}

TEST(BSTree, PartitionLiftsTheRankAsTheRecursionDoes) {
    std::mt19937 rng(77);
    for (int round = 0; round < 300; ++round) {
        const std::vector<int> keys = shuffled(1 + round % 40, rng);
        const int n = static_cast<int>(keys.size());
        const int i = std::uniform_int_distribution<int>(0, n - 1)(rng);
        BSTree t = build(keys);
        // refPartition rearranges the nodes it is given, so it works on a copy and leaves t for
        // partition.
        BSTree want = refPartition(copy(t), i);
        t = partition(t, i);
        EXPECT_EQ(t->key, i + 1);
        EXPECT_EQ(keysOf(t), keysOf(want));
        EXPECT_EQ(shape(t), shape(want)) << "rank " << i;
        freeBSTree(t);
        freeBSTree(want);
    }
}

TEST(BSTree, RebalanceRootsEverySubtreeAtItsMedian) {
    std::mt19937 rng(91);
    for (int round = 0; round < 300; ++round) {
        BSTree t = build(shuffled(1 + round % 50, rng));
        BSTree want = refRebalance(copy(t));
        t = rebalance(t);
        EXPECT_EQ(shape(t), shape(want));
        freeBSTree(t);
        freeBSTree(want);
    }
}

// With 2^k - 1 nodes the median splits each subtree into two halves of 2^(k-1) - 1 nodes, down to
// single nodes. For example, 7 nodes split 3 and 3. This holds for ascending, descending and
// shuffled insertion orders.
TEST(BSTree, RebalanceMakesFullTreesPerfect) {
    std::mt19937 rng(5);
    for (int k = 1; k <= 8; ++k) {
        const int n = (1 << k) - 1;
        std::vector<int> ascending(n);
        std::iota(ascending.begin(), ascending.end(), 1);
        const std::vector<std::vector<int>> orders = {ascending, {ascending.rbegin(), ascending.rend()},
                                                      shuffled(n, rng), shuffled(n, rng)};
        for (const auto &order : orders) {
            BSTree t = rebalance(build(order));
            EXPECT_EQ(BSTreeHeight(t), k - 1) << n << " nodes";  // height k - 1 with 2^k - 1 nodes: perfect
            EXPECT_EQ(keysOf(t), ascending);
            freeBSTree(t);
        }
    }
}

// A chain of the keys from..to (ascending: each key the right child of the one before),
// linked directly: inserting sorted keys would take quadratic time.
BSTree chain(int from, int to) {
    // Ascending chains link each new key as the right child and descending chains as the left
    // child. When from equals to, the loop does not run and the chain is one node.
    const int step = from < to ? 1 : -1;
    BSTree root = newNode(from), last = root;
    for (int k = from + step; k != to + step; k += step) {
        BSTree n = newNode(k);
        (step > 0 ? last->rightChild : last->leftChild) = n;
        last = n;
    }
    return root;
}

// A recursion takes at least 16 bytes a level (a return address, kept aligned), so a chain of
// kDeep nodes overflows the stack below whatever recurses over it; the depth is no deeper than that
// needs, since the drawing of a chain costs the square of its length.
constexpr int kDeep = 20000;
// This is 262144 bytes, while kDeep levels at 16 bytes or more each need at least 320000.
constexpr std::size_t kSmallStack = 256 << 10;

TEST(BSTreeDeep, EveryOperationWorksOnLongChainsWithASmallStack) {
    suite_test::onStack(kSmallStack, [] {
        for (bool ascending : {true, false}) {
            SCOPED_TRACE(ascending ? "right chain" : "left chain");
            BSTree t = ascending ? chain(1, kDeep) : chain(kDeep, 1);
            const int deepest = ascending ? kDeep : 1;
            // In either chain the deepest key is the last one linked: kDeep when ascending, 1 when
            // descending.
            EXPECT_EQ(BSTreeSearch(t, deepest), 1);
            EXPECT_EQ(BSTreeSearch(t, kDeep + 1), 0);
            EXPECT_EQ(BSTreeNumNodes(t), kDeep);
            EXPECT_EQ(BSTreeHeight(t), kDeep - 1);
            // Keys 1 to 20000 include 10000 even ones.
            EXPECT_EQ(countEven(t), kDeep / 2);

            // In the right chain, kDeep + 1 becomes a child of the leaf kDeep and is then deleted.
            // Deleting and reinserting the leaf kDeep puts it back in the same place, so the
            // height returns to kDeep - 1.
            t = BSTreeInsert(t, ascending ? kDeep + 1 : 0);
            t = BSTreeDelete(t, ascending ? kDeep + 1 : 0);
            t = BSTreeDelete(t, deepest);
            t = BSTreeInsert(t, deepest);
            EXPECT_EQ(BSTreeHeight(t), kDeep - 1);

            {
                // Flushing first sends pending output to the real stdout. Flushing again after the
                // drawing sends its bytes to /dev/null before fd 1 is restored.
                fflush(stdout);  // the drawing holds n^2 / 2 tabs: send it nowhere
                const int saved = dup(1), null = open("/dev/null", O_WRONLY);
                dup2(null, 1);
                close(null);
                showBSTree(t);
                fflush(stdout);
                dup2(saved, 1);
                close(saved);
            }

            // Rank deepest - 1 is the key deepest. The other keys still form a chain below it, so
            // the height is unchanged.
            t = partition(t, deepest - 1);  // the deepest key to the root
            EXPECT_EQ(t->key, deepest);
            EXPECT_EQ(BSTreeHeight(t), kDeep - 1);
            t = rebalance(t);
            EXPECT_EQ(BSTreeHeight(t), 14);  // 2^14 <= 20000 < 2^15
            // Among 20000 keys, the median rank 10000 is key 10001.
            EXPECT_EQ(t->key, kDeep / 2 + 1);
            EXPECT_EQ(BSTreeNumNodes(t), kDeep);
            freeBSTree(t);
        }

        // The join walks the left spine of its right tree; the deletion joins two chains.
        BSTree low = chain(-1, -kDeep), high = chain(kDeep, 1);
        // low is a left chain from -1 down to -kDeep, and high a left chain from kDeep down to 1,
        // so high's smallest key 1 lies 19999 levels down. Deleting 0 joins the two, and 1 becomes
        // the root.
        BSTree t = newNode(0);
        t->leftChild = low;
        t->rightChild = high;
        t = BSTreeDelete(t, 0);
        EXPECT_EQ(t->key, 1);
        EXPECT_EQ(BSTreeNumNodes(t), 2 * kDeep);
        EXPECT_EQ(BSTreeSearch(t, -kDeep), 1);
        freeBSTree(t);
    });
}

TEST(BSTreeDeathTest, PartitionRankOutOfRange) {
    // Rank 3 equals the node count, so it is out of range, as are -1 and INT_MIN. The pattern
    // matches the report format file:line: function: Assertion `text' failed.
    for (int rank : {-1, 3, INT_MIN}) {
        EXPECT_DEATH(
            {
                BSTree t = build({5, 3, 8});
                partition(t, rank);
            },
            "BSTree\\.cpp:[0-9]+: partition: Assertion `0 <= i && i < BSTreeNumNodes\\(t\\)' failed\\.")
            << "rank " << rank;
    }
}

#ifndef SUITE_ASAN
// Caps the address space a little above what the process uses, then fills it with nodes.
[[noreturn]] void exhaustMemoryWithNodes() {
    suite_test::capAddressSpace();
    // Nodes are never freed, so allocation fails once the cap is reached, and newNode's assertion
    // aborts.
    for (;;) newNode(1);
}
#endif

TEST(BSTreeDeathTest, NodeAllocationFailure) {
#ifdef SUITE_ASAN
    GTEST_SKIP() << "the address sanitizer reports a failed allocation itself";
#else
    // The expected text is the one newNode passes to its assertion, with new in place of the
    // variable name.
    EXPECT_DEATH(exhaustMemoryWithNodes(),
                 "BSTree\\.cpp:[0-9]+: newNode: Assertion `new != \\(\\(void \\*\\)0\\)' failed\\.");
#endif
}

}  // namespace
