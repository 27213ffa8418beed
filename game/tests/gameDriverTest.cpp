// The game's rules as the driver applies them: turn order, who pays for what, the score, the
// castle, the end, malformed plays, legal moves, whole plays, and the hunters' copy.
#include "gameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Places.h"
#include "failingMalloc.h"
#include "randomGames.h"

namespace {

struct Replay {
    GameView gv;
    explicit Replay(const std::string &plays) : gv(replayPlays(plays.c_str(), nullptr)) {}
    ~Replay() {
        if (gv != nullptr) disposeGame(gv);
    }
    Replay(const Replay &) = delete;
    Replay &operator=(const Replay &) = delete;
};

// Hunters who stand still in London, Paris, Madrid and Berlin for a round, and that round with the
// fugitive's play.
const std::string hunters = "HLO.... MPA.... TMA.... EBR.... ";
std::string round(const std::string &fugitive) { return hunters + fugitive + "\n"; }
std::string rounds(int n, const std::string &fugitive) {
    std::string plays;
    for (int i = 0; i < n; i++) plays += round(fugitive);
    return plays;
}

std::vector<std::string> legal(const std::string &plays) {
    Replay r(plays);
    EXPECT_NE(r.gv, nullptr) << plays;
    if (r.gv == nullptr) return {};
    char codes[MAX_LEGAL_MOVES][3];
    const int count = legalMoves(r.gv, codes);
    return {codes, codes + count};
}

// The play the rules write for the move `code` after plays; "" when it is not legal.
std::string complete(const std::string &plays, const char *code) {
    Replay r(plays);
    EXPECT_NE(r.gv, nullptr) << plays;
    if (r.gv == nullptr) return "not replayed";
    char play[8] = "unset";
    if (!completePlay(r.gv, code, play)) {
        EXPECT_STREQ(play, "unset") << "a refused move leaves the play alone";
        return "";
    }
    return play;
}

std::vector<std::string> allPlaces(bool landOnly) {
    std::vector<std::string> places;
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++) {
        const auto place = static_cast<LocationID>(id);
        if (place != ST_JOSEPH_AND_ST_MARYS && (!landOnly || idToType(place) == LAND))
            places.push_back(idToAbbrev(place));
    }
    return places;
}

std::string copyOf(const std::string &plays) {
    std::string copy(plays.size() + 1, '#');
    ReplayError error{};
    EXPECT_EQ(huntersCopy(plays.data(), plays.size(), copy.data(), &error), 1) << plays << ": " << error.message;
    EXPECT_EQ(copy.back(), '\0');
    copy.pop_back();
    return copy;
}

TEST(Replay, NothingToReplayIsTheStartingState) {
    for (const char *plays : {"", " \n\t "}) {
        Replay r(plays);
        ASSERT_NE(r.gv, nullptr);
        EXPECT_EQ(r.gv->round, 0);
        EXPECT_EQ(r.gv->currentPl, 0);
        EXPECT_EQ(r.gv->score, 366);
        EXPECT_EQ(r.gv->players[4]->health, 40);
        EXPECT_EQ(gameOutcome(r.gv), GAME_GOES_ON);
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
        {"HLO.... MPA.... TMA.... EBR.... VC?....\nHMN....", 1, 1},
    };
    for (const auto &c : cases) {
        Replay r(c.plays);
        ASSERT_NE(r.gv, nullptr) << c.plays;
        EXPECT_EQ(r.gv->round, c.round) << c.plays;
        EXPECT_EQ(r.gv->currentPl, c.currentPl) << c.plays;
    }
}

