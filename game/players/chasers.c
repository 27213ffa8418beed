/* Hunters that chase. Each hunter heads, by a shortest path over the catalogue, for the fugitive's
 * last known place (the newest place in its trail that the hunters' copy shows); while none is
 * known, each heads for a post of its own, so that the four spread over the map, and once there
 * searches the places around it in turn. Two hunters do not move to one place when another equally
 * short way is open.
 *
 * Usage: chasers */
#include <stdio.h>
#include <stdlib.h>

#include "HunterView.h"
#include "Places.h"
#include "distances.h"
#include "playerInput.h"

static const LocationID posts[4] = {PARIS, BERLIN, ROME, BUDAPEST};

/* The fugitive's last known place, or -1. */
static LocationID lastKnownPlace(HunterView view) {
    LocationID trail[TRAIL_SIZE];
    giveMeTheTrail(view, PLAYER_VORLAC, trail);
    for (int i = 0; i < TRAIL_SIZE; i++)
        if (trail[i] >= MIN_PLACE && trail[i] <= MAX_PLACE) return trail[i];
    return NOWHERE;
}

/* Whether a hunter who moved earlier this round stands at the place. */
static bool taken(HunterView view, PlayerID me, LocationID place) {
    for (PlayerID other = PLAYER_LORD_HALVERN; other < me; other++)
        if (whereIs(view, other) == place) return true;
    return false;
}

int main(void) {
    PlayerInput input = readPlayerInput();
    HunterView view = newHunterView(input.pastPlays, input.messages);
    if (view == NULL) {
        fprintf(stderr, "chasers: the past plays do not replay\n");
        return 1;
    }
    char codes[MAX_LEGAL_MOVES][3];
    const int count = legalCodes(&input, codes);
    const PlayerID me = whoAmI(view);
    if (count > 0 && me != PLAYER_VORLAC) {
        answer(codes[0], "the first legal move, in case time runs out");
        const LocationID seen = lastKnownPlace(view);
        LocationID target = seen != NOWHERE ? seen : posts[me];
        if (target == whereIs(view, me)) {
            /* There already: search a neighbouring place, a different one each round. */
            int near = 0;
            LocationID *around = whereCanIgo(view, &near, true, false, false);
            if (near > 0) target = around[giveMeTheRound(view) % near];
            free(around);
        }
        int distance[NUM_PLACES];
        distancesFrom(target, true, distance);
        char message[100];
        snprintf(message, sizeof message, "%s %s", seen != NOWHERE ? "chasing to" : "spreading to",
                 idToAbbrev(target));
        int best = -1, bestCost = 0;
        for (int i = 0; i < count; i++) {
            const LocationID place = placeOfCode(codes[i]);
            if (place == NOWHERE) continue;
            const int cost = 2 * distance[place] + (taken(view, me, place) ? 1 : 0);
            if (best < 0 || cost < bestCost) {
                best = i;
                bestCost = cost;
                answer(codes[i], message);
            }
        }
    }
    disposeHunterView(view);
    freePlayerInput(&input);
    return 0;
}
