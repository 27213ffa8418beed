// The starting state that the game state and the hunter's view both begin from.
// Internal to the game modules (C++ only).
#ifndef GAME_GAMESTART_H
#define GAME_GAMESTART_H

#include "Game.h"

namespace gamestart {

constexpr int score = 366;
constexpr int hunterHealth = 9;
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

}  // namespace gamestart

#endif
