/* The DLList headers from plain C: build, change, check and release lists. */
#include <stdio.h>

#include "DLList.h"
#include "getPeaks.h"
#include "removeValue.h"

int main(void) {
    DLList L = newDLList();
    int values[] = {1, 4, 2, 4, 3};
    for (unsigned i = 0; i < sizeof values / sizeof values[0]; i++) DLListAppend321(L, values[i]);
    L->curr = L->first;
    DLList peaks = getPeaks(L);
    removeValue(L, 4);
    DLList3412Delete(L);
    int ok = validDLList(L) && validDLList(peaks) && DLListLength(L) == 2 && DLListLength(peaks) == 2 &&
             !DLListIsEmpty(L) && L->first->value == 2;
    freeDLList(peaks);
    freeDLList(L);
    return ok ? 0 : 1;
}
