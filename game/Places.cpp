// The place catalogue's map: one table of places and one table of connections.
#include "Places.h"

#include <err.h>
#include <stdlib.h>
#include <string.h>

#include <array>

#include "engine.h"

namespace {

// Each value is used as an index into Connections' wanted array, {road, rail, sea}, so ROAD, RAIL
// and BOAT must stay 0, 1 and 2 in that order; reordering them would make one travel flag select
// another kind of link.
enum Travel { ROAD, RAIL, BOAT };

// One row of the places table. abbrevToID looks up abbrev and idToAbbrev returns it, idToType
// answers with type, and idToPosition is the only reader of the coordinates.
struct Place {
    const char *abbrev;
    LocationType type;
    double longitude, latitude;  // degrees east and north; a sea's is a point well inside it
};

// Indexed by LocationID. Positions are the cities' own; the castle stands at the Borgo Pass, and
// the hospital between the four towns whose roads lead to it.
constexpr std::array<Place, MAX_PLACE + 1> places{{
    {"AD", SEA, 15.00, 43.00}, // ADRIATIC_SEA
    {"AL", LAND, -0.48, 38.35}, // ALICANTE
    {"AM", LAND, 4.90, 52.37}, // AMSTERDAM
    {"AT", LAND, 23.73, 37.98}, // ATHENS
    {"AO", SEA, -12.50, 47.00}, // ATLANTIC_OCEAN
    {"BA", LAND, 2.17, 41.39}, // BARCELONA
    {"BI", LAND, 16.87, 41.12}, // BARI
    {"BB", SEA, -4.50, 45.50}, // BAY_OF_BISCAY
    {"BE", LAND, 20.46, 44.79}, // BELGRADE
    {"BR", LAND, 13.40, 52.52}, // BERLIN
    {"BS", SEA, 31.50, 43.30}, // BLACK_SEA
    {"BO", LAND, -0.58, 44.84}, // BORDEAUX
    {"BU", LAND, 4.35, 50.85}, // BRUSSELS
    {"BC", LAND, 26.10, 44.43}, // BUCHAREST
    {"BD", LAND, 19.04, 47.50}, // BUDAPEST
    {"CA", LAND, -6.29, 36.53}, // CADIZ
    {"CG", LAND, 9.11, 39.22}, // CAGLIARI
    {"CV", LAND, 25.07, 47.26}, // CASTLE_VORLAC
    {"CF", LAND, 3.08, 45.78}, // CLERMONT_FERRAND
    {"CO", LAND, 6.96, 50.94}, // COLOGNE
    {"CN", LAND, 28.63, 44.18}, // CONSTANTA
    {"DU", LAND, -6.26, 53.35}, // DUBLIN
    {"ED", LAND, -3.19, 55.95}, // EDINBURGH
    {"EC", SEA, -2.50, 50.00}, // ENGLISH_CHANNEL
    {"FL", LAND, 11.26, 43.77}, // FLORENCE
    {"FR", LAND, 8.68, 50.11}, // FRANKFURT
    {"GA", LAND, 28.05, 45.44}, // GALATZ
    {"GW", LAND, -9.05, 53.27}, // GALWAY
    {"GE", LAND, 6.14, 46.20}, // GENEVA
    {"GO", LAND, 8.93, 44.41}, // GENOA
    {"GR", LAND, -3.60, 37.18}, // GRANADA
    {"HA", LAND, 9.99, 53.55}, // HAMBURG
    {"IO", SEA, 18.50, 38.00}, // IONIAN_SEA
    {"IR", SEA, -4.90, 54.50}, // IRISH_SEA
    {"KL", LAND, 23.59, 46.77}, // KLAUSENBURG
    {"LH", LAND, 0.11, 49.49}, // LE_HAVRE
    {"LE", LAND, 12.37, 51.34}, // LEIPZIG
    {"LS", LAND, -9.14, 38.72}, // LISBON
    {"LV", LAND, -2.98, 53.41}, // LIVERPOOL
    {"LO", LAND, -0.13, 51.51}, // LONDON
    {"MA", LAND, -3.70, 40.42}, // MADRID
    {"MN", LAND, -2.24, 53.48}, // MANCHESTER
    {"MR", LAND, 5.37, 43.30}, // MARSEILLES
    {"MS", SEA, 4.00, 38.50}, // MEDITERRANEAN_SEA
    {"MI", LAND, 9.19, 45.46}, // MILAN
    {"MU", LAND, 11.58, 48.14}, // MUNICH
    {"NA", LAND, -1.55, 47.22}, // NANTES
    {"NP", LAND, 14.27, 40.85}, // NAPLES
    {"NS", SEA, 3.00, 55.50}, // NORTH_SEA
    {"NU", LAND, 11.08, 49.45}, // NUREMBURG
    {"PA", LAND, 2.35, 48.86}, // PARIS
    {"PL", LAND, -4.14, 50.38}, // PLYMOUTH
    {"PR", LAND, 14.44, 50.08}, // PRAGUE
    {"RO", LAND, 12.50, 41.90}, // ROME
    {"SA", LAND, 22.94, 40.64}, // SALONICA
    {"SN", LAND, -3.80, 43.46}, // SANTANDER
    {"SR", LAND, -0.89, 41.65}, // SARAGOSSA
    {"SJ", LAND, 18.41, 43.86}, // SARAJEVO
    {"SO", LAND, 23.32, 42.70}, // SOFIA
    {"JM", LAND, 18.90, 45.20}, // ST_JOSEPH_AND_ST_MARYS
    {"ST", LAND, 7.75, 48.57}, // STRASBOURG
    {"SW", LAND, -3.94, 51.62}, // SWANSEA
    {"SZ", LAND, 20.15, 46.25}, // SZEGED
    {"TO", LAND, 1.44, 43.60}, // TOULOUSE
    {"TS", SEA, 13.20, 39.40}, // TYRRHENIAN_SEA
    {"VA", LAND, 19.49, 40.47}, // VALONA
    {"VR", LAND, 27.91, 43.21}, // VARNA
    {"VE", LAND, 12.32, 45.44}, // VENICE
    {"VI", LAND, 16.37, 48.21}, // VIENNA
    {"ZA", LAND, 15.98, 45.81}, // ZAGREB
    {"ZU", LAND, 8.54, 47.38}, // ZURICH
}};

// One undirected connection, listed once. The same pair may appear again under another kind of
// travel: LONDON and MANCHESTER are linked by both ROAD and RAIL. Connections removes such
// repeats.
struct Link {
    LocationID a, b;
    Travel by;
};

// Each connection once; it works both ways.
constexpr Link links[] = {
    // Roads: British Isles
    {GALWAY, DUBLIN, ROAD},
    {EDINBURGH, MANCHESTER, ROAD},
    {MANCHESTER, LIVERPOOL, ROAD},
    {MANCHESTER, LONDON, ROAD},
    {LIVERPOOL, SWANSEA, ROAD},
    {SWANSEA, LONDON, ROAD},
    {LONDON, PLYMOUTH, ROAD},
    // Roads: Iberia
    {LISBON, MADRID, ROAD},
    {LISBON, SANTANDER, ROAD},
    {LISBON, CADIZ, ROAD},
    {CADIZ, MADRID, ROAD},
    {CADIZ, GRANADA, ROAD},
    {GRANADA, MADRID, ROAD},
    {GRANADA, ALICANTE, ROAD},
    {ALICANTE, MADRID, ROAD},
    {ALICANTE, SARAGOSSA, ROAD},
    {MADRID, SANTANDER, ROAD},
    {MADRID, SARAGOSSA, ROAD},
    {SANTANDER, SARAGOSSA, ROAD},
    {SARAGOSSA, BARCELONA, ROAD},
    {SARAGOSSA, BORDEAUX, ROAD},
    {SARAGOSSA, TOULOUSE, ROAD},
    {BARCELONA, TOULOUSE, ROAD},
    // Roads: France and the Low Countries
    {BORDEAUX, NANTES, ROAD},
    {BORDEAUX, CLERMONT_FERRAND, ROAD},
    {BORDEAUX, TOULOUSE, ROAD},
    {NANTES, LE_HAVRE, ROAD},
    {NANTES, PARIS, ROAD},
    {NANTES, CLERMONT_FERRAND, ROAD},
    {LE_HAVRE, PARIS, ROAD},
    {LE_HAVRE, BRUSSELS, ROAD},
    {PARIS, BRUSSELS, ROAD},
    {PARIS, STRASBOURG, ROAD},
    {PARIS, GENEVA, ROAD},
    {PARIS, CLERMONT_FERRAND, ROAD},
    {CLERMONT_FERRAND, TOULOUSE, ROAD},
    {CLERMONT_FERRAND, MARSEILLES, ROAD},
    {TOULOUSE, MARSEILLES, ROAD},
    {MARSEILLES, GENEVA, ROAD},
    {MARSEILLES, GENOA, ROAD},
    {GENEVA, STRASBOURG, ROAD},
    {GENEVA, ZURICH, ROAD},
    {STRASBOURG, BRUSSELS, ROAD},
    {STRASBOURG, COLOGNE, ROAD},
    {STRASBOURG, FRANKFURT, ROAD},
    {STRASBOURG, ZURICH, ROAD},
    {STRASBOURG, MUNICH, ROAD},
    {BRUSSELS, AMSTERDAM, ROAD},
    {BRUSSELS, COLOGNE, ROAD},
    {AMSTERDAM, COLOGNE, ROAD},
    // Roads: Germany and the Alps
    {COLOGNE, HAMBURG, ROAD},
    {COLOGNE, LEIPZIG, ROAD},
    {COLOGNE, FRANKFURT, ROAD},
    {HAMBURG, BERLIN, ROAD},
    {HAMBURG, LEIPZIG, ROAD},
    {BERLIN, LEIPZIG, ROAD},
    {BERLIN, PRAGUE, ROAD},
    {LEIPZIG, FRANKFURT, ROAD},
    {LEIPZIG, NUREMBURG, ROAD},
    {FRANKFURT, NUREMBURG, ROAD},
    {NUREMBURG, MUNICH, ROAD},
    {NUREMBURG, PRAGUE, ROAD},
    {MUNICH, ZURICH, ROAD},
    {MUNICH, MILAN, ROAD},
    {MUNICH, VENICE, ROAD},
    {MUNICH, VIENNA, ROAD},
    {PRAGUE, VIENNA, ROAD},
    {ZURICH, MILAN, ROAD},
    // Roads: Italy
    {MILAN, GENOA, ROAD},
    {MILAN, VENICE, ROAD},
    {GENOA, FLORENCE, ROAD},
    {VENICE, FLORENCE, ROAD},
    {FLORENCE, ROME, ROAD},
    {ROME, NAPLES, ROAD},
    {ROME, BARI, ROAD},
    {NAPLES, BARI, ROAD},
    // Roads: the Danube, the Balkans and the Carpathians
    {VIENNA, BUDAPEST, ROAD},
    {VIENNA, ZAGREB, ROAD},
    {BUDAPEST, ZAGREB, ROAD},
    {BUDAPEST, SZEGED, ROAD},
    {BUDAPEST, KLAUSENBURG, ROAD},
    {ZAGREB, SZEGED, ROAD},
    {ZAGREB, SARAJEVO, ROAD},
    {ZAGREB, ST_JOSEPH_AND_ST_MARYS, ROAD},
    {SZEGED, BELGRADE, ROAD},
    {SZEGED, KLAUSENBURG, ROAD},
    {SZEGED, ST_JOSEPH_AND_ST_MARYS, ROAD},
    {SARAJEVO, BELGRADE, ROAD},
    {SARAJEVO, SOFIA, ROAD},
    {SARAJEVO, VALONA, ROAD},
    {SARAJEVO, ST_JOSEPH_AND_ST_MARYS, ROAD},
    {BELGRADE, SOFIA, ROAD},
    {BELGRADE, KLAUSENBURG, ROAD},
    {BELGRADE, BUCHAREST, ROAD},
    {BELGRADE, ST_JOSEPH_AND_ST_MARYS, ROAD},
    {KLAUSENBURG, CASTLE_VORLAC, ROAD},
    {KLAUSENBURG, GALATZ, ROAD},
    {KLAUSENBURG, BUCHAREST, ROAD},
    {CASTLE_VORLAC, GALATZ, ROAD},
    {GALATZ, BUCHAREST, ROAD},
    {GALATZ, CONSTANTA, ROAD},
    {BUCHAREST, CONSTANTA, ROAD},
    {BUCHAREST, SOFIA, ROAD},
    {CONSTANTA, VARNA, ROAD},
    {VARNA, SOFIA, ROAD},
    {SOFIA, SALONICA, ROAD},
    {SOFIA, VALONA, ROAD},
    {SALONICA, VALONA, ROAD},
    {SALONICA, ATHENS, ROAD},
    {VALONA, ATHENS, ROAD},

    // Rail main lines
    {LIVERPOOL, MANCHESTER, RAIL},
    {MANCHESTER, EDINBURGH, RAIL},
    {MANCHESTER, LONDON, RAIL},
    {LONDON, SWANSEA, RAIL},
    {LISBON, MADRID, RAIL},
    {MADRID, SANTANDER, RAIL},
    {MADRID, SARAGOSSA, RAIL},
    {MADRID, ALICANTE, RAIL},
    {ALICANTE, BARCELONA, RAIL},
    {SARAGOSSA, BARCELONA, RAIL},
    {SARAGOSSA, BORDEAUX, RAIL},
    {BORDEAUX, PARIS, RAIL},
    {BORDEAUX, TOULOUSE, RAIL},
    {TOULOUSE, MARSEILLES, RAIL},
    {PARIS, LE_HAVRE, RAIL},
    {PARIS, BRUSSELS, RAIL},
    {PARIS, MARSEILLES, RAIL},
    {BRUSSELS, COLOGNE, RAIL},
    {COLOGNE, AMSTERDAM, RAIL},
    {COLOGNE, FRANKFURT, RAIL},
    {FRANKFURT, STRASBOURG, RAIL},
    {FRANKFURT, LEIPZIG, RAIL},
    {LEIPZIG, BERLIN, RAIL},
    {BERLIN, HAMBURG, RAIL},
    {BERLIN, PRAGUE, RAIL},
    {LEIPZIG, NUREMBURG, RAIL},
    {NUREMBURG, MUNICH, RAIL},
    {PRAGUE, VIENNA, RAIL},
    {STRASBOURG, ZURICH, RAIL},
    {ZURICH, GENEVA, RAIL},
    {ZURICH, MILAN, RAIL},
    {MILAN, GENOA, RAIL},
    {MILAN, VENICE, RAIL},
    {MILAN, FLORENCE, RAIL},
    {VENICE, VIENNA, RAIL},
    {FLORENCE, ROME, RAIL},
    {ROME, NAPLES, RAIL},
    {NAPLES, BARI, RAIL},
    {VIENNA, BUDAPEST, RAIL},
    {BUDAPEST, SZEGED, RAIL},
    {BUDAPEST, KLAUSENBURG, RAIL},
    {SZEGED, BELGRADE, RAIL},
    {SZEGED, BUCHAREST, RAIL},
    {BUCHAREST, GALATZ, RAIL},
    {BUCHAREST, CONSTANTA, RAIL},
    {BELGRADE, SOFIA, RAIL},
    {SOFIA, VARNA, RAIL},
    {SOFIA, SALONICA, RAIL},

    // Sea lanes between seas
    {ATLANTIC_OCEAN, NORTH_SEA, BOAT},
    {ATLANTIC_OCEAN, IRISH_SEA, BOAT},
    {ATLANTIC_OCEAN, ENGLISH_CHANNEL, BOAT},
    {ATLANTIC_OCEAN, BAY_OF_BISCAY, BOAT},
    {ATLANTIC_OCEAN, MEDITERRANEAN_SEA, BOAT},
    {NORTH_SEA, ENGLISH_CHANNEL, BOAT},
    {MEDITERRANEAN_SEA, TYRRHENIAN_SEA, BOAT},
    {TYRRHENIAN_SEA, IONIAN_SEA, BOAT},
    {IONIAN_SEA, ADRIATIC_SEA, BOAT},
    {IONIAN_SEA, BLACK_SEA, BOAT}, // through the Aegean and the straits
    // Sea lanes to ports
    {NORTH_SEA, EDINBURGH, BOAT},
    {NORTH_SEA, AMSTERDAM, BOAT},
    {NORTH_SEA, HAMBURG, BOAT},
    {ENGLISH_CHANNEL, LONDON, BOAT},
    {ENGLISH_CHANNEL, PLYMOUTH, BOAT},
    {ENGLISH_CHANNEL, LE_HAVRE, BOAT},
    {IRISH_SEA, DUBLIN, BOAT},
    {IRISH_SEA, LIVERPOOL, BOAT},
    {IRISH_SEA, SWANSEA, BOAT},
    {ATLANTIC_OCEAN, GALWAY, BOAT},
    {ATLANTIC_OCEAN, LISBON, BOAT},
    {ATLANTIC_OCEAN, CADIZ, BOAT},
    {BAY_OF_BISCAY, NANTES, BOAT},
    {BAY_OF_BISCAY, BORDEAUX, BOAT},
    {BAY_OF_BISCAY, SANTANDER, BOAT},
    {MEDITERRANEAN_SEA, ALICANTE, BOAT},
    {MEDITERRANEAN_SEA, BARCELONA, BOAT},
    {MEDITERRANEAN_SEA, MARSEILLES, BOAT},
    {MEDITERRANEAN_SEA, CAGLIARI, BOAT},
    {TYRRHENIAN_SEA, CAGLIARI, BOAT},
    {TYRRHENIAN_SEA, GENOA, BOAT},
    {TYRRHENIAN_SEA, ROME, BOAT},
    {TYRRHENIAN_SEA, NAPLES, BOAT},
    {IONIAN_SEA, ATHENS, BOAT},
    {IONIAN_SEA, SALONICA, BOAT},
    {IONIAN_SEA, VALONA, BOAT},
    {ADRIATIC_SEA, VENICE, BOAT},
    {ADRIATIC_SEA, BARI, BOAT},
    {BLACK_SEA, VARNA, BOAT},
    {BLACK_SEA, CONSTANTA, BOAT},
};

}  // namespace

