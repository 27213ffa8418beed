/* A fugitive that keeps away from the hunters. Of its legal moves to a place it takes the one
 * farthest, in moves, from the nearest hunter; a sea costs it health, so a sea counts a little
 * less, and its castle, which heals it, a little more when it is weak. With no move to a place left
 * it takes the first legal move (a hide, a double back or the teleport).
 *
 * Usage: evader */
#include <stdio.h>

#include "Places.h"
#include "VorlacView.h"
#include "distances.h"
#include "playerInput.h"

int main(void) {
    PlayerInput input = readPlayerInput();
    VorlacView view = newVorlacView(input.pastPlays, input.messages);
    if (view == NULL) {
        fprintf(stderr, "evader: the past plays do not replay\n");
        return 1;
    }
    char codes[MAX_LEGAL_MOVES][3];
    const int count = legalCodes(&input, codes);
    if (count > 0) {
        answer(codes[0], "the first legal move, in case time runs out");
        /* How far each place is from the nearest hunter. */
        int nearest[NUM_PLACES], distance[NUM_PLACES];
        for (int i = 0; i < NUM_PLACES; i++) nearest[i] = FAR_AWAY;
        for (PlayerID hunter = PLAYER_LORD_HALVERN; hunter < PLAYER_VORLAC; hunter++) {
            distancesFrom(whereIs(view, hunter), true, distance);
            for (int i = 0; i < NUM_PLACES; i++)
                if (distance[i] < nearest[i]) nearest[i] = distance[i];
        }
        const bool weak = howHealthyIs(view, PLAYER_VORLAC) < 20;
        int bestValue = -FAR_AWAY;
        for (int i = 0; i < count; i++) {
            const LocationID place = placeOfCode(codes[i]);
            if (place == NOWHERE) continue;
            const int away = nearest[place] < 6 ? nearest[place] : 6;  /* beyond that, all is safe */
            const int value = 10 * away - (idToType(place) == SEA ? 6 : 0) + (weak && place == CASTLE_VORLAC ? 15 : 0);
            if (value > bestValue) {
                bestValue = value;
                char message[100];
                snprintf(message, sizeof message, "%d moves from the nearest hunter", nearest[place]);
                answer(codes[i], message);
            }
        }
    }
    disposeVorlacView(view);
    freePlayerInput(&input);
    return 0;
}
