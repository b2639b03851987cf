// Shared main() of every test program. A program whose tests all skipped
// (no display, no audio device, content not made yet) and none failed ends
// with kAllSkipped, which CTest reports as skipped; any failure stays a
// failure.
#include <gtest/gtest.h>

namespace {
const int kAllSkipped = 77;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    if (result == 0 && unit.failed_test_count() == 0 && unit.successful_test_count() == 0 &&
        unit.skipped_test_count() > 0)
        return kAllSkipped;
    return result;
}
