// The referee's way of running a player program for one answer (see childProcess.h).
#include "childProcess.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

extern char **environ;

namespace childprocess {

namespace {

// Output still waiting in the pipe when the child has exited is read up to this much: a
// grandchild that holds the pipe and writes without end cannot keep the runner reading.
constexpr size_t drainLimit = 1 << 20;

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A descriptor closed at most once.
struct Fd {
    int fd = -1;
    Fd() = default;
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd() { close(); }
    void close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    bool open() const { return fd >= 0; }
};

bool makePipe(Fd &readEnd, Fd &writeEnd) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    readEnd.fd = ends[0];
    writeEnd.fd = ends[1];
    return true;
}

void setNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// The whole lines of a stream, of which only the last is kept, each cut to a limit.
class LastLine {
public:
    explicit LastLine(size_t limit) : limit_(limit) {}

    void take(const char *bytes, size_t count) {
        while (count > 0) {
            const char *newline = static_cast<const char *>(memchr(bytes, '\n', count));
            const size_t part = newline != nullptr ? static_cast<size_t>(newline - bytes) : count;
            if (current_.size() < limit_) current_.append(bytes, std::min(part, limit_ - current_.size()));
            if (newline == nullptr) return;
            last_.swap(current_);
            current_.clear();
            whole_ = true;
            bytes += part + 1;
            count -= part + 1;
        }
    }

    bool whole() const { return whole_; }
    std::string &last() { return last_; }

private:
    size_t limit_;
    std::string current_, last_;
    bool whole_ = false;
};

// Reads what the pipe holds now, up to `most` bytes; false at its end or on an error.
bool readSome(Fd &out, LastLine &lines, size_t most) {
    char block[4096];
    size_t total = 0;
    while (total < most) {
        const ssize_t got = read(out.fd, block, sizeof block);
        if (got > 0) {
            lines.take(block, static_cast<size_t>(got));
            total += static_cast<size_t>(got);
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            return got < 0 && errno == EAGAIN;
        }
    }
    return true;
}

// A descriptor that polls readable when the process has ended (Linux 5.3 on); -1 where the kernel
// has none, and then the loop looks every few milliseconds instead.
int processFd(pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

bool hasEnded(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// SIGPIPE ignored for as long as the object lives.
class NoSigpipe {
public:
    NoSigpipe() {
        struct sigaction ignore{};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &old_);
    }
    ~NoSigpipe() { sigaction(SIGPIPE, &old_, nullptr); }
    NoSigpipe(const NoSigpipe &) = delete;
    NoSigpipe &operator=(const NoSigpipe &) = delete;

private:
    struct sigaction old_{};
};

// Starts argv in a group of its own with the given standard input and output, every signal at its
// default and none blocked; the child's pid, or -1 with errno set.
pid_t start(const std::vector<std::string> &argv, int input, int output) {
    std::vector<char *> args;
    for (const std::string &arg : argv) args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, 0);
    posix_spawn_file_actions_adddup2(&actions, output, 1);
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigfillset(&defaults);
    sigdelset(&defaults, SIGKILL);
    sigdelset(&defaults, SIGSTOP);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        errno = failed;
        return -1;
    }
    return pid;
}

}  // namespace

std::vector<std::string> splitCommand(std::string_view command) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < command.size()) {
        const size_t begin = command.find_first_not_of(" \t", at);
        if (begin == std::string_view::npos) break;
        size_t end = command.find_first_of(" \t", begin);
        if (end == std::string_view::npos) end = command.size();
        words.emplace_back(command.substr(begin, end - begin));
        at = end;
    }
    return words;
}

Outcome run(const std::vector<std::string> &argv, std::string_view input, double seconds, size_t lineLimit) {
    Outcome outcome{Outcome::notStarted, EINVAL, false, {}};
    if (argv.empty()) return outcome;
    const double deadline = now() + seconds;
    Fd inRead, inWrite, outRead, outWrite;
    if (!makePipe(inRead, inWrite) || !makePipe(outRead, outWrite)) {
        outcome.code = errno;
        return outcome;
    }
    const pid_t pid = start(argv, inRead.fd, outWrite.fd);
    if (pid < 0) {
        outcome.code = errno;
        return outcome;
    }
    inRead.close();
    outWrite.close();
    setNonBlocking(inWrite.fd);
    setNonBlocking(outRead.fd);
    Fd ended;
    ended.fd = processFd(pid);

    const NoSigpipe noSigpipe;
    LastLine lines(lineLimit);
    size_t written = 0;
    if (input.empty()) inWrite.close();
    bool timedOut = false;
    for (;;) {
        if (!ended.open() && hasEnded(pid)) break;
        const double left = deadline - now();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd fds[3];
        nfds_t count = 0;
        int inSlot = -1, outSlot = -1, endSlot = -1;
        if (inWrite.open()) fds[inSlot = static_cast<int>(count++)] = {inWrite.fd, POLLOUT, 0};
        if (outRead.open()) fds[outSlot = static_cast<int>(count++)] = {outRead.fd, POLLIN, 0};
        if (ended.open()) fds[endSlot = static_cast<int>(count++)] = {ended.fd, POLLIN, 0};
        int wait = static_cast<int>(std::ceil(left * 1000));
        if (!ended.open()) wait = std::min(wait, 5);
        if (poll(fds, count, wait) < 0) {
            if (errno == EINTR) continue;
            timedOut = true;  // cannot wait: end it as at the deadline
            break;
        }
        if (endSlot >= 0 && fds[endSlot].revents != 0) break;
        if (inSlot >= 0 && fds[inSlot].revents != 0) {
            const size_t chunk = std::min<size_t>(input.size() - written, 1 << 16);
            const ssize_t put = write(inWrite.fd, input.data() + written, chunk);
            if (put > 0) written += static_cast<size_t>(put);
            else if (put < 0 && errno != EAGAIN && errno != EINTR) inWrite.close();  // it stopped reading
            if (written == input.size()) inWrite.close();
        }
        if (outSlot >= 0 && fds[outSlot].revents != 0 && !readSome(outRead, lines, 1 << 16)) outRead.close();
    }
    // What the child wrote before it ended is still in the pipe.
    if (outRead.open() && !timedOut) readSome(outRead, lines, drainLimit);

    // Whatever is left of its group goes, and the child (a zombie by now, or soon) is reaped.
    kill(-pid, SIGKILL);
    if (timedOut) kill(pid, SIGKILL);  // in case it left its group
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut) {
        outcome.ending = Outcome::timedOut;
        outcome.code = 0;
    } else if (WIFSIGNALED(status)) {
        outcome.ending = Outcome::killed;
        outcome.code = WTERMSIG(status);
    } else {
        outcome.ending = Outcome::exited;
        outcome.code = WEXITSTATUS(status);
    }
    outcome.answered = lines.whole();
    outcome.answer = std::move(lines.last());
    return outcome;
}

std::string describe(const Outcome &outcome, double seconds) {
    char text[160];
    switch (outcome.ending) {
    case Outcome::exited: snprintf(text, sizeof text, "exited with status %d", outcome.code); break;
    case Outcome::killed: snprintf(text, sizeof text, "crashed (%s)", strsignal(outcome.code)); break;
    case Outcome::timedOut: snprintf(text, sizeof text, "no answer within %g seconds", seconds); break;
    case Outcome::notStarted: snprintf(text, sizeof text, "cannot be started: %s", strerror(outcome.code)); break;
    }
    return text;
}

}  // namespace childprocess
