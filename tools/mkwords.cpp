// make-words: reproducible random lowercase words, one per line, as test input for other programs.
//
// The words depend only on the seed and the C library's rand(): one draw for a word's length, then
// one draw per letter, in that order, so any build on the same C library writes the same words.
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

// Common letters occur several times so that they come up more often (e 6; a, o 4; i 3; ...).
constexpr char letterPool[] = "aaaabccdeeeeeefghhiiijkllmmnnoooopqrrssttuuvwxyz";
constexpr int poolLength = sizeof letterPool - 1;
static_assert(poolLength == 48);

constexpr int shortestWord = 2;
constexpr int longestWord = 15;

constexpr int defaultSeed = 42;

// atoi as the C library of a 32-bit system gives it: leading white space and a sign, digits up to
// the first other character, 0 for text that is not a number, and a value beyond the int range
// held at the nearest end of it (where atoi itself would be undefined).
int toInt(const char *text) {
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char *argv[]) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "Usage: %s #words Seed\n", argv[0]);
        return 1;
    }
    const int nwords = toInt(argv[1]);
    const int seed = argc == 3 ? toInt(argv[2]) : defaultSeed;

    std::srand(static_cast<unsigned>(seed));
    char word[longestWord + 2];  // the letters, a newline and the closing zero byte
    for (int w = 0; w < nwords; w++) {
        const int length = std::rand() % (longestWord - shortestWord + 1) + shortestWord;
        for (int i = 0; i < length; i++) word[i] = letterPool[std::rand() % poolLength];
        word[length] = '\n';
        word[length + 1] = '\0';
        std::fputs(word, stdout);
    }
    return 0;
}
