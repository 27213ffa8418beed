/* Breadth-first distances over the place catalogue, for the sample players. */
#include "distances.h"

#include <stdlib.h>
#include <string.h>

#include "Places.h"

/* Breadth-first: each place is queued only when first reached, so its distance is final at once
   and the queue of NUM_PLACES entries never overflows. */
void distancesFrom(LocationID from, bool rail, int distance[NUM_PLACES]) {
    for (int i = 0; i < NUM_PLACES; i++) distance[i] = FAR_AWAY;
    if (from < MIN_PLACE || from > MAX_PLACE) return;
    LocationID queue[NUM_PLACES];
    int head = 0, tail = 0;
    distance[from] = 0;
    queue[tail++] = from;
    while (head < tail) {
        const LocationID at = queue[head++];
        int count = 0;
        /* Asks Connections for the starting score 366 and round 0, with road and sea set and rail
           as the caller chose. */
        LocationID *next = Connections(366, 0, at, true, rail, true, &count);
        for (int i = 0; i < count; i++) {
            const LocationID to = next[i];
            /* Skips anything that is no place, the hospital, and places already reached. */
            if (to < MIN_PLACE || to > MAX_PLACE || to == ST_JOSEPH_AND_ST_MARYS || distance[to] != FAR_AWAY) continue;
            distance[to] = distance[at] + 1;
            queue[tail++] = to;
        }
        free(next);
    }
}

LocationID placeOfCode(const char *code) {
    /* Only the first two characters are read, so "LO\n" names the same place as "LO". */
    char abbrev[3] = {code[0], code[1], '\0'};
    return abbrevToID(abbrev);
}
