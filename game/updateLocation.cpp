// Location fields and trails: the bookkeeping shared by the turn rules and the game driver.
#include "updateLocation.h"

#include <string.h>

#include "Places.h"
#include "engine.h"

extern "C" {

int strToId(const char *code) {
    for (const engine::MoveCode &special : engine::moveCodes)
        if (strcmp(special.code, code) == 0) return special.value;
    return NOWHERE;
}

void putLocation(char *loc, LocationID *location, const char *start) {
    loc[0] = start[0];
    loc[1] = start[1];
    // The catalogue comes first: a replacement catalogue may give a special code a place.
    *location = abbrevToID(loc);
    if (*location == NOWHERE) *location = static_cast<LocationID>(strToId(loc));
}

void moveArray(int *arr, int newest) {
    for (int i = TRAIL_SIZE - 1; i >= 1; i--) arr[i] = arr[i - 1];
    arr[0] = newest;
}

int isBeenThere(LocationID *loc, int currLoc, int max, int now) {
    if (currLoc == CASTLE_VORLAC) return 0;
    // A caller's max beyond the trail would read someone else's memory.
    if (max > TRAIL_SIZE) max = TRAIL_SIZE;
    for (int i = 1; i < max; i++)
        if (loc[i] == currLoc && loc[i] != now) return 1;
    return 0;
}

}  // extern "C"
