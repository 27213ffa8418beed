// The game's rules around the turn rules: replays past plays, checking each against the rules
// before it is applied; decides the end; lists the legal moves; writes whole plays; and masks the
// fugitive's plays for the hunters.
#include "gameDriver.h"

#include <err.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "Places.h"
#include "engine.h"
#include "textScan.h"
#include "updateGame.h"
#include "updateLocation.h"

namespace {

constexpr char letters[] = "HMTEV";  // indexed by PlayerID
constexpr const char *names[NUM_PLAYERS] = {"Lord Halvern", "Dr Merrow", "Van Torrek", "Elka Corven",
                                            "Vorlac"};
constexpr std::size_t playLength = 7;         // letter, location, four characters
constexpr std::size_t shortFugitivePlay = 3;  // letter, location: the same as with "...."

constexpr int castleHealing = 10;
constexpr int hospitalCost = 6;  // off the score, for each hunter sent to the hospital
constexpr int maturingCost = 13;
constexpr int turnCost = 1;
constexpr int vampireRounds = 13;  // the fugitive leaves a vampire in rounds that are multiples of this
constexpr int maxEncounters = 4;
constexpr int recentMoves = TRAIL_SIZE - 1;  // how far back a hide or double back rules out another

constexpr std::array<const char *, MAX_PLACE + 1> placeNames{
    "Adriatic Sea", "Alicante", "Amsterdam", "Athens", "Atlantic Ocean", "Barcelona", "Bari",
    "Bay of Biscay", "Belgrade", "Berlin", "Black Sea", "Bordeaux", "Brussels", "Bucharest",
    "Budapest", "Cadiz", "Cagliari", "Castle Vorlac", "Clermont Ferrand", "Cologne", "Constanta",
    "Dublin", "Edinburgh", "English Channel", "Florence", "Frankfurt", "Galatz", "Galway", "Geneva",
    "Genoa", "Granada", "Hamburg", "Ionian Sea", "Irish Sea", "Klausenburg", "Le Havre", "Leipzig",
    "Lisbon", "Liverpool", "London", "Madrid", "Manchester", "Marseilles", "Mediterranean Sea",
    "Milan", "Munich", "Nantes", "Naples", "North Sea", "Nuremburg", "Paris", "Plymouth", "Prague",
    "Rome", "Salonica", "Santander", "Saragossa", "Sarajevo", "Sofia", "St Joseph and St Marys",
    "Strasbourg", "Swansea", "Szeged", "Toulouse", "Tyrrhenian Sea", "Valona", "Varna", "Venice",
    "Vienna", "Zagreb", "Zurich"};

// One of the fugitive's moves as its trail keeps it: where it really went, and whether the trap
// or vampire it left there is still in play.
struct Move {
    LocationID place;  // a place; CITY_UNKNOWN or SEA_UNKNOWN where the plays hide it; -1 for none
    bool trap;
    bool vampire;
};

// The driver's whole record. The public one comes first, so that a GameView points at the whole.
struct Game {
    struct gameView view;
    Move moves[TRAIL_SIZE];  // the fugitive's trail as it really went, newest first
    GameOutcome outcome;
};

Game &whole(GameView gv) { return *reinterpret_cast<Game *>(gv); }

void startRules(Game &game) {
    for (Move &move : game.moves) move = {NOWHERE, false, false};
    game.outcome = GAME_GOES_ON;
}

// A game state in the caller's frame, so that checking plays allocates nothing.
struct LocalGame {
    Game game;
    struct _playerView records[NUM_PLAYERS];
    LocalGame() {
        for (int p = 0; p < NUM_PLAYERS; p++) game.view.players[p] = &records[p];
        init(&game.view);
        startRules(game);
    }
    LocalGame(const LocalGame &) = delete;
    LocalGame &operator=(const LocalGame &) = delete;
};

bool isSea(LocationID id) { return id == SEA_UNKNOWN || (engine::isPlace(id) && idToType(id) == SEA); }

// The value a two-character location field records: a place, a move code's value, or -1.
LocationID fieldValue(const char *field) {
    char code[3] = {'\0', '\0', '\0'};
    LocationID value;
    putLocation(code, &value, field);
    return value;
}

// Where the fugitive's move of the given value really takes it, before the move is pushed: a double
// back by n goes to trail entry n counted after the push, so D1 stays where it is.
LocationID destination(const Game &game, LocationID value) {
    if (value == HIDE) return game.moves[0].place;
    if (value >= DOUBLE_BACK_1 && value <= DOUBLE_BACK_5) return game.moves[value - DOUBLE_BACK_1].place;
    if (value == TELEPORT) return CASTLE_VORLAC;
    return value;
}

GameOutcome judge(const struct gameView &view) {
    if (view.players[PLAYER_VORLAC]->health <= 0) return HUNTERS_WIN;  // first: it wins a tie
    if (view.score <= 0) return FUGITIVE_WINS;
    return GAME_GOES_ON;
}

struct Play {
    std::string_view text;
    long long number;
    long long line;
    long long column;
};

int playerOf(char letter) {
    for (int p = 0; p < NUM_PLAYERS; p++)
        if (letters[p] == letter) return p;
    return -1;
}

// Calls visit(play) for each play in turn while it returns true; false when one said stop.
template <class Visit>
bool forEachPlay(const char *pastPlays, std::size_t length, Visit visit) {
    long long line = 1, column = 1, number = 0;
    const char *at = pastPlays;
    const char *const end = pastPlays + length;
    while (at != end) {
        if (suiteIsSpace(static_cast<unsigned char>(*at))) {
            if (*at == '\n') {
                line++;
                column = 1;
            } else {
                column++;
            }
            at++;
            continue;
        }
        const char *start = at;
        const long long startColumn = column;
        while (at != end && !suiteIsSpace(static_cast<unsigned char>(*at))) {
            at++;
            column++;
        }
        if (!visit(Play{std::string_view(start, static_cast<std::size_t>(at - start)), ++number, line,
                        startColumn}))
            return false;
    }
    return true;
}

// A message built in a fixed buffer: refusing a play allocates nothing.
class Message {
public:
    explicit Message(char (&text)[sizeof ReplayError{}.message]) : text_(text) { text_[0] = '\0'; }

