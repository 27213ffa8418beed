/* The fugitive's view from plain C. */
#include <stdio.h>

#include "VorlacView.h"

int main(void) {
    VorlacView dv = newVorlacView("VCD", NULL);
    LocationID start = ROME, end = PARIS, trail[TRAIL_SIZE] = {ROME};
    int traps = 3, vamps = 4, count = 7;
    lastMove(dv, PLAYER_DR_MERROW, &start, &end);
    whatsThere(dv, ROME, &traps, &vamps);
    giveMeTheTrail(dv, PLAYER_VORLAC, trail);
    int ok = giveMeTheRound(dv) == 0 && giveMeTheScore(dv) == 0 && howHealthyIs(dv, PLAYER_VORLAC) == 0 &&
             whereIs(dv, PLAYER_VORLAC) == 0 && start == ROME && end == PARIS && trail[0] == ROME &&
             traps == 3 && vamps == 4;
    ok = ok && whereCanIgo(dv, &count, 1, 0) == NULL && count == 7;
    ok = ok && whereCanTheyGo(dv, &count, PLAYER_VORLAC, 1, 1, 1) == NULL && count == 0;
    disposeVorlacView(dv);
    if (!ok) fprintf(stderr, "the fugitive view answered wrongly\n");
    return ok ? 0 : 1;
}
