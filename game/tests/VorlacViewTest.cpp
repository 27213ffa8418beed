// The fugitive's view: fixed answers, untouched outputs, and the end when it cannot be allocated.
#include "VorlacView.h"

#include <gtest/gtest.h>

#include "failingMalloc.h"

namespace {

TEST(VorlacView, AnswersAreFixedWhateverThePastPlays) {
    PlayerMessage messages[1] = {"catch me"};
    for (const char *plays : {"", "HLO.... MPA.... TMA.... EBR.... VC?", "garbage"}) {
        VorlacView dv = newVorlacView(plays, messages);
        ASSERT_NE(dv, nullptr);
        EXPECT_EQ(giveMeTheRound(dv), 0);
        EXPECT_EQ(giveMeTheScore(dv), 0);
        for (int p = 0; p < NUM_PLAYERS; p++) {
            EXPECT_EQ(howHealthyIs(dv, static_cast<PlayerID>(p)), 0);
            EXPECT_EQ(whereIs(dv, static_cast<PlayerID>(p)), 0);
        }
        disposeVorlacView(dv);
    }
}

TEST(VorlacView, OutputsAreLeftAsTheCallerSetThem) {
    VorlacView dv = newVorlacView("", nullptr);
    LocationID start = ROME, end = PARIS;
    lastMove(dv, PLAYER_DR_MERROW, &start, &end);
    EXPECT_EQ(start, ROME);
    EXPECT_EQ(end, PARIS);

    int traps = 5, vamps = 6;
    whatsThere(dv, LONDON, &traps, &vamps);
    EXPECT_EQ(traps, 5);
    EXPECT_EQ(vamps, 6);

    LocationID trail[6] = {ROME, ROME, ROME, ROME, ROME, ROME};
    giveMeTheTrail(dv, PLAYER_VORLAC, trail);
    for (LocationID entry : trail) EXPECT_EQ(entry, ROME);

    int count = 9;
    EXPECT_EQ(whereCanIgo(dv, &count, true, true), nullptr);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(whereCanTheyGo(dv, &count, PLAYER_VAN_TORREK, true, true, true), nullptr);
    EXPECT_EQ(count, 0);
    disposeVorlacView(dv);
}

TEST(VorlacViewDeathTest, AllocationFailureEndsWithStatus71) {
    EXPECT_EXIT(
        {
            failMallocAfter(0);
            newVorlacView("", nullptr);
        },
        ::testing::ExitedWithCode(71), "couldn't allocate VorlacView\\): Cannot allocate memory");
}

}  // namespace