    Message &operator<<(std::string_view part) {
        for (char c : part) {
            if (used_ + 1 < sizeof ReplayError{}.message) text_[used_++] = c;
        }
        text_[used_] = '\0';
        return *this;
    }

    Message &operator<<(long long number) {
        char digits[24];
        snprintf(digits, sizeof digits, "%lld", number);
        return *this << std::string_view(digits);
    }

    // The play as it may be shown: cut short, with unprintable bytes escaped.
    Message &quoted(std::string_view play) {
        constexpr std::size_t shown = 16;
        *this << "\"";
        for (std::size_t i = 0; i < play.size() && i < shown; i++) {
            auto c = static_cast<unsigned char>(play[i]);
            char escape[8];
            if (c >= 0x20 && c < 0x7f)
                snprintf(escape, sizeof escape, "%c", c);
            else
                snprintf(escape, sizeof escape, "\\x%02x", c);
            *this << std::string_view(escape);
        }
        if (play.size() > shown) *this << "...";
        return *this << "\"";
    }

    Message &player(int p) { return *this << names[p] << " (" << std::string_view(&letters[p], 1) << ")"; }

    bool empty() const { return used_ == 0; }

private:
    char *text_;
    std::size_t used_ = 0;
};

// A hunter's encounters: traps, then the vampire, then the fugitive, then nothing.
bool encounterLayout(const char *four) {
    int i = 0;
    while (i < 4 && four[i] == 'T') i++;
    if (i < 4 && four[i] == 'V') i++;
    if (i < 4 && four[i] == 'D') i++;
    while (i < 4 && four[i] == '.') i++;
    return i == 4;
}

// The fugitive's four: a trap or a vampire left (never both), what left the trail, and '.'.
bool fugitiveLayout(const char *four) {
    return (four[0] == 'T' || four[0] == '.') && (four[1] == 'V' || four[1] == '.') &&
           !(four[0] == 'T' && four[1] == 'V') && (four[2] == 'M' || four[2] == 'V' || four[2] == '.') &&
           four[3] == '.';
}

// Writes into why the reason the play cannot come next in the game; false when it can.
bool fault(const Game &game, const Play &play, Message &why) {
    if (game.outcome != GAME_GOES_ON) {
        why.quoted(play.text) << " comes after the end of the game (" << outcomeLine(game.outcome) << ")";
        return true;
    }
    const int expected = game.view.currentPl;
    const int player = playerOf(play.text[0]);
    if (player < 0) {
        why << "unknown player in play ";
        why.quoted(play.text) << "; a play starts with H, M, T, E or V";
        return true;
    }
    if (player != expected) {
        why.player(player) << " plays out of turn; ";
        why.player(expected) << " is to move";
        return true;
    }
    if (play.text.find('\0') != std::string_view::npos) {
        why.quoted(play.text) << " holds a NUL byte";
        return true;
    }
    const bool fugitive = player == PLAYER_VORLAC;
    const auto size = play.text.size();
    if (size != playLength && !(fugitive && size == shortFugitivePlay)) {
        why.quoted(play.text) << " has " << static_cast<long long>(size) << " characters; "
                              << (fugitive ? "the fugitive's play has 7 (letter, location, four characters) or 3"
                                             " (letter, location)"
                                           : "a hunter's play has 7 (letter, location, four encounters)");
        return true;
    }
    const char *field = play.text.data() + 1;
    const LocationID value = fieldValue(field);
    if (value == NOWHERE) {
        why.quoted(play.text) << " has the location ";
        why.quoted(play.text.substr(1, 2)) << ", neither a place nor a move code";
        return true;
    }
    if (!fugitive && !engine::isPlace(value)) {
        why.player(player) << " uses ";
        why.quoted(play.text.substr(1, 2)) << ", a move only the fugitive makes";
        return true;
    }
    if (value == ST_JOSEPH_AND_ST_MARYS) {
        why.player(player) << (fugitive ? " moves to the hospital (JM)"
                                        : " moves into the hospital (JM), where a hunter is only ever sent");
        return true;
    }
    if (size == shortFugitivePlay) return false;
    const char *four = field + 2;
    if (!fugitive) {
        if (encounterLayout(four)) return false;
        why.quoted(play.text) << " does not follow the layout of encounters: T for each trap, V, D, then .";
        return true;
    }
    if (!fugitiveLayout(four)) {
        why.quoted(play.text) << " does not follow the fugitive's layout: T or ., V or . (not both), M, V or ., .";
        return true;
    }
    if ((four[0] == 'T' || four[1] == 'V') && isSea(destination(game, value))) {
        why.player(player) << " leaves a " << (four[0] == 'T' ? "trap" : "vampire") << " at sea";
        return true;
    }
    if (four[1] == 'V' && game.view.round % vampireRounds != 0) {
        why.player(player) << " leaves a vampire in round " << static_cast<long long>(game.view.round)
                           << ", which is no multiple of 13";
        return true;
    }
    return false;
}

// What a hunter met at `at` leaves play: as many traps as its play shows, oldest first, and the
// vampire if it shows one.
void meet(Game &game, LocationID at, const char *four) {
    int traps = static_cast<int>(std::count(four, four + 4, 'T'));
    const bool vampire = std::find(four, four + 4, 'V') != four + 4;
    for (int i = TRAIL_SIZE - 1; i >= 0; i--) {
        Move &move = game.moves[i];
        if (move.place != at) continue;
        if (move.trap && traps > 0) {
            move.trap = false;
            traps--;
        }
        if (vampire) move.vampire = false;
    }
}

// Applies a well-formed play, then judges the game.
void apply(Game &game, int player, std::string_view play) {
    GameView gv = &game.view;
    const char *field = play.data() + 1;
    char loc[3] = {'\0', '\0', '\0'};
    if (player != PLAYER_VORLAC) {
        updatePlayerLocation(gv, player, loc, field);
        meet(game, gv->players[player]->location, field + 2);
        hunterTrap(gv, field + 2, player);
        if (gv->players[player]->health <= 0) gv->score -= hospitalCost;  // it was just sent there
    } else {
        const LocationID there = destination(game, fieldValue(field));
        updatePlayerLocation(gv, player, loc, field);
        seaAction(gv, loc, field);
        if (there == CASTLE_VORLAC) gv->players[PLAYER_VORLAC]->health += castleHealing;
        // The oldest move leaves the trail, and whatever it left still in play leaves with it.
        const bool full = play.size() == playLength;
        std::copy_backward(game.moves, game.moves + TRAIL_SIZE - 1, game.moves + TRAIL_SIZE);
        game.moves[0] = {there, full && field[2] == 'T', full && field[3] == 'V'};
        if (full && field[4] == 'V') gv->score -= maturingCost;
        gv->score -= turnCost;
        gv->round++;
    }
    gv->currentPl = (player + 1) % NUM_PLAYERS;
    game.outcome = judge(game.view);
}

// Checks and applies each play in turn, telling after(game, player, play) of each; false (and
// *error, when not NULL, filled) at the first malformed play.
template <class After>
bool run(Game &game, const char *pastPlays, std::size_t length, ReplayError *error, After after) {
    return forEachPlay(pastPlays, length, [&](const Play &play) {
        ReplayError refused;
        Message why(refused.message);
        if (fault(game, play, why)) {
            refused.play = play.number;
            refused.line = play.line;
            refused.column = play.column;
            if (error != nullptr) *error = refused;
            return false;
        }
        const int player = playerOf(play.text[0]);
        apply(game, player, play.text);
        after(game, player, play);
        return true;
    });
}

// Calls add(value) for each legal move of `player`, as if it were to move, in the order legalMoves
// lists them.
template <class Add>
void eachLegalMove(const Game &game, int player, Add add) {
    const struct gameView &view = game.view;
    const bool fugitive = player == PLAYER_VORLAC;
    const LocationID here = fugitive ? game.moves[0].place : view.players[player]->location;
    bool reach[MAX_PLACE + 1] = {};
    if (here == NOWHERE) {  // a first move
        for (int id = MIN_PLACE; id <= MAX_PLACE; id++)
            reach[id] = !fugitive || idToType(static_cast<LocationID>(id)) == LAND;
    } else {
        int count = 0;
        LocationID *near = Connections(view.score, view.round, here, true, !fugitive, true, &count);
        for (int i = 0; i < count; i++) reach[near[i]] = true;
        free(near);
        if (!fugitive && engine::isPlace(here)) reach[here] = true;  // a hunter may stay
    }
    reach[ST_JOSEPH_AND_ST_MARYS] = false;
    int moves = 0;
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++) {
        if (!reach[id]) continue;
        if (fugitive) {  // not where it really was in its last five moves (isBeenThere spares the castle)
            LocationID after[TRAIL_SIZE] = {static_cast<LocationID>(id)};
            for (int i = 1; i < TRAIL_SIZE; i++) after[i] = game.moves[i - 1].place;
            if (isBeenThere(after, id, TRAIL_SIZE, NOWHERE)) continue;
        }
        add(static_cast<LocationID>(id));
        moves++;
    }
    if (!fugitive) return;
    const int *recent = view.players[PLAYER_VORLAC]->loc_history;
    const auto recently = [&](LocationID low, LocationID high) {
        return std::any_of(recent, recent + recentMoves, [&](int id) { return id >= low && id <= high; });
    };
    if (here != NOWHERE && !isSea(here) && !recently(HIDE, HIDE)) {
        add(HIDE);
        moves++;
    }
    if (!recently(DOUBLE_BACK_1, DOUBLE_BACK_5)) {
        for (int n = 1; n <= recentMoves; n++) {
            if (game.moves[n - 1].place == NOWHERE) continue;
            add(static_cast<LocationID>(DOUBLE_BACK_1 + n - 1));
            moves++;
        }
    }
    if (moves == 0) add(TELEPORT);
}

