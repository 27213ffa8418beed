/* url_file: read a local file or a URL through calls shaped like the buffered-file calls.
 *
 * Ground rules:
 *   - url_fopen tries the name as a local file first (with the given mode); only a name that does
 *     not open locally is fetched with libcurl. So "http://x/y" is a local file if such a path
 *     exists, and the mode matters for local files only (URL streams are read-only).
 *   - A URL stream collects the received bytes in its own buffer; reads are served from there and
 *     wait (select on libcurl's descriptors) only when too little is buffered.
 *   - All URL streams share one libcurl multi handle, so a read on any of them advances every open
 *     transfer, and `still_running` counts all of them: a stream whose own transfer is done is not
 *     at its end while a partner transfer still runs.
 *   - The caller owns a URL_FILE from url_fopen until url_fclose, which releases the record, its
 *     buffer and its stream or easy handle. The buffer belongs to the module.
 *   - A record of any other kind (a zeroed one, for instance) is answered with errno EBADF.
 *   - Single-threaded: nothing here is locked.
 *
 * Record invariants (URL streams): buffer_pos <= buffer_len; the first buffer_pos bytes of buffer
 * are received and unread; once a read empties the buffer or a rewind resets it, buffer is null
 * and both counts are 0.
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
    size_t buffer_len; /* bytes allocated for buffer */
    size_t buffer_pos; /* received, unread bytes at the start of buffer */
    int still_running; /* transfers running in the shared multi handle at this stream's last perform */
};

typedef struct fcurl_data URL_FILE;

/* The multi handle shared by every URL stream: null until the first URL is opened, then kept for
 * the life of the process (an exit handler releases it). Callers must not release it. */
extern CURLM *multi_handle;

/* Opens url as a local file with mode operation, or else as a URL. Returns null if the record
 * cannot be allocated, or if a URL transfer delivered nothing and had already ended after its
 * first step (an unreachable server, a missing file:// target). */
URL_FILE *url_fopen(const char *url, const char *operation);

/* Closes the stream and releases the record: fclose's result for a local file, 0 for a URL,
 * EOF with errno EBADF for a record of no kind (which is released all the same). */
int url_fclose(URL_FILE *file);

/* Nonzero at the end: for a URL, nothing buffered and no transfer running. Makes no transfer
 * progress. -1 with errno EBADF for a record of no kind. */
int url_feof(URL_FILE *file);

/* Reads up to nmemb items of size bytes into ptr; returns the number of whole items. The bytes of
 * a trailing partial item are stored and consumed but not counted. A size or nmemb of 0 reads
 * nothing and returns 0. 0 with errno EBADF for a record of no kind. */
size_t url_fread(void *ptr, size_t size, size_t nmemb, URL_FILE *file);

/* Reads at most size - 1 bytes, up to and including a newline, into ptr and closes them with a
 * zero byte. Returns ptr, or null at the end, for a size of 0 (nothing consumed), and with errno
 * EBADF for a record of no kind. */
char *url_fgets(char *ptr, size_t size, URL_FILE *file);

/* Starts the stream again from its first byte; for a URL the buffered bytes are dropped at once
 * and the transfer restarts, also when it had already ended. Does nothing for a record of no
 * kind. */
void url_rewind(URL_FILE *file);

#ifdef __cplusplus
}
#endif

#endif
