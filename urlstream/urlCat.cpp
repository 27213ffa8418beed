// url-cat: prints files and URLs through url_file, line by line or in blocks.
#include "url_file.h"

#include "fastOutput.h"
#include "programInfo.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

#define URL_CAT_USAGE "usage: url-cat [-b] [-n] [-c SECONDS] [-s SECONDS] NAME...\n"
constexpr char kUsage[] = URL_CAT_USAGE;
constexpr char kHelp[] = URL_CAT_USAGE
    "Prints each file or URL named on standard output, in turn. A name without \"scheme://\" is a\n"
    "local file.\n"
    "\n"
    "  -b          read in blocks (lines otherwise)\n"
    "  -n          do not follow redirects (up to 20 are followed)\n"
    "  -c SECONDS  give up on a connection not made within SECONDS (default 30)\n"
    "  -s SECONDS  give up on a transfer that receives nothing for SECONDS (default 60)\n"
    "  --          ends the options\n";

// A server that never answers must not hold the program for ever; both can be changed (-c, -s).
constexpr long kConnectSeconds = 30;
constexpr long kStallSeconds = 60;
// As many redirects as a user of a cat for URLs expects to be followed (-n: none).
constexpr long kRedirects = 20;

// The buffers live outside the stack, which may be unable to grow when memory is short.
char line[8192];
char block[1 << 17];

// The length of what url_fgets stored in line, zero bytes included, given that every byte it did
// not write is a newline: the stored text ends either in its own newline followed by the closing
// zero byte, or in the zero byte followed by an untouched newline (or the end of line).
std::size_t storedLength()
{
    const char *nl = static_cast<const char *>(std::memchr(line, '\n', sizeof line));
    if (nl == nullptr)
        return sizeof line - 1;
    const std::size_t at = static_cast<std::size_t>(nl - line);
    if (at + 1 < sizeof line && line[at + 1] == '\0')
        return at + 1;
    return at > 0 ? at - 1 : 0;
}

// Pieces of long lines come out one after the other, and zero bytes come through, so the output
// is the input either way.
void catLines(URL_FILE *in, suite::OutBuffer &out)
{
    std::memset(line, '\n', sizeof line);
    while (url_fgets(line, sizeof line, in) != nullptr) {
        const std::size_t n = storedLength();
        out.put(std::string_view(line, n));
        std::memset(line, '\n', n + 1);
    }
}

// A block larger than the output buffer's goes out in one write, without being copied again.
void catBlocks(URL_FILE *in, suite::OutBuffer &out)
{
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
            return true;  // a transfer that completed at once with nothing: an empty body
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
    long redirects = kRedirects;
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
        else if (arg == "-n")
            redirects = 0;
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
    url_setopt(URL_FOLLOW_REDIRECTS, redirects);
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
