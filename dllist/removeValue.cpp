// removeValue: relinks the list's own records to take out every node holding the value.
#include "removeValue.h"

#include <cstdlib>

namespace {

bool selected(const DLListNode *p, int value) { return p->value == value; }

}  // namespace

extern "C" void removeValue(DLList L, int value) {
    // A run of selected nodes at the front: each leaves by becoming the old first node, and the
    // current node follows the first. A loop, since the run may be millions long.
    while (L->first != nullptr && selected(L->first, value)) {
        DLListNode *gone = L->first;
        if (gone->next == nullptr) {
            L->first = L->last = L->curr = nullptr;
        } else {
            L->first = gone->next;
            L->first->prev = nullptr;
            L->curr = L->first;
        }
        free(gone);
        L->nitems--;
    }
    if (L->first == nullptr) return;

    // The first node stays now; the walk takes out the later selected nodes.
    DLListNode *p = L->first->next;
    while (p != nullptr) {
        DLListNode *next = p->next;
        if (selected(p, value)) {
            L->nitems--;
            if (p == L->last) {
                L->last = p->prev;
                L->last->next = nullptr;
                if (L->curr == p) L->curr = L->last;
                free(p);
                return;
            }
            p->prev->next = next;
            next->prev = p->prev;
            if (L->curr == p) L->curr = next;
            free(p);
        }
        p = next;
    }
}
