// What every fuzz target shares: the input as a stream, output captured or thrown away, and a
// check that turns a wrong answer into a crash libFuzzer keeps.
#ifndef FUZZ_SUPPORT_H
#define FUZZ_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "readInt.h"

namespace fuzzing {

// The bytes as a read-only stream (NUL bytes included); closed when it goes out of scope.
class InputStream {
public:
    InputStream(const std::uint8_t *data, std::size_t size)
        : file_(fmemopen(const_cast<std::uint8_t *>(data), size, "r")) {
        if (file_ == nullptr) std::abort();
    }
    InputStream(const InputStream &) = delete;
    InputStream &operator=(const InputStream &) = delete;
    ~InputStream() { std::fclose(file_); }
    FILE *get() const { return file_; }

private:
    FILE *file_;
};

// The integers the shared reader finds in the bytes, up to the first token that is not one: what
// every reader built on it must read too.
inline std::vector<int> integersIn(const std::uint8_t *data, std::size_t size) {
    InputStream input(data, size);
    std::vector<int> values;
    int v;
    while (readInt(input.get(), &v) == 1) values.push_back(v);
    return values;
}

// A stream that swallows what is written to it, opened once.
inline FILE *nowhere() {
    static FILE *sink = std::fopen("/dev/null", "w");
    if (sink == nullptr) std::abort();
    return sink;
}

// While it lives, the process's stdin reads the given stream and stdout and stderr go nowhere
// (or stdout into text(), when asked): drivers written against the standard streams then run
// unchanged. libFuzzer's own reports keep the stream they captured at start-up.
class StandardStreams {
public:
    explicit StandardStreams(FILE *input, bool captureOutput = false)
        : in_(stdin), out_(stdout), err_(stderr), captured_(captureOutput) {
        stdin = input;
        stdout = captureOutput ? open_memstream(&text_, &length_) : nowhere();
        if (stdout == nullptr) std::abort();
        stderr = nowhere();
    }
    StandardStreams(const StandardStreams &) = delete;
    StandardStreams &operator=(const StandardStreams &) = delete;
    ~StandardStreams() {
        restore();
        std::free(text_);
    }

    // What was written to stdout so far (when captured); the standard streams are restored.
    std::string text() {
        restore();
        return text_ == nullptr ? std::string() : std::string(text_, length_);
    }

private:
    void restore() {
        if (restored_) return;
        restored_ = true;
        std::fflush(stdout);
        if (captured_) std::fclose(stdout);
        std::fflush(stderr);
        stdin = in_;
        stdout = out_;
        stderr = err_;
    }

    FILE *in_, *out_, *err_;
    char *text_ = nullptr;
    std::size_t length_ = 0;
    bool captured_;
    bool restored_ = false;
};

// Calls a program's body (the function its main runs) with argv made of args and a NULL.
inline int runMain(int (*programMain)(int, char **), std::vector<std::string> args) {
    std::vector<char *> argv;
    for (std::string &arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return programMain(static_cast<int>(args.size()), argv.data());
}

// A wrong answer is a finding: say which and abort, so libFuzzer saves the input. The message
// goes straight to descriptor 2, since stderr may be pointing nowhere at the time.
[[noreturn]] inline void fail(const char *what) {
    dprintf(2, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void check(bool ok, const char *what) {
    if (!ok) fail(what);
}

}  // namespace fuzzing

#endif
