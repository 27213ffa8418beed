/* url_file: read a local file or a URL through calls shaped like the buffered-file calls.
 *
 * Ground rules:
 *   - url_fopen tries the name as a local file first (with the given mode); only a name that does
 *     not open locally is fetched with libcurl. So "http://x/y" is a local file if such a path
 *     exists, and the mode matters for local files only (URL streams are read-only). A program
 *     that must never send a mistyped file name to the network sets URL_LOCAL_PATHS (below).
 *   - A file:// URL for this machine (no host, or "localhost") is opened by the module itself:
 *     its path, %XX escapes decoded and any "?query" or "#fragment" dropped, is opened read-only
 *     with fopen, and the stream is a CFTYPE_FILE one. A read error is then reported as for any
 *     local file (url_ferror), never taken for the end, and the file is not read into memory.
 *   - A URL stream collects the received bytes in its own buffer; reads are served from there and
 *     wait (select on libcurl's descriptors) only when too little is buffered. The buffer holds at
 *     most 1 MiB of unread bytes (URL_HOLD_LIMIT): a chunk that would go beyond it pauses the
 *     transfer until reads have made room, so a body of any size passes through bounded memory.
 *   - All URL streams share one libcurl multi handle, so a read on any of them advances every open
 *     transfer, and `still_running` counts all of them: a stream whose own transfer is done is not
 *     at its end while a partner transfer still runs. A partner paused for its full buffer is not
 *     counted (it waits for reads of its own stream, which a read here cannot give it).
 *   - The six buffered-file calls report the end of the data, not why it ended: a transfer that
 *     failed (refused, timed out, cut short, an HTTP error status) simply ends. url_ferror and
 *     url_strerror tell a failure from a complete body, as ferror does for a standard stream.
 *   - Nothing waits for a server for a limited time unless url_setopt asked for limits.
 *   - The caller owns a URL_FILE from url_fopen until url_fclose, which releases the record, its
 *     buffer and its stream or easy handle. The buffer belongs to the module. Records of the kind
 *     CFTYPE_CURL come from url_fopen only (the module keeps more about them than the record
 *     shows).
 *   - A record of any other kind (a zeroed one, for instance) is answered with errno EBADF.
 *   - Single-threaded: nothing here is locked.
 *
 * Record invariants (URL streams): buffer_pos <= buffer_len; the first buffer_pos bytes of buffer
 * are received and unread; once a read empties the buffer or a rewind resets it, buffer is null
 * and both counts are 0.
 *
 * Reads take their bytes from the front of the buffer without moving the rest: buffer then points
 * past the bytes read, and buffer_len counts the bytes allocated from buffer onward, so a read
 * lowers buffer_len and buffer_pos alike and leaves the free room behind the unread bytes
 * (buffer_len - buffer_pos) as it was. An arriving chunk that does not fit that room makes the
 * buffer exactly buffer_pos + n bytes long, as before; on the way, the unread bytes may be moved
 * to the start of the allocation when the bytes already read in front of them are at least as
 * many, so that no byte is moved more than once and a body of any size is read in linear time.
 */
#ifndef URL_FILE_H
#define URL_FILE_H

#include <stddef.h>
#include <stdio.h>

#include <curl/curl.h>

