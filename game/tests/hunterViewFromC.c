/* The hunter's view from plain C, linked with the place catalogue. */
#include <stdio.h>
#include <stdlib.h>

#include "HunterView.h"

int main(void) {
    PlayerMessage messages[2] = {"one", "two"};
    HunterView hv = newHunterView("HLO.... MPA....", messages);
    LocationID trail[TRAIL_SIZE];
    giveMeTheTrail(hv, PLAYER_VORLAC, trail);
    int ok = giveMeTheRound(hv) == 0 && whoAmI(hv) == PLAYER_LORD_HALVERN && giveMeTheScore(hv) == 366 &&
             howHealthyIs(hv, PLAYER_VORLAC) == 40 && whereIs(hv, PLAYER_DR_MERROW) == NOWHERE && trail[5] == -1;

    int count = -1;
    LocationID *nowhere = whereCanIgo(hv, &count, true, true, true);
    ok = ok && count == 0;
    free(nowhere);

    hv->player[PLAYER_VAN_TORREK]->location = CASTLE_VORLAC;
    LocationID *fromCastle = whereCanTheyGo(hv, &count, PLAYER_VAN_TORREK, true, false, false);
    ok = ok && count == 2 && fromCastle[0] == GALATZ && fromCastle[1] == KLAUSENBURG;
    disposeHunterView(hv);
    free(fromCastle);
    if (!ok) fprintf(stderr, "the hunter view answered wrongly\n");
    return ok ? 0 : 1;
}
