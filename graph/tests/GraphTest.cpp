// The adjacency-matrix graph: edge counting and printing after each kind of change, the
// adjacency and vertex checks, and every assertion report.
#include "Graph.h"
#include "testSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// The capture sees only what showGraph has written to standard output by the time it returns.
std::string shown(Graph g) {
    testing::internal::CaptureStdout();
    showGraph(g);
    return testing::internal::GetCapturedStdout();
}

// Each case builds a fresh graph, applies its change, and compares the whole printout, so both the
// count and every set cell are checked.
TEST(Graph, CountsAndPrintsEdges) {
    struct Case {
        const char *name;
        int vertices;
        std::function<void(Graph)> change;
        const char *want;
    };
    const std::vector<Case> cases = {
        {"new graph", 3, [](Graph) {}, "Number of vertices: 3\nNumber of edges: 0\n"},
        {"no vertices", 0, [](Graph) {}, "Number of vertices: 0\nNumber of edges: 0\n"},
        {"directed edge twice", 3,
         [](Graph g) {
             insertDirectedEdge(g, 1, 2);
             // The second insert finds the cell already set, so the edge count stays at 1.
             insertDirectedEdge(g, 1, 2);
         },
         "Number of vertices: 3\nNumber of edges: 1\nEdge 1 -> 2\n"},
        {"undirected edge shows both ways", 3, [](Graph g) { insertEdge(g, Edge{1, 2}); },
         "Number of vertices: 3\nNumber of edges: 1\nEdge 1 -> 2\nEdge 2 -> 1\n"},
        {"undirected edge twice, either way round", 3,
         [](Graph g) {
             insertEdge(g, Edge{1, 2});
             // Cell 2, 1 was set by the first insert, so the reversed undirected insert does
             // nothing.
             insertEdge(g, Edge{2, 1});
         },
         "Number of vertices: 3\nNumber of edges: 1\nEdge 1 -> 2\nEdge 2 -> 1\n"},
        {"undirected over the reverse of a directed edge", 3,
         [](Graph g) {
             insertDirectedEdge(g, 1, 2);
             // Cell 2, 1 was still clear, so both cells are set and nE becomes 2 even though only
             // two cells hold edges.
             insertEdge(g, Edge{2, 1});
         },
         "Number of vertices: 3\nNumber of edges: 2\nEdge 1 -> 2\nEdge 2 -> 1\n"},
        {"removal clears both cells, one edge less", 3,
         [](Graph g) {
             insertDirectedEdge(g, 1, 2);
             insertEdge(g, Edge{2, 1});
             // Cell 1, 2 is set, so both cells are cleared but nE falls by one only, printing one
             // edge with no Edge lines.
             removeEdge(g, Edge{1, 2});
         },
         "Number of vertices: 3\nNumber of edges: 1\n"},
        {"removal decided by the first cell only", 5,
         [](Graph g) {
             insertDirectedEdge(g, 3, 4);
             // Cell 4, 3 is clear, so the removal does nothing and the directed edge 3 -> 4
             // remains.
             removeEdge(g, Edge{4, 3});
         },
         "Number of vertices: 5\nNumber of edges: 1\nEdge 3 -> 4\n"},
        {"removing a directed edge", 5,
         [](Graph g) {
             insertDirectedEdge(g, 3, 4);
             removeEdge(g, Edge{3, 4});
         },
         "Number of vertices: 5\nNumber of edges: 0\n"},
        {"loops are one cell each", 3,
         [](Graph g) {
             insertDirectedEdge(g, 2, 2);
             // An undirected loop writes the same cell twice but counts as one edge, the same as a
             // directed loop.
             insertEdge(g, Edge{0, 0});
         },
         "Number of vertices: 3\nNumber of edges: 2\nEdge 0 -> 0\nEdge 2 -> 2\n"},
        {"rows in order, columns in order", 4,
         [](Graph g) {
             // The edges are inserted out of order so that the printout's row-major order is what
             // gets tested.
             insertDirectedEdge(g, 3, 0);
             insertDirectedEdge(g, 0, 3);
             insertDirectedEdge(g, 0, 1);
         },
         "Number of vertices: 4\nNumber of edges: 3\nEdge 0 -> 1\nEdge 0 -> 3\nEdge 3 -> 0\n"},
    };
    for (const auto &c : cases) {
        Graph g = newGraph(c.vertices);
        c.change(g);
        EXPECT_EQ(shown(g), c.want) << c.name;
        freeGraph(g);
    }
}

