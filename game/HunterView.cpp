// The hunter's view of the game: the state the past plays lead to, as the game driver replays
// them, and reachable places from the catalogue.
#include "HunterView.h"

#include <err.h>
#include <stdlib.h>

#include "Places.h"
#include "gameDriver.h"
#include "engine.h"
#include "suiteAssert.h"
#include "viewMessages.h"

namespace {

constexpr char allocationFailure[] = "couldn't allocate HunterView";

// The public record comes first, so that a HunterView points at the whole.
struct WholeView {
    struct hunterView view;
    viewmessages::Kept messages;
};

WholeView *whole(HunterView hv) { return reinterpret_cast<WholeView *>(hv); }

void freePlayers(HunterView hv) {
    for (Hplayer p : hv->player) free(p);
}

// Copies the replayed game state into the view's record.
void takeState(HunterView hv, GameView gv) {
    hv->round = gv->round;
    hv->score = gv->score;
    hv->curr_pos = static_cast<PlayerID>(gv->currentPl);
    for (int p = 0; p < NUM_PLAYERS; p++) {
        const pView from = gv->players[p];
        Hplayer to = hv->player[p];
        to->health = from->health;
        to->location = from->location;
        for (int i = 0; i < TRAIL_SIZE; i++) to->loc_history[i] = static_cast<LocationID>(from->loc_history[i]);
        to->availableLoc = nullptr;
    }
}

LocationID *reachable(HunterView hv, PlayerID who, int *numLocations, bool road, bool rail, bool sea) {
    Hplayer p = hv->player[who];
    p->availableLoc = Connections(hv->score, hv->round, p->location, road, rail, sea, numLocations);
    return p->availableLoc;
}

}  // namespace

extern "C" {

HunterView newHunterView(const char *pastPlays, PlayerMessage *messages) {
    auto *made = static_cast<WholeView *>(malloc(sizeof(WholeView)));
    if (made == nullptr) err(71, allocationFailure);
    HunterView hv = &made->view;
    HplayerAlloc(hv);
    Hinit(hv);
    int plays = 0;
    GameView gv = viewmessages::replay(pastPlays, viewmessages::countPlay, &plays);
    if (gv == nullptr) {  // malformed: no view rather than the view of some other game
        freePlayers(hv);
        free(made);
        return nullptr;
    }
    takeState(hv, gv);
    disposeGame(gv);
    made->messages = viewmessages::keep(messages, plays, allocationFailure);
    return hv;
}

void HplayerAlloc(HunterView hv) {
    for (Hplayer &p : hv->player) {
        p = static_cast<Hplayer>(malloc(sizeof(struct player_hunter)));
        // A view with a missing player would be written through null by Hinit.
        if (p == nullptr) err(71, allocationFailure);
    }
}

void Hinit(HunterView hv) {
    hv->round = 0;
    hv->score = engine::score;
    hv->curr_pos = PLAYER_LORD_HALVERN;
    engine::startPlayers(hv->player);
}

void disposeHunterView(HunterView toBeDeleted) {
    if (toBeDeleted == nullptr) return;
    freePlayers(toBeDeleted);
    viewmessages::release(whole(toBeDeleted)->messages);
    free(whole(toBeDeleted));
}

Round giveMeTheRound(HunterView hv) {
    SUITE_ASSERT(hv != NULL);
    return hv->round;
}

PlayerID whoAmI(HunterView hv) {
    SUITE_ASSERT(hv != NULL);
    return hv->curr_pos;
}

int giveMeTheScore(HunterView hv) {
    SUITE_ASSERT(hv != NULL);
    return hv->score;
}

int howHealthyIs(HunterView hv, PlayerID player) {
    SUITE_ASSERT(hv != NULL);
    return hv->player[player]->health;
}

LocationID whereIs(HunterView hv, PlayerID player) {
    SUITE_ASSERT(hv != NULL);
    return hv->player[player]->location;
}

void giveMeTheTrail(HunterView hv, PlayerID player, LocationID *trail) {
    SUITE_ASSERT(hv != NULL);
    for (int i = 0; i < TRAIL_SIZE; i++) trail[i] = hv->player[player]->loc_history[i];
}

LocationID *whereCanIgo(HunterView hv, int *numLocations, bool road, bool rail, bool sea) {
    SUITE_ASSERT(hv != NULL);
    return reachable(hv, hv->curr_pos, numLocations, road, rail, sea);
}

LocationID *whereCanTheyGo(HunterView hv, int *numLocations, PlayerID player, bool road, bool rail,
                           bool sea) {
    SUITE_ASSERT(hv != NULL);
    return reachable(hv, player, numLocations, road, rail, sea);
}

const char *giveMeTheMessage(HunterView hv, int play) {
    SUITE_ASSERT(hv != NULL);
    return viewmessages::read(whole(hv)->messages, play);
}

}  // extern "C"

extern "C" {

bool isGameOver(HunterView hv) {
    SUITE_ASSERT(hv != NULL);
    return false;
}

GameOutcome whoWon(HunterView hv) {
    SUITE_ASSERT(hv != NULL);
    return GAME_GOES_ON;
}

}  // extern "C"
