// The game driver's play parser: pursuit-replay's body reads the plays from stdin in memory,
// and replayPlays runs on the same text so that the state it builds can be checked: the round and
// the player to move follow from the number of plays, every location is a place, a move value or
// -1, and the place catalogue answers Connections for each of them. A refused text must come with
// a description of the play that was refused. On an accepted game the rules' own calls must agree
// with the replay: moves are left exactly while the game goes on, a legal move completes into a
// play the replay then accepts, and the hunters' copy replays to the same score, health and end.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzzSupport.h"

#include "Places.h"
#include "engine.h"
#include "gameDriver.h"
#include "textScan.h"

// pursuit-replay's body, from its library.
int pursuitReplayMain(int argc, char **argv);

namespace {

int countPlays(const std::string &text) {
    int plays = 0;
    bool inPlay = false;
    for (char c : text) {
        const bool blank = suiteIsSpace(static_cast<unsigned char>(c));
        if (!blank && !inPlay) plays++;
        inPlay = !blank;
    }
    return plays;
}

bool knownValue(int id) { return id == NOWHERE || engine::isPlace(id) || engine::moveCodeOf(id) != nullptr; }

void checkConnections(int from) {
    int count = -1;
    LocationID *to = Connections(366, 0, static_cast<LocationID>(from), true, true, true, &count);
    fuzzing::check(to != nullptr && count >= 0, "Connections gave no list");
    fuzzing::check(count == 0 || engine::isPlace(from), "Connections left a non-place");
    for (int i = 0; i < count; i++) {
        fuzzing::check(engine::isPlace(to[i]), "Connections reached a non-place");
        fuzzing::check(i == 0 || to[i - 1] < to[i], "Connections' list is not ascending");
    }
    std::free(to);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    int status;
    {
        fuzzing::InputStream input(data, size);
        fuzzing::StandardStreams streams(input.get());
        status = fuzzing::runMain(pursuitReplayMain, {"pursuit-replay"});
    }

    const std::string plays(reinterpret_cast<const char *>(data), size);
    const std::string text = plays.c_str();  // as far as the first NUL byte
    ReplayError error{};
    GameView gv = replayPlays(text.c_str(), &error);
    const bool hasNul = std::memchr(data, 0, size) != nullptr;
    fuzzing::check(status == (hasNul || gv == nullptr ? 1 : 0), "pursuit-replay's status does not fit its plays");

    const int count = countPlays(text);
    if (gv == nullptr) {
        fuzzing::check(error.play >= 1 && error.play <= count && error.line >= 1 && error.column >= 1,
                       "replayPlays refused a play it cannot place");
        fuzzing::check(std::memchr(error.message, '\0', sizeof error.message) != nullptr && error.message[0] != '\0',
                       "replayPlays gave no reason");
        return 0;
    }
    fuzzing::check(gv->round == count / NUM_PLAYERS && gv->currentPl == count % NUM_PLAYERS,
                   "replayPlays lost count of the plays");
    for (const pView player : gv->players) {
        fuzzing::check(knownValue(player->location), "a player stands at an unknown value");
        checkConnections(player->location);
        for (int entry : player->loc_history) fuzzing::check(knownValue(entry), "a trail holds an unknown value");
    }

    char codes[MAX_LEGAL_MOVES][3];
    const int moves = legalMoves(gv, codes);
    fuzzing::check((moves > 0) == (gameOutcome(gv) == GAME_GOES_ON), "legal moves do not fit the end");
    for (int pick : {0, moves - 1}) {
        char play[8];
        if (moves == 0) break;
        fuzzing::check(completePlay(gv, codes[pick], play) == 1, "a legal move does not complete");
        const std::string longer = text + " " + play;
        GameView next = replayPlays(longer.c_str(), nullptr);
        fuzzing::check(next != nullptr, "the replay refuses a completed legal move");
        if (next != nullptr) disposeGame(next);
    }

    std::string copy(text.size() + 1, '\0');
    fuzzing::check(huntersCopy(text.data(), text.size(), copy.data(), nullptr) == 1, "no hunters' copy of a game");
    GameView seen = replayPlays(copy.c_str(), nullptr);
    fuzzing::check(seen != nullptr, "the replay refuses the hunters' copy");
    if (seen != nullptr) {
        fuzzing::check(seen->score == gv->score && gameOutcome(seen) == gameOutcome(gv), "the copy changes the score");
        for (int p = 0; p < NUM_PLAYERS; p++)
            fuzzing::check(seen->players[p]->health == gv->players[p]->health, "the copy changes a health");
        disposeGame(seen);
    }
    disposeGame(gv);
    return 0;
}
