/* gameDriver: the rules of the pursuit game around the turn rules (updateGame.h): replays a whole
 * past-plays string, decides who has won, lists the legal moves, writes whole plays, and turns the
 * full plays into the hunters' copy. pursuit-replay, both views and a referee all go through it.
 * pursuit(7) is the rule book; this comment is its summary for the code.
 *
 * Play layout. Plays are separated by white space (blanks, tabs, newlines). Every play is seven
 * characters: the player's letter, the two-character location field and a four-character field.
 *   hunter    letter, location, encounters                 e.g. "HLOT.D."
 *   fugitive  letter, location, what it leaves and what leaves its trail, e.g. "VBUT..."
 * The fugitive's three-character play ("VS?") is still accepted and means its form with "....".
 * The letters are H (Lord Halvern), M (Dr Merrow), T (Van Torrek), E (Elka Corven) and V (Vorlac).
 * A hunter's location field is a place abbreviation of the catalogue, never the hospital ("JM",
 * where a hunter is only ever sent); the fugitive's is a place but the hospital, or a move code
 * ("C?", "S?", "HI", "D1" to "D5", "TP").
 *   A hunter's four characters: what its move met at its place, in this order, four at most: 'T'
 * for each trap still there, oldest first; 'V' the immature vampire; 'D' the fugitive; then '.'.
 *   The fugitive's four: 'T' when it left a trap at the place it moved to, or 'V' in the second
 * character when it left an immature vampire there (never both, never at sea, a vampire only in a
 * round that is a multiple of 13); the third 'M' when the trap its move six moves ago left leaves
 * the game as that move falls off the trail, 'V' when the vampire left then matures; the fourth '.'.
 *
 * Turn, score and the end. Players move in PlayerID order starting with H; the round goes up by one
 * after the fugitive's play. The score starts at 366 and falls by 1 at the end of each of the
 * fugitive's turns, by 6 each time a hunter is sent to the hospital and by 13 each time a vampire
 * matures (a fugitive play whose third character is 'V'). The fugitive regains 10 health whenever
 * its move ends at its castle. After every play: fugitive health 0 or less, the hunters win; else
 * score 0 or less, the fugitive wins. Within the fugitive's play the order is: the move and its
 * sea charges, the castle, what leaves the trail, the score's fall by 1.
 *
 * The replay reads the encounter characters as written (health, score and hospital follow them);
 * it does not check them against the state, since a hunters' copy hides some of them. It refuses
 * what a play shows on its own face (see replayPlays) and a play after the game has ended.
 *
 * Ownership: replayPlays returns a new game state that the caller releases with disposeGame.
 * The GameView it returns points at the public record, which sits at the start of a larger
 * record of the driver's own (the fugitive's real places, traps and vampires in play, the outcome):
 * only newGame and replayPlays make one, only disposeGame frees one, and the rules' calls below
 * (gameOutcome to inPlayAt) take no other.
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
 * malformed: of the wrong length, by an unknown player, by a player out of turn, with a location
 * field that is neither a place nor a move code, a hunter with a move code or moving into the
 * hospital, the fugitive moving to the hospital, a character outside the layout in the
 * four-character field, a trap or vampire left at sea, a vampire in a round that is not a multiple
 * of 13, or a play after the game has ended. Then *error (when not NULL) describes the first such
 * play, and no game state is left allocated. Checking the plays allocates nothing. */
GameView replayPlays(const char *pastPlays, ReplayError *error);

/* Told of each play as soon as it has been applied: the game state as that play left it, the
 * play's player, and the play itself (its letter first; 7 characters, or 3 for a short fugitive
 * play; not NUL-terminated: it points into the past-plays string). */
typedef void (*PlayObserver)(GameView gv, PlayerID player, const char *play, void *context);

/* replayPlays on the length bytes at pastPlays, telling observe (unless it is NULL) of every play
 * in order, with context. A NUL byte among them is no end of the plays: the play that holds it
 * is malformed. A malformed string is refused before any play is applied, so observe then hears
 * of none. */
GameView replayPlaysObserved(const char *pastPlays, size_t length, ReplayError *error,
                             PlayObserver observe, void *context);

typedef enum GameOutcome { GAME_GOES_ON = 0, HUNTERS_WIN = 1, FUGITIVE_WINS = 2 } GameOutcome;

/* Whether the game the plays led to is over, and who won. */
GameOutcome gameOutcome(GameView gv);

/* The end line pursuit-replay prints after its state lines once the game is over, and that a
 * referee repeats word for word (no newline): "game over: the hunters win" or "game over: the
 * fugitive wins"; NULL for GAME_GOES_ON and any other value. Static. */
const char *outcomeLine(GameOutcome outcome);

/* Room for every legal move: each place once plus HI, D1-D5, TP. */
#define MAX_LEGAL_MOVES (MAX_PLACE - MIN_PLACE + 1 + 7)

/* The legal moves of the player to move after the plays, as two-character move codes, NUL-ended
 * (places in ascending LocationID, then "HI", "D1".."D5", "TP"); returns their count, 0 once the
 * game is over. codes has room for MAX_LEGAL_MOVES.
 *   A hunter may stay where it is or move by road, rail or sea as Connections gives for the
 * score and round, never into the hospital; from the hospital it moves on as from any place; its
 * first move may be to any place but the hospital.
 *   The fugitive moves by road or sea, never to the hospital nor to a place it really was at in its
 * last five moves (its castle excepted; its first move to any land place but the hospital); it may
 * hide (not at sea, not with a hide among its last five moves) and double back Dn to its trail
 * entry n counted after the move is pushed, so D1 stays (not with a double back among its last
 * five moves, not onto an empty entry); it teleports to its castle only when nothing else is left.
 * Places compare as the fugitive really was there: a hide or double back stands for its place. */
int legalMoves(GameView gv, char (*codes)[3]);

/* The whole play the player to move makes by moving to `code` (only its first two characters are
 * read, so "LO\n" will do; a NUL among them matches no move): its letter, the code, and the
 * four-character field the rules write (encounters for a hunter; what the fugitive leaves and what
 * leaves its trail). Writes 7 characters and a NUL into play; returns 1, or 0 when the move is not
 * legal (play left untouched). gv is not changed. */
int completePlay(GameView gv, const char *code, char *play);

/* The hunters' copy of full plays: same length, each play in its place, the fugitive's hidden
 * fields masked: a place in its location field shows as "C?" (land) or "S?" (sea) unless it is the
 * castle or a hunter stood at it while the fugitive was there (at the end of the fugitive's play or
 * of a hunter's play before the fugitive's next one); move codes show as themselves; the first two
 * of its four characters show as '.'. copy has room for length + 1 bytes and gets a NUL. Returns
 * 1, or 0 when the plays are malformed (then *error, when not NULL, says why, as replayPlays does). */
int huntersCopy(const char *pastPlays, size_t length, char *copy, ReplayError *error);

/* The fugitive's trail as it really went, newest first, into trail (room for TRAIL_SIZE): a hide,
 * double back or teleport gives the place it led to; CITY_UNKNOWN or SEA_UNKNOWN where the plays
 * hide the place (a hunters' copy); -1 for an empty entry. */
void fugitiveRealTrail(GameView gv, LocationID *trail);

/* The traps and immature vampires still in play at where; 0 and 0 for a value that is no place. */
void inPlayAt(GameView gv, LocationID where, int *traps, int *vampires);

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
