/* IntList: a singly linked list of ints with its length, first and last node.
 *
 * The representation is private to the module. A consistent list has size 0 with NULL first
 * and last, or exactly size nodes along next from first, the last of them being last.
 * Ground rules: a list made by newIntList, getIntList, IntListCopy or IntListSortedCopy belongs
 * to the caller until freeIntList releases it (nodes and record); copies share no node with their
 * source. Operations that take a list assert that it is not NULL, unless noted; an assertion
 * reports and aborts, as does running out of memory. Usable from C and C++. */
#ifndef INTLIST_H
#define INTLIST_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct IntListRep *IntList;

/* A new empty list. */
IntList newIntList(void);

/* Releases every node of L and the record itself. */
void freeIntList(IntList L);

/* Reads "%d" integers from in, in order, until the end of input or the first token that is not
 * an integer (which stays unread), and returns them as a new list. */
IntList getIntList(FILE *in);

/* Writes L to standard output, one value per line. */
void showIntList(IntList L);

/* Writes L to out, one value per line ("%d\n"); nothing for an empty list. */
void IntListPrint(FILE *out, IntList L);

/* Appends v at the end of L. */
void IntListInsert(IntList L, int v);

/* Inserts v into the ascending list L so that it stays ascending: in front of equal values that
 * open the list, after equal values that close it, in front of equal values elsewhere. On a list
 * that is not ascending, v goes after the first node holding at most v whose successor holds at
 * least v; such a node always exists, so the list stays consistent. */
void IntListInsertInOrder(IntList L, int v);

/* Deletes the first node of L holding v; nothing changes if there is none. */
void IntListDelete(IntList L, int v);

/* The number of values in L. */
int IntListLength(IntList L);

/* A new list with the values of L (may be empty, not NULL) in the same order. */
IntList IntListCopy(IntList L);

/* A new list with the values of L in ascending order: exactly the list that inserting them one
 * by one, first to last, with IntListInsertInOrder gives; made in O(n log n). */
IntList IntListSortedCopy(IntList L);

/* 1 when the values of L never decrease from first to last, else 0. */
int IntListIsSorted(IntList L);

/* 1 when L is consistent (a NULL handle counts as consistent), else 0. Never loops, whatever
 * the chain looks like. */
int IntListOK(IntList L);

#ifdef __cplusplus
}
#endif

#endif
