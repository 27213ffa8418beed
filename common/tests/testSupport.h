// Helpers for the module tests: running code on a small stack, forcing allocations to fail, timing
// work for order-of-growth checks, and the factor of a test's own time limits.
#ifndef SUITE_TESTSUPPORT_H
#define SUITE_TESTSUPPORT_H

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

// SUITE_ASAN is defined in builds with AddressSanitizer, which reports failed allocations itself.
#if defined(__SANITIZE_ADDRESS__)
#define SUITE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUITE_ASAN 1
#endif
#endif

namespace suite_test {

// Runs body on a thread with a stack of the given size (1 MiB is what `ulimit -s 1024` gives a
// program), so that a recursion whose depth the input controls fails the test by crashing.
inline void onStack(std::size_t bytes, std::function<void()> body) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, bytes);
    pthread_t thread;
    auto run = [](void *f) -> void * {
        (*static_cast<std::function<void()> *>(f))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, run, &body), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

// Caps the address space 32 MiB above what the process uses now, so that allocations soon fail.
// Meant for death tests, whose child process ends with the cap.
inline void capAddressSpace() {
    long pages = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    const rlim_t cap = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (32 << 20);
    const rlimit limit{cap, cap};
    setrlimit(RLIMIT_AS, &limit);
}

// The factor of the time limits a test keeps itself: SUITE_TIME_SCALE, which CTest sets for the
// builds that run slower by design (sanitizers, 32-bit, valgrind), or 1.
inline double timeScale() {
    const char *scale = std::getenv("SUITE_TIME_SCALE");
    return scale != nullptr && std::atof(scale) > 0 ? std::atof(scale) : 1.0;
}

// CPU seconds of the quickest of three runs of body, the run least disturbed by other work. Tests
// compare such times for two sizes of the same work, never with a fixed limit, so that the
// machine's speed stays out of them.
inline double quickestRun(const std::function<void()> &body) {
    double best = 1e9;
    for (int run = 0; run < 3; run++) {
        const std::clock_t start = std::clock();
        body();
        best = std::min(best, double(std::clock() - start) / CLOCKS_PER_SEC);
    }
    return best;
}

}  // namespace suite_test

#endif
