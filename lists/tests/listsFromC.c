/* lists.h from C: the node types and every routine, linked. */
#include <stdio.h>

#include "lists.h"

/* Calls every lists.h routine from C: a two-node chain is counted, copied to a doubly linked chain
   with 3 appended, and a two-node circle is built; returns 1, printing the three checks to
   standard error, unless the count is 2, the copy links back and the circle closes. */
int main(void) {
    link list = newNode(1);
    insertNext(list, newNode(2));
    printList(list);
    const int count = sumListItems(list);

    dlink dl = doublify(list);
    dl = appendDNode(dl, newDNode(3));
    printdlist(dl);
    const int backLinked = dl->next->prev == dl;
    freeDList(dl);
    freeList(list);

    link circle = createCircularList(2);
    printCircularList(circle);
    const int circular = circle->next->next == circle;
    freeList(circle);

    if (count != 2 || !backLinked || !circular) {
        fprintf(stderr, "lists from C: %d %d %d\n", count, backLinked, circular);
        return 1;
    }
    return 0;
}
