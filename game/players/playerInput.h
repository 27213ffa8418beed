/* playerInput: what pursuit-play gives a player program on its standard input, read whole.
 *
 * Line 1 holds the past plays as the player's side sees them, joined by single blanks (the
 * hunters' copy for a hunter, the full plays for the fugitive); it may be empty. Then comes one
 * line per past play with that play's message, empty where the play is the other side's.
 * A sample player's helper; copy it into your own player as you like. */
#ifndef PLAYERINPUT_H
#define PLAYERINPUT_H

#include "Game.h"
#include "gameDriver.h"

typedef struct PlayerInput {
    char *pastPlays;          /* line 1, NUL-ended */
    int plays;                /* how many plays it holds */
    PlayerMessage *messages;  /* one per play, NUL-ended */
} PlayerInput;

/* Reads all of standard input. Exits with status 1 and a message when it cannot. */
PlayerInput readPlayerInput(void);

void freePlayerInput(PlayerInput *input);

/* Writes one answer, "XX message", and flushes it at once: pursuit-play takes the last whole line
 * a player wrote when its time is up, so each better answer should go out as soon as it is found. */
void answer(const char *code, const char *message);

/* A small random number generator of its own, so that a seed gives the same game on any system. */
unsigned nextRandom(unsigned long long *state);

/* The legal moves of the player to move after the plays of the input, as the rules give them
 * (gameDriver.h's legalMoves), into codes (room for MAX_LEGAL_MOVES); their count. */
int legalCodes(const PlayerInput *input, char (*codes)[3]);

#endif
