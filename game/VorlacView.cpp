// The fugitive's view: a face over the view core (viewCore.h), answering from the game the past
// plays lead to, with the fugitive's real place behind its hides and double backs.
#include "VorlacView.h"

#include <err.h>
#include <stdlib.h>

#include "Places.h"
#include "suiteAssert.h"
#include "viewCore.h"

namespace {

// The stray parenthesis is the message's own: it is reported as written and must stay.
constexpr char allocationFailure[] = "couldn't allocate VorlacView)";

// The public record comes first, so that a VorlacView points at the whole.
struct WholeView {
    struct vorlacView view;
    viewcore::Core core;
};

WholeView *whole(VorlacView dv) { return reinterpret_cast<WholeView *>(dv); }

pView playerOf(VorlacView dv, PlayerID player) { return whole(dv)->core.game->players[player]; }

LocationID standing(VorlacView dv, PlayerID player) { return viewcore::standing(whole(dv)->core, player); }

}  // namespace

extern "C" {

VorlacView newVorlacView(const char *pastPlays, PlayerMessage *messages) {
    auto *made = static_cast<WholeView *>(malloc(sizeof(WholeView)));
    if (made == nullptr) err(71, allocationFailure);
    if (!viewcore::build(made->core, pastPlays, messages, allocationFailure)) {
        free(made);  // malformed: no view rather than the view of some other game
        return nullptr;
    }
    const GameView gv = made->core.game;
    made->view.health = gv->players[PLAYER_VORLAC]->health;
    made->view.location = gv->players[PLAYER_VORLAC]->location;
    made->view.availableLoc = nullptr;
    made->view.score = gv->score;
    made->view.round = gv->round;
    return &made->view;
}

void disposeVorlacView(VorlacView toBeDeleted) {
    if (toBeDeleted == nullptr) return;
    viewcore::release(whole(toBeDeleted)->core);
    free(whole(toBeDeleted));
}

Round giveMeTheRound(VorlacView dv) {
    SUITE_ASSERT(dv != NULL);
    return dv->round;
}

int giveMeTheScore(VorlacView dv) {
    SUITE_ASSERT(dv != NULL);
    return dv->score;
}

int howHealthyIs(VorlacView dv, PlayerID player) {
    SUITE_ASSERT(dv != NULL);
    return playerOf(dv, player)->health;
}

LocationID whereIs(VorlacView dv, PlayerID player) {
    SUITE_ASSERT(dv != NULL);
    return playerOf(dv, player)->location;
}

void lastMove(VorlacView dv, PlayerID player, LocationID *start, LocationID *end) {
    SUITE_ASSERT(dv != NULL);
    *start = whole(dv)->core.moveStart[player];
    *end = whole(dv)->core.moveEnd[player];
}

void whatsThere(VorlacView dv, LocationID where, int *numTraps, int *numVamps) {
    SUITE_ASSERT(dv != NULL);
    inPlayAt(whole(dv)->core.game, where, numTraps, numVamps);
}

void giveMeTheTrail(VorlacView dv, PlayerID player, LocationID *trail) {
    SUITE_ASSERT(dv != NULL);
    for (int i = 0; i < TRAIL_SIZE; i++) trail[i] = static_cast<LocationID>(playerOf(dv, player)->loc_history[i]);
}

LocationID *whereCanIgo(VorlacView dv, int *numLocations, bool road, bool sea) {
    SUITE_ASSERT(dv != NULL);
    LocationID *places = viewcore::legalPlaces(whole(dv)->core, PLAYER_VORLAC, dv->score, dv->round,
                                               standing(dv, PLAYER_VORLAC), road, false, sea, numLocations,
                                               allocationFailure);
    dv->availableLoc = reinterpret_cast<int *>(places);
    return places;
}

LocationID *whereCanTheyGo(VorlacView dv, int *numLocations, PlayerID player, bool road, bool rail,
                           bool sea) {
    SUITE_ASSERT(dv != NULL);
    LocationID *places = Connections(dv->score, dv->round, standing(dv, player), road, rail, sea, numLocations);
    dv->availableLoc = reinterpret_cast<int *>(places);
    return places;
}

const char *giveMeTheMessage(VorlacView dv, int play) {
    SUITE_ASSERT(dv != NULL);
    return viewcore::message(whole(dv)->core, play);
}

bool isGameOver(VorlacView dv) {
    SUITE_ASSERT(dv != NULL);
    return gameOutcome(whole(dv)->core.game) != GAME_GOES_ON;
}

GameOutcome whoWon(VorlacView dv) {
    SUITE_ASSERT(dv != NULL);
    return gameOutcome(whole(dv)->core.game);
}

}  // extern "C"
