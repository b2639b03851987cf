// Start-up: the data files' retry boxes (retry parses the same file again,
// cancel ends the program with status 0), the game properties read after the
// data files, and the loading thread, which stops after the resource it is
// loading when shutdown is asked and reports a group that fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameAppKit.h"
#include "game/app/MyDialogSkin.h"
#include "framework/app/ResourceManager.h"
#include "framework/foundation/Common.h"
#include "support/PlatformTestKit.h"

#include "../resources/ResourceFileFixture.h"
#include "framework/widgets/DialogSkin.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// Reads the whole file as bytes and returns them unchanged as a string. The tests use it to copy
// text files and PNG images byte for byte into scratch folders.
std::string ReadText(const std::string& path)
{
    std::vector<uint8_t> bytes;
    ReadWholeFile(path, &bytes);
    return std::string(bytes.begin(), bytes.end());
}

// A folder shaped like the resource folder with the given settings and the
// built item geometry; the test runs in it.
class StartupFolder {
public:
    // Builds a scratch copy of the game's resource folder and makes it the current directory. When
    // `coords` is false, `levels/Coords.xml` is deleted, so a test can write a damaged one in its
    // place. The destructor body runs before the members are destroyed, so the old directory is
    // current again before `mXdg` and `mDir` go away.
    explicit StartupFolder(const std::string& params, bool coords = true)
    {
        // The game's texts and data files; the settings of the test.
        const std::string from = FLIPWICK_RESOURCE_DIR;
        std::filesystem::copy(from + "/levels", mDir.Path() + "levels", std::filesystem::copy_options::recursive);
        mDir.MakeDir("properties");
        for (const char* file : {"strings.xml", "story.xml"})
            mDir.WriteFile(std::string("properties/") + file, ReadText(from + "/properties/" + file));
        // With empty `params`, no `params.xml` is written. `MissingSettingsFileEndsTheProgram`
        // relies on this to make the program end with status 1.
        if (!params.empty())
            mDir.WriteFile("properties/params.xml", "<Properties>" + params + "</Properties>");
        if (!coords)
            std::filesystem::remove(mDir.Path() + "levels/Coords.xml");
        mOldCwd = GetCurDir();
        // `XDG_DATA_HOME` is pointed into the scratch folder. The `PlatEnv` is kept in `mXdg` so
        // it lives exactly as long as the folder object.
        mXdg.reset(new PlatEnv("XDG_DATA_HOME", (mDir.Path() + "xdg").c_str()));
        ChangeDir(mDir.Path());
    }
    ~StartupFolder() { ChangeDir(mOldCwd); }

    PlatTempDir mDir;
    std::string mOldCwd;
    std::unique_ptr<PlatEnv> mXdg;
};

// The parse callback fails on calls 1 and 2 and succeeds on call 3. Each failure shows one box,
// answered with retry, so there are two boxes and three parses. Each box's caption is the second
// argument, and its text is the error string that the failed parse wrote.
TEST(StartupTest, RetryParsesTheSameFileAgain)
{
    TestGameApp app;
    app.mFake->mBoxAnswer = 4; // retry
    int parses = 0;
    app.ParseWithRetry(
        [&parses](std::string* error) {
            ++parses;
            *error = "Line 3: bad item";
            // Returning true is the signal that stops the retry loop. Here it first becomes true
            // at `parses == 3`.
            return parses >= 3;
        },
        "Game.xml error");
    EXPECT_EQ(3, parses);
    ASSERT_EQ(2u, app.mFake->mBoxes.size());
    EXPECT_EQ("Game.xml error", app.mFake->mBoxes[0].mCaption);
    EXPECT_EQ("Line 3: bad item", app.mFake->mBoxes[0].mText);
    // Only the low four bits of the flags are compared with 5.
    EXPECT_EQ(5u, app.mFake->mBoxes[0].mFlags & 0xF);
}

