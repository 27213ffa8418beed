// The array queue's capacity and the storage positions of a queue filled from empty.
#include <gtest/gtest.h>

#include "arrayQueue.h"

namespace {

constexpr const char *cycleOfTen = "put 10 elements\nPassed\nget 10 elements\nPassed\n";

// queueCycle checks that a queue filled from empty holds item i at position i: that must hold
// however the queue was used before it ran empty, and at every capacity-filling round.
TEST(ArrayQueue, FilledFromEmptyHoldsItemsInOrderOfPositions) {
    Queue q = createQueue();
    testing::internal::CaptureStdout();
    queueCycle(q, 10);
    putQueue(q, 70);
    putQueue(q, 71);
    getQueue(q);
    putQueue(q, 72);
    getQueue(q);
    getQueue(q);
    queueCycle(q, 10);
    queueCycle(q, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string(cycleOfTen) + cycleOfTen + "put 0 elements\nPassed\nget 0 elements\nPassed\n");
    destroyQueue(q);
}

TEST(ArrayQueueDeathTest, EleventhPutFailsTheCapacityAssertion) {
    const char *report = ": arrayQueue\\.cpp:[0-9]+: putQueue: Assertion `q->size < q->maxSize' failed";
    EXPECT_DEATH(
        {
            Queue q = createQueue();
            for (int i = 0; i < 11; i++) putQueue(q, i);
        },
        report);
    // Full after interleaving too: three gets free three places, not more.
    EXPECT_DEATH(
        {
            Queue q = createQueue();
            for (int i = 0; i < 10; i++) putQueue(q, i);
            for (int i = 0; i < 3; i++) getQueue(q);
            for (int i = 0; i < 4; i++) putQueue(q, i);
        },
        report);
    EXPECT_DEATH(queueCycle(createQueue(), 11), report);
}

}  // namespace
