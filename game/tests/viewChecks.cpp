// See viewChecks.h.
#include "viewChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

// Tests clear this before the call they check, then compare it with the expected requests.
std::vector<Request> requests;

// Under the linker's symbol wrapping, the code under test's Connections calls land here. Each is
// recorded, including the out-parameter pointer, and then answered by the real function.
extern "C" LocationID *__wrap_Connections(int score, Round round, LocationID from, bool road, bool rail, bool sea,
                                          int *numLocations) {
    requests.push_back({score, round, from, road, rail, sea, numLocations});
    return __real_Connections(score, round, from, road, rail, sea, numLocations);
}

// Goes straight to the real function, so working out the expected answer adds nothing to requests.
std::vector<int> catalogueAnswer(int score, Round round, int from, bool road, bool rail, bool sea) {
    int count = -1;
    LocationID *places = __real_Connections(score, round, static_cast<LocationID>(from), road, rail, sea, &count);
    return taken(places, count);
}

// A count of zero or below gives an empty list, and the array is freed in every case.
std::vector<int> taken(LocationID *places, int count) {
    std::vector<int> list(places, places + (count > 0 ? count : 0));
    free(places);
    return list;
}

namespace {

// Builds n whole rounds with the same hunter plays (two carrying encounters) and the fugitive's
// moves cycled: rounds(3, {"CN", "BS", "D2"}) gives VCN, VBS and VD2 on three lines.
std::string rounds(int n, const std::vector<std::string> &fugitiveMoves) {
    std::string plays;
    for (int i = 0; i < n; i++)
        plays += "HLO.... MPAV... TMA.... EBRT... V" + fugitiveMoves[i % fugitiveMoves.size()] + "\n";
    return plays;
}

}  // namespace

const std::vector<std::string> pastPlaysTable = {
    "",
    " \n\t",
    "HLO....",
    "HLO.... MPA.... TMA.... EBR....",  // the fugitive to move
    "HLO.... MPA.... TMA.... EBR.... VC?",
    "HLOT... MPA.... TMATD.. EBRTTTT VNS\nHMN.... MBU.... TSR.... EZATT.. VD1",
    "HLOTTTT MPA.... TMA.... EBR.... VS?\tHLOTT.. MBU.... TMA.... EBR.... VD1\n",  // ends at the hospital
    "HLOTTTT MPA.... TMA.... EBR.... VS?\nHLOTT.. MBU.... TMA.... EBR.... VD1\nHZA.... MBU.... TVA....",
    rounds(8, {"CV", "GA", "KL", "HI", "TP", "S?", "D1", "BS"}),
    rounds(3, {"CN", "BS", "D2"}) + "HLOTV.. MPA.... TLOTVD.",
    rounds(8, {"CV.V..", "GAT...", "KLT...", "HIT...", "TPT.M.", "BC..M.", "D1T.V.", "CN..M."}),
};

const std::vector<std::string> malformedPlays = {
    "garbage",
    "HLO.... XPA....",                      // an unknown player
    "VCD",                                  // out of turn
    "HLO.... MPA.... EBR....",              // out of turn
    "HLO.....",                             // too long
    "HLO.... MPA.... TMA.... EBR.... VC?..",  // the fugitive's play of five
    "HZZ....",                                // neither a place nor a move code
    "HJM....",                                // into the hospital
    "HLOD... MLOD... TLOD... ELOD... VCV",    // after the end
};

// Move codes such as HI or D1 name no place and are dropped. Places keep the order the driver
// lists them in.
std::vector<int> legalPlacesOf(GameView gv, PlayerID player) {
    char codes[MAX_LEGAL_MOVES][3];
    const int count = engine::legalMovesOf(gv, player, codes);
    std::vector<int> places;
    for (int i = 0; i < count; i++)
        if (abbrevToID(codes[i]) != NOWHERE) places.push_back(abbrevToID(codes[i]));
    return places;
}

// Example: with legal {A, B, C}, at B and offered {C}, the result is {B, C}. The order follows
// legal, so an ascending legal gives an ascending answer.
std::vector<int> legalAmong(const std::vector<int> &legal, const std::vector<int> &offered, int at) {
    std::vector<int> places;
    for (int place : legal)
        if (at == NOWHERE || place == at || std::find(offered.begin(), offered.end(), place) != offered.end())
            places.push_back(place);
    return places;
}

// "HLO.... MPA.... " gives "HLO....", then "HLO.... MPA....", then the whole string with its
// trailing separator.
std::vector<std::string> randomPrefixes(const std::vector<std::string> &games) {
    std::vector<std::string> prefixes;
    for (const std::string &game : games) {
        for (std::size_t at = 0; at < game.size(); at++)
            if (game[at] == ' ' || game[at] == '\n') prefixes.push_back(game.substr(0, at));
        prefixes.push_back(game);
    }
    return prefixes;
}

std::string huntersCopyOf(const std::string &plays) {
    // One cell longer than plays for the terminator huntersCopy writes, which pop_back then
    // removes.
    std::string copy(plays.size() + 1, '\0');
    EXPECT_EQ(huntersCopy(plays.data(), plays.size(), copy.data(), nullptr), 1) << plays;
    copy.pop_back();
    return copy;
}
