/* The hunter's view from plain C, linked through the hunter-view library alone: a hunter's
 * program sees the real game (the plays of the manual page's example). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "HunterView.h"

/* Replays two whole rounds and one more hunter play through the hunter-view interface alone, then
   checks that view's answers, freeing every array it hands back, and exits with status 1 if any
   answer differs. */
int main(void) {
    /* Eleven plays, so round 2 is under way and the second hunter, Dr Merrow, is the one to move. */
    const char *plays = "HLO.... MPA.... TMA.... EBR.... VCV\n"
                        "HPL.... MBU.... TSRT... EVI.... VGA\n"
                        "HEC....";
    /* One message for each play: the last one, "by sea", belongs to the eleventh play, HEC. */
    PlayerMessage messages[11] = {"", "", "", "", "", "", "", "", "", "", "by sea"};
    HunterView hv = newHunterView(plays, messages);
    LocationID trail[TRAIL_SIZE];
    /* Trails are newest first, so two moves give BU, PA and then NOWHERE for the empty entries. */
    giveMeTheTrail(hv, PLAYER_DR_MERROW, trail);
    /* Van Torrek's TSRT... play sets off one trap, which costs 2: 9 becomes 7. A message index
       past the last play gives NULL. */
    int ok = giveMeTheRound(hv) == 2 && whoAmI(hv) == PLAYER_DR_MERROW && giveMeTheScore(hv) == 364 &&
             howHealthyIs(hv, PLAYER_VAN_TORREK) == 7 && whereIs(hv, PLAYER_VORLAC) == GALATZ &&
             trail[0] == BRUSSELS && trail[1] == PARIS && trail[2] == NOWHERE &&
             strcmp(giveMeTheMessage(hv, 10), "by sea") == 0 && giveMeTheMessage(hv, 11) == NULL;

    int count = -1;
    /* By rail only from Brussels, the answer includes the player's own place. */
    LocationID *byRail = whereCanIgo(hv, &count, false, true, false); /* or stay */
    ok = ok && count == 3 && byRail[0] == BRUSSELS && byRail[1] == COLOGNE && byRail[2] == PARIS;
    free(byRail);
    ok = ok && !isGameOver(hv) && whoWon(hv) == GAME_GOES_ON;

    /* Lord Halvern's last play put him in the English Channel, so asking by sea only gives five
       places. */
    LocationID *fromChannel = whereCanTheyGo(hv, &count, PLAYER_LORD_HALVERN, false, false, true);
    ok = ok && count == 5 && fromChannel[0] == ATLANTIC_OCEAN;
    disposeHunterView(hv);
    free(fromChannel);

    /* The E play follows the H play out of turn, so the view is refused. */
    ok = ok && newHunterView("HLO.... EBR....", NULL) == NULL;
    if (!ok) fprintf(stderr, "the hunter view answered wrongly\n");
    return ok ? 0 : 1;
}
