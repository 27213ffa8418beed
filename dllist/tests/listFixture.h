// Lists built from and read back into vectors, for the list tests.
#ifndef DLLIST_TESTS_LISTFIXTURE_H
#define DLLIST_TESTS_LISTFIXTURE_H

#include <vector>

#include "DLList.h"

// A list holding values, its current node the first.
inline DLList listOf(const std::vector<int> &values) {
    DLList L = newDLList();
    for (int v : values) DLListAppend321(L, v);
    L->curr = L->first;
    return L;
}

inline std::vector<int> valuesOf(DLList L) {
    std::vector<int> out;
    for (DLListNode *p = L->first; p != nullptr; p = p->next) out.push_back(p->value);
    return out;
}

#endif
