// url-cat: prints files and URLs through url_file, line by line or in blocks.
#include "url_file.h"

#include "fastOutput.h"
#include "programInfo.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

#define URL_CAT_USAGE "usage: url-cat [-b] [-c SECONDS] [-s SECONDS] NAME...\n"
constexpr char kUsage[] = URL_CAT_USAGE;
constexpr char kHelp[] = URL_CAT_USAGE
    "Prints each file or URL named on standard output, in turn. A name without \"scheme://\" is a\n"
    "local file.\n"
    "\n"
    "  -b          read in blocks, keeping zero bytes (lines otherwise)\n"
    "  -c SECONDS  give up on a connection not made within SECONDS (default 30)\n"
    "  -s SECONDS  give up on a transfer that receives nothing for SECONDS (default 60)\n"
    "  --          ends the options\n";

// A server that never answers must not hold the program for ever; both can be changed (-c, -s).
constexpr long kConnectSeconds = 30;
constexpr long kStallSeconds = 60;

// Pieces of long lines come out one after the other, so the output is the input either way;
// only a zero byte inside a line is lost to url_fgets, which is what -b is for.
void catLines(URL_FILE *in, suite::OutBuffer &out)
{
    char line[8192];
    while (url_fgets(line, sizeof line, in) != nullptr)
        out.put(std::string_view(line, std::strlen(line)));
}

// A block larger than the output buffer's goes out in one write, without being copied again.
void catBlocks(URL_FILE *in, suite::OutBuffer &out)
{
    char block[1 << 17];
    std::size_t n;
    while ((n = url_fread(block, 1, sizeof block, in)) > 0)
        out.put(std::string_view(block, n));
}

// "url-cat: NAME: REASON", after everything printed before it.
void report(const char *name, const char *reason, suite::OutBuffer &out)
{
    out.flush();
    std::fflush(stdout);
    std::fprintf(stderr, "url-cat: %s: %s\n", name, reason);
}

// Prints one name; false if it could not be printed whole (reported).
bool cat(const char *name, bool blocks, suite::OutBuffer &out)
{
    URL_FILE *in = url_fopen(name, "r");
    if (in == nullptr) {
        const char *reason = url_open_error();
        if (reason == nullptr)
            return true;  // a transfer that ended at once with nothing: an empty body
        report(name, reason, out);
        return false;
    }
    if (blocks)
        catBlocks(in, out);
    else
        catLines(in, out);
    const bool whole = url_ferror(in) == 0;
    if (!whole)
        report(name, url_strerror(in), out);
    url_fclose(in);
    return whole;
}

// A number of seconds: decimal digits only; 0 turns the limit off.
bool seconds(const char *text, long &value)
{
    const char *end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, value);
    return end != text && p == end && ec == std::errc() && value >= 0 && text[0] != '-';
}

}  // namespace

int urlCatMain(int argc, char **argv)
{
    if (answerInfoOption(argc, argv, "url-cat", kHelp))
        return 0;
    bool blocks = false;
    long connect = kConnectSeconds;
    long stall = kStallSeconds;
    bool usage = false;
    int first = 1;
    for (; first < argc && !usage; ++first) {
        std::string_view arg = argv[first];
        if (arg == "--") {
            ++first;
            break;
        }
        if (arg == "-b")
            blocks = true;
        else if (arg == "-c" || arg == "-s")
            usage = first + 1 == argc || !seconds(argv[++first], arg == "-c" ? connect : stall);
        else if (arg.size() > 1 && arg[0] == '-')
            usage = true;  // an unknown option
        else
            break;
    }
    if (usage || first >= argc) {
        std::fputs(kUsage, stderr);
        return 1;
    }

    // A name without "scheme://" is a file here: a mistyped one must not become a host name.
    url_setopt(URL_LOCAL_PATHS, 1);
    url_setopt(URL_FAIL_ON_HTTP_ERROR, 1);
    url_setopt(URL_CONNECT_TIMEOUT, connect);
    url_setopt(URL_STALL_TIMEOUT, stall);

    int status = 0;
    suite::OutBuffer out(stdout, suite::OutBuffer::exitOnWriteError);
    for (int i = first; i < argc; ++i)
        if (!cat(argv[i], blocks, out))
            status = 1;
    out.flush();
    return status;
}
