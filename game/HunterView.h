/* HunterView: what a hunter's decision-making code may ask about the game.
 *
 * A view holds the state that its past plays lead to, by exactly the rules the game driver
 * applies (gameDriver.h; pursuit(7) is the rule book): round, score, the player to move, every
 * player's health, location and trail, and whether the game is over. A hunter's program is given
 * the hunters' copy of the plays (huntersCopy), and the view shows what it is given. The empty string gives the starting state (round 0,
 * score 366, Lord Halvern to move, health 9 for the hunters and 40 for the fugitive, no
 * locations, empty trails); NULL counts as the empty string. Nothing changes the state
 * afterwards. The reachable-place queries ask the place catalogue's Connections (Places.h) about
 * the player's location, once per query.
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
 * reachable-place queries return belong to the caller, who frees them with free (whereCanIgo's
 * is the view's own; whereCanTheyGo's comes from Connections, and the stand-in catalogue's are
 * freed so); the view keeps the latest in availableLoc (NULL before the first) but never frees it. Allocation failures end the program through err with status 71, the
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

/* The places the view's own player (whoAmI) may go by the rules (legalMoves in gameDriver.h),
 * ascending: those among Connections' answer for the view's score, round, that player's location
 * and the kinds of travel whose flags are set, with the player's own place where it may stay, and
 * every place it may go on a first move (neither needs travel). Never the hospital; nothing once
 * the game is over. A new array, kept in the player's availableLoc; *numLocations its count. */
LocationID *whereCanIgo(HunterView hv, int *numLocations, bool road, bool rail, bool sea);

/* Connections' answer for the given player's location and the kinds of travel selected, handed
 * on unchanged and kept in its availableLoc; *numLocations is what Connections wrote. */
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
