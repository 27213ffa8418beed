// Makes the game modules' malloc fail on demand, to reach their allocation-failure paths.
// The test binaries are linked with --wrap=malloc, so every malloc call from the statically linked
// modules goes through the wrapper; it passes through until armed.
#ifndef GAME_TESTS_FAILINGMALLOC_H
#define GAME_TESTS_FAILINGMALLOC_H

// Lets `successes` more allocations through, then fails every one after them.
void failMallocAfter(int successes);

#endif
