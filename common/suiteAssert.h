/* Assertion reports in the C library's standard form, active in every build.
 *
 * SUITE_ASSERT(expr) writes "prog: FILE:LINE: FUNCTION: Assertion `expr' failed." to standard
 * error and aborts, exactly like the C library's report, but
 *   - it is never compiled out (NDEBUG has no effect on it);
 *   - FUNCTION is the plain function name (__func__), also in C++, where the library's own
 *     assert would print the whole signature;
 *   - FILE is the source file's base name, never the path it was built from;
 *   - the expression text is the argument exactly as written in the source, so callers write
 *     the expression in the form the report must show, e.g. SUITE_ASSERT(L != ((void *)0)).
 *     Such texts (NULL spelt out as ((void *)0), odd spacing) are what users and their scripts
 *     see, so a formatter or a tidy reader must leave them exactly as they stand.
 * SUITE_ASSERT_TEXT(expr, text) reports text instead, for a report whose expression cannot be
 * written in C++ as it reads (a variable called new, say).
 * The report is formatted in a fixed buffer and written straight to descriptor 2, so it appears
 * in full even when memory is gone (the C library's own report then degrades to "Unexpected
 * error.").
 * Usable from C and C++. */
#ifndef SUITE_ASSERT_H
#define SUITE_ASSERT_H

#ifdef __cplusplus
extern "C" {
#endif

void suiteAssertFail(const char *expr, const char *file, unsigned line, const char *function)
    __attribute__((noreturn, cold));

#ifdef __cplusplus
}
#endif

#if defined(__FILE_NAME__)
#define SUITE_SOURCE_NAME __FILE_NAME__
#else
#define SUITE_SOURCE_NAME __FILE__
#endif

#define SUITE_ASSERT(expr) \
    ((expr) ? (void)0 : suiteAssertFail(#expr, SUITE_SOURCE_NAME, __LINE__, __func__))

/* SUITE_ASSERT_MAIN(expr) reports the check as made in main: for the checks that a program's body
 * (the function the suite's main runs) makes as its main. */
#define SUITE_ASSERT_MAIN(expr) \
    ((expr) ? (void)0 : suiteAssertFail(#expr, SUITE_SOURCE_NAME, __LINE__, "main"))

#define SUITE_ASSERT_TEXT(expr, text) \
    ((expr) ? (void)0 : suiteAssertFail(text, SUITE_SOURCE_NAME, __LINE__, __func__))

#endif
