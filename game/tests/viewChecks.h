// What the two views' tests share: a recorder on the views' Connections calls, the table of past
// plays each view is checked on against the game driver, and the driver's own state for them.
#ifndef GAME_TESTS_VIEWCHECKS_H
#define GAME_TESTS_VIEWCHECKS_H

#include <string>
#include <vector>

#include "Places.h"
#include "engine.h"
#include "gameDriver.h"

struct Request {
    int score;
    Round round;
    int from;
    bool road, rail, sea;
    int *numLocations;
    bool operator==(const Request &) const = default;
};

// Every Connections call of the code under test since the last clear, in order; each is handed
// on to the catalogue.
extern std::vector<Request> requests;

// The catalogue's own Connections, not recorded.
extern "C" LocationID *__real_Connections(int score, Round round, LocationID from, bool road, bool rail, bool sea,
                                          int *numLocations);

// The catalogue's answer as a list (and the array freed).
std::vector<int> catalogueAnswer(int score, Round round, int from, bool road, bool rail, bool sea);

// An answer of the view's as a list; the array is freed.
std::vector<int> taken(LocationID *places, int count);

// Past plays that reach every rule: part rounds, whole rounds, a hospital stay, seas and double
// backs, unknown codes, trails longer than six, a game ending with the fugitive to move, and
// white space of every kind between plays.
extern const std::vector<std::string> pastPlaysTable;

// The game driver's state after some plays; it owns the state.
struct Replayed {
    GameView gv;
    explicit Replayed(const std::string &plays) : gv(replayPlays(plays.c_str(), nullptr)) {}
    ~Replayed() {
        if (gv != nullptr) disposeGame(gv);
    }
    Replayed(const Replayed &) = delete;
    Replayed &operator=(const Replayed &) = delete;
};

// The places the driver lets `player` go after plays, ascending, as if it were to move.
std::vector<int> legalPlacesOf(GameView gv, PlayerID player);

// What whereCanIgo answers for a player who may go to `legal` (ascending) and stands at `at`, when
// the catalogue offers `offered` for the travel asked: the legal places among those offered, the
// player's own place when it may stay, and all of them on a first move (at -1).
std::vector<int> legalAmong(const std::vector<int> &legal, const std::vector<int> &offered, int at);

// Some random legal games (randomGames.h), each cut after every play, ending with the whole game.
std::vector<std::string> randomPrefixes(const std::vector<std::string> &games);

// The hunters' copy of full plays.
std::string huntersCopyOf(const std::string &plays);

// Strings the driver refuses, one for each way a play can be malformed.
extern const std::vector<std::string> malformedPlays;

#endif
