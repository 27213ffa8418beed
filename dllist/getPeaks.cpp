// getPeaks: builds its result from fresh nodes, linked through the list records directly.
#include "getPeaks.h"

extern "C" DLList getPeaks(DLList L) {
    DLList R = newDLList();
    if (L->first == nullptr || L->first->next == nullptr || L->first->next->next == nullptr) return R;

    for (const DLListNode *q = L->first->next; q->next != nullptr; q = q->next) {
        if (q->value <= q->prev->value || q->value <= q->next->value) continue;
        DLListNode *node = newDLListNode(q->value);
        if (R->nitems == 0) {
            R->first = node;
        } else {
            R->last->next = node;
            node->prev = R->last;
        }
        R->last = R->curr = node;
        R->nitems++;
    }
    return R;
}
