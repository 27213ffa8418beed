/* A random player: any legal move, drawn from the seed given as its argument and the turn.
 * Built twice: with HUNTERS defined it plays the hunters through the hunter view, without it the
 * fugitive through the fugitive's view.
 *
 * Usage: random-hunters SEED, random-fugitive SEED */
#include <stdio.h>
#include <stdlib.h>

#include "playerInput.h"
#ifdef HUNTERS
#include "HunterView.h"
#define View HunterView
#define newView newHunterView
#define disposeView disposeHunterView
#else
#include "VorlacView.h"
#define View VorlacView
#define newView newVorlacView
#define disposeView disposeVorlacView
#endif

int main(int argc, char **argv) {
    const unsigned long long seed = argc > 1 ? strtoull(argv[1], NULL, 10) : 1;
    PlayerInput input = readPlayerInput();
    View view = newView(input.pastPlays, input.messages);
    if (view == NULL) {
        fprintf(stderr, "random player: the past plays do not replay\n");
        return 1;
    }
    char codes[MAX_LEGAL_MOVES][3];
    const int count = legalCodes(&input, codes);
    if (count > 0) {
        answer(codes[0], "the first legal move, in case time runs out");
        /* Each turn draws from its own point of the sequence: the seed and the number of plays. */
        unsigned long long state = seed * 1000003ULL + (unsigned long long)input.plays;
        nextRandom(&state);
        char message[64];
        snprintf(message, sizeof message, "round %d: a random move", giveMeTheRound(view));
        answer(codes[nextRandom(&state) % (unsigned)count], message);
    }
    disposeView(view);
    freePlayerInput(&input);
    return 0;
}