TEST(Replay, EachPlayReachesItsOwnPlayer) {
    Replay r("HLOT... MPA.... TMATD.. EBRTTTT VNS\n"
             "HMN.... MBU.... TSR.... EZATT.. VD1\n"
             "HMN.... MBU.... TSR.... EBD....");
    ASSERT_NE(r.gv, nullptr);
    const struct {
        int health, location;
        std::array<int, 6> trail;
    } want[] = {
        {7, MANCHESTER, {MANCHESTER, MANCHESTER, LONDON, -1, -1, -1}},
        {9, BRUSSELS, {BRUSSELS, BRUSSELS, PARIS, -1, -1, -1}},
        {3, SARAGOSSA, {SARAGOSSA, SARAGOSSA, MADRID, -1, -1, -1}},
        // Two traps sent Elka Corven to hospital; her next move restored her health, and the
        // hospital never entered her trail.
        {9, BUDAPEST, {BUDAPEST, ZAGREB, BERLIN, -1, -1, -1}},
        // 40 - 10 (one D) - 2 (North Sea) - 2 (double back to it)
        {26, DOUBLE_BACK_1, {DOUBLE_BACK_1, NORTH_SEA, -1, -1, -1, -1}},
    };
    for (int p = 0; p < NUM_PLAYERS; p++) {
        pView player = r.gv->players[p];
        EXPECT_EQ(player->health, want[p].health) << playerName(static_cast<PlayerID>(p));
        EXPECT_EQ(player->location, want[p].location) << p;
        EXPECT_TRUE(std::equal(want[p].trail.begin(), want[p].trail.end(), player->loc_history)) << p;
    }
    LocationID real[TRAIL_SIZE];
    fugitiveRealTrail(r.gv, real);
    EXPECT_EQ(std::vector<int>(real, real + TRAIL_SIZE), (std::vector<int>{NORTH_SEA, NORTH_SEA, -1, -1, -1, -1}));
}

