// Stand-ins for removeValue and getPeaks that each get one link or count wrong, linked into
// copies of the two programs so that the drivers' answer to a damaged list can be seen.
#include <cstdlib>

#include "DLList.h"
#include "getPeaks.h"
#include "removeValue.h"

// Unlinks and frees every node holding value, but never counts them off nitems.
extern "C" void removeValue(DLList L, int value) {
    for (DLListNode *p = L->first; p != nullptr;) {
        DLListNode *next = p->next;
        if (p->value == value) {
            (p->prev != nullptr ? p->prev->next : L->first) = next;
            (next != nullptr ? next->prev : L->last) = p->prev;
            std::free(p);
        }
        p = next;
    }
    L->curr = L->first;
}

// Appends each peak after the last one found, but leaves the new node's prev null.
extern "C" DLList getPeaks(DLList L) {
    DLList R = newDLList();
    for (DLListNode *q = L->first; q != nullptr; q = q->next) {
        if (q->prev == nullptr || q->next == nullptr) continue;
        if (q->value <= q->prev->value || q->value <= q->next->value) continue;
        DLListNode *node = newDLListNode(q->value);
        (R->last != nullptr ? R->last->next : R->first) = node;
        R->last = R->curr = node;
        R->nitems++;
    }
    return R;
}
