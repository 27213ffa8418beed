// has-path: reads a query and directed edges into a graph of 20 vertices, echoes them and says
// whether a path leads from the source to the destination.
#include <cstdio>

#include "Graph.h"
#include "fastOutput.h"
#include "hasPath.h"
#include "programEnd.h"
#include "readInt.h"
#include "textScan.h"

namespace {

constexpr int kVertices = 20;

// Matches the literal text at the start of what is left of in: true when every character
// matched (a mismatching one stays unread).
bool expect(FILE *in, const char *text) {
    for (; *text != '\0'; ++text) {
        const int c = getc_unlocked(in);
        if (c != static_cast<unsigned char>(*text)) {
            if (c != EOF) ungetc(c, in);
            return false;
        }
    }
    return true;
}

void skipSpace(FILE *in) {
    int c;
    do c = getc_unlocked(in);
    while (suiteIsSpace(c));
    if (c != EOF) ungetc(c, in);
}

// The first line, read as "from: %d , to: %d" would: "from:" at the very start, blanks optional
// around the comma and before each number. A number outside the int range fails the match.
bool readQuery(FILE *in, int *src, int *dest) {
    if (!expect(in, "from:") || readInt(in, src) != 1) return false;
    skipSpace(in);
    if (!expect(in, ",")) return false;
    skipSpace(in);
    return expect(in, "to:") && readInt(in, dest) == 1;
}

}  // namespace

int hasPathMain(int, char **) {
    Graph g = newGraph(kVertices);
    suite::OutBuffer out(stdout, suite::OutBuffer::exitOnWriteError);

    int src, dest;
    if (!readQuery(stdin, &src, &dest)) {
        checkInput(stdin);
        out.put("Error: incorrect input!!");
        freeGraph(g);
        return 1;
    }
    out.put("hasPath, From: ");
    out.put(src);
    out.put(" , To: ");
    out.put(dest);
    out.put(" \n\n");

    int from, to;
    while (readInt(stdin, &from) == 1 && readInt(stdin, &to) == 1) {
        // An edge outside the graph ends the program in the assertion below: what was echoed
        // so far must reach the output before the abort does.
        if (!validV(g, from) || !validV(g, to)) {
            out.flush();
            std::fflush(stdout);
        }
        insertDirectedEdge(g, from, to);
        out.put("Edge inserted:  ");
        out.put(from);
        out.put(" -> ");
        out.put(to);
        out.put(" \n");
    }
    checkInput(stdin);
    out.put('\n');
    if (!validV(g, src)) {  // the search's adjacency assertion will end the program
        out.flush();
        std::fflush(stdout);
    }

    out.put("\nhasPath: ");
    out.put(hasPath(g, src, dest));
    out.put(" \n\n");
    out.flush();

    freeGraph(g);
    return 0;
}
