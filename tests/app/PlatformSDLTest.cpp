// The SDL platform's host services on SDL's dummy video driver: settings and
// resource folders, start-up, cursors, message boxes, the clipboard, threads,
// the command line text and the display's first initialisation.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "framework/app/MessageBox.h"
#include "framework/app/PlatformSDL.h"
#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Registry.h"
#include "framework/graphics/SDLDisplay.h"
#include "support/PlatformTestKit.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;
using PlixTest::PlatEnv;
using PlixTest::PlatTempDir;

namespace {

// Test application whose company and product names become the "Zeptu/Flipwick2/" part of the
// settings folder that the AppInit tests expect. Sdl() uses a static_cast, so it relies on the
// base class having put a PlatformSDL into mPlatform.
class SdlApp : public PlixAppBase {
public:
    SdlApp()
    {
        mCompanyName = "Zeptu";
        mProdName = "Flipwick2";
        mTitle = "Platform Test";
    }
    PlatformSDL* Sdl() { return static_cast<PlatformSDL*>(mPlatform.get()); }
};

// Puts the working folder, the settings folder and the registry back.
class PlatformSDLTest : public ::testing::Test {
protected:
    // SetUp saves the working folder and the settings folder before any test moves them. It
    // empties the registry so that a value written by an earlier test cannot decide how this one's
    // display or settings behave.
    void SetUp() override
    {
        mOldCwd = GetCurDir();
        mOldAppData = GetAppDataFolder();
        PlixTest::PlatResetRegistry();
    }
    void TearDown() override
    {
        // The application is destroyed before the shared state is put back. What it touches while
        // it closes is then reset along with everything else.
        mApp.reset();
        PlixTest::PlatResetRegistry();
        ChangeDir(mOldCwd);
        SetAppDataFolder(mOldAppData);
        // An empty handler replaces any scripted one. A scripted handler holds a pointer to a
        // BoxCall on the finished test's stack.
        SetMessageBoxHandler(MessageBoxHandler());
    }

    // This is built by the member initialiser, before SetUp runs. SetUp therefore records the
    // folders as they are after the application's constructor.
    std::unique_ptr<SdlApp> mApp{new SdlApp()};
    std::string mOldCwd;
    std::string mOldAppData;
};

// ---- Folders ----

TEST(PlatformFoldersTest, SettingsFolderFollowsXdgThenHomeThenTheCurrentFolder)
{
    // Each case gives the XDG_DATA_HOME value, the HOME value and the settings folder expected for
    // the working folder "/work/run".
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // XDG wins when set and non-empty, and a trailing slash on it is not doubled. An empty string
    // counts as unset, so {"", "/home/u/"} falls through to HOME's ".local/share". With neither
    // set, a hidden folder named after the product in lower case is made under the working folder,
    // as in "/work/run/.flipwick2-data/".
    const Case cases[] = {
        {"/data/xdg", "/home/u", "/data/xdg/Zeptu/Flipwick2/"},
        {"/data/xdg/", nullptr, "/data/xdg/Zeptu/Flipwick2/"},
        {nullptr, "/home/u", "/home/u/.local/share/Zeptu/Flipwick2/"},
        {"", "/home/u/", "/home/u/.local/share/Zeptu/Flipwick2/"},
        {nullptr, nullptr, "/work/run/.flipwick2-data/"},
        {"", "", "/work/run/.flipwick2-data/"},
    };
    // A null char pointer is printed as "(null)" so that the failure message can show which case
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, MakeSettingsFolder(c.xdg, c.home, "/work/run", "Zeptu", "Flipwick2"))
            << (c.xdg ? c.xdg : "(null)") << " " << (c.home ? c.home : "(null)");
}

