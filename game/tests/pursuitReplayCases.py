# pursuit-replay: whole rounds replayed from arguments and standard input, and malformed plays.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from infoOptions import info_option_cases  # noqa: E402

PROG = "pursuit-replay"

NAMES = {"LO": "London", "PA": "Paris", "MA": "Madrid", "BR": "Berlin", "MN": "Manchester",
         "BU": "Brussels", "SR": "Saragossa", "ZA": "Zagreb", "JM": "St Joseph and St Marys",
         "NS": "North Sea", "CV": "Castle Vorlac", "GA": "Galatz", "KL": "Klausenburg",
         "S?": "unknown sea", "C?": "unknown city", "HI": "hide", "D1": "double back 1",
         "TP": "teleport"}
PLAYERS = ["Lord Halvern (H)", "Dr Merrow (M)", "Van Torrek (T)", "Elka Corven (E)", "Vorlac (V)"]


def place(code):
    return "-" if code is None else f"{NAMES[code]} ({code})"


def state(round_, to_move, *players):
    """players: (health, location code or None, [trail codes, newest first]) for each player."""
    lines = [f"round {round_}; to move: {PLAYERS[to_move]}; score 366"]
    for who, (health, where, trail) in zip(PLAYERS, players):
        trail = list(trail) + [None] * (6 - len(trail))
        location = "none" if where is None else place(where)
        lines.append(f"{who}: health {health}; location {location}; trail {', '.join(map(place, trail))}")
    return "\n".join(lines) + "\n"


START = state(0, 0, *[(9, None, [])] * 4, (40, None, []))
ROUND = "HLO.... MPA.... TMA.... EBR.... VC?"
AFTER_ROUND = state(1, 0, (9, "LO", ["LO"]), (9, "PA", ["PA"]), (9, "MA", ["MA"]), (9, "BR", ["BR"]),
                    (40, "C?", ["C?"]))

# Two rounds: a trap and a meeting, a hunter sent to hospital and back, the fugitive at sea and
# doubling back onto it, and a location code nobody knows (recorded as none, shown as "-").
TWO_ROUNDS = ("HLOT... MPA.... TMATD.. EJMDDDD VNS\n"
              "HMN.... MZZ.... TSR.... EZA.... VD1\n")
AFTER_TWO = state(2, 0, (7, "MN", ["MN", "LO"]), (9, None, [None, "PA"]), (3, "SR", ["SR", "MA"]),
                  (9, "ZA", ["ZA", "JM"]), (-14, "D1", ["D1", "NS"]))

# Seven fugitive moves: the trail keeps the newest six.
SEVEN = " ".join("HLO.... MPA.... TMA.... EBR.... V" + code
                 for code in ["CV", "GA", "KL", "HI", "TP", "S?", "D1"])
AFTER_SEVEN = state(7, 0, (9, "LO", ["LO"] * 6), (9, "PA", ["PA"] * 6), (9, "MA", ["MA"] * 6),
                    (9, "BR", ["BR"] * 6), (36, "D1", ["D1", "S?", "TP", "HI", "KL", "GA"]))

BIG_ROUNDS = 200000  # a million plays
AFTER_BIG = state(BIG_ROUNDS, 0, (9, "LO", ["LO"] * 6), (9, "PA", ["PA"] * 6), (9, "MA", ["MA"] * 6),
                  (9, "BR", ["BR"] * 6), (40, "C?", ["C?"] * 6))


def refused(name, plays, message):
    return dict(name=name, stdin=plays, stderr=f"pursuit-replay: {message}\n", status=1)


HUNTER_LENGTH = "a hunter's play has 7 (letter, location, four encounters)"
CASES = [
    dict(name="no plays", stdout=START),
    dict(name="only white space", stdin=" \n\t\n", stdout=START),
    dict(name="one round as one argument", args=[ROUND], stdout=AFTER_ROUND),
    dict(name="one round as several arguments", args=ROUND.split(), stdout=AFTER_ROUND),
    dict(name="one round on standard input over lines", stdin=ROUND.replace(" ", "\n") + "\n", stdout=AFTER_ROUND),
    dict(name="part of a round", args=["HLO.... MPA...."],
         stdout=state(0, 2, (9, "LO", ["LO"]), (9, "PA", ["PA"]), (9, None, []), (9, None, []), (40, None, []))),
    dict(name="hospital, sea, double back and an unknown code", stdin=TWO_ROUNDS, stdout=AFTER_TWO),
    dict(name="the trail keeps six", args=[SEVEN], stdout=AFTER_SEVEN),
    dict(name="a million plays", stdin=(ROUND + "\n") * BIG_ROUNDS, stdout=AFTER_BIG, timeout=60),

    refused("unknown player", "HLO.... XPA....",
            'play 2 (line 1, column 9): unknown player in play "XPA...."; a play starts with H, M, T, E or V'),
    refused("lower-case player", "hLO....",
            'play 1 (line 1, column 1): unknown player in play "hLO...."; a play starts with H, M, T, E or V'),
    refused("out of turn", "HLO.... MPA.... EBR....",
            "play 3 (line 1, column 17): Elka Corven (E) plays out of turn; Van Torrek (T) is to move"),
    refused("the fugitive cannot start", "VCD",
            "play 1 (line 1, column 1): Vorlac (V) plays out of turn; Lord Halvern (H) is to move"),
    refused("hunter play too short, on a later line", ROUND + "\n  HLO...\n",
            f'play 6 (line 2, column 3): "HLO..." has 6 characters; {HUNTER_LENGTH}'),
    refused("hunter play too long", "HLO.....",
            f'play 1 (line 1, column 1): "HLO....." has 8 characters; {HUNTER_LENGTH}'),
    refused("fugitive play with encounters", "HLO.... MPA.... TMA.... EBR.... VC?....",
            'play 5 (line 1, column 33): "VC?...." has 7 characters; the fugitive\'s play has 3 (letter, location)'),
    refused("a bad play late in a long game", (ROUND + "\n") * 1000 + "HLO",
            f'play 5001 (line 1001, column 1): "HLO" has 3 characters; {HUNTER_LENGTH}'),
    refused("bad play given as an argument", "", 'play 2 (line 1, column 9): "MPA" has 3 characters; ' + HUNTER_LENGTH)
    | dict(args=["HLO....", "MPA"]),
    refused("NUL byte", b"HLO....\nMP\0A....", 'play 2 (line 2, column 1): "MP\\x00A...." holds a NUL byte'),

    # The board picture: the option comes first and takes a file; plays may still come on stdin.
    dict(name="picture, plays on standard input", args=["--svg", "/dev/null"], stdin=ROUND, stdout=AFTER_ROUND),
    dict(name="picture of malformed plays", args=["--svg", "/dev/null", "VCD"],
         stderr="pursuit-replay: play 1 (line 1, column 1): Vorlac (V) plays out of turn; Lord Halvern (H) is to move\n",
         status=1),
    dict(name="picture without a file", args=["--svg"], stderr="pursuit-replay: --svg needs a file name\n", status=1),
    dict(name="picture into a missing folder", args=["--svg", "/no/such/folder/board.svg", ROUND], stdout=AFTER_ROUND,
         stderr="pursuit-replay: /no/such/folder/board.svg: No such file or directory\n", status=1),
    dict(name="picture onto a full device", args=["--svg", "/dev/full", ROUND], stdout=AFTER_ROUND,
         stderr="pursuit-replay: /dev/full: No space left on device\n", status=1),
] + info_option_cases(PROG, "usage: pursuit-replay [--svg FILE] [PLAYS...]\n", ["--svg", "/dev/null", ROUND])
