// The fugitive's view: a record to hold and fixed answers to every question.
#include "VorlacView.h"

#include <err.h>
#include <stdlib.h>

extern "C" {

VorlacView newVorlacView(const char *pastPlays, PlayerMessage *messages) {
    (void)pastPlays;
    (void)messages;
    auto dv = static_cast<VorlacView>(malloc(sizeof(struct vorlacView)));
    if (dv == nullptr) err(71, "couldn't allocate VorlacView)");
    return dv;
}

void disposeVorlacView(VorlacView toBeDeleted) { free(toBeDeleted); }

Round giveMeTheRound(VorlacView) { return 0; }

int giveMeTheScore(VorlacView) { return 0; }

int howHealthyIs(VorlacView, PlayerID) { return 0; }

LocationID whereIs(VorlacView, PlayerID) { return static_cast<LocationID>(0); }

void lastMove(VorlacView, PlayerID, LocationID *, LocationID *) {}

void whatsThere(VorlacView, LocationID, int *, int *) {}

void giveMeTheTrail(VorlacView, PlayerID, LocationID *) {}

LocationID *whereCanIgo(VorlacView, int *, bool, bool) { return nullptr; }

LocationID *whereCanTheyGo(VorlacView, int *numLocations, PlayerID, bool, bool, bool) {
    *numLocations = 0;
    return nullptr;
}

}  // extern "C"