TEST(PlatformFoldersTest, ResourceFolderComesFromTheVariableThenBesideTheExecutableThenTheInstalledLayout)
{
    // MakeDir answers the new folder's path with a trailing slash, which the expected values such
    // as exeDir + "resources/" depend on.
    PlatTempDir dir;
    const std::string exeDir = dir.MakeDir("bin");
    const std::string env = dir.MakeDir("env-res");
    std::vector<std::string> tried;

    // Nothing exists beside the executable yet: the variable's folder.
    EXPECT_EQ(env, FindResourceFolder(env.c_str(), exeDir, &tried));
    // Only one place was tried, so the search stops at the first folder that exists.
    EXPECT_EQ(std::vector<std::string>{env}, tried);

    // The installed layout when nothing else exists.
    const std::string installed = dir.MakeDir("share/flipwick2");
    tried.clear();
    // With no variable and nothing beside the executable, the answer is the installed layout,
    // written relative to the executable's folder.
    EXPECT_EQ(exeDir + "../share/flipwick2/", FindResourceFolder(nullptr, exeDir, &tried));
    ASSERT_EQ(3u, tried.size());
    // When the variable is unset, the first entry of the list is a note saying so, not a path.
    EXPECT_NE(std::string::npos, tried[0].find("FLIPWICK_RESOURCES is not set"));
    EXPECT_EQ(exeDir + "resources/", tried[1]);

    // "resources/" beside the executable comes before the installed layout;
    // a variable naming a missing folder is passed over.
    dir.MakeDir("bin/resources");
    tried.clear();
    // The variable names a folder that does not exist, so the search moves on to "resources/"
    // beside the executable and never reaches the installed layout.
    EXPECT_EQ(exeDir + "resources/", FindResourceFolder((dir.Path() + "missing").c_str(), exeDir, &tried));
    EXPECT_EQ(2u, tried.size());
    // A path tried from the variable is listed with a trailing slash added.
    EXPECT_EQ(dir.Path() + "missing/", tried[0]);
}

TEST(PlatformFoldersTest, NoResourceFolderAnswersEmptyAndNamesEveryPlaceTried)
{
    PlatTempDir dir;
    const std::string exeDir = dir.MakeDir("bin");
    std::vector<std::string> tried;
    // A failed search answers an empty string. The tried list still holds all three places, in the
    // order they were searched.
    EXPECT_EQ("", FindResourceFolder("/no/such/folder", exeDir, &tried));
    EXPECT_EQ((std::vector<std::string>{"/no/such/folder/", exeDir + "resources/", exeDir + "../share/flipwick2/"}),
              tried);
    // A plain file is no folder.
    dir.WriteFile("bin/resources", "x");
    tried.clear();
    EXPECT_EQ("", FindResourceFolder(nullptr, exeDir, &tried));
}

TEST_F(PlatformSDLTest, AppInitSetsFocusFoldersAndOpensTheRegistryInTheSettingsFolder)
{
    PlatTempDir dir;
    const std::string resources = dir.MakeDir("res");
    // PlatEnv sets the variable for its own lifetime, so the settings folder lands inside the
    // temporary folder.
    PlatEnv xdg("XDG_DATA_HOME", (dir.Path() + "xdg").c_str());
    PlatEnv env("FLIPWICK_RESOURCES", resources.c_str());

    // AppInit is called directly on the platform, without the application's full Init.
    mApp->mPlatform->AppInit();

    EXPECT_TRUE(mApp->mHasFocus);
    EXPECT_TRUE(mApp->mActive);
    EXPECT_TRUE(mApp->mWidgetManager->mAppHasFocus);
    EXPECT_EQ(dir.Path() + "xdg/Zeptu/Flipwick2/", GetAppDataFolder());
    // The resource folder found is handed to the application in mChangeDirTo rather than being
    // entered at once.
    EXPECT_EQ(resources, mApp->mChangeDirTo);
    // The registry file lies in the settings folder, and the registry root exists after AppInit
    // even though nothing has been written yet.
    EXPECT_EQ(dir.Path() + "xdg/Zeptu/Flipwick2/registry.bin", gRegFilePath);
    EXPECT_NE(nullptr, gRegRoot.get());
    // The settings folder is made only when something is written there.
    struct stat st;
    // stat failing shows that "xdg/Zeptu" was not created on disk.
    EXPECT_NE(0, stat((dir.Path() + "xdg/Zeptu").c_str(), &st));

    // The executable's path is known, so the folder beside it was looked at.
    EXPECT_FALSE(mApp->mPlatform->GetExePath().empty());
}

