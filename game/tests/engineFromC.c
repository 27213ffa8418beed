/* The engine's headers from plain C: a game state set up and played by hand, then replayed. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "Game.h"
#include "Places.h"
#include "gameDriver.h"
#include "updateGame.h"
#include "updateLocation.h"

/* Counts the checks that failed, so every check runs and main reports them all at once through its
   exit status. */
static int failures = 0;

/* Prints what failed to stderr and carries on rather than stopping at the first failure. */
static void check(int ok, const char *what) {
    if (!ok) {
        fprintf(stderr, "failed: %s\n", what);
        failures++;
    }
}

int main(void) {
    /* The view is built by hand from the update functions rather than by newGame or a replay, and
       is freed below player by player and then as a whole. */
    GameView gv = malloc(sizeof *gv);
    playerAlloc(gv);
    init(gv);
    /* The update calls write the move code into this three-character buffer; after the last sea
       move it holds "D1". */
    char loc[3] = {0, 0, 0};
    updatePlayerLocation(gv, PLAYER_LORD_HALVERN, loc, "JMTTTT");
    hunterTrap(gv, "TTTT", PLAYER_LORD_HALVERN);
    updatePlayerLocation(gv, PLAYER_LORD_HALVERN, loc, "ZA");
    lossHealth(gv, PLAYER_LORD_HALVERN, 'D');
    updatePlayerLocation(gv, PLAYER_VORLAC, loc, "NS");
    seaAction(gv, loc, "NS");
    updatePlayerLocation(gv, PLAYER_VORLAC, loc, "D1");
    seaAction(gv, loc, "D1");
    check(gv->players[PLAYER_LORD_HALVERN]->health == 5, "hunter health after the hospital and a meeting");
    /* Worked through: 40, less 10 for the meeting, 2 for the North Sea and 2 for doubling back
       onto it, leaves 26. */
    check(gv->players[PLAYER_VORLAC]->health == 26, "fugitive health after a meeting and two sea moves");
    check(gv->players[PLAYER_VORLAC]->loc_history[1] == NORTH_SEA, "fugitive trail");
    check(strcmp(loc, "D1") == 0, "location buffer holds the move code");
    check(isBeenThere((LocationID *)gv->players[PLAYER_LORD_HALVERN]->loc_history, ST_JOSEPH_AND_ST_MARYS, 6, -1),
          "hospital in the trail");
    check(strToId("TP") == TELEPORT && strToId("tp") == -1, "move codes");
    /* An empty trail of TRAIL_SIZE entries; moveArray puts the new place first, so the slot after
       it stays -1. */
    int trail[TRAIL_SIZE] = {-1, -1, -1, -1, -1, -1};
    moveArray(trail, LONDON);
    check(trail[0] == LONDON && trail[1] == -1, "moveArray");
    LocationID place;
    putLocation(loc, &place, "LO");
    check(place == LONDON, "putLocation");
    for (int p = 0; p < NUM_PLAYERS; p++) free(gv->players[p]);
    free(gv);

    int count = 0;
    /* count receives how many places come back, and the returned array is the caller's to free. */
    LocationID *near = Connections(366, 0, abbrevToID("LO"), true, false, false, &count);
    check(count == 3 && idToType(near[0]) == LAND && idToType(ENGLISH_CHANNEL) == SEA, "catalogue");
    check(strcmp(idToAbbrev(SEA_UNKNOWN), "S?") == 0, "special abbreviation");
    free(near);

    ReplayError error;
    /* One whole round of five plays moves the replay on to round 1. */
    GameView played = replayPlays("HLO.... MPA.... TMA.... EBR.... VS?", &error);
    check(played != NULL && played->round == 1 && played->players[PLAYER_VORLAC]->health == 38, "replay");
    check(strcmp(locationName(played->players[PLAYER_VORLAC]->location), "unknown sea") == 0, "location name");
    check(playerLetter(PLAYER_VORLAC) == 'V' && strcmp(playerName(PLAYER_DR_MERROW), "Dr Merrow") == 0, "players");
    disposeGame(played);
    /* Dr Merrow playing first is out of turn, so the replay is refused and the first play is
       blamed. */
    check(replayPlays("MLO....", &error) == NULL && error.play == 1, "refused replay");

    /* The error pointer may be NULL; four hunters meeting the fugitive in London end the game. */
    GameView ended = replayPlays("HLOD... MLOD... TLOD... ELOD...", NULL);
    check(gameOutcome(ended) == HUNTERS_WIN && strcmp(outcomeLine(HUNTERS_WIN), "game over: the hunters win") == 0,
          "the end");
    disposeGame(ended);
    GameView going = replayPlays("HLO.... MPA.... TMA.... EBR.... VGA.V..", NULL);
    char codes[MAX_LEGAL_MOVES][3];
    char play[8];
    int moves = legalMoves(going, codes);
    check(gameOutcome(going) == GAME_GOES_ON && moves == 5 && strcmp(codes[4], "SW") == 0, "legal moves");
    /* A legal code gives the whole seven-character play; a hunter cannot hide, so HI is refused. */
    check(completePlay(going, "LO", play) == 1 && strcmp(play, "HLO....") == 0 && !completePlay(going, "HI", play),
          "whole plays");
    LocationID real[TRAIL_SIZE];
    int traps, vampires;
    fugitiveRealTrail(going, real);
    inPlayAt(going, GALATZ, &traps, &vampires);
    check(real[0] == GALATZ && traps == 0 && vampires == 1, "the fugitive's trail and what it left");
    disposeGame(going);
    const char *full = "HLO.... MPA.... TMA.... EBR.... VGA.V..";
    char copy[64];
    /* In the copy the fugitive's Galatz shows as C? and the vampire it left is hidden. */
    check(huntersCopy(full, strlen(full), copy, &error) && strcmp(copy, "HLO.... MPA.... TMA.... EBR.... VC?....") == 0,
          "the hunters' copy");
    GameView fresh = newGame();
    check(fresh->score == 366, "new game");
    disposeGame(fresh);
    /* Exits nonzero when any check failed. */
    return failures == 0 ? 0 : 1;
}
