// The adjacency-matrix graph.
//
// The assertion texts below, odd spacing included, are the reports users see: they are written
// exactly as reported and must not be reformatted.
#include "Graph.h"

#include <cstdio>
#include <cstdlib>

#include "fastOutput.h"
#include "suiteAssert.h"

extern "C" {

Graph newGraph(int V) {
    SUITE_ASSERT(V >= 0);
    auto *g = static_cast<GraphRep *>(std::malloc(sizeof(GraphRep)));
    // The assertion texts, null comparisons included, form the reports that the death tests match
    // character for character.
    SUITE_ASSERT(g != ((void *)0));
    g->nV = V;
    g->nE = 0;
    const auto n = static_cast<std::size_t>(V);
    g->edges = static_cast<int **>(std::malloc(n * sizeof(int *)));
    SUITE_ASSERT(g->edges != ((void *)0));
    for (int i = 0; i < V; i++) {
        // Rows are zero-filled by calloc, so a new graph has no edges and nE starting at 0 agrees
        // with the matrix.
        g->edges[i] = static_cast<int *>(std::calloc(n, sizeof(int)));
        SUITE_ASSERT(g->edges[i] != ((void *)0));
    }
    return g;
}

bool validV(Graph g, int v) { return g != nullptr && v >= 0 && v < g->nV; }

void insertDirectedEdge(Graph g, int from, int to) {
    SUITE_ASSERT(g != ((void *)0) && validV(g,from) && validV(g, to));
    // The count rises only when the cell was clear, so inserting the same edge again leaves nE
    // unchanged.
    if (g->edges[from][to] == 0) {
        g->edges[from][to] = 1;
        g->nE++;
    }
}

void insertEdge(Graph g, Edge e) {
    SUITE_ASSERT(g != ((void *)0) && validV(g,e.v) && validV(g,e.w));
    // Only cell v, w decides, so an existing directed edge w -> v still lets this set both cells
    // and count one more edge.
    if (g->edges[e.v][e.w] == 0) {
        g->edges[e.v][e.w] = 1;
        g->edges[e.w][e.v] = 1;
        g->nE++;
    }
}

void removeEdge(Graph g, Edge e) {
    SUITE_ASSERT(g != ((void *)0) && validV(g,e.v) && validV(g,e.w));
    // Only cell v, w decides here too; if both cells were counted separately, one removal clears
    // them but subtracts only one.
    if (g->edges[e.v][e.w] != 0) {
        g->edges[e.v][e.w] = 0;
        g->edges[e.w][e.v] = 0;
        g->nE--;
    }
}

bool adjacent(Graph g, int v, int w) {
    SUITE_ASSERT(g != ((void *)0) && validV(g,v) && validV(g,w));
    return g->edges[v][w] != 0;
}

void showGraph(Graph g) {
    SUITE_ASSERT(g != ((void *)0));
    suite::OutBuffer out(stdout);
    out.put("Number of vertices: ");
    out.put(g->nV);
    out.put("\nNumber of edges: ");
    out.put(g->nE);
    out.put('\n');
    // Output goes row by row and then column by column, whatever order the edges were inserted in.
    for (int i = 0; i < g->nV; i++) {
        for (int j = 0; j < g->nV; j++) {
            if (g->edges[i][j] == 0) continue;
            out.put("Edge ");
            out.put(i);
            out.put(" -> ");
            out.put(j);
            out.put('\n');
        }
    }
}

void freeGraph(Graph g) {
    SUITE_ASSERT(g != ((void *)0));
    // Each row is freed before the row table that points to it.
    for (int i = 0; i < g->nV; i++) std::free(g->edges[i]);
    std::free(g->edges);
    std::free(g);
}

}  // extern "C"
