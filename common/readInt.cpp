// The shared "%d" reader: see readInt.h for the exact contract.
#include "readInt.h"

#include <cstdint>

namespace {

constexpr bool isDigit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

extern "C" int readInt(FILE *in, int *out) {
    int c = getc_unlocked(in);
    while (readIntIsSpace(c)) c = getc_unlocked(in);
    if (c == EOF) return EOF;

    bool negative = false;
    if (c == '-' || c == '+') {
        negative = (c == '-');
        c = getc_unlocked(in);
    }
    if (!isDigit(c)) {
        if (c != EOF) ungetc(c, in);
        return 0;
    }

    // The magnitude is kept below 2^32 so it cannot overflow; any larger value is out of range.
    constexpr std::int64_t cap = std::int64_t{1} << 32;
    std::int64_t magnitude = 0;
    while (isDigit(c)) {
        if (magnitude < cap) magnitude = magnitude * 10 + (c - '0');
        c = getc_unlocked(in);
    }
    if (c != EOF) ungetc(c, in);

    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return 0;
    *out = static_cast<int>(value);
    return 1;
}
