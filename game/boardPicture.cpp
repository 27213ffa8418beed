// The board as an SVG picture: the catalogue's map, the players' rings and fading trails.
#include "boardPicture.h"

#include <stdlib.h>

#include <string.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Places.h"
#include "gameDriver.h"
#include "outputFile.h"

namespace boardpicture {

namespace {

// The map's frame: the part of Europe the places lie in, drawn in an equirectangular projection
// whose east-west scale is true at mid latitude.
constexpr double west = -14, east = 33, north = 57, south = 35.5;
constexpr double unitsPerDegree = 30;
const double eastScale = std::cos(46.5 * M_PI / 180);
constexpr double margin = 20;
constexpr double mapTop = 50;  // under the caption
constexpr double legendLine = 20;
// Rings of different sizes, so that players on one place all show; no label comes into the zone
// that the largest ring (and its stroke) covers around any place.
constexpr double ringRadius(int player) { return 5 + 2 * player; }
constexpr double ringZone = ringRadius(NUM_PLAYERS - 1) + 2;

const double mapWidth = (east - west) * unitsPerDegree * eastScale;
constexpr double mapHeight = (north - south) * unitsPerDegree;

// Indexed by PlayerID.
constexpr const char *playerColours[NUM_PLAYERS] = {"#d62728", "#2ca02c", "#e67e00", "#8e44ad", "#111111"};

struct Travel {
    const char *id, *name;
    bool road, rail, sea;
    const char *style;  // stroke attributes
};
constexpr Travel travels[] = {
    {"roads", "road", true, false, false, R"(stroke="#9a9a9a" stroke-width="3")"},
    {"rail", "rail", false, true, false, R"(stroke="#6b3e1f" stroke-width="1.5" stroke-dasharray="7 4")"},
    {"sea-lanes", "sea lane", false, false, true,
     R"(stroke="#2f6db5" stroke-width="1.5" stroke-dasharray="1 4" stroke-linecap="round")"},
};

// Only what has a position can be drawn: not -1, nor a move such as "C?".
bool drawable(LocationID id) {
    double longitude, latitude;
    return idToPosition(id, &longitude, &latitude);
}

std::string escaped(const char *text) {
    std::string out;
    for (; *text != '\0'; text++) {
        switch (*text) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += *text;
        }
    }
    return out;
}

// "London (LO)", "unknown sea (S?)" or "none", as the replay's own output names places.
std::string placeText(LocationID id) {
    if (id == NOWHERE) return "none";
    return escaped(locationName(id)) + " (" + escaped(idToAbbrev(id)) + ")";
}

std::string playerText(int p) {
    const auto who = static_cast<PlayerID>(p);
    return escaped(playerName(who)) + " (" + playerLetter(who) + ")";
}

void drawLinks(FILE *out, GameView gv) {
    for (const Travel &travel : travels) {
        fprintf(out, "<g id=\"%s\" %s fill=\"none\">\n", travel.id,
                travel.style);
        for (int a = MIN_PLACE; a <= MAX_PLACE; a++) {
            const auto from = static_cast<LocationID>(a);
            int count = 0;
            LocationID *to = Connections(gv->score, gv->round, from, travel.road, travel.rail, travel.sea, &count);
            const Point p = placePoint(from);
            for (int i = 0; i < count; i++) {
                if (to[i] <= from || !drawable(to[i])) continue;  // each link once
                const Point q = placePoint(to[i]);
                fprintf(out, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n", p.x, p.y, q.x, q.y);
            }
            free(to);
        }
        fputs("</g>\n", out);
    }
}

// Label layout. Each label's box is known exactly: its text is stretched to the width given
// (textLength), so any renderer draws it there. A label may stand at one of several spots around its
// place's dot, farther out if need be, but never over another label, nor within any place's ring
// zone (where a player's ring may be drawn), nor outside the map.
constexpr double fontSize = 11;
constexpr double charWidth = 6.3;    // room per character at fontSize, wide enough for sans-serif
constexpr double ascent = 9, descent = 3;  // the box above and below the baseline

struct Box {
    double left, top, right, bottom;
    bool overlaps(const Box &o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

bool boxMeetsCircle(const Box &b, Point c, double r) {
    const double dx = std::max({b.left - c.x, 0.0, c.x - b.right});
    const double dy = std::max({b.top - c.y, 0.0, c.y - b.bottom});
    return dx * dx + dy * dy < r * r;
}

struct Label {
    double x, y, width;  // baseline start and text length
    Box box() const { return {x - 1, y - ascent - 1, x + width + 1, y + descent + 1}; }
};

std::vector<Label> layOutLabels() {
    const double width = 2 * margin + mapWidth;
    constexpr int count = MAX_PLACE - MIN_PLACE + 1;
    std::vector<Label> labels(count);
    std::vector<bool> placed(count, false);
    // Crowded places first: the more places near a dot, the fewer spots its label has.
    std::vector<int> order(count);
    std::vector<int> crowd(count, 0);
    for (int a = 0; a < count; a++) {
        order[a] = a;
        for (int b = 0; b < count; b++) {
            const Point p = placePoint(static_cast<LocationID>(a)), q = placePoint(static_cast<LocationID>(b));
            if (a != b && std::hypot(p.x - q.x, p.y - q.y) < 80) crowd[a]++;
        }
    }
    std::stable_sort(order.begin(), order.end(), [&crowd](int a, int b) { return crowd[a] > crowd[b]; });
    for (const int id : order) {
        const auto place = static_cast<LocationID>(id);
        const Point c = placePoint(place);
        const double w = charWidth * static_cast<double>(strlen(locationName(place)));
        // Right, left, above, below and the four corners, at growing distances.
        const double dx[] = {1, -1, 0, 0, 1, -1, 1, -1}, dy[] = {0, 0, -1, 1, -1, -1, 1, 1};
        Label best{};
        bool found = false;
        for (double d = ringZone + 1; d <= ringZone + 40 && !found; d += 6) {
            for (int k = 0; k < 8 && !found; k++) {
                const double along = dx[k] != 0 && dy[k] != 0 ? 0.7 * d : d;
                const double left = dx[k] > 0 ? c.x + along : dx[k] < 0 ? c.x - along - w : c.x - w / 2;
                const double top = dy[k] < 0   ? c.y - along - (ascent + descent)
                                   : dy[k] > 0 ? c.y + along
                                               : c.y - (ascent + descent) / 2;
                const Label label{left, top + ascent, w};
                const Box box = label.box();
                if (box.left < 2 || box.right > width - 2 || box.top < mapTop - 10 || box.bottom > mapTop + mapHeight + 10)
                    continue;
                bool clear = true;
                for (int other = 0; other < count && clear; other++) {
                    clear = !boxMeetsCircle(box, placePoint(static_cast<LocationID>(other)), ringZone);
                    if (clear && placed[other]) clear = !box.overlaps(labels[other].box());
                }
                if (clear) {
                    best = label;
                    found = true;
                }
            }
        }
        if (!found) best = {c.x + ringZone + 1, c.y + (ascent - descent) / 2, w};  // too crowded: the first spot
        labels[id] = best;
        placed[id] = true;
    }
    return labels;
}

void drawPlaces(FILE *out) {
    static const std::vector<Label> labels = layOutLabels();
    fprintf(out, "<g id=\"places\" font-size=\"%g\">\n", fontSize);
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++) {
        const auto place = static_cast<LocationID>(id);
        const Point p = placePoint(place);
        const Label &label = labels[id - MIN_PLACE];
        const std::string name = escaped(locationName(place));
        const bool sea = idToType(place) == SEA;
        fprintf(out, "<circle id=\"place-%s\" cx=\"%.1f\" cy=\"%.1f\" r=\"%s\" fill=\"%s\" stroke=\"%s\"/>\n",
                idToAbbrev(place), p.x, p.y, sea ? "5" : "3.5", sea ? "#a9cbe8" : "#ffffff", sea ? "#2f6db5" : "#333333");
        fprintf(out,
                "<text class=\"label\" x=\"%.1f\" y=\"%.1f\" textLength=\"%.1f\" lengthAdjust=\"spacingAndGlyphs\" "
                "fill=\"%s\"%s>%s</text>\n",
                label.x, label.y, label.width, sea ? "#2f6db5" : "#333333", sea ? " font-style=\"italic\"" : "",
                name.c_str());
    }
    fputs("</g>\n", out);
}

// A trail segment from an older place to a newer one: an arc, bowed to its left, so that no
// trail looks like the straight roads, rail and sea lanes, with an arrowhead at its middle
// pointing the way the player went.
void drawTrailStep(FILE *out, Point a, Point b, const char *colour, double opacity) {
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    const double nx = dy / length, ny = -dx / length;  // the left normal
    const double bow = std::min(0.25 * length, 30.0);
    const Point control{(a.x + b.x) / 2 + nx * bow, (a.y + b.y) / 2 + ny * bow};
    // The arc's middle, and its direction there, which is the chord's.
    const Point mid{(a.x + b.x) / 4 + control.x / 2, (a.y + b.y) / 4 + control.y / 2};
    const double ux = dx / length, uy = dy / length;
    fprintf(out, "<path d=\"M%.1f %.1fQ%.1f %.1f %.1f %.1f\" stroke=\"%s\" stroke-opacity=\"%.2f\"/>\n", a.x, a.y,
            control.x, control.y, b.x, b.y, colour, opacity);
    fprintf(out, "<path class=\"arrow\" d=\"M%.1f %.1fL%.1f %.1fL%.1f %.1fz\" fill=\"%s\" fill-opacity=\"%.2f\"/>\n",
            mid.x + 6 * ux, mid.y + 6 * uy, mid.x - 5 * ux + 5 * nx, mid.y - 5 * uy + 5 * ny, mid.x - 5 * ux - 5 * nx,
            mid.y - 5 * uy - 5 * ny, colour, opacity);
}

// Each player's trail, newest step boldest, then its ring; the fugitive drawn last, on top.
void drawPlayers(FILE *out, GameView gv) {
    fputs("<g id=\"trails\" fill=\"none\" stroke-width=\"3\" stroke-linecap=\"round\">\n", out);
    for (int p = 0; p < NUM_PLAYERS; p++) {
        const int *trail = gv->players[p]->loc_history;
        for (int i = 0; i + 1 < TRAIL_SIZE; i++) {
            const auto to = static_cast<LocationID>(trail[i]), from = static_cast<LocationID>(trail[i + 1]);
            if (!drawable(to) || !drawable(from) || to == from) continue;
            drawTrailStep(out, placePoint(from), placePoint(to), playerColours[p], 0.85 - 0.15 * i);
        }
    }
    fputs("</g>\n<g id=\"players\" fill=\"none\" stroke-width=\"2\">\n", out);
    for (int p = 0; p < NUM_PLAYERS; p++) {
        const auto at = static_cast<LocationID>(gv->players[p]->location);
        if (!drawable(at)) continue;
        const Point c = placePoint(at);
        fprintf(out, "<circle id=\"player-%c\" cx=\"%.1f\" cy=\"%.1f\" r=\"%g\" stroke=\"%s\"/>\n",
                playerLetter(static_cast<PlayerID>(p)), c.x, c.y, ringRadius(p), playerColours[p]);
    }
    fputs("</g>\n", out);
}

void drawLegend(FILE *out, GameView gv, double top) {
    fprintf(out, "<g id=\"legend\" font-size=\"13\" fill=\"#222222\">\n");
    double x = margin;
    for (const Travel &travel : travels) {
        fprintf(out, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" %s/>\n", x, top - 4, x + 30, top - 4,
                travel.style);
        fprintf(out, "<text x=\"%.1f\" y=\"%.1f\">%s</text>\n", x + 36, top, travel.name);
        x += 130;
    }
    for (int p = 0; p < NUM_PLAYERS; p++) {
        const pView player = gv->players[p];
        const double y = top + legendLine * (p + 1);
        fprintf(out, "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"6\" fill=\"none\" stroke-width=\"2.5\" stroke=\"%s\"/>\n",
                margin + 6, y - 4, playerColours[p]);
        fprintf(out, "<text x=\"%.1f\" y=\"%.1f\">%s: health %d; location %s</text>\n", margin + 20, y,
                playerText(p).c_str(), player->health, placeText(player->location).c_str());
    }
    fputs("</g>\n", out);
}

}  // namespace

Point placePoint(LocationID place) {
    double longitude = 0, latitude = 0;
    idToPosition(place, &longitude, &latitude);
    return {margin + (longitude - west) * unitsPerDegree * eastScale, mapTop + (north - latitude) * unitsPerDegree};
}

bool drawMap(FILE *out) {
    const double width = 2 * margin + mapWidth, height = mapTop + mapHeight + 20;
    fprintf(out,
            "<svg id=\"board\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 %.0f %.0f %.0f\" "
            "font-family=\"sans-serif\">\n",
            mapTop - 20, width, height - mapTop + 20);
    fprintf(out, "<rect y=\"%.0f\" width=\"%.0f\" height=\"%.0f\" fill=\"#f3eedf\"/>\n", mapTop - 20, width, height);
    GameView start = newGame();
    drawLinks(out, start);
    disposeGame(start);
    drawPlaces(out);
    fputs("<g id=\"trails\" fill=\"none\" stroke-width=\"3\" stroke-linecap=\"round\"></g>\n"
          "<g id=\"players\" fill=\"none\" stroke-width=\"2\"></g>\n</svg>\n",
          out);
    return ferror(out) == 0;
}

const char *playerColour(int player) { return playerColours[player]; }

double ringSize(int player) { return ringRadius(player); }

bool draw(FILE *out, GameView gv) {
    const double width = 2 * margin + mapWidth;
    const double legendTop = mapTop + mapHeight + 30;
    const double height = legendTop + legendLine * NUM_PLAYERS + 20;
    fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", out);
    fprintf(out,
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" "
            "font-family=\"sans-serif\">\n",
            width, height, width, height);
    const std::string caption = "round " + std::to_string(gv->round) + "; to move: " + playerText(gv->currentPl) +
                                "; score " + std::to_string(gv->score);
    fprintf(out, "<title>Pursuit game: %s</title>\n", caption.c_str());
    fprintf(out, "<rect width=\"%.0f\" height=\"%.0f\" fill=\"#f3eedf\"/>\n", width, height);
    fprintf(out, "<text id=\"caption\" x=\"%.1f\" y=\"32\" font-size=\"20\" font-weight=\"bold\">%s</text>\n", margin,
            caption.c_str());
    drawLinks(out, gv);
    drawPlaces(out);
    drawPlayers(out, gv);
    drawLegend(out, gv, legendTop);
    fputs("</svg>\n", out);
    return ferror(out) == 0;
}

bool writeFile(const char *path, GameView gv) {
    return outputfile::write(path, [gv](FILE *out) { return draw(out, gv); });
}

}  // namespace boardpicture
