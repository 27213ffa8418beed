// The replay page: the map drawn once by the board picture, and the game as data that a small
// script in the page turns into the board and the panel for any play.
#include "replayPage.h"

#include <string.h>

#include "Game.h"
#include "Places.h"
#include "boardPicture.h"
#include "gameDriver.h"
#include "outputFile.h"

namespace replaypage {

namespace {

// A JSON string, safe inside a script element: quotes, backslashes, control characters and the
// characters of HTML markup escaped, and each byte that is not part of valid UTF-8 shown as U+FFFD.
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    char hex[8];
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // Quote and backslash are the only ASCII characters JSON requires escaped that are
            // kept as themselves after a backslash.
            if (c == '"' || c == '\\') (out += '\\') += static_cast<char>(c);
            else if (c < 0x20 || c == 0x7f || c == '<' || c == '>' || c == '&') {
                snprintf(hex, sizeof hex, "\\u%04x", c);
                out += hex;
            } else {
                out += static_cast<char>(c);
            }
            i++;
            continue;
        }
        // A multi-byte sequence: its lead byte's length, each continuation byte present, and no
        // overlong or surrogate form.
        const size_t length = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
        // A sequence cut off by the end of the text is invalid as a whole.
        bool valid = length > 0 && i + length <= text.size();
        // Each continuation byte must have the form 10xxxxxx.
        for (size_t k = 1; valid && k < length; k++) valid = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        if (valid && length >= 3) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            // These four checks on the second byte reject overlong three-byte forms (E0 below A0),
            // surrogates U+D800 to U+DFFF (ED from A0 up), overlong four-byte forms (F0 below 90)
            // and code points above U+10FFFF (F4 from 90 up).
            valid = !(c == 0xe0 && second < 0xa0) && !(c == 0xed && second >= 0xa0) && !(c == 0xf0 && second < 0x90) &&
                    !(c == 0xf4 && second >= 0x90);
        }
        if (valid) {
            // A valid sequence is copied raw, since a JSON string may hold UTF-8 directly.
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\\ufffd";
            // Only the bad lead byte is consumed, so the bytes after it are examined again. For
            // example, "\xe2\x82" at the end gives two replacements: E2 is cut off, and then 0x82
            // has length 0.
            i++;
        }
    }
    return out + '"';
}

// The game as one side saw it: the state after each play (the starting state first), each as
// round, player to move, score, outcome, then per player health, location and six trail entries;
// each play's text; and the end line once the game is over (null while it goes on).
struct Seen {
    // Starts as "[" so that addState can tell the first state (size 1) from later ones; replay
    // appends the closing bracket.
    std::string states = "[";
    std::vector<std::string> plays;
    // One past the last byte of the plays text. It stops observe from reading past the text when
    // the last play is short.
    const char *end = nullptr;
    // The outcome line of the final state. It stays null when the replay gives no game.
    const char *result = nullptr;
};

// Appends 4 + NUM_PLAYERS × (2 + TRAIL_SIZE) numbers. The script reads player p at offset 4 + 8p,
// with health first, then location, then the trail, so this order and those sizes must stay in
// step with it.
void addState(Seen &seen, GameView gv, GameOutcome outcome) {
    std::string &s = seen.states;
    // A separator goes only between states, never after the opening bracket.
    if (s.size() > 1) s += ",\n";
    // The outcome is stored as its number. The script takes any nonzero value as over and looks it
    // up in endLines, whose keys "1" and "2" write assigns to HUNTERS_WIN and FUGITIVE_WINS.
    s += '[' + std::to_string(gv->round) + ',' + std::to_string(gv->currentPl) + ',' + std::to_string(gv->score) +
         ',' + std::to_string(static_cast<int>(outcome));
    for (int p = 0; p < NUM_PLAYERS; p++) {
        const pView player = gv->players[p];
        s += ',' + std::to_string(player->health) + ',' + std::to_string(player->location);
        for (int i = 0; i < TRAIL_SIZE; i++) s += ',' + std::to_string(player->loc_history[i]);
    }
    s += ']';
}

// The callback replayPlaysObserved calls after each play, with the view after that play and a
// pointer to the play's text in the input.
void observe(GameView gv, PlayerID, const char *play, void *context) {
    Seen &seen = *static_cast<Seen *>(context);
    size_t length = 0;
    // A play is cut at seven characters, at a blank, tab or newline, or at the end of the text.
    // For example, "VC?\n" gives the three characters "VC?".
    while (play + length < seen.end && length < 7 && play[length] != ' ' && play[length] != '\t' &&
           play[length] != '\n')
        length++;
    // The play goes in before its state, so plays[i] is the play that leads to states[i + 1].
    seen.plays.emplace_back(play, length);
    addState(seen, gv, gameOutcome(gv));
}

