// The fugitive's view: the state its past plays lead to, checked against the game driver; last
// moves, what was met where, reachable places; malformed plays; messages; allocation failure.
#include "VorlacView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "failingMalloc.h"
#include "viewChecks.h"

namespace {

struct View {
    VorlacView dv;
    explicit View(const char *plays, PlayerMessage *messages = nullptr) : dv(newVorlacView(plays, messages)) {}
    ~View() { disposeVorlacView(dv); }
    View(const View &) = delete;
    View &operator=(const View &) = delete;
};

std::vector<int> trailOf(VorlacView dv, PlayerID player) {
    LocationID trail[TRAIL_SIZE + 1];
    std::fill(std::begin(trail), std::end(trail), PARIS);
    giveMeTheTrail(dv, player, trail);
    EXPECT_EQ(trail[TRAIL_SIZE], PARIS) << "room for six only";
    return {trail, trail + TRAIL_SIZE};
}

std::vector<std::string> playsOf(const std::string &text) {
    std::vector<std::string> plays;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(" \t\n", at)) != std::string::npos) {
        const std::size_t end = text.find_first_of(" \t\n", at);
        plays.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end;
    }
    return plays;
}

TEST(VorlacView, NoPlaysGiveTheStartingState) {
    for (const char *plays : {"", static_cast<const char *>(nullptr)}) {
        View v(plays);
        ASSERT_NE(v.dv, nullptr);
        EXPECT_EQ(giveMeTheRound(v.dv), 0);
        EXPECT_EQ(giveMeTheScore(v.dv), 366);
        for (int p = 0; p < NUM_PLAYERS; p++) {
            const auto who = static_cast<PlayerID>(p);
            EXPECT_EQ(howHealthyIs(v.dv, who), p == PLAYER_VORLAC ? 40 : 9) << p;
            EXPECT_EQ(whereIs(v.dv, who), -1) << p << ": not 0, which is the Adriatic Sea";
            EXPECT_EQ(trailOf(v.dv, who), std::vector<int>(TRAIL_SIZE, -1)) << p;
            LocationID start = ROME, end = ROME;
            lastMove(v.dv, who, &start, &end);
            EXPECT_EQ(start, -1);
            EXPECT_EQ(end, -1);
        }
        EXPECT_EQ(v.dv->health, 40);
        EXPECT_EQ(v.dv->location, -1);
        EXPECT_EQ(v.dv->score, 366);
        EXPECT_EQ(v.dv->round, 0);
        EXPECT_EQ(v.dv->availableLoc, nullptr);
        int count = -7;
        EXPECT_TRUE(taken(whereCanIgo(v.dv, &count, true, true), count).empty());
        EXPECT_EQ(count, 0);
    }
}

TEST(VorlacView, AgreesWithTheDriverOnEveryField) {
    for (const std::string &text : pastPlaysTable) {
        Replayed driver(text);
        View v(text.c_str());
        ASSERT_NE(driver.gv, nullptr) << text;
        ASSERT_NE(v.dv, nullptr) << text;
        EXPECT_EQ(giveMeTheRound(v.dv), driver.gv->round) << text;
        EXPECT_EQ(giveMeTheScore(v.dv), driver.gv->score) << text;
        const std::vector<std::string> plays = playsOf(text);
        for (int p = 0; p < NUM_PLAYERS; p++) {
            const auto who = static_cast<PlayerID>(p);
            const pView want = driver.gv->players[p];
            EXPECT_EQ(howHealthyIs(v.dv, who), want->health) << text << " player " << p;
            EXPECT_EQ(whereIs(v.dv, who), want->location) << text << " player " << p;
            EXPECT_EQ(trailOf(v.dv, who), std::vector<int>(want->loc_history, want->loc_history + TRAIL_SIZE))
                << text << " player " << p;

            // The last move ends where the trail's newest entry says and starts where the player
            // stood before its last play: the driver's state after the plays before it.
            LocationID start = ROME, end = ROME;
            lastMove(v.dv, who, &start, &end);
            int last = -1;
            for (int i = 0; i < static_cast<int>(plays.size()); i++)
                if (i % NUM_PLAYERS == p) last = i;
            std::string before;
            for (int i = 0; i < last; i++) before += plays[i] + " ";
            Replayed earlier(before);
            EXPECT_EQ(start, last < 0 ? -1 : earlier.gv->players[p]->location) << text << " player " << p;
            EXPECT_EQ(end, last < 0 ? -1 : want->loc_history[0]) << text << " player " << p;
        }
        EXPECT_EQ(v.dv->health, howHealthyIs(v.dv, PLAYER_VORLAC));
        EXPECT_EQ(v.dv->location, whereIs(v.dv, PLAYER_VORLAC));
    }
}

