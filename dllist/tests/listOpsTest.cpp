// removeValue and getPeaks on the records directly: where the current node goes, that the
// input of getPeaks is left alone, and both against a reference on random lists.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "DLList.h"
#include "listFixture.h"
#include "getPeaks.h"
#include "removeValue.h"

namespace {

bool valid(DLList L) { return judge(L) == std::make_pair(1, std::string()); }

TEST(RemoveValue, EmptiedListHasNoPointersLeft) {
    DLList L = listOf({4, 4, 4});
    removeValue(L, 4);
    EXPECT_EQ(L->nitems, 0);
    EXPECT_EQ(L->first, nullptr);
    EXPECT_EQ(L->curr, nullptr);
    EXPECT_EQ(L->last, nullptr);
    EXPECT_TRUE(valid(L));
    freeDLList(L);
}

TEST(RemoveValue, CurrentNodeNeverStaysOnAReleasedNode) {
    struct Case {
        std::vector<int> values;
        int currIndex;
        int value;
        int currAfter;
    };
    for (const Case &c : {Case{{1, 2, 3}, 1, 2, 3},       // middle: moves to the successor
                          Case{{1, 2, 3}, 2, 3, 2},       // last: moves to the predecessor
                          Case{{1, 2, 2, 3}, 1, 2, 3},    // through a run to the first survivor
                          Case{{5, 5, 1, 5}, 3, 5, 1},    // front run and the current last node
                          Case{{1, 2, 3}, 2, 2, 3}}) {    // another node: curr stays
        DLList L = listOf(c.values);
        for (int i = 0; i < c.currIndex; i++) L->curr = L->curr->next;
        removeValue(L, c.value);
        ASSERT_NE(L->curr, nullptr);
        EXPECT_EQ(L->curr->value, c.currAfter) << "removing " << c.value;
        EXPECT_TRUE(valid(L));
        freeDLList(L);
    }
}

TEST(ListOps, MatchReferenceOnRandomLists) {
    std::mt19937 rng(12345);
    for (int round = 0; round < 2000; round++) {
        std::vector<int> values(rng() % 12);
        for (int &v : values) v = static_cast<int>(rng() % 5) - 2;
        int value = static_cast<int>(rng() % 5) - 2;

        DLList L = listOf(values);
        DLList P = getPeaks(L);
        std::vector<int> peaks;
        for (size_t i = 1; i + 1 < values.size(); i++)
            if (values[i] > values[i - 1] && values[i] > values[i + 1]) peaks.push_back(values[i]);
        EXPECT_EQ(valuesOf(P), peaks);
        EXPECT_TRUE(valid(P));
        EXPECT_EQ(P->curr, P->last);
        EXPECT_EQ(valuesOf(L), values);  // the input is only read
        EXPECT_EQ(L->curr, L->first);
        freeDLList(P);

        removeValue(L, value);
        std::vector<int> kept;
        for (int v : values)
            if (v != value) kept.push_back(v);
        EXPECT_EQ(valuesOf(L), kept);
        EXPECT_TRUE(valid(L));
        freeDLList(L);
    }
}

}  // namespace