const char *codeOf(LocationID value) {
    if (const engine::MoveCode *special = engine::moveCodeOf(value)) return special->code;
    return idToAbbrev(value);
}

// The four characters the rules write for a legal move to `value` by the player to move.
void fieldFor(const Game &game, LocationID value, char *four) {
    std::fill(four, four + 4, '.');
    if (game.view.currentPl != PLAYER_VORLAC) {
        int met = 0;
        for (int i = TRAIL_SIZE - 1; i >= 0; i--)
            if (game.moves[i].place == value && game.moves[i].trap && met < maxEncounters) four[met++] = 'T';
        const bool vampire = std::any_of(game.moves, game.moves + TRAIL_SIZE,
                                         [&](const Move &move) { return move.place == value && move.vampire; });
        if (vampire && met < maxEncounters) four[met++] = 'V';
        if (game.moves[0].place == value && met < maxEncounters) four[met++] = 'D';
        return;
    }
    const bool land = !isSea(destination(game, value));
    const bool vampireRound = game.view.round % vampireRounds == 0;
    if (land) four[vampireRound ? 1 : 0] = vampireRound ? 'V' : 'T';
    const Move &oldest = game.moves[TRAIL_SIZE - 1];
    if (oldest.trap) four[2] = 'M';
    if (oldest.vampire) four[2] = 'V';
}

}  // namespace

