#!/usr/bin/env python3
"""Checks pursuit-replay's board picture as a browser would meet it.

  boardPictureCheck.py --bin DIR --rsvg PROG

For a few games: the picture is well-formed XML with an svg root, refers to nothing outside
itself, renders to a PNG through a real SVG renderer without a word on standard error, and shows
each player's ring centred on the dot of the place that the program's own text output names for
that player. Prints one line per fault and exits with 1 if there was any.
"""
import argparse
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

SVG = "{http://www.w3.org/2000/svg}"
GAMES = [
    "",
    "HLO.... MPA.... TMATD.. EBR.... VCV HPL.... MBU.... TSRT... EVI.... VGA HEC....",
    "HLOTTTT MPA.... TMA.... EBR.... VS? HLOTT.. MBU.... TMA.... EBR.... VD1",
    " ".join("HLO.... MPA.... TMA.... EBR.... V" + code for code in ["CV", "GA", "CN", "BS", "VR", "SO", "BE"]),
]
# "Lord Halvern (H): health 9; location London (LO); trail ..."
PLAYER_LINE = re.compile(r"^.* \((.)\): health -?\d+; location (?:.* \((..)\)|none);", re.M)

faults = []


def check(game, work, args):
    picture = work / "board.svg"
    run = subprocess.run([str(args.bin / "pursuit-replay"), "--svg", str(picture)] + game.split(),
                         capture_output=True, text=True)
    if run.returncode != 0 or run.stderr:
        faults.append(f"{game!r}: pursuit-replay ended with {run.returncode}: {run.stderr}")
        return
    try:
        root = ET.parse(picture).getroot()
    except ET.ParseError as error:
        faults.append(f"{game!r}: not well-formed XML: {error}")
        return
    if root.tag != SVG + "svg":
        faults.append(f"{game!r}: the root is {root.tag}, not an SVG element")
    for element in root.iter():
        outside = element.tag in (SVG + "script", SVG + "image", SVG + "foreignObject", SVG + "style")
        outside |= any(name.endswith("href") or "url(" in value for name, value in element.attrib.items())
        if outside:
            faults.append(f"{game!r}: {element.tag} {element.attrib} refers outside the picture")

    centres = {e.get("id"): (e.get("cx"), e.get("cy")) for e in root.iter(SVG + "circle") if e.get("id")}
    for letter, abbrev in PLAYER_LINE.findall(run.stdout):
        ring = centres.get(f"player-{letter}")
        place = centres.get(f"place-{abbrev}")  # none for a move such as "S?"
        if place is None and ring is not None:
            faults.append(f"{game!r}: player {letter} is at no place but has a ring")
        if place is not None and ring != place:
            faults.append(f"{game!r}: player {letter}'s ring {ring} is not on {abbrev} at {place}")
    if len(PLAYER_LINE.findall(run.stdout)) != 5:
        faults.append(f"{game!r}: the text output names {len(PLAYER_LINE.findall(run.stdout))} players")

    png = work / "board.png"
    render = subprocess.run([args.rsvg, str(picture), "-o", str(png)], capture_output=True, text=True)
    if render.returncode != 0 or render.stderr:
        faults.append(f"{game!r}: rsvg-convert ended with {render.returncode}: {render.stderr}")
    elif not png.read_bytes().startswith(b"\x89PNG\r\n\x1a\n"):
        faults.append(f"{game!r}: rsvg-convert wrote no PNG")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--bin", type=Path, required=True)
    parser.add_argument("--rsvg", default="rsvg-convert")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        for game in GAMES:
            check(game, Path(work), args)
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
