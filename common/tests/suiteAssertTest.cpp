// The assertion report: plain function name, base file name, expression exactly as written,
// and active whatever the build type.
#include "suiteAssert.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "testSupport.h"

namespace {

void mustBeNonNull(const void *L) { SUITE_ASSERT(L != ((void *)0)); }

TEST(SuiteAssertDeathTest, ReportsLikeTheCLibrary) {
    EXPECT_DEATH(mustBeNonNull(nullptr),
                 ": suiteAssertTest\\.cpp:[0-9]+: mustBeNonNull: Assertion `L != \\(\\(void \\*\\)0\\)' failed\\.");
}

#ifndef SUITE_ASAN
// The C library's own report allocates, and says only "Unexpected error." when it cannot.
TEST(SuiteAssertDeathTest, ReportsInFullWhenMemoryIsGone) {
    EXPECT_DEATH(
        {
            suite_test::capAddressSpace();
            void *volatile last = nullptr;
            for (std::size_t size : {std::size_t{1} << 16, std::size_t{16}}) {
                while (void *block = std::malloc(size)) {
                    *static_cast<void **>(block) = last;
                    last = block;
                }
            }
            mustBeNonNull(nullptr);
        },
        "^[^\n]*: suiteAssertTest\\.cpp:[0-9]+: mustBeNonNull: Assertion `L != \\(\\(void \\*\\)0\\)' failed\\.\n$");
}
#endif

TEST(SuiteAssert, PassesSilently) {
    int x = 0;
    testing::internal::CaptureStderr();
    mustBeNonNull(&x);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

#ifdef NDEBUG
#error "assertions must stay on in every build type"
#endif

}  // namespace
