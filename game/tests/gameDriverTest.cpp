// Replaying whole past-plays strings: turn order, who pays for what, and refusing bad plays.
#include "gameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "failingMalloc.h"

namespace {

struct Replay {
    GameView gv;
    explicit Replay(const char *plays) : gv(replayPlays(plays, nullptr)) {}
    ~Replay() {
        if (gv != nullptr) disposeGame(gv);
    }
};

TEST(Replay, NothingToReplayIsTheStartingState) {
    for (const char *plays : {"", " \n\t "}) {
        Replay r(plays);
        ASSERT_NE(r.gv, nullptr);
        EXPECT_EQ(r.gv->round, 0);
        EXPECT_EQ(r.gv->currentPl, 0);
        EXPECT_EQ(r.gv->score, 366);
        EXPECT_EQ(r.gv->players[4]->health, 40);
    }
}

TEST(Replay, PlaysAdvanceTheTurnAndTheRound) {
    const struct {
        const char *plays;
        int round, currentPl;
    } cases[] = {
        {"HLO....", 0, 1},
        {"HLO.... MPA.... TMA.... EBR....", 0, 4},
        {"HLO.... MPA.... TMA.... EBR.... VC?", 1, 0},
        {"HLO.... MPA.... TMA.... EBR.... VC?\nHMN....", 1, 1},
    };
    for (const auto &c : cases) {
        Replay r(c.plays);
        ASSERT_NE(r.gv, nullptr) << c.plays;
        EXPECT_EQ(r.gv->round, c.round) << c.plays;
        EXPECT_EQ(r.gv->currentPl, c.currentPl) << c.plays;
        EXPECT_EQ(r.gv->score, 366) << "no scoring rule exists";
    }
}

TEST(Replay, EachPlayReachesItsOwnPlayer) {
    Replay r("HLOT... MPA.... TMATD.. EJMDDDD VNS\n"
             "HMN.... MBU.... TSR.... EZA.... VD1");
    ASSERT_NE(r.gv, nullptr);
    const struct {
        int health, location;
        std::array<int, 6> trail;
    } want[] = {
        {7, MANCHESTER, {MANCHESTER, LONDON, -1, -1, -1, -1}},
        {9, BRUSSELS, {BRUSSELS, PARIS, -1, -1, -1, -1}},
        {3, SARAGOSSA, {SARAGOSSA, MADRID, -1, -1, -1, -1}},
        // Four meetings sent Elka Corven to hospital; her next move restored her health.
        {9, ZAGREB, {ZAGREB, ST_JOSEPH_AND_ST_MARYS, -1, -1, -1, -1}},
        // 40 - 10 (one D) - 40 (four D) - 2 (North Sea) - 2 (double back to it)
        {-14, DOUBLE_BACK_1, {DOUBLE_BACK_1, NORTH_SEA, -1, -1, -1, -1}},
    };
    for (int p = 0; p < NUM_PLAYERS; p++) {
        pView player = r.gv->players[p];
        EXPECT_EQ(player->health, want[p].health) << playerName(static_cast<PlayerID>(p));
        EXPECT_EQ(player->location, want[p].location) << p;
        EXPECT_TRUE(std::equal(want[p].trail.begin(), want[p].trail.end(), player->loc_history)) << p;
    }
}

TEST(Replay, MalformedPlaysAreRefusedWhereTheyStand) {
    const struct {
        const char *plays;
        int play, line, column;
        const char *message;
    } cases[] = {
        {"XLO....", 1, 1, 1, "unknown player in play \"XLO....\"; a play starts with H, M, T, E or V"},
        {"hLO....", 1, 1, 1, "unknown player in play \"hLO....\"; a play starts with H, M, T, E or V"},
        {"MLO....", 1, 1, 1, "Dr Merrow (M) plays out of turn; Lord Halvern (H) is to move"},
        {"HLO.... MPA.... EMA....", 3, 1, 17, "Elka Corven (E) plays out of turn; Van Torrek (T) is to move"},
        {"HLO....\n  MPA...", 2, 2, 3,
         "\"MPA...\" has 6 characters; a hunter's play has 7 (letter, location, four encounters)"},
        {"HLO.... MPA.... TMA.... EBR.... VCD....", 5, 1, 33,
         "\"VCD....\" has 7 characters; the fugitive's play has 3 (letter, location)"},
        {"HLO.... MPA.... TMA.... EBR.... V", 5, 1, 33,
         "\"V\" has 1 characters; the fugitive's play has 3 (letter, location)"},
        {"HLO.....TTTTTTTTTTTTTTTTT", 1, 1, 1,
         "\"HLO.....TTTTTTTT...\" has 25 characters; a hunter's play has 7 (letter, location, four encounters)"},
        {"HLO....\n\n\t\x01LO....", 2, 3, 2,
         "unknown player in play \"\\x01LO....\"; a play starts with H, M, T, E or V"},
        // Shown whole up to 16 characters; DEL, a control byte and a byte above 0x7f escaped as one byte each.
        {"HLO.....TTTTTTTT", 1, 1, 1,
         "\"HLO.....TTTTTTTT\" has 16 characters; a hunter's play has 7 (letter, location, four encounters)"},
        {"HLO.....TTTTTTTTT", 1, 1, 1,
         "\"HLO.....TTTTTTTT...\" has 17 characters; a hunter's play has 7 (letter, location, four encounters)"},
        {"\x7f\x1f\xff" "O....", 1, 1, 1,
         "unknown player in play \"\\x7f\\x1f\\xffO....\"; a play starts with H, M, T, E or V"},
    };
    for (const auto &c : cases) {
        ReplayError error{};
        EXPECT_EQ(replayPlays(c.plays, &error), nullptr) << c.plays;
        EXPECT_EQ(error.play, c.play) << c.plays;
        EXPECT_EQ(error.line, c.line) << c.plays;
        EXPECT_EQ(error.column, c.column) << c.plays;
        EXPECT_STREQ(error.message, c.message);
    }
}

TEST(Replay, NamesOfPlacesAndMoves) {
    const struct {
        int id;
        const char *name;
    } cases[] = {{ADRIATIC_SEA, "Adriatic Sea"}, {ST_JOSEPH_AND_ST_MARYS, "St Joseph and St Marys"},
                 {ZURICH, "Zurich"}, {CITY_UNKNOWN, "unknown city"}, {DOUBLE_BACK_3, "double back 3"},
                 {TELEPORT, "teleport"}, {-1, "none"}, {71, "none"}, {109, "none"}};
    for (const auto &c : cases) EXPECT_STREQ(locationName(static_cast<LocationID>(c.id)), c.name);
}

TEST(ReplayDeathTest, AGameThatCannotBeAllocatedEndsWithStatus71) {
    EXPECT_EXIT(
        {
            failMallocAfter(0);
            newGame();
        },
        ::testing::ExitedWithCode(71), "couldn't allocate GameView: Cannot allocate memory");
}

}  // namespace
