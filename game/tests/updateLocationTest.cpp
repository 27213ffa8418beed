// Move codes, location fields and trails.
#include "updateLocation.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Only exact, upper-case special codes map, and only D1 to D5 as double backs. Shorter or longer
// strings and place codes give -1.
TEST(StrToId, MapsWholeSpecialCodesOnly) {
    const struct {
        const char *code;
        int id;
    } cases[] = {
        {"C?", CITY_UNKNOWN},  {"S?", SEA_UNKNOWN},   {"HI", HIDE}, {"D1", DOUBLE_BACK_1}, {"D3", DOUBLE_BACK_3},
        {"D5", DOUBLE_BACK_5}, {"TP", TELEPORT},      {"hi", -1},   {"tp", -1},            {"D6", -1},
        {"D0", -1},            {"H", -1},             {"", -1},     {"HIX", -1},           {"S?S", -1},
        {"LO", -1},  // places are the catalogue's business
    };
    for (const auto &c : cases) EXPECT_EQ(strToId(c.code), c.id) << '"' << c.code << '"';
}

TEST(PutLocation, CopiesTwoCharactersAndLooksThemUp) {
    const struct {
        const char *play;
        const char *code;
        int location;
    } cases[] = {
        {"LOT.D.", "LO", LONDON},
        {"JM", "JM", ST_JOSEPH_AND_ST_MARYS},
        {"S?....", "S?", SEA_UNKNOWN},
        {"D2", "D2", DOUBLE_BACK_2},
        {"ZZ....", "ZZ", -1},
        {"lo", "lo", -1},
    };
    for (const auto &c : cases) {
        // The NUL at index 2 lets EXPECT_STREQ see just the two copied characters, and '!' at
        // index 3 catches any write past them.
        char loc[4] = {'x', 'x', '\0', '!'};
        LocationID location = PARIS;
        // The location starts as PARIS, so a -1 result shows that unknown or lower-case codes
        // overwrite it.
        putLocation(loc, &location, c.play);
        EXPECT_EQ(location, c.location) << c.play;
        EXPECT_STREQ(loc, c.code);
        EXPECT_EQ(loc[3], '!') << "only the first two characters are written";
    }
}

// Trace: 39 is pushed, then 1 to 7. After six pushes, 39 and then 1 fall off the end, leaving 7
// down to 2, while the seventh cell stays -1.
TEST(MoveArray, PushesNewestFirstAndDropsTheOldest) {
    std::array<int, 7> trail;  // the trail and one entry past it, which must stay as it is
    trail.fill(-1);
    moveArray(trail.data(), 39);
    EXPECT_EQ(trail, (std::array<int, 7>{39, -1, -1, -1, -1, -1, -1}));
    for (int v = 1; v <= 7; v++) moveArray(trail.data(), v);
    EXPECT_EQ(trail, (std::array<int, 7>{7, 6, 5, 4, 3, 2, -1}));
}

// Entry 0 never counts. Neither does a place equal to where the player is now. Entry 4 with max 4
// is outside the range, while entry 3 is inside it. A max of 100 still stops at the sixth entry.
TEST(IsBeenThere, LooksAtEntriesOneToMaxMinusOne) {
    // The trail sits in a longer array whose entries past the sixth hold the place asked about:
    // only a reading past the trail could find it there.
    const struct {
        const char *name;
        std::vector<int> trail;
        int place, max, now, answer;
    } cases[] = {
        {"found in entry 3", {1, 2, 3, 50, 4, 5}, PARIS, 6, -1, 1},
        {"found in the oldest entry", {1, 2, 3, 4, 5, 50}, PARIS, 6, -1, 1},
        {"only entry 0 holds it", {50, 2, 3, 4, 5, 6}, PARIS, 6, -1, 0},
        {"it is where the player is now", {1, 50, 3, 4, 5, 6}, PARIS, 6, PARIS, 0},
        {"beyond max", {1, 2, 3, 4, 50, 6}, PARIS, 4, -1, 0},
        {"just within max", {1, 2, 3, 50, 5, 6}, PARIS, 4, -1, 1},
        {"max larger than the trail", {1, 2, 3, 4, 5, 6}, PARIS, 100, -1, 0},
        {"max zero", {1, 50, 3, 4, 5, 6}, PARIS, 0, -1, 0},
        {"the castle never counts", {17, 17, 17, 17, 17, 17}, CASTLE_VORLAC, 6, -1, 0},
    };
    for (const auto &c : cases) {
        // Twelve cells filled with the place, so any read past the six trail entries would report
        // it as found.
        std::vector<LocationID> memory(12, static_cast<LocationID>(c.place));
        for (std::size_t i = 0; i < c.trail.size(); i++) memory[i] = static_cast<LocationID>(c.trail[i]);
        EXPECT_EQ(isBeenThere(memory.data(), c.place, c.max, c.now), c.answer) << c.name;
    }
}

}  // namespace
