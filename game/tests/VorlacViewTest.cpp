// The fugitive's view: the state its past plays lead to, checked against the game driver; last
// moves, what was met where, reachable places; malformed plays; messages; allocation failure.
#include "VorlacView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "failingMalloc.h"
#include "randomGames.h"
#include "viewChecks.h"

namespace {

// Ties a view's lifetime to a scope so disposeVorlacView runs exactly once. Copying is deleted
// because two copies would dispose the same view twice.
struct View {
    VorlacView dv;
    explicit View(const char *plays, PlayerMessage *messages = nullptr) : dv(newVorlacView(plays, messages)) {}
    ~View() { disposeVorlacView(dv); }
    View(const View &) = delete;
    View &operator=(const View &) = delete;
};

// The buffer has one slot beyond TRAIL_SIZE, and every slot is filled with PARIS first. If
// giveMeTheTrail writes past its TRAIL_SIZE entries, the extra slot changes and the check reports
// it. Only the first TRAIL_SIZE entries are returned.
std::vector<int> trailOf(VorlacView dv, PlayerID player) {
    LocationID trail[TRAIL_SIZE + 1];
    std::fill(std::begin(trail), std::end(trail), PARIS);
    giveMeTheTrail(dv, player, trail);
    EXPECT_EQ(trail[TRAIL_SIZE], PARIS) << "room for six only";
    return {trail, trail + TRAIL_SIZE};
}

// Splits on spaces, tabs and newlines and skips empty runs, so "HLO.... MPA....\nTMA" yields three
// plays. When the last token has no separator after it, at jumps to the end of the text and the
// loop stops.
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

// An empty string and a null pointer must give the same starting state. Hunters have 9 health and
// the fugitive 40, every location and trail entry is -1, and lastMove reports -1 for both ends.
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
        // The view's public fields must mirror what the queries return.
        EXPECT_EQ(v.dv->health, 40);
        EXPECT_EQ(v.dv->location, -1);
        EXPECT_EQ(v.dv->score, 366);
        EXPECT_EQ(v.dv->round, 0);
        EXPECT_EQ(v.dv->availableLoc, nullptr);
        int count = -7;
        LocationID *first = whereCanIgo(v.dv, &count, true, true);
        // Before the first play, every land place except the hospital is open to the fugitive,
        // which makes 60 places.
        EXPECT_EQ(taken(first, count).size(), 60u) << "any land place but the hospital";
    }
}

