// The board picture: every player's ring at its place's projected position, the trails between
// the places, the links of each kind of travel, the map's places in the frame, the caption, and files that cannot be written.
#include "boardPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "Places.h"
#include "gameDriver.h"

namespace {

// Draws into an in-memory stream. Closing it makes text and size final, then the bytes are copied
// into a string and the buffer is freed.
std::string pictureOf(GameView gv) {
    char *text = nullptr;
    std::size_t size = 0;
    FILE *out = open_memstream(&text, &size);
    EXPECT_TRUE(boardpicture::draw(out, gv));
    fclose(out);
    std::string picture(text, size);
    free(text);
    return picture;
}

struct Circle {
    double x, y;
};

// The circles of the picture by id.
std::map<std::string, Circle> circles(const std::string &picture) {
    // Captures each circle's id and centre; a repeated id keeps the last match.
    static const std::regex circle(R"re(<circle id="([^"]+)" cx="([-0-9.]+)" cy="([-0-9.]+)")re");
    std::map<std::string, Circle> found;
    for (auto it = std::sregex_iterator(picture.begin(), picture.end(), circle); it != std::sregex_iterator(); ++it)
        found[(*it)[1]] = {std::stod((*it)[2]), std::stod((*it)[3])};
    return found;
}

// After the plays, each player's ring must sit within 0.051 of its place's projected point, and
// exactly on that place's own circle.
TEST(BoardPicture, EachPlayerStandsAtItsPlacesPosition) {
    GameView gv = replayPlays("HLO.... MPA.... TMATD.. EBR.... VCV\n"
                              "HPL.... MBU.... TSRT... EVI.... VGA\n"
                              "HEC.... MBU....",
                              nullptr);
    ASSERT_NE(gv, nullptr);
    const auto found = circles(pictureOf(gv));
    const std::pair<char, LocationID> want[] = {{'H', ENGLISH_CHANNEL}, {'M', BRUSSELS}, {'T', SARAGOSSA},
                                                {'E', VIENNA}, {'V', GALATZ}};
    for (const auto &[letter, place] : want) {
        const std::string id = std::string("player-") + letter;
        ASSERT_TRUE(found.count(id)) << id;
        const boardpicture::Point at = boardpicture::placePoint(place);
        EXPECT_NEAR(found.at(id).x, at.x, 0.051) << id;
        EXPECT_NEAR(found.at(id).y, at.y, 0.051) << id;
        const Circle dot = found.at(std::string("place-") + idToAbbrev(place));
        EXPECT_EQ(dot.x, found.at(id).x);
        EXPECT_EQ(dot.y, found.at(id).y);
    }
    disposeGame(gv);
}

// Each step of a trail joins the player's older place to its newer one as an arc off the straight
// line (no trail looks like a road), with an arrowhead whose tip points at the newer place.
TEST(BoardPicture, TrailStepsJoinTheirPlacesAsArcsPointingTheWayTaken) {
    // Only the first hunter and the fugitive change place, so exactly two trail steps are drawn:
    // London to Plymouth in one colour and castle to Galatz in the other.
    GameView gv = replayPlays("HLO.... MPA.... TMA.... EBR.... VCV HPL.... MPA.... TMA.... EBR.... VGA", nullptr);
    ASSERT_NE(gv, nullptr);
    const std::string picture = pictureOf(gv);
    disposeGame(gv);
    // Matches a quadratic curve from the older place to the newer one, immediately followed by its
    // arrowhead triangle.
    static const std::regex step(
        R"re(<path d="M([-0-9.]+) ([-0-9.]+)Q([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+)" stroke="([^"]+)"[^>]*/>\s*)re"
        R"re(<path class="arrow" d="M([-0-9.]+) ([-0-9.]+)L([-0-9.]+) ([-0-9.]+)L([-0-9.]+) ([-0-9.]+)z")re");
    std::map<std::string, std::pair<LocationID, LocationID>> want = {{"#d62728", {LONDON, PLYMOUTH}},
                                                                     {"#111111", {CASTLE_VORLAC, GALATZ}}};
    int seen = 0;
    for (auto it = std::sregex_iterator(picture.begin(), picture.end(), step); it != std::sregex_iterator(); ++it) {
        const auto &m = *it;
        auto v = [&m](int i) { return std::stod(m[i]); };
        ASSERT_TRUE(want.count(m[7])) << "a trail in " << m[7];
        const auto [from, to] = want.at(m[7]);
        seen++;
        const boardpicture::Point a = boardpicture::placePoint(from), b = boardpicture::placePoint(to);
        EXPECT_NEAR(v(1), a.x, 0.051);
        EXPECT_NEAR(v(2), a.y, 0.051);
        EXPECT_NEAR(v(5), b.x, 0.051);
        EXPECT_NEAR(v(6), b.y, 0.051);
        // The control point lies well off the chord.
        const double chord = std::hypot(b.x - a.x, b.y - a.y);
        // This is the cross product divided by the chord length, which gives the control point's
        // distance from the chord. For a chord from (0,0) to (10,0) and a control point at (5,2),
        // it is |10×2 − 0×5| / 10 = 2, above the required 1.
        const double off = std::abs((b.x - a.x) * (v(4) - a.y) - (b.y - a.y) * (v(3) - a.x)) / chord;
        EXPECT_GT(off, 0.1 * chord);
        // The tip is nearer the newer place than the base's corners are.
        const double tip = std::hypot(v(8) - b.x, v(9) - b.y);
        EXPECT_LT(tip, std::hypot(v(10) - b.x, v(11) - b.y));
        EXPECT_LT(tip, std::hypot(v(12) - b.x, v(13) - b.y));
    }
    EXPECT_EQ(seen, 2);
}

// Each kind of travel is a group of lines, one for each pair of places the catalogue joins that way.
TEST(BoardPicture, EachLinkIsDrawnOnceInTheGroupOfItsTravel) {
    GameView gv = replayPlays("", nullptr);
    const std::string picture = pictureOf(gv);
    static const std::regex line(R"re(<line x1="([-0-9.]+)" y1="([-0-9.]+)" x2="([-0-9.]+)" y2="([-0-9.]+)")re");
    // Maps drawn coordinates back to a place id within the 0.051 tolerance, giving -1 when no
    // place is there.
    auto placeAt = [](double x, double y) {
        for (int id = MIN_PLACE; id <= MAX_PLACE; id++) {
            const boardpicture::Point p = boardpicture::placePoint(static_cast<LocationID>(id));
            if (std::abs(p.x - x) < 0.051 && std::abs(p.y - y) < 0.051) return id;
        }
        return -1;
    };
    const struct {
        const char *group;
        bool road, rail, sea;
    } travels[] = {{"roads", true, false, false}, {"rail", false, true, false}, {"sea-lanes", false, false, true}};
    for (const auto &travel : travels) {
        SCOPED_TRACE(travel.group);
        const std::size_t from = picture.find(std::string("<g id=\"") + travel.group + "\"");
        ASSERT_NE(from, std::string::npos);
        // The group's text runs from its opening tag to the first closing tag after it.
        const std::string group = picture.substr(from, picture.find("</g>", from) - from);
        std::multiset<std::pair<int, int>> drawn, joined;
        for (auto it = std::sregex_iterator(group.begin(), group.end(), line); it != std::sregex_iterator(); ++it) {
            const int a = placeAt(std::stod((*it)[1]), std::stod((*it)[2]));
            const int b = placeAt(std::stod((*it)[3]), std::stod((*it)[4]));
            // Each pair is normalised to (smaller, larger) so drawing direction does not matter.
            // The multiset keeps duplicates, so a link drawn twice fails the comparison.
            drawn.insert(std::minmax(a, b));
        }
        for (int a = MIN_PLACE; a <= MAX_PLACE; a++) {
            int count = 0;
            LocationID *to = Connections(0, 0, static_cast<LocationID>(a), travel.road, travel.rail, travel.sea, &count);
            for (int i = 0; i < count; i++)
                if (a < to[i]) joined.insert({a, to[i]});
            free(to);
        }
        EXPECT_EQ(drawn, joined);
    }
    disposeGame(gv);
}

TEST(BoardPicture, PlayersWithoutAPlaceHaveNoRing) {
    // The first hunter ends at the hospital and still gets a ring. The fugitive is at an unknown
    // sea and gets none, and the caption spells that out.
    GameView gv = replayPlays("HLOTTTD MPA.... TMA.... EBR.... VS?", nullptr);
    const std::string picture = pictureOf(gv);
    const auto found = circles(picture);
    EXPECT_TRUE(found.count("player-H")) << "sent to the hospital, which is a place";
    EXPECT_FALSE(found.count("player-V")) << "an unknown sea";
    EXPECT_NE(picture.find("Vorlac (V): health 28; location unknown sea (S?)"), std::string::npos);
    EXPECT_NE(picture.find(">round 1; to move: Lord Halvern (H); score 359</text>"), std::string::npos);
    disposeGame(gv);
    // After one play the second hunter has not moved, so it has no ring and its location reads
    // none.
    gv = replayPlays("HLO....", nullptr);
    const std::string early = pictureOf(gv);
    EXPECT_FALSE(circles(early).count("player-M")) << "not moved yet";
    EXPECT_NE(early.find("Dr Merrow (M): health 9; location none"), std::string::npos);
    disposeGame(gv);
}

TEST(BoardPicture, EveryPlaceIsDrawnInsideThePictureWhereTheMapPutsIt) {
    GameView gv = replayPlays("", nullptr);
    const std::string picture = pictureOf(gv);
    std::smatch size;
    // The picture's width and height come from its viewBox, which gives the frame every place must
    // fit inside.
    ASSERT_TRUE(std::regex_search(picture, size, std::regex(R"re(viewBox="0 0 ([0-9]+) ([0-9]+)")re")));
    const double width = std::stod(size[1]), height = std::stod(size[2]);
    const auto found = circles(picture);
    const boardpicture::Point london = boardpicture::placePoint(LONDON);
    double londonLongitude, londonLatitude;
    idToPosition(LONDON, &londonLongitude, &londonLatitude);
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++) {
        const auto place = static_cast<LocationID>(id);
        const std::string name = std::string("place-") + idToAbbrev(place);
        ASSERT_TRUE(found.count(name)) << name;
        const boardpicture::Point at = boardpicture::placePoint(place);
        EXPECT_NEAR(found.at(name).x, at.x, 0.051) << name;
        EXPECT_NEAR(found.at(name).y, at.y, 0.051) << name;
        EXPECT_TRUE(at.x > 0 && at.x < width && at.y > 0 && at.y < height) << name;
        // East is right and north is up.
        double longitude, latitude;
        idToPosition(place, &longitude, &latitude);
        // Compared with London, a place further east must be drawn further right, and a place
        // further north must be drawn higher up, meaning a smaller y.
        EXPECT_EQ(at.x > london.x, longitude > londonLongitude) << name;
        EXPECT_EQ(at.y < london.y, latitude > londonLatitude) << name;
    }
    disposeGame(gv);
}

// Writing to /dev/full fails for lack of space, and a missing folder fails when the file is
// opened. In both cases writeFile returns false and prints the program name, the path and the
// system error to stderr.
TEST(BoardPicture, AFileThatCannotBeWrittenIsReported) {
    GameView gv = replayPlays("", nullptr);
    const struct {
        const char *path, *message;
    } cases[] = {
        {"/dev/full", "/dev/full: No space left on device\n"},
        {"/no/such/folder/board.svg", "/no/such/folder/board.svg: No such file or directory\n"},
    };
    for (const auto &c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(boardpicture::writeFile(c.path, gv)) << c.path;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, std::string(program_invocation_short_name) + ": " + c.message);
    }
    disposeGame(gv);
}

}  // namespace