Seen replay(std::string_view plays) {
    Seen seen;
    seen.end = plays.data() + plays.size();
    // The starting state comes from a fresh game, which is disposed of at once. The states list
    // then holds one more entry than there are plays.
    GameView start = newGame();
    addState(seen, start, GAME_GOES_ON);
    disposeGame(start);
    // With no error record, a failed replay simply leaves result null. Any states observe already
    // added are kept.
    GameView gv = replayPlaysObserved(plays.data(), plays.size(), nullptr, observe, &seen);
    if (gv != nullptr) {
        seen.result = outcomeLine(gameOutcome(gv));
        disposeGame(gv);
    }
    // Closes the array that the Seen initializer opened.
    seen.states += ']';
    return seen;
}

// A JSON array of the texts, each escaped by jsonString.
std::string jsonList(const std::vector<std::string> &texts) {
    std::string out = "[";
    for (size_t i = 0; i < texts.size(); i++) {
        if (i > 0) out += ',';
        out += jsonString(texts[i]);
    }
    return out + ']';
}

// Every value a location can hold, with its name and abbreviation as the state lines give them.
std::string locationTable() {
    // A JSON object, because its keys are the numbers written as strings (for example
    // "12":[name,abbrev]). The script's g.names[id] with a number id finds the same key.
    std::string out = "{";
    auto add = [&out](int id) {
        if (out.size() > 1) out += ',';
        const auto where = static_cast<LocationID>(id);
        out += '"' + std::to_string(id) + "\":[" + jsonString(locationName(where)) + ',' +
               jsonString(idToAbbrev(where)) + ']';
    };
    // Covers NOWHERE, then the map places, then the values from CITY_UNKNOWN to TELEPORT, so a
    // location or trail entry that is not a map place still gets a name in the panel.
    add(NOWHERE);
    for (int id = MIN_PLACE; id <= MAX_PLACE; id++) add(id);
    for (int id = CITY_UNKNOWN; id <= TELEPORT; id++) add(id);
    return out + '}';
}

// Flex layout: the board pane grows three times as fast as the panel and wraps below it on narrow
// screens.
constexpr char style[] = R"page(<style>
body{font-family:sans-serif;margin:0;padding:10px;display:flex;flex-wrap:wrap;gap:12px;background:#faf8f2;color:#222}
#boardPane{flex:3 1 640px;min-width:420px}
#board{width:100%;height:auto;display:block;border:1px solid #bbb}
#panel{flex:1 1 380px;max-width:600px}
#controls{display:flex;flex-wrap:wrap;gap:6px;align-items:center;margin-bottom:8px}
#slider{flex:1 1 200px}
#state{white-space:pre-wrap;font-size:12px;background:#fff;border:1px solid #bbb;padding:6px;margin:0 0 8px}
#result{font-weight:bold;margin:0 0 8px}
#log{font-family:monospace;font-size:12px;max-height:45vh;overflow:auto;background:#fff;border:1px solid #bbb;margin:0;padding:4px 4px 4px 4em}
#log .current{background:#ffe9a8}
.message{color:#555;font-family:sans-serif}
</style>
)page";

// The ids here are the ones the script looks up with $(...). Renaming one here without renaming it
// there breaks the page. "&lt;" and "&gt;" are used because the button labels are markup text.
constexpr char controls[] = R"page(<div id="controls">
<button id="first" title="first play (Home)">|&lt;</button>
<button id="back" title="one play back (left arrow)">&lt;</button>
<button id="play" title="play and pause (space)">play</button>
<button id="forward" title="one play forward (right arrow)">&gt;</button>
<button id="last" title="last play (End)">&gt;|</button>
<input id="slider" type="range" min="0" value="0" aria-label="play">
<span id="where"></span>
<label><input id="hunters" type="checkbox"> as the hunters saw it</label>
</div>
<pre id="state"></pre>
<div id="result"></div>
<ol id="log"></ol>
)page";

