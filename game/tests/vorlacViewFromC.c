/* The fugitive's view from plain C, linked through the fugitive-view library alone: the
 * fugitive's program sees the real game (the plays of the manual page's example). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "VorlacView.h"

/* The eleven plays in the string are two rounds of five and the first play of a third, so the
   round number reads 2. */
int main(void) {
    const char *plays = "HLO.... MPA.... TMA.... EBR.... VCV.V..\n"
                        "HPL.... MBU.... TSR.... EVI.... VGAT...\n"
                        "HEC....";
    VorlacView dv = newVorlacView(plays, NULL);
    LocationID start, end, trail[TRAIL_SIZE];
    /* These start at -1 so that a query which leaves its out-parameter unwritten fails the checks
       below. */
    int traps = -1, vamps = -1, count = -1;
    lastMove(dv, PLAYER_VORLAC, &start, &end);
    whatsThere(dv, GALATZ, &traps, &vamps);
    giveMeTheTrail(dv, PLAYER_VORLAC, trail);
    /* Every check is folded into one flag, so any single wrong answer gives the same failure
       message and exit status 1. */
    int ok = giveMeTheRound(dv) == 2 && giveMeTheScore(dv) == 364 && howHealthyIs(dv, PLAYER_VORLAC) == 50 &&
             howHealthyIs(dv, PLAYER_VAN_TORREK) == 9 && !isGameOver(dv) && whoWon(dv) == GAME_GOES_ON && whereIs(dv, PLAYER_LORD_HALVERN) == ENGLISH_CHANNEL &&
             start == CASTLE_VORLAC && end == GALATZ && traps == 1 && vamps == 0 && trail[0] == GALATZ &&
             trail[1] == CASTLE_VORLAC && strcmp(giveMeTheMessage(dv, 0), "") == 0;

    /* The returned array is the caller's to free, which is done on the next lines once its four
       entries are checked. */
    LocationID *places = whereCanIgo(dv, &count, true, true);
    ok = ok && count == 4 && places[0] == BUCHAREST && places[1] == CASTLE_VORLAC && places[2] == CONSTANTA &&
         places[3] == KLAUSENBURG;
    free(places);
    disposeVorlacView(dv);

    /* A play string that the view cannot read gives NULL instead of a view. */
    ok = ok && newVorlacView("VCD", NULL) == NULL;
    if (!ok) fprintf(stderr, "the fugitive view answered wrongly\n");
    return ok ? 0 : 1;
}
