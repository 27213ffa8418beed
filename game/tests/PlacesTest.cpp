// The catalogue's map: abbreviations, types and connections, checked as a whole.
#include "Places.h"

#include <gtest/gtest.h>

#include "failingMalloc.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace {

// Names one kind of travel for failure messages and holds the three flags Connections takes for
// it; every entry of eachKind sets exactly one flag, so each kind is checked on its own.
struct Travel {
    const char *name;
    bool road, rail, sea;
};
constexpr Travel eachKind[] = {{"road", true, false, false}, {"rail", false, true, false}, {"sea", false, false, true}};

// Copies the catalogue's answer into a vector and frees the returned buffer at once, so tests
// compare plain lists and never own memory. count starts at -7, so a Connections that never writes
// it shows up as an empty list instead of a length taken from garbage.
std::vector<int> reach(int from, bool road, bool rail, bool sea) {
    int count = -7;
    LocationID *found = Connections(366, 0, static_cast<LocationID>(from), road, rail, sea, &count);
    EXPECT_NE(found, nullptr);
    // Only a positive count copies anything: a count left at -7, or a zero, gives an empty vector
    // rather than a negative range.
    std::vector<int> places(found, found + (count > 0 ? count : 0));
    free(found);
    return places;
}

bool isSea(int id) { return idToType(static_cast<LocationID>(id)) == SEA; }

// Walks every id in the place range. For each one, the abbreviation must be two capitals, must map
// back to the same id, and must not repeat. The set then proves the range holds exactly 71
// distinct places.
TEST(PlaceCatalogue, EveryPlaceHasItsOwnTwoCapitalAbbreviation) {
    std::set<std::string> seen;
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++) {
        const std::string abbrev = idToAbbrev(static_cast<LocationID>(id));
        ASSERT_EQ(abbrev.size(), 2u) << id;
        EXPECT_TRUE(isupper(abbrev[0]) && isupper(abbrev[1])) << abbrev;
        // The round trip pins idToAbbrev and abbrevToID to the same table, so a row edited in one
        // direction only fails here.
        EXPECT_EQ(abbrevToID(abbrev.c_str()), id) << abbrev;
        EXPECT_TRUE(seen.insert(abbrev).second) << abbrev << " is used twice";
    }
    EXPECT_EQ(seen.size(), 71u);
    // The hospital's code does not follow from its name's first letters, so it is checked by
    // itself.
    EXPECT_EQ(abbrevToID("JM"), ST_JOSEPH_AND_ST_MARYS);
}

// abbrevToID accepts only an exact two-capital place code. Move codes, the unknown marker, the
// empty string, wrong lengths, lower or mixed case and a trailing space all give -1.
TEST(PlaceCatalogue, NoOtherStringIsAPlace) {
    for (const char *code : {"C?", "S?", "HI", "D1", "D2", "D3", "D4", "D5", "TP", "", "L", "LON", "lo", "Lo", "LO ", "??"})
        EXPECT_EQ(abbrevToID(code), -1) << '"' << code << '"';
}

TEST(PlaceCatalogue, SpecialValuesAnswerTheirMoveCodes) {
    const struct {
        int id;
        const char *abbrev;
    } cases[] = {{CITY_UNKNOWN, "C?"},  {SEA_UNKNOWN, "S?"},   {HIDE, "HI"},           {DOUBLE_BACK_1, "D1"},
                 {DOUBLE_BACK_2, "D2"}, {DOUBLE_BACK_3, "D3"}, {DOUBLE_BACK_4, "D4"},  {DOUBLE_BACK_5, "D5"},
                 {TELEPORT, "TP"},      {UNKNOWN_LOCATION, "??"}, {71, "??"},          {99, "??"},
                 {109, "??"},           {-2, "??"}};
    for (const auto &c : cases) EXPECT_STREQ(idToAbbrev(static_cast<LocationID>(c.id)), c.abbrev) << c.id;
}

