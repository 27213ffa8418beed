// get-peaks: reads a list, prints it and the list of its peaks after checking that list.
#include <cstdio>
#include <cstdlib>

#include "DLList.h"
#include "getPeaks.h"
#include "programEnd.h"

// Both lists are kept until the process ends; holding them here keeps them reachable.
static DLList input;
static DLList peaks;

int getPeaksMain(int, char **) {
    input = getDLList(stdin);
    checkInput(stdin);
    fputs("Input sequence: ", stdout);
    putDLList(stdout, input);

    peaks = getPeaks(input);
    if (!validDLList(peaks)) {
        fputs(">>> Error: Invalid list returned from the function getPeaks! \n", stderr);
        return EXIT_FAILURE;
    }
    fputs("Peaks: ", stdout);
    putDLList(stdout, peaks);
    return EXIT_SUCCESS;
}
