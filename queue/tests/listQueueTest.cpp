// The linked queue's representation checks and its lack of a capacity limit.
#include <gtest/gtest.h>

#include "listQueue.h"

namespace {

// Half the items are negative, i - count / 2 running from -500000 to 499999, so a million nodes
// are put and then taken back in order with no capacity limit reached.
TEST(ListQueue, HoldsManyItems) {
    constexpr int count = 1'000'000;
    Queue q = createQueue();
    for (int i = 0; i < count; i++) putQueue(q, i - count / 2);
    ASSERT_EQ(queueSize(q), count);
    for (int i = 0; i < count; i++) ASSERT_EQ(getQueue(q), i - count / 2);
    EXPECT_EQ(queueSize(q), 0);
    destroyQueue(q);
}

// The newest-value check must follow each put, including the first one after the queue has run
// empty.
TEST(ListQueue, NewestValueCheckFollowsPutsAcrossEmptying) {
    Queue q = createQueue();
    putQueue(q, 4);
    CheckQueueListValue(q, 4);
    getQueue(q);
    putQueue(q, -7);  // the stale rear must not survive the queue running empty
    CheckQueueListValue(q, -7);
    putQueue(q, 8);
    CheckQueueListValue(q, 8);
    destroyQueue(q);
}

TEST(ListQueueDeathTest, NewestValueCheckFails) {
    EXPECT_DEATH(
        {
            Queue q = createQueue();
            putQueue(q, 3);
            CheckQueueListValue(q, 4);
        },
        ": listQueue\\.cpp:[0-9]+: CheckQueueListValue: Assertion `curr->item==i' failed");
    // A queue emptied by its only get has no newest item, so checking the value it last held must
    // fail with the same report.
    EXPECT_DEATH(
        {
            Queue q = createQueue();
            putQueue(q, 3);
            getQueue(q);
            CheckQueueListValue(q, 3);
        },
        ": listQueue\\.cpp:[0-9]+: CheckQueueListValue: Assertion `curr->item==i' failed");
}

TEST(ListQueue, WhiteBoxCycleOfNothingPrintsItsLines) {
    Queue q = createQueue();
    testing::internal::CaptureStdout();
    // Even with no items the white-box cycle prints both step headers and their Passed lines, and
    // leaves q empty.
    testQueueCycle(q, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "put 0 elements\nPassed\nget 0 elements\nPassed\n");
    EXPECT_EQ(queueSize(q), 0);
    destroyQueue(q);
}

}  // namespace
