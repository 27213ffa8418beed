// The place catalogue's map: one table of places and one table of connections.
#include "Places.h"

#include <err.h>
#include <stdlib.h>
#include <string.h>

#include <array>

namespace {

enum Travel { ROAD, RAIL, BOAT };

struct Place {
    const char *abbrev;
    LocationType type;
};

// Indexed by LocationID.
constexpr std::array<Place, MAX_PLACE + 1> places{{
    {"AD", SEA},  // ADRIATIC_SEA
    {"AL", LAND}, // ALICANTE
    {"AM", LAND}, // AMSTERDAM
    {"AT", LAND}, // ATHENS
    {"AO", SEA},  // ATLANTIC_OCEAN
    {"BA", LAND}, // BARCELONA
    {"BI", LAND}, // BARI
    {"BB", SEA},  // BAY_OF_BISCAY
    {"BE", LAND}, // BELGRADE
    {"BR", LAND}, // BERLIN
    {"BS", SEA},  // BLACK_SEA
    {"BO", LAND}, // BORDEAUX
    {"BU", LAND}, // BRUSSELS
    {"BC", LAND}, // BUCHAREST
    {"BD", LAND}, // BUDAPEST
    {"CA", LAND}, // CADIZ
    {"CG", LAND}, // CAGLIARI
    {"CV", LAND}, // CASTLE_VORLAC
    {"CF", LAND}, // CLERMONT_FERRAND
    {"CO", LAND}, // COLOGNE
    {"CN", LAND}, // CONSTANTA
    {"DU", LAND}, // DUBLIN
    {"ED", LAND}, // EDINBURGH
    {"EC", SEA},  // ENGLISH_CHANNEL
    {"FL", LAND}, // FLORENCE
    {"FR", LAND}, // FRANKFURT
    {"GA", LAND}, // GALATZ
    {"GW", LAND}, // GALWAY
    {"GE", LAND}, // GENEVA
    {"GO", LAND}, // GENOA
    {"GR", LAND}, // GRANADA
    {"HA", LAND}, // HAMBURG
    {"IO", SEA},  // IONIAN_SEA
    {"IR", SEA},  // IRISH_SEA
    {"KL", LAND}, // KLAUSENBURG
    {"LH", LAND}, // LE_HAVRE
    {"LE", LAND}, // LEIPZIG
    {"LS", LAND}, // LISBON
    {"LV", LAND}, // LIVERPOOL
    {"LO", LAND}, // LONDON
    {"MA", LAND}, // MADRID
    {"MN", LAND}, // MANCHESTER
    {"MR", LAND}, // MARSEILLES
    {"MS", SEA},  // MEDITERRANEAN_SEA
    {"MI", LAND}, // MILAN
    {"MU", LAND}, // MUNICH
    {"NA", LAND}, // NANTES
    {"NP", LAND}, // NAPLES
    {"NS", SEA},  // NORTH_SEA
    {"NU", LAND}, // NUREMBURG
    {"PA", LAND}, // PARIS
    {"PL", LAND}, // PLYMOUTH
    {"PR", LAND}, // PRAGUE
    {"RO", LAND}, // ROME
    {"SA", LAND}, // SALONICA
    {"SN", LAND}, // SANTANDER
    {"SR", LAND}, // SARAGOSSA
    {"SJ", LAND}, // SARAJEVO
    {"SO", LAND}, // SOFIA
    {"JM", LAND}, // ST_JOSEPH_AND_ST_MARYS
    {"ST", LAND}, // STRASBOURG
    {"SW", LAND}, // SWANSEA
    {"SZ", LAND}, // SZEGED
    {"TO", LAND}, // TOULOUSE
    {"TS", SEA},  // TYRRHENIAN_SEA
    {"VA", LAND}, // VALONA
    {"VR", LAND}, // VARNA
    {"VE", LAND}, // VENICE
    {"VI", LAND}, // VIENNA
    {"ZA", LAND}, // ZAGREB
    {"ZU", LAND}, // ZURICH
}};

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

// The move codes of the special values CITY_UNKNOWN (100) to TELEPORT (108), in order.
constexpr const char *specialAbbrevs[] = {"C?", "S?", "HI", "D1", "D2", "D3", "D4", "D5", "TP"};

bool isPlace(int id) { return id >= MIN_PLACE && id <= MAX_PLACE; }

}  // namespace

extern "C" {

LocationID abbrevToID(const char *abbrev) {
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++)
        if (strcmp(places[id].abbrev, abbrev) == 0) return static_cast<LocationID>(id);
    return NOWHERE;
}

LocationType idToType(LocationID id) { return isPlace(id) ? places[id].type : UNKNOWN; }

const char *idToAbbrev(LocationID id) {
    if (isPlace(id)) return places[id].abbrev;
    if (id >= CITY_UNKNOWN && id <= TELEPORT) return specialAbbrevs[id - CITY_UNKNOWN];
    return "??";
}

LocationID *Connections(int score, Round round, LocationID from, bool road, bool rail, bool sea,
                        int *numLocations) {
    (void)score;
    (void)round;
    const bool wanted[] = {road, rail, sea};
    bool reached[MAX_PLACE + 1] = {};
    int count = 0;
    if (isPlace(from)) {
        for (const Link &link : links) {
            if (!wanted[link.by]) continue;
            LocationID other = link.a == from ? link.b : link.b == from ? link.a : NOWHERE;
            if (other != NOWHERE && !reached[other]) {
                reached[other] = true;
                count++;
            }
        }
    }
    // Always a real block, so that the caller can free whatever it gets.
    auto *result = static_cast<LocationID *>(malloc(sizeof(LocationID) * (count > 0 ? count : 1)));
    if (result == nullptr) err(71, "couldn't allocate Connections");
    int n = 0;
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++)
        if (reached[id]) result[n++] = static_cast<LocationID>(id);
    if (numLocations != nullptr) *numLocations = count;
    return result;
}

}  // extern "C"