TEST_F(PlatformSDLTest, AppInitWithoutAnyResourceFolderLeavesTheTargetEmpty)
{
    PlatTempDir dir;
    // All three variables are unset and the working folder is the temporary one. The settings
    // folder then falls back to the hidden folder there, and the resource search finds nothing.
    PlatEnv xdg("XDG_DATA_HOME", nullptr);
    PlatEnv home("HOME", nullptr);
    PlatEnv env("FLIPWICK_RESOURCES", nullptr);
    ASSERT_TRUE(ChangeDir(dir.Path()));

    mApp->mPlatform->AppInit();

    EXPECT_EQ("", mApp->mChangeDirTo);
    // The three places searched are kept on the application for later reporting, even though none
    // of them was found.
    EXPECT_EQ(3u, mApp->mResourceFoldersTried.size());
    // RemoveTrailingSlash keeps the expected path free of a doubled separator whatever form
    // GetCurDir returns.
    EXPECT_EQ(RemoveTrailingSlash(GetCurDir()) + "/.flipwick2-data/", GetAppDataFolder());
}

// ---- Cursors ----

TEST_F(PlatformSDLTest, CursorsAreMadeForNumbersZeroToElevenAndPicksFallBack)
{
    // Cursors 0 to 11 are created when the platform is built. Slot 12 exists but stays empty.
    PlatformSDL* p = mApp->Sdl();
    for (int i = 0; i < 12; ++i)
        EXPECT_NE(nullptr, p->mCursors[i]) << i;
    EXPECT_EQ(nullptr, p->mCursors[12]);

    // A number inside the array with no picture selects cursor 11, the invisible one.
    p->SetCursor(12);
    EXPECT_EQ(p->mCursors[11], p->mCurCursor) << "no picture: the invisible cursor";
    // Numbers outside the range, above it or below zero, select cursor 0.
    p->SetCursor(13);
    EXPECT_EQ(p->mCursors[0], p->mCurCursor);
    p->SetCursor(1);
    EXPECT_EQ(p->mCursors[1], p->mCurCursor);
    p->SetCursor(-1);
    EXPECT_EQ(p->mCursors[0], p->mCurCursor);
}

TEST_F(PlatformSDLTest, AHiddenCursorStaysHiddenAcrossCursorChanges)
{
    PlatformSDL* p = mApp->Sdl();
    p->ShowCursor(false);
    // SDL_ShowCursor(SDL_QUERY) reports the current visibility without changing it.
    EXPECT_EQ(SDL_DISABLE, SDL_ShowCursor(SDL_QUERY));
    // Changing the cursor picture must not make a hidden cursor visible again.
    p->SetCursor(1);
    EXPECT_EQ(SDL_DISABLE, SDL_ShowCursor(SDL_QUERY));
    EXPECT_TRUE(p->mCursorShown[0]);
    p->ShowCursor(true);
    EXPECT_EQ(SDL_ENABLE, SDL_ShowCursor(SDL_QUERY));
}

