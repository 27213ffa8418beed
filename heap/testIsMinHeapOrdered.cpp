// tree-heap-tests: fixed trees checked for min-heap order, with progress on standard output.
#include <cstdio>
#include <cstdlib>

#include "isMinHeapOrdered.h"
#include "suiteAssert.h"

namespace {

// The test trees all share one shape: the node made k-th hangs under the (k-1)/2-th, as the
// left child when k is odd. T2 is its first 8 nodes, T3 and F3 all 13.
constexpr int treeNodes = 13;
constexpr int smallTreeNodes = 8;

void growTree(HeapNode *nodes[], const int keys[], int from, int to) {
    for (int k = from; k < to; k++) {
        nodes[k] = newnode(keys[k]);
        if (k == 0) continue;
        HeapNode *parent = nodes[(k - 1) / 2];
        if (k % 2 == 1) {
            parent->leftChild = nodes[k];
        } else {
            parent->rightChild = nodes[k];
        }
    }
}

void releaseTree(HeapNode *nodes[], int count) {
    for (int k = 0; k < count; k++) std::free(nodes[k]);
}

}  // namespace

void testIsMinHeapOrderedTrue(void) {
    static const int keys[treeNodes] = {9, 15, 11, 20, 21, 22, 23, 24, 34, 35, 36, 45, 46};
    HeapNode *nodes[treeNodes];

    puts("Tests for trees that are heap ordered");
    puts("Test ture heap 1 : Empty tree");
    HeapNode *newTree = nullptr;
    SUITE_ASSERT(isMinHeapOrdered(newTree));
    puts("Passed");

    growTree(nodes, keys, 0, smallTreeNodes);
    newTree = nodes[0];
    puts("Test ture heap 2 ");
    SUITE_ASSERT(isMinHeapOrdered(newTree));
    puts("Passed");

    growTree(nodes, keys, smallTreeNodes, treeNodes);
    puts("Test ture heap 3 ");
    SUITE_ASSERT(isMinHeapOrdered(newTree));
    puts("Passed");

    releaseTree(nodes, treeNodes);
}

void testIsMinHeapOrderedFalse(void) {
    static const int keys[treeNodes] = {9, 6, 17, 20, 21, 22, 23, 24, 34, 35, 36, 45, 46};
    HeapNode *nodes[treeNodes];

    puts("Tests for trees that are not heap ordered");
    HeapNode *newTree = nullptr;
    SUITE_ASSERT(isMinHeapOrdered(newTree));
    puts("Passed");

    growTree(nodes, keys, 0, treeNodes);
    newTree = nodes[0];
    puts("Test false heap 3 ");
    SUITE_ASSERT(!isMinHeapOrdered(newTree));
    puts("Passed");

    releaseTree(nodes, treeNodes);
}

int treeHeapTestsMain(int, char **) {
    // Unbuffered, so that the progress lines before a failed check are not lost with the abort.
    setbuf(stdout, nullptr);
    testIsMinHeapOrderedTrue();
    testIsMinHeapOrderedFalse();
    puts("All tests passed!");
    return 0;
}
