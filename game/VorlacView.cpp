// The fugitive's view: the state the past plays lead to, as the game driver replays them, with
// each player's last move and the encounters recorded at each place.
#include "VorlacView.h"

#include <err.h>
#include <stdlib.h>

#include <iterator>

#include "Places.h"
#include "gameDriver.h"
#include "suiteAssert.h"
#include "viewMessages.h"

namespace {

// The stray parenthesis is the message's own: it is reported as written and must stay.
constexpr char allocationFailure[] = "couldn't allocate VorlacView)";

struct Player {
    int health;
    LocationID location;
    LocationID trail[TRAIL_SIZE];
    LocationID moveStart, moveEnd;  // the latest move; -1 before the first
};

// The public record comes first, so that a VorlacView points at the whole.
struct WholeView {
    struct vorlacView view;
    Player players[NUM_PLAYERS];
    int traps[MAX_PLACE + 1];  // met at each place
    int vamps[MAX_PLACE + 1];
    viewmessages::Kept messages;
};

WholeView *whole(VorlacView dv) { return reinterpret_cast<WholeView *>(dv); }

// What the replay tells the view play by play.
struct Watch {
    WholeView *made;
    int plays;
};

void watchPlay(GameView gv, PlayerID who, const char *play, void *context) {
    auto &watch = *static_cast<Watch *>(context);
    watch.plays++;
    Player &player = watch.made->players[who];
    // The location before this play is the one the player's previous play left it at.
    player.moveStart = player.location;
    player.moveEnd = static_cast<LocationID>(gv->players[who]->loc_history[0]);
    player.location = gv->players[who]->location;
    const auto at = static_cast<unsigned>(player.moveEnd);
    if (who == PLAYER_VORLAC || at >= std::size(watch.made->traps)) return;
    for (const char *encounter = play + 3; encounter < play + 7; encounter++) {
        if (*encounter == 'T') watch.made->traps[at]++;
        if (*encounter == 'V') watch.made->vamps[at]++;
    }
}

// Copies the replayed game state into the view.
void takeState(WholeView *made, GameView gv) {
    for (int p = 0; p < NUM_PLAYERS; p++) {
        Player &to = made->players[p];
        to.health = gv->players[p]->health;
        to.location = gv->players[p]->location;
        for (int i = 0; i < TRAIL_SIZE; i++) to.trail[i] = static_cast<LocationID>(gv->players[p]->loc_history[i]);
    }
    made->view.health = made->players[PLAYER_VORLAC].health;
    made->view.location = made->players[PLAYER_VORLAC].location;
    made->view.availableLoc = nullptr;
    made->view.score = gv->score;
    made->view.round = gv->round;
}

LocationID *reachable(VorlacView dv, PlayerID who, int *numLocations, bool road, bool rail, bool sea) {
    LocationID *places = Connections(dv->score, dv->round, whole(dv)->players[who].location, road, rail, sea,
                                     numLocations);
    dv->availableLoc = reinterpret_cast<int *>(places);
    return places;
}

}  // namespace

extern "C" {

VorlacView newVorlacView(const char *pastPlays, PlayerMessage *messages) {
    auto *made = static_cast<WholeView *>(malloc(sizeof(WholeView)));
    if (made == nullptr) err(71, allocationFailure);
    for (Player &player : made->players) player = {0, NOWHERE, {}, NOWHERE, NOWHERE};
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++) made->traps[id] = made->vamps[id] = 0;
    Watch watch{made, 0};
    GameView gv = viewmessages::replay(pastPlays, watchPlay, &watch);
    if (gv == nullptr) {  // malformed: no view rather than the view of some other game
        free(made);
        return nullptr;
    }
    takeState(made, gv);
    disposeGame(gv);
    made->messages = viewmessages::keep(messages, watch.plays, allocationFailure);
    return &made->view;
}

void disposeVorlacView(VorlacView toBeDeleted) {
    if (toBeDeleted == nullptr) return;
    viewmessages::release(whole(toBeDeleted)->messages);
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
    return whole(dv)->players[player].health;
}

LocationID whereIs(VorlacView dv, PlayerID player) {
    SUITE_ASSERT(dv != NULL);
    return whole(dv)->players[player].location;
}

void lastMove(VorlacView dv, PlayerID player, LocationID *start, LocationID *end) {
    SUITE_ASSERT(dv != NULL);
    *start = whole(dv)->players[player].moveStart;
    *end = whole(dv)->players[player].moveEnd;
}

void whatsThere(VorlacView dv, LocationID where, int *numTraps, int *numVamps) {
    SUITE_ASSERT(dv != NULL);
    const auto at = static_cast<unsigned>(where);
    const bool counted = at < std::size(whole(dv)->traps);
    *numTraps = counted ? whole(dv)->traps[at] : 0;
    *numVamps = counted ? whole(dv)->vamps[at] : 0;
}

void giveMeTheTrail(VorlacView dv, PlayerID player, LocationID *trail) {
    SUITE_ASSERT(dv != NULL);
    for (int i = 0; i < TRAIL_SIZE; i++) trail[i] = whole(dv)->players[player].trail[i];
}

LocationID *whereCanIgo(VorlacView dv, int *numLocations, bool road, bool sea) {
    SUITE_ASSERT(dv != NULL);
    return reachable(dv, PLAYER_VORLAC, numLocations, road, false, sea);
}

LocationID *whereCanTheyGo(VorlacView dv, int *numLocations, PlayerID player, bool road, bool rail,
                           bool sea) {
    SUITE_ASSERT(dv != NULL);
    return reachable(dv, player, numLocations, road, rail, sea);
}

const char *giveMeTheMessage(VorlacView dv, int play) {
    SUITE_ASSERT(dv != NULL);
    return viewmessages::read(whole(dv)->messages, play);
}

}  // extern "C"

extern "C" {

bool isGameOver(VorlacView dv) {
    SUITE_ASSERT(dv != NULL);
    return false;
}

GameOutcome whoWon(VorlacView dv) {
    SUITE_ASSERT(dv != NULL);
    return GAME_GOES_ON;
}

}  // extern "C"
