// Stand-ins for both heap checks that always give FIXED_ANSWER, linked into copies of the test
// programs so that their failure reports (assertion text, function, lines already printed)
// can be seen.
#include <cstdlib>

#include "isMinHeap.h"
#include "isMinHeapOrdered.h"

int isMinHeapOrdered(HeapNode *) { return FIXED_ANSWER; }

int isMinHeap(const int *, int) { return FIXED_ANSWER; }

HeapNode *newnode(int key) {
    HeapNode *n = static_cast<HeapNode *>(std::calloc(1, sizeof *n));
    if (n == nullptr) std::abort();
    n->key = key;
    return n;
}
