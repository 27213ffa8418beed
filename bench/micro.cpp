// Micro-benchmarks of the hot operations: the shared reader, list appends, the sorted copy, tree
// insertion of random keys (one by one and all at once) and rebalancing. Built with the suite,
// run by hand: build/bench/micro-bench [--benchmark_filter=...].
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "BSTree.h"
#include "DLList.h"
#include "IntList.h"
#include "readInt.h"

namespace {

// Seeding with a constant gives the same keys on every run and to every benchmark that asks for
// the same count. Each full 32-bit generator value is cast to int, so the keys fall on both sides
// of zero.
std::vector<int> randomKeys(std::size_t n) {
    std::mt19937 rng(12);
    std::vector<int> keys(n);
    for (int &k : keys) k = static_cast<int>(rng());
    return keys;
}

void ReadInt(benchmark::State &state) {
    std::string text;
    // The text is built once, outside the timed loop, with every number followed by a space.
    for (int k : randomKeys(static_cast<std::size_t>(state.range(0)))) text += std::to_string(k) + ' ';
    for (auto _ : state) {
        // Each iteration opens the same buffer again as a stream, so every pass parses the whole
        // text from its start. Opening and closing the stream are inside the timing.
        FILE *in = fmemopen(text.data(), text.size(), "r");
        int v;
        long sum = 0;
        while (readInt(in, &v) == 1) sum += v;
        fclose(in);
        // Using the sum here keeps the parsing loop from being optimized away.
        benchmark::DoNotOptimize(sum);
    }
    // Text size times iterations gives the bytes-per-second rate in the report.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadInt)->Arg(1 << 20);

void DLListAppend(benchmark::State &state) {
    for (auto _ : state) {
        // The list is created and freed in each iteration, so the timing covers allocation and
        // release as well as the appends.
        DLList L = newDLList();
        for (int i = 0; i < state.range(0); i++) DLListAppend321(L, i);
        freeDLList(L);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DLListAppend)->Arg(1 << 20);

void IntListSorted(benchmark::State &state) {
    // The input list is filled once, before timing. Each iteration times only IntListSortedCopy of
    // that same list and the release of its result.
    IntList L = newIntList();
    for (int k : randomKeys(static_cast<std::size_t>(state.range(0)))) IntListInsert(L, k);
    for (auto _ : state) {
        IntList sorted = IntListSortedCopy(L);
        freeIntList(sorted);
    }
    freeIntList(L);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(IntListSorted)->Arg(1 << 20);

void TreeInsertRandom(benchmark::State &state) {
    const std::vector<int> keys = randomKeys(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // Every iteration starts from an empty tree and inserts the keys leaf by leaf.
        BSTree t = newBSTree();
        for (int k : keys) t = BSTreeInsert(t, k);
        freeBSTree(t);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TreeInsertRandom)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void TreeInsertAllRandom(benchmark::State &state) {
    const std::vector<int> keys = randomKeys(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // These are the same keys as in TreeInsertRandom, built by BSTreeInsertAll, so the two
        // results compare directly.
        BSTree t = BSTreeInsertAll(newBSTree(), keys.data(), static_cast<int>(keys.size()));
        freeBSTree(t);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TreeInsertAllRandom)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void TreeRebalance(benchmark::State &state) {
    const std::vector<int> keys = randomKeys(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // Building and freeing the tree run with the clock paused, so only rebalance is measured.
        state.PauseTiming();
        BSTree t = BSTreeInsertAll(newBSTree(), keys.data(), static_cast<int>(keys.size()));
        state.ResumeTiming();
        t = rebalance(t);
        benchmark::DoNotOptimize(t);
        state.PauseTiming();
        freeBSTree(t);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// This uses 2^16 keys, a sixteenth of the count in the other tree benchmarks.
BENCHMARK(TreeRebalance)->Arg(1 << 16)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which reads the benchmark flags such as --benchmark_filter.
BENCHMARK_MAIN();
