// The hunter's view: the state its past plays lead to, checked against the game driver; reachable
// places as the catalogue gives them; malformed plays; messages; and allocation failure.
#include "HunterView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "failingMalloc.h"
#include "viewChecks.h"

namespace {

struct View {
    HunterView hv;
    explicit View(const char *plays, PlayerMessage *messages = nullptr) : hv(newHunterView(plays, messages)) {}
    ~View() { disposeHunterView(hv); }
    View(const View &) = delete;
    View &operator=(const View &) = delete;
};

std::vector<int> trailOf(HunterView hv, PlayerID player) {
    LocationID trail[TRAIL_SIZE + 1];
    std::fill(std::begin(trail), std::end(trail), PARIS);
    giveMeTheTrail(hv, player, trail);
    EXPECT_EQ(trail[TRAIL_SIZE], PARIS) << "room for six only";
    return {trail, trail + TRAIL_SIZE};
}

TEST(HunterView, NoPlaysGiveTheStartingState) {
    for (const char *plays : {"", static_cast<const char *>(nullptr)}) {
        View v(plays);
        ASSERT_NE(v.hv, nullptr);
        EXPECT_EQ(giveMeTheRound(v.hv), 0);
        EXPECT_EQ(whoAmI(v.hv), PLAYER_LORD_HALVERN);
        EXPECT_EQ(giveMeTheScore(v.hv), 366);
        for (int p = 0; p < NUM_PLAYERS; p++) {
            const auto who = static_cast<PlayerID>(p);
            EXPECT_EQ(howHealthyIs(v.hv, who), p == PLAYER_VORLAC ? 40 : 9) << p;
            EXPECT_EQ(whereIs(v.hv, who), -1) << p;
            EXPECT_EQ(trailOf(v.hv, who), std::vector<int>(TRAIL_SIZE, -1)) << p;
            EXPECT_EQ(v.hv->player[p]->availableLoc, nullptr);
        }
    }
}

TEST(HunterView, AgreesWithTheDriverOnEveryField) {
    for (const std::string &plays : pastPlaysTable) {
        Replayed driver(plays);
        View v(plays.c_str());
        ASSERT_NE(driver.gv, nullptr) << plays;
        ASSERT_NE(v.hv, nullptr) << plays;
        EXPECT_EQ(giveMeTheRound(v.hv), driver.gv->round) << plays;
        EXPECT_EQ(giveMeTheScore(v.hv), driver.gv->score) << plays;
        EXPECT_EQ(whoAmI(v.hv), driver.gv->currentPl) << plays;
        for (int p = 0; p < NUM_PLAYERS; p++) {
            const auto who = static_cast<PlayerID>(p);
            const pView want = driver.gv->players[p];
            EXPECT_EQ(howHealthyIs(v.hv, who), want->health) << plays << " player " << p;
            EXPECT_EQ(whereIs(v.hv, who), want->location) << plays << " player " << p;
            EXPECT_EQ(trailOf(v.hv, who), std::vector<int>(want->loc_history, want->loc_history + TRAIL_SIZE))
                << plays << " player " << p;
        }
    }
}

TEST(HunterView, WhoAmIIsThePlayerToMove) {
    const struct {
        const char *plays;
        PlayerID me;
    } cases[] = {
        {"HLO....", PLAYER_DR_MERROW},
        {"HLO.... MPA.... TMA....", PLAYER_ELKA_CORVEN},
        {"HLO.... MPA.... TMA.... EBR....", PLAYER_VORLAC},  // no hunter is to move
        {"HLO.... MPA.... TMA.... EBR.... VC?", PLAYER_LORD_HALVERN},
    };
    for (const auto &c : cases) {
        View v(c.plays);
        EXPECT_EQ(whoAmI(v.hv), c.me) << c.plays;
    }
}

TEST(HunterView, ReachablePlacesAreTheCataloguesFromTheRealLocation) {
    for (const std::string &plays : pastPlaysTable) {
        View v(plays.c_str());
        for (int flags = 0; flags < 8; flags++) {
            const bool road = flags & 1, rail = flags & 2, sea = flags & 4;
            const int me = whoAmI(v.hv);
            const int at = whereIs(v.hv, whoAmI(v.hv));
            requests.clear();
            int count = -7;
            LocationID *mine = whereCanIgo(v.hv, &count, road, rail, sea);
            EXPECT_EQ(v.hv->player[me]->availableLoc, mine);
            EXPECT_EQ(taken(mine, count), catalogueAnswer(366, v.hv->round, at, road, rail, sea)) << plays << flags;
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0], (Request{v.hv->score, v.hv->round, at, road, rail, sea, &count}));
            for (int p = 0; p < NUM_PLAYERS; p++) {
                const auto who = static_cast<PlayerID>(p);
                LocationID *theirs = whereCanTheyGo(v.hv, &count, who, road, rail, sea);
                EXPECT_EQ(v.hv->player[p]->availableLoc, theirs) << "the latest answer is kept";
                EXPECT_EQ(taken(theirs, count), catalogueAnswer(366, v.hv->round, whereIs(v.hv, who), road, rail, sea))
                    << plays << " player " << p;
            }
        }
    }
    // A hunter who has moved has somewhere to go: the answer is not the empty one of location -1.
    View v("HLO....");
    int count = 0;
    free(whereCanTheyGo(v.hv, &count, PLAYER_LORD_HALVERN, true, false, false));
    EXPECT_EQ(count, 3) << "Manchester, Plymouth and Swansea";
}

