// The input path of remove-value and get-peaks: a value, then getDLList reads the list; getPeaks
// and removeValue run on it and validDLList judges every list they leave. The values are checked
// against the integers the shared reader finds in the same bytes.
#include <cstdint>
#include <vector>

#include "DLList.h"
#include "fuzzSupport.h"
#include "getPeaks.h"
#include "readInt.h"
#include "removeValue.h"

namespace {

std::vector<int> valuesOf(DLList L) {
    std::vector<int> values;
    for (const DLListNode *p = L->first; p != nullptr; p = p->next) values.push_back(p->value);
    return values;
}

bool holds(DLList L, const DLListNode *node) {
    for (const DLListNode *p = L->first; p != nullptr; p = p->next)
        if (p == node) return true;
    return false;
}

// validDLList explains a fault on stderr; the check stops the run with that explanation shown.
void checkValid(DLList L, const char *what) {
    fuzzing::check(validDLList(L) == 1, what);
    fuzzing::check((L->curr == nullptr) == (L->nitems == 0) && (L->curr == nullptr || holds(L, L->curr)),
                   what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::vector<int> expected = fuzzing::integersIn(data, size);
    if (expected.empty()) return 0;  // the drivers stop before reading a list
    const int value = expected.front();
    expected.erase(expected.begin());

    fuzzing::InputStream input(data, size);
    int first;
    readInt(input.get(), &first);
    DLList L = getDLList(input.get());
    fuzzing::check(L != nullptr, "getDLList gave no list");
    checkValid(L, "getDLList built an invalid list");
    fuzzing::check(valuesOf(L) == expected, "getDLList read other values than the reader finds");
    fuzzing::check(L->curr == L->first, "getDLList's current node is not the first");

    std::vector<int> peaks;
    for (std::size_t i = 1; i + 1 < expected.size(); i++)
        if (expected[i] > expected[i - 1] && expected[i] > expected[i + 1]) peaks.push_back(expected[i]);
    DLList P = getPeaks(L);
    checkValid(P, "getPeaks returned an invalid list");
    fuzzing::check(valuesOf(P) == peaks, "getPeaks found the wrong peaks");
    fuzzing::check(P->curr == P->last, "getPeaks' current node is not its last");
    fuzzing::check(valuesOf(L) == expected, "getPeaks changed its input list");
    freeDLList(P);

    std::vector<int> kept;
    for (int v : expected)
        if (v != value) kept.push_back(v);
    removeValue(L, value);
    checkValid(L, "removeValue left an invalid list");
    fuzzing::check(valuesOf(L) == kept, "removeValue kept the wrong values");
    freeDLList(L);
    return 0;
}