extern "C" {

GameView newGame(void) {
    auto *game = static_cast<Game *>(malloc(sizeof(Game)));
    if (game == nullptr) err(71, "couldn't allocate GameView");
    playerAlloc(&game->view);
    init(&game->view);
    startRules(*game);
    return &game->view;
}

void disposeGame(GameView gv) {
    for (pView player : gv->players) free(player);
    free(&whole(gv));
}

GameView replayPlays(const char *pastPlays, ReplayError *error) {
    return replayPlaysObserved(pastPlays, strlen(pastPlays), error, nullptr, nullptr);
}

GameView replayPlaysObserved(const char *pastPlays, size_t length, ReplayError *error, PlayObserver observe,
                             void *context) {
    {
        LocalGame check;
        if (!run(check.game, pastPlays, length, error, [](const Game &, int, const Play &) {})) return nullptr;
    }
    GameView gv = newGame();
    run(whole(gv), pastPlays, length, nullptr, [&](const Game &, int player, const Play &play) {
        if (observe != nullptr) observe(gv, static_cast<PlayerID>(player), play.text.data(), context);
    });
    return gv;
}

GameOutcome gameOutcome(GameView gv) { return whole(gv).outcome; }

const char *outcomeLine(GameOutcome outcome) {
    switch (outcome) {
    case HUNTERS_WIN:
        return "game over: the hunters win";
    case FUGITIVE_WINS:
        return "game over: the fugitive wins";
    default:
        return nullptr;
    }
}

int legalMoves(GameView gv, char (*codes)[3]) { return engine::legalMovesOf(gv, gv->currentPl, codes); }

int completePlay(GameView gv, const char *code, char *play) {
    const Game &game = whole(gv);
    if (game.outcome != GAME_GOES_ON || code[0] == '\0') return 0;
    LocationID chosen = NOWHERE;
    eachLegalMove(game, game.view.currentPl, [&](LocationID value) {
        const char *legal = codeOf(value);
        if (legal[0] == code[0] && legal[1] == code[1]) chosen = value;
    });
    if (chosen == NOWHERE) return 0;
    play[0] = letters[game.view.currentPl];
    memcpy(play + 1, codeOf(chosen), 2);
    fieldFor(game, chosen, play + 3);
    play[playLength] = '\0';
    return 1;
}

int huntersCopy(const char *pastPlays, size_t length, char *copy, ReplayError *error) {
    memcpy(copy, pastPlays, length);
    copy[length] = '\0';
    // The location field of the fugitive's latest play while it still hides a place, and the place.
    char *hidden = nullptr;
    LocationID place = NOWHERE;
    const auto standsAt = [&](LocationID at) {
        if (hidden == nullptr || at != place) return;
        memcpy(hidden, pastPlays + (hidden - copy), 2);
        hidden = nullptr;
    };
    LocalGame local;
    return run(local.game, pastPlays, length, error, [&](const Game &game, int player, const Play &play) {
        if (player != PLAYER_VORLAC) {
            // Where its move ended: a hunter sent on to the hospital met the fugitive there first.
            standsAt(static_cast<LocationID>(game.view.players[player]->loc_history[0]));
            return;
        }
        char *field = copy + (play.text.data() - pastPlays) + 1;
        if (play.text.size() == playLength) field[2] = field[3] = '.';
        hidden = nullptr;
        const LocationID value = fieldValue(play.text.data() + 1);
        if (!engine::isPlace(value) || value == CASTLE_VORLAC) return;
        memcpy(field, isSea(value) ? "S?" : "C?", 2);
        hidden = field;
        place = value;
        for (int hunter = 0; hunter < PLAYER_VORLAC; hunter++) standsAt(game.view.players[hunter]->location);
    }) ? 1 : 0;
}

void fugitiveRealTrail(GameView gv, LocationID *trail) {
    for (int i = 0; i < TRAIL_SIZE; i++) trail[i] = whole(gv).moves[i].place;
}

void inPlayAt(GameView gv, LocationID where, int *traps, int *vampires) {
    *traps = *vampires = 0;
    if (!engine::isPlace(where)) return;
    for (const Move &move : whole(gv).moves) {
        if (move.place != where) continue;
        *traps += move.trap;
        *vampires += move.vampire;
    }
}

char playerLetter(PlayerID player) { return letters[player]; }

const char *playerName(PlayerID player) { return names[player]; }

const char *locationName(LocationID id) {
    if (engine::isPlace(id)) return placeNames[id];
    if (const engine::MoveCode *special = engine::moveCodeOf(id)) return special->name;
    return "none";
}

}  // extern "C"

int engine::legalMovesOf(GameView gv, int player, char (*codes)[3]) {
    const Game &game = whole(gv);
    if (game.outcome != GAME_GOES_ON) return 0;
    int count = 0;
    eachLegalMove(game, player, [&](LocationID value) {
        memcpy(codes[count], codeOf(value), 2);
        codes[count++][2] = '\0';
    });
    return count;
}
