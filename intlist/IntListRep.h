// The IntList records, private to the module (and its tests, which damage lists on purpose).
#ifndef INTLIST_REP_H
#define INTLIST_REP_H

struct IntListNode {
    int value;
    IntListNode *next;
};

struct IntListRep {
    int size;
    IntListNode *first;
    IntListNode *last;
};

#endif
