#!/usr/bin/env python3
"""Checks the replay page in a real browser (headless Chromium).

  replayPageCheck.py --bin DIR --players DIR --chromium PROG [--time-scale X]

A game between the sample players is written as a page by pursuit-play and by pursuit-replay (the
same page). In the browser: the page loads with no console message; opened at "#play=N", and moved
by its slider and arrow keys, its panel holds the lines pursuit-replay prints for the first N
plays, for the full plays and, with the switch, for the hunters' copy; no two labels' boxes
overlap, and no label meets a player's ring; a screenshot shows the board. Prints one line per
fault and exits with 1 if there was any.
"""
import argparse
import json
import re
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

faults = []

# Loads the page in frames, one per address, and reports what it finds as JSON in #report.
PROBE = r"""<!DOCTYPE html>
<html><head><meta charset="utf-8"></head><body>
<pre id="report"></pre>
<script>
"use strict";
const points = POINTS, frames = [];
let loaded = 0;
function rectsMeet(a, b) {
  const e = 0.5;  // rounding of the layout
  return a.left + e < b.right && b.left + e < a.right && a.top + e < b.bottom && b.top + e < a.bottom;
}
function labelFaults(d) {
  const found = [];
  const labels = [...d.querySelectorAll("#places text")].map((t) => [t.textContent, t.getBoundingClientRect()]);
  for (let i = 0; i < labels.length; i++)
    for (let j = i + 1; j < labels.length; j++)
      if (rectsMeet(labels[i][1], labels[j][1])) found.push(labels[i][0] + " overlaps " + labels[j][0]);
  for (const ring of d.querySelectorAll("#players circle")) {
    const r = ring.getBoundingClientRect(), cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2, radius = r.width / 2;
    for (const [name, b] of labels) {
      const dx = Math.max(b.left - cx, 0, cx - b.right), dy = Math.max(b.top - cy, 0, cy - b.bottom);
      if (dx * dx + dy * dy < (radius - 0.5) * (radius - 0.5)) found.push(name + " meets ring " + ring.id);
    }
  }
  return found;
}
function probe() {
  const report = {address: {}, slider: {}, hunters: {}, hunterPlays: [], keys: [], labels: [], labelCount: 0};
  frames.forEach((f, i) => {
    const d = f.contentDocument;
    report.address[points[i]] = d.getElementById("state").textContent;
    report.labels.push(...labelFaults(d));
  });
  const d = frames[0].contentDocument, w = frames[0].contentWindow;
  report.labelCount = d.querySelectorAll("#places text").length;
  const slider = d.getElementById("slider");
  for (const n of points) {
    slider.value = n;
    slider.dispatchEvent(new Event("input"));
    report.slider[n] = d.getElementById("state").textContent;
    report.labels.push(...labelFaults(d));
  }
  slider.value = 0;
  slider.dispatchEvent(new Event("input"));
  for (const key of ["ArrowRight", "ArrowRight", "ArrowLeft", "End", "Home"]) {
    d.dispatchEvent(new KeyboardEvent("keydown", {key: key, bubbles: true}));
    report.keys.push(d.getElementById("where").textContent);
  }
  d.getElementById("hunters").click();
  report.hunterPlays = [...d.querySelectorAll("#log li")].map((li) => li.firstChild.textContent);
  for (const n of points) {
    slider.value = n;
    slider.dispatchEvent(new Event("input"));
    report.hunters[n] = d.getElementById("state").textContent;
  }
  document.getElementById("report").textContent = JSON.stringify(report);
}
for (const n of points) {
  const f = document.createElement("iframe");
  f.width = 1400;
  f.height = 900;
  f.onload = () => { if (++loaded === points.length) probe(); };
  f.src = "page.html#play=" + n;
  frames.push(f);
  document.body.appendChild(f);
}
</script>
</body></html>
"""


