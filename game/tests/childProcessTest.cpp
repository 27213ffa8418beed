// Running untrusted programs for one answer: late, crashing, flooding and deaf children cost the
// runner nothing beyond the deadline, and nothing of theirs outlives the run.
#include "childProcess.h"

#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "testSupport.h"

namespace {

using childprocess::Outcome;
using suite_test::timeScale;

double seconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The state letter of /proc/PID/stat ('R', 'S', 'Z', ...), or 0 when there is no such process.
char processState(int pid) {
    char path[64], stat[512] = {0};
    snprintf(path, sizeof path, "/proc/%d/stat", pid);
    FILE *in = fopen(path, "r");
    if (in == nullptr) return 0;
    const size_t got = fread(stat, 1, sizeof stat - 1, in);
    fclose(in);
    const char *end = strrchr(stat, ')');  // the command name may hold blanks and parentheses
    return got > 0 && end != nullptr && end[1] == ' ' ? end[2] : 0;
}

struct Timed {
    Outcome outcome;
    double took;
};

Timed runShell(const std::string &script, const std::string &input, double limit, size_t lineLimit = 100) {
    const double begin = seconds();
    Outcome outcome = childprocess::run({"sh", "-c", script}, input, limit, lineLimit);
    return {std::move(outcome), seconds() - begin};
}

TEST(SplitCommand, SplitsAtBlanksOnly) {
    using V = std::vector<std::string>;
    EXPECT_EQ(childprocess::splitCommand("  ./player  7\tfast "), (V{"./player", "7", "fast"}));
    EXPECT_EQ(childprocess::splitCommand("a;b|'c d'"), (V{"a;b|'c", "d'"}));
    EXPECT_EQ(childprocess::splitCommand(" \t "), V{});
}

TEST(ChildProcess, TheLastWholeLineIsTheAnswer) {
    const struct {
        const char *script;
        bool answered;
        const char *answer;
    } cases[] = {
        {"echo LO first; echo PA better", true, "PA better"},
        {"echo LO; printf 'PA unfinished'", true, "LO"},
        {"printf 'PA unfinished'", false, ""},
        {"exit 0", false, ""},
        {"echo; exit 0", true, ""},
        {"printf 'MA %0300d\\n' 0", true, "MA 0000000"},  // cut to the limit of 10
    };
    for (const auto &c : cases) {
        const Timed run = runShell(c.script, "", 10 * timeScale(), 10);
        EXPECT_EQ(run.outcome.ending, Outcome::exited) << c.script;
        EXPECT_EQ(run.outcome.answered, c.answered) << c.script;
        EXPECT_EQ(run.outcome.answer, c.answer) << c.script;
    }
}

TEST(ChildProcess, InputArrivesWholeAndThenEnds) {
    std::string input;
    for (int i = 0; i < 100000; i++) input += "line " + std::to_string(i) + "\n";
    const Timed run = runShell("wc -l", input, 30 * timeScale());
    EXPECT_EQ(run.outcome.ending, Outcome::exited);
    EXPECT_EQ(run.outcome.answer, "100000");
}

TEST(ChildProcess, ExitStatusAndCrashAreTold) {
    Timed run = runShell("echo LO; exit 3", "", 10 * timeScale());
    EXPECT_EQ(run.outcome.ending, Outcome::exited);
    EXPECT_EQ(run.outcome.code, 3);
    EXPECT_EQ(childprocess::describe(run.outcome, 1), "exited with status 3");

    run = runShell("echo LO; kill -SEGV $$", "", 10 * timeScale());
    EXPECT_EQ(run.outcome.ending, Outcome::killed);
    EXPECT_EQ(run.outcome.code, SIGSEGV);
    EXPECT_EQ(run.outcome.answer, "LO");
    EXPECT_EQ(childprocess::describe(run.outcome, 1), "crashed (Segmentation fault)");
}

TEST(ChildProcess, AProgramThatCannotStartIsTold) {
    const Outcome outcome = childprocess::run({"/nonexistent/player"}, "x\n", 1, 100);
    EXPECT_EQ(outcome.ending, Outcome::notStarted);
    EXPECT_EQ(childprocess::describe(outcome, 1), "cannot be started: No such file or directory");
    EXPECT_EQ(childprocess::run({}, "", 1, 100).ending, Outcome::notStarted);
}

// The misbehaving children: each run ends by the deadline, plus room for a busy machine.
TEST(ChildProcess, MisbehavingChildrenEndAtTheDeadline) {
    const double limit = 0.5 * timeScale(), slack = 5 * timeScale();
    const std::string big(8 << 20, 'x');  // far more than a pipe holds
    const struct {
        const char *what, *script;
        const std::string &input;
        bool answered;
        const char *answer;
    } cases[] = {
        {"late", "echo LO; sleep 60; echo PA", "", true, "LO"},
        {"silent", "sleep 60", "", false, ""},
        {"never reads", "echo LO; sleep 60", big, true, "LO"},
        {"floods lines", "yes MA", "", true, "MA"},
        {"floods one line", "echo LO; exec cat /dev/zero", "", true, "LO"},
        {"closes its output", "echo LO; exec >&-; sleep 60", "", true, "LO"},
        {"ignores TERM", "trap '' TERM; echo LO; while :; do :; done", "", true, "LO"},
    };
    for (const auto &c : cases) {
        const Timed run = runShell(c.script, c.input, limit);
        EXPECT_EQ(run.outcome.ending, Outcome::timedOut) << c.what;
        EXPECT_EQ(run.outcome.answered, c.answered) << c.what;
        EXPECT_EQ(run.outcome.answer, c.answer) << c.what;
        EXPECT_GE(run.took, limit) << c.what;
        EXPECT_LT(run.took, limit + slack) << c.what;
    }
}

TEST(ChildProcess, NothingOfTheGroupOutlivesTheRun) {
    // A grandchild that keeps the output open and runs on: the child's exit ends the run, and the
    // grandchild goes with the group.
    char pidFile[] = "/tmp/childProcessTestXXXXXX";
    const int fd = mkstemp(pidFile);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string script = std::string("sleep 60 & echo $! >") + pidFile + "; echo LO";
    const Timed run = runShell(script, "", 30 * timeScale());
    EXPECT_EQ(run.outcome.ending, Outcome::exited);
    EXPECT_EQ(run.outcome.answer, "LO");
    EXPECT_LT(run.took, 20 * timeScale());
    FILE *in = fopen(pidFile, "r");
    ASSERT_NE(in, nullptr);
    int grandchild = 0;
    ASSERT_EQ(fscanf(in, "%d", &grandchild), 1);
    fclose(in);
    unlink(pidFile);
    // The grandchild was sh's child: killed, it waits as a zombie until init reaps it.
    bool gone = false;
    for (int i = 0; i < 1000 && !gone; i++) {
        gone = kill(grandchild, 0) != 0 || processState(grandchild) == 'Z';
        if (!gone) usleep(10000);
    }
    EXPECT_TRUE(gone) << "process " << grandchild << " outlived the run";
}

TEST(ChildProcess, TheChildGetsSignalsAtTheirDefault) {
    // The runner ignores SIGPIPE while it writes, and its own caller may have ignored more; the
    // child inherits neither.
    signal(SIGPIPE, SIG_IGN);
    signal(SIGTERM, SIG_IGN);
    const Timed run = runShell("kill -PIPE $$; echo survived", "", 10 * timeScale());
    const Timed term = runShell("kill -TERM $$; echo survived", "", 10 * timeScale());
    signal(SIGPIPE, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    EXPECT_EQ(run.outcome.ending, Outcome::killed);
    EXPECT_EQ(run.outcome.code, SIGPIPE);
    EXPECT_EQ(term.outcome.code, SIGTERM);
}

}  // namespace
