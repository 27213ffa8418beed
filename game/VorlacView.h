/* VorlacView: the fugitive's view of the game.
 *
 * Only construction and disposal do work. Every query answers a fixed value and reads nothing:
 * neither the past plays, nor the messages, nor the view's own record, whose fields are never set.
 * Round, score, health and location are 0; lastMove, whatsThere and giveMeTheTrail leave their
 * outputs as they were; whereCanIgo returns NULL and leaves *numLocations alone, whereCanTheyGo
 * returns NULL and sets *numLocations to 0.
 *
 * The view record is the caller's from newVorlacView until disposeVorlacView frees it. If it
 * cannot be allocated, the program ends through err with status 71.
 * The hunter's view (HunterView.h) defines the same query names: a program links one of them.
 * Usable from C and C++. */
#ifndef VORLACVIEW_H
#define VORLACVIEW_H

#include <stdbool.h>

#include "Game.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct vorlacView *VorlacView;
struct vorlacView {
    int health;
    LocationID location;
    int *availableLoc;
    int score;
    int round;
};

VorlacView newVorlacView(const char *pastPlays, PlayerMessage *messages);
void disposeVorlacView(VorlacView toBeDeleted);

Round giveMeTheRound(VorlacView dv);
int giveMeTheScore(VorlacView dv);
int howHealthyIs(VorlacView dv, PlayerID player);
LocationID whereIs(VorlacView dv, PlayerID player);
void lastMove(VorlacView dv, PlayerID player, LocationID *start, LocationID *end);
void whatsThere(VorlacView dv, LocationID where, int *numTraps, int *numVamps);
void giveMeTheTrail(VorlacView dv, PlayerID player, LocationID *trail);
LocationID *whereCanIgo(VorlacView dv, int *numLocations, bool road, bool sea);
LocationID *whereCanTheyGo(VorlacView dv, int *numLocations, PlayerID player, bool road, bool rail,
                           bool sea);

#ifdef __cplusplus
}
#endif

#endif
