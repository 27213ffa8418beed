// A line of text gathered in a fixed buffer and written straight to a descriptor, for the reports
// that must appear whole even when memory is gone (a failed assertion, a failed write). Text that
// does not fit is cut short rather than allocated for. Internal to the suite (C++ only).
#ifndef SUITE_FIXEDLINE_H
#define SUITE_FIXEDLINE_H

#include <errno.h>
#include <unistd.h>

#include <cstddef>

namespace suite {

template <std::size_t Size>
class FixedLine {
public:
    FixedLine &add(const char *text) {
        while (*text != '\0' && used_ < Size) text_[used_++] = *text++;
        return *this;
    }

    // Writes the line to fd whole, as far as the descriptor takes it.
    void writeTo(int fd) const {
        const char *p = text_;
        std::size_t n = used_;
        while (n > 0) {
            const ssize_t done = write(fd, p, n);
            if (done < 0) {
                if (errno == EINTR) continue;
                return;
            }
            p += done;
            n -= static_cast<std::size_t>(done);
        }
    }

private:
    char text_[Size];
    std::size_t used_ = 0;
};

}  // namespace suite

#endif
