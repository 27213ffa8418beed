// Lists built from and read back into vectors, and the validator's verdict, for the list tests.
#ifndef DLLIST_TESTS_LISTFIXTURE_H
#define DLLIST_TESTS_LISTFIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <utility>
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

// The validator's verdict on L and the line it writes (empty for a sound list).
inline std::pair<int, std::string> judge(DLList L) {
    testing::internal::CaptureStderr();
    const int ok = validDLList(L);
    return {ok, testing::internal::GetCapturedStderr()};
}

#endif
