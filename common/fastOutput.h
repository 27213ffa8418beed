// Buffered output for hot paths: integers formatted with std::to_chars and text gathered in a
// block that goes to its stream in large writes. Internal to the suite (C++ only).
//
// An OutBuffer owns nothing but its block; it flushes when the block fills, on flush(), and when
// it goes out of scope. Anything else written to the same stream must come after a flush, so a
// function that prints through an OutBuffer keeps it local and lets it flush before returning.
//
// The blocks live in static storage, never on the stack, which may be unable to grow when memory
// is short: a few at a time (as many OutBuffers as are ever alive together, with room to spare);
// one more beyond those gathers its text in a small block of its own.
//
// A block that cannot be written ends the output there. A program's own buffer (made with
// exitOnWriteError) then reports the write error and exits 1 at once, so that a long output stops
// at the first failed write; a library's buffer drops what follows and leaves the stream's error
// flag set for its caller, as a failed fprintf would.
#ifndef SUITE_FASTOUTPUT_H
#define SUITE_FASTOUTPUT_H

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "programEnd.h"

namespace suite {

class OutBuffer {
public:
    struct ExitOnWriteError {};
    static constexpr ExitOnWriteError exitOnWriteError{};

    explicit OutBuffer(FILE *out) : out_(out) { takeBlock(); }
    OutBuffer(FILE *out, ExitOnWriteError) : out_(out), exitOnError_(true) { takeBlock(); }
    OutBuffer(const OutBuffer &) = delete;
    OutBuffer &operator=(const OutBuffer &) = delete;
    ~OutBuffer() {
        flush();
        if (slot_ >= 0) slotUsed()[slot_] = false;
    }

    void put(char c) {
        if (used_ == size_) flush();
        block_[used_++] = c;
    }

    void put(std::string_view text) {
        if (text.size() > size_ - used_) {
            flush();
            if (text.size() > size_) {
                write(text.data(), text.size());
                return;
            }
        }
        std::memcpy(block_ + used_, text.data(), text.size());
        used_ += text.size();
    }

    void put(int value) {
        if (size_ - used_ < 12) flush();
        used_ = static_cast<std::size_t>(std::to_chars(block_ + used_, block_ + size_, value).ptr - block_);
    }

    // True once a block could not be written: what follows is dropped.
    bool failed() const { return failed_; }

    void flush() {
        if (used_ > 0) write(block_, used_);
        used_ = 0;
    }

private:
    static constexpr int kSlots = 4;
    static constexpr std::size_t kBlock = 1 << 16;

    static char (*blocks())[kBlock] {
        static char storage[kSlots][kBlock];
        return storage;
    }
    static bool *slotUsed() {
        static bool used[kSlots];
        return used;
    }

    void takeBlock() {
        for (int i = 0; i < kSlots; i++) {
            if (!slotUsed()[i]) {
                slotUsed()[i] = true;
                slot_ = i;
                block_ = blocks()[i];
                size_ = kBlock;
                return;
            }
        }
    }

    void write(const char *data, std::size_t size) {
        if (failed_) return;
        if (fwrite_unlocked(data, 1, size, out_) == size) return;
        failed_ = true;
        if (exitOnError_) writeFailed(errno);
        noteWriteError(errno);
    }

    FILE *out_;
    bool exitOnError_ = false;
    bool failed_ = false;
    std::size_t used_ = 0;
    int slot_ = -1;
    char small_[512];
    char *block_ = small_;
    std::size_t size_ = sizeof small_;
};

}  // namespace suite

#endif
