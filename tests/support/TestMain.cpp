// Shared main() of every test program. A program whose tests all skipped
// (no display, no audio device, content not made yet) and none failed ends
// with kAllSkipped, which CTest reports as skipped; any failure stays a
// failure.
//
// Message boxes answer their default button at once unless a test installs a
// handler of its own: a test that starts its own X server must never wait for
// a box shown there that nobody will click.
#include <gtest/gtest.h>

#include "framework/app/MessageBox.h"

namespace {
const int kAllSkipped = 77;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    Plix::SetMessageBoxHandler([](const char*, const char*, const char*, const char*, const char*) { return 1; });
    const int result = RUN_ALL_TESTS();
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    if (result == 0 && unit.failed_test_count() == 0 && unit.successful_test_count() == 0 &&
        unit.skipped_test_count() > 0)
        return kAllSkipped;
    return result;
}