TEST(Replay, MalformedPlaysAreRefusedWhereTheyStand) {
    const std::string four = "HLO.... MPA.... TMA.... EBR.... ";  // the fugitive's play is the fifth, at column 33
    const struct {
        std::string plays;
        int play, line, column;
        const char *message;
    } cases[] = {
        {"XLO....", 1, 1, 1, "unknown player in play \"XLO....\"; a play starts with H, M, T, E or V"},
        {"hLO....", 1, 1, 1, "unknown player in play \"hLO....\"; a play starts with H, M, T, E or V"},
        {"MLO....", 1, 1, 1, "Dr Merrow (M) plays out of turn; Lord Halvern (H) is to move"},
        {"HLO.... MPA.... EMA....", 3, 1, 17, "Elka Corven (E) plays out of turn; Van Torrek (T) is to move"},
        {"HLO....\n  MPA...", 2, 2, 3,
         "\"MPA...\" has 6 characters; a hunter's play has 7 (letter, location, four encounters)"},
        {four + "VCD..", 5, 1, 33,
         "\"VCD..\" has 5 characters; the fugitive's play has 7 (letter, location, four characters) or 3 "
         "(letter, location)"},
        {four + "V", 5, 1, 33,
         "\"V\" has 1 characters; the fugitive's play has 7 (letter, location, four characters) or 3 (letter, "
         "location)"},
        {"HLO.....TTTTTTTTTTTTTTTTT", 1, 1, 1,
         "\"HLO.....TTTTTTTT...\" has 25 characters; a hunter's play has 7 (letter, location, four encounters)"},
        {"HLO....\n\n\t\x01LO....", 2, 3, 2,
         "unknown player in play \"\\x01LO....\"; a play starts with H, M, T, E or V"},
        // A location field that is neither a place nor a move code.
        {"HZZ....", 1, 1, 1, "\"HZZ....\" has the location \"ZZ\", neither a place nor a move code"},
        {"HLo....", 1, 1, 1, "\"HLo....\" has the location \"Lo\", neither a place nor a move code"},
        {four + "VD6", 5, 1, 33, "\"VD6\" has the location \"D6\", neither a place nor a move code"},
        // A hunter with a move only the fugitive makes.
        {"HS?....", 1, 1, 1, "Lord Halvern (H) uses \"S?\", a move only the fugitive makes"},
        {"HLO.... MHI....", 2, 1, 9, "Dr Merrow (M) uses \"HI\", a move only the fugitive makes"},
        {"HC?....", 1, 1, 1, "Lord Halvern (H) uses \"C?\", a move only the fugitive makes"},
        {"HLO.... MPA.... TD1....", 3, 1, 17, "Van Torrek (T) uses \"D1\", a move only the fugitive makes"},
        {"HTP....", 1, 1, 1, "Lord Halvern (H) uses \"TP\", a move only the fugitive makes"},
        // The hospital.
        {"HLO.... MJM....", 2, 1, 9,
         "Dr Merrow (M) moves into the hospital (JM), where a hunter is only ever sent"},
        {four + "VJM", 5, 1, 33, "Vorlac (V) moves to the hospital (JM)"},
        // Characters outside the layout.
        {"HLO.D.T", 1, 1, 1,
         "\"HLO.D.T\" does not follow the layout of encounters: T for each trap, V, D, then ."},
        {"HLODT..", 1, 1, 1,
         "\"HLODT..\" does not follow the layout of encounters: T for each trap, V, D, then ."},
        {"HLODD..", 1, 1, 1,
         "\"HLODD..\" does not follow the layout of encounters: T for each trap, V, D, then ."},
        {"HLOx...", 1, 1, 1,
         "\"HLOx...\" does not follow the layout of encounters: T for each trap, V, D, then ."},
        {four + "VCVTV..", 5, 1, 33,
         "\"VCVTV..\" does not follow the fugitive's layout: T or ., V or . (not both), M, V or ., ."},
        {four + "VCVV...", 5, 1, 33,
         "\"VCVV...\" does not follow the fugitive's layout: T or ., V or . (not both), M, V or ., ."},
        {four + "VCV..T.", 5, 1, 33,
         "\"VCV..T.\" does not follow the fugitive's layout: T or ., V or . (not both), M, V or ., ."},
        {four + "VCV...M", 5, 1, 33,
         "\"VCV...M\" does not follow the fugitive's layout: T or ., V or . (not both), M, V or ., ."},
        // Left at sea, whatever the move says: a sea, an unknown sea, a double back onto a sea.
        {four + "VNST...", 5, 1, 33, "Vorlac (V) leaves a trap at sea"},
        {four + "VS?.V..", 5, 1, 33, "Vorlac (V) leaves a vampire at sea"},
        {round("VNS") + four + "VD1T...", 10, 2, 33, "Vorlac (V) leaves a trap at sea"},
        // A vampire in a round that is no multiple of 13.
        {round("VCV") + four + "VGA.V..", 10, 2, 33,
         "Vorlac (V) leaves a vampire in round 1, which is no multiple of 13"},
        // After the end: the four hunters meet the fugitive, whose health falls to 0.
        {"HLOD... MLOD... TLOD... ELOD... VCV", 5, 1, 33,
         "\"VCV\" comes after the end of the game (game over: the hunters win)"},
        {rounds(366, "VC?") + "HLO....", 1831, 367, 1,
         "\"HLO....\" comes after the end of the game (game over: the fugitive wins)"},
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
        EXPECT_EQ(replayPlays(c.plays.c_str(), &error), nullptr) << c.plays;
        EXPECT_EQ(error.play, c.play) << c.plays;
        EXPECT_EQ(error.line, c.line) << c.plays;
        EXPECT_EQ(error.column, c.column) << c.plays;
        EXPECT_STREQ(error.message, c.message);
    }
}

TEST(Replay, WellFormedPlaysOfEveryShape) {
    for (const std::string &plays : std::vector<std::string>{
             round("VCV") + round("VGAT...") + round("VKLT.M.") + round("VHIT.V."),  // M and V as written
             round("VCV.V..") + rounds(12, "VC?") + hunters + "VGA.V..",             // rounds 0 and 13
             "HLOTTTT MPATTVD TMAVD.. EBRD...",                                    // each encounter in its place
             round("VNS....") + round("VHI....") + round("VD1....") + round("VTP...."),
         }) {
        ReplayError error{};
        Replay r(plays);
        EXPECT_NE(r.gv, nullptr) << plays << (replayPlays(plays.c_str(), &error), error.message);
    }
}

