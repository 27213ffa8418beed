// The yardstick the list and tree programs are timed against: the same job done the tightest
// plain way, with no structure but an array. Input is read in large blocks with read(2) and parsed
// in place, the values are kept in a std::vector, and the output is formatted with std::to_chars
// into one block that goes out with write(2) whenever it fills. It prints the very bytes of the
// program it stands for (bench/run.py checks that on every input) for input that holds integers
// and white space.
//
// Usage: bench-reference get-peaks|remove-value|use-intlist|count-even  < integers
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

class Input {
public:
    // The next "%d" integer: false at the end of the input or at a token that is not one.
    bool next(int &out) {
        for (;;) {
            while (isSpace(*p_)) p_++;
            if (p_ < end_) break;
            if (!fill()) return false;
        }
        bool negative = false;
        if (*p_ == '-' || *p_ == '+') {
            negative = *p_++ == '-';
            if (p_ == end_ && !fill()) return false;
        }
        if (!isDigit(*p_)) return false;
        constexpr std::uint64_t cap = std::uint64_t{1} << 32;
        std::uint64_t magnitude = 0;
        for (;;) {
            while (isDigit(*p_)) {
                if (magnitude < cap) magnitude = magnitude * 10 + static_cast<unsigned>(*p_ - '0');
                p_++;
            }
            if (p_ < end_ || !fill()) break;
        }
        const std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
        if (value < INT32_MIN || value > INT32_MAX) return false;
        out = static_cast<int>(value);
        return true;
    }

private:
    static bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Replaces the consumed block with the next one; a NUL after its end stops every scan there.
    bool fill() {
        ssize_t n;
        do n = read(0, block_, sizeof block_ - 1);
        while (n < 0 && errno == EINTR);
        if (n < 0) {
            perror("bench-reference: read");
            _exit(1);
        }
        p_ = block_;
        end_ = block_ + (n > 0 ? n : 0);
        *end_ = '\0';
        return n > 0;
    }

    char block_[1 << 16];
    char *p_ = block_;
    char *end_ = block_;
};

class Output {
public:
    ~Output() { flush(); }

    void put(std::string_view text) {
        if (sizeof block_ - used_ < text.size()) flush();
        std::memcpy(block_ + used_, text.data(), text.size());
        used_ += text.size();
    }

    void put(int value) {
        if (sizeof block_ - used_ < 11) flush();
        used_ = static_cast<std::size_t>(std::to_chars(block_ + used_, block_ + sizeof block_, value).ptr - block_);
    }

    // The values joined by ", ", then a line end.
    void putJoined(const std::vector<int> &values) {
        for (std::size_t i = 0; i < values.size(); i++) {
            if (i > 0) put(", ");
            put(values[i]);
        }
        put("\n");
    }

    void flush() {
        for (std::size_t done = 0; done < used_;) {
            const ssize_t n = write(1, block_ + done, used_ - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                perror("bench-reference: write");
                _exit(1);
            }
            done += static_cast<std::size_t>(n);
        }
        used_ = 0;
    }

private:
    char block_[1 << 16];
    std::size_t used_ = 0;
};

Input input;
Output output;

std::vector<int> readAll() {
    std::vector<int> values;
    for (int v; input.next(v);) values.push_back(v);
    return values;
}

void getPeaks() {
    const std::vector<int> a = readAll();
    output.put("Input sequence: ");
    output.putJoined(a);
    std::vector<int> peaks;
    for (std::size_t i = 1; i + 1 < a.size(); i++)
        if (a[i] > a[i - 1] && a[i] > a[i + 1]) peaks.push_back(a[i]);
    output.put("Peaks: ");
    output.putJoined(peaks);
}

int removeValue() {
    int value;
    if (!input.next(value)) {
        std::fputs(">>> Error: Invalid input! \n", stderr);
        return 1;
    }
    std::vector<int> a = readAll();
    output.put("Value: ");
    output.put(value);
    output.put("\n");
    output.put("Input sequence: ");
    output.putJoined(a);
    a.erase(std::remove(a.begin(), a.end(), value), a.end());
    output.put("After removal: ");
    output.putJoined(a);
    return 0;
}

void useIntList() {
    std::vector<int> a = readAll();
    std::sort(a.begin(), a.end());
    for (int v : a) {
        output.put(v);
        output.put("\n");
    }
}

void countEven() {
    output.put("Inserted Keys: ");
    std::vector<int> keys;
    for (int v; input.next(v);) {
        keys.push_back(v);
        output.put(" ");
        output.put(v);
        output.put(", ");
    }
    output.put("\n");
    std::sort(keys.begin(), keys.end());
    int even = 0;
    for (std::size_t i = 0; i < keys.size(); i++)
        if ((i == 0 || keys[i] != keys[i - 1]) && (keys[i] & 1) == 0) even++;
    output.put("countEven is: ");
    output.put(even);
    output.put(" \n");
}

}  // namespace

int main(int argc, char *argv[]) {
    const std::string_view job = argc == 2 ? argv[1] : "";
    if (job == "get-peaks") {
        getPeaks();
    } else if (job == "remove-value") {
        if (removeValue() != 0) return 1;
    } else if (job == "use-intlist") {
        useIntList();
    } else if (job == "count-even") {
        countEven();
    } else {
        std::fputs("usage: bench-reference get-peaks|remove-value|use-intlist|count-even\n", stderr);
        return 2;
    }
    output.flush();
    return 0;
}
