/* updateLocation: turns the two-character location field of a play into a LocationID, keeps a
 * player's trail, and asks whether a place lies in a trail.
 *
 * A location field is a place abbreviation known to the place catalogue (Places.h) or one of the
 * special move codes "C?", "S?", "D1" to "D5", "HI", "TP"; anything else records -1. Trails are
 * TRAIL_SIZE ints, newest first. Nothing here allocates, and nothing can fail.
 * Usable from C and C++. */
#ifndef UPDATELOCATION_H
#define UPDATELOCATION_H

#include "Game.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The special value of a whole move code (case-sensitive: "C?" 100, "S?" 101, "D1" to "D5" 103 to
 * 107, "HI" 102, "TP" 108), or -1 for any other string. */
int strToId(const char *code);

/* Copies the two characters at start into loc[0] and loc[1] (loc[2] is the caller's NUL and is
 * not written), then sets *location to the catalogue's place for that code, or else to its
 * special value, or else -1. Afterwards loc holds the move code as a string. */
void putLocation(char *loc, LocationID *location, const char *start);

/* Pushes newest onto the front of the trail arr; the oldest entry falls off the end. */
void moveArray(int *arr, int newest);

/* 1 when currLoc appears in trail entries 1 to max - 1 (entry 0, the newest, never counts; max is
 * taken as TRAIL_SIZE when larger) at an entry that differs from now, else 0. Always 0 for
 * CASTLE_VORLAC. */
int isBeenThere(LocationID *loc, int currLoc, int max, int now);

#ifdef __cplusplus
}
#endif

#endif