TEST(PlatformCursorImageTest, HotSpotsLieOnThePicturesAndTheInvisibleCursorIsEmpty)
{
    // The hot spot expected for each of the twelve cursors. Cursor 2 is the only one with a
    // different x.
    const int hot[12][2] = {{10, 10}, {10, 10}, {15, 10}, {10, 10}, {10, 10}, {10, 10},
                            {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}};
    // The cursor bitmaps are packed one bit per pixel.
    uint8_t image[kCursorBytes];
    uint8_t mask[kCursorBytes];
    for (int n = 0; n < 11; ++n) {
        int x = -1;
        int y = -1;
        ASSERT_TRUE(MakeCursorImage(n, image, mask, &x, &y));
        EXPECT_EQ(hot[n][0], x) << n;
        EXPECT_EQ(hot[n][1], y) << n;
        // The bitmap is 4 bytes, so 32 pixels, per row, with the most significant bit leftmost.
        // For cursor 2's hot spot (15, 10) this gives byte 10 * 4 + 15 / 8 = 41 and bit 0x80 >> 7
        // = 0x01.
        int byte = y * 4 + x / 8;
        EXPECT_TRUE(mask[byte] & (0x80 >> (x % 8))) << "cursor " << n << " shows nothing at its hot spot";
        int black = 0;
        for (int i = 0; i < kCursorBytes; ++i) {
            // An image bit set where the mask bit is clear would give SDL's inverted pixel. Every
            // black pixel must therefore also be in the mask.
            EXPECT_EQ(0, image[i] & ~mask[i]) << "cursor " << n << " has inverted pixels";
            // Counting the black pixels checks that each visible cursor actually draws a shape.
            black += __builtin_popcount(image[i]);
        }
        EXPECT_GT(black, 10) << n;
    }
    int x = 0;
    int y = 0;
    // Cursor 11 is the invisible cursor. It keeps a hot spot, but both its image and its mask are
    // all zero.
    ASSERT_TRUE(MakeCursorImage(11, image, mask, &x, &y));
    EXPECT_EQ(10, x);
    EXPECT_EQ(10, y);
    for (int i = 0; i < kCursorBytes; ++i) {
        EXPECT_EQ(0, image[i]);
        EXPECT_EQ(0, mask[i]);
    }
    // Numbers outside 0 to 11 report failure instead of filling the buffers.
    EXPECT_FALSE(MakeCursorImage(12, image, mask, &x, &y));
    EXPECT_FALSE(MakeCursorImage(-1, image, mask, &x, &y));
}

// ---- Message boxes ----

struct BoxCall {
    // The arguments of the last call the scripted handler received, and how many calls there were.
    std::string title;
    std::string text;
    std::string buttons[3];
    int calls = 0;
};

// Builds a message-box handler that records its arguments into *call and always returns answer. A
// null button is stored as "-" so that it compares with the case table. The BoxCall must outlive
// the handler's use, which TearDown ensures by installing an empty handler.
MessageBoxHandler Scripted(BoxCall* call, int answer)
{
    return [call, answer](const char* title, const char* text, const char* def, const char* alt, const char* other) {
        ++call->calls;
        call->title = title;
        call->text = text;
        call->buttons[0] = def ? def : "-";
        call->buttons[1] = alt ? alt : "-";
        call->buttons[2] = other ? other : "-";
        return answer;
    };
}

TEST_F(PlatformSDLTest, MessageBoxButtonSetsAndResults)
{
    struct Case {
        uint32_t flags;
        const char* buttons[3];
        // The results for the four answers the handler can give, in the order of answers[] below.
        int results[4]; // answers 1 (default), 0 (alternate), -1 (other), 7 (anything else)
    };
    // The low bits of the flags choose the button set and how the handler's answer maps to a
    // result. Sets 0 and 6 pass no buttons and always give 2. Any answer outside 1, 0 and -1 also
    // gives 2. 0x24 behaves like 4, so bits above the button set do not change it.
    const Case cases[] = {
        {0, {"-", "-", "-"}, {2, 2, 2, 2}},
        {1, {"Cancel", "Ok", "-"}, {2, 1, 2, 2}},
        {2, {"Ignore", "Abort", "Retry"}, {5, 3, 4, 2}},
        {3, {"Cancel", "Yes", "No"}, {2, 6, 7, 2}},
        {4, {"No", "Yes", "-"}, {7, 6, 2, 2}},
        {5, {"Cancel", "Retry", "-"}, {2, 4, 2, 2}},
        {6, {"-", "-", "-"}, {2, 2, 2, 2}},
        {0x24, {"No", "Yes", "-"}, {7, 6, 2, 2}}, // icon bits above the button set
    };
    const int answers[4] = {1, 0, -1, 7};
    for (const Case& c : cases) {
        for (int a = 0; a < 4; ++a) {
            BoxCall call;
            SetMessageBoxHandler(Scripted(&call, answers[a]));
            // MessageBoxA takes the text before the title, while the handler receives the title
            // first. The test checks that they are not swapped.
            int result = mApp->mPlatform->MessageBoxA("the text", "the title", c.flags, true);
            EXPECT_EQ(c.results[a], result) << "flags " << c.flags << " answer " << answers[a];
            ASSERT_EQ(1, call.calls);
            EXPECT_EQ("the title", call.title);
            EXPECT_EQ("the text", call.text);
            for (int b = 0; b < 3; ++b)
                EXPECT_EQ(c.buttons[b], call.buttons[b]) << "flags " << c.flags << " button " << b;
        }
    }
}

