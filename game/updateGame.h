/* updateGame: the rules of single plays, applied to a game state (Game.h).
 *
 * Each operation is handed one field of one play through a pointer into the play: the
 * two-character location field, or a hunter's four-character encounter field ('T' trap, 'D'
 * the fugitive met, 'V' and '.' harmless; any other character costs nothing either).
 *
 * Calling order. Set up: malloc the gameView record, playerAlloc, init. Then for each play, with
 * one location buffer of three chars whose third is NUL:
 *   1. updatePlayerLocation for the play's player and location field;
 *   2. a hunter's play: hunterTrap with its encounter field;
 *   3. the fugitive's play: seaAction with the same buffer and location field.
 * No operation changes score, round or currentPl after init, and none frees anything: releasing
 * the player records and then the record is the caller's. Health has no bounds.
 * Usable from C and C++. */
#ifndef UPDATEGAME_H
#define UPDATEGAME_H

#include "Game.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Allocates the five player records into gv->players, in PlayerID order. If one cannot be
 * allocated the program ends through err with status 71 ("couldn't allocate player record"). */
void playerAlloc(GameView gv);

/* The starting state: score 366, round 0, currentPl 0; health 9 for the hunters and 40 for the
 * fugitive; every location and trail entry -1. availableLoc is left as it was. */
void init(GameView gv);

/* What one encounter costs the hunter who meets it: 'D' 4, 'T' 2, anything else 0. A 'D' also
 * takes 10 from the fugitive's health at once. */
int strToHunterHarm(GameView gv, char encounter);

/* Applies the four encounters at start to Player; a hunter whose health falls to 0 or below is
 * placed at the hospital ("JM"), which does not enter its trail. */
void hunterTrap(GameView gv, const char *start, int Player);

/* Applies one encounter to Player without ever sending it to the hospital. */
void lossHealth(GameView gv, int Player, char encounter);

/* Records player's move whose location field is at start: a player leaving the hospital first
 * gets its health back to 9; then the new location is stored (through loc, see putLocation in
 * updateLocation.h) and pushed onto the trail. */
void updatePlayerLocation(GameView gv, int player, char *loc, const char *start);

/* Takes 2 from the fugitive's health when its trail entry back (0 to 5) is a sea or "S?". */
void doubleBack(GameView gv, int back);

/* The fugitive's sea rules for the move just recorded: 2 for a move to a sea or "S?", and for a
 * double back "D1" to "D5" at start, 2 more when the trail entry it goes back to is a sea. */
void seaAction(GameView gv, const char *loc, const char *start);

#ifdef __cplusplus
}
#endif

#endif
