// DLList: construction, appending, reading, writing, deletion of the current node and the
// consistency walker that judges lists other modules have relinked.
#include "DLList.h"

#include <cstdlib>

#include "fastOutput.h"
#include "readInt.h"
#include "suiteAssert.h"

namespace {

// Does the chain from start along the given link run in a circle? (Floyd's walk: no allocation,
// linear time.)
bool chainLoops(const DLListNode *start, DLListNode *DLListNode::*link) {
    const DLListNode *slow = start;
    const DLListNode *fast = start;
    while (fast != nullptr && fast->*link != nullptr) {
        slow = slow->*link;
        fast = (fast->*link)->*link;
        if (slow == fast) return true;
    }
    return false;
}

// A walk counts the nodes to the end of an open chain, but goes only one node past nitems around a
// circle, which is enough to show that the count does not match. Whether there is a circle is
// asked only of a walk that gets that far, so a sound list is walked once in each direction.
class Walk {
public:
    Walk(const DLListNode *start, DLListNode *DLListNode::*link, int nitems)
        : start_(start), link_(link), bound_(nitems < 0 ? 1 : static_cast<long>(nitems) + 1) {}

    // May the walk count one more node?
    bool goesOn(long count) {
        if (count != bound_ || circleChecked_) return true;
        circleChecked_ = true;
        return !chainLoops(start_, link_);
    }

private:
    const DLListNode *start_;
    DLListNode *DLListNode::*link_;
    long bound_;
    bool circleChecked_ = false;
};

}  // namespace

extern "C" {

DLListNode *newDLListNode(int value) {
    DLListNode *node = static_cast<DLListNode *>(malloc(sizeof(DLListNode)));
    SUITE_ASSERT_TEXT(node != nullptr, "new != ((void *)0)");
    node->value = value;
    node->prev = nullptr;
    node->next = nullptr;
    return node;
}

DLList newDLList(void) {
    DLList L = static_cast<DLList>(malloc(sizeof(DLListRep)));
    SUITE_ASSERT(L != ((void *)0));
    L->nitems = 0;
    L->first = L->curr = L->last = nullptr;
    return L;
}

void freeDLList(DLList L) {
    SUITE_ASSERT(L != ((void *)0));
    DLListNode *p = L->first;
    while (p != nullptr) {
        DLListNode *next = p->next;
        free(p);
        p = next;
    }
    free(L);
}

int DLListAppend321(DLList L, int value) {
    DLListNode *node = newDLListNode(value);
    if (node == nullptr) {
        fputs("Cannot create a new node!\n", stderr);
        return 0;
    }
    if (L->last == nullptr) {
        L->first = L->last = node;
    } else {
        L->last->next = node;
        node->prev = L->last;
        L->last = node;
    }
    L->nitems++;
    return 1;
}

int DLListLength(DLList L) { return L->nitems; }

int DLListIsEmpty(DLList L) { return L->nitems == 0 ? 1 : 0; }

DLList getDLList(FILE *in) {
    DLList L = newDLList();
    int value;
    while (readInt(in, &value) == 1) {
        if (!DLListAppend321(L, value)) {
            fputs("Cannot append a new node!\n", stderr);
            freeDLList(L);
            return nullptr;
        }
    }
    L->curr = L->first;
    return L;
}

void putDLList(FILE *out, DLList L) {
    SUITE_ASSERT(out != ((void *)0));
    SUITE_ASSERT(L != ((void *)0));
    suite::OutBuffer buf(out);
    for (const DLListNode *p = L->first; p != nullptr; p = p->next) {
        if (p != L->first) buf.put(", ");
        buf.put(p->value);
    }
    buf.put('\n');
}

int validDLList(DLList L) {
    if (L == nullptr) {
        fputs("DLList is null\n", stderr);
        return 0;
    }
    if (L->first == nullptr && (L->last != nullptr || L->curr != nullptr)) {
        fputs("Non-null pointers in empty list\n", stderr);
        return 0;
    }
    if (L->first != nullptr && (L->last == nullptr || L->curr == nullptr)) {
        fputs("Null pointers in non-empty list\n", stderr);
        return 0;
    }

    Walk forward(L->first, &DLListNode::next, L->nitems);
    long count = 0;
    for (const DLListNode *p = L->first; p != nullptr && forward.goesOn(count); p = p->next) {
        if (p->prev != nullptr && p->prev->next != p) {
            fprintf(stderr, "Invalid forward link into node (%d)\n", p->value);
            return 0;
        }
        if (p->next != nullptr && p->next->prev != p) {
            fprintf(stderr, "Invalid backward link into node (%d)\n", p->value);
            return 0;
        }
        count++;
    }
    if (count != L->nitems) {
        fprintf(stderr, "Forward count mismatch; counted=%ld, nitems=%d\n", count, L->nitems);
        return 0;
    }

    Walk backward(L->last, &DLListNode::prev, L->nitems);
    count = 0;
    for (const DLListNode *p = L->last; p != nullptr && backward.goesOn(count); p = p->prev) count++;
    if (count != L->nitems) {
        fprintf(stderr, "Backward count mismatch; counted=%ld, nitems=%d\n", count, L->nitems);
        return 0;
    }
    return 1;
}

void DLList3412Delete(DLList L) {
    SUITE_ASSERT(L != ((void *)0));
    if (L->nitems == 0 || L->curr == nullptr) return;
    DLListNode *D = L->curr;
    if (D == L->first && D == L->last) {
        L->first = L->last = L->curr = nullptr;
    } else if (D == L->first) {
        D->next->prev = nullptr;
        L->first = L->curr = D->next;
    } else if (D == L->last) {
        D->prev->next = nullptr;
        L->last = L->curr = D->prev;
    } else {
        D->prev->next = D->next;
        D->next->prev = D->prev;
        L->curr = D->next;
    }
    free(D);
    L->nitems--;
}

}  // extern "C"