extern "C" {

// A linear, case-sensitive search over the 71 place rows that returns the first exact match.
// abbrev goes straight to strcmp, so it must be a NUL-terminated string. Only place rows are
// searched, so a move code's text never matches.
LocationID abbrevToID(const char *abbrev) {
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++)
        if (strcmp(places[id].abbrev, abbrev) == 0) return static_cast<LocationID>(id);
    // Any unmatched text gives -1, the same value as UNKNOWN_LOCATION.
    return NOWHERE;
}

// engine::isPlace guards the table index, so -1, the move codes (100 to 108) and any other
// out-of-range value give UNKNOWN instead of reading past the table.
LocationType idToType(LocationID id) { return engine::isPlace(id) ? places[id].type : UNKNOWN; }

// For a place, writes both coordinates and returns true. For any other value, returns false and
// leaves *longitude and *latitude unchanged. The pointers are only dereferenced in the place case.
bool idToPosition(LocationID id, double *longitude, double *latitude) {
    if (!engine::isPlace(id)) return false;
    *longitude = places[id].longitude;
    *latitude = places[id].latitude;
    return true;
}

const char *idToAbbrev(LocationID id) {
    if (engine::isPlace(id)) return places[id].abbrev;
    // A catalogue gives the special values their move codes: the engine tells a sea from them.
    if (const engine::MoveCode *special = engine::moveCodeOf(id)) return special->code;
    return "??";
}

