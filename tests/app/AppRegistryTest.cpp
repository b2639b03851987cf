// The application's accessors of the emulated registry: values under
// "SOFTWARE\" + the application's key, typed reads, subkeys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/foundation/Registry.h"
#include "support/AppTestKit.h"

namespace Plix {
namespace {

// SetUpTestSuite opens one registry file in a new temporary folder for the whole suite. Each test
// then erases the application's key first, so values written by earlier tests cannot be seen.
class AppRegistryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char folder[] = "/tmp/plix-appreg-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        RegistryFileOpen(std::string(folder) + "/registry.bin");
    }

    AppTestApp app;

    void SetUp() override
    {
        // The key ends in a backslash, yet the direct read below finds the values under
        // "SOFTWARE\\PlixTest\\Accessors" without one.
        app.mRegKey = "PlixTest\\Accessors\\";
        PlixRegistryEraseKey("SOFTWARE\\PlixTest\\Accessors");
    }
};

TEST_F(AppRegistryTest, ValuesLiveUnderTheApplicationsKey)
{
    ASSERT_TRUE(app.RegistryWriteInteger("Level", 42));
    uint32_t type = 0;
    int32_t number = 0;
    uint32_t len = 4;
    ASSERT_TRUE(
        PlixRegistryRead("SOFTWARE\\PlixTest\\Accessors", "Level", &type, reinterpret_cast<uint8_t*>(&number), &len));
    // An integer write stores type 4 and a 4-byte value.
    EXPECT_EQ(type, 4u);
    EXPECT_EQ(number, 42);

    // A backslash in the name addresses a value of a subkey.
    ASSERT_TRUE(app.RegistryWriteString("Profiles\\Name", "Ann"));
    std::string text;
    EXPECT_TRUE(app.RegistryReadString("Profiles\\Name", &text));
    EXPECT_EQ(text, "Ann");
    std::vector<std::string> subKeys;
    EXPECT_TRUE(app.RegistryGetSubKeys("", &subKeys));
    EXPECT_EQ(subKeys, std::vector<std::string>({"Profiles"}));
}

TEST_F(AppRegistryTest, ReadsAreTyped)
{
    ASSERT_TRUE(app.RegistryWriteInteger("InProgress", -1));
    bool flag = false;
    // The stored -1 reads back as true as a boolean.
    EXPECT_TRUE(app.RegistryReadBoolean("InProgress", &flag));
    EXPECT_TRUE(flag);
    std::string text = "unchanged";
    // A read of the wrong type fails and leaves the output as it was.
    EXPECT_FALSE(app.RegistryReadString("InProgress", &text)) << "a number is not a string";
    EXPECT_EQ(text, "unchanged");

    ASSERT_TRUE(app.RegistryWriteString("Name", "four"));
    int number = 7;
    EXPECT_FALSE(app.RegistryReadInteger("Name", &number));
    EXPECT_EQ(number, 7);

    const uint8_t bytes[] = {1, 2, 3};
    ASSERT_TRUE(app.RegistryWriteData("Blob", bytes, 3));
    uint8_t read[8] = {};
    uint32_t len = sizeof(read);
    // len goes in as the buffer size (8) and comes back as the number of bytes stored (3).
    EXPECT_TRUE(app.RegistryReadData("Blob", read, &len));
    EXPECT_EQ(len, 3u);
    EXPECT_EQ(read[2], 3);
}

TEST_F(AppRegistryTest, StringsLongerThan1022BytesAreNotRead)
{
    // Both strings are written, but only the one of 1022 bytes reads back; the one of 1023 bytes
    // is refused.
    ASSERT_TRUE(app.RegistryWriteString("Fits", std::string(1022, 'a')));
    ASSERT_TRUE(app.RegistryWriteString("TooLong", std::string(1023, 'a')));
    std::string text;
    EXPECT_TRUE(app.RegistryReadString("Fits", &text));
    EXPECT_EQ(text.size(), 1022u);
    EXPECT_FALSE(app.RegistryReadString("TooLong", &text));
}

TEST_F(AppRegistryTest, ErasingValuesAndKeys)
{
    app.RegistryWriteInteger("Gone", 1);
    app.RegistryEraseValue("Gone");
    int number = 0;
    EXPECT_FALSE(app.RegistryReadInteger("Gone", &number));

    app.RegistryWriteInteger("Sub\\Value", 1);
    // Erasing the subkey removes the values under it as well.
    EXPECT_TRUE(app.RegistryEraseKey("Sub"));
    EXPECT_FALSE(app.RegistryReadInteger("Sub\\Value", &number));
}

TEST_F(AppRegistryTest, NothingWorksWithoutAKey)
{
    // With an empty key, every write, read, erase and subkey listing fails.
    app.mRegKey.clear();
    int number = 0;
    std::string text;
    bool flag = false;
    std::vector<std::string> keys;
    EXPECT_FALSE(app.RegistryWriteInteger("A", 1));
    EXPECT_FALSE(app.RegistryWriteString("A", "x"));
    EXPECT_FALSE(app.RegistryReadInteger("A", &number));
    EXPECT_FALSE(app.RegistryReadString("A", &text));
    EXPECT_FALSE(app.RegistryReadBoolean("A", &flag));
    EXPECT_FALSE(app.RegistryEraseKey("A"));
    EXPECT_FALSE(app.RegistryGetSubKeys("", &keys));
}

} // namespace
} // namespace Plix
