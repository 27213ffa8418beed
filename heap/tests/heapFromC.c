/* Both heap headers from C: types, calls and linking. */
#include <stdio.h>
#include <stdlib.h>

#include "isMinHeap.h"
#include "isMinHeapOrdered.h"

/* Both nodes come from newnode, so free releases them; the child goes first because the root is
   the only way left to reach it. */
int main(void) {
    HeapNode *root = newnode(1);
    root->leftChild = newnode(2);
    const int ordered = isMinHeapOrdered(root);
    free(root->leftChild);
    free(root);

    const int num[] = {1, 2, 3};
    const int heap = isMinHeap(num, 3);
    if (ordered != 1 || heap != 1) {
        fprintf(stderr, "heap checks from C: %d %d\n", ordered, heap);
        return 1;
    }
    return 0;
}
