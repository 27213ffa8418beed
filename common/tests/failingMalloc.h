// Makes the modules' malloc fail on demand, to reach their allocation-failure paths.
// Test binaries made with suite_gtest(... FAILING_MALLOC) are linked with --wrap=malloc, so every
// malloc call from the statically linked modules goes through the wrapper; it passes through
// until armed.
#ifndef SUITE_FAILINGMALLOC_H
#define SUITE_FAILINGMALLOC_H

// Lets `successes` more allocations through, then fails every one after them.
void failMallocAfter(int successes);

#endif
