/* --help and --version for the suite's own programs, those whose command line is this project's to
 * choose (url-cat, pursuit-replay, the game's referee), answered as the GNU tools answer them.
 * Programs whose command line is fixed elsewhere do not call it: an argument "--help" stays theirs.
 *
 * A program calls it first thing in its body, with its name and its help text:
 *
 *     static const char help[] =
 *         "usage: pursuit-play [-t SECONDS] PLAYER...\n"
 *         "Plays a game between the programs named.\n"
 *         "\n"
 *         "  -t SECONDS  ...\n";
 *     if (answerInfoOption(argc, argv, "pursuit-play", help)) return 0;
 *
 * The text starts with the usage line (which the program can also print on a usage error, by
 * keeping that line in a constant of its own and the rest after it) and ends with the options, one
 * a line, indented by two blanks, the description from the 15th column on; the lines for --help and
 * --version are added below them in that form.
 *
 * Usable from C and C++; the version is the suite's (debian/changelog's latest entry). */
#ifndef SUITE_PROGRAMINFO_H
#define SUITE_PROGRAMINFO_H

#ifdef __cplusplus
extern "C" {
#endif

/* Looks for "--help" or "--version" among argv[1..argc-1], wherever it stands before an argument
 * "--", as GNU getopt_long would find it, and answers the first found on standard output:
 * "--help" with help and the two lines for these options, "--version" with
 * "NAME (dsuite) VERSION" and the licence. Returns 1 when it answered, and the program then
 * returns 0 (the suite's main reports a failed write); 0 when neither is there, having printed
 * nothing. */
int answerInfoOption(int argc, char **argv, const char *name, const char *help);

#ifdef __cplusplus
}
#endif

#endif