TEST(HunterView, QueriesAnswerTheRecord) {
    View v("");
    HunterView hv = v.hv;
    hv->round = 4;
    hv->score = 300;
    hv->curr_pos = PLAYER_VAN_TORREK;
    hv->player[3]->health = -2;
    hv->player[3]->location = SEA_UNKNOWN;
    hv->player[3]->loc_history[5] = ROME;
    hv->player[PLAYER_VAN_TORREK]->location = PARIS;
    EXPECT_EQ(giveMeTheRound(hv), 4);
    EXPECT_EQ(giveMeTheScore(hv), 300);
    EXPECT_EQ(whoAmI(hv), PLAYER_VAN_TORREK);
    EXPECT_EQ(howHealthyIs(hv, PLAYER_ELKA_CORVEN), -2);
    EXPECT_EQ(whereIs(hv, PLAYER_ELKA_CORVEN), SEA_UNKNOWN);
    EXPECT_EQ(trailOf(hv, PLAYER_ELKA_CORVEN)[5], ROME);
    requests.clear();
    int count = 0;
    free(whereCanIgo(hv, &count, false, true, false));
    free(whereCanTheyGo(hv, &count, PLAYER_ELKA_CORVEN, false, false, true));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], (Request{300, 4, PARIS, false, true, false, &count}));
    EXPECT_EQ(requests[1], (Request{300, 4, SEA_UNKNOWN, false, false, true, &count}));
}

TEST(HunterView, DisposingLeavesTheAnswersWithTheCaller) {
    HunterView hv = newHunterView("HLO....", nullptr);
    int count;
    LocationID *answer = whereCanTheyGo(hv, &count, PLAYER_LORD_HALVERN, true, true, true);
    disposeHunterView(hv);
    EXPECT_EQ(answer[count - 1], SWANSEA) << "still the caller's to read";
    free(answer);
    disposeHunterView(nullptr);
}

TEST(HunterView, MalformedPlaysGiveNoView) {
    for (const std::string &plays : malformedPlays) EXPECT_EQ(newHunterView(plays.c_str(), nullptr), nullptr) << plays;
}

TEST(HunterViewDeathTest, AQueryWithoutAViewFailsLoudly) {
    EXPECT_DEATH(giveMeTheRound(newHunterView("VCD", nullptr)),
                 "HunterView.cpp:[0-9]+: giveMeTheRound: Assertion `hv != NULL' failed.");
    EXPECT_DEATH(whereIs(nullptr, PLAYER_VORLAC), "whereIs: Assertion `hv != NULL' failed.");
    EXPECT_DEATH(giveMeTheScore(nullptr), "giveMeTheScore: Assertion `hv != NULL' failed.");
}

TEST(HunterView, KeepsOneMessagePerPlay) {
    PlayerMessage messages[6] = {"hello", "", "follow me", "north", "catch me"};
    messages[5][0] = 'x';  // beyond the plays: never read
    View v("HLO.... MPA.... TMA.... EBR.... VC?", messages);
    std::fill(std::begin(messages[0]), std::end(messages[0]), 'z');  // the view keeps its own copy
    EXPECT_STREQ(giveMeTheMessage(v.hv, 0), "hello");
    EXPECT_STREQ(giveMeTheMessage(v.hv, 1), "");
    EXPECT_STREQ(giveMeTheMessage(v.hv, 4), "catch me");
    EXPECT_EQ(giveMeTheMessage(v.hv, 5), nullptr);
    EXPECT_EQ(giveMeTheMessage(v.hv, -1), nullptr);

    // A text that fills its 100 characters is cut to 99, so that it ends.
    View full("HLO....", messages);
    EXPECT_EQ(std::string(giveMeTheMessage(full.hv, 0)), std::string(99, 'z'));

    View silent("HLO.... MPA....");
    EXPECT_STREQ(giveMeTheMessage(silent.hv, 1), "");
    View none("");
    EXPECT_EQ(giveMeTheMessage(none.hv, 0), nullptr);
}

TEST(HunterViewDeathTest, AllocationFailureEndsWithStatus71) {
    for (int made : {0, 1, 5}) {
        EXPECT_EXIT(
            {
                failMallocAfter(made);
                newHunterView("", nullptr);
            },
            ::testing::ExitedWithCode(71), "couldn't allocate HunterView: Cannot allocate memory")
            << made << " allocations succeeded";
    }
}

}  // namespace
