// Numeric command-line arguments: see argToInt.h.
#include "argToInt.h"

#include <climits>
#include <cstdlib>

extern "C" int argToInt(const char *text) {
    // strtol saturates at the ends of long, which is at least as wide as int.
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}