// Field by field against the driver on the same plays.
void agrees(const std::string &text) {
    // Replays the same text through the driver so that each view query has a reference value to
    // compare against.
    Replayed driver(text);
    View v(text.c_str());
    ASSERT_NE(driver.gv, nullptr) << text;
    ASSERT_NE(v.dv, nullptr) << text;
    EXPECT_EQ(giveMeTheRound(v.dv), driver.gv->round) << text;
    EXPECT_EQ(giveMeTheScore(v.dv), driver.gv->score) << text;
    EXPECT_EQ(whoWon(v.dv), gameOutcome(driver.gv)) << text;
    EXPECT_EQ(isGameOver(v.dv), gameOutcome(driver.gv) != GAME_GOES_ON) << text;
    const std::vector<std::string> plays = playsOf(text);
    for (int p = 0; p < NUM_PLAYERS; p++) {
        const auto who = static_cast<PlayerID>(p);
        const pView want = driver.gv->players[p];
        EXPECT_EQ(howHealthyIs(v.dv, who), want->health) << text << " player " << p;
        EXPECT_EQ(whereIs(v.dv, who), want->location) << text << " player " << p;
        EXPECT_EQ(trailOf(v.dv, who), std::vector<int>(want->loc_history, want->loc_history + TRAIL_SIZE))
            << text << " player " << p;

        // A hunter's last move ends where its trail's newest entry says and starts where it stood
        // before its last play: the driver's state after the plays before it. The fugitive's is
        // where it really went, as its real trail tells.
        LocationID start = ROME, end = ROME;
        lastMove(v.dv, who, &start, &end);
        if (who == PLAYER_VORLAC) {
            LocationID real[TRAIL_SIZE];
            fugitiveRealTrail(driver.gv, real);
            EXPECT_EQ(start, real[1]) << text;
            EXPECT_EQ(end, real[0]) << text;
            continue;
        }
        // Plays come in turn order, so play i belongs to player i % NUM_PLAYERS, and last becomes
        // that player's most recent play. For example, with seven plays and five players, player 1
        // played at 1 and 6, so last is 6. Replaying plays 0 to 5 then shows where it stood before
        // that play.
        int last = -1;
        for (int i = 0; i < static_cast<int>(plays.size()); i++)
            if (i % NUM_PLAYERS == p) last = i;
        std::string before;
        for (int i = 0; i < last; i++) before += plays[i] + " ";
        Replayed earlier(before);
        // A player with no play yet has last at -1, and both ends of its last move are expected to
        // be -1.
        EXPECT_EQ(start, last < 0 ? -1 : earlier.gv->players[p]->location) << text << " player " << p;
        EXPECT_EQ(end, last < 0 ? -1 : want->loc_history[0]) << text << " player " << p;
    }
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++) {
        // The view's outputs start at -1 and the driver's at -2, so if neither side writes
        // anything the counts still differ.
        int traps = -1, vamps = -1, wantTraps = -2, wantVamps = -2;
        whatsThere(v.dv, static_cast<LocationID>(id), &traps, &vamps);
        inPlayAt(driver.gv, static_cast<LocationID>(id), &wantTraps, &wantVamps);
        EXPECT_EQ(traps, wantTraps) << text << " at " << id;
        EXPECT_EQ(vamps, wantVamps) << text << " at " << id;
    }
    int count = -1;
    LocationID *places = whereCanIgo(v.dv, &count, true, true);
    // Compares the places the view offers the fugitive with the places the driver counts as legal
    // for it, after the same plays.
    EXPECT_EQ(taken(places, count), legalPlacesOf(driver.gv, PLAYER_VORLAC)) << text;
    EXPECT_EQ(v.dv->health, howHealthyIs(v.dv, PLAYER_VORLAC));
    EXPECT_EQ(v.dv->location, whereIs(v.dv, PLAYER_VORLAC));
}

TEST(VorlacView, AgreesWithTheDriverOnEveryField) {
    // Runs the field-by-field comparison on each fixed play string in the shared table.
    for (const std::string &text : pastPlaysTable) agrees(text);
}

TEST(VorlacView, AgreesWithTheDriverOverRandomGames) {
    // Repeats the comparison on prefixes of randomly generated games, which reaches states the
    // fixed table may miss.
    for (const std::string &text : randomPrefixes(randomGames(3, 15))) agrees(text);
}

// An earlier play sends the first hunter to the hospital, so its later move to Paris must start at
// the hospital, not at London. The second hunter's last play is a normal move from Paris to
// Brussels.
TEST(VorlacView, LastMoveOutOfTheHospitalStartsThere) {
    View v("HLOTTTT MPA.... TMA.... EBR.... VNS\nHLOTT.. MBU.... TMA.... EBR.... VD1\nHPA....");
    LocationID start, end;
    lastMove(v.dv, PLAYER_LORD_HALVERN, &start, &end);
    EXPECT_EQ(start, ST_JOSEPH_AND_ST_MARYS);
    EXPECT_EQ(end, PARIS);
    lastMove(v.dv, PLAYER_DR_MERROW, &start, &end);
    EXPECT_EQ(start, PARIS);
    EXPECT_EQ(end, BRUSSELS);
}