TEST(StartupTest, CancelEndsTheProgramWithStatusZero)
{
    // `EXPECT_EXIT` runs the block in a child process. Answer 2 is cancel, which must end the
    // child with status 0. The pattern is matched against the child's standard error, with the
    // brackets escaped for the regex, as "box [caption] text".
    EXPECT_EXIT(
        {
            TestGameApp app;
            app.mFake->mBoxAnswer = 2;
            app.ParseWithRetry(
                [](std::string* error) {
                    *error = "broken";
                    return false;
                },
                "ComplexItems.xml error");
        },
        ::testing::ExitedWithCode(0), "box \\[ComplexItems.xml error\\] broken");
}

// `Coords.xml` is written as an unclosed element after the good copy has been removed. Cancelling
// the box that reports it must exit with status 0, and the box's caption must name that file.
TEST(StartupTest, DamagedItemGeometryAsksWithItsCaption)
{
    EXPECT_EXIT(
        {
            StartupFolder folder("<Boolean id=\"Cheat\">false</Boolean>", false);
            folder.mDir.WriteFile("levels/Coords.xml", "<Item type=\"NoSuchItem\"");
            TestGameApp app;
            app.mFake->mBoxAnswer = 2;
            app.InitPropertiesHook();
        },
        ::testing::ExitedWithCode(0), "box \\[Coords.xml error\\]");
}

// Without `params.xml`, the properties step ends the child with status 1. The empty pattern places
// no demand on the child's output.
TEST(StartupTest, MissingSettingsFileEndsTheProgram)
{
    EXPECT_EXIT(
        {
            StartupFolder folder("");
            TestGameApp app;
            app.InitPropertiesHook();
        },
        ::testing::ExitedWithCode(1), "");
}

