// The board as an SVG picture: the catalogue's map, the players' rings and fading trails.
#include "boardPicture.h"

#include <errno.h>
#include <stdlib.h>

#include <cmath>
#include <string>

#include "Places.h"
#include "gameDriver.h"
#include "programEnd.h"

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

void drawPlaces(FILE *out) {
    fputs("<g id=\"places\" font-size=\"11\">\n", out);
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++) {
        const auto place = static_cast<LocationID>(id);
        const Point p = placePoint(place);
        const std::string name = escaped(locationName(place));
        if (idToType(place) == SEA) {
            fprintf(out, "<circle id=\"place-%s\" cx=\"%.1f\" cy=\"%.1f\" r=\"5\" fill=\"#a9cbe8\" stroke=\"#2f6db5\"/>\n",
                    idToAbbrev(place), p.x, p.y);
            fprintf(out, "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\" font-style=\"italic\" fill=\"#2f6db5\">%s</text>\n",
                    p.x, p.y + 16, name.c_str());
        } else {
            fprintf(out, "<circle id=\"place-%s\" cx=\"%.1f\" cy=\"%.1f\" r=\"3.5\" fill=\"#ffffff\" stroke=\"#333333\"/>\n",
                    idToAbbrev(place), p.x, p.y);
            fprintf(out, "<text x=\"%.1f\" y=\"%.1f\" fill=\"#333333\">%s</text>\n", p.x + 5, p.y - 4, name.c_str());
        }
    }
    fputs("</g>\n", out);
}

// Each player's trail, newest segment boldest, then its ring; the fugitive drawn last, on top.
void drawPlayers(FILE *out, GameView gv) {
    fputs("<g id=\"trails\" fill=\"none\" stroke-width=\"3\" stroke-linecap=\"round\">\n", out);
    for (int p = 0; p < NUM_PLAYERS; p++) {
        const int *trail = gv->players[p]->loc_history;
        for (int i = 0; i + 1 < TRAIL_SIZE; i++) {
            const auto to = static_cast<LocationID>(trail[i]), from = static_cast<LocationID>(trail[i + 1]);
            if (!drawable(to) || !drawable(from) || to == from) continue;
            const Point a = placePoint(from), b = placePoint(to);
            fprintf(out, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-opacity=\"%.2f\"/>\n",
                    a.x, a.y, b.x, b.y, playerColours[p], 0.85 - 0.15 * i);
        }
    }
    fputs("</g>\n<g id=\"players\" fill=\"none\" stroke-width=\"2.5\">\n", out);
    for (int p = 0; p < NUM_PLAYERS; p++) {
        const auto at = static_cast<LocationID>(gv->players[p]->location);
        if (!drawable(at)) continue;
        const Point c = placePoint(at);
        // Rings of different sizes, so that players on one place all show.
        fprintf(out, "<circle id=\"player-%c\" cx=\"%.1f\" cy=\"%.1f\" r=\"%d\" stroke=\"%s\"/>\n",
                playerLetter(static_cast<PlayerID>(p)), c.x, c.y, 7 + 3 * p, playerColours[p]);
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
    FILE *out = fopen(path, "w");
    if (out == nullptr) {
        reportFailure(path, errno);
        return false;
    }
    errno = 0;
    bool written = draw(out, gv) && fflush(out) == 0;
    int reason = errno;
    if (fclose(out) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (!written) reportFailure(path, reason != 0 ? reason : EIO);
    return written;
}

}  // namespace boardpicture