// Draws what the board picture draws for a state (trails as bowed arcs with arrowheads, rings),
// and prints the state lines as pursuit-replay does.
constexpr char script[] = R"page(
"use strict";
(function () {
  const g = GAME, N = g.full.length - 1, svg = "http://www.w3.org/2000/svg";
  const $ = (id) => document.getElementById(id);
  let at = 0, hunters = false, timer = null;

  const who = (p) => g.playerNames[p] + " (" + g.letters[p] + ")";
  const place = (id) => id === -1 ? "-" : g.names[id][0] + " (" + g.names[id][1] + ")";
  function stateLines(s) {
    const lines = ["round " + s[0] + "; to move: " + who(s[1]) + "; score " + s[2]];
    for (let p = 0; p < 5; p++) {
      const o = 4 + 8 * p, loc = s[o + 1];
      lines.push(who(p) + ": health " + s[o] + "; location " + (loc === -1 ? "none" : place(loc)) +
                 "; trail " + s.slice(o + 2, o + 8).map(place).join(", "));
    }
    if (s[3] !== 0) lines.push(g.endLines[s[3]]);
    return lines.join("\n") + "\n";
  }

  function point(id) {
    const dot = g.names[id] && document.getElementById("place-" + g.names[id][1]);
    return dot ? {x: +dot.getAttribute("cx"), y: +dot.getAttribute("cy")} : null;
  }
  function add(group, name, attributes) {
    const e = document.createElementNS(svg, name);
    for (const k in attributes) e.setAttribute(k, attributes[k]);
    group.appendChild(e);
    return e;
  }
  function step(group, a, b, colour, opacity) {
    const dx = b.x - a.x, dy = b.y - a.y, length = Math.hypot(dx, dy);
    const nx = dy / length, ny = -dx / length, bow = Math.min(0.25 * length, 30);
    const c = {x: (a.x + b.x) / 2 + nx * bow, y: (a.y + b.y) / 2 + ny * bow};
    const m = {x: (a.x + b.x) / 4 + c.x / 2, y: (a.y + b.y) / 4 + c.y / 2}, ux = dx / length, uy = dy / length;
    const f = (v) => v.toFixed(1);
    add(group, "path", {d: "M" + f(a.x) + " " + f(a.y) + "Q" + f(c.x) + " " + f(c.y) + " " + f(b.x) + " " + f(b.y),
                        stroke: colour, "stroke-opacity": opacity.toFixed(2)});
    add(group, "path", {"class": "arrow", fill: colour, "fill-opacity": opacity.toFixed(2),
                        d: "M" + f(m.x + 6 * ux) + " " + f(m.y + 6 * uy) + "L" + f(m.x - 5 * ux + 5 * nx) + " " +
                           f(m.y - 5 * uy + 5 * ny) + "L" + f(m.x - 5 * ux - 5 * nx) + " " + f(m.y - 5 * uy - 5 * ny) + "z"});
  }
  function drawBoard(s) {
    const trails = $("trails"), rings = $("players");
    trails.replaceChildren();
    rings.replaceChildren();
    for (let p = 0; p < 5; p++) {
      const trail = s.slice(4 + 8 * p + 2, 4 + 8 * p + 8);
      for (let i = 0; i + 1 < trail.length; i++) {
        const a = point(trail[i + 1]), b = point(trail[i]);
        if (a && b && trail[i] !== trail[i + 1]) step(trails, a, b, g.colours[p], 0.85 - 0.15 * i);
      }
    }
    for (let p = 0; p < 5; p++) {
      const c = point(s[4 + 8 * p + 1]);
      if (c) add(rings, "circle", {id: "player-" + g.letters[p], cx: c.x, cy: c.y, r: g.rings[p], stroke: g.colours[p]});
    }
  }

  function fillLog() {
    const log = $("log"), plays = hunters ? g.hunterPlays : g.plays;
    log.replaceChildren();
    plays.forEach((play, i) => {
      const li = document.createElement("li"), side = i % 5 === 4 ? 1 : 0;
      li.textContent = play;
      const message = hunters && side === 1 ? "" : (g.messages[i] || "");
      if (message) {
        const m = document.createElement("span");
        m.className = "message";
        m.textContent = "  " + message;
        li.appendChild(m);
      }
      log.appendChild(li);
    });
  }

  function show(n) {
    at = Math.max(0, Math.min(N, n | 0));
    const s = (hunters ? g.hunters : g.full)[at];
    $("state").textContent = stateLines(s);
    drawBoard(s);
    $("slider").value = at;
    $("where").textContent = "play " + at + " of " + N;
    const items = $("log").children;
    for (let i = 0; i < items.length; i++) {
      items[i].hidden = i >= at;
      items[i].className = i === at - 1 ? "current" : "";
    }
    if (at > 0) items[at - 1].scrollIntoView({block: "nearest"});
    if (location.hash !== "#play=" + at) history.replaceState(null, "", "#play=" + at);
  }
  function pause() {
    if (timer !== null) clearInterval(timer);
    timer = null;
    $("play").textContent = "play";
  }
  function toggle() {
    if (timer !== null) return pause();
    if (at === N) show(0);
    $("play").textContent = "pause";
    timer = setInterval(() => { show(at + 1); if (at === N) pause(); }, 400);
  }
  function fromAddress() {
    const m = /^#play=(\d+)$/.exec(location.hash);
    show(m ? +m[1] : 0);
  }

  $("slider").max = N;
  $("result").textContent = g.result ? "result: " + g.result : "result: the game goes on";
  $("first").onclick = () => { pause(); show(0); };
  $("back").onclick = () => { pause(); show(at - 1); };
  $("forward").onclick = () => { pause(); show(at + 1); };
  $("last").onclick = () => { pause(); show(N); };
  $("play").onclick = toggle;
  $("slider").oninput = () => { pause(); show(+$("slider").value); };
  $("hunters").onchange = () => { hunters = $("hunters").checked; fillLog(); show(at); };
  document.addEventListener("keydown", (e) => {
    if (e.target.tagName === "INPUT" && e.target.type === "range") return;  // the slider has its own keys
    const moves = {ArrowLeft: at - 1, ArrowRight: at + 1, Home: 0, End: N};
    if (e.key in moves) { pause(); show(moves[e.key]); e.preventDefault(); }
    else if (e.key === " ") { toggle(); e.preventDefault(); }
  });
  window.addEventListener("hashchange", fromAddress);
  fillLog();
  fromAddress();
})();
)page";

}  // namespace

