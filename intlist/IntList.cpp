// IntList: a singly linked list with ordered insertion and its consistency check.
#include "IntList.h"
#include "IntListRep.h"

#include <algorithm>
#include <cstdlib>

#include "checkedVector.h"
#include "fastOutput.h"
#include "radixSort.h"
#include "readInt.h"
#include "suiteAssert.h"

namespace {

IntListNode *newIntListNode(int v) {
    IntListNode *n = static_cast<IntListNode *>(malloc(sizeof(IntListNode)));
    SUITE_ASSERT(n != ((void *)0));
    n->value = v;
    n->next = nullptr;
    return n;
}

}  // namespace

extern "C" {

IntList newIntList(void) {
    IntList L = static_cast<IntList>(malloc(sizeof(IntListRep)));
    SUITE_ASSERT(L != ((void *)0));
    L->size = 0;
    L->first = L->last = nullptr;
    return L;
}

void freeIntList(IntList L) {
    SUITE_ASSERT(L != ((void *)0));
    IntListNode *n = L->first;
    while (n != nullptr) {
        IntListNode *next = n->next;
        const bool wasLast = (n == L->last);
        free(n);
        if (wasLast) break;
        n = next;
    }
    free(L);
}

IntList getIntList(FILE *in) {
    IntList L = newIntList();
    int v;
    while (readInt(in, &v) == 1) IntListInsert(L, v);
    return L;
}

void showIntList(IntList L) { IntListPrint(stdout, L); }

void IntListPrint(FILE *out, IntList L) {
    SUITE_ASSERT(L != ((void *)0));
    suite::OutBuffer buf(out);
    for (const IntListNode *n = L->first; n != nullptr; n = n->next) {
        buf.put(n->value);
        buf.put('\n');
    }
}

void IntListInsert(IntList L, int v) {
    SUITE_ASSERT(L != ((void *)0));
    IntListNode *n = newIntListNode(v);
    if (L->first == nullptr) {
        L->first = L->last = n;
    } else {
        L->last->next = n;
        L->last = n;
    }
    L->size++;
}

void IntListInsertInOrder(IntList L, int v) {
    SUITE_ASSERT(L != ((void *)0));
    if (L->first == nullptr) {
        IntListInsert(L, v);
        return;
    }
    if (L->first->next == nullptr) {
        IntListNode *old = L->first;
        IntListInsert(L, v);
        if (old->value > v) std::swap(old->value, L->last->value);
        return;
    }

    IntListNode *n = newIntListNode(v);
    if (L->first->value >= v) {
        n->next = L->first;
        L->first = n;
    } else if (L->last->value <= v) {
        L->last->next = n;
        L->last = n;
    } else {
        // The list starts below v and ends above it, so on any list, ascending or not, some node
        // holds at most v and its successor at least v: the walk always finds a place.
        IntListNode *p = L->first;
        while (!(p->value <= v && p->next->value >= v)) p = p->next;
        n->next = p->next;
        p->next = n;
    }
    L->size++;
}

void IntListDelete(IntList L, int v) {
    SUITE_ASSERT(L != ((void *)0));
    IntListNode *prev = nullptr;
    IntListNode *n = L->first;
    while (n != nullptr && n->value != v) {
        prev = n;
        n = n->next;
    }
    if (n == nullptr) return;
    if (prev == nullptr)
        L->first = n->next;
    else
        prev->next = n->next;
    if (n == L->last) L->last = prev;
    L->size--;
    free(n);
}

int IntListLength(IntList L) {
    SUITE_ASSERT(L != ((void *)0));
    return L->size;
}

IntList IntListCopy(IntList L) {
    IntList copy = newIntList();
    for (const IntListNode *n = L->first; n != nullptr; n = n->next) IntListInsert(copy, n->value);
    return copy;
}

IntList IntListSortedCopy(IntList L) {
    // Ordered insertion into an ascending list yields the values sorted, and equal ints cannot be
    // told apart, so sorting the values gives the very same list without the quadratic walk.
    suite::CheckedVector<int> values;
    values.reserve(static_cast<size_t>(std::max(L->size, 0)));
    for (const IntListNode *n = L->first; n != nullptr; n = n->next) values.push_back(n->value);
    suite::radixSort(values, suite::orderedKey);
    IntList copy = newIntList();
    for (int v : values) IntListInsert(copy, v);
    return copy;
}

int IntListIsSorted(IntList L) {
    SUITE_ASSERT(L != ((void *)0));
    if (L->size <= 1) return 1;
    for (const IntListNode *n = L->first; n->next != nullptr; n = n->next)
        if (n->next->value < n->value) return 0;
    return 1;
}

int IntListOK(IntList L) {
    if (L == nullptr) return 1;
    if (L->size == 0) return (L->first == nullptr && L->last == nullptr) ? 1 : 0;
    if (L->first == nullptr) return 0;
    // The walk may stop once it has gone past size nodes: the list is wrong by then, and a chain
    // that runs in a circle would never end otherwise.
    int count = 1;
    const IntListNode *n = L->first;
    while (n->next != nullptr) {
        if (count > L->size) return 0;
        n = n->next;
        count++;
    }
    return (count == L->size && n == L->last) ? 1 : 0;
}

}  // extern "C"
