/* gameDriver: replays a whole past-plays string through the turn rules (updateGame.h).
 *
 * Play layout. Plays are separated by white space (blanks, tabs, newlines). Each play is one
 * player letter followed by that player's fields:
 *   hunter    7 characters: letter, location field (2), encounter field (4)   e.g. "HLOT.D."
 *   fugitive  3 characters: letter, location field (2)                        e.g. "VS?"
 * The letters are H (Lord Halvern), M (Dr Merrow), T (Van Torrek), E (Elka Corven) and V (Vorlac).
 * A location field is a place abbreviation of the catalogue or a move code ("C?", "S?", "HI",
 * "D1" to "D5", "TP"); a field neither knows records location -1, as the turn rules do. The
 * encounter field holds one character per encounter: 'T' trap, 'D' the fugitive met, 'V' a vampire
 * met and '.' nothing, both harmless. Players move in PlayerID order starting with H; after each
 * play the next player is to move, and the round goes up by one after the fugitive's play. The
 * score stays at its starting value: the turn rules give no scoring.
 *
 * Ownership: replayPlays returns a new game state that the caller releases with disposeGame.
 * Usable from C and C++. */
#ifndef GAMEDRIVER_H
#define GAMEDRIVER_H

#include <stddef.h>

#include "Game.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Where and why a past-plays string was refused. play, line and column count from 1; column
 * counts bytes within the line. They are 64-bit, so that no input, however long its lines, gives
 * a wrong position. */
typedef struct ReplayError {
    long long play;
    long long line;
    long long column;
    char message[160];
} ReplayError;

/* A new game state in its starting state. Allocation failure ends the program through err with
 * status 71. */
GameView newGame(void);

/* Frees the player records and then the record. */
void disposeGame(GameView gv);

/* The game state after every play of pastPlays (NUL-terminated), or NULL when a play is
 * malformed: of the wrong length, by an unknown player, or by a player out of turn. Then *error
 * (when not NULL) describes the first such play, and no game state is left allocated. Checking
 * the plays allocates nothing. */
GameView replayPlays(const char *pastPlays, ReplayError *error);

/* Told of each play as soon as it has been applied: the game state as that play left it, the
 * play's player, and the play itself (its letter first; 7 characters for a hunter, 3 for the
 * fugitive; not NUL-terminated: it points into the past-plays string). */
typedef void (*PlayObserver)(GameView gv, PlayerID player, const char *play, void *context);

/* replayPlays on the length bytes at pastPlays, telling observe (unless it is NULL) of every play
 * in order, with context. A NUL byte among them is no end of the plays: the play that holds it
 * is malformed. A malformed string is refused before any play is applied, so observe then hears
 * of none. */
GameView replayPlaysObserved(const char *pastPlays, size_t length, ReplayError *error,
                             PlayObserver observe, void *context);

/* The player's letter in a play, and the player's name. */
char playerLetter(PlayerID player);
const char *playerName(PlayerID player);

/* A place's name ("St Joseph and St Marys"), a special value's description ("unknown sea",
 * "double back 2"), or "none" for -1 and any other value. */
const char *locationName(LocationID id);

#ifdef __cplusplus
}
#endif

#endif
