// The per-play rules on a game state set up as a caller would: record, playerAlloc, init.
#include "updateGame.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "failingMalloc.h"

namespace {

using Trail = std::array<int, 6>;
// -1 in every entry is how an empty trail reads.
constexpr Trail emptyTrail = {-1, -1, -1, -1, -1, -1};

// Each test gets a fresh state. init runs after playerAlloc because it resets the player records,
// which is also why tests call it again to start each case over.
class TurnRules : public ::testing::Test {
protected:
    void SetUp() override {
        gv = static_cast<GameView>(malloc(sizeof *gv));
        playerAlloc(gv);
        init(gv);
    }
    void TearDown() override {
        // The player records are separate allocations, freed before the view that points to them.
        for (pView p : gv->players) free(p);
        free(gv);
    }

    // One play's location field, with the fugitive's sea rules after it, as the driver applies it.
    void move(int player, const char *field) {
        // The code buffer is filled by updatePlayerLocation and then handed to seaAction, with its
        // third character kept as the terminator.
        char loc[3] = {'\0', '\0', '\0'};
        updatePlayerLocation(gv, player, loc, field);
        if (player == PLAYER_VORLAC) seaAction(gv, loc, field);
    }
    pView player(int p) { return gv->players[p]; }
    // Copies the six-entry history into a std::array, so whole trails can be compared and printed.
    Trail trail(int p) {
        Trail t;
        std::copy(std::begin(player(p)->loc_history), std::end(player(p)->loc_history), t.begin());
        return t;
    }

