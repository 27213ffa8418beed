// A whole game as one self-contained web page: the board after any play, with step, slider, arrow
// keys and play/pause, a panel with the state lines pursuit-replay prints after that play, the
// plays with their messages, the result, and a switch to the game as the hunters saw it;
// "#play=N" in the address opens it at play N. Nothing outside the file is used: no script, font,
// image or network. Internal to the game's programs and their tests (C++ only).
#ifndef GAME_REPLAYPAGE_H
#define GAME_REPLAYPAGE_H

#include <stdio.h>

#include <string>
#include <string_view>
#include <vector>

namespace replaypage {

// Writes the page for the full plays (as the driver reads them; already known to replay) and one
// message per play (fewer are taken as empty). False when a write failed.
bool write(FILE *out, std::string_view plays, const std::vector<std::string> &messages);

// Writes the page to the file at path (created or emptied); on failure it reports
// "PROG: PATH: REASON" on standard error and returns false.
bool writeFile(const char *path, std::string_view plays, const std::vector<std::string> &messages);

}  // namespace replaypage

#endif
