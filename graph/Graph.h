/* Graph: a graph on a fixed number of vertices, 0 to nV - 1, kept as an adjacency matrix of ints.
 *
 * Ground rules:
 *   - One graph takes both directed edges (one matrix cell each) and undirected edges (two
 *     mirrored cells, counted as one edge). Cells hold only 0 and 1.
 *   - nE is not recomputed from the matrix: each insertion that sets a cell adds one, each
 *     removal that clears cells subtracts one, by the rules given with the operations.
 *   - The graph owns its record, its row table and each row (separate mallocs, rows
 *     zero-filled); freeGraph releases them.
 *   - Every precondition (a null graph, a vertex outside 0 to nV - 1, a negative vertex count)
 *     and every failed allocation is an assertion, which reports and aborts. Inserting a present
 *     edge or removing an absent one is a silent no-op.
 *   - Booleans are C's bool (stdbool.h in C).
 * The record is visible because the subsystem's path search reads nV and the matrix; other
 * callers use the operations. Usable from C and C++. */
#ifndef GRAPH_H
#define GRAPH_H

#ifndef __cplusplus
#include <stdbool.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct GraphRep {
    int **edges; /* nV rows of nV ints: edges[v][w] is 1 when the edge v -> w is present */
    int nV;      /* number of vertices, fixed when the graph is made */
    int nE;      /* number of edges */
} GraphRep;

typedef GraphRep *Graph;

typedef struct Edge {
    int v;
    int w;
} Edge;

/* A graph of V vertices and no edges; aborts if V is negative or memory runs out. */
Graph newGraph(int V);

/* true when g is not NULL and v is one of its vertices; never fails. */
bool validV(Graph g, int v);

/* Adds the edge from -> to (one cell; a loop when from equals to); a present edge counts once. */
void insertDirectedEdge(Graph g, int from, int to);

/* Adds the undirected edge e (both cells, one edge) unless the cell e.v, e.w is already set. */
void insertEdge(Graph g, Edge e);

/* Clears both cells of e and counts one edge less, when the cell e.v, e.w is set; else nothing. */
void removeEdge(Graph g, Edge e);

/* true when the edge from v to w is present; the question is directed. */
bool adjacent(Graph g, int v, int w);

/* Prints the vertex and edge counts and one "Edge v -> w" line per set cell, row by row, on
 * standard output; an undirected edge thus shows in both directions. */
void showGraph(Graph g);

/* Releases the rows, the row table and the record. */
void freeGraph(Graph g);

#ifdef __cplusplus
}
#endif

#endif
