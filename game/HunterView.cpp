// The hunter's view of the game: a face over the view core (viewCore.h) whose record holds the
// state the past plays lead to; reachable places from the catalogue, kept to the legal ones.
#include "HunterView.h"

#include <err.h>
#include <stdlib.h>

#include "Places.h"
#include "engine.h"
#include "suiteAssert.h"
#include "viewCore.h"

namespace {

constexpr char allocationFailure[] = "couldn't allocate HunterView";

// The public record comes first, so that a HunterView points at the whole.
struct WholeView {
    struct hunterView view;
    viewcore::Core core;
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

}  // namespace

extern "C" {

HunterView newHunterView(const char *pastPlays, PlayerMessage *messages) {
    auto *made = static_cast<WholeView *>(malloc(sizeof(WholeView)));
    if (made == nullptr) err(71, allocationFailure);
    HunterView hv = &made->view;
    HplayerAlloc(hv);
    Hinit(hv);
    if (!viewcore::build(made->core, pastPlays, messages, allocationFailure)) {
        // malformed: no view rather than the view of some other game
        freePlayers(hv);
        free(made);
        return nullptr;
    }
    takeState(hv, made->core.game);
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
    viewcore::release(whole(toBeDeleted)->core);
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
    Hplayer me = hv->player[hv->curr_pos];
    me->availableLoc = viewcore::legalPlaces(whole(hv)->core, hv->curr_pos, hv->score, hv->round, me->location, road,
                                             rail, sea, numLocations, allocationFailure);
    return me->availableLoc;
}

LocationID *whereCanTheyGo(HunterView hv, int *numLocations, PlayerID player, bool road, bool rail,
                           bool sea) {
    SUITE_ASSERT(hv != NULL);
    Hplayer they = hv->player[player];
    they->availableLoc = Connections(hv->score, hv->round, they->location, road, rail, sea, numLocations);
    return they->availableLoc;
}

const char *giveMeTheMessage(HunterView hv, int play) {
    SUITE_ASSERT(hv != NULL);
    return viewcore::message(whole(hv)->core, play);
}

bool isGameOver(HunterView hv) {
    SUITE_ASSERT(hv != NULL);
    return gameOutcome(whole(hv)->core.game) != GAME_GOES_ON;
}

GameOutcome whoWon(HunterView hv) {
    SUITE_ASSERT(hv != NULL);
    return gameOutcome(whole(hv)->core.game);
}

}  // extern "C"
