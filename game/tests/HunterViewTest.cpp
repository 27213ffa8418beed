// The hunter's view: the state its past plays lead to, checked against the game driver; reachable
// places as the catalogue gives them; malformed plays; messages; and allocation failure.
#include "HunterView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "failingMalloc.h"
#include "randomGames.h"
#include "viewChecks.h"

namespace {

// Owns a hunter view and disposes of it when it goes out of scope. Copying is deleted so the same
// view is never disposed of twice.
struct View {
    HunterView hv;
    explicit View(const char *plays, PlayerMessage *messages = nullptr) : hv(newHunterView(plays, messages)) {}
    ~View() { disposeHunterView(hv); }
    View(const View &) = delete;
    View &operator=(const View &) = delete;
};

std::vector<int> trailOf(HunterView hv, PlayerID player) {
    // An extra seventh slot is seeded with PARIS as a sentinel. If giveMeTheTrail writes more than
    // six entries, the check below catches it.
    LocationID trail[TRAIL_SIZE + 1];
    std::fill(std::begin(trail), std::end(trail), PARIS);
    giveMeTheTrail(hv, player, trail);
    EXPECT_EQ(trail[TRAIL_SIZE], PARIS) << "room for six only";
    return {trail, trail + TRAIL_SIZE};
}

TEST(HunterView, NoPlaysGiveTheStartingState) {
    // Both an empty string and a null pointer must give the starting state.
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
            // No answer array is kept until a where-can query has been made.
            EXPECT_EQ(v.hv->player[p]->availableLoc, nullptr);
        }
    }
}

// Field by field against the driver on the same plays.
void agrees(const std::string &plays) {
    // The game driver's state for the same plays is the reference every field is compared against.
    Replayed driver(plays);
    View v(plays.c_str());
    ASSERT_NE(driver.gv, nullptr) << plays;
    ASSERT_NE(v.hv, nullptr) << plays;
    EXPECT_EQ(giveMeTheRound(v.hv), driver.gv->round) << plays;
    EXPECT_EQ(giveMeTheScore(v.hv), driver.gv->score) << plays;
    EXPECT_EQ(whoAmI(v.hv), driver.gv->currentPl) << plays;
    EXPECT_EQ(whoWon(v.hv), gameOutcome(driver.gv)) << plays;
    EXPECT_EQ(isGameOver(v.hv), gameOutcome(driver.gv) != GAME_GOES_ON) << plays;
    for (int p = 0; p < NUM_PLAYERS; p++) {
        const auto who = static_cast<PlayerID>(p);
        const pView want = driver.gv->players[p];
        EXPECT_EQ(howHealthyIs(v.hv, who), want->health) << plays << " player " << p;
        EXPECT_EQ(whereIs(v.hv, who), want->location) << plays << " player " << p;
        EXPECT_EQ(trailOf(v.hv, who), std::vector<int>(want->loc_history, want->loc_history + TRAIL_SIZE))
            << plays << " player " << p;
    }
    if (whoAmI(v.hv) != PLAYER_VORLAC) {  // with all travel, exactly the driver's legal places
        // Count starts at -1, so a count left unset would show as a mismatch.
        int count = -1;
        LocationID *places = whereCanIgo(v.hv, &count, true, true, true);
        EXPECT_EQ(taken(places, count), legalPlacesOf(driver.gv, whoAmI(v.hv))) << plays;
    }
}

TEST(HunterView, AgreesWithTheDriverOnEveryField) {
    for (const std::string &plays : pastPlaysTable) agrees(plays);
}

// What a hunter's program is given: the hunters' copy of random legal games, after every play.
TEST(HunterView, AgreesWithTheDriverOverRandomGames) {
    // Every prefix of each random game is checked, both as the full plays and as the hunters' copy
    // of them.
    for (const std::string &plays : randomPrefixes(randomGames(4, 14))) {
        agrees(plays);
        agrees(huntersCopyOf(plays));
    }
}

