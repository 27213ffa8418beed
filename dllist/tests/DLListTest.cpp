// The DLList module: reading, writing, current-node deletion and the validator's verdicts.
#include "DLList.h"
#include "listFixture.h"
#include "testSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string written(DLList L) {
    char *text = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&text, &size);
    putDLList(out, L);
    fclose(out);
    std::string s(text, size);
    free(text);
    return s;
}

TEST(GetDLList, EmptyInputGivesAValidEmptyList) {
    FILE *in = fopen("/dev/null", "r");
    DLList L = getDLList(in);
    fclose(in);
    EXPECT_EQ(L->nitems, 0);
    EXPECT_EQ(L->curr, nullptr);
    EXPECT_EQ(DLListIsEmpty(L), 1);
    EXPECT_EQ(DLListLength(L), 0);
    EXPECT_EQ(written(L), "\n");
    EXPECT_EQ(judge(L), std::make_pair(1, std::string()));
    freeDLList(L);
}

TEST(GetDLList, StopsAtAWordAndLeavesItUnread) {
    char text[] = "3 1 x 5";
    FILE *in = fmemopen(text, sizeof text - 1, "r");
    DLList L = getDLList(in);
    char rest[8] = {};
    fgets(rest, sizeof rest, in);
    fclose(in);
    EXPECT_EQ(valuesOf(L), (std::vector<int>{3, 1}));
    EXPECT_STREQ(rest, "x 5");
    EXPECT_EQ(L->curr, L->first);
    EXPECT_EQ(judge(L).first, 1);

    DLListNode *curr = L->curr;
    EXPECT_EQ(DLListAppend321(L, 8), 1);
    EXPECT_EQ(L->curr, curr);
    EXPECT_EQ(L->last->value, 8);
    EXPECT_EQ(written(L), "3, 1, 8\n");
    EXPECT_EQ(DLListLength(L), 3);
    EXPECT_EQ(DLListIsEmpty(L), 0);
    freeDLList(L);
}

TEST(PutDLList, SingleValueHasNoSeparator) {
    DLList L = listOf({-42});
    EXPECT_EQ(written(L), "-42\n");
    freeDLList(L);
}

struct DeleteCase {
    std::vector<int> values;
    int currIndex;  // -1: no current node
    std::vector<int> after;
    int currAfter;  // value of the current node afterwards; 0 with an empty list
};

void PrintTo(const DeleteCase &c, std::ostream *os) {
    *os << "current #" << c.currIndex << " of " << testing::PrintToString(c.values);
}

class DeleteCurrent : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteCurrent, MovesCurrAsDocumented) {
    const DeleteCase &c = GetParam();
    DLList L = listOf(c.values);
    L->curr = L->first;
    for (int i = 0; i < c.currIndex; i++) L->curr = L->curr->next;
    if (c.currIndex < 0) L->curr = nullptr;
    DLList3412Delete(L);
    EXPECT_EQ(valuesOf(L), c.after);
    EXPECT_EQ(L->nitems, static_cast<int>(c.after.size()));
    if (c.after.empty()) {
        EXPECT_EQ(L->curr, nullptr);
        EXPECT_EQ(L->first, nullptr);
        EXPECT_EQ(L->last, nullptr);
    } else if (c.currIndex >= 0) {
        ASSERT_NE(L->curr, nullptr);
        EXPECT_EQ(L->curr->value, c.currAfter);
        EXPECT_EQ(judge(L).first, 1);
    }
    freeDLList(L);
}

INSTANTIATE_TEST_SUITE_P(Table, DeleteCurrent,
                         ::testing::Values(DeleteCase{{7}, 0, {}, 0},
                                           DeleteCase{{1, 2, 3}, 1, {1, 3}, 3},
                                           DeleteCase{{1, 2, 3}, 2, {1, 2}, 2},
                                           DeleteCase{{1, 2, 3}, 0, {2, 3}, 2},
                                           DeleteCase{{}, -1, {}, 0},
                                           DeleteCase{{1, 2}, -1, {1, 2}, 0}));