TEST(Graph, AdjacencyIsDirected) {
    Graph g = newGraph(3);
    insertDirectedEdge(g, 1, 2);
    EXPECT_TRUE(adjacent(g, 1, 2));
    EXPECT_FALSE(adjacent(g, 2, 1));
    // No loop was inserted, so vertex 0 is not adjacent to itself.
    EXPECT_FALSE(adjacent(g, 0, 0));
    freeGraph(g);
}

TEST(Graph, ValidVertices) {
    Graph g = newGraph(3);
    const std::vector<std::pair<int, bool>> cases = {{0, true}, {2, true}, {3, false}, {-1, false},
                                                     {INT_MIN, false}, {INT_MAX, false}};
    for (auto [v, want] : cases) EXPECT_EQ(validV(g, v), want) << v;
    // validV accepts a null graph and answers false instead of asserting.
    EXPECT_FALSE(validV(nullptr, 0));
    freeGraph(g);
}

TEST(GraphDeathTest, EveryPreconditionIsAnAssertion) {
    struct Case {
        const char *name;
        std::function<void(Graph)> op;
        std::string report;
    };
    // The three undirected operations share one assertion expression, so its escaped text is built
    // once here.
    const std::string edge = "g != \\(\\(void \\*\\)0\\) && validV\\(g,e\\.v\\) && validV\\(g,e\\.w\\)'";
    const std::vector<Case> cases = {
        {"negative vertex count", [](Graph) { newGraph(-1); }, "newGraph: Assertion `V >= 0'"},
        {"directed edge to nV", [](Graph g) { insertDirectedEdge(g, 0, 3); },
         "insertDirectedEdge: Assertion `g != \\(\\(void \\*\\)0\\) && validV\\(g,from\\) && validV\\(g, to\\)'"},
        {"directed edge from -1", [](Graph g) { insertDirectedEdge(g, -1, 0); }, "insertDirectedEdge: Assertion"},
        {"directed edge on no graph", [](Graph) { insertDirectedEdge(nullptr, 0, 0); },
         "insertDirectedEdge: Assertion"},
        {"undirected edge to nV", [](Graph g) { insertEdge(g, Edge{3, 0}); }, "insertEdge: Assertion `" + edge},
        {"undirected edge on no graph", [](Graph) { insertEdge(nullptr, Edge{0, 0}); }, "insertEdge: Assertion `" + edge},
        {"removal of a negative vertex", [](Graph g) { removeEdge(g, Edge{0, -1}); }, "removeEdge: Assertion `" + edge},
        {"adjacency of nV", [](Graph g) { adjacent(g, 3, 0); },
         "adjacent: Assertion `g != \\(\\(void \\*\\)0\\) && validV\\(g,v\\) && validV\\(g,w\\)'"},
        {"adjacency on no graph", [](Graph) { adjacent(nullptr, 0, 0); }, "adjacent: Assertion"},
        {"show no graph", [](Graph) { showGraph(nullptr); }, "showGraph: Assertion `g != \\(\\(void \\*\\)0\\)'"},
        {"free no graph", [](Graph) { freeGraph(nullptr); }, "freeGraph: Assertion `g != \\(\\(void \\*\\)0\\)'"},
#ifndef SUITE_ASAN
        // The address sanitizer reports failed allocations itself.
        {"row table too large", [](Graph) { suite_test::capAddressSpace(); newGraph(INT_MAX); },
         "newGraph: Assertion `g->edges != \\(\\(void \\*\\)0\\)'"},
        {"rows too large", [](Graph) { suite_test::capAddressSpace(); newGraph(200000); },
         "newGraph: Assertion `g->edges\\[i\\] != \\(\\(void \\*\\)0\\)'"},
#endif
    };
    // Each case gets a graph of 3 vertices, so vertex 3 is just outside the range; the death
    // happens in a child process, so the graph is still freed here.
    for (const auto &c : cases) {
        Graph g = newGraph(3);
        // The regex accepts any line number but requires the file, the function, and the exact
        // assertion text.
        EXPECT_DEATH(c.op(g), "Graph\\.cpp:[0-9]+: " + c.report) << c.name;
        freeGraph(g);
    }
}

}  // namespace