TEST(HunterView, SaysWhenTheGameIsOverAndWhoWon) {
    const struct {
        const char *plays;
        GameOutcome outcome;
    } cases[] = {
        {"", GAME_GOES_ON},
        {"HLOD... MLOD... TLOD...", GAME_GOES_ON},
        {"HLOD... MLOD... TLOD... ELOD...", HUNTERS_WIN},
    };
    for (const auto &c : cases) {
        View v(c.plays);
        EXPECT_EQ(whoWon(v.hv), c.outcome) << c.plays;
        EXPECT_EQ(isGameOver(v.hv), c.outcome != GAME_GOES_ON) << c.plays;
        int count = -1;
        // Only the count matters here, so the array is freed straight away.
        free(whereCanIgo(v.hv, &count, true, true, true));
        EXPECT_EQ(count == 0, c.outcome != GAME_GOES_ON) << "no place to go once it is over";
    }
    std::string scoreRunsOut;
    // 366 rounds of five plays each, one round per line; the score starts at 366. The case expects
    // the fugitive to have won after them.
    for (int i = 0; i < 366; i++) scoreRunsOut += "HLO.... MPA.... TMA.... EBR.... VC?\n";
    View v(scoreRunsOut.c_str());
    EXPECT_EQ(whoWon(v.hv), FUGITIVE_WINS);
    EXPECT_TRUE(isGameOver(v.hv));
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

TEST(HunterView, WhereCanIgoOffersTheLegalPlacesAmongTheCataloguesAnswer) {
    for (const std::string &plays : pastPlaysTable) {
        View v(plays.c_str());
        Replayed driver(plays);
        const PlayerID me = whoAmI(v.hv);
        const int at = whereIs(v.hv, me);
        const std::vector<int> legal = legalPlacesOf(driver.gv, me);
        // The three low bits give all eight road/rail/sea combinations; for example, flags 5 means
        // road and sea.
        for (int flags = 0; flags < 8; flags++) {
            const bool road = flags & 1, rail = flags & 2, sea = flags & 4;
            // The record of catalogue calls is cleared so that back() is a call made by this
            // query.
            requests.clear();
            // An arbitrary start value, so a count left unset would not match.
            int count = -7;
            LocationID *mine = whereCanIgo(v.hv, &count, road, rail, sea);
            // The view keeps the pointer it returned in the asking player's availableLoc.
            EXPECT_EQ(v.hv->player[me]->availableLoc, mine);
            // The rules ask the catalogue too; the view's own request comes last.
            ASSERT_FALSE(requests.empty());
            EXPECT_EQ(requests.back(), (Request{v.hv->score, v.hv->round, at, road, rail, sea, &count}));
            // The answer expected is the driver's legal places filtered by what the catalogue
            // gives for this location and these flags.
            EXPECT_EQ(taken(mine, count), legalAmong(legal, catalogueAnswer(366, v.hv->round, at, road, rail, sea), at))
                << plays << flags;
            for (int p = 0; p < NUM_PLAYERS; p++) {
                const auto who = static_cast<PlayerID>(p);
                // For every player, including the one asking, whereCanTheyGo must give the
                // catalogue's answer unfiltered.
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
    // The hospital is never offered, even next door; a hunter may stay where it is.
    View next("HLOTTTD MPA.... TMA.... EZA.... VC?\nHZA.... MPA.... TMA....");
    LocationID *places = whereCanIgo(next.hv, &count, true, false, false);
    EXPECT_EQ(taken(places, count), (std::vector<int>{BUDAPEST, SARAJEVO, SZEGED, VIENNA, ZAGREB}));
}

TEST(HunterView, QueriesAnswerTheRecord) {
    View v("");
    HunterView hv = v.hv;
    // These fields are set directly rather than through plays, so the queries must read the record
    // as it stands.
    hv->round = 4;
    hv->score = 300;
    hv->curr_pos = PLAYER_VAN_TORREK;
    // player[3] is Elka Corven, as the checks below expect.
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
    // whereCanIgo asks with the location of the player in curr_pos (PARIS); whereCanTheyGo asks
    // with Elka Corven's SEA_UNKNOWN. Both use the record's score and round.
    EXPECT_EQ(requests[0], (Request{300, 4, PARIS, false, true, false, &count}));
    EXPECT_EQ(requests[1], (Request{300, 4, SEA_UNKNOWN, false, false, true, &count}));
}

TEST(HunterView, DisposingLeavesTheAnswersWithTheCaller) {
    HunterView hv = newHunterView("HLO....", nullptr);
    int count;
    LocationID *answer = whereCanTheyGo(hv, &count, PLAYER_LORD_HALVERN, true, true, true);
    disposeHunterView(hv);
    // The answer array outlives the view and must still be freed by the caller.
    EXPECT_EQ(answer[count - 1], SWANSEA) << "still the caller's to read";
    free(answer);
    // Disposing of a null view must be harmless.
    disposeHunterView(nullptr);
}

TEST(HunterView, MalformedPlaysGiveNoView) {
    // Every entry of the malformed table must give a null view.
    for (const std::string &plays : malformedPlays) EXPECT_EQ(newHunterView(plays.c_str(), nullptr), nullptr) << plays;
}

TEST(HunterViewDeathTest, AQueryWithoutAViewFailsLoudly) {
    // "VCD" gives no view, so the query's assertion must fire, with the file name and function
    // named in its message.
    EXPECT_DEATH(giveMeTheRound(newHunterView("VCD", nullptr)),
                 "HunterView.cpp:[0-9]+: giveMeTheRound: Assertion `hv != NULL' failed.");
    EXPECT_DEATH(whereIs(nullptr, PLAYER_VORLAC), "whereIs: Assertion `hv != NULL' failed.");
    EXPECT_DEATH(giveMeTheScore(nullptr), "giveMeTheScore: Assertion `hv != NULL' failed.");
}

TEST(HunterView, KeepsOneMessagePerPlay) {
    // There are six messages for five plays; the sixth must never be read.
    PlayerMessage messages[6] = {"hello", "", "follow me", "north", "catch me"};
    messages[5][0] = 'x';  // beyond the plays: never read
    View v("HLO.... MPA.... TMA.... EBR.... VC?", messages);
    std::fill(std::begin(messages[0]), std::end(messages[0]), 'z');  // the view keeps its own copy
    EXPECT_STREQ(giveMeTheMessage(v.hv, 0), "hello");
    EXPECT_STREQ(giveMeTheMessage(v.hv, 1), "");
    EXPECT_STREQ(giveMeTheMessage(v.hv, 4), "catch me");
    // An index past the plays or below zero gives null, not a message.
    EXPECT_EQ(giveMeTheMessage(v.hv, 5), nullptr);
    EXPECT_EQ(giveMeTheMessage(v.hv, -1), nullptr);

    // A text that fills its 100 characters is cut to 99, so that it ends.
    View full("HLO....", messages);
    EXPECT_EQ(std::string(giveMeTheMessage(full.hv, 0)), std::string(99, 'z'));

    View silent("HLO.... MPA....");
    // Without messages, each play made still has an empty message.
    EXPECT_STREQ(giveMeTheMessage(silent.hv, 1), "");
    View none("");
    // With no plays there is no message at index 0.
    EXPECT_EQ(giveMeTheMessage(none.hv, 0), nullptr);
}

TEST(HunterViewDeathTest, AllocationFailureEndsWithStatus71) {
    // Each run lets the given number of allocations succeed and fails the next one. It runs in its
    // own child process, so the failing allocator does not affect the other tests.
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