TEST(Rules, TheScore) {
    const struct {
        std::string plays;
        int score;
    } cases[] = {
        {"", 366},
        {"HLO.... MPA.... TMA.... EBR....", 366},  // only the fugitive's turns cost
        {round("VC?"), 365},
        {round("VC?....") + round("VS?"), 364},
        {"HLOTTTD MPA.... TMA.... EBR....", 360},  // health -1: sent to the hospital
        {"HLOTTTT MPA.... TMA.... EBR....", 366},  // health 1: not sent
        {"HLOTTTD MPATTTD TMA.... EBR.... VC?", 353},
        // Out of the hospital and sent back: each stay costs again.
        {"HLOTTTD MPA.... TMA.... EBR.... VC? HZATTTD", 353},
        {"HLOTTTT MPA.... TMA.... EBR.... VC? HLOT...", 359},  // 1 - 2: sent on the second play
        {round("VCV..V."), 352},                              // a vampire matures
        {round("VCV..M.") + round("VGA..V.") + round("VKL..V."), 337},
    };
    for (const auto &c : cases) {
        Replay r(c.plays);
        ASSERT_NE(r.gv, nullptr) << c.plays;
        EXPECT_EQ(r.gv->score, c.score) << c.plays;
    }
}

TEST(Rules, TheCastleHeals) {
    const struct {
        std::string plays;
        int health;
    } cases[] = {
        {round("VCV"), 50},                                 // the first move included
        {round("VCV") + round("VGA") + round("VCV"), 60},  // no upper bound
        {round("VCV") + round("VHI"), 60},
        {round("VCV") + round("VD1"), 60},
        {round("VCV") + round("VGA") + round("VD2"), 60},
        {round("VKL") + round("VTP"), 50},
        {round("VKL") + round("VCV") + round("VGA"), 50},  // leaving it heals nothing
        {round("VGA") + round("VHI") + round("VD2"), 40},
        {"HLOD... MLOD... TLO.... EBR.... VCV", 30},       // met twice, then home
    };
    for (const auto &c : cases) {
        Replay r(c.plays);
        ASSERT_NE(r.gv, nullptr) << c.plays;
        EXPECT_EQ(r.gv->players[PLAYER_VORLAC]->health, c.health) << c.plays;
    }
}

TEST(Rules, TheEnd) {
    // Health 10 and score 365 after the first round; then four seas bring the health to 2.
    const std::string weak = "HLOD... MLOD... TLOD... EBR.... VC?\n" + rounds(4, "VS?");
    const struct {
        std::string plays;
        GameOutcome outcome;
        const char *line;
    } cases[] = {
        {"", GAME_GOES_ON, nullptr},
        {"HLOD... MLOD... TLOD...", GAME_GOES_ON, nullptr},
        {"HLOD... MLOD... TLOD... ELOD...", HUNTERS_WIN, "game over: the hunters win"},  // in a hunter's play
        {weak + round("VS?"), HUNTERS_WIN, "game over: the hunters win"},                 // health 0 at sea
        {weak + round("VC?"), GAME_GOES_ON, nullptr},
        {rounds(365, "VC?"), GAME_GOES_ON, nullptr},
        {rounds(366, "VC?"), FUGITIVE_WINS, "game over: the fugitive wins"},  // score 0
        {weak + rounds(360, "VC?"), GAME_GOES_ON, nullptr},                    // health 2, score 1
        {weak + rounds(361, "VC?"), FUGITIVE_WINS, "game over: the fugitive wins"},
        {weak + rounds(360, "VC?") + round("VS?"), HUNTERS_WIN, "game over: the hunters win"},  // both at once
        {rounds(362, "VC?") + "HLOTTTD", FUGITIVE_WINS, "game over: the fugitive wins"},         // 4 - 6
        {rounds(362, "VC?") + "HLOTTTT", GAME_GOES_ON, nullptr},
    };
    for (const auto &c : cases) {
        Replay r(c.plays);
        ASSERT_NE(r.gv, nullptr) << c.plays;
        EXPECT_EQ(gameOutcome(r.gv), c.outcome) << c.plays;
        EXPECT_STREQ(outcomeLine(gameOutcome(r.gv)), c.line);
        char codes[MAX_LEGAL_MOVES][3];
        EXPECT_EQ(legalMoves(r.gv, codes) == 0, c.outcome != GAME_GOES_ON) << c.plays;
    }
    EXPECT_EQ(outcomeLine(static_cast<GameOutcome>(3)), nullptr);
}