// After a hide, a double back or a teleport, whereIs gives the code and everything else works from
// the place the fugitive really is at.
TEST(VorlacView, AfterEachSpecialMove) {
    const std::string hunters = "HLO.... MPA.... TMA.... EBR.... ";
    // The fugitive goes from the castle to Galatz to Klausenburg, so the special moves below are
    // made from Klausenburg with a known trail behind it.
    const std::string toKlausenburg = hunters + "VCV.V..\n" + hunters + "VGAT...\n" + hunters + "VKLT...\n";
    const struct {
        std::string plays;
        LocationID code, start, end;
        std::vector<int> places;
    } cases[] = {
        {toKlausenburg + hunters + "VHIT...", HIDE, KLAUSENBURG, KLAUSENBURG,
         {BELGRADE, BUCHAREST, BUDAPEST, CASTLE_VORLAC, SZEGED}},
        {toKlausenburg + hunters + "VD2T...", DOUBLE_BACK_2, KLAUSENBURG, GALATZ,
         {BUCHAREST, CASTLE_VORLAC, CONSTANTA}},
        {toKlausenburg + hunters + "VD1T...", DOUBLE_BACK_1, KLAUSENBURG, KLAUSENBURG,
         {BELGRADE, BUCHAREST, BUDAPEST, CASTLE_VORLAC, SZEGED}},
        {toKlausenburg + hunters + "VTPT...", TELEPORT, KLAUSENBURG, CASTLE_VORLAC, {}},  // both ways back
    };
    // Each case checks four things: the code whereIs reports, the real start and end of the move,
    // and the places offered from where the fugitive really is.
    for (const auto &c : cases) {
        View v(c.plays.c_str());
        ASSERT_NE(v.dv, nullptr) << c.plays;
        EXPECT_EQ(whereIs(v.dv, PLAYER_VORLAC), c.code);
        LocationID start, end;
        lastMove(v.dv, PLAYER_VORLAC, &start, &end);
        EXPECT_EQ(start, c.start) << c.plays;
        EXPECT_EQ(end, c.end) << c.plays;
        int count = -1;
        LocationID *places = whereCanIgo(v.dv, &count, true, true);
        EXPECT_EQ(taken(places, count), c.places) << c.plays;
    }
}

TEST(VorlacView, WhatsThereCountsWhatIsStillInPlay) {
    // The hunters stay in place each round, so only the fugitive's trail changes what lies at
    // Galatz and Klausenburg.
    const std::string hunters = "HLO.... MPA.... TMA.... EBR.... ";
    // A vampire at Galatz in round 0, then a trap there by hiding and one by doubling back.
    const std::string galatz = hunters + "VGA.V..\n" + hunters + "VHIT...\n" + hunters + "VD1T...\n";
    const std::string away = hunters + "VKLT...\n";
    const struct {
        std::string plays;
        LocationID where;
        int traps, vamps;
    } cases[] = {
        {"", GALATZ, 0, 0},
        {galatz, GALATZ, 2, 1},
        {galatz, KLAUSENBURG, 0, 0},
        {galatz + away, KLAUSENBURG, 1, 0},
        {galatz + "HLO.... MPA.... TMA.... EGAT...", GALATZ, 1, 1},   // one met, the oldest
        {galatz + "HLO.... MPA.... TMA.... EGATTVD", GALATZ, 0, 0},   // all met
        {galatz + away + away + away + hunters + "VBC..V.", GALATZ, 2, 0},  // the vampire fell off
        {galatz + away + away + away + away + away, GALATZ, 1, 0},   // and a trap after it
        {galatz + away + away + away + away + away + away, GALATZ, 0, 0},
        {galatz, NOWHERE, 0, 0},
        {galatz, CITY_UNKNOWN, 0, 0},
        {galatz, static_cast<LocationID>(71), 0, 0},
    };
    // Covers encounters, which remove the oldest item first, and items dropping off the trail as
    // it ages. It also covers ids that are not places, which report nothing.
    for (const auto &c : cases) {
        View v(c.plays.c_str());
        ASSERT_NE(v.dv, nullptr) << c.plays;
        int traps = -7, vamps = -7;
        whatsThere(v.dv, c.where, &traps, &vamps);
        EXPECT_EQ(traps, c.traps) << c.plays << " at " << c.where;
        EXPECT_EQ(vamps, c.vamps) << c.plays << " at " << c.where;
    }
}

