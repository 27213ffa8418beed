// Runs a program that is not trusted (a player of the referee) for one answer: no shell, a process
// group of its own, its input written and its output read through non-blocking pipes under one
// poll loop with a deadline. A child that never reads, never writes or writes without end costs
// neither memory nor time beyond the deadline; at the deadline its whole group is killed, and the
// child is always reaped. Internal to the referee and its tests (C++ only).
#ifndef GAME_CHILDPROCESS_H
#define GAME_CHILDPROCESS_H

#include <stddef.h>

#include <string>
#include <string_view>
#include <vector>

namespace childprocess {

// A command line split at blanks (spaces and tabs) into a program and its arguments; no quoting,
// no shell. Empty when the command holds only blanks.
std::vector<std::string> splitCommand(std::string_view command);

struct Outcome {
    enum Ending {
        exited,      // it exited by itself; code is its exit status
        killed,      // a signal ended it (not ours); code is the signal
        timedOut,    // the deadline came first and the group was killed
        notStarted,  // it could not be started; code is the errno
    } ending;
    int code;
    bool answered;       // whether it wrote a whole line (one that a newline ended)
    std::string answer;  // the last whole line, without its newline, cut to the runner's limit
};

// Runs argv (argv[0] found through PATH when it has no slash) with input on its standard input
// (closed once written), its standard output read line by line, keeping at most lineLimit bytes
// of each line, and its standard error the caller's. It ends at the child's exit or after
// `seconds`, whichever comes first; any process left in the child's group is killed either way.
// SIGPIPE is ignored while the input is written. Never fails: a failure to make the pipes counts
// as notStarted.
Outcome run(const std::vector<std::string> &argv, std::string_view input, double seconds, size_t lineLimit);

// One line that says how a run ended, for messages: "exited with status 3", "crashed (Segmentation
// fault)", "no answer within 1.5 seconds", "cannot be started: No such file or directory".
std::string describe(const Outcome &outcome, double seconds);

}  // namespace childprocess

#endif