TEST(Rules, LegalMoves) {
    using Moves = std::vector<std::string>;
    const std::string sentThere = "HLOTTTD MPA.... TMA.... EZA.... VC?\n";
    const struct {
        std::string plays;
        Moves moves;
    } cases[] = {
        {"", allPlaces(false)},                     // a hunter's first move: any place but the hospital
        {"HLO.... MPA.... TMA.... EBR....", allPlaces(true)},  // the fugitive's: land only
        // A hunter stays, or goes by road, rail or sea.
        {round("VC?"), {"EC", "LO", "MN", "PL", "SW"}},
        // Next to the hospital it never goes in; sent there, it moves on as from any place.
        {sentThere + "HZA.... MPA.... TMA....", {"BD", "SJ", "SZ", "VI", "ZA"}},
        {sentThere, {"BE", "SJ", "SZ", "ZA"}},
        // The fugitive: road and sea only, never back where it was in its last five moves.
        {round("VPA") + hunters, {"BU", "CF", "GE", "LH", "NA", "ST", "HI", "D1"}},
        {round("VPA") + round("VBU") + hunters, {"AM", "CO", "LH", "ST", "HI", "D1", "D2"}},
        // Its castle excepted; a double back reaches as far as the trail.
        {round("VCV") + round("VGA") + round("VKL") + hunters,
         {"BE", "BC", "BD", "CV", "SZ", "HI", "D1", "D2", "D3"}},
        // Not hidden at sea; from a sea it may not double back onto the same sea twice in five.
        {round("VNS") + hunters, {"AM", "AO", "ED", "EC", "HA", "D1"}},
        // One hide and one double back in five moves; where it was is where a code led it.
        {round("VMN") + round("VED") + round("VNS") + round("VD2") + hunters, {"HI"}},
        {round("VMN") + round("VED") + round("VNS") + round("VD2") + round("VHI") + hunters, {"TP"}},
        {round("VKL") + round("VTP") + hunters, {"GA", "HI", "D1", "D2"}},
    };
    for (const auto &c : cases) EXPECT_EQ(legal(c.plays), c.moves) << c.plays;
    // Six moves on, the hide and the double back are out of the last five again.
    const std::string cornered = round("VMN") + round("VED") + round("VNS") + round("VD2") + round("VHI");
    EXPECT_EQ(legal(cornered + round("VTP") + hunters), (Moves{"GA", "KL"}));
    const Moves later =
        legal(cornered + round("VTP") + round("VKL") + round("VGA") + round("VBC") + round("VCN") + hunters);
    EXPECT_NE(std::find(later.begin(), later.end(), "HI"), later.end());
    EXPECT_EQ(std::count_if(later.begin(), later.end(), [](const std::string &m) { return m[0] == 'D'; }), 5);
}

