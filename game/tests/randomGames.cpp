// See randomGames.h.
#include "randomGames.h"

#include <gtest/gtest.h>

#include <random>

#include "gameDriver.h"

std::vector<std::string> randomGames(int count, unsigned seed) {
    // A fixed seed gives the same games on every run.
    std::mt19937 random(seed);
    std::vector<std::string> games;
    for (int game = 0; game < count; game++) {
        std::string plays;
        // Each pass replays the whole game so far from the start, so every prefix also goes
        // through the driver's parser.
        for (;;) {
            GameView gv = replayPlays(plays.c_str(), nullptr);
            if (gv == nullptr) {
                ADD_FAILURE() << "refused: " << plays;
                break;
            }
            char codes[MAX_LEGAL_MOVES][3];
            const int moves = legalMoves(gv, codes);
            char play[8] = "";
            const bool goesOn = moves > 0;
            if (goesOn) {
                // moves is above zero here, so the modulo picks an index within codes.
                const int pick = static_cast<int>(random() % static_cast<unsigned>(moves));
                EXPECT_EQ(completePlay(gv, codes[pick], play), 1) << plays << codes[pick];
                // The completed play carries the chosen code in its second and third characters.
                EXPECT_EQ(std::string(play + 1, 2), codes[pick]);
                EXPECT_LE(gv->round, 366);
            } else {
                EXPECT_NE(gameOutcome(gv), GAME_GOES_ON) << "no move left: " << plays;
            }
            disposeGame(gv);
            // A game ends when no move is left, or when the driver completes none.
            if (!goesOn || play[0] == '\0') break;
            plays += play;
            // Even-numbered games put a blank after each play and odd-numbered ones a newline, so
            // a finished game always ends with a separator.
            plays += game % 2 == 0 ? " " : "\n";
        }
        games.push_back(plays);
    }
    return games;
}
