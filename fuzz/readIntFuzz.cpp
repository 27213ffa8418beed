// The shared integer reader against a plain model of "%d" over the same bytes: every call must
// return what the model says, store the value it says, and leave the stream where it says.
#include <cstdint>
#include <cstdio>

#include "fuzzSupport.h"
#include "readInt.h"

namespace {

bool isSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

struct Expected {
    int result;    // 1, 0 or EOF
    long long value;
    std::size_t next;  // where the stream must stand afterwards
};

// One token read from data[at..size) the slow, obvious way.
Expected model(const std::uint8_t *data, std::size_t size, std::size_t at) {
    while (at < size && isSpace(data[at])) at++;
    if (at == size) return {EOF, 0, at};
    bool negative = false;
    if (data[at] == '-' || data[at] == '+') negative = data[at++] == '-';
    if (at == size || !isDigit(data[at])) return {0, 0, at};
    long long magnitude = 0;
    bool huge = false;
    for (; at < size && isDigit(data[at]); at++) {
        magnitude = magnitude * 10 + (data[at] - '0');
        if (magnitude > 4294967296LL) {
            huge = true;
            magnitude = 4294967296LL;
        }
    }
    const long long value = negative ? -magnitude : magnitude;
    if (huge || value < INT32_MIN || value > INT32_MAX) return {0, 0, at};
    return {1, value, at};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzzing::InputStream input(data, size);
    FILE *in = input.get();
    std::size_t at = 0;
    for (;;) {
        const Expected want = model(data, size, at);
        int value = 12345;
        const int got = readInt(in, &value);
        fuzzing::check(got == want.result, "readInt returned the wrong result");
        if (got == 1)
            fuzzing::check(value == want.value, "readInt stored the wrong value");
        else
            fuzzing::check(value == 12345, "readInt changed *out without reading an integer");
        fuzzing::check(std::ftell(in) == static_cast<long>(want.next), "readInt left the stream in the wrong place");
        if (got == EOF) break;
        at = want.next;
        if (got == 0) {  // step over the refused character, as a caller that goes on would
            if (std::getc(in) == EOF) break;
            at++;
        }
    }
    return 0;
}
