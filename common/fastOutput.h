// Buffered output for hot paths: integers formatted with std::to_chars and text gathered in a
// block that goes to its stream in large writes. Internal to the suite (C++ only).
//
// An OutBuffer owns nothing but its block; it flushes when the block fills, on flush(), and when
// it goes out of scope. Anything else written to the same stream must come after a flush, so a
// function that prints through an OutBuffer keeps it local and lets it flush before returning.
#ifndef SUITE_FASTOUTPUT_H
#define SUITE_FASTOUTPUT_H

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace suite {

class OutBuffer {
public:
    explicit OutBuffer(FILE *out) : out_(out) {}
    OutBuffer(const OutBuffer &) = delete;
    OutBuffer &operator=(const OutBuffer &) = delete;
    ~OutBuffer() { flush(); }

    void put(char c) {
        if (used_ == sizeof block_) flush();
        block_[used_++] = c;
    }

    void put(std::string_view text) {
        if (text.size() > sizeof block_ - used_) {
            flush();
            if (text.size() > sizeof block_) {
                fwrite_unlocked(text.data(), 1, text.size(), out_);
                return;
            }
        }
        std::memcpy(block_ + used_, text.data(), text.size());
        used_ += text.size();
    }

    void put(int value) {
        if (sizeof block_ - used_ < 12) flush();
        used_ = static_cast<std::size_t>(std::to_chars(block_ + used_, block_ + sizeof block_, value).ptr - block_);
    }

    void flush() {
        if (used_ > 0) fwrite_unlocked(block_, 1, used_, out_);
        used_ = 0;
    }

private:
    FILE *out_;
    std::size_t used_ = 0;
    char block_[1 << 16];
};

}  // namespace suite

#endif
