/* distances: how many moves apart places are on the catalogue's map, for the sample players.
 * A sample player's helper; copy it into your own player as you like. */
#ifndef DISTANCES_H
#define DISTANCES_H

#include <stdbool.h>

#include "Game.h"

#define NUM_PLACES (MAX_PLACE - MIN_PLACE + 1)
#define FAR_AWAY 1000

/* The number of moves from `from` to every place (FAR_AWAY where none leads), by the kinds of
 * travel whose flags are set, never through the hospital; a breadth-first search over the
 * catalogue's Connections. A from that is no place leaves every distance FAR_AWAY. */
void distancesFrom(LocationID from, bool rail, int distance[NUM_PLACES]);

/* The place a two-character move code names, or -1 when it is a special move ("HI", "D1", ...). */
LocationID placeOfCode(const char *code);

#endif
