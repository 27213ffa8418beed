// Chain routines on every shape a chain can take: empty, NULL-ended, circular back to its
// first node, and looping back to a later node. The sanitizer build checks that freeList and
// freeDList release each node exactly once.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "failingMalloc.h"
#include "testSupport.h"

// GoogleTest brings in the POSIX call link(), whose name the chain type shares: from here on
// the type is spelt chainLink, which names the same type.
#define link chainLink
#include "lists.h"

namespace {

// A chain of the given items whose last node leads to the node at loopTo (-1: to NULL).
link makeChain(const std::vector<int> &items, int loopTo = -1) {
    std::vector<link> nodes;
    for (int item : items) nodes.push_back(newNode(item));
    for (std::size_t k = 0; k + 1 < nodes.size(); k++) nodes[k]->next = nodes[k + 1];
    if (loopTo >= 0) nodes.back()->next = nodes[loopTo];
    return nodes.empty() ? nullptr : nodes[0];
}

template <typename Print, typename Chain>
std::string printed(Print print, Chain chain) {
    testing::internal::CaptureStdout();
    print(chain);
    return testing::internal::GetCapturedStdout();
}

struct Shape {
    const char *name;
    std::vector<int> items;
    int loopTo;
    std::string asList;  // what printList and printdlist write
};

const Shape shapes[] = {
    {"empty", {}, -1, "[X]\n"},
    {"one node", {5}, -1, "[5]->[X]\n"},
    {"three nodes", {5, 7, 9}, -1, "[5]->[7]->[9]->[X]\n"},
    {"one node looping to itself", {1}, 0, "[1]->[X]\n"},
    {"circular three", {1, 2, 3}, 0, "[1]->[2]->[3]->[X]\n"},
    {"loop back to the second node", {1, 2, 3, 4}, 1, "[1]->[2]->[3]->[4]->[X]\n"},
    {"loop back to the last node", {1, 2, 3}, 2, "[1]->[2]->[3]->[X]\n"},
};

TEST(ListsSinglyLinked, PrintCountAndFreeEveryShape) {
    for (const Shape &s : shapes) {
        link chain = makeChain(s.items, s.loopTo);
        EXPECT_EQ(printed(printList, chain), s.asList) << s.name;
        EXPECT_EQ(sumListItems(chain), static_cast<int>(s.items.size())) << s.name;
        freeList(chain);
    }
}

// The copy has the same items in order, prev links that lead back from the last node to the
// first, NULL at both ends, and no node in common with the original, which stays as it was.
TEST(ListsDoublify, CopiesEveryShapeWithBackLinks) {
    for (const Shape &s : shapes) {
        if (s.items.empty()) continue;
        link chain = makeChain(s.items, s.loopTo);
        dlink copy = doublify(chain);
        ASSERT_NE(copy, nullptr) << s.name;
        EXPECT_EQ(copy->prev, nullptr) << s.name;

        std::vector<int> forward, backward;
        dlink last = copy;
        for (dlink d = copy; d != nullptr; d = d->next) {
            forward.push_back(d->item);
            EXPECT_NE(static_cast<void *>(d), static_cast<void *>(chain)) << s.name;
            last = d;
        }
        for (dlink d = last; d != nullptr; d = d->prev) backward.push_back(d->item);
        EXPECT_EQ(forward, s.items) << s.name;
        EXPECT_EQ(backward, std::vector<int>(s.items.rbegin(), s.items.rend())) << s.name;
        EXPECT_EQ(printed(printdlist, copy), s.asList) << s.name;
        EXPECT_EQ(printed(printList, chain), s.asList) << s.name << " (original)";

        freeDList(copy);
        freeList(chain);
    }
}

// A copy that walked from its front for every item would cost the square of the length: one copy
// of a chain eight times as long would take as long as 64 copies of the short one, not eight.
TEST(ListsDoublify, CopyTimeGrowsLinearlyWithTheLength) {
    constexpr int length = 25'000;
    std::vector<int> items(8 * length);
    for (int k = 0; k < 8 * length; k++) items[k] = 8 * length - k;
    link shortChain = makeChain(std::vector<int>(items.end() - length, items.end()));
    link longChain = makeChain(items);
    const double shortCost = suite_test::quickestRun([&] {
        for (int k = 0; k < 8; k++) freeDList(doublify(shortChain));
    });
    const double longCost = suite_test::quickestRun([&] { freeDList(doublify(longChain)); });
    EXPECT_LT(longCost, 4 * shortCost) << "8 copies of " << length << " items: " << shortCost << " s; one of "
                                       << 8 * length << " items: " << longCost << " s";

    dlink copy = doublify(longChain);
    int count = 0;
    for (dlink d = copy; d != nullptr; d = d->next) ASSERT_EQ(d->item, 8 * length - count++);
    EXPECT_EQ(count, 8 * length);
    freeDList(copy);
    freeList(shortChain);
    freeList(longChain);
}

TEST(ListsCircular, CreatePrintAndFree) {
    struct Case {
        int numNodes;
        std::string printed;
    };
    const Case cases[] = {{-2, ""}, {0, ""}, {1, "[1]\n"}, {3, "[1]->[2]->[3]\n"}};
    for (const Case &c : cases) {
        link first = createCircularList(c.numNodes);
        if (c.numNodes <= 0) {
            EXPECT_EQ(first, nullptr) << c.numNodes;
            EXPECT_EQ(printed(printCircularList, first), "") << c.numNodes;
            continue;
        }
        link n = first;
        for (int k = 1; k <= c.numNodes; k++, n = n->next) EXPECT_EQ(n->item, k);
        EXPECT_EQ(n, first) << "the last node leads back to the first, numNodes " << c.numNodes;
        EXPECT_EQ(printed(printCircularList, first), c.printed);
        freeList(first);
    }
}

TEST(ListsCircular, PrintStopsOnOtherShapes) {
    link ended = makeChain({4, 5, 6});
    link rho = makeChain({4, 5, 6}, 1);
    EXPECT_EQ(printed(printCircularList, ended), "[4]->[5]->[6]\n");
    EXPECT_EQ(printed(printCircularList, rho), "[4]->[5]->[6]\n");
    freeList(ended);
    freeList(rho);
}

TEST(ListsSinglyLinked, InsertNextPutsTheLatestNearest) {
    link list = newNode(1);
    insertNext(list, newNode(2));
    insertNext(list, newNode(3));
    EXPECT_EQ(printed(printList, list), "[1]->[3]->[2]->[X]\n");
    freeList(list);
}

TEST(ListsAppendDNode, LinksAtTheEndOrLeavesAChainWithoutOne) {
    dlink single = appendDNode(nullptr, newDNode(1));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->prev, nullptr);
    dlink two = newDNode(2);
    EXPECT_EQ(appendDNode(single, two), single);
    dlink three = newDNode(3);
    EXPECT_EQ(appendDNode(single, three), single);
    EXPECT_EQ(single->next, two);
    EXPECT_EQ(two->next, three);
    EXPECT_EQ(three->prev, two);
    EXPECT_EQ(two->prev, single);
    EXPECT_EQ(appendDNode(single, nullptr), single);
    EXPECT_EQ(three->next, nullptr);