TEST_F(PlatformSDLTest, WideMessageBoxNarrowsAndBoxesOffTheMainThreadAnswerCancelUnshown)
{
    BoxCall call;
    SetMessageBoxHandler(Scripted(&call, 0));
    // The wide strings are narrowed before they reach the handler. With flags 4 the alternate
    // answer 0 gives 6, as in the narrow table.
    EXPECT_EQ(6, mApp->mPlatform->MessageBoxW(L"wide text", L"wide title", 4, true));
    EXPECT_EQ("wide title", call.title);
    EXPECT_EQ("wide text", call.text);

    // This thread is marked as the main one, so the thread started below is not.
    mApp->mMainThreadId = mApp->mPlatform->GetCurrentThreadId();
    std::atomic<int> narrow{0};
    std::atomic<int> wide{0};
    // Off the main thread neither call reaches the handler and both answer 2. The atomics carry
    // the results back, and the join makes them readable.
    std::thread other([&]() {
        narrow = mApp->mPlatform->MessageBoxA("t", "c", 4, true);
        wide = mApp->mPlatform->MessageBoxW(L"t", L"c", 4, true);
    });
    other.join();
    EXPECT_EQ(2, narrow.load());
    EXPECT_EQ(2, wide.load());
    EXPECT_EQ(1, call.calls) << "nothing shown off the main thread";
}

// ---- Clipboard ----

TEST_F(PlatformSDLTest, ClipboardKeepsBytesAndLimitsTextTo512Characters)
{
    // Each byte, including 0x01, 0xE9 and 0xFF, becomes one UTF-16 unit of the same value. A round
    // trip through the clipboard gives the bytes back unchanged.
    const std::string text = "caf\xe9 \x01\xff!";
    mApp->mPlatform->CopyToClipboard(text);
    EXPECT_EQ(std::u16string(u"caf\u00e9 \u0001\u00ff!"), ClipboardGetUnits());
    EXPECT_EQ(text, mApp->mPlatform->GetClipboard());

    // Text of 600 units is cut to its first 512 when read back.
    ClipboardPutUnits(std::u16string(600, u'a'));
    EXPECT_EQ(std::string(512, 'a'), mApp->mPlatform->GetClipboard());

    // Units above 255 become "?", a surrogate pair only one.
    ClipboardPutUnits(std::u16string(u"A\u263A\xD83D\xDE00"
                                     u"B\xDC00"));
    EXPECT_EQ("A??B?", mApp->mPlatform->GetClipboard());

    ClipboardPutUnits(std::u16string());
    EXPECT_EQ("", mApp->mPlatform->GetClipboard());
}

// ---- Threads ----

unsigned int AddOne(void* arg)
{
    // The argument arrives as a void pointer and must be cast back to the atomic the test passed
    // in.
    std::atomic<int>* value = static_cast<std::atomic<int>*>(arg);
    ++*value;
    // The procedure's return value is not examined by the test.
    return 7;
}

TEST_F(PlatformSDLTest, ThreadsRunTheirProcedureAndAreJoined)
{
    std::atomic<int> value{41};
    // BeginThread answers a handle that WaitForThread later joins. The increment is therefore
    // visible once the wait returns.
    HTHREAD_* thread = mApp->mPlatform->BeginThread(AddOne, &value);
    ASSERT_NE(nullptr, thread);
    mApp->mPlatform->WaitForThread(thread);
    EXPECT_EQ(42, value.load());
    // A null handle is accepted and ignored.
    mApp->mPlatform->WaitForThread(nullptr); // does nothing
    // The platform's thread id is SDL's id for the calling thread.
    EXPECT_EQ(SDL_ThreadID(), mApp->mPlatform->GetCurrentThreadId());
}

// ---- Command line ----

