// Facts of the game that several engine modules share: the starting state, the move codes and
// what counts as a place. Internal to the game modules (C++ only).
#ifndef GAME_ENGINE_H
#define GAME_ENGINE_H

#include "Game.h"

namespace engine {

constexpr int score = 366;
constexpr int hunterHealth = 9;  // at the start, and again on leaving the hospital
constexpr int fugitiveHealth = 40;

// Full health, no location and an empty trail for each of the five player records.
template <class Players>
void startPlayers(Players &players) {
    for (auto *player : players) {
        player->health = hunterHealth;
        player->location = NOWHERE;
        for (auto &entry : player->loc_history) entry = NOWHERE;
    }
    players[PLAYER_VORLAC]->health = fugitiveHealth;
}

constexpr bool isPlace(int id) { return id >= MIN_PLACE && id <= MAX_PLACE; }

// A move code of a play's location field, the special value it records, and its description.
struct MoveCode {
    const char *code;
    LocationID value;
    const char *name;
};

// Every special value, CITY_UNKNOWN (100) to TELEPORT (108), in order of value.
constexpr MoveCode moveCodes[] = {
    {"C?", CITY_UNKNOWN, "unknown city"},   {"S?", SEA_UNKNOWN, "unknown sea"},
    {"HI", HIDE, "hide"},                   {"D1", DOUBLE_BACK_1, "double back 1"},
    {"D2", DOUBLE_BACK_2, "double back 2"}, {"D3", DOUBLE_BACK_3, "double back 3"},
    {"D4", DOUBLE_BACK_4, "double back 4"}, {"D5", DOUBLE_BACK_5, "double back 5"},
    {"TP", TELEPORT, "teleport"},
};

constexpr bool moveCodesInOrder() {
    int expected = CITY_UNKNOWN;
    for (const MoveCode &code : moveCodes)
        if (code.value != expected++) return false;
    return expected == TELEPORT + 1;
}
static_assert(moveCodesInOrder());

// The move code recording value, or nullptr when value is no special value.
constexpr const MoveCode *moveCodeOf(int value) {
    return value >= CITY_UNKNOWN && value <= TELEPORT ? &moveCodes[value - CITY_UNKNOWN] : nullptr;
}

// legalMoves for the given player, as if it were to move (the fugitive's view asks about the
// fugitive whoever is to move). The game driver's own.
int legalMovesOf(GameView gv, int player, char (*codes)[3]);

}  // namespace engine

#endif