// Each case appends its booleans after the same `SongOrder` value. So in every case `"2,1"` must
// come out as `{11, 10}`, and the count of loading groups goes from 2 to 3 only when `Localize` is
// on.
TEST(StartupTest, GamePropertiesAfterTheDataFiles)
{
    struct Case {
        const char* params;
        bool windowed;
        bool blackBars;
        bool localize;
        bool loadingMusic;
        bool debugKeys;
    };
    const Case cases[] = {
        {"", true, false, false, false, false},
        {"<Boolean id=\"FullScreen\">true</Boolean><Boolean id=\"FullScreenBlackBars\">true</Boolean>", false, true,
         false, false, false},
        {"<Boolean id=\"Localize\">true</Boolean><Boolean id=\"LoadingMusic\">true</Boolean>", true, false, true, true,
         false},
        // Debug keys need cheats: "DebugOn" alone is not read.
        {"<Boolean id=\"DebugOn\">true</Boolean>", true, false, false, false, false},
        {"<Boolean id=\"Cheat\">true</Boolean><Boolean id=\"DebugOn\">true</Boolean>", true, false, false, false, true},
        {"<Boolean id=\"Cheat\">true</Boolean>", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        // A fresh folder and app for each case keeps one case's `params.xml` from leaking into the
        // next.
        StartupFolder folder(std::string("<String id=\"SongOrder\">2,1</String>") + c.params);
        TestGameApp app;
        app.InitPropertiesHook();
        EXPECT_EQ(c.windowed, app.mIsWindowed) << c.params;
        EXPECT_EQ(c.blackBars, app.mFullScreenBlackBars) << c.params;
        EXPECT_EQ(c.localize, gLocalize) << c.params;
        EXPECT_EQ(c.loadingMusic, app.mLoadingMusic) << c.params;
        EXPECT_EQ(c.debugKeys, app.mDebugKeysEnabled) << c.params;
        EXPECT_EQ((std::vector<int>{11, 10}), app.mSongOrder);
        EXPECT_EQ(c.localize ? 3u : 2u, app.GetLoadingGroups().size());
        EXPECT_TRUE(app.mFake->mBoxes.empty());
    }
    // `gLocalize` and `gCheatAllowed` are globals that cases change. They are set back here so
    // that tests run later see these values.
    gLocalize = false;
    gCheatAllowed = true;
}

// Asks for shutdown once it has loaded the given number of resources.
class StoppingResourceManager : public ResourceManager {
public:
    // Counts its own loads in `mLoads`. On the `mStopAfter`-th load it sets the app's shutdown
    // flag.
    StoppingResourceManager(PlixAppBase* app, ResourceAppServices* services, int stopAfter)
        : ResourceManager(app, services), mStopAfter(stopAfter)
    {}
    bool LoadNextResource() override
    {
        // The base load runs first, so the resource being loaded is finished before shutdown is
        // requested. The base's "more" answer is passed through unchanged, so only the flag can
        // stop the thread.
        const bool more = ResourceManager::LoadNextResource();
        if (++mLoads == mStopAfter)
            mApp->mShutdown = true;
        return more;
    }
    int mStopAfter;
    int mLoads = 0;
};

// Loading with resource services that read files in a scratch folder.
class LoadingThreadTest : public ResourceIdTestKit::ResourceFileFixture {};

TEST_F(LoadingThreadTest, LoadingStopsAfterTheCurrentResourceOnShutdown)
{
    // Five of the game's pictures in the loading thread's first group.
    std::string manifest = "<ResourceManifest><Resources id=\"LoadingThread\">";
    for (const char* name : {"sparkle", "bigsmiley", "speedbolt", "bbp_plane", "bbp_prop"}) {
        const std::string file = std::string(name) + ".png";
        mWork->Write("images/" + file, ReadText(std::string(FLIPWICK_RESOURCE_DIR) + "/images/" + file));
        manifest += "<Image id=\"IMAGE_" + std::string(name) + "\" path=\"images/" + file + "\"/>";
    }
    // An empty `Map` group follows, so the loading thread has a second group to reach if it did
    // not stop.
    manifest += "</Resources><Resources id=\"Map\"/></ResourceManifest>";
    mWork->Write("properties/resources.xml", manifest);
    {
        TestGameApp app;
        // Ownership passes to the app through `reset`. The raw `manager` pointer is kept only to
        // read `mLoads`, and it is valid only while `app` lives.
        StoppingResourceManager* manager = new StoppingResourceManager(&app, mResServices.get(), 3);
        app.mResourceManager.reset(manager);
        ASSERT_TRUE(manager->ParseResourcesFile("properties/resources.xml"));
        app.LoadingThreadProc();
        // With a stop after 3 of the 5 images: exactly 3 loads are made, 3 tasks are completed,
        // and the task total still counts all 5.
        EXPECT_EQ(3, manager->mLoads);
        EXPECT_EQ(3, app.mCompletedLoadingThreadTasks.load());
        EXPECT_EQ(5, app.mNumLoadingThreadTasks.load());
        EXPECT_FALSE(app.mLoadingFailed);
        EXPECT_TRUE(app.mFake->mBoxes.empty());
        // Neither a stopped run nor, in the next test, a failed one may leave a `MyDialogSkin` as
        // the default dialog skin.
        EXPECT_EQ(nullptr, dynamic_cast<MyDialogSkin*>(DialogSkin::mDefSkin.get()));
        // The shared shutdown flag is cleared before `app` is destroyed at the end of the block.
        app.mShutdown = false;
    }
}

// The manifest names `gone.png`, which is never written, so loading the first group must fail. The
// failure shows exactly one box, and its text mentions the missing name.
TEST(StartupTest, GroupThatFailsIsReportedAndEndsTheLoading)
{
    PlatTempDir dir;
    dir.MakeDir("properties");
    dir.WriteFile("properties/resources.xml",
                  "<ResourceManifest><Resources id=\"LoadingThread\"><Image id=\"IMAGE_GONE\" path=\"gone.png\"/>"
                  "</Resources><Resources id=\"Map\"/></ResourceManifest>");
    // The scratch folder is made current by hand. The inner block ends, destroying the app, before
    // the old directory is restored.
    const std::string oldCwd = GetCurDir();
    ChangeDir(dir.Path());
    {
        TestGameApp app;
        ASSERT_TRUE(app.mResourceManager->ParseResourcesFile("properties/resources.xml"));
        app.LoadingThreadProc();
        EXPECT_TRUE(app.mLoadingFailed);
        ASSERT_EQ(1u, app.mFake->mBoxes.size());
        EXPECT_NE(std::string::npos, app.mFake->mBoxes[0].mText.find("gone")) << app.mFake->mBoxes[0].mText;
        EXPECT_EQ(nullptr, dynamic_cast<MyDialogSkin*>(DialogSkin::mDefSkin.get()));
    }
    ChangeDir(oldCwd);
}

} // namespace
