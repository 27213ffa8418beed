// Path search by depth-first search over the adjacency matrix.
#include "hasPath.h"

#include <cstdlib>

#include "checkedVector.h"
#include "suiteAssert.h"

namespace {

// The marks of the query in progress: 1 for a vertex the search has entered. They live at
// module level, so one query runs at a time.
int *visited = nullptr;

// 1 when dest can be reached from v through vertices not yet marked. Each vertex is entered
// only by marking it, so the search ends; it keeps its own stack of (vertex, next column)
// rather than recursing, since a graph of many vertices can make the path as long.
int search(Graph g, int v, int dest) {
    struct Frame {
        int v;
        int next;  // the next column of row v to look at
    };
    suite::CheckedVector<Frame> frames{{v, 0}};
    while (!frames.empty()) {
        Frame &top = frames.back();
        if (top.next == g->nV) {
            frames.pop_back();
            continue;
        }
        const int i = top.next++;
        if (!adjacent(g, top.v, i) || visited[i]) continue;
        visited[i] = 1;
        if (i == dest) return 1;
        frames.push_back({i, 0});
    }
    return 0;
}

// The search with fresh marks, every vertex unmarked, released before it returns.
int query(Graph g, int v, int dest) {
    // One mark more than the vertices keeps the allocation non-empty for a graph without vertices.
    visited = static_cast<int *>(std::calloc(static_cast<std::size_t>(g->nV) + 1, sizeof(int)));
    SUITE_ASSERT(visited != ((void *)0));
    const int found = search(g, v, dest);
    std::free(visited);
    visited = nullptr;
    return found;
}

}  // namespace

// The start is not marked: a cycle back to it counts as a path.
extern "C" int hasPath(Graph g, int src, int dest) { return query(g, src, dest); }

extern "C" int sea(Graph g, int v, int dest) { return visited != nullptr ? search(g, v, dest) : query(g, v, dest); }