    GameView gv = nullptr;
};

TEST_F(TurnRules, StartingState) {
    EXPECT_EQ(gv->score, 366);
    EXPECT_EQ(gv->round, 0);
    EXPECT_EQ(gv->currentPl, 0);
    const int health[] = {9, 9, 9, 9, 40};
    for (int p = 0; p < NUM_PLAYERS; p++) {
        EXPECT_EQ(player(p)->health, health[p]) << p;
        EXPECT_EQ(player(p)->location, -1) << p;
        EXPECT_EQ(trail(p), emptyTrail) << p;
    }
}

// Trace: from 9, "TTTT" costs 4 traps × 2 = 8, leaving 1 in London. "TT.." costs 4 more, leaving
// -3, and that sends him to the hospital. His next move brings him back to 9 health.
TEST_F(TurnRules, AHunterOutOfHealthGoesToHospitalAndComesBackWell) {
    move(PLAYER_DR_MERROW, "LO");
    hunterTrap(gv, "TTTT", PLAYER_DR_MERROW);
    EXPECT_EQ(player(1)->health, 1);
    EXPECT_EQ(player(1)->location, LONDON);

    hunterTrap(gv, "TT..", PLAYER_DR_MERROW);
    EXPECT_EQ(player(1)->health, -3);
    EXPECT_EQ(player(1)->location, ST_JOSEPH_AND_ST_MARYS);
    EXPECT_EQ(trail(1), (Trail{LONDON, -1, -1, -1, -1, -1})) << "the hospital stays out of the trail";

    move(PLAYER_DR_MERROW, "PA");
    EXPECT_EQ(player(1)->health, 9);
    EXPECT_EQ(player(1)->location, PARIS);
    EXPECT_EQ(trail(1), (Trail{PARIS, LONDON, -1, -1, -1, -1}));

    // Once he has left, moving again does not heal him a second time.
    move(PLAYER_DR_MERROW, "BU");
    EXPECT_EQ(player(1)->health, 9);
}

// Each trap costs 2 and a fugitive encounter costs 4: 8 falls to 0, which still counts as out of
// health, while 9 falls to 1 and stays. Likewise 4 falls to 0 but 5 falls to 1. -3 goes even with
// no encounter. In every case the trail keeps only Rome.
TEST_F(TurnRules, TheHospitalTakesHuntersAtZeroHealthOrBelow) {
    const struct {
        int health;
        const char *field;
        int location;
    } cases[] = {
        {8, "TTTT", ST_JOSEPH_AND_ST_MARYS}, {9, "TTTT", ROME}, {4, "D...", ST_JOSEPH_AND_ST_MARYS},
        {5, "D...", ROME}, {-3, "....", ST_JOSEPH_AND_ST_MARYS},
    };
    for (const auto &c : cases) {
        init(gv);
        move(PLAYER_LORD_HALVERN, "RO");
        player(0)->health = c.health;
        hunterTrap(gv, c.field, PLAYER_LORD_HALVERN);
        EXPECT_EQ(player(0)->location, c.location) << c.health << " " << c.field;
        EXPECT_EQ(trail(0), (Trail{ROME, -1, -1, -1, -1, -1}));
    }
}

// Moving into JM by choice neither heals nor hides it: JM enters the trail, and health comes back
// only on the move out.
TEST_F(TurnRules, HealthComesBackOnlyWhenLeavingTheHospital) {
    player(2)->health = 3;
    move(PLAYER_VAN_TORREK, "JM");
    EXPECT_EQ(player(2)->health, 3) << "arriving heals nothing";
    move(PLAYER_VAN_TORREK, "ZA");
    EXPECT_EQ(player(2)->health, 9);
    EXPECT_EQ(trail(2), (Trail{ZAGREB, ST_JOSEPH_AND_ST_MARYS, -1, -1, -1, -1}));
}

// A trap costs the hunter 2. Meeting the fugitive costs the hunter 4 and the fugitive 10. V and
// unknown characters cost nothing. For example "T.D." costs 2+4 = 6 and 10.
TEST_F(TurnRules, EncountersChargeTheHunterAndTheFugitive) {
    const struct {
        const char *field;
        int hunterLoss, fugitiveLoss;
    } cases[] = {
        {"DD..", 8, 20}, {"V...", 0, 0}, {"....", 0, 0}, {"T.D.", 6, 10},
        {"TTT.", 6, 0},  {"xyz!", 0, 0}, {"D...", 4, 10}, {"...T", 2, 0},
    };
    for (const auto &c : cases) {
        init(gv);
        move(PLAYER_ELKA_CORVEN, "VI");
        hunterTrap(gv, c.field, PLAYER_ELKA_CORVEN);
        EXPECT_EQ(player(3)->health, 9 - c.hunterLoss) << c.field;
        EXPECT_EQ(player(4)->health, 40 - c.fugitiveLoss) << c.field;
        EXPECT_EQ(player(3)->location, VIENNA) << c.field;
        for (int p = 0; p < 3; p++) EXPECT_EQ(player(p)->health, 9) << "only the play's hunter pays";
    }
}

// -1 and then -5 leave him in Madrid, because lossHealth never sends anyone to the hospital. The
// fugitive's 10 is charged as well, and V costs nothing.
TEST_F(TurnRules, LossHealthChargesOneEncounterWithoutHospital) {
    move(PLAYER_LORD_HALVERN, "MA");
    player(0)->health = 1;
    lossHealth(gv, PLAYER_LORD_HALVERN, 'T');
    EXPECT_EQ(player(0)->health, -1);
    EXPECT_EQ(player(0)->location, MADRID);
    lossHealth(gv, PLAYER_LORD_HALVERN, 'D');
    EXPECT_EQ(player(0)->health, -5);
    EXPECT_EQ(player(4)->health, 30);
    lossHealth(gv, PLAYER_LORD_HALVERN, 'V');
    EXPECT_EQ(player(0)->health, -5);
}

// The unknown sea and named seas cost 2. Cities, hide, teleport, unknown codes and the invalid D0
// and D6 cost nothing on an empty trail.
TEST_F(TurnRules, TheFugitivePaysForTimeAtSea) {
    const struct {
        const char *field;
        int loss;
    } cases[] = {
        {"S?", 2}, {"NS", 2}, {"AO", 2}, {"TS", 2}, {"C?", 0}, {"HI", 0},
        {"TP", 0}, {"PA", 0}, {"CV", 0}, {"ZZ", 0}, {"D0", 0}, {"D6", 0},
    };
    for (const auto &c : cases) {
        init(gv);
        move(PLAYER_VORLAC, c.field);
        EXPECT_EQ(player(4)->health, 40 - c.loss) << c.field;
    }
}

TEST_F(TurnRules, ADoubleBackPaysWhenTheTrailEntryItGoesBackToIsASea) {
    // Entry n is counted from the entry the double back itself takes, so "D2" after moves X, Y
    // goes back to X.
    const struct {
        const char *name;
        std::vector<const char *> before;
        const char *back;
        int loss;
    } cases[] = {
        {"back to a sea", {"NS", "PA"}, "D2", 2},
        {"back to an unknown sea", {"S?", "PA"}, "D2", 2},
        {"back to an unknown city", {"C?", "PA"}, "D2", 0},
        {"back to land", {"LO", "PA"}, "D2", 0},
        {"the sea is one entry too new", {"PA", "NS"}, "D2", 0},
        {"back one to a sea", {"PA", "NS"}, "D1", 2},
        {"back five", {"MS", "BA", "SR", "MA", "LS"}, "D5", 2},
        {"back beyond the moves so far", {}, "D3", 0},
        {"back to a double back", {"D1", "PA"}, "D2", 0},
        {"no double back by six", {"NS", "NS", "NS", "NS", "NS", "NS"}, "D6", 0},
        {"no double back by zero", {"NS", "NS"}, "D0", 0},
    };
    for (const auto &c : cases) {
        init(gv);
        // The moves before the double back build the fugitive's trail, and their own sea costs are
        // charged here.
        for (const char *field : c.before) move(PLAYER_VORLAC, field);
        const int before = player(4)->health;
        move(PLAYER_VORLAC, c.back);
        // The loss is measured from the health just before the double back, so only its own cost
        // is compared.
        EXPECT_EQ(before - player(4)->health, c.loss) << c.name;
    }
}

TEST_F(TurnRules, DoubleBackReadsTheFugitivesTrail) {
    const struct {
        int entry, loss;
    } cases[] = {{SEA_UNKNOWN, 2}, {IONIAN_SEA, 2}, {CITY_UNKNOWN, 0}, {ROME, 0}, {-1, 0}};
    // Only the fugitive's entry at index 4 decides the cost when 4 is passed. Any sea costs 2,
    // while cities, the unknown city and an empty entry cost 0.
    for (const auto &c : cases) {
        init(gv);
        player(4)->loc_history[4] = c.entry;
        player(0)->loc_history[4] = SEA_UNKNOWN;  // another player's trail must not count
        doubleBack(gv, 4);
        EXPECT_EQ(player(4)->health, 40 - c.loss) << c.entry;
    }
}

// playerAlloc exits with status 71 and the message, both when its first record fails and when some
// are made before the failure.
TEST(TurnRulesDeathTest, AMissingPlayerRecordEndsWithStatus71) {
    static struct gameView record;  // a root, so the records made before the failure are not leaks
    for (int made : {0, 3}) {
        EXPECT_EXIT(
            {
                failMallocAfter(made);
                playerAlloc(&record);
            },
            ::testing::ExitedWithCode(71), "couldn't allocate player record: Cannot allocate memory")
            << made;
    }
}

}  // namespace
