/* The white space every reader of the suite skips or splits on: space, \t, \n, \v, \f and \r,
 * whatever the locale (the integer reader, the matrix reader, the past-plays parser, the path
 * query's first line). Usable from C and C++. */
#ifndef SUITE_TEXTSCAN_H
#define SUITE_TEXTSCAN_H

static inline int suiteIsSpace(int c) {
    return c == ' ' || (unsigned)(c - '\t') <= (unsigned)('\r' - '\t'); /* \t \n \v \f \r */
}

#endif
