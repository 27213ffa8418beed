// make-words: reproducible random lowercase words, one per line, as test input for other programs.
//
// The words depend only on the seed and the C library's rand(): one draw for a word's length, then
// one draw per letter, in that order, so any build on the same C library writes the same words.
#include <cstdio>
#include <cstdlib>

#include "argToInt.h"
#include "programEnd.h"

namespace {

// Common letters occur several times so that they come up more often (e 6; a, o 4; i 3; ...).
constexpr char letterPool[] = "aaaabccdeeeeeefghhiiijkllmmnnoooopqrrssttuuvwxyz";
constexpr int poolLength = sizeof letterPool - 1;
static_assert(poolLength == 48);

constexpr int shortestWord = 2;
constexpr int longestWord = 15;

constexpr int defaultSeed = 42;

}  // namespace

int makeWordsMain(int argc, char *argv[]) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "Usage: %s #words Seed\n", argv[0]);
        return 1;
    }
    const int nwords = argToInt(argv[1]);
    const int seed = argc == 3 ? argToInt(argv[2]) : defaultSeed;

    std::srand(static_cast<unsigned>(seed));
    char word[longestWord + 2];  // the letters, a newline and the closing zero byte
    for (int w = 0; w < nwords; w++) {
        const int length = std::rand() % (longestWord - shortestWord + 1) + shortestWord;
        for (int i = 0; i < length; i++) word[i] = letterPool[std::rand() % poolLength];
        word[length] = '\n';
        word[length + 1] = '\0';
        std::fputs(word, stdout);
        checkOutput();  // a huge count must not run on after the first failed write
    }
    return 0;
}
