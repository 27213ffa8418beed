// pursuit-replay: replays past plays and prints the game state they lead to.
//
// Usage: pursuit-replay [--svg FILE] [--html FILE] [--messages FILE] [PLAYS...]
// (without plays they are read from standard input)
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "Places.h"
#include "boardPicture.h"
#include "fastOutput.h"
#include "gameDriver.h"
#include "programEnd.h"
#include "programInfo.h"
#include "replayPage.h"

namespace {

constexpr char program[] = "pursuit-replay";
constexpr char help[] =
    "usage: pursuit-replay [--svg FILE] [--html FILE] [--messages FILE] [PLAYS...]\n"
    "Replays the plays of a pursuit game (the arguments, or else standard input) and prints the\n"
    "state they lead to.\n"
    "\n"
    "  --svg FILE  also draw the board after the plays into FILE, an SVG picture\n"
    "  --html FILE also write the game into FILE, a web page to replay it play by play\n"
    "  --messages FILE\n"
    "              the players' messages for the page, one line per play\n";

std::string readAll(FILE *in) {
    std::string text;
    static char block[1 << 16];  // off the stack: a frame this size may not grow under a memory limit
    std::size_t got;
    while ((got = fread(block, 1, sizeof block, in)) > 0) text.append(block, got);
    return text;
}

struct Options {
    const char *svg = nullptr, *html = nullptr, *messages = nullptr;
};

// The options in front of the plays ("--svg FILE", "--html FILE", "--messages FILE"), taken off the
// arguments.
Options takeOptions(int &argc, char **&argv) {
    Options options;
    while (argc >= 2) {
        const char **slot = strcmp(argv[1], "--svg") == 0        ? &options.svg
                            : strcmp(argv[1], "--html") == 0     ? &options.html
                            : strcmp(argv[1], "--messages") == 0 ? &options.messages
                                                                 : nullptr;
        if (slot == nullptr) break;
        if (argc < 3) {
            fprintf(stderr, "%s: %s needs a file name\n", program, argv[1]);
            exit(1);
        }
        *slot = argv[2];
        argc -= 2;
        argv += 2;  // argv[0] is now the file name, which gatherPlays does not read
    }
    return options;
}

// The messages file: one message per line (per play), the last line's newline optional.
std::vector<std::string> readMessages(const char *path) {
    FILE *in = fopen(path, "r");
    if (in == nullptr) {
        reportFailure(path, errno);
        exit(1);
    }
    const std::string text = readAll(in);
    const bool failed = ferror(in) != 0;
    const int reason = errno;
    fclose(in);
    if (failed) {
        reportFailure(path, reason);
        exit(1);
    }
    std::vector<std::string> messages;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        messages.emplace_back(text, at, end - at);
        at = end + 1;
    }
    return messages;
}

// The plays: the arguments joined by single blanks, or all of standard input.
std::string gatherPlays(int argc, char **argv) {
    if (argc < 2) return readAll(stdin);
    std::string plays = argv[1];
    for (int i = 2; i < argc; i++) (plays += ' ') += argv[i];
    return plays;
}

// A place or move value by name and abbreviation; an empty trail entry (-1) as "-".
void putPlace(suite::OutBuffer &out, int id) {
    const auto where = static_cast<LocationID>(id);
    if (where == NOWHERE) {
        out.put('-');
        return;
    }
    out.put(locationName(where));
    out.put(" (");
    out.put(idToAbbrev(where));
    out.put(')');
}

void putPlayer(suite::OutBuffer &out, PlayerID who) {
    out.put(playerName(who));
    out.put(" (");
    out.put(playerLetter(who));
    out.put(')');
}

void printState(GameView gv) {
    suite::OutBuffer out(stdout, suite::OutBuffer::exitOnWriteError);
    out.put("round ");
    out.put(gv->round);
    out.put("; to move: ");
    putPlayer(out, static_cast<PlayerID>(gv->currentPl));
    out.put("; score ");
    out.put(gv->score);
    out.put('\n');
    for (int p = 0; p < NUM_PLAYERS; p++) {
        const pView player = gv->players[p];
        putPlayer(out, static_cast<PlayerID>(p));
        out.put(": health ");
        out.put(player->health);
        out.put("; location ");
        if (player->location == NOWHERE)
            out.put("none");
        else
            putPlace(out, player->location);
        out.put("; trail ");
        for (int i = 0; i < TRAIL_SIZE; i++) {
            if (i > 0) out.put(", ");
            putPlace(out, player->loc_history[i]);
        }
        out.put('\n');
    }
    if (const char *end = outcomeLine(gameOutcome(gv))) {
        out.put(end);
        out.put('\n');
    }
}

}  // namespace

int pursuitReplayMain(int argc, char **argv) {
    if (answerInfoOption(argc, argv, program, help)) return 0;
    const Options options = takeOptions(argc, argv);
    const std::vector<std::string> messages =
        options.messages != nullptr ? readMessages(options.messages) : std::vector<std::string>{};
    const std::string plays = gatherPlays(argc, argv);
    checkInput(stdin);
    ReplayError error;
    GameView gv = replayPlaysObserved(plays.data(), plays.size(), &error, nullptr, nullptr);
    if (gv == nullptr) {
        fprintf(stderr, "%s: play %lld (line %lld, column %lld): %s\n", program, error.play, error.line,
                error.column, error.message);
        return 1;
    }
    printState(gv);
    bool written = options.svg == nullptr || boardpicture::writeFile(options.svg, gv);
    if (options.html != nullptr) written = replaypage::writeFile(options.html, plays, messages) && written;
    disposeGame(gv);
    return written ? 0 : 1;
}
