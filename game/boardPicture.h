// The board after some plays as a picture: an SVG file that a browser shows as it is, with no
// outside fonts, scripts or images. Internal to pursuit-replay and its tests (C++ only).
//
// The picture holds the map (every place at its position from the catalogue, its name beside it,
// roads, rail lines and sea lanes each drawn in their own way), each player's location as a ring
// in the player's colour (id "player-L", L the player's letter, centred on the place's own dot,
// id "place-AB" for abbreviation AB) with its trail as a path that fades with age, and a caption
// with the round, the player to move and the score. Players whose location is not a place (none,
// or a move such as "C?") have no ring; the legend names where each player is.
#ifndef GAME_BOARDPICTURE_H
#define GAME_BOARDPICTURE_H

#include <stdio.h>

#include "Game.h"

namespace boardpicture {

struct Point {
    double x, y;
};

// Where a place (0 to 70) is drawn: its position projected onto the picture, in SVG user units.
Point placePoint(LocationID place);

// Writes the picture of the game state to out; false when a write failed (errno tells why).
bool draw(FILE *out, GameView gv);

// The map alone, as an <svg> element (id "board") to stand inside a web page: the links and the
// places with their labels, and the empty groups "trails" and "players" that the page fills as
// the boardPicture draws them. False when a write failed.
bool drawMap(FILE *out);

// A player's colour ("#rrggbb") and the radius of its ring, by PlayerID.
const char *playerColour(int player);
double ringSize(int player);

// Writes the picture to the file at path (created or emptied). On failure it reports
// "PROG: PATH: REASON" on standard error and returns false.
bool writeFile(const char *path, GameView gv);

}  // namespace boardpicture

#endif