bool write(FILE *out, std::string_view plays, const std::vector<std::string> &messages) {
    // The game is replayed twice: once on the full plays and once on the hunters' copy, which the
    // checkbox switches to.
    const Seen full = replay(plays);
    // The buffer is one byte longer than the plays to leave room for a terminator; the size is
    // then cut back to the plays' length.
    std::string copy(plays.size() + 1, '\0');
    const bool copied = huntersCopy(plays.data(), plays.size(), copy.data(), nullptr) != 0;
    // If huntersCopy fails, the copy is emptied, so the hunters' side holds only the starting
    // state.
    copy.resize(copied ? plays.size() : 0);
    const Seen hunters = replay(copy);
    // Messages are matched to the plays actually replayed. Extra messages are dropped, and plays
    // without a message get an empty one.
    std::vector<std::string> kept(full.plays.size());
    for (size_t i = 0; i < kept.size() && i < messages.size(); i++) kept[i] = messages[i];

    std::vector<std::string> names, letters, colours;
    // Ring sizes are written as bare numbers, not strings, because the script uses them as a
    // circle radius.
    std::string rings = "[";
    for (int p = 0; p < NUM_PLAYERS; p++) {
        names.emplace_back(playerName(static_cast<PlayerID>(p)));
        // Each letter is made a one-character string so that it goes through jsonString like the
        // other texts.
        letters.emplace_back(1, playerLetter(static_cast<PlayerID>(p)));
        colours.emplace_back(boardpicture::playerColour(p));
        if (p > 0) rings += ',';
        rings += std::to_string(boardpicture::ringSize(p));
    }
    rings += ']';
    fputs("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
          "<title>Pursuit game replay</title>\n",
          out);
    fputs(style, out);
    fputs("</head>\n<body>\n<div id=\"boardPane\">\n", out);
    // The script expects this map to contain the "trails" and "players" groups, and a dot with id
    // "place-ABBREV" and cx/cy attributes for each place.
    boardpicture::drawMap(out);
    fputs("</div>\n<div id=\"panel\">\n", out);
    fputs(controls, out);
    // GAME is a JavaScript object literal, so its keys are left unquoted.
    fputs("</div>\n<script>\nconst GAME = {\n", out);
    fprintf(out, "names: %s,\n", locationTable().c_str());
    fprintf(out, "playerNames: %s,\nletters: %s,\ncolours: %s,\nrings: %s,\n", jsonList(names).c_str(),
            jsonList(letters).c_str(), jsonList(colours).c_str(), rings.c_str());
    fprintf(out, "endLines: {\"1\": %s, \"2\": %s},\n", jsonString(outcomeLine(HUNTERS_WIN)).c_str(),
            jsonString(outcomeLine(FUGITIVE_WINS)).c_str());
    // The script shows "the game goes on" when result is null.
    fprintf(out, "result: %s,\n", full.result != nullptr ? jsonString(full.result).c_str() : "null");
    // In hunters' mode, the script hides the message of every fifth play (index 4 mod 5).
    fprintf(out, "plays: %s,\nhunterPlays: %s,\nmessages: %s,\n", jsonList(full.plays).c_str(),
            jsonList(hunters.plays).c_str(), jsonList(kept).c_str());
    fprintf(out, "full: %s,\nhunters: %s\n};\n", full.states.c_str(), hunters.states.c_str());
    fputs(script, out);
    fputs("</script>\n</body>\n</html>\n", out);
    // The stream's error flag is sticky, so this single check covers every fputs and fprintf
    // above.
    return ferror(out) == 0;
}

bool writeFile(const char *path, std::string_view plays, const std::vector<std::string> &messages) {
    // The lambda's result is passed back as the success of writing the page.
    return outputfile::write(path, [&](FILE *f) { return write(f, plays, messages); });
}

}  // namespace replaypage
