// The hunter's view of the game: the starting state and reachable places from the catalogue.
#include "HunterView.h"

#include <err.h>
#include <stdlib.h>

#include "Places.h"
#include "gameStart.h"

namespace {

LocationID *reachable(HunterView hv, PlayerID who, int *numLocations, bool road, bool rail, bool sea) {
    Hplayer p = hv->player[who];
    p->availableLoc = Connections(hv->score, hv->round, p->location, road, rail, sea, numLocations);
    return p->availableLoc;
}

}  // namespace

extern "C" {

HunterView newHunterView(const char *pastPlays, PlayerMessage *messages) {
    (void)pastPlays;
    (void)messages;
    auto hv = static_cast<HunterView>(malloc(sizeof(struct hunterView)));
    if (hv == nullptr) err(71, "couldn't allocate HunterView");
    HplayerAlloc(hv);
    Hinit(hv);
    return hv;
}

void HplayerAlloc(HunterView hv) {
    for (Hplayer &p : hv->player) {
        p = static_cast<Hplayer>(malloc(sizeof(struct player_hunter)));
        // A view with a missing player would be written through null by Hinit.
        if (p == nullptr) err(71, "couldn't allocate HunterView");
    }
}

void Hinit(HunterView hv) {
    hv->round = 0;
    hv->score = gamestart::score;
    hv->curr_pos = PLAYER_LORD_HALVERN;
    gamestart::startPlayers(hv->player);
}

void disposeHunterView(HunterView toBeDeleted) {
    for (Hplayer p : toBeDeleted->player) free(p);
    free(toBeDeleted);
}

Round giveMeTheRound(HunterView hv) { return hv->round; }

PlayerID whoAmI(HunterView hv) { return hv->curr_pos; }

int giveMeTheScore(HunterView hv) { return hv->score; }

int howHealthyIs(HunterView hv, PlayerID player) { return hv->player[player]->health; }

LocationID whereIs(HunterView hv, PlayerID player) { return hv->player[player]->location; }

void giveMeTheTrail(HunterView hv, PlayerID player, LocationID *trail) {
    for (int i = 0; i < TRAIL_SIZE; i++) trail[i] = hv->player[player]->loc_history[i];
}

LocationID *whereCanIgo(HunterView hv, int *numLocations, bool road, bool rail, bool sea) {
    return reachable(hv, hv->curr_pos, numLocations, road, rail, sea);
}

LocationID *whereCanTheyGo(HunterView hv, int *numLocations, PlayerID player, bool road, bool rail,
                           bool sea) {
    return reachable(hv, player, numLocations, road, rail, sea);
}

}  // extern "C"
