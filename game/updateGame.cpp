// The per-play rules: moves and trails, encounters, the hospital, and the fugitive's time at sea.
#include "updateGame.h"

#include <err.h>
#include <stdlib.h>
#include <string.h>

#include "Places.h"
#include "engine.h"
#include "updateLocation.h"

namespace {

// Health costs: trapHarm is what a trap costs a hunter, hunterMeetingHarm and fugitiveMeetingHarm
// are what a meeting costs each side, and seaHarm is what the fugitive pays per sea charge.
constexpr int trapHarm = 2;
constexpr int hunterMeetingHarm = 4;
constexpr int fugitiveMeetingHarm = 10;
constexpr int seaHarm = 2;

// Health has no floor here, so repeated sea charges can drive the fugitive's health below zero.
void chargeSea(GameView gv) { gv->players[PLAYER_VORLAC]->health -= seaHarm; }

}  // namespace

extern "C" {

void playerAlloc(GameView gv) {
    for (int p = 0; p < NUM_PLAYERS; p++) {
        // sizeof of the pointee is taken without dereferencing, so it is safe on the still-unset
        // pointer.
        gv->players[p] = static_cast<pView>(malloc(sizeof *gv->players[p]));
        if (gv->players[p] == nullptr) err(71, "couldn't allocate player record");
    }
}

// engine::startPlayers writes into the player records, so playerAlloc must already have run.
void init(GameView gv) {
    gv->score = engine::score;
    gv->round = 0;
    gv->currentPl = PLAYER_LORD_HALVERN;
    engine::startPlayers(gv->players);
}

// A 'D' charges the fugitive at once and returns the hunter's share, so each call for 'D' changes
// health on both sides.
int strToHunterHarm(GameView gv, char encounter) {
    switch (encounter) {
    case 'D':
        gv->players[PLAYER_VORLAC]->health -= fugitiveMeetingHarm;
        return hunterMeetingHarm;
    case 'T':
        return trapHarm;
    default:
        return 0;
    }
}

void hunterTrap(GameView gv, const char *start, int Player) {
    int harm = 0;
    // For the field "TD..", the harm is 2 + 4 + 0 + 0 = 6 to the hunter and 10 to the fugitive, so
    // a hunter at 9 drops to 3.
    for (int i = 0; i < 4; i++) harm += strToHunterHarm(gv, start[i]);
    pView hunter = gv->players[Player];
    hunter->health -= harm;
    // Only the location is moved to the hospital; health is restored when the next
    // updatePlayerLocation finds the player there.
    if (hunter->health <= 0) hunter->location = abbrevToID("JM");
}

// Unlike hunterTrap, this never moves the player to the hospital, whatever its health becomes.
void lossHealth(GameView gv, int Player, char encounter) {
    gv->players[Player]->health -= strToHunterHarm(gv, encounter);
}

void updatePlayerLocation(GameView gv, int player, char *loc, const char *start) {
    pView who = gv->players[player];
    // This must run before putLocation overwrites the location, because it is the only point where
    // leaving the hospital is seen; it applies to any player recorded there.
    if (who->location == ST_JOSEPH_AND_ST_MARYS) who->health = engine::hunterHealth;
    putLocation(loc, &who->location, start);
    moveArray(who->loc_history, who->location);
}

void doubleBack(GameView gv, int back) {
    // The entry is read after moveArray has pushed this move, so for "D2" it is loc_history[2].
    int h = gv->players[PLAYER_VORLAC]->loc_history[back];
    // An entry that is not a place is charged only when its abbreviation is "S?".
    if (engine::isPlace(h)) {
        if (idToType(static_cast<LocationID>(h)) == SEA) chargeSea(gv);
    } else if (strcmp(idToAbbrev(static_cast<LocationID>(h)), "S?") == 0) {
        chargeSea(gv);
    }
}

void seaAction(GameView gv, const char *loc, const char *start) {
    if (strToId(loc) == SEA_UNKNOWN) {
        chargeSea(gv);
    } else {
        LocationID place = abbrevToID(loc);
        if (place != NOWHERE && idToType(place) == SEA) chargeSea(gv);
    }
    // Only "D1" to "D5" trigger the lookup; any other second character charges nothing more.
    if (start[0] == 'D' && start[1] >= '1' && start[1] <= '5') doubleBack(gv, start[1] - '0');
}

}  // extern "C"
