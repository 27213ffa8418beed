/* The graph's headers compile as C11 and the modules link into a C program. */
#include <stdbool.h>
#include <stdio.h>

#include "Graph.h"
#include "hasPath.h"

int main(void) {
    Graph g = newGraph(4);
    insertDirectedEdge(g, 0, 1);
    Edge e = {1, 2};
    insertEdge(g, e);
    Edge gone = {3, 3};
    insertEdge(g, gone);
    removeEdge(g, gone);
    showGraph(g);
    bool ok = g->nV == 4 && g->nE == 2 && validV(g, 3) && !validV(g, 4) && adjacent(g, 2, 1) &&
              !adjacent(g, 1, 0) && hasPath(g, 0, 2) == 1 && hasPath(g, 2, 0) == 0 &&
              sea(g, 0, 2) == 1 && sea(g, 2, 0) == 0;
    freeGraph(g);
    if (!ok) {
        fputs("Graph misbehaves from C\n", stderr);
        return 1;
    }
    return 0;
}