// For every fixed game and all eight flag combinations, whereCanIgo must ask the catalogue from
// the fugitive's real place with rail always off. Its answer must be the legal subset of the
// catalogue's list. whereCanTheyGo asks on each player's behalf, using the real place for the
// fugitive. After each call, availableLoc holds the list that call just returned.
TEST(VorlacView, WhereCanIgoOffersTheLegalPlacesAmongTheCataloguesAnswer) {
    for (const std::string &plays : pastPlaysTable) {
        View v(plays.c_str());
        Replayed driver(plays);
        LocationID start, real;
        lastMove(v.dv, PLAYER_VORLAC, &start, &real);
        const std::vector<int> legal = legalPlacesOf(driver.gv, PLAYER_VORLAC);
        for (int flags = 0; flags < 8; flags++) {
            const bool road = flags & 1, rail = flags & 2, sea = flags & 4;
            // Emptying the record first means back() is the call made in this iteration, not one
            // left over from a previous one.
            requests.clear();
            int count = -7;
            LocationID *mine = whereCanIgo(v.dv, &count, road, sea);
            EXPECT_EQ(v.dv->availableLoc, reinterpret_cast<int *>(mine));
            ASSERT_FALSE(requests.empty());
            EXPECT_EQ(requests.back(), (Request{v.dv->score, v.dv->round, real, road, false, sea, &count}))
                << "from where it really is, and never by train";
            EXPECT_EQ(taken(mine, count), legalAmong(legal, catalogueAnswer(366, v.dv->round, real, road, false, sea), real))
                << plays << flags;
            for (int p = 0; p < NUM_PLAYERS; p++) {
                const auto who = static_cast<PlayerID>(p);
                const int from = who == PLAYER_VORLAC ? real : whereIs(v.dv, who);
                LocationID *theirs = whereCanTheyGo(v.dv, &count, who, road, rail, sea);
                EXPECT_EQ(v.dv->availableLoc, reinterpret_cast<int *>(theirs)) << "the latest answer is kept";
                EXPECT_EQ(taken(theirs, count), catalogueAnswer(366, v.dv->round, from, road, rail, sea))
                    << plays << " player " << p;
            }
        }
    }
    // After one round at the castle, the fugitive can reach two places.
    View v("HLO.... MPA.... TMA.... EBR.... VCV");
    int count = 0;
    free(whereCanIgo(v.dv, &count, true, true));
    EXPECT_EQ(count, 2) << "Galatz and Klausenburg";
}

// Every malformed play string yields a null view, and disposing null is accepted.
TEST(VorlacView, MalformedPlaysGiveNoView) {
    for (const std::string &plays : malformedPlays) EXPECT_EQ(newVorlacView(plays.c_str(), nullptr), nullptr) << plays;
    disposeVorlacView(nullptr);
}

// Each query asserts on a null view, and the death message must name the function and the failed
// assertion.
TEST(VorlacViewDeathTest, AQueryWithoutAViewFailsLoudly) {
    EXPECT_DEATH(giveMeTheScore(newVorlacView("garbage", nullptr)),
                 "VorlacView.cpp:[0-9]+: giveMeTheScore: Assertion `dv != NULL' failed.");
    int traps, vamps;
    EXPECT_DEATH(whatsThere(nullptr, ROME, &traps, &vamps), "whatsThere: Assertion `dv != NULL' failed.");
    LocationID start, end;
    EXPECT_DEATH(lastMove(nullptr, PLAYER_VORLAC, &start, &end), "lastMove: Assertion `dv != NULL' failed.");
    EXPECT_DEATH(giveMeTheMessage(nullptr, 0), "giveMeTheMessage: Assertion `dv != NULL' failed.");
}

// The view copies the messages when it is built. Changing the caller's array afterwards leaves the
// stored text unchanged. An index past the last play gives null, and a view built without messages
// keeps an empty message for each play.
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

// With the first allocation failing, building a view must exit with status 71 and report the
// system's error text.
TEST(VorlacViewDeathTest, AllocationFailureEndsWithStatus71) {
    EXPECT_EXIT(
        {
            failMallocAfter(0);
            newVorlacView("", nullptr);
        },
        ::testing::ExitedWithCode(71), "couldn't allocate VorlacView\\): Cannot allocate memory");
}

}  // namespace
