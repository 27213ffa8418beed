// Routines on bare singly linked, circular and doubly linked chains.
#include "lists.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "fastOutput.h"
#include "suiteAssert.h"

namespace {

// A chain along next either ends in NULL or, after some nodes, enters a loop (back to its
// first node for a circular chain, or to any later one). Every walk below first learns how
// many distinct nodes there are, with two pointers at different speeds and no memory, and
// then visits exactly that many, so that no shape makes it walk NULL or run for ever.
struct ChainShape {
    std::size_t nodes;  // distinct nodes reachable from the first
    bool loops;         // whether the walk along next comes back to a node it has seen
};

template <typename Node>
ChainShape chainShape(const Node *first) {
    const Node *slow = first;
    const Node *fast = first;
    while (fast != nullptr && fast->next != nullptr) {
        slow = slow->next;
        fast = fast->next->next;
        if (slow == fast) {
            // Walking on from the meeting point and from the first node at the same speed,
            // the two meet where the loop begins.
            std::size_t lead = 0;
            const Node *a = first;
            const Node *b = slow;
            while (a != b) {
                a = a->next;
                b = b->next;
                lead++;
            }
            std::size_t loop = 1;
            for (const Node *c = a->next; c != a; c = c->next) loop++;
            return {lead + loop, true};
        }
    }
    std::size_t count = 0;
    for (const Node *c = first; c != nullptr; c = c->next) count++;
    return {count, false};
}

// Writes "[item]->" for count nodes from list on and returns the node after them.
template <typename Node>
const Node *putNodes(suite::OutBuffer &out, const Node *list, std::size_t count) {
    for (std::size_t k = 0; k < count; k++, list = list->next) {
        out.put('[');
        out.put(list->item);
        out.put("]->");
    }
    return list;
}

template <typename Node>
void printChain(const Node *list) {
    suite::OutBuffer out(stdout);
    putNodes(out, list, chainShape(list).nodes);
    out.put("[X]\n");
}

template <typename Node>
void freeChain(Node *list) {
    const std::size_t count = chainShape(list).nodes;
    for (std::size_t k = 0; k < count; k++) {
        Node *next = list->next;
        std::free(list);
        list = next;
    }
}

template <typename Node>
Node *allocateNode() {
    Node *n = static_cast<Node *>(std::malloc(sizeof(Node)));
    if (n == nullptr) std::fputs("Insufficient memory", stdout);
    return n;
}

}  // namespace

link newNode(Item item) {
    link n = allocateNode<node>();
    if (n == nullptr) return nullptr;
    n->item = item;
    n->next = nullptr;
    return n;
}

void insertNext(link ls, link node) {
    SUITE_ASSERT(ls != ((void *)0));
    SUITE_ASSERT(node != ((void *)0));
    node->next = ls->next;
    ls->next = node;
}

void printList(link list) { printChain(list); }

int sumListItems(link ls) { return static_cast<int>(chainShape(ls).nodes); }

void freeList(link list) { freeChain(list); }

link createCircularList(int numNodes) {
    if (numNodes <= 0) return nullptr;
    link first = newNode(1);
    if (first == nullptr) return nullptr;
    link last = first;
    for (int k = 2; k <= numNodes; k++) {
        link n = newNode(k);
        if (n == nullptr) {
            freeList(first);  // still NULL-ended here
            return nullptr;
        }
        last->next = n;
        last = n;
    }
    last->next = first;
    return first;
}

void printCircularList(link list) {
    if (list == nullptr) return;
    suite::OutBuffer out(stdout);
    const node *last = putNodes(out, list, chainShape(list).nodes - 1);
    out.put('[');
    out.put(last->item);
    out.put("]\n");
}

dlink newDNode(Item item) {
    dlink n = allocateNode<dnode>();
    if (n == nullptr) return nullptr;
    n->item = item;
    n->prev = nullptr;
    n->next = nullptr;
    return n;
}

dlink appendDNode(dlink list, dlink newnode) {
    if (newnode == nullptr) return list;
    if (list == nullptr) {
        newnode->prev = nullptr;
        return newnode;
    }
    const ChainShape shape = chainShape(list);
    if (shape.loops) return list;
    dlink last = list;
    for (std::size_t k = 1; k < shape.nodes; k++) last = last->next;
    last->next = newnode;
    newnode->prev = last;
    return list;
}

// Builds the copy keeping hold of its last node: the same chain as appending each copy with
// appendDNode, without walking the copy from its front for every item.
dlink doublify(link list) {
    SUITE_ASSERT(list!=((void *)0));
    const std::size_t count = chainShape(list).nodes;
    dlink first = newDNode(list->item);
    if (first == nullptr) return nullptr;
    dlink last = first;
    for (std::size_t k = 1; k < count; k++) {
        list = list->next;
        dlink n = newDNode(list->item);
        if (n == nullptr) {
            freeDList(first);
            return nullptr;
        }
        last->next = n;
        n->prev = last;
        last = n;
    }
    return first;
}

void printdlist(dlink list) { printChain(list); }

void freeDList(dlink list) {
    SUITE_ASSERT(list!=((void *)0));
    freeChain(list);
}
