/* The suite's reading of a numeric command-line argument: atoi as the C library of a 32-bit
 * system gives it. Leading white space and a sign, digits up to the first other character, 0 for
 * text that is not a number, and a value beyond the int range held at the nearest end of it
 * (where atoi itself would be undefined). Usable from C and C++. */
#ifndef SUITE_ARGTOINT_H
#define SUITE_ARGTOINT_H

#ifdef __cplusplus
extern "C" {
#endif

int argToInt(const char *text);

#ifdef __cplusplus
}
#endif

#endif
