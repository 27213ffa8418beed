/* hasPath: whether a directed path leads from one vertex of a Graph to another.
 * Usable from C and C++. */
#ifndef HASPATH_H
#define HASPATH_H

#include "Graph.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 1 when a path of one or more edges leads from src to dest in g, else 0; so src equal to dest
 * answers 1 only when src lies on a cycle (a loop counts). g must not be NULL; src must be a
 * vertex of g (the adjacency assertion fails otherwise, unless g has no vertices); dest may be
 * any int, and one outside g is never reached. The marks of the search are allocated per query
 * and released before it returns; one query runs at a time. */
int hasPath(Graph g, int src, int dest);

/* The search step of hasPath: 1 when dest can be reached from v by one or more edges through
 * vertices not yet marked, else 0. Each vertex it enters is marked, and a marked vertex is never
 * entered again, so it answers exactly as the textbook recursion over the marks does, without
 * using the call stack per vertex. Within a query it uses that query's marks; called on its own,
 * it starts with no vertex marked and releases its marks before it returns. g must not be NULL
 * and v must be a vertex of g (the adjacency assertion fails otherwise, unless g has no
 * vertices). */
int sea(Graph g, int v, int dest);

#ifdef __cplusplus
}
#endif

#endif
