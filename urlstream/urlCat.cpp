// url-cat: prints files and URLs through url_file, line by line or in blocks.
#include "url_file.h"

#include "fastOutput.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr char kUsage[] = "usage: url-cat [-b] NAME...\n";

// Pieces of long lines come out one after the other, so the output is the input either way;
// only a zero byte inside a line is lost to url_fgets, which is what -b is for.
void catLines(URL_FILE *in, suite::OutBuffer &out)
{
    char line[8192];
    while (url_fgets(line, sizeof line, in) != nullptr)
        out.put(std::string_view(line, std::strlen(line)));
}

void catBlocks(URL_FILE *in, suite::OutBuffer &out)
{
    char block[1 << 16];
    std::size_t n;
    while ((n = url_fread(block, 1, sizeof block, in)) > 0)
        out.put(std::string_view(block, n));
}

}  // namespace

int urlCatMain(int argc, char **argv)
{
    bool blocks = false;
    int first = 1;
    for (; first < argc; ++first) {
        std::string_view arg = argv[first];
        if (arg == "--") {
            ++first;
            break;
        }
        if (arg == "-b") {
            blocks = true;
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-')
            first = argc;  // an unknown option: show the usage
        break;
    }
    if (first >= argc) {
        std::fputs(kUsage, stderr);
        return 1;
    }

    int status = 0;
    suite::OutBuffer out(stdout, suite::OutBuffer::exitOnWriteError);
    for (int i = first; i < argc; ++i) {
        URL_FILE *in = url_fopen(argv[i], "r");
        if (in == nullptr) {
            out.flush();
            std::fprintf(stderr, "url-cat: cannot open %s\n", argv[i]);
            status = 1;
            continue;
        }
        if (blocks)
            catBlocks(in, out);
        else
            catLines(in, out);
        url_fclose(in);
    }
    return status;
}