// Exactly the ten listed ids are typed SEA, every other place is LAND, and ids outside the range
// are UNKNOWN.
TEST(PlaceCatalogue, TheTenSeasAndOceansAreSeasAndTheRestLand) {
    const std::set<int> seas = {ADRIATIC_SEA, ATLANTIC_OCEAN, BAY_OF_BISCAY,     BLACK_SEA, ENGLISH_CHANNEL,
                                IONIAN_SEA,   IRISH_SEA,      MEDITERRANEAN_SEA, NORTH_SEA, TYRRHENIAN_SEA};
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++)
        EXPECT_EQ(idToType(static_cast<LocationID>(id)), seas.count(id) ? SEA : LAND) << idToAbbrev(static_cast<LocationID>(id));
    for (int id : {-1, 71, 100, 108}) EXPECT_EQ(idToType(static_cast<LocationID>(id)), UNKNOWN) << id;
}

// For each single kind of travel and every starting place, the list must be ascending with no
// repeats, must stay inside the place range and must not contain the start. Each destination must
// also list the start back by the same kind, which makes the connection table symmetric per kind.
TEST(PlaceCatalogue, EveryConnectionWorksBothWaysByTheSameTravel) {
    for (const Travel &kind : eachKind) {
        for (int from = MIN_PLACE; from <= MAX_PLACE; from++) {
            const std::vector<int> places = reach(from, kind.road, kind.rail, kind.sea);
            EXPECT_TRUE(std::set<int>(places.begin(), places.end()).size() == places.size() &&
                        std::is_sorted(places.begin(), places.end()))
                << "each place once, ascending, from " << from;
            for (int to : places) {
                // ASSERT stops here, because an out-of-range id would next be passed to reach and
                // to idToAbbrev.
                ASSERT_TRUE(to >= MIN_PLACE && to <= MAX_PLACE) << to;
                EXPECT_NE(to, from);
                const std::vector<int> back = reach(to, kind.road, kind.rail, kind.sea);
                EXPECT_TRUE(std::count(back.begin(), back.end(), from))
                    << kind.name << " " << idToAbbrev(static_cast<LocationID>(from)) << " -> "
                    << idToAbbrev(static_cast<LocationID>(to)) << " has no way back";
            }
        }
    }
}

// Road and rail together never touch a sea at either end. Every sea link has a sea at one end or
// both, so two land places are never joined by sea alone.
TEST(PlaceCatalogue, SeasAreReachedOnlyBySea) {
    for (int from = MIN_PLACE; from <= MAX_PLACE; from++) {
        const std::string name = idToAbbrev(static_cast<LocationID>(from));
        for (int to : reach(from, true, true, false))
            EXPECT_FALSE(isSea(from) || isSea(to)) << name << " -> " << to << " over land";
        for (int to : reach(from, false, false, true))
            EXPECT_TRUE(isSea(from) || isSea(to)) << name << " -> " << to << " by sea between two land places";
    }
}

// Breadth-first search from the castle over all kinds of travel. seen is indexed directly by id
// and sized MAX_PLACE+1, which relies on reach returning only in-range ids, as the symmetry test
// checks. A place is marked when it is queued, so it is expanded only once.
TEST(PlaceCatalogue, EveryPlaceCanBeReachedFromTheCastle) {
    std::vector<bool> seen(MAX_PLACE + 1, false);
    std::deque<int> queue = {CASTLE_VORLAC};
    seen[CASTLE_VORLAC] = true;
    while (!queue.empty()) {
        const int from = queue.front();
        queue.pop_front();
        for (int to : reach(from, true, true, true))
            if (!seen[to]) {
                seen[to] = true;
                queue.push_back(to);
            }
    }
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++) EXPECT_TRUE(seen[id]) << idToAbbrev(static_cast<LocationID>(id));
}

// London's answer for each flag set. Manchester is reached by both road and rail, yet it appears
// once in the all-flags list. With no flags the list is empty.
TEST(PlaceCatalogue, FlagsSelectTheKindsOfTravel) {
    const struct {
        const char *name;
        bool road, rail, sea;
        std::vector<int> places;
    } cases[] = {
        {"road", true, false, false, {MANCHESTER, PLYMOUTH, SWANSEA}},
        {"rail", false, true, false, {MANCHESTER, SWANSEA}},
        {"sea", false, false, true, {ENGLISH_CHANNEL}},
        {"all, a place reached two ways listed once", true, true, true, {ENGLISH_CHANNEL, MANCHESTER, PLYMOUTH, SWANSEA}},
        {"none", false, false, false, {}},
    };
    for (const auto &c : cases) EXPECT_EQ(reach(LONDON, c.road, c.rail, c.sea), c.places) << c.name;
}

struct Position {
    // Zero defaults mean a failed lookup leaves a harmless position rather than uninitialised
    // doubles.
    double longitude = 0, latitude = 0;
};