TEST(Rules, CompletePlayWritesWhatTheMoveMeets) {
    // The fugitive at Galatz since round 0: a vampire, then two traps, all at Galatz; Elka Corven
    // next door in Klausenburg.
    const std::string kl = "HLO.... MPA.... TMA.... EKL.... ";
    const std::string galatz = kl + "VGA.V..\n" + kl + "VHIT...\n" + kl + "VD1T...\n";
    std::string onlyTraps;
    for (int i = 0; i < 6; i++) onlyTraps += kl + "VGAT...\n";
    // Six moves from Galatz, so that the seventh pushes Galatz off the trail.
    const std::string away = round("VKLT...") + round("VBCT...") + round("VHIT...") + round("VD1T...") +
                             round("VCNT...") + hunters;
    const struct {
        std::string plays;
        const char *code, *play;
    } cases[] = {
        // Hunters: traps oldest first, the vampire, the fugitive; four at most.
        {galatz + "HLO.... MPA.... TMA....", "GA", "EGATTVD"},
        {galatz + "HLO.... MPA.... TMA....", "KL", "EKL...."},
        {onlyTraps + "HLO.... MPA.... TMA....", "GA", "EGATTTT"},
        {galatz + "HLO.... MPA.... TMA.... EGATT.. VKLT...\nHLO.... MPA.... TMA....", "GA", "EGAV..."},
        {"HLO.... MPA.... TMA.... EBR.... VPAT...\nHLO....", "PA", "MPATD.."},
        {"HLO.... MPA.... TMA.... EBR.... VPAT...\nHLO....", "HI", ""},  // no hunter hides
        {"HLO.... MPA.... TMA.... EBR.... VPAT...\nHLO....", "JM", ""},
        {"HLO.... MPA.... TMA.... EBR.... VPAT...\nHLO....", "P", ""},
        {"HLO.... MPA.... TMA.... EBR.... VPAT...\nHLO....", "", ""},
        {"", "LOXYZ", "HLO...."},  // the first two characters only
        // The fugitive: a vampire in rounds 0 and 13, a trap in the others, nothing at sea.
        {hunters, "CV", "VCV.V.."},
        {round("VCV.V..") + rounds(11, "VC?....") + round("VKLT...") + hunters, "GA", "VGA.V.."},
        {round("VCV.V..") + hunters, "GA", "VGAT..."},
        {round("VCV.V..") + hunters, "HI", "VHIT..."},
        {round("VGAT...") + round("VCNT...") + hunters, "BS", "VBS...."},
        {round("VGAT...") + round("VCNT...") + round("VBS....") + hunters, "D1", "VD1...."},
        {round("VGAT...") + round("VCNT...") + round("VBS....") + hunters, "D2", "VD2T..."},
        {round("VGAT...") + round("VCNT...") + round("VBS....") + hunters, "CN", ""},
        {round("VGA") + hunters, "TP", ""},  // only when nothing else is left
        // What leaves the trail six moves later: a trap that nobody met, a vampire that matures.
        {round("VGA.V..") + away, "VR", "VVRT.V."},
        {round("VGAT...") + away, "VR", "VVRT.M."},
        {round("VGAT...") + away, "GA", "VGAT.M."},  // no longer among the last five
        {"HLO.... MPA.... TMA.... EBR.... VGAT...\nHLO.... MPA.... TMA.... EGAT... VKLT...\n" +
             away.substr(round("VKLT...").size()),
         "VR", "VVRT..."},  // met, so nothing leaves
    };
    for (const auto &c : cases) EXPECT_EQ(complete(c.plays, c.code), c.play) << c.plays << " + " << c.code;
    EXPECT_EQ(complete("HLOD... MLOD... TLOD... ELOD...", "CV"), "") << "nothing after the end";
}

TEST(Rules, TrapsAndVampiresInPlay) {
    const std::string galatz = "HLO.... MPA.... TMA.... EBR.... VGA.V..\n" + round("VHIT...") + round("VD1T...");
    const struct {
        std::string plays;
        int traps, vampires;
    } cases[] = {
        {"", 0, 0},
        {galatz, 2, 1},
        {galatz + "HLO.... MPA.... TMA.... EGAT...", 1, 1},  // one trap met, the oldest
        {galatz + "HLO.... MPA.... TMA.... EGATTVD", 0, 0},
        {galatz + "HLO.... MPA.... TMA.... EGAV...", 2, 0},
        {galatz + rounds(3, "VC?") + hunters + "VC?..V.", 2, 0},  // six moves on, the vampire is gone
        {galatz + rounds(5, "VC?"), 1, 0},
        {galatz + rounds(6, "VC?"), 0, 0},
    };
    for (const auto &c : cases) {
        Replay r(c.plays);
        ASSERT_NE(r.gv, nullptr) << c.plays;
        int traps = -1, vampires = -1;
        inPlayAt(r.gv, GALATZ, &traps, &vampires);
        EXPECT_EQ(traps, c.traps) << c.plays;
        EXPECT_EQ(vampires, c.vampires) << c.plays;
        inPlayAt(r.gv, SEA_UNKNOWN, &traps, &vampires);
        EXPECT_EQ(traps + vampires, 0);
    }
}

