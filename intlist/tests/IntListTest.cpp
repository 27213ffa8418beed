// The IntList module: ordered insertion exactly as specified by its placement rules, deletion,
// the consistency check on damaged records, and the sorted copy against repeated insertion.
#include "IntList.h"
#include "IntListRep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Values are appended, so the list keeps exactly the given order.
IntList listOf(const std::vector<int> &values) {
    IntList L = newIntList();
    for (int v : values) IntListInsert(L, v);
    return L;
}

// This reads the chain through the private records, following next from first and ignoring size.
// It therefore shows what the chain really holds.
std::vector<int> valuesOf(IntList L) {
    std::vector<int> out;
    for (IntListNode *n = L->first; n != nullptr; n = n->next) out.push_back(n->value);
    return out;
}

struct OrderCase {
    std::vector<int> before;
    int v;
    std::vector<int> after;
};

// Lets gtest name a failing table row by its input instead of by raw bytes.
void PrintTo(const OrderCase &c, std::ostream *os) {
    *os << "insert " << c.v << " into " << testing::PrintToString(c.before);
}

class InsertInOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(InsertInOrder, PutsTheValueInPlace) {
    const OrderCase &c = GetParam();
    IntList L = listOf(c.before);
    IntListInsertInOrder(L, c.v);
    EXPECT_EQ(valuesOf(L), c.after);
    EXPECT_EQ(IntListLength(L), static_cast<int>(c.after.size()));
    EXPECT_EQ(IntListOK(L), 1);
    freeIntList(L);
}

// Row {4}, 2 goes through the one-node branch, which appends and then swaps values. In the last
// row, 1 is the first node holding at most 5 whose successor (9) holds at least 5, so 5 goes
// between them.
INSTANTIATE_TEST_SUITE_P(Table, InsertInOrder,
                         ::testing::Values(OrderCase{{}, 5, {5}},
                                           OrderCase{{4}, 2, {2, 4}},
                                           OrderCase{{4}, 4, {4, 4}},
                                           OrderCase{{4}, 9, {4, 9}},
                                           OrderCase{{2, 4}, 1, {1, 2, 4}},
                                           OrderCase{{2, 4}, 2, {2, 2, 4}},
                                           OrderCase{{2, 4}, 3, {2, 3, 4}},
                                           OrderCase{{2, 4}, 4, {2, 4, 4}},
                                           OrderCase{{2, 4}, 5, {2, 4, 5}},
                                           // not ascending: the first pair that brackets v
                                           OrderCase{{1, 9, 3, 10}, 5, {1, 5, 9, 3, 10}}));

// This compares node addresses, not values. The walk stops at 1, because 1 ≤ 3 and its successor
// is 3 ≥ 3, so the new node sits right after 1 and the old first 3 moves to the third place.
TEST(InsertInOrder, EqualValuesInTheMiddleGetTheNewNodeInFront) {
    IntList L = listOf({1, 3, 3, 5});
    IntListNode *firstThree = L->first->next;
    IntListInsertInOrder(L, 3);
    EXPECT_EQ(L->first->next->next, firstThree);  // the new 3 stands before both old ones
    freeIntList(L);
}

TEST(IntListDelete, RemovesOnlyTheFirstOccurrence) {
    struct Case {
        std::vector<int> before;
        int v;
        std::vector<int> after;
    };
    // {2, 5, 2} loses only its leading 2. {7} becomes empty, and last must then be nullptr.
    for (const Case &c : {Case{{1, 2}, 7, {1, 2}}, Case{{7}, 7, {}}, Case{{1, 2, 3}, 3, {1, 2}},
                          Case{{2, 5, 2}, 2, {5, 2}}, Case{{}, 1, {}}}) {
        IntList L = listOf(c.before);
        IntListDelete(L, c.v);
        EXPECT_EQ(valuesOf(L), c.after);
        EXPECT_EQ(IntListOK(L), 1);
        if (c.after.empty()) {
            EXPECT_EQ(L->first, nullptr);
            EXPECT_EQ(L->last, nullptr);
        } else {
            EXPECT_EQ(L->last->value, c.after.back());
        }
        // Appending after a delete fails unless last was moved. For example, deleting 3 from {1,
        // 2, 3} must leave last on the node holding 2.
        IntListInsert(L, 42);  // last must still be right for appending
        EXPECT_EQ(L->last->value, 42);
        freeIntList(L);
    }
}

