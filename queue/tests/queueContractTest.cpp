// What every Queue must do, built once against each queue module.
// QUEUE_CAPACITY bounds the random walks; QUEUE_SOURCE and QUEUE_DESTROY_HANDLE are what the
// module's assertion reports name; QUEUE_SUITE and QUEUE_DEATH_SUITE name the tests apart.
#include <climits>
#include <csignal>
#include <functional>
#include <queue>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "Queue.h"
#include "failingMalloc.h"

namespace {

TEST(QUEUE_SUITE, NewQueueIsEmpty) {
    Queue q = createQueue();
    EXPECT_EQ(queueSize(q), 0);
    destroyQueue(q);
}

// Random mixes of puts and gets, against std::queue: item order and size after every step,
// with the queue refilled from empty many times. Queues are destroyed with items left in them,
// which the sanitizer build checks for leaks.
TEST(QUEUE_SUITE, InterleavedPutsAndGetsMatchStdQueue) {
    std::mt19937 rng(5150);
    std::uniform_int_distribution<int> length(0, 200), anyInt(INT_MIN, INT_MAX);
    std::bernoulli_distribution wantPut(0.55);
    for (int round = 0; round < 300; round++) {
        Queue q = createQueue();
        std::queue<int> reference;
        const int steps = length(rng);
        for (int step = 0; step < steps; step++) {
            const int size = static_cast<int>(reference.size());
            if (size == 0 || (size < QUEUE_CAPACITY && wantPut(rng))) {
                const int item = anyInt(rng);
                putQueue(q, item);
                reference.push(item);
            } else {
                ASSERT_EQ(getQueue(q), reference.front()) << "round " << round << ", step " << step;
                reference.pop();
            }
            ASSERT_EQ(queueSize(q), static_cast<int>(reference.size())) << "round " << round;
        }
        destroyQueue(q);
    }
}

TEST(QUEUE_DEATH_SUITE, TakingFromAnEmptyQueueStops) {
    const std::function<void(Queue)> emptied[] = {
        [](Queue) {},
        [](Queue q) { putQueue(q, 1); getQueue(q); },
    };
    for (const auto &empty : emptied) {
        EXPECT_EXIT(
            {
                Queue q = createQueue();
                empty(q);
                getQueue(q);
            },
            testing::KilledBySignal(SIGABRT), "^queue underflow\n$");
    }
}

TEST(QUEUE_DEATH_SUITE, NullHandlesFailTheirAssertion) {
    struct Case {
        const char *function;
        const char *handle;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"destroyQueue", QUEUE_DESTROY_HANDLE, [] { destroyQueue(nullptr); }},
        {"queueSize", "q", [] { queueSize(nullptr); }},
        {"putQueue", "q", [] { putQueue(nullptr, 1); }},
        {"getQueue", "q", [] { getQueue(nullptr); }},
    };
    for (const Case &c : cases) {
        const std::string report = std::string(": ") + QUEUE_SOURCE + ":[0-9]+: " + c.function +
                                   ": Assertion `" + c.handle + " != \\(\\(void \\*\\)0\\)' failed";
        EXPECT_DEATH(c.call(), report) << c.function;
    }
}

// Each allocation a queue makes, failing in turn, ends in the assertion report on it.
TEST(QUEUE_DEATH_SUITE, FailedAllocationsFailTheirAssertion) {
    for (int made : {0, 1}) {
        EXPECT_DEATH(
            {
                failMallocAfter(made);
                putQueue(createQueue(), 1);
            },
            std::string(": ") + QUEUE_SOURCE +
                ":[0-9]+: (createQueue|createNode): Assertion `[a-z>-]+ != \\(\\(void \\*\\)0\\)' failed")
            << made << " allocations made";
    }
}

}  // namespace
