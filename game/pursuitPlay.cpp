// pursuit-play: the referee. Plays one game between a hunters' program and a fugitive's program,
// starting the player to move once per turn, and prints the game's plays and its end.
//
// Usage: pursuit-play [-t SECONDS] [--messages FILE] [--svg FILE] [--html FILE] HUNTERS FUGITIVE
// (pursuit-play(1) gives the players' protocol)
#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <string_view>
#include <vector>

#include "Game.h"
#include "boardPicture.h"
#include "childProcess.h"
#include "gameDriver.h"
#include "outputFile.h"
#include "programEnd.h"
#include "programInfo.h"
#include "replayPage.h"

namespace {

constexpr char program[] = "pursuit-play";
constexpr char help[] =
    "usage: pursuit-play [-t SECONDS] [--messages FILE] [--svg FILE] [--html FILE] HUNTERS FUGITIVE\n"
    "Plays one pursuit game between two player programs and prints its plays and its end.\n"
    "HUNTERS plays the four hunters and FUGITIVE plays Vorlac; each is one argument, split at\n"
    "blanks into a program and its arguments, and run with no shell once per turn.\n"
    "\n"
    "  -t SECONDS  time limit of one turn (default 1.5)\n"
    "  --messages FILE\n"
    "              also write the players' messages into FILE, one line per play\n"
    "  --svg FILE  also draw the final board into FILE, an SVG picture\n"
    "  --html FILE also write the game into FILE, a web page to replay it play by play\n";

// An answer line: a two-character move code, then an optional blank and a message.
constexpr size_t codeLength = 2;
constexpr size_t messageLimit = sizeof(PlayerMessage) - 1;  // 99 bytes
constexpr size_t lineLimit = codeLength + 1 + messageLimit + 1;  // and a carriage return

[[noreturn]] void badUsage(const char *what, const char *detail = nullptr) {
    if (detail != nullptr)
        fprintf(stderr, "%s: %s '%s'\n", program, what, detail);
    else
        fprintf(stderr, "%s: %s\n", program, what);
    fprintf(stderr, "Try '%s --help' for more information.\n", program);
    exit(2);
}

struct Options {
    double seconds = 1.5;
    const char *messages = nullptr, *svg = nullptr, *html = nullptr;
    std::vector<std::string> commands[2];  // the hunters', the fugitive's
};

// A time limit: a decimal number of seconds above 0, at most an hour.
double parseSeconds(const char *text) {
    char *end = nullptr;
    errno = 0;
    const double seconds = strtod(text, &end);
    if (end == text || *end != '\0' || errno != 0 || !isfinite(seconds) || seconds <= 0 || seconds > 3600)
        badUsage("invalid time limit", text);
    return seconds;
}

Options parseOptions(int argc, char **argv) {
    Options options;
    std::vector<const char *> operands;
    bool optionsEnd = false;
    for (int i = 1; i < argc; i++) {
        const std::string_view arg = argv[i];
        if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
            operands.push_back(argv[i]);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
        } else if (arg == "-t" || arg == "--messages" || arg == "--svg" || arg == "--html") {
            if (i + 1 >= argc) badUsage("option requires an argument", argv[i]);
            const char *value = argv[++i];
            if (arg == "-t") options.seconds = parseSeconds(value);
            else if (arg == "--messages") options.messages = value;
            else if (arg == "--svg") options.svg = value;
            else options.html = value;
        } else {
            badUsage("unrecognized option", argv[i]);
        }
    }
    if (operands.size() != 2) badUsage(operands.size() < 2 ? "missing player program" : "too many operands");
    for (int side = 0; side < 2; side++) {
        options.commands[side] = childprocess::splitCommand(operands[static_cast<size_t>(side)]);
        if (options.commands[side].empty()) badUsage("empty player program", operands[static_cast<size_t>(side)]);
    }
    return options;
}

int sideOf(PlayerID player) { return player == PLAYER_VORLAC ? 1 : 0; }

// The plays of a game, as the referee keeps them, are joined by single blanks, and the players
// take turns in PlayerID order from the first play on.
PlayerID playerOfPlay(size_t play) { return static_cast<PlayerID>(play % NUM_PLAYERS); }

// What the player to move is given: its side's view of the plays on line 1, then one line per
// play with that play's message, empty where the play is the other side's.
std::string turnInput(const std::string &plays, const std::vector<std::string> &messages, int side) {
    std::string input;
    if (side == 0 && !plays.empty()) {
        input.resize(plays.size() + 1);
        if (huntersCopy(plays.data(), plays.size(), input.data(), nullptr) == 0) {
            fprintf(stderr, "%s: the plays so far do not replay\n", program);
            exit(1);
        }
        input.pop_back();
    } else if (side == 1) {
        input = plays;
    }
    input += '\n';
    for (size_t play = 0; play < messages.size(); play++) {
        if (sideOf(playerOfPlay(play)) == side) input += messages[play];
        input += '\n';
    }
    return input;
}