TEST(ValidDLList, ReportsEachKindOfDamage) {
    EXPECT_EQ(judge(nullptr), std::make_pair(0, std::string("DLList is null\n")));

    DLList L = listOf({1, 2, 3});
    DLListNode *a = L->first, *b = a->next, *c = b->next;

    L->nitems = 4;
    EXPECT_EQ(judge(L), std::make_pair(0, std::string("Forward count mismatch; counted=3, nitems=4\n")));
    L->nitems = 3;

    L->last = a;  // forward chain sound, backward walk from the first node meets one node
    EXPECT_EQ(judge(L), std::make_pair(0, std::string("Backward count mismatch; counted=1, nitems=3\n")));
    L->last = c;

    c->prev = a;  // b's next leads to c, but c does not point back to b
    EXPECT_EQ(judge(L), std::make_pair(0, std::string("Invalid backward link into node (2)\n")));
    c->prev = b;

    b->prev = c;  // caught at a, whose next does not find a back through prev
    EXPECT_EQ(judge(L), std::make_pair(0, std::string("Invalid backward link into node (1)\n")));
    b->prev = a;

    a->prev = b;  // only the first node itself can show a forward-link fault first
    EXPECT_EQ(judge(L), std::make_pair(0, std::string("Invalid forward link into node (1)\n")));
    a->prev = nullptr;

    L->curr = nullptr;
    EXPECT_EQ(judge(L), std::make_pair(0, std::string("Null pointers in non-empty list\n")));
    L->curr = a;
    EXPECT_EQ(judge(L), std::make_pair(1, std::string()));
    freeDLList(L);

    DLList E = newDLList();
    E->last = a;
    EXPECT_EQ(judge(E), std::make_pair(0, std::string("Non-null pointers in empty list\n")));
    E->last = nullptr;
    E->nitems = 1;
    EXPECT_EQ(judge(E), std::make_pair(0, std::string("Forward count mismatch; counted=0, nitems=1\n")));
    freeDLList(E);
}

TEST(ValidDLList, ChainsThatRunInACircleEndAsCountMismatches) {
    DLList L = listOf({1, 2, 3});
    DLListNode *a = L->first, *c = L->last;
    // A fully consistent ring: every link check passes, only the bounded count can tell.
    c->next = a;
    a->prev = c;
    EXPECT_EQ(judge(L), std::make_pair(0, std::string("Forward count mismatch; counted=4, nitems=3\n")));
    c->next = nullptr;
    EXPECT_EQ(judge(L).second, "Invalid forward link into node (1)\n");
    a->prev = nullptr;

    // A longer open chain than nitems says is counted to its end.
    L->nitems = 2;
    EXPECT_EQ(judge(L), std::make_pair(0, std::string("Forward count mismatch; counted=3, nitems=2\n")));
    L->nitems = 3;

    // last leads into a backward circle outside the sound forward chain: the walk still ends.
    DLListNode stray{9, nullptr, nullptr};
    stray.prev = &stray;
    L->last = &stray;
    EXPECT_EQ(judge(L), std::make_pair(0, std::string("Backward count mismatch; counted=4, nitems=3\n")));
    L->last = c;
    freeDLList(L);
}

#ifndef SUITE_ASAN
// Caps the address space a little above what the process uses, then appends until it is full.
[[noreturn]] void exhaustMemoryWithNodes() {
    suite_test::capAddressSpace();
    DLList L = newDLList();
    while (DLListAppend321(L, 1) == 1) {
    }
    abort();  // a failed node creation came back instead of ending in the assertion
}
#endif

TEST(DLListDeathTest, AssertionsNameTheOperationAndExpression) {
    DLList L = newDLList();
#ifndef SUITE_ASAN  // the address sanitizer reports a failed allocation itself
    EXPECT_DEATH(exhaustMemoryWithNodes(), "DLList\\.cpp:[0-9]+: newDLListNode: Assertion `new != \\(\\(void \\*\\)0\\)' failed\\.");
#endif
    EXPECT_DEATH(freeDLList(nullptr), "DLList\\.cpp:[0-9]+: freeDLList: Assertion `L != \\(\\(void \\*\\)0\\)' failed\\.");
    EXPECT_DEATH(putDLList(nullptr, L), "putDLList: Assertion `out != \\(\\(void \\*\\)0\\)' failed\\.");
    EXPECT_DEATH(putDLList(stdout, nullptr), "putDLList: Assertion `L != \\(\\(void \\*\\)0\\)' failed\\.");
    EXPECT_DEATH(DLList3412Delete(nullptr), "DLList3412Delete: Assertion `L != \\(\\(void \\*\\)0\\)' failed\\.");
    freeDLList(L);
}

}  // namespace