    three->next = two;  // a loop: no last node to append to
    dlink extra = newDNode(4);
    EXPECT_EQ(appendDNode(single, extra), single);
    EXPECT_EQ(extra->prev, nullptr);
    EXPECT_EQ(three->next, two);
    freeDList(single);
    freeDList(extra);
    EXPECT_EQ(appendDNode(nullptr, nullptr), nullptr);
}

// A failed allocation says so on standard output, and what was built before it is released (the
// sanitizer build's leak check sees anything left).
TEST(ListsAllocation, FailureIsReportedAndNothingIsLeft) {
    link chain = makeChain({1, 2, 3});
    const struct {
        const char *name;
        int successes;
        std::function<void *()> call;
    } cases[] = {
        {"newNode", 0, [] { return newNode(1); }},
        {"newDNode", 0, [] { return newDNode(1); }},
        {"createCircularList, first node", 0, [] { return createCircularList(4); }},
        {"createCircularList, third node", 2, [] { return createCircularList(4); }},
        {"doublify, first copy", 0, [&] { return doublify(chain); }},
        {"doublify, last copy", 2, [&] { return doublify(chain); }},
    };
    for (const auto &c : cases) {
        testing::internal::CaptureStdout();
        failMallocAfter(c.successes);
        void *made = c.call();
        failMallocAfter(-1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Insufficient memory") << c.name;
        EXPECT_EQ(made, nullptr) << c.name;
    }
    EXPECT_EQ(printed(printList, chain), "[1]->[2]->[3]->[X]\n");
    freeList(chain);
}

TEST(ListsDeathTest, NullArgumentsFailTheirAssertions) {
    struct Case {
        const char *function;
        const char *expression;
        void (*call)();
    };
    const Case cases[] = {
        {"insertNext", "ls != \\(\\(void \\*\\)0\\)", [] { insertNext(nullptr, newNode(1)); }},
        {"insertNext", "node != \\(\\(void \\*\\)0\\)", [] { insertNext(newNode(1), nullptr); }},
        {"doublify", "list!=\\(\\(void \\*\\)0\\)", [] { doublify(nullptr); }},
        {"freeDList", "list!=\\(\\(void \\*\\)0\\)", [] { freeDList(nullptr); }},
    };
    for (const Case &c : cases) {
        EXPECT_DEATH(c.call(), std::string(": lists\\.cpp:[0-9]+: ") + c.function + ": Assertion `" +
                                   c.expression + "' failed")
            << c.function;
    }
    freeList(nullptr);  // releasing nothing is allowed
}

}  // namespace