def chromium(args, work, *extra):
    profile = tempfile.mkdtemp(dir=work)
    argv = [args.chromium, "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            f"--user-data-dir={profile}", "--enable-logging=stderr", "--v=0", *extra]
    return subprocess.run(argv, capture_output=True, text=True, timeout=300 * args.time_scale)


def console_messages(stderr):
    return [line for line in stderr.splitlines() if ":CONSOLE" in line]


def replay_lines(args, plays):
    return subprocess.run([str(args.bin / "pursuit-replay")], input=" ".join(plays), capture_output=True,
                          text=True, check=True).stdout


def png_pixels(data):
    """The rows of an 8-bit RGB or RGBA PNG, as bytes, one tuple per pixel."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    assert depth == 8 and colour in (2, 6), "an 8-bit RGB or RGBA picture"
    size = 3 if colour == 2 else 4
    raw, stride, rows, prev = zlib.decompress(idat), width * size, [], bytearray(width * size)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - size] if x >= size else 0
            b, c = prev[x], prev[x - size] if x >= size else 0
            if kind == 1: line[x] = (line[x] + a) & 255
            elif kind == 2: line[x] = (line[x] + b) & 255
            elif kind == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[i:i + 3]) for i in range(0, stride, size)])
        prev = line
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--bin", type=Path, required=True)
    parser.add_argument("--players", type=Path, required=True)
    parser.add_argument("--chromium", required=True)
    parser.add_argument("--time-scale", type=float, default=1.0)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as directory:
        work = Path(directory)
        page, messages = work / "page.html", work / "messages.txt"
        game = subprocess.run([str(args.bin / "pursuit-play"), "--html", str(page), "--messages", str(messages),
                               str(args.players / "chasers"), str(args.players / "evader")],
                              capture_output=True, text=True, timeout=600 * args.time_scale)
        if game.returncode != 0:
            print(f"pursuit-play ended with {game.returncode}: {game.stderr}")
            return 1
        plays = game.stdout.split("\n")[0].split(" ")
        again = work / "again.html"
        subprocess.run([str(args.bin / "pursuit-replay"), "--html", str(again), "--messages", str(messages),
                        *plays], capture_output=True, check=True)
        if again.read_bytes() != page.read_bytes():
            faults.append("pursuit-replay --html and pursuit-play --html write different pages")
        text = page.read_text()
        if re.search(r"""(src|href)\s*=|url\(|@import|<link""", text):
            faults.append("the page refers to something outside itself")

        points = sorted({0, 1, 4, 5, 7, len(plays) // 2, len(plays)})
        (work / "probe.html").write_text(PROBE.replace("POINTS", json.dumps(points)))
        probe = chromium(args, work, "--allow-file-access-from-files", "--virtual-time-budget=20000",
                         "--window-size=1400,900", "--dump-dom", (work / "probe.html").as_uri())
        for line in console_messages(probe.stderr):
            faults.append(f"console: {line}")
        found = re.search(r'<pre id="report">(.*?)</pre>', probe.stdout, re.S)
        if not found:
            faults.append(f"the probe reported nothing: {probe.stdout[:300]!r} {probe.stderr[-600:]!r}")
        else:
            report = json.loads(found.group(1).replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&"))
            hunter_plays = report["hunterPlays"]
            for n in points:
                want = replay_lines(args, plays[:n])
                for way in ("address", "slider"):
                    if report[way][str(n)] != want:
                        faults.append(f"by {way} at play {n}: the panel holds {report[way][str(n)]!r}, "
                                      f"pursuit-replay prints {want!r}")
                want = replay_lines(args, hunter_plays[:n])
                if report["hunters"][str(n)] != want:
                    faults.append(f"as the hunters saw it at play {n}: the panel holds {report['hunters'][str(n)]!r}, "
                                  f"pursuit-replay prints {want!r}")
            last = len(plays)
            keys = ["play 1 of {0}", "play 2 of {0}", "play 1 of {0}", "play {0} of {0}", "play 0 of {0}"]
            if report["keys"] != [k.format(last) for k in keys]:
                faults.append(f"the arrow keys, End and Home went {report['keys']}")
            if len(hunter_plays) != last or any(len(p) != 7 for p in hunter_plays):
                faults.append(f"the hunters' log holds {len(hunter_plays)} plays for {last}")
            if report["labelCount"] != 71:
                faults.append(f"the board has {report['labelCount']} labels")
            for line in sorted(set(report["labels"])):
                faults.append(f"label: {line}")

        shot = work / "shot.png"
        snap = chromium(args, work, "--window-size=1400,900", "--hide-scrollbars", f"--screenshot={shot}",
                        page.as_uri() + f"#play={len(plays) // 2}")
        for line in console_messages(snap.stderr):
            faults.append(f"console: {line}")
        if not shot.exists():
            faults.append(f"no screenshot: {snap.stderr[-300:]}")
        else:
            rows = png_pixels(shot.read_bytes())
            board = [pixel for row in rows[:600] for pixel in row[:800]]
            colours = len(set(board))
            background = max(set(board[::97]), key=board[::97].count)
            drawn = sum(pixel != background for pixel in board[::7]) / len(board[::7])
            if colours < 50 or drawn < 0.05:
                faults.append(f"the screenshot shows no board: {colours} colours, {drawn:.0%} drawn")
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
