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


def state(round_, to_move, score, *players, end=None):
    """players: (health, location code or None, [trail codes, newest first]) for each player."""
    lines = [f"round {round_}; to move: {PLAYERS[to_move]}; score {score}"]
    for who, (health, where, trail) in zip(PLAYERS, players):
        trail = list(trail) + [None] * (6 - len(trail))
        location = "none" if where is None else place(where)
        lines.append(f"{who}: health {health}; location {location}; trail {', '.join(map(place, trail))}")
    if end is not None:
        lines.append(f"game over: the {end}")
    return "\n".join(lines) + "\n"


START = state(0, 0, 366, *[(9, None, [])] * 4, (40, None, []))
HUNTERS = "HLO.... MPA.... TMA.... EBR.... "
ROUND = HUNTERS + "VC?"
AFTER_ROUND = state(1, 0, 365, (9, "LO", ["LO"]), (9, "PA", ["PA"]), (9, "MA", ["MA"]), (9, "BR", ["BR"]),
                    (40, "C?", ["C?"]))

# Two rounds: a trap and a meeting, a hunter sent to hospital (6 off the score), the fugitive at sea
# and doubling back onto it.
TWO_ROUNDS = ("HLOT... MPA.... TMATD.. EBRTTTT VNS\n"
              "HMN.... MBU.... TSR.... EZATT.. VD1\n")
AFTER_TWO = state(2, 0, 358, (7, "MN", ["MN", "LO"]), (9, "BU", ["BU", "PA"]), (3, "SR", ["SR", "MA"]),
                  (-3, "JM", ["ZA", "BR"]), (26, "D1", ["D1", "NS"]))

# Seven fugitive moves: the trail keeps the newest six; the castle heals it twice (by moving there
# and by teleporting), the sea and a double back onto it cost 2 each.
SEVEN = " ".join(HUNTERS + "V" + code for code in ["CV", "GA", "KL", "HI", "TP", "S?", "D1"])
AFTER_SEVEN = state(7, 0, 359, (9, "LO", ["LO"] * 6), (9, "PA", ["PA"] * 6), (9, "MA", ["MA"] * 6),
                    (9, "BR", ["BR"] * 6), (56, "D1", ["D1", "S?", "TP", "HI", "KL", "GA"]))

# A whole game: the score falls by one a round, and the fugitive has won when it reaches 0.
WHOLE = (ROUND + "\n") * 366
AFTER_WHOLE = state(366, 0, 0, (9, "LO", ["LO"] * 6), (9, "PA", ["PA"] * 6), (9, "MA", ["MA"] * 6),
                    (9, "BR", ["BR"] * 6), (40, "C?", ["C?"] * 6), end="fugitive wins")
# The hunters meet the fugitive four times in one round and win.
CAUGHT = "HLOD... MLOD... TLOD... ELOD..."
AFTER_CAUGHT = state(0, 4, 366, (5, "LO", ["LO"]), (5, "LO", ["LO"]), (5, "LO", ["LO"]), (5, "LO", ["LO"]),
                     (0, None, []), end="hunters win")


def refused(name, plays, message):
    return dict(name=name, stdin=plays, stderr=f"pursuit-replay: {message}\n", status=1)


HUNTER_LENGTH = "a hunter's play has 7 (letter, location, four encounters)"
CASES = [
    dict(name="no plays", stdout=START),
    dict(name="only white space", stdin=" \n\t\n", stdout=START),
    dict(name="one round as one argument", args=[ROUND], stdout=AFTER_ROUND),
    dict(name="one round as several arguments", args=ROUND.split(), stdout=AFTER_ROUND),
    dict(name="one round on standard input over lines", stdin=ROUND.replace(" ", "\n") + "\n", stdout=AFTER_ROUND),
    dict(name="the fugitive's play in seven characters", args=[ROUND + "...."], stdout=AFTER_ROUND),
    dict(name="part of a round", args=["HLO.... MPA...."],
         stdout=state(0, 2, 366, (9, "LO", ["LO"]), (9, "PA", ["PA"]), (9, None, []), (9, None, []), (40, None, []))),
    dict(name="hospital, sea and double back", stdin=TWO_ROUNDS, stdout=AFTER_TWO),
    dict(name="the trail keeps six", args=[SEVEN], stdout=AFTER_SEVEN),
    dict(name="the fugitive wins on the score", stdin=WHOLE, stdout=AFTER_WHOLE),
    dict(name="the hunters win in a hunter's play", args=[CAUGHT], stdout=AFTER_CAUGHT),
    dict(name="a whole game spread over megabytes of white space", stdin=WHOLE.replace("\n", " " * 10000 + "\n"),
         stdout=AFTER_WHOLE, timeout=60),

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
    refused("fugitive play of five", HUNTERS + "VC?..",
            'play 5 (line 1, column 33): "VC?.." has 5 characters; the fugitive\'s play has 7 (letter, location, '
            'four characters) or 3 (letter, location)'),
    refused("a bad play late in a long game", (ROUND + "\n") * 300 + "HLO",
            f'play 1501 (line 301, column 1): "HLO" has 3 characters; {HUNTER_LENGTH}'),
    refused("bad play given as an argument", "", 'play 2 (line 1, column 9): "MPA" has 3 characters; ' + HUNTER_LENGTH)
    | dict(args=["HLO....", "MPA"]),
    refused("NUL byte", b"HLO....\nMP\0A....", 'play 2 (line 2, column 1): "MP\\x00A...." holds a NUL byte'),
    refused("a location nobody knows", "HLO.... MZZ....",
            'play 2 (line 1, column 9): "MZZ...." has the location "ZZ", neither a place nor a move code'),
    refused("a hunter hides", "HLO.... MHI....",
            'play 2 (line 1, column 9): Dr Merrow (M) uses "HI", a move only the fugitive makes'),
    refused("a hunter walks into the hospital", "HJM....",
            "play 1 (line 1, column 1): Lord Halvern (H) moves into the hospital (JM), where a hunter is only ever sent"),
    refused("the fugitive goes to the hospital", HUNTERS + "VJM",
            "play 5 (line 1, column 33): Vorlac (V) moves to the hospital (JM)"),
    refused("encounters out of order", "HLODT..",
            'play 1 (line 1, column 1): "HLODT.." does not follow the layout of encounters: T for each trap, V, D, then .'),
    refused("a trap at sea", HUNTERS + "VNST...", "play 5 (line 1, column 33): Vorlac (V) leaves a trap at sea"),
    refused("a vampire out of its round", ROUND + " " + HUNTERS + "VPA.V..",
            "play 10 (line 1, column 69): Vorlac (V) leaves a vampire in round 1, which is no multiple of 13"),
    refused("a play after the end", CAUGHT + " VCV",
            'play 5 (line 1, column 33): "VCV" comes after the end of the game (game over: the hunters win)'),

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
] + info_option_cases(PROG, "usage: pursuit-replay [--svg FILE] [--html FILE] [--messages FILE] [PLAYS...]\n", ["--svg", "/dev/null", ROUND])
