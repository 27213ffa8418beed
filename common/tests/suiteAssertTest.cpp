// The assertion report: plain function name, base file name, expression exactly as written,
// and active whatever the build type.
#include "suiteAssert.h"

#include <gtest/gtest.h>

namespace {

void mustBeNonNull(const void *L) { SUITE_ASSERT(L != ((void *)0)); }

TEST(SuiteAssertDeathTest, ReportsLikeTheCLibrary) {
    EXPECT_DEATH(mustBeNonNull(nullptr),
                 ": suiteAssertTest\\.cpp:[0-9]+: mustBeNonNull: Assertion `L != \\(\\(void \\*\\)0\\)' failed\\.");
}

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