TEST(PlatformCmdLineTest, ArgumentsBecomeOneTextWithTheQuotedProgramName)
{
    // Arguments holding spaces, and the empty argument, are wrapped in double quotes, while plain
    // ones stay bare. The program name is quoted even when it has no space.
    const char* argv[] = {"/opt/flip wick/flipwick2", "-demofile=my demo.dmo", "-play", "", "-changedir=/r"};
    EXPECT_EQ("\"/opt/flip wick/flipwick2\" \"-demofile=my demo.dmo\" -play \"\" -changedir=/r", BuildCmdLine(5, argv));
    // With no arguments the text is just the quoted empty program name.
    EXPECT_EQ("\"\"", BuildCmdLine(0, nullptr));
}

// ---- Display ----

TEST_F(PlatformSDLTest, TheDummyDriversEightBitDesktopIsAnInvalidColourDepth)
{
    PlatTempDir dir;
    // A fresh registry root lets the write below succeed without a registry file.
    gRegRoot = new FRegKey();
    mApp->mRegKey = "Zeptu\\Flipwick2";
    // Storing Is3D as false makes InitDisplay ask for a 2D display.
    ASSERT_TRUE(mApp->RegistryWriteBoolean("Is3D", false));

    // The dummy driver's desktop has 8 bits per pixel, and the display rejects that depth. The
    // display object is still created and kept.
    EXPECT_EQ(NativeDisplay::RESULT_INVALID_COLORDEPTH, mApp->mPlatform->InitDisplay(true));
    ASSERT_NE(nullptr, mApp->mDDInterface);
    EXPECT_EQ(mApp->mDDInterface, mApp->Sdl()->mDisplay);
    EXPECT_FALSE(mApp->mDDInterface->mIs3D);
    EXPECT_EQ(8, mApp->mDDInterface->mRGBBits);
    // The widget manager receives the screen image only on success, so it stays null here.
    EXPECT_EQ(nullptr, mApp->mWidgetManager->mImage) << "the screen image is handed over only on success";

    // DestroyDisplay clears both the application's pointer and the platform's own pointer to the
    // display.
    mApp->mPlatform->DestroyDisplay();
    EXPECT_EQ(nullptr, mApp->mDDInterface);
    EXPECT_EQ(nullptr, mApp->Sdl()->mDisplay);
}

TEST_F(PlatformSDLTest, WithoutAStoredSettingTheDisplayAsksFor3DAndTheDummyDriverHasNoOpenGL)
{
    // Without the stored setting the display asks for 3D. The dummy driver offers no OpenGL, so
    // creation fails and an error text is left on the display.
    EXPECT_EQ(NativeDisplay::RESULT_DD_CREATE_FAIL, mApp->mPlatform->InitDisplay(true));
    ASSERT_NE(nullptr, mApp->mDDInterface);
    EXPECT_TRUE(mApp->mDDInterface->mIs3D);
    EXPECT_FALSE(mApp->mDDInterface->mErrorString.empty());
    EXPECT_FALSE(mApp->mPlatform->Redraw(nullptr)) << "nothing to present";
}

} // namespace

namespace {

// Forces the x11 video driver while DISPLAY is unset, so opening the display must fail. The
// resource and settings folders point at a temporary folder so that start-up gets as far as the
// display.
void StartWithoutAnXDisplay(const std::string& folder)
{
    PlatEnv display("DISPLAY", nullptr);
    PlatEnv driver("SDL_VIDEODRIVER", "x11");
    PlatEnv resources("FLIPWICK_RESOURCES", folder.c_str());
    PlatEnv xdg("XDG_DATA_HOME", folder.c_str());
    SdlApp app;
    app.Init();
}

TEST(PlatformNoDisplayDeathTest, WithoutAnXDisplayTheStartEndsNamingTheReason)
{
    // The "threadsafe" death-test style runs the test again in a fresh process instead of only
    // forking, which is needed where threads may already be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PlatTempDir dir;
    // The start must exit with code 1 and print the reason. The parenthesis is escaped because the
    // expected text is a regular expression.
    EXPECT_EXIT(StartWithoutAnXDisplay(dir.Path()), ::testing::ExitedWithCode(1),
                "Failed to initialize the display: No display could be opened \\(");
}

} // namespace
