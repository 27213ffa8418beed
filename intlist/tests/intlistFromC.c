/* The IntList header from plain C. */
#include <stdio.h>

#include "IntList.h"

/* Inserts 3, 1, then 2 in order into L, checks L, its sorted copy S and S's copy C after
   IntListDelete, prints C, frees all three, and exits 0 only if every check holds. */
int main(void) {
    IntList L = newIntList();
    IntListInsert(L, 3);
    IntListInsert(L, 1);
    IntListInsertInOrder(L, 2);
    IntList S = IntListSortedCopy(L);
    IntList C = IntListCopy(S);
    IntListDelete(C, 2);
    int ok = IntListOK(L) && IntListOK(S) && IntListIsSorted(S) && IntListLength(C) == 2;
    IntListPrint(stdout, C);
    freeIntList(C);
    freeIntList(S);
    freeIntList(L);
    return ok ? 0 : 1;
}
