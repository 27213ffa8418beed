// The hunter's view against a recording Connections (defined here, so the catalogue's own is not
// linked): what the view asks the catalogue and what it does with the answer.
#include "HunterView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "failingMalloc.h"

namespace {

struct Request {
    int score;
    Round round;
    int from;
    bool road, rail, sea;
    int *numLocations;
    bool operator==(const Request &) const = default;
};
std::vector<Request> requests;

}  // namespace

extern "C" LocationID *Connections(int score, Round round, LocationID from, bool road, bool rail, bool sea,
                                   int *numLocations) {
    requests.push_back({score, round, from, road, rail, sea, numLocations});
    *numLocations = 2;
    auto *places = static_cast<LocationID *>(malloc(2 * sizeof(LocationID)));
    places[0] = PARIS;
    places[1] = ROME;
    return places;
}

namespace {

class HunterViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        requests.clear();
        hv = newHunterView("", nullptr);
    }
    void TearDown() override { disposeHunterView(hv); }
    HunterView hv = nullptr;
};

TEST(HunterViewStart, ANewViewIgnoresThePastPlays) {
    PlayerMessage messages[3] = {"hello", "", "follow me"};
    for (const char *plays : {"", "HLO.... MPA.... TMA.... EBR.... VC?", "garbage"}) {
        HunterView hv = newHunterView(plays, messages);
        EXPECT_EQ(giveMeTheRound(hv), 0);
        EXPECT_EQ(whoAmI(hv), PLAYER_LORD_HALVERN);
        EXPECT_EQ(giveMeTheScore(hv), 366);
        for (int p = 0; p < NUM_PLAYERS; p++) {
            const auto who = static_cast<PlayerID>(p);
            EXPECT_EQ(howHealthyIs(hv, who), p == PLAYER_VORLAC ? 40 : 9) << p;
            EXPECT_EQ(whereIs(hv, who), -1) << p;
            LocationID trail[7];
            std::fill(std::begin(trail), std::end(trail), PARIS);
            giveMeTheTrail(hv, who, trail);
            for (int i = 0; i < 6; i++) EXPECT_EQ(trail[i], -1) << p;
            EXPECT_EQ(trail[6], PARIS) << "room for six only";
        }
        disposeHunterView(hv);
    }
}

TEST_F(HunterViewTest, QueriesAnswerTheRecord) {
    hv->round = 4;
    hv->score = 300;
    hv->curr_pos = PLAYER_VAN_TORREK;
    hv->player[3]->health = -2;
    hv->player[3]->location = SEA_UNKNOWN;
    hv->player[3]->loc_history[5] = ROME;
    EXPECT_EQ(giveMeTheRound(hv), 4);
    EXPECT_EQ(giveMeTheScore(hv), 300);
    EXPECT_EQ(whoAmI(hv), PLAYER_VAN_TORREK);
    EXPECT_EQ(howHealthyIs(hv, PLAYER_ELKA_CORVEN), -2);
    EXPECT_EQ(whereIs(hv, PLAYER_ELKA_CORVEN), SEA_UNKNOWN);
    LocationID trail[6];
    giveMeTheTrail(hv, PLAYER_ELKA_CORVEN, trail);
    EXPECT_EQ(trail[5], ROME);
}

TEST_F(HunterViewTest, ReachablePlacesComeFromConnectionsUnchanged) {
    int count = -7;
    LocationID *mine = whereCanIgo(hv, &count, true, false, true);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], (Request{366, 0, -1, true, false, true, &count}));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(std::vector<int>(mine, mine + count), (std::vector<int>{PARIS, ROME}));
    EXPECT_EQ(hv->player[PLAYER_LORD_HALVERN]->availableLoc, mine);

    LocationID *theirs = whereCanTheyGo(hv, &count, PLAYER_LORD_HALVERN, true, false, true);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1], requests[0]) << "both queries ask the same for the view's own player";
    ASSERT_EQ(count, 2);
    EXPECT_EQ(std::vector<int>(theirs, theirs + count), (std::vector<int>{PARIS, ROME}));
    EXPECT_EQ(hv->player[PLAYER_LORD_HALVERN]->availableLoc, theirs) << "the latest answer is kept";
    free(mine);
    free(theirs);
}

TEST_F(HunterViewTest, TheQueriesAskAboutTheRightPlayer) {
    hv->score = 120;
    hv->round = 7;
    hv->curr_pos = PLAYER_DR_MERROW;
    hv->player[PLAYER_DR_MERROW]->location = PARIS;
    hv->player[PLAYER_VORLAC]->location = CASTLE_VORLAC;
    int count = 0;
    free(whereCanIgo(hv, &count, false, true, false));
    LocationID *theirs = whereCanTheyGo(hv, &count, PLAYER_VORLAC, false, false, true);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], (Request{120, 7, PARIS, false, true, false, &count}));
    EXPECT_EQ(requests[1], (Request{120, 7, CASTLE_VORLAC, false, false, true, &count}));
    EXPECT_EQ(hv->player[PLAYER_VORLAC]->availableLoc, theirs);
    free(theirs);
}

TEST(HunterViewDispose, LeavesTheAnswersWithTheCaller) {
    HunterView hv = newHunterView("", nullptr);
    int count;
    LocationID *answer = whereCanIgo(hv, &count, true, true, true);
    disposeHunterView(hv);
    EXPECT_EQ(answer[1], ROME) << "still the caller's to read";
    free(answer);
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
