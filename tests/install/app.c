/* A C program using the installed list libraries: prints "1, 2, 3" and the peaks "5, 5". */
#include <stdio.h>

#include <DLList.h>
#include <getPeaks.h>
#include <removeValue.h>

int main(void) {
    DLList L = newDLList();
    int values[] = {1, 5, 2, 5, 3};
    for (unsigned i = 0; i < sizeof values / sizeof values[0]; i++) DLListAppend321(L, values[i]);
    L->curr = L->first;
    DLList peaks = getPeaks(L);
    removeValue(L, 5);
    putDLList(stdout, L);
    putDLList(stdout, peaks);
    int ok = validDLList(L) && validDLList(peaks);
    freeDLList(peaks);
    freeDLList(L);
    return ok ? 0 : 1;
}
