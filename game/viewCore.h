// What both views stand on: the game the past plays lead to, as the game driver replays them, each
// player's latest move, the players' messages, and the places the player to move may go. The two
// views are thin faces over it. Internal to the game modules (C++ only).
#ifndef GAME_VIEWCORE_H
#define GAME_VIEWCORE_H

#include <err.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <iterator>

#include "Game.h"
#include "Places.h"
#include "engine.h"
#include "gameDriver.h"

namespace viewcore {

struct Core {
    GameView game;  // the driver's state after the plays; the core owns it
    // Each player's latest move: where it started and where it ended, -1 and -1 before the first.
    // The fugitive's as it really went: a hide or double back gives the place it led to.
    LocationID moveStart[NUM_PLAYERS];
    LocationID moveEnd[NUM_PLAYERS];
    LocationID lastLocation[NUM_PLAYERS];  // where each player's latest play left it
    int plays;
    PlayerMessage *messages;  // one per play, malloc'd, each NUL-terminated; NULL without plays
};

inline void watchPlay(GameView gv, PlayerID who, const char *, void *context) {
    Core &core = *static_cast<Core *>(context);
    core.plays++;
    if (who == PLAYER_VORLAC) {
        LocationID real[TRAIL_SIZE];
        fugitiveRealTrail(gv, real);
        core.moveStart[who] = real[1];
        core.moveEnd[who] = real[0];
        return;
    }
    // A hunter's move starts where its previous play left it: at the hospital if it was sent there.
    core.moveStart[who] = core.lastLocation[who];
    core.moveEnd[who] = static_cast<LocationID>(gv->players[who]->loc_history[0]);
    core.lastLocation[who] = gv->players[who]->location;
}

// The core of the game after pastPlays (NULL counts as ""), keeping one message per play (the
// caller's array holds one per play; NULL gives empty messages), each cut to 99 characters so that
// a text without its NUL still ends. False, with nothing kept, when the plays are malformed.
// Allocation failure ends the program through err with status 71 and `failure`.
inline bool build(Core &core, const char *pastPlays, const PlayerMessage *messages, const char *failure) {
    const char *plays = pastPlays != nullptr ? pastPlays : "";
    core.plays = 0;
    core.messages = nullptr;
    for (int p = 0; p < NUM_PLAYERS; p++) core.moveStart[p] = core.moveEnd[p] = core.lastLocation[p] = NOWHERE;
    core.game = replayPlaysObserved(plays, strlen(plays), nullptr, watchPlay, &core);
    if (core.game == nullptr) return false;
    if (core.plays > 0) {
        core.messages = static_cast<PlayerMessage *>(calloc(static_cast<size_t>(core.plays), sizeof(PlayerMessage)));
        if (core.messages == nullptr) err(71, "%s", failure);
        if (messages != nullptr)
            for (int i = 0; i < core.plays; i++)
                memcpy(core.messages[i], messages[i], strnlen(messages[i], sizeof(PlayerMessage) - 1));
    }
    return true;
}

inline void release(Core &core) {
    disposeGame(core.game);
    free(core.messages);
}

// The message of play `play` (0 for the first), or NULL when the plays have no such play.
inline const char *message(const Core &core, int play) {
    return play >= 0 && play < core.plays ? core.messages[play] : nullptr;
}

// Where `player` stands for the catalogue: the fugitive at its real place, behind its hides and
// double backs; -1 before its first move.
inline LocationID standing(const Core &core, PlayerID player) {
    return player == PLAYER_VORLAC ? core.moveEnd[PLAYER_VORLAC] : core.game->players[player]->location;
}

// The places `player` may go when it is to move, among those Connections gives for the request
// (score, round, from, road, rail, sea): the catalogue is asked once, as the views always have,
// and its answer kept to the legal places; a player's first move and a hunter's stay need no
// travel. A new array the caller frees, even when empty; *numLocations (when not NULL) its count.
inline LocationID *legalPlaces(const Core &core, PlayerID player, int score, Round round, LocationID from, bool road,
                               bool rail, bool sea, int *numLocations, const char *failure) {
    char codes[MAX_LEGAL_MOVES][3];
    const int moves = engine::legalMovesOf(core.game, player, codes);
    bool legal[MAX_PLACE + 1] = {};
    for (int i = 0; i < moves; i++) {
        const LocationID place = abbrevToID(codes[i]);
        if (engine::isPlace(place)) legal[place] = true;
    }
    bool offered[MAX_PLACE + 1] = {};
    int count = 0;
    LocationID *near = Connections(score, round, from, road, rail, sea, numLocations != nullptr ? numLocations : &count);
    if (numLocations != nullptr) count = *numLocations;
    for (int i = 0; i < count; i++)
        if (engine::isPlace(near[i])) offered[near[i]] = true;
    free(near);
    const LocationID here = standing(core, player);
    if (here == NOWHERE) std::fill(std::begin(offered), std::end(offered), true);
    if (player != PLAYER_VORLAC && engine::isPlace(here)) offered[here] = true;
    auto *places = static_cast<LocationID *>(malloc(sizeof(LocationID) * (MAX_PLACE + 1)));
    if (places == nullptr) err(71, "%s", failure);
    count = 0;
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++)
        if (legal[id] && offered[id]) places[count++] = static_cast<LocationID>(id);
    if (numLocations != nullptr) *numLocations = count;
    return places;
}

}  // namespace viewcore

#endif
