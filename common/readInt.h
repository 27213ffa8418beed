/* The suite's one integer reader: the exact behaviour of fscanf(in, "%d", &v) on well-formed
 * input, made safe and fast.
 *
 * readInt skips white space (space, \t, \n, \v, \f, \r), takes an optional sign and one or more
 * decimal digits, and stops before the first other character, which stays unread in the stream.
 * It returns
 *    1   an integer was read into *out;
 *    0   the next token is not an integer ("x", "-", "+y") or its value lies outside the signed
 *        32-bit range; *out is unchanged and reading is meant to end here;
 *  EOF   end of input (or a read error) before any token.
 * As with scanf, a sign that is not followed by a digit is consumed, and the digits of a token
 * that is out of range are consumed.
 * Usable from C and C++; single-threaded streams are read with getc_unlocked. */
#ifndef SUITE_READINT_H
#define SUITE_READINT_H

#include <stdio.h>

#include "textScan.h" /* the white space readInt skips */

#ifdef __cplusplus
extern "C" {
#endif

int readInt(FILE *in, int *out);

#ifdef __cplusplus
}
#endif

#endif
