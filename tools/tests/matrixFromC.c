/* Matrix.h from C: every operation called, so the module links into a C program. */
#include "Matrix.h"

#include <stdio.h>

int main(void) {
    FILE *in = tmpfile();
    if (in == NULL) return 1;
    fputs("1 2\n3 4\n", in);
    rewind(in);
    Matrix x = newMatrix(2, 2);
    int ok = x != NULL && readMatrix(in, x);
    fclose(in);

    Matrix sum = add(x, x);
    Matrix product = multiply(x, x);
    Matrix row = newMatrix(1, 3);
    ok = ok && sum != NULL && product != NULL && add(x, row) == NULL && multiply(x, row) == NULL;
    showMatrix(product);
    dropMatrix(row);
    dropMatrix(product);
    dropMatrix(sum);
    dropMatrix(x);
    return ok ? 0 : 1;
}