TEST(VorlacView, LastMoveOutOfTheHospitalStartsThere) {
    View v("HLOTTTT MPA.... TMA.... EBR.... VS?\nHLOTT.. MCD.... TMA.... EBR.... VD1\nHPA....");
    LocationID start, end;
    lastMove(v.dv, PLAYER_LORD_HALVERN, &start, &end);
    EXPECT_EQ(start, ST_JOSEPH_AND_ST_MARYS);
    EXPECT_EQ(end, PARIS);
    lastMove(v.dv, PLAYER_VORLAC, &start, &end);
    EXPECT_EQ(start, SEA_UNKNOWN);
    EXPECT_EQ(end, DOUBLE_BACK_1);
    lastMove(v.dv, PLAYER_DR_MERROW, &start, &end);  // to "CD", which nobody knows
    EXPECT_EQ(start, PARIS);
    EXPECT_EQ(end, NOWHERE);
}

TEST(VorlacView, WhatsThereCountsWhatHuntersMetAtEachPlace) {
    View v("HLOTV.. MPA.... TLO.VVT EBRDT.. VC?\n"
           "HLOT... MPAVVVV TMA.... EBR.... VS?\n"
           "HZZTTTT MJMT...");  // nothing counts at a place nobody knows
    const struct {
        LocationID where;
        int traps, vamps;
    } cases[] = {
        {LONDON, 3, 3}, {PARIS, 0, 4}, {BERLIN, 1, 0}, {MADRID, 0, 0}, {ST_JOSEPH_AND_ST_MARYS, 1, 0},
        {NOWHERE, 0, 0}, {CITY_UNKNOWN, 0, 0}, {static_cast<LocationID>(71), 0, 0},
    };
    for (const auto &c : cases) {
        int traps = -7, vamps = -7;
        whatsThere(v.dv, c.where, &traps, &vamps);
        EXPECT_EQ(traps, c.traps) << c.where;
        EXPECT_EQ(vamps, c.vamps) << c.where;
    }
}

TEST(VorlacView, ReachablePlacesAreTheCataloguesFromTheRealLocation) {
    for (const std::string &plays : pastPlaysTable) {
        View v(plays.c_str());
        for (int flags = 0; flags < 8; flags++) {
            const bool road = flags & 1, rail = flags & 2, sea = flags & 4;
            const int at = whereIs(v.dv, PLAYER_VORLAC);
            requests.clear();
            int count = -7;
            LocationID *mine = whereCanIgo(v.dv, &count, road, sea);
            EXPECT_EQ(v.dv->availableLoc, reinterpret_cast<int *>(mine));
            EXPECT_EQ(taken(mine, count), catalogueAnswer(366, v.dv->round, at, road, false, sea)) << plays << flags;
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0], (Request{v.dv->score, v.dv->round, at, road, false, sea, &count}))
                << "the fugitive never takes the train";
            for (int p = 0; p < NUM_PLAYERS; p++) {
                const auto who = static_cast<PlayerID>(p);
                LocationID *theirs = whereCanTheyGo(v.dv, &count, who, road, rail, sea);
                EXPECT_EQ(v.dv->availableLoc, reinterpret_cast<int *>(theirs)) << "the latest answer is kept";
                EXPECT_EQ(taken(theirs, count), catalogueAnswer(366, v.dv->round, whereIs(v.dv, who), road, rail, sea))
                    << plays << " player " << p;
            }
        }
    }
    View v("HLO.... MPA.... TMA.... EBR.... VCV");
    int count = 0;
    free(whereCanIgo(v.dv, &count, true, true));
    EXPECT_EQ(count, 2) << "Galatz and Klausenburg";
}

TEST(VorlacView, MalformedPlaysGiveNoView) {
    for (const std::string &plays : malformedPlays) EXPECT_EQ(newVorlacView(plays.c_str(), nullptr), nullptr) << plays;
    disposeVorlacView(nullptr);
}

TEST(VorlacViewDeathTest, AQueryWithoutAViewFailsLoudly) {
    EXPECT_DEATH(giveMeTheScore(newVorlacView("garbage", nullptr)),
                 "VorlacView.cpp:[0-9]+: giveMeTheScore: Assertion `dv != NULL' failed.");
    int traps, vamps;
    EXPECT_DEATH(whatsThere(nullptr, ROME, &traps, &vamps), "whatsThere: Assertion `dv != NULL' failed.");
    LocationID start, end;
    EXPECT_DEATH(lastMove(nullptr, PLAYER_VORLAC, &start, &end), "lastMove: Assertion `dv != NULL' failed.");
    EXPECT_DEATH(giveMeTheMessage(nullptr, 0), "giveMeTheMessage: Assertion `dv != NULL' failed.");
}

TEST(VorlacView, KeepsOneMessagePerPlay) {
    PlayerMessage messages[5] = {"hello", "", "follow me", "north", "catch me"};
    View v("HLO.... MPA.... TMA.... EBR.... VC?", messages);
    messages[4][0] = 'X';
    EXPECT_STREQ(giveMeTheMessage(v.dv, 0), "hello");
    EXPECT_STREQ(giveMeTheMessage(v.dv, 4), "catch me");
    EXPECT_EQ(giveMeTheMessage(v.dv, 5), nullptr);
    View silent("HLO....");
    EXPECT_STREQ(giveMeTheMessage(silent.dv, 0), "");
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
