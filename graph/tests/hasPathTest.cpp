// hasPath against a plain breadth-first search on random graphs, the cases around cycles and
// the start vertex, and a long path on a small stack.
#include "hasPath.h"
#include "testSupport.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace {

Graph graphOf(int vertices, const std::vector<std::pair<int, int>> &edges) {
    Graph g = newGraph(vertices);
    for (auto [v, w] : edges) insertDirectedEdge(g, v, w);
    return g;
}

// Whether dest is reached from src by one or more edges.
int reference(int vertices, const std::vector<std::pair<int, int>> &edges, int src, int dest) {
    std::vector<std::vector<int>> out(vertices);
    for (auto [v, w] : edges) out[v].push_back(w);
    std::vector<bool> seen(vertices);
    std::deque<int> queue(out[src].begin(), out[src].end());
    while (!queue.empty()) {
        const int v = queue.front();
        queue.pop_front();
        if (seen[v]) continue;
        if (v == dest) return 1;
        seen[v] = true;
        queue.insert(queue.end(), out[v].begin(), out[v].end());
    }
    return 0;
}

TEST(HasPath, CyclesLoopsAndDirection) {
    struct Case {
        std::vector<std::pair<int, int>> edges;
        int src, dest, want;
    };
    const std::vector<Case> cases = {
        {{{0, 1}, {1, 2}, {2, 3}}, 0, 3, 1},
        {{{0, 1}, {1, 2}, {2, 3}}, 3, 0, 0},
        {{}, 0, 1, 0},
        {{{0, 1}, {1, 0}}, 0, 0, 1},
        {{{0, 1}}, 0, 0, 0},
        {{{5, 5}}, 5, 5, 1},
        {{{1, 2}, {2, 1}, {2, 3}}, 1, 3, 1},
        {{{0, 1}}, 0, 25, 0},
        {{{0, 1}}, 0, -1, 0},
        {{{3, 2}, {2, 1}, {1, 3}, {1, 0}}, 3, 0, 1},  // found only after backtracking past 2's row
    };
    for (const auto &c : cases) {
        Graph g = graphOf(20, c.edges);
        EXPECT_EQ(hasPath(g, c.src, c.dest), c.want) << c.src << " to " << c.dest;
        EXPECT_EQ(hasPath(g, c.src, c.dest), c.want) << "asked again";
        freeGraph(g);
    }
}

TEST(HasPath, MatchesBreadthFirstSearchOnRandomGraphs) {
    std::mt19937 rng(1234);
    for (int round = 0; round < 400; ++round) {
        const int vertices = 1 + round % 25;
        const int count = std::uniform_int_distribution<int>(0, vertices * 2)(rng);
        std::uniform_int_distribution<int> vertex(0, vertices - 1);
        std::vector<std::pair<int, int>> edges;
        for (int i = 0; i < count; ++i) edges.emplace_back(vertex(rng), vertex(rng));
        Graph g = graphOf(vertices, edges);
        for (int src = 0; src < vertices; ++src) {
            for (int dest = -1; dest <= vertices; ++dest) {
                const int want = reference(vertices, edges, src, dest);
                ASSERT_EQ(hasPath(g, src, dest), want) << "round " << round << ": " << src << " to " << dest;
                ASSERT_EQ(sea(g, src, dest), want) << "search step on its own, " << src << " to " << dest;
            }
        }
        freeGraph(g);
    }
}

TEST(HasPath, GraphWithoutVertices) {
    Graph g = newGraph(0);
    EXPECT_EQ(hasPath(g, 0, 0), 0);  // no row to look at, so no adjacency question either
    freeGraph(g);
}

TEST(HasPathDeathTest, SourceOutsideTheGraph) {
    Graph g = graphOf(3, {{0, 1}});
    EXPECT_DEATH(hasPath(g, 3, 1), "Graph\\.cpp:[0-9]+: adjacent: Assertion `g != \\(\\(void \\*\\)0\\) && "
                                   "validV\\(g,v\\) && validV\\(g,w\\)' failed\\.");
    EXPECT_DEATH(hasPath(g, -1, 1), "adjacent: Assertion");
    freeGraph(g);
}

// A path through every vertex, searched on a 64 KiB stack: the search may not use the call
// stack per vertex entered.
TEST(HasPath, LongPathOnASmallStack) {
    constexpr int vertices = 4000;
    Graph g = newGraph(vertices);
    for (int v = 0; v + 1 < vertices; ++v) insertDirectedEdge(g, vertices - 1 - v, vertices - 2 - v);
    std::function<void()> body = [g] {
        EXPECT_EQ(hasPath(g, vertices - 1, 0), 1);
        EXPECT_EQ(hasPath(g, 0, vertices - 1), 0);
    };
    suite_test::onStack(64 << 10, body);
    freeGraph(g);
}

}  // namespace
