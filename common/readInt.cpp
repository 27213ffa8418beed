// The shared "%d" reader: see readInt.h for the exact contract.
//
// With glibc the reader scans the stream's own read buffer, the bytes between _IO_read_ptr and
// _IO_read_end, in place, and moves _IO_read_ptr past what it consumed: exactly what
// getc_unlocked does one byte at a time (it is a macro on those two fields), without a call or a
// test of the stream per byte. Whenever the buffer runs dry the stream refills it the ordinary way,
// through getc_unlocked, and the byte that call took is handed back with ungetc, so the scan always
// resumes on bytes that sit in the buffer, whatever kind of stream it is (a file, a pipe, fmemopen,
// fopencookie, an unbuffered stream, one with bytes pushed back by ungetc). The byte that ends a
// token is never consumed, so nothing needs pushing back at the end. Elsewhere the same scan runs
// on getc_unlocked and ungetc.
#include "readInt.h"

#include <cstdint>

namespace {

constexpr bool isDigit(int c) { return c >= '0' && c <= '9'; }

// The result of a token with this sign and magnitude: 1 with *out set, or 0 when the value lies
// outside the signed 32-bit range.
int store(bool negative, std::uint64_t magnitude, int *out) {
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < INT32_MIN || value > INT32_MAX) return 0;
    *out = static_cast<int>(value);
    return 1;
}

#if defined(__GLIBC__)

// A cursor on the stream's buffered bytes. peek() gives the next byte without consuming it (EOF at
// the end of input or a read error); skip() consumes the byte peek() gave. The stream's position
// is written back by the destructor.
class Cursor {
public:
    explicit Cursor(FILE *in) : in_(in), p_(in->_IO_read_ptr), end_(in->_IO_read_end) {}
    Cursor(const Cursor &) = delete;
    Cursor &operator=(const Cursor &) = delete;
    ~Cursor() { in_->_IO_read_ptr = p_; }

    int peek() {
        if (p_ == end_ && !refill()) return EOF;
        return static_cast<unsigned char>(*p_);
    }
    void skip() { p_++; }

    // The buffered bytes from the cursor on, for scans that stop at the end of the buffer and
    // then go on through peek().
    const char *begin() const { return p_; }
    const char *end() const { return end_; }
    void moveTo(const char *p) { p_ = const_cast<char *>(p); }

private:
    bool refill() {
        in_->_IO_read_ptr = p_;
        const int c = getc_unlocked(in_);
        if (c != EOF) ungetc(c, in_);  // one byte may always be pushed back after a read
        // The stream may have moved its buffer, even when it found nothing more.
        p_ = in_->_IO_read_ptr;
        end_ = in_->_IO_read_end;
        return c != EOF;
    }

    FILE *in_;
    char *p_;
    char *end_;
};

#else

class Cursor {
public:
    explicit Cursor(FILE *in) : in_(in) {}
    Cursor(const Cursor &) = delete;
    Cursor &operator=(const Cursor &) = delete;
    ~Cursor() {
        if (next_ != EOF) ungetc(next_, in_);
    }

    int peek() {
        if (!peeked_) {
            next_ = getc_unlocked(in_);
            peeked_ = true;
        }
        return next_;
    }
    void skip() { peeked_ = false, next_ = EOF; }

    const char *begin() const { return nullptr; }
    const char *end() const { return nullptr; }
    void moveTo(const char *) {}

private:
    FILE *in_;
    int next_ = EOF;
    bool peeked_ = false;
};

#endif

}  // namespace

namespace {

// Any token, wherever the stream's buffer ends: the scan goes on through the cursor.
[[gnu::noinline]] int readIntAnyhow(FILE *in, int *out) {
    Cursor cursor(in);
    int c;
    for (;;) {
        const char *p = cursor.begin();
        while (p != cursor.end() && suiteIsSpace(static_cast<unsigned char>(*p))) p++;
        cursor.moveTo(p);
        c = cursor.peek();
        if (!suiteIsSpace(c)) break;
        cursor.skip();
    }
    if (c == EOF) return EOF;

    bool negative = false;
    if (c == '-' || c == '+') {
        negative = (c == '-');
        cursor.skip();
        c = cursor.peek();
    }
    if (!isDigit(c)) return 0;

    // The magnitude is kept below 2^32 so it cannot overflow; any larger value is out of range.
    constexpr std::uint64_t cap = std::uint64_t{1} << 32;
    std::uint64_t magnitude = 0;
    for (;;) {
        const char *p = cursor.begin();
        for (; p != cursor.end() && isDigit(*p); p++) {
            if (magnitude < cap) magnitude = magnitude * 10 + static_cast<unsigned>(*p - '0');
        }
        cursor.moveTo(p);
        c = cursor.peek();
        if (!isDigit(c)) break;
        if (magnitude < cap) magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        cursor.skip();
    }
    return store(negative, magnitude, out);
}

}  // namespace

extern "C" int readInt(FILE *in, int *out) {
#if defined(__GLIBC__)
    // Nearly every token lies whole in the buffer, followed by the byte that ends it, and has at
    // most ten digits, so that the magnitude cannot overflow: such a token is taken in one scan.
    const char *p = in->_IO_read_ptr;
    const char *const end = in->_IO_read_end;
    while (p != end && suiteIsSpace(static_cast<unsigned char>(*p))) p++;
    const char *q = p;
    if (q != end && (*q == '-' || *q == '+')) q++;
    const char *const digits = q;
    std::uint64_t magnitude = 0;
    for (; q != end && isDigit(*q); q++) magnitude = magnitude * 10 + static_cast<unsigned>(*q - '0');
    if (q != end && q != digits && q - digits <= 10) {
        in->_IO_read_ptr = const_cast<char *>(q);
        return store(*p == '-', magnitude, out);
    }
    in->_IO_read_ptr = const_cast<char *>(p);  // the white space is gone in any case
#endif
    return readIntAnyhow(in, out);
}
