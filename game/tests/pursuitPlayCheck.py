#!/usr/bin/env python3
"""Checks pursuit-play, the referee, with the sample players and with players that misbehave.

  pursuitPlayCheck.py --bin DIR --players DIR [--time-scale X] [--no-memory]

Games between the sample players end, replay through pursuit-replay to the same end line, and
come out the same when played again. Players that answer late, badly or not at all, crash, flood
their output or never read their input cost one turn each: the game goes on, with the referee's
message for that turn. A long message is cut to 99 bytes, never inside a character. Prints one line per fault and exits with 1 if there was any.
"""
import argparse
import os
import re
import resource
import subprocess
import sys
import tempfile
import time
from pathlib import Path

faults = []


def fault(what):
    faults.append(what)


def run(argv, limit, memory=None, **kwargs):
    """Runs a program with a time limit (and an address-space limit in bytes, when given)."""
    def cap():
        if memory:
            resource.setrlimit(resource.RLIMIT_AS, (memory, memory))
    begin = time.monotonic()
    result = subprocess.run(argv, capture_output=True, timeout=limit, preexec_fn=cap, **kwargs)
    result.took = time.monotonic() - begin
    return result


def replay_end(args, plays):
    """The last line pursuit-replay prints for the plays."""
    replay = run([str(args.bin / "pursuit-replay")], 60 * args.time_scale, input=plays.encode())
    if replay.returncode != 0:
        return f"(pursuit-replay ended with {replay.returncode}: {replay.stderr.decode()!r})"
    return replay.stdout.decode().rstrip("\n").split("\n")[-1]


def check_game(args, name, hunters, fugitive, work, expect_stderr=None, extra=()):
    """Plays one game; checks its output and that it replays; returns (plays, stderr)."""
    messages = work / "messages.txt"
    argv = [str(args.bin / "pursuit-play"), "-t", str(args.limit), "--messages", str(messages), *extra,
            hunters, fugitive]
    game = run(argv, 600 * args.time_scale, memory=None if args.no_memory else 512 << 20)
    out, err = game.stdout.decode(), game.stderr.decode()
    lines = out.split("\n")
    if game.returncode != 0 or len(lines) != 3 or lines[2] != "":
        fault(f"{name}: status {game.returncode}, output {out[:200]!r}, errors {err[:300]!r}")
        return None, err
    plays, end = lines[0], lines[1]
    if not re.fullmatch(r"game over: the (hunters|fugitive) wins?", end):
        fault(f"{name}: line 2 is {end!r}")
    if replay_end(args, plays) != end:
        fault(f"{name}: pursuit-replay ends the plays with {replay_end(args, plays)!r}, the referee with {end!r}")
    count = len(plays.split(" "))
    if not all(len(p) == 7 for p in plays.split(" ")):
        fault(f"{name}: not every play has 7 characters")
    kept = messages.read_bytes().decode("utf-8", "replace").split("\n")
    if len(kept) != count + 1 or kept[-1] != "":
        fault(f"{name}: {len(kept) - 1} message lines for {count} plays")
    if expect_stderr is not None and not re.fullmatch(expect_stderr, err):
        fault(f"{name}: standard error {err[:2000]!r} does not match {expect_stderr!r}")
    return plays, err


# Misbehaving players: each wraps a sample player and misbehaves on some of its turns, counted in a
# file: "$1" is a list of TURN:KIND, comma-separated, "$2" the counter, the rest the player.
WRAPPER = r"""#!/bin/sh
count=$(($(cat "$2" 2>/dev/null || echo 0) + 1))
echo $count >"$2"
kind=$(echo "$1" | tr , '\n' | sed -n "s/^$count://p")
shift 2
case $kind in
late) cat >/dev/null; sleep "$LATE"; echo "LO" ;;
never-reads) sleep "$LATE" ;;
illegal) cat >/dev/null; echo "JM the hospital, please" ;;
malformed) cat >/dev/null; echo "LONDON" ;;
crash) code=$("$@" | tail -n 1 | cut -c 1-2); echo "$code before the crash"; kill -SEGV $$ ;;
flood) cat >/dev/null; yes ZZ ;;
silent-exit) cat >/dev/null; exit 3 ;;
chatty) code=$("$@" | tail -n 1 | cut -c 1-2); printf '%s \303\251%0200d\n' "$code" 0 | sed 's/0/\xc3\xa9/g' ;;
*) exec "$@" ;;
esac
"""

HUNTER_NAMES = ["Lord Halvern", "Dr Merrow", "Van Torrek", "Elka Corven"]
# side, its turn (from 1), how it misbehaves, the reason the referee gives ("" for none)
MISBEHAVIOURS = [
    ("hunters", 2, "late", r"no answer within {limit:g} seconds"),
    ("hunters", 3, "illegal", r'illegal move "JM"'),
    ("hunters", 4, "crash", r"crashed \(Segmentation fault\)"),
    ("hunters", 5, "silent-exit", r"no answer \(exited with status 3\)"),
    ("hunters", 6, "chatty", ""),  # a long message, cut to 99 bytes on a character boundary
    ("fugitive", 2, "never-reads", r"no answer within {limit:g} seconds"),
    ("fugitive", 3, "malformed", r'malformed answer "LONDON"'),
    ("fugitive", 4, "flood", r'illegal move "ZZ"'),
]


