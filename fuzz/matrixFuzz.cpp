// matrix-tool as a whole: the input is one matrix file, which the tool reads twice, as X and as
// Y, and then adds or multiplies (both runs happen). The file reaches the tool through a memory
// file's /proc path, so makeMatrix opens it as it opens any file. A file makeMatrix accepts must
// add to itself, and multiply by itself when square; any other file must end both runs with 1.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzzSupport.h"

#include "Matrix.h"

// matrix-tool's body and file reader, from its library.
int matrixToolMain(int argc, char **argv);
extern "C" Matrix makeMatrix(char *file);

namespace {

// A matrix file with a shape but no values prints one empty line per row; rows in the millions
// make a run slow without telling anything new.
constexpr int maxRowsShown = 100000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    int rows = -1, cols = -1;
    {
        fuzzing::InputStream header(data, size);
        if (readInt(header.get(), &rows) == 1 && rows > maxRowsShown) return 0;
        readInt(header.get(), &cols);
    }
    const int fd = memfd_create("matrix", 0);
    if (fd < 0 || write(fd, data, size) != static_cast<ssize_t>(size)) fuzzing::fail("no memory file");
    std::string path = "/proc/self/fd/" + std::to_string(fd);

    fuzzing::InputStream none(data, 0);
    bool made;
    {
        fuzzing::StandardStreams streams(none.get());
        Matrix m = makeMatrix(path.data());
        made = m != nullptr;
        dropMatrix(m);
    }
    for (std::string operation : {"add", "mul"}) {
        int status;
        {
            fuzzing::StandardStreams streams(none.get());
            status = fuzzing::runMain(matrixToolMain, {"matrix-tool", operation, path, path});
        }
        const bool works = made && (operation == "add" || rows == cols);
        fuzzing::check(status == (works ? 0 : 1), "matrix-tool's status does not fit its file");
    }
    close(fd);
    return 0;
}
