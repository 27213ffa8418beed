// has-path as a whole: its body runs on the input with stdin read from memory, and the answer it
// prints is checked by a breadth-first search over the edges it echoed. Inputs holding any
// integer outside 0 to 19 are skipped: the program ends in an assertion on a vertex outside its
// graph by design.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzzSupport.h"

// has-path's body, from its library.
int hasPathMain(int argc, char **argv);

namespace {

constexpr int vertices = 20;

// Every run of digits, with a minus sign just before it, as a number: a cautious superset of the
// integers the program will read.
bool onlyVertexNumbers(const std::uint8_t *data, std::size_t size) {
    for (std::size_t i = 0; i < size;) {
        if (data[i] < '0' || data[i] > '9') {
            i++;
            continue;
        }
        const bool negative = i > 0 && data[i - 1] == '-';
        long long value = 0;
        for (; i < size && data[i] >= '0' && data[i] <= '9'; i++)
            if ((value = value * 10 + (data[i] - '0')) >= vertices) return false;
        if (negative && value != 0) return false;
    }
    return true;
}

bool reaches(const std::vector<std::pair<int, int>> &edges, int src, int dest) {
    std::vector<bool> seen(vertices, false);
    std::vector<int> todo{src};
    while (!todo.empty()) {
        const int v = todo.back();
        todo.pop_back();
        for (auto [from, to] : edges)
            if (from == v && !seen[to]) {
                if (to == dest) return true;
                seen[to] = true;
                todo.push_back(to);
            }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (!onlyVertexNumbers(data, size)) return 0;
    fuzzing::InputStream input(data, size);
    fuzzing::StandardStreams streams(input.get(), true);
    const int status = fuzzing::runMain(hasPathMain, {"has-path"});
    const std::string out = streams.text();

    if (status != 0) {
        fuzzing::check(status == 1 && out == "Error: incorrect input!!", "has-path failed in an unexpected way");
        return 0;
    }
    // The echo: the query line and a blank line, one line per edge, then the answer.
    int src, dest;
    std::size_t at = out.find(" \n\n");
    fuzzing::check(at != std::string::npos &&
                       std::sscanf(out.c_str(), "hasPath, From: %d , To: %d", &src, &dest) == 2,
                   "has-path's first line is malformed");
    at += 3;
    std::vector<std::pair<int, int>> edges;
    int from, to;
    while (out.compare(at, 16, "Edge inserted:  ") == 0) {
        fuzzing::check(std::sscanf(out.c_str() + at, "Edge inserted:  %d -> %d", &from, &to) == 2,
                       "has-path echoed an edge badly");
        edges.emplace_back(from, to);
        at = out.find('\n', at) + 1;
    }
    const std::string answer = reaches(edges, src, dest) ? "1" : "0";
    fuzzing::check(out.compare(at, std::string::npos, "\n\nhasPath: " + answer + " \n\n") == 0,
                   "has-path's answer differs from a breadth-first search");
    return 0;
}