TEST(Rules, TheHuntersCopy) {
    const struct {
        std::string plays, copy;
    } cases[] = {
        {"", ""},
        {" \n", " \n"},
        // Unseen: a land place as C?, a sea as S?; what it leaves is hidden, what leaves the trail is not.
        {round("VGAT...") + round("VEC..M."), round("VC?....") + round("VS?..M.")},
        {round("VGA") + round("VEC"), round("VC?") + round("VS?")},
        // The castle and the move codes show as themselves.
        {round("VCV.V..") + round("VGAT...") + round("VHIT...") + round("VD2T...") + round("VTPT..."),
         round("VCV....") + round("VC?....") + round("VHI....") + round("VD2....") + round("VTP....")},
        // A hunter already there when the fugitive arrives.
        {"HLO.... MPA.... TMA.... EBR.... VBRT...", "HLO.... MPA.... TMA.... EBR.... VBR...."},
        // A hunter arriving before the fugitive's next play, even one sent on to the hospital.
        {round("VBUT...") + "HLO.... MBUTD..", round("VBU....") + "HLO.... MBUTD.."},
        {round("VBUT...") + "HLO.... MPA.... TMA.... EBR....", round("VC?....") + "HLO.... MPA.... TMA.... EBR...."},
        {"HLOD... MLOD... TLOD... EBR.... VBUT...\nHLO.... MBUTTTD",
         "HLOD... MLOD... TLOD... EBR.... VBU....\nHLO.... MBUTTTD"},
        // Arriving after the fugitive moved on finds nobody there: the place stays hidden.
        {round("VBUT...") + round("VAMT...") + "HBUT...", round("VC?....") + round("VC?....") + "HBUT..."},
    };
    for (const auto &c : cases) EXPECT_EQ(copyOf(c.plays), c.copy) << c.plays;

    std::string copy(16, '#');
    ReplayError error{};
    EXPECT_EQ(huntersCopy("HLO.... VCV", 11, copy.data(), &error), 0);
    EXPECT_EQ(error.play, 2);
    EXPECT_STREQ(error.message, "Vorlac (V) plays out of turn; Dr Merrow (M) is to move");
    EXPECT_EQ(huntersCopy("HJM....", 7, copy.data(), nullptr), 0);
}

// What the hunters may know after each play: score, round, outcome, health, the hunters' places.
std::vector<std::vector<int>> known(const std::string &plays) {
    std::vector<std::vector<int>> seen;
    const auto note = [](GameView gv, PlayerID, const char *, void *context) {
        std::vector<int> now{gv->score, gv->round, gameOutcome(gv)};
        for (int p = 0; p < NUM_PLAYERS; p++) now.push_back(gv->players[p]->health);
        for (int p = 0; p < PLAYER_VORLAC; p++) now.push_back(gv->players[p]->location);
        static_cast<std::vector<std::vector<int>> *>(context)->push_back(now);
    };
    GameView gv = replayPlaysObserved(plays.data(), plays.size(), nullptr, note, &seen);
    EXPECT_NE(gv, nullptr) << plays;
    if (gv != nullptr) disposeGame(gv);
    return seen;
}

// Random games where every play is the rules' own: the driver accepts each (randomGames checks),
// every game ends, and the hunters' copy keeps, play by play, everything the hunters may know.
TEST(Rules, RandomLegalGames) {
    int ended[3] = {};
    for (const std::string &plays : randomGames(12, 21)) {
        Replay r(plays);
        ASSERT_NE(r.gv, nullptr);
        ended[gameOutcome(r.gv)]++;
        EXPECT_EQ(plays.find("JM"), std::string::npos) << "nobody goes to the hospital of their own accord";
        EXPECT_EQ(known(copyOf(plays)), known(plays)) << plays;
    }
    EXPECT_EQ(ended[GAME_GOES_ON], 0);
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
