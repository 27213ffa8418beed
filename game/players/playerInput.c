/* Reading pursuit-play's input and writing answers, for the sample players. */
#include "playerInput.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Every failure here ends the program with status 1 after a "player: ..." line on standard error. */
static void fail(const char *what) {
    fprintf(stderr, "player: %s\n", what);
    exit(1);
}

PlayerInput readPlayerInput(void) {
    /* The buffer doubles whenever a read fills it, e.g. from 65536 to 131072 bytes, so a byte is
       always left for the closing NUL. */
    size_t size = 0, room = 1 << 16;
    char *text = malloc(room);
    if (text == NULL) fail("out of memory");
    size_t got;
    while ((got = fread(text + size, 1, room - size, stdin)) > 0) {
        size += got;
        if (size == room) {
            room *= 2;
            char *bigger = realloc(text, room);
            if (bigger == NULL) fail("out of memory");
            text = bigger;
        }
    }
    if (ferror(stdin)) fail("cannot read the input");
    text[size] = '\0';

    PlayerInput input = {text, 0, NULL};
    char *line = strchr(text, '\n');
    if (line != NULL) *line++ = '\0';
    /* Counts plays as runs of non-blank characters separated by blanks. */
    for (const char *p = text; *p != '\0';) {
        while (*p == ' ') p++;
        if (*p == '\0') break;
        input.plays++;
        while (*p != ' ' && *p != '\0') p++;
    }
    /* One extra entry, and calloc zeroes every entry, so messages not given stay empty. */
    input.messages = calloc((size_t)input.plays + 1, sizeof(PlayerMessage));
    if (input.messages == NULL) fail("out of memory");
    for (int i = 0; i < input.plays && line != NULL && *line != '\0'; i++) {
        char *end = strchr(line, '\n');
        if (end != NULL) *end = '\0';
        /* Copies at most one byte less than the entry holds; the zeroed last byte keeps a cut
           message NUL-ended. */
        strncpy(input.messages[i], line, sizeof(PlayerMessage) - 1);
        line = end != NULL ? end + 1 : NULL;
    }
    return input;
}

void freePlayerInput(PlayerInput *input) {
    free(input->pastPlays);
    free(input->messages);
}

void answer(const char *code, const char *message) {
    /* Prints only the code's first two characters, then the message. */
    printf("%.2s %s\n", code, message);
    fflush(stdout);
}

unsigned nextRandom(unsigned long long *state) {
    *state = *state * 6364136223846793005ULL + 1442695040888963407ULL;
    /* Returns the high 31 bits of the 64-bit state after one linear congruential step. */
    return (unsigned)(*state >> 33);
}

int legalCodes(const PlayerInput *input, char (*codes)[3]) {
    /* Replays the full plays to ask the rules for the moves, then frees that state. */
    GameView game = replayPlays(input->pastPlays, NULL);
    if (game == NULL) fail("the past plays do not replay");
    const int count = legalMoves(game, codes);
    disposeGame(game);
    return count;
}
