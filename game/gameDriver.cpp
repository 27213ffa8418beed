// Replays a past-plays string through the turn rules: checks every play first, so that a
// malformed one leaves nothing behind, then applies them in order.
#include "gameDriver.h"

#include <err.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <array>
#include <string_view>

#include "engine.h"
#include "textScan.h"
#include "updateGame.h"

namespace {

constexpr char letters[] = "HMTEV";  // indexed by PlayerID
constexpr const char *names[NUM_PLAYERS] = {"Lord Halvern", "Dr Merrow", "Van Torrek", "Elka Corven",
                                            "Vorlac"};
constexpr std::size_t hunterPlayLength = 7;    // letter, location, four encounters
constexpr std::size_t fugitivePlayLength = 3;  // letter, location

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

    Message &operator<<(std::size_t number) {
        char digits[24];
        snprintf(digits, sizeof digits, "%zu", number);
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

// Writes into why the reason the play cannot be next when `expected` is to move; false when it can.
bool fault(const Play &play, int expected, Message &why) {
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
    const std::size_t want = fugitive ? fugitivePlayLength : hunterPlayLength;
    if (play.text.size() != want) {
        why.quoted(play.text) << " has " << play.text.size() << " characters; "
                              << (fugitive ? "the fugitive's play has 3 (letter, location)"
                                           : "a hunter's play has 7 (letter, location, four encounters)");
        return true;
    }
    return false;
}

}  // namespace

extern "C" {

GameView newGame(void) {
    auto gv = static_cast<GameView>(malloc(sizeof(struct gameView)));
    if (gv == nullptr) err(71, "couldn't allocate GameView");
    playerAlloc(gv);
    init(gv);
    return gv;
}

void disposeGame(GameView gv) {
    for (pView player : gv->players) free(player);
    free(gv);
}

GameView replayPlays(const char *pastPlays, ReplayError *error) {
    return replayPlaysObserved(pastPlays, strlen(pastPlays), error, nullptr, nullptr);
}

GameView replayPlaysObserved(const char *pastPlays, size_t length, ReplayError *error, PlayObserver observe,
                             void *context) {
    int expected = PLAYER_LORD_HALVERN;
    ReplayError refused;
    const bool wellFormed = forEachPlay(pastPlays, length, [&](const Play &play) {
        Message why(refused.message);
        if (fault(play, expected, why)) {
            refused.play = play.number;
            refused.line = play.line;
            refused.column = play.column;
            if (error != nullptr) *error = refused;
            return false;
        }
        expected = (expected + 1) % NUM_PLAYERS;
        return true;
    });
    if (!wellFormed) return nullptr;

    GameView gv = newGame();
    char loc[3] = {'\0', '\0', '\0'};
    forEachPlay(pastPlays, length, [&](const Play &play) {
        const int player = playerOf(play.text[0]);
        const char *location = play.text.data() + 1;
        updatePlayerLocation(gv, player, loc, location);
        if (player == PLAYER_VORLAC) {
            seaAction(gv, loc, location);
            gv->round++;
        } else {
            hunterTrap(gv, location + 2, player);
        }
        gv->currentPl = (player + 1) % NUM_PLAYERS;
        if (observe != nullptr) observe(gv, static_cast<PlayerID>(player), play.text.data(), context);
        return true;
    });
    return gv;
}

GameOutcome gameOutcome(GameView gv) {
    (void)gv;
    return GAME_GOES_ON;
}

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

int legalMoves(GameView gv, char (*codes)[3]) {
    (void)gv;
    (void)codes;
    return 0;
}

int completePlay(GameView gv, const char *code, char *play) {
    (void)gv;
    (void)code;
    (void)play;
    return 0;
}

int huntersCopy(const char *pastPlays, size_t length, char *copy, ReplayError *error) {
    GameView gv = replayPlaysObserved(pastPlays, length, error, nullptr, nullptr);
    if (gv == nullptr) return 0;
    disposeGame(gv);
    memcpy(copy, pastPlays, length);
    copy[length] = '\0';
    return 1;
}

char playerLetter(PlayerID player) { return letters[player]; }

const char *playerName(PlayerID player) { return names[player]; }

const char *locationName(LocationID id) {
    if (engine::isPlace(id)) return placeNames[id];
    if (const engine::MoveCode *special = engine::moveCodeOf(id)) return special->name;
    return "none";
}

}  // extern "C"