// score and round are accepted but not used, so the answer depends only on from and the three
// travel flags. Example: LONDON with all three flags gives 4 entries, [ENGLISH_CHANNEL 23,
// MANCHESTER 41, PLYMOUTH 51, SWANSEA 61]. The rail links to Manchester and Swansea repeat road
// links and are counted once. With road alone the answer is the 3 cities.
LocationID *Connections(int score, Round round, LocationID from, bool road, bool rail, bool sea,
                        int *numLocations) {
    (void)score;
    (void)round;
    // Indexed by link.by, so whether a link is used depends only on the flag for its kind of
    // travel.
    const bool wanted[] = {road, rail, sea};
    // Zero-initialised and indexed by place id. It marks each neighbour once, which removes
    // repeats across travel kinds, and it is later read in id order to give an ascending list.
    bool reached[MAX_PLACE + 1] = {};
    int count = 0;
    // A from value that is not a place (a move code or -1) skips the scan and gives an empty list.
    // It is never used to index anything.
    if (engine::isPlace(from)) {
        for (const Link &link : links) {
            if (!wanted[link.by]) continue;
            // Each link is checked in both directions, since links are stored once. A link that
            // does not touch from gives NOWHERE.
            LocationID other = link.a == from ? link.b : link.b == from ? link.a : NOWHERE;
            // The test for NOWHERE must come first. && stops there, so reached is never indexed
            // with -1.
            if (other != NOWHERE && !reached[other]) {
                reached[other] = true;
                count++;
            }
        }
    }
    // Always a real block, so that the caller can free whatever it gets.
    auto *result = static_cast<LocationID *>(malloc(sizeof(LocationID) * (count > 0 ? count : 1)));
    // err ends the program with status 71, so Connections never returns null.
    if (result == nullptr) err(71, "couldn't allocate Connections");
    int n = 0;
    // The second pass writes the marked ids in ascending order. Afterwards n equals count, so the
    // block is filled exactly.
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++)
        if (reached[id]) result[n++] = static_cast<LocationID>(id);
    // numLocations may be null. The list is still built, but the caller then has no way to learn
    // its length.
    if (numLocations != nullptr) *numLocations = count;
    // The caller owns the block and releases it with free. An empty answer still returns a
    // one-element block whose contents are never set.
    return result;
}

}  // extern "C"
