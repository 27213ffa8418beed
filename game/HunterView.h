/* HunterView: what a hunter's decision-making code may ask about the game.
 *
 * A new view holds the starting state of the game (round 0, score 366, health 9 for the hunters
 * and 40 for the fugitive, no locations, empty trails) whatever past plays and messages it is
 * given: the constructor reads neither, and nothing changes round, score, health, locations or
 * trails afterwards. Only the reachable-place queries do work, through the place catalogue's
 * Connections (Places.h).
 *
 * Ownership: the view owns its player records until disposeHunterView. The arrays the
 * reachable-place queries return come from Connections and belong to the caller (the stand-in
 * catalogue's are freed with free); the view keeps the latest in availableLoc but never frees it.
 * Allocation failures end the program through err with status 71 and "couldn't allocate
 * HunterView". A player argument is a PlayerID, 0 to 4.
 *
 * The fugitive's view (VorlacView.h) defines the same query names: a program links one of them.
 * Usable from C and C++. */
#ifndef HUNTERVIEW_H
#define HUNTERVIEW_H

#include <stdbool.h>

#include "Game.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct player_hunter *Hplayer;
struct player_hunter {
    int health;
    LocationID location;                 /* -1 when none */
    LocationID loc_history[TRAIL_SIZE];  /* newest first, -1 where empty */
    LocationID *availableLoc;            /* the last reachable-places answer; stored, never freed */
};

typedef struct hunterView *HunterView;
struct hunterView {
    Round round;
    int score;
    PlayerID curr_pos;                   /* the player this view is for */
    Hplayer player[NUM_PLAYERS];         /* indexed by PlayerID; the view owns them */
};

/* A new view in the starting state; pastPlays and messages are not read. */
HunterView newHunterView(const char *pastPlays, PlayerMessage *messages);

/* Frees the player records and the view; arrays held in availableLoc are left to the caller. */
void disposeHunterView(HunterView toBeDeleted);

Round giveMeTheRound(HunterView hv);
PlayerID whoAmI(HunterView hv);
int giveMeTheScore(HunterView hv);
int howHealthyIs(HunterView hv, PlayerID player);
LocationID whereIs(HunterView hv, PlayerID player);

/* Copies the player's six trail entries, newest first, into trail (room for six). */
void giveMeTheTrail(HunterView hv, PlayerID player, LocationID *trail);

/* The places the view's own player (whoAmI) can reach by the kinds of travel whose flags are set:
 * Connections' answer for the view's score, round and that player's location, handed on
 * unchanged and kept in the player's availableLoc. *numLocations is what Connections wrote. */
LocationID *whereCanIgo(HunterView hv, int *numLocations, bool road, bool rail, bool sea);

/* The same for the given player. */
LocationID *whereCanTheyGo(HunterView hv, int *numLocations, PlayerID player, bool road, bool rail,
                           bool sea);

/* Parts of newHunterView: allocate the five player records; set the starting state. */
void HplayerAlloc(HunterView hv);
void Hinit(HunterView hv);

#ifdef __cplusplus
}
#endif

#endif