// A message as the game keeps it: control characters become blanks, and a cut that split a UTF-8
// character drops its first bytes.
std::string cleanMessage(std::string_view text) {
    std::string message(text.substr(0, messageLimit));
    for (char &c : message)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    if (text.size() > messageLimit) {
        size_t start = message.size();
        while (start > 0 && (static_cast<unsigned char>(message[start - 1]) & 0xc0) == 0x80) start--;
        if (start > 0 && static_cast<unsigned char>(message[start - 1]) >= 0xc0) {
            const unsigned char lead = static_cast<unsigned char>(message[start - 1]);
            const size_t need = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
            if (message.size() - (start - 1) < need) message.resize(start - 1);
        }
    }
    return message;
}

// A few bytes of a bad answer, printable, for the referee's message.
std::string quoted(std::string_view line) {
    std::string text = "\"";
    for (const char c : line.substr(0, 20)) text += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    if (line.size() > 20) text += "...";
    return text + '"';
}

struct Move {
    char code[codeLength + 1];
    std::string message;
    std::string fault;  // why the answer was not taken; empty when it was
};

// The move a run gives, judged against the legal codes.
Move judge(const childprocess::Outcome &run, double seconds, const char (*codes)[3], int legal) {
    Move move{{0}, {}, {}};
    std::string_view line = run.answer;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a line ended the DOS way
    if (run.ending == childprocess::Outcome::killed || run.ending == childprocess::Outcome::notStarted ||
        !run.answered) {
        move.fault = childprocess::describe(run, seconds);
        if (run.ending == childprocess::Outcome::exited) move.fault = "no answer (" + move.fault + ")";
    } else if (line.size() < codeLength || (line.size() > codeLength && line[codeLength] != ' ')) {
        move.fault = "malformed answer " + quoted(line);
    } else {
        memcpy(move.code, line.data(), codeLength);
        for (int i = 0; i < legal; i++)
            if (memcmp(codes[i], move.code, codeLength) == 0) {
                if (line.size() > codeLength) move.message = cleanMessage(line.substr(codeLength + 1));
                return move;
            }
        move.fault = "illegal move " + quoted(line.substr(0, codeLength));
    }
    memcpy(move.code, codes[0], codeLength);
    return move;
}

// The game state after the plays so far, released with the holder.
struct Game {
    GameView gv = nullptr;
    Game() = default;
    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;
    ~Game() {
        if (gv != nullptr) disposeGame(gv);
    }

    void replay(const std::string &plays) {
        ReplayError error;
        GameView next = replayPlaysObserved(plays.data(), plays.size(), &error, nullptr, nullptr);
        if (next == nullptr) {
            fprintf(stderr, "%s: the plays so far do not replay: play %lld: %s\n", program, error.play, error.message);
            exit(1);
        }
        if (gv != nullptr) disposeGame(gv);
        gv = next;
    }
};

bool writeMessages(const char *path, const std::vector<std::string> &messages) {
    return outputfile::write(path, [&messages](FILE *out) {
        for (const std::string &message : messages)
            if (fwrite(message.data(), 1, message.size(), out) != message.size() || putc('\n', out) == EOF)
                return false;
        return true;
    });
}

}  // namespace

int pursuitPlayMain(int argc, char **argv) {
    if (answerInfoOption(argc, argv, program, help)) return 0;
    const Options options = parseOptions(argc, argv);
    std::string plays;
    std::vector<std::string> messages;
    bool started[2] = {false, false};
    Game game;
    game.replay(plays);
    while (gameOutcome(game.gv) == GAME_GOES_ON) {
        const GameView gv = game.gv;
        const auto player = static_cast<PlayerID>(gv->currentPl);
        const int side = sideOf(player);
        char codes[MAX_LEGAL_MOVES][3];
        const int legal = legalMoves(gv, codes);
        if (legal == 0) {
            fprintf(stderr, "%s: round %d, %s: no legal move\n", program, gv->round, playerName(player));
            return 1;
        }
        const childprocess::Outcome run =
            childprocess::run(options.commands[side], turnInput(plays, messages, side), options.seconds, lineLimit);
        if (run.ending == childprocess::Outcome::notStarted && !started[side]) {
            fprintf(stderr, "%s: %s: %s\n", program, options.commands[side][0].c_str(), strerror(run.code));
            return 1;
        }
        started[side] = true;
        const Move move = judge(run, options.seconds, codes, legal);
        if (!move.fault.empty())
            fprintf(stderr, "%s: round %d, %s: %s; played %s instead\n", program, gv->round, playerName(player),
                    move.fault.c_str(), move.code);
        char play[8];
        if (completePlay(gv, move.code, play) == 0) {
            fprintf(stderr, "%s: round %d, %s: the rules refuse their own legal move %s\n", program, gv->round,
                    playerName(player), move.code);
            return 1;
        }
        if (!plays.empty()) plays += ' ';
        plays.append(play, 7);
        messages.push_back(move.message);
        game.replay(plays);
    }
    printf("%s\n%s\n", plays.c_str(), outcomeLine(gameOutcome(game.gv)));
    bool written = options.messages == nullptr || writeMessages(options.messages, messages);
    if (options.svg != nullptr) written = boardpicture::writeFile(options.svg, game.gv) && written;
    if (options.html != nullptr) written = replaypage::writeFile(options.html, plays, messages) && written;
    return written ? 0 : 1;
}
