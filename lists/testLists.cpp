// list-exercises: builds a three-node chain, prints it and its doubly linked copy.
#include <cstdio>

#include "lists.h"

int listExercisesMain(int, char **) {
    puts("test the link to dlink");
    link list = newNode(1);
    link list3 = newNode(2);
    insertNext(list, list3);
    list3 = newNode(3);
    insertNext(list, list3);
    printList(list);

    dlink dl = doublify(list);
    printdlist(dl);

    freeDList(dl);
    freeList(list);
    return 0;
}