Position positionOf(int id) {
    Position at;
    // The EXPECT records a failure for any id without a position; the returned Position is still
    // the zero default.
    EXPECT_TRUE(idToPosition(static_cast<LocationID>(id), &at.longitude, &at.latitude)) << id;
    return at;
}

// Degrees of latitude apart, with longitude shrunk at these latitudes: enough to tell a slip in
// the table (a swapped pair, a sign lost) from the true distances.
double apart(Position a, Position b) {
    // Longitude is scaled by the cosine of the mean latitude so that east-west and north-south
    // degrees compare. At latitude 60 the cosine is 0.5, so 2 degrees of longitude count as 1.
    const double east = (a.longitude - b.longitude) * std::cos((a.latitude + b.latitude) / 2 * M_PI / 180);
    return std::hypot(east, a.latitude - b.latitude);
}

// Every place must fall inside a box of longitude -15 to 35 and latitude 35 to 60, and must lie
// more than 0.4 from every other place. The inner loop covers only lower ids, so each pair is
// checked once.
TEST(PlaceCatalogue, EveryPlaceLiesOnTheMapApartFromTheOthers) {
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++) {
        const Position at = positionOf(id);
        const std::string name = idToAbbrev(static_cast<LocationID>(id));
        EXPECT_TRUE(at.longitude > -15 && at.longitude < 35 && at.latitude > 35 && at.latitude < 60)
            << name << " at " << at.longitude << ", " << at.latitude;
        for (int other = MIN_PLACE; other < id; other++)
            EXPECT_GT(apart(at, positionOf(other)), 0.4) << name << " and " << other << " overlap";
    }
}

// Road and rail links must join places less than 7 apart, and sea links less than 16, using the
// same distance measure.
TEST(PlaceCatalogue, ConnectionsJoinNeighbours) {
    for (int from = MIN_PLACE; from <= MAX_PLACE; from++)
        for (const Travel &kind : eachKind)
            for (int to : reach(from, kind.road, kind.rail, kind.sea))
                EXPECT_LT(apart(positionOf(from), positionOf(to)), kind.sea ? 16 : 7)
                    << kind.name << " " << idToAbbrev(static_cast<LocationID>(from)) << " -> "
                    << idToAbbrev(static_cast<LocationID>(to));
    // The map's orientation, as a reader of it knows it.
    EXPECT_LT(positionOf(LONDON).longitude, positionOf(PARIS).longitude);
    EXPECT_GT(positionOf(EDINBURGH).latitude, positionOf(LONDON).latitude);
    // A negative longitude puts the place west of the prime meridian.
    EXPECT_LT(positionOf(LISBON).longitude, 0);
}

// A failing lookup must return false and leave both outputs untouched, which the sentinel values 7
// and 8 detect.
TEST(PlaceCatalogue, NonPlacesHaveNoPosition) {
    for (int id : {-1, 71, 100, 108}) {
        double longitude = 7, latitude = 8;
        EXPECT_FALSE(idToPosition(static_cast<LocationID>(id), &longitude, &latitude)) << id;
        EXPECT_EQ(longitude, 7);
        EXPECT_EQ(latitude, 8);
    }
}

// Non-places still get a list that is not null and can be freed, and count is overwritten from -7
// to 0.
TEST(PlaceCatalogue, NonPlacesHaveAnEmptyListToFree) {
    for (int from : {-1, 71, 100, 108, -2}) {
        int count = -7;
        LocationID *found = Connections(366, 0, static_cast<LocationID>(from), true, true, true, &count);
        EXPECT_NE(found, nullptr);
        EXPECT_EQ(count, 0) << from;
        free(found);
    }
    // A null count pointer is accepted; the returned list is freed unread.
    free(Connections(0, 0, LONDON, true, true, true, nullptr));  // the count is optional
}

// failMallocAfter(0) makes the first allocation fail inside the child process. Connections must
// then end that process with status 71 and print the message instead of returning null.
TEST(PlaceCatalogueDeathTest, ConnectionsWithoutMemoryEndsWithStatus71) {
    EXPECT_EXIT(
        {
            failMallocAfter(0);
            Connections(0, 0, PARIS, true, true, true, nullptr);
        },
        ::testing::ExitedWithCode(71), "couldn't allocate Connections");
}

}  // namespace
