/* VorlacView: the fugitive's view of the game.
 *
 * A view holds the state that its past plays (the full plays, not the hunters' copy) lead to, by
 * exactly the rules the game driver applies (gameDriver.h; pursuit(7) is the rule book): round,
 * score, every player's health, location, trail and last move, what is in play at each place, and
 * whether the game is over. The empty string gives the starting state (round 0, score 366, health
 * 9 for the hunters and 40 for the fugitive, location -1, empty trails); NULL counts as the empty
 * string. Nothing changes the state afterwards. The record below mirrors the fugitive's own
 * health and location, the score and the round.
 *
 * whereIs gives the fugitive's location as recorded: after a hide, double back or teleport, the
 * move's code. Everything else works from the place the fugitive really is at, as its trail tells.
 *
 *   lastMove        where the player's latest move started and ended; -1 and -1 for a player that
 *                   has not moved. A hunter's starts at its location before the play (-1 for its
 *                   first) and ends at the play's location field; one sent to the hospital by its
 *                   encounters ended its move where it went, and its next move starts at the
 *                   hospital. The fugitive's are the places it really was at before and after.
 *   whatsThere      the traps and immature vampires the fugitive left at a place that are still in
 *                   play (not met by a hunter, not fallen off its trail); 0 and 0 for a value that
 *                   is not a place.
 *   whereCanIgo     the places the fugitive may go by the rules (legalMoves in gameDriver.h), by
 *                   road and sea, never rail: those among Connections' answer (Places.h) for its
 *                   real place, ascending, or every city but the hospital on its first move; never
 *                   codes (a hide, double back or teleport is no place); nothing once the game is
 *                   over. A new array, kept in availableLoc.
 *   whereCanTheyGo  Connections' answer for the given player (the fugitive at its real place) by the
 *                   kinds selected, unchanged, kept in availableLoc.
 * availableLoc is NULL before the first answer and never freed by the view.
 *
 * Malformed plays (see replayPlays): newVorlacView returns NULL and keeps nothing; replayPlays on
 * the same string names the first malformed play and why. Every query asserts a view (an
 * assertion report "dv != NULL" and an abort), so a caller that does not check never answers from
 * some other game. disposeVorlacView(NULL) does nothing.
 *
 * Messages: the view keeps a copy of one message per play, messages[0] for the first play (the
 * caller's array must hold one per play; NULL gives empty messages), each cut to 99 characters.
 *
 * Ownership: the view is the caller's from newVorlacView until disposeVorlacView frees it; the
 * arrays the reachable-place queries return are the caller's, freed with free (whereCanIgo's is
 * the view's own; the stand-in catalogue's are freed so too). Allocation failures end the program
 * through err with status 71, the view's own with "couldn't allocate VorlacView)". A player
 * argument is a PlayerID, 0 to 4.
 * The hunter's view (HunterView.h) defines the same query names: a program links one of them.
 * Usable from C and C++. */
#ifndef VORLACVIEW_H
#define VORLACVIEW_H

#include <stdbool.h>

#include "Game.h"
#include "gameDriver.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct vorlacView *VorlacView;
struct vorlacView {
    int health;            /* the fugitive's */
    LocationID location;   /* the fugitive's */
    int *availableLoc;     /* the last reachable-places answer; stored, never freed */
    int score;
    int round;
};

/* A new view of the game after pastPlays (NUL-terminated), keeping one message per play; NULL when
 * a play is malformed. */
VorlacView newVorlacView(const char *pastPlays, PlayerMessage *messages);

/* Frees the view and its messages; nothing for NULL. */
void disposeVorlacView(VorlacView toBeDeleted);

Round giveMeTheRound(VorlacView dv);
int giveMeTheScore(VorlacView dv);
int howHealthyIs(VorlacView dv, PlayerID player);
LocationID whereIs(VorlacView dv, PlayerID player);
void lastMove(VorlacView dv, PlayerID player, LocationID *start, LocationID *end);
void whatsThere(VorlacView dv, LocationID where, int *numTraps, int *numVamps);

/* Copies the player's six trail entries, newest first, into trail (room for six). */
void giveMeTheTrail(VorlacView dv, PlayerID player, LocationID *trail);

LocationID *whereCanIgo(VorlacView dv, int *numLocations, bool road, bool sea);
LocationID *whereCanTheyGo(VorlacView dv, int *numLocations, PlayerID player, bool road, bool rail,
                           bool sea);

/* Whether the game the plays led to is over, and who won (gameDriver.h). */
bool isGameOver(VorlacView dv);
GameOutcome whoWon(VorlacView dv);

/* The message kept for play `play` (0 for the first), or NULL when the plays have no such play.
 * The text belongs to the view. */
const char *giveMeTheMessage(VorlacView dv, int play);

#ifdef __cplusplus
}
#endif

#endif
