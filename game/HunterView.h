/* HunterView: what a hunter's decision-making code may ask about the game.
 *
 * A view holds the state that its past plays lead to, by exactly the rules the game driver
 * applies (gameDriver.h gives the play layout): round, score, the player to move, and every
 * player's health, location and trail. The empty string gives the starting state (round 0,
 * score 366, Lord Halvern to move, health 9 for the hunters and 40 for the fugitive, no
 * locations, empty trails); NULL counts as the empty string. Nothing changes the state
 * afterwards. The reachable-place queries ask the place catalogue's Connections (Places.h) about
 * the player's real location.
 *
 * whoAmI is the player to move. When the plays end with the fugitive to move (a multiple of five
 * plays, less one), that is PLAYER_VORLAC: no hunter is to move, and a hunter's code has nothing
 * to decide.
 *
 * Malformed plays (see replayPlays): newHunterView returns NULL and keeps nothing; replayPlays on
 * the same string names the first malformed play and why. Every query asserts a view (an
 * assertion report "hv != NULL" and an abort), so a caller that does not check never answers from
 * some other game. disposeHunterView(NULL) does nothing.
 *
 * Messages: the view keeps a copy of one message per play, messages[0] for the first play (the
 * caller's array must hold one per play; NULL gives empty messages), each cut to 99 characters.
 *
 * Ownership: the view owns its player records and messages until disposeHunterView. The arrays the
 * reachable-place queries return come from Connections and belong to the caller (the stand-in
 * catalogue's are freed with free); the view keeps the latest in availableLoc (NULL before the
 * first) but never frees it. Allocation failures end the program through err with status 71, the
 * view's own with "couldn't allocate HunterView". A player argument is a PlayerID, 0 to 4.
 *
 * The fugitive's view (VorlacView.h) defines the same query names: a program links one of them.
 * Usable from C and C++. */
#ifndef HUNTERVIEW_H
#define HUNTERVIEW_H

#include <stdbool.h>

#include "Game.h"
#include "gameDriver.h"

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
    PlayerID curr_pos;                   /* the player to move: whoAmI */
    Hplayer player[NUM_PLAYERS];         /* indexed by PlayerID; the view owns them */
};

/* A new view of the game after pastPlays (NUL-terminated), keeping one message per play; NULL when
 * a play is malformed. */
HunterView newHunterView(const char *pastPlays, PlayerMessage *messages);

/* Frees the player records, the messages and the view; arrays held in availableLoc are left to the
 * caller. Nothing for NULL. */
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

/* Whether the game the plays led to is over, and who won (gameDriver.h). */
bool isGameOver(HunterView hv);
GameOutcome whoWon(HunterView hv);

/* The message kept for play `play` (0 for the first), or NULL when the plays have no such play.
 * The text belongs to the view. */
const char *giveMeTheMessage(HunterView hv, int play);

/* Parts of newHunterView: allocate the five player records; set the starting state (availableLoc
 * is left as it was). */
void HplayerAlloc(HunterView hv);
void Hinit(HunterView hv);

#ifdef __cplusplus
}
#endif

#endif