TEST(IntListIsSorted, EqualNeighboursAreInOrder) {
    for (auto [values, sorted] : {std::pair{std::vector<int>{}, 1}, std::pair{std::vector<int>{3}, 1},
                                  std::pair{std::vector<int>{1, 1, 2}, 1}, std::pair{std::vector<int>{2, 1}, 0}}) {
        IntList L = listOf(values);
        EXPECT_EQ(IntListIsSorted(L), sorted);
        freeIntList(L);
    }
}

// Each damage is undone before the next one. Size 4 against three nodes fails on the count. Last
// pointing at first fails on n == last. Size 3 with no chain fails at once.
TEST(IntListOK, RejectsDamagedRecordsWithoutLooping) {
    EXPECT_EQ(IntListOK(nullptr), 1);
    IntList L = listOf({1, 2, 3});
    EXPECT_EQ(IntListOK(L), 1);

    IntListNode *first = L->first, *last = L->last;
    L->size = 4;
    EXPECT_EQ(IntListOK(L), 0);
    L->size = 3;
    L->last = first;
    EXPECT_EQ(IntListOK(L), 0);
    L->last = last;
    L->first = nullptr;
    EXPECT_EQ(IntListOK(L), 0);  // a size with no chain
    L->first = first;
    // Here the walk would circle forever; it returns 0 once count passes size 3.
    last->next = first;          // a chain that runs in a circle
    EXPECT_EQ(IntListOK(L), 0);
    last->next = nullptr;

    IntList E = newIntList();
    E->first = first;
    EXPECT_EQ(IntListOK(E), 0);
    // E is reset before it is freed. Otherwise freeIntList(E) would release L's nodes as well.
    E->first = nullptr;
    EXPECT_EQ(IntListOK(E), 1);
    freeIntList(E);
    freeIntList(L);
}

TEST(IntListPrint, OneValuePerLine) {
    IntList L = listOf({7, -1});
    char *text = nullptr;
    size_t size = 0;
    // text and size are read only after fclose, which flushes the stream and sets them.
    FILE *out = open_memstream(&text, &size);
    IntListPrint(out, L);
    fclose(out);
    EXPECT_EQ(std::string(text, size), "7\n-1\n");
    free(text);
    freeIntList(L);
}

TEST(IntListSortedCopy, EqualsRepeatedOrderedInsertion) {
    std::mt19937 rng(2026);
    for (int round = 0; round < 500; round++) {
        // Values from -10 to 10 give many duplicates. Every fifth round uses the full int range,
        // negative values included, to exercise the sort's key order.
        std::vector<int> values(rng() % 40);
        for (int &v : values) v = static_cast<int>(rng() % 21) - 10;
        if (round % 5 == 0)
            for (int &v : values) v = static_cast<int>(rng());
        IntList L = listOf(values);

        IntList byInsertion = newIntList();
        for (int v : values) IntListInsertInOrder(byInsertion, v);
        IntList sorted = IntListSortedCopy(L);
        IntList copy = IntListCopy(L);

        EXPECT_EQ(valuesOf(sorted), valuesOf(byInsertion));
        EXPECT_EQ(IntListOK(sorted), 1);
        EXPECT_EQ(IntListLength(sorted), static_cast<int>(values.size()));
        EXPECT_EQ(valuesOf(L), values);  // the source is unchanged
        EXPECT_EQ(valuesOf(copy), values);
        if (!values.empty()) {
            // The copy must share no node with its source.
            EXPECT_NE(copy->first, L->first);
        }
        freeIntList(copy);
        freeIntList(sorted);
        freeIntList(byInsertion);
        freeIntList(L);
    }
}

TEST(IntListDeathTest, NullHandlesAreCaught) {
    // The %s takes the function's name. The dots and parentheses of the assertion report are
    // escaped for the regular expression.
    const char *report = "IntList\\.cpp:[0-9]+: %s: Assertion `L != \\(\\(void \\*\\)0\\)' failed\\.";
    auto expected = [&](const char *op) {
        char buf[200];
        snprintf(buf, sizeof buf, report, op);
        return std::string(buf);
    };
    EXPECT_DEATH(freeIntList(nullptr), expected("freeIntList"));
    EXPECT_DEATH(IntListInsert(nullptr, 1), expected("IntListInsert"));
    EXPECT_DEATH(IntListInsertInOrder(nullptr, 1), expected("IntListInsertInOrder"));
    EXPECT_DEATH(IntListDelete(nullptr, 1), expected("IntListDelete"));
    EXPECT_DEATH(IntListLength(nullptr), expected("IntListLength"));
    EXPECT_DEATH(IntListIsSorted(nullptr), expected("IntListIsSorted"));
    EXPECT_DEATH(IntListPrint(stdout, nullptr), expected("IntListPrint"));
}

}  // namespace
