/* Places.h: the place catalogue - every place's abbreviation, type, position and connections.
 *
 * This module stands in for an outside component: a real installation may replace it with its
 * own catalogue that offers these functions. The game engine relies only on what is said here;
 * idToPosition serves only the picture of the board. The map it holds is authored from European
 * geography: each place at its own longitude and latitude, roads between neighbouring cities,
 * rail along main lines, and sea lanes between adjacent seas and between a sea and its ports.
 * Seas are reached only by sea.
 *
 * Ground rules: places are the identifiers 0 to 70 of Game.h, each with a unique abbreviation of
 * two capital letters; no abbreviation is one of the special move codes ("C?", "S?", "HI",
 * "D1" to "D5", "TP"). Strings handed out are static and must not be freed. Usable from C and C++. */
#ifndef PLACES_H
#define PLACES_H

#include <stdbool.h>

#include "Game.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef enum LocationType {
    UNKNOWN = 0,
    LAND = 1,
    SEA = 2
} LocationType;

/* The place whose abbreviation is exactly abbrev (case-sensitive), or -1 for any other string,
 * including every special move code. "JM" is ST_JOSEPH_AND_ST_MARYS. */
LocationID abbrevToID(const char *abbrev);

/* The type of a place: SEA for the ten seas and oceans, LAND for the others; UNKNOWN for any
 * value that is not a place. */
LocationType idToType(LocationID id);

/* Where a place lies on the map: its longitude (degrees east, negative to the west) and latitude
 * (degrees north) through the two pointers, and true. A sea's position is a point well inside it,
 * where its name can stand. For a value that is not a place the answer is false and both are
 * left alone. The engine's rules never ask; it serves drawing the board. */
bool idToPosition(LocationID id, double *longitude, double *latitude);

/* The abbreviation of a place, the move code of a special value ("C?", "S?", "HI", "D1" to "D5",
 * "TP" for 100 to 108), or "??" for -1 and any other value. Never NULL. */
const char *idToAbbrev(LocationID id);

/* The places reachable from `from` in one step by the kinds of travel whose flags are set,
 * ascending and each once. The count goes to *numLocations (when it is not NULL). score and round
 * do not change the answer on this map. For -1 or any other non-place the list is empty.
 * The array is always a new block from malloc, even when empty; the caller owns it and releases
 * it with free. Allocation failure ends the program through err with status 71. */
LocationID *Connections(int score, Round round, LocationID from, bool road, bool rail, bool sea,
                        int *numLocations);

#ifdef __cplusplus
}
#endif

#endif