#ifdef __cplusplus
extern "C" {
#endif

enum fcurl_type_e {
    CFTYPE_NONE = 0, /* no stream: only a zeroed record has it */
    CFTYPE_FILE = 1, /* a local file opened with fopen */
    CFTYPE_CURL = 2  /* a URL fetched through libcurl */
};

struct fcurl_data {
    enum fcurl_type_e type;
    union {
        CURL *curl; /* CFTYPE_CURL */
        FILE *file; /* CFTYPE_FILE */
    } handle;
    char *buffer;      /* received, unread bytes; null when nothing is held */
    size_t buffer_len; /* bytes allocated from buffer onward (a read lowers it: see above) */
    size_t buffer_pos; /* received, unread bytes at the start of buffer */
    int still_running; /* transfers running in the shared multi handle at this stream's last perform */
};

typedef struct fcurl_data URL_FILE;

/* The multi handle shared by every URL stream: null until the first URL is opened, then kept for
 * the life of the process (an exit handler releases it). Callers must not release it. */
extern CURLM *multi_handle;

/* The most unread bytes a URL stream holds (1 MiB). */
#define URL_HOLD_LIMIT ((size_t)1 << 20)

/* Opens url as a local file with mode operation, or else as a URL. Returns null if the record
 * cannot be allocated, if a file:// URL for this machine does not open, if libcurl cannot set
 * the transfer up or start it, or if a URL transfer delivered nothing and had already ended after
 * its first step (an unreachable server, but also a complete empty body: url_open_error tells
 * them apart). */
URL_FILE *url_fopen(const char *url, const char *operation);

/* Closes the stream and releases the record: fclose's result for a local file, 0 for a URL,
 * EOF with errno EBADF for a record of no kind (which is released all the same). */
int url_fclose(URL_FILE *file);

/* Nonzero at the end: for a URL, nothing buffered and no transfer running. Makes no transfer
 * progress. -1 with errno EBADF for a record of no kind. */
int url_feof(URL_FILE *file);

/* Reads up to nmemb items of size bytes into ptr; returns the number of whole items, fewer than
 * nmemb only at the end of the stream (or on an error), however large the request. The bytes of
 * a trailing partial item are stored and consumed but not counted. A size or nmemb of 0 reads
 * nothing and returns 0. 0 with errno EBADF for a record of no kind. */
size_t url_fread(void *ptr, size_t size, size_t nmemb, URL_FILE *file);

/* Reads at most size - 1 bytes, up to and including a newline, into ptr and closes them with a
 * zero byte. Returns ptr, or null at the end, for a size of 0 (nothing consumed), and with errno
 * EBADF for a record of no kind. A size of 1 on a URL stream stores "" and consumes nothing
 * while bytes are buffered, and returns null while none are (after one step of the transfer). */
char *url_fgets(char *ptr, size_t size, URL_FILE *file);

/* Starts the stream again from its first byte; for a URL the buffered bytes are dropped at once
 * and the transfer restarts, also when it had already ended. Does nothing for a record of no
 * kind. */
void url_rewind(URL_FILE *file);

/* Beyond the buffered-file calls: how a transfer ended, and limits on waiting. None of these
 * changes what the six calls above return. */

/* Nonzero once the stream's transfer has ended in failure: libcurl reported an error for it (a
 * refused or unresolvable host, a time-out, a body cut short, a buffer that could not grow, ...),
 * an HTTP transfer ended with a status of 400 or more, or its stall limit ran out. The bytes that
 * arrived before stay readable; the end of the stream comes as usual. 0 while the transfer runs
 * and after it succeeded; url_rewind clears it, as rewind clears ferror. For a local file,
 * ferror's answer. -1 with errno EBADF for a record of no kind. */
int url_ferror(URL_FILE *file);

/* One line (no newline) saying why url_ferror is nonzero, such as libcurl's "Failed to connect
 * to 127.0.0.1 port 9 after 0 ms: Couldn't connect to server"; "" while it is 0. For a local file,
 * the strerror text of the failed read ("read error" when that reason is lost). The text stays
 * valid until the next call on the stream.
 * "Bad file descriptor", with errno EBADF, for a record of no kind. */
const char *url_strerror(URL_FILE *file);

/* Why the last url_fopen returned null: libcurl's reason, the open's error for a file:// URL or
 * a local path (see URL_LOCAL_PATHS), or "Cannot allocate memory". Null if the last url_fopen
 * returned a stream, or returned null only because its transfer completed at once with no data
 * (an empty body). The text stays valid until the next url_fopen. */
const char *url_open_error(void);

/* Options for url_setopt. */
enum url_option {
    /* Seconds a URL stream may take to connect, name look-up included; it then fails with
     * libcurl's reason, such as "Failed to connect to 127.0.0.1 port 80 after 1000 ms: Timeout
     * was reached". 0: none of ours (libcurl's own limit of 300 s holds). */
    URL_CONNECT_TIMEOUT = 1,
    /* Seconds a URL stream may go without receiving a byte, of its headers or its body, from
     * its opening on; it then fails with "no data received for N s". Time the transfer spends
     * paused for a full buffer does not count. 0: no limit, a silent server is waited for as
     * long as it keeps the connection. */
    URL_STALL_TIMEOUT = 2,
    /* Nonzero: an HTTP status of 400 or more ends the transfer as a failure before any of its
     * body is delivered (libcurl's fail mode), and so does a redirect that is not followed (see
     * URL_FOLLOW_REDIRECTS), with the reason "redirect (STATUS) to URL not followed". 0: such a
     * body is delivered, and url_ferror tells an error status (not a redirect) once the
     * transfer has ended. */
    URL_FAIL_ON_HTTP_ERROR = 3,
    /* Nonzero: a name that does not start with a URL scheme ("scheme://") is a local path only;
     * if it does not open, url_fopen returns null with errno from fopen and never hands the name
     * to libcurl (which would take a mistyped "notes.txt" for a host name and look it up). */
    URL_LOCAL_PATHS = 4,
    /* The most redirects (an HTTP 3xx answer with a Location) a URL stream follows; one more
     * fails with "Maximum (N) redirects followed". 0: none are followed, and the redirect's own
     * answer is the body. */
    URL_FOLLOW_REDIRECTS = 5
};

/* Sets an option for the streams that url_fopen opens after the call; streams already open keep
 * what they were opened with. Every option is 0 until set, which gives the behaviour described
 * for the six calls above. Returns 0, or -1 with errno EINVAL for an unknown option or a negative
 * value. */
int url_setopt(enum url_option option, long value);

#ifdef __cplusplus
}
#endif

#endif
