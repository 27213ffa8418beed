/* Matrix: dense matrices of real numbers that matrix-tool reads from files, shows, adds and
 * multiplies.
 *
 * This module stands in for the matrix component from outside the suite that matrix-tool is
 * meant to be linked with; a real installation may replace it with its own library behind the
 * same six operations.
 *
 * Ground rules:
 *  - A Matrix is a handle to the module's own record; callers never look inside it.
 *  - Whatever newMatrix, add and multiply return belongs to the caller until dropMatrix.
 *    They return NULL when they cannot or will not make the matrix; nothing else reports errors.
 *  - Handles passed to readMatrix, showMatrix, add and multiply must not be NULL (checked by
 *    assertions); dropMatrix(NULL) does nothing.
 *  - Storage for a matrix's values is taken as the values arrive: a matrix made by newMatrix is
 *    all zeros and holds no room for its values yet, so a shape alone (say, a file header) never
 *    forces a large allocation.
 *
 * Matrix files: the shape as two integers, rows then columns ("%d %d", read by the caller), then
 * rows x columns numbers in row-major order, separated by any white space. Each number is a token of decimal (or
 * hexadecimal) floating-point text as strtod reads it ("3", "-0.25", "1e3"); a token that is not a
 * finite real number ends the reading as a shortfall. Text after the last value is not read.
 *
 * showMatrix writes one row per line, each value right-aligned in its column and the columns
 * separated by one blank. Whole numbers below 10^16 in magnitude are written as integers, without
 * decimals ("3", "-12", "0" for -0.0); other values with up to ten significant digits, as printf's
 * "%.10g" would ("0.3333333333", "2.5e-12", "1e+20"). */
#ifndef MATRIX_H
#define MATRIX_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _matrix_rep *Matrix;

/* A new nrows x ncols matrix of zeros; NULL when a dimension is negative or when the shape has
 * more values than the address space can hold, or when memory runs out (errno is then ENOMEM,
 * as after every failure of this module that is due to memory). */
Matrix newMatrix(int nrows, int ncols);

/* Reads m's values from in (see the file layout above). Returns nonzero when all rows x columns
 * values were read; 0 on a shortfall: end of input, a token that is not a number, or no memory
 * left for the values. m is changed only when the result is nonzero. */
int readMatrix(FILE *in, Matrix m);

/* Writes m to standard output, one row per line with the columns aligned. A failed write ends the
 * output there (standard output's error flag tells); when no memory is left for the column
 * widths, the program ends with "PROG: Cannot allocate memory" and status 1. */
void showMatrix(Matrix m);

/* X + Y as a new matrix; NULL unless X and Y have the same shape, or when memory runs out. */
Matrix add(Matrix X, Matrix Y);

/* X * Y as a new matrix; NULL unless X's columns equal Y's rows, or when memory runs out. */
Matrix multiply(Matrix X, Matrix Y);

/* Releases m and its values. */
void dropMatrix(Matrix m);

#ifdef __cplusplus
}
#endif

#endif
