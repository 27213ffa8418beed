// make-pref: prints the keys 1 to max in the pre-order of the balanced search tree over them, so
// that inserting them in that order as leaves rebuilds the balanced tree.
#include <cstdio>
#include <cstdlib>

#include "argToInt.h"
#include "fastOutput.h"

namespace {

suite::OutBuffer out(stdout, suite::OutBuffer::exitOnWriteError);

// The recursion halves the range each time, so it is at most 32 calls deep.
void gen(int lo, int hi) {
    if (lo > hi) return;
    // lo + (hi - lo) / 2 is (lo + hi) / 2 for the positive ranges formed here, without the
    // overflow of lo + hi near INT_MAX.
    const int mid = lo + (hi - lo) / 2;
    out.put(mid);
    out.put('\n');
    gen(lo, mid - 1);
    if (mid < hi) gen(mid + 1, hi);  // mid + 1 would overflow when mid is INT_MAX
}

}  // namespace

int makePrefMain(int argc, char *argv[]) {
    const int max = argc > 1 ? argToInt(argv[1]) : 63;
    gen(1, max);
    out.flush();
    return 0;
}
