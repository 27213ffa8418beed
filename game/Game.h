/* Game.h: the pursuit game's shared vocabulary - players, places and move values, and the game
 * state that the turn rules (updateGame.h) keep up to date.
 *
 * Ground rules for every game module:
 *   - A place is exactly an identifier 0 to 70; every other LocationID value is special: a move
 *     code (100 to 108) or -1 for "no location" (none yet, or a code nobody knows).
 *   - Player records sit in PlayerID order, so players[PLAYER_VORLAC] is always the fugitive's.
 *   - Trails hold TRAIL_SIZE entries, newest first; -1 marks an empty entry.
 *   - The caller allocates the gameView record (malloc) and releases the five player records and
 *     then the record itself (free); the turn rules never allocate or free anything else.
 * Usable from C and C++. */
#ifndef GAME_H
#define GAME_H

#ifdef __cplusplus
extern "C" {
#endif

#define NUM_PLAYERS 5
#define TRAIL_SIZE 6

typedef enum PlayerID {
    PLAYER_LORD_HALVERN = 0,
    PLAYER_DR_MERROW = 1,
    PLAYER_VAN_TORREK = 2,
    PLAYER_ELKA_CORVEN = 3,
    PLAYER_VORLAC = 4 /* the fugitive */
} PlayerID;

typedef int Round;

/* One player's message text. */
typedef char PlayerMessage[100];

/* In C++ the enumeration is given int as its base, as C gives it, so that any int a C caller
 * stores in a LocationID is a value C++ may hold too. */
#ifdef __cplusplus
#define LOCATION_ID_BASE : int
#else
#define LOCATION_ID_BASE
#endif

typedef enum LocationID LOCATION_ID_BASE {
    ADRIATIC_SEA = 0,
    ALICANTE = 1,
    AMSTERDAM = 2,
    ATHENS = 3,
    ATLANTIC_OCEAN = 4,
    BARCELONA = 5,
    BARI = 6,
    BAY_OF_BISCAY = 7,
    BELGRADE = 8,
    BERLIN = 9,
    BLACK_SEA = 10,
    BORDEAUX = 11,
    BRUSSELS = 12,
    BUCHAREST = 13,
    BUDAPEST = 14,
    CADIZ = 15,
    CAGLIARI = 16,
    CASTLE_VORLAC = 17,
    CLERMONT_FERRAND = 18,
    COLOGNE = 19,
    CONSTANTA = 20,
    DUBLIN = 21,
    EDINBURGH = 22,
    ENGLISH_CHANNEL = 23,
    FLORENCE = 24,
    FRANKFURT = 25,
    GALATZ = 26,
    GALWAY = 27,
    GENEVA = 28,
    GENOA = 29,
    GRANADA = 30,
    HAMBURG = 31,
    IONIAN_SEA = 32,
    IRISH_SEA = 33,
    KLAUSENBURG = 34,
    LE_HAVRE = 35,
    LEIPZIG = 36,
    LISBON = 37,
    LIVERPOOL = 38,
    LONDON = 39,
    MADRID = 40,
    MANCHESTER = 41,
    MARSEILLES = 42,
    MEDITERRANEAN_SEA = 43,
    MILAN = 44,
    MUNICH = 45,
    NANTES = 46,
    NAPLES = 47,
    NORTH_SEA = 48,
    NUREMBURG = 49,
    PARIS = 50,
    PLYMOUTH = 51,
    PRAGUE = 52,
    ROME = 53,
    SALONICA = 54,
    SANTANDER = 55,
    SARAGOSSA = 56,
    SARAJEVO = 57,
    SOFIA = 58,
    ST_JOSEPH_AND_ST_MARYS = 59, /* the hospital */
    STRASBOURG = 60,
    SWANSEA = 61,
    SZEGED = 62,
    TOULOUSE = 63,
    TYRRHENIAN_SEA = 64,
    VALONA = 65,
    VARNA = 66,
    VENICE = 67,
    VIENNA = 68,
    ZAGREB = 69,
    ZURICH = 70,

    CITY_UNKNOWN = 100,
    SEA_UNKNOWN = 101,
    HIDE = 102,
    DOUBLE_BACK_1 = 103,
    DOUBLE_BACK_2 = 104,
    DOUBLE_BACK_3 = 105,
    DOUBLE_BACK_4 = 106,
    DOUBLE_BACK_5 = 107,
    TELEPORT = 108,
    UNKNOWN_LOCATION = -1,
    NOWHERE = -1
} LocationID;

#define MIN_PLACE ADRIATIC_SEA
#define MAX_PLACE ZURICH

/* One player as the game state sees it. */
typedef struct _playerView *pView;
struct _playerView {
    int health;
    LocationID location;          /* a place, a special value, or -1 */
    int loc_history[TRAIL_SIZE];  /* the trail, newest first, -1 where empty */
    int *availableLoc;            /* last reachable-places list handed out; never set or freed here */
};

/* The game state. */
typedef struct gameView *GameView;
struct gameView {
    int score;
    int round;
    int currentPl;                /* PlayerID of the player to move */
    pView players[NUM_PLAYERS];   /* indexed by PlayerID; the game state owns them */
};

#ifdef __cplusplus
}
#endif

#endif
