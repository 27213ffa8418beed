// Whole games played by the rules' own legal moves, picked at random with a fixed seed: what the
// driver's and the views' tests replay to check them on games no table foresees.
#ifndef GAME_TESTS_RANDOMGAMES_H
#define GAME_TESTS_RANDOMGAMES_H

#include <string>
#include <vector>

// count games from seed, each to its end, the plays of even games split by blanks and of odd ones
// by newlines. Every step is checked as it goes (a GoogleTest failure for a play the driver
// refuses, a move it lists but will not complete, or a game with no move left that is not over).
std::vector<std::string> randomGames(int count, unsigned seed);

#endif