def play_of_turn(side, turn):
    """The play's index, its round and its player for a side's turn (from 1)."""
    if side == "fugitive":
        return 5 * turn - 1, turn - 1, "Vorlac"
    return turn - 1 + (turn - 1) // 4, (turn - 1) // 4, HUNTER_NAMES[(turn - 1) % 4]


def check_misbehaving(args, work):
    """One game in which both sides misbehave on some turns: each costs that turn only, with the
    referee's message, and the stand-in is the first legal move, which the plays hold."""
    wrapper = work / "misbehave.sh"
    wrapper.write_text(WRAPPER)
    wrapper.chmod(0o755)
    os.environ["LATE"] = str(3 * args.limit)
    commands, expected = {}, []
    for side, player in (("hunters", "chasers"), ("fugitive", "evader")):
        turns = ",".join(f"{turn}:{kind}" for s, turn, kind, _ in MISBEHAVIOURS if s == side)
        commands[side] = f"{wrapper} {turns} {work / (side + '.count')} {args.players / player}"
    for side, turn, kind, reason in MISBEHAVIOURS:
        play, round_, who = play_of_turn(side, turn)
        if reason:
            expected.append((play, kind, rf"pursuit-play: round {round_}, {who}: " + reason.format(limit=args.limit) +
                             r"; played (..) instead"))
    expected.sort()
    pattern = "".join(line + r"\n" for _, _, line in expected)
    begin = time.monotonic()
    plays, err = check_game(args, "misbehaving players", commands["hunters"], commands["fugitive"], work, pattern)
    if plays is None:
        return
    if time.monotonic() - begin < 2 * args.limit:
        fault("misbehaving players: the game took less than the two late turns")
    lines = err.split("\n")
    for (play, kind, line), said in zip(expected, lines):
        found = re.fullmatch(line, said)
        if found and plays.split(" ")[play][1:3] != found.group(1):
            fault(f"{kind}: play {play + 1} is {plays.split(' ')[play]!r}, not the stand-in {found.group(1)}")
    chatty = play_of_turn("hunters", 6)[0]
    said = (work / "messages.txt").read_bytes().split(b"\n")[chatty]
    if said != "\u00e9".encode() * 49:
        fault(f"chatty: the long message was kept as {said!r}")


def check_usage(args):
    play = str(args.bin / "pursuit-play")
    evader = str(args.players / "evader")
    cases = [
        ([], 2, "", r"pursuit-play: missing player program\nTry 'pursuit-play --help' for more information\.\n"),
        (["-t", "0", evader, evader], 2, "", r"pursuit-play: invalid time limit '0'\n.*"),
        (["-t", "soon", evader, evader], 2, "", r"pursuit-play: invalid time limit 'soon'\n.*"),
        (["--frobnicate", evader, evader], 2, "", r"pursuit-play: unrecognized option '--frobnicate'\n.*"),
        ([" ", evader], 2, "", r"pursuit-play: empty player program ' '\n.*"),
        (["/nonexistent/player 1", evader], 1, "", r"pursuit-play: /nonexistent/player: No such file or directory\n"),
        ([str(args.players / "chasers"), "/nonexistent/fugitive"], 1, "",
         r"pursuit-play: /nonexistent/fugitive: No such file or directory\n"),
        (["--help"], 0, r"usage: pursuit-play \[-t SECONDS\] .* HUNTERS FUGITIVE\n(.*\n)*  --version .*\n", ""),
        (["--version"], 0, r"pursuit-play \(dsuite\) \S+\n(.*\n)*", ""),
    ]
    for argv, status, out, err in cases:
        result = run([play, *argv], 60 * args.time_scale)
        got_out, got_err = result.stdout.decode(), result.stderr.decode()
        if result.returncode != status or not re.fullmatch(out, got_out, re.S) or not re.fullmatch(err, got_err, re.S):
            fault(f"pursuit-play {argv}: status {result.returncode}, output {got_out[:80]!r}, errors {got_err!r}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--bin", type=Path, required=True)
    parser.add_argument("--players", type=Path, required=True)
    parser.add_argument("--time-scale", type=float, default=1.0)
    parser.add_argument("--no-memory", action="store_true", help="no address-space limit (sanitizers)")
    args = parser.parse_args()
    args.limit = 2 * args.time_scale
    with tempfile.TemporaryDirectory() as directory:
        work = Path(directory)
        check_usage(args)
        players = args.players
        games = {}
        for name, hunters, fugitive in [
            ("chasers against evader", f"{players}/chasers", f"{players}/evader"),
            ("random players", f"{players}/random-hunters 7", f"{players}/random-fugitive 11"),
        ]:
            first, err = check_game(args, name, hunters, fugitive, work, expect_stderr="")
            again, _ = check_game(args, name + " again", hunters, fugitive, work, expect_stderr="")
            if first is not None and first != again:
                fault(f"{name}: the same players gave two different games")
            games[name] = first
        other, _ = check_game(args, "random players, other seeds", f"{players}/random-hunters 8",
                              f"{players}/random-fugitive 11", work, expect_stderr="")
        if other is not None and other == games["random players"]:
            fault("random players: another seed gave the same game")
        check_misbehaving(args, work)
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
