// A C++ program using the installed URL stream and IntList libraries: reads the integers of the
// file named on the command line through url_fgets and prints them sorted.
#include <cstdio>
#include <cstdlib>

#include <IntList.h>
#include <url_file.h>

int main(int argc, char *argv[]) {
    if (argc != 2) return 2;
    URL_FILE *in = url_fopen(argv[1], "r");
    if (in == nullptr) return 1;
    IntList L = newIntList();
    char line[256];
    while (url_fgets(line, sizeof line, in) != nullptr) IntListInsert(L, std::atoi(line));
    url_fclose(in);
    IntList sorted = IntListSortedCopy(L);
    showIntList(sorted);
    freeIntList(sorted);
    freeIntList(L);
    return 0;
}
