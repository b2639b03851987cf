// A whole run of a small application on a real X display: the test starts its
// own Xvfb, the application opens its window through the SDL platform with
// software drawing, runs its main loop,
// takes synthetic SDL events, shuts down and writes its settings to
// registry.bin in the settings folder.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Registry.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/NativeImage.h"
#include "framework/graphics/SDLDisplay.h"
#include "support/GLTestKit.h"
#include "support/PlatformTestKit.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;
using PlixTest::PlatEnv;
using PlixTest::PlatTempDir;

namespace {

// True when stat succeeds on the path, whether it names a file or a folder.
bool PathExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Records each input callback as one line of text, so the test can look events up by exact string:
// a left press at 100,120 with one click becomes "down 100,120,1", and key 'a' gives "keydown 65"
// then "char a".
class InputWidget : public Widget {
public:
    std::vector<std::string> mEvents;
    int mDraws = 0;

    void Draw(Graphics* g) override
    {
        ++mDraws;
        g->SetColor(Color(40, 90, 200));
        g->FillRect(0, 0, mWidth, mHeight);
    }
    void MouseDown(int x, int y, int clicks) override { Add("down", x, y, clicks); }
    void MouseUp(int x, int y, int clicks) override { Add("up", x, y, clicks); }
    void KeyDown(KeyCode key) override { mEvents.push_back("keydown " + std::to_string(key)); }
    void KeyChar(char c) override { mEvents.push_back(std::string("char ") + c); }
    void MouseWheel(int delta) override { mEvents.push_back("wheel " + std::to_string(delta)); }

    // Linear scan for an exact match, so the order and repeats of events don't matter.
    bool Has(const std::string& event) const
    {
        for (const std::string& e : mEvents)
            if (e == event)
                return true;
        return false;
    }

private:
    void Add(const char* what, int x, int y, int clicks)
    {
        mEvents.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y) + "," +
                          std::to_string(clicks));
    }
};

// Starts mWas3D as true so that, if InitHook never ran, the test's check for software drawing
// fails instead of passing by default.
class XvfbApp : public PlixAppBase {
public:
    InputWidget mWidget;
    int mUpdates = 0;
    int mPresents = 0;
    int mScreenBits = 0;
    bool mScreenImage = false;
    bool mWas3D = true;
    bool mLoadingRan = false;
    std::string mWorkingFolder;

    XvfbApp()
    {
        mCompanyName = "Zeptu";
        mProdName = "Flipwick2";
        mTitle = "Flipwick 2 Test";
        mRegKey = "Zeptu\\Flipwick2";
        mWidth = 800;
        mHeight = 600;
        mColorDepth = 32;
        mNoSoundNeeded = true;
    }
    ~XvfbApp() override { mWidgetManager->RemoveWidget(&mWidget); }

    // The widget covers the whole 800 x 600 window, so the synthetic clicks at 100,120 and 101,121
    // land on it. The screen facts are read here because the display already exists when this hook
    // runs.
    void InitHook() override
    {
        mWidget.Resize(0, 0, mWidth, mHeight);
        mWidgetManager->AddWidget(&mWidget);
        mWidgetManager->SetFocus(&mWidget);
        mShowFPS = true;
        mScreenBits = mDDInterface ? mDDInterface->mRGBBits : 0;
        mScreenImage = mWidgetManager->mImage != nullptr;
        mWas3D = mDDInterface && mDDInterface->mIs3D;
        // Compared by the test with the resources folder named in FLIPWICK_RESOURCES, to show the
        // application changed into it before this hook.
        mWorkingFolder = GetCurDir();
    }
    void LoadingThreadProc() override { mLoadingRan = true; }
    // The schedule runs on tick counts: tick 5 pushes the events, tick 10 changes a setting, and
    // tick 40 ends the run, which is why the test expects at least 40 updates.
    void UpdateFrames() override
    {
        PlixAppBase::UpdateFrames();
        ++mUpdates;
        if (mUpdates == 5) {
            PlixTest::PlatPushButton(true, SDL_BUTTON_LEFT, 100, 120);
            PlixTest::PlatPushButton(false, SDL_BUTTON_LEFT, 101, 121);
            PlixTest::PlatPushKey(true, SDLK_a, KMOD_NONE, 'a');
            PlixTest::PlatPushKey(false, SDLK_a, KMOD_NONE, 0);
            // A wheel-down press with no release; the widget is expected to see it as "wheel -1".
            PlixTest::PlatPushButton(true, SDL_BUTTON_WHEELDOWN, 0, 0);
        }
        // A volume of 0.5 is expected back from registry.bin as the number 50.
        if (mUpdates == 10)
            mMusicVolume = 0.5;
        if (mUpdates == 40)
            Shutdown();
    }
    // Counts only the frames the base class reports as presented; the test needs at least one.
    bool DrawDirtyStuff() override
    {
        bool presented = PlixAppBase::DrawDirtyStuff();
        if (presented)
            ++mPresents;
        return presented;
    }
};

int StoredSetting(const char* name)
{
    return PlixTest::PlatStoredNumber("SOFTWARE\\Zeptu\\Flipwick2", name);
}

TEST(AppXvfbTest, AWholeRunOpensTheWindowTakesEventsAndWritesItsSettings)
{
    PlixTest::XvfbServer server;
    std::string why;
    // This test fails outright when Xvfb can't start, because it needs only an X display and not
    // OpenGL.
    ASSERT_TRUE(server.Start(why)) << "Xvfb did not start: " << why;

    PlatTempDir dir;
    const std::string resources = dir.MakeDir("resources");
    const std::string oldCwd = GetCurDir();
    PlatEnv display("DISPLAY", server.Display().c_str());
    PlatEnv driver("SDL_VIDEODRIVER", "x11");
    PlatEnv xdg("XDG_DATA_HOME", (dir.Path() + "xdg").c_str());
    PlatEnv res("FLIPWICK_RESOURCES", resources.c_str());
    // The settings of an earlier run chose software drawing.
    const std::string registryFile = dir.Path() + "xdg/Zeptu/Flipwick2/registry.bin";
    // The file is written and closed before the app exists, and the registry is reset again so the
    // app has to read Is3D=0 from disk by itself.
    PlixTest::PlatResetRegistry();
    RegistryFileOpen(registryFile);
    // Stored as its four raw bytes with the number type, which matches the length of 4 passed
    // below.
    const int32_t zero = 0;
    ASSERT_TRUE(PlixRegistryWrite("SOFTWARE\\Zeptu\\Flipwick2", "Is3D", REGTYPE_NUMBER,
                                  reinterpret_cast<const uint8_t*>(&zero), 4));
    ASSERT_TRUE(RegistryFileClose());
    PlixTest::PlatResetRegistry();

    XvfbApp* app = new XvfbApp();
    app->Init();
    ASSERT_TRUE(app->mInitialized);
    // Trailing slashes are removed on both sides so that "resources/" and "resources" compare
    // equal.
    EXPECT_EQ(RemoveTrailingSlash(resources), RemoveTrailingSlash(app->mWorkingFolder));
    EXPECT_EQ(32, app->mScreenBits);
    EXPECT_TRUE(app->mScreenImage);
    EXPECT_FALSE(app->mWas3D) << "software drawing, as the settings say";
    EXPECT_FALSE(app->mUserChanged3DSetting);
    EXPECT_TRUE(app->mIsWindowed);
    EXPECT_TRUE(app->mIsPhysWindowed);

    app->Start();

    EXPECT_TRUE(app->mShutdown);
    EXPECT_TRUE(app->mLoadingRan);
    EXPECT_TRUE(app->mLoadingThreadCompleted);
    EXPECT_GE(app->mUpdates, 40);
    EXPECT_GE(app->mPresents, 1);
    EXPECT_GE(app->mWidget.mDraws, 1);
    EXPECT_TRUE(app->mWidget.Has("down 100,120,1")) << testing::PrintToString(app->mWidget.mEvents);
    EXPECT_TRUE(app->mWidget.Has("up 101,121,1"));
    EXPECT_TRUE(app->mWidget.Has("keydown 65"));
    EXPECT_TRUE(app->mWidget.Has("char a"));
    EXPECT_TRUE(app->mWidget.Has("wheel -1"));

    // The settings checked below are read only after the app is deleted, by reopening the same
    // file in a fresh registry.
    delete app;

    ASSERT_TRUE(PathExists(registryFile));
    PlixTest::PlatResetRegistry();
    RegistryFileOpen(registryFile);
    // InProgress reads 0 after a normal shutdown.
    EXPECT_EQ(0, StoredSetting("InProgress")) << "a clean end";
    EXPECT_EQ(50, StoredSetting("MusicVolume"));
    EXPECT_EQ(85, StoredSetting("SfxVolume"));
    EXPECT_EQ(0, StoredSetting("ScreenMode"));
    EXPECT_EQ(1, StoredSetting("BlackBars"));
    EXPECT_EQ(0, StoredSetting("Is3D"));
    PlixTest::PlatResetRegistry();
    ChangeDir(oldCwd);
}

TEST(AppXvfbTest, FullScreenIsLeftForAMessageBoxAndTheScreenHasTheDesktopFormat)
{
    PlixTest::XvfbServer server;
    std::string why;
    ASSERT_TRUE(server.Start(why)) << "Xvfb did not start: " << why;
    PlatEnv display("DISPLAY", server.Display().c_str());
    PlatEnv driver("SDL_VIDEODRIVER", "x11");
    PlixTest::PlatResetRegistry();
    // A fresh root key after the reset, so that RegistryWriteBoolean has a registry to write to,
    // since this test opens no file.
    gRegRoot = new FRegKey();

    // Init is never called here: the display is brought up directly through the platform, so the
    // fields that Init would set are filled in by hand.
    XvfbApp app;
    // The fake clock adds up the requested sleeps instead of sleeping.
    PlixTest::PlatClock clock;
    app.mTimeSource = &clock;
    ASSERT_TRUE(app.RegistryWriteBoolean("Is3D", false));
    app.mIsWindowed = false;
    app.mMainThreadId = app.mPlatform->GetCurrentThreadId();

    ASSERT_EQ(0, app.mPlatform->InitDisplay(true));
    EXPECT_FALSE(app.mIsPhysWindowed);
    // The fake clock records the one-second wait as 1000 (milliseconds).
    EXPECT_EQ(1000u, clock.mSlept) << "a new full-screen display settles for a second";
    NativeDisplay* screen = app.mDDInterface;
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(32, screen->mRGBBits);
    EXPECT_EQ(8, screen->mRedBits);
    EXPECT_EQ(8, screen->mGreenBits);
    EXPECT_EQ(8, screen->mBlueBits);
    EXPECT_EQ(0xFF0000u, screen->mRedMask);
    ASSERT_NE(nullptr, screen->GetScreenImage());
    EXPECT_EQ(800, screen->GetScreenImage()->mWidth);
    EXPECT_EQ(600, screen->GetScreenImage()->mHeight);
    EXPECT_EQ(static_cast<Image*>(screen->GetScreenImage()), app.mWidgetManager->mImage);
    EXPECT_TRUE(app.mPlatform->Redraw(nullptr));
    // The test server's desktop is 1024 x 768, so an 800 x 600 full-screen mode is not the desktop
    // resolution.
    EXPECT_FALSE(screen->IsDesktopResolution()) << "800 x 600 on a 1024 x 768 desktop";

    // A message box over full screen: the window comes back first.
    app.BeginPopup();
    EXPECT_TRUE(app.mIsWindowed);
    EXPECT_TRUE(app.mIsPhysWindowed);
    EXPECT_FALSE(app.mInPopup);
    app.EndPopup();
    // The count stays at 1000 after the popup, so going back to a window added no further sleep.
    EXPECT_EQ(1000u, clock.mSlept) << "only the first display settles";

    // The clock is declared after the app, so it is destroyed first; the app is pointed back at
    // the default time source so it doesn't keep the address of a destroyed clock.
    app.mTimeSource = TimeSource::GetDefault();
    app.mPlatform->DestroyDisplay();

    // Full screen at the desktop's own size switches no mode.
    {
        SDLDisplay desktop(&app);
        desktop.mIs3D = false;
        DisplayMode mode;
        // 1024 x 768 equals the server's desktop, so full screen at this size switches no mode and
        // IsDesktopResolution is true.
        mode.mWidth = 1024;
        mode.mHeight = 768;
        mode.mIsWindowed = false;
        ASSERT_EQ(0, desktop.Init(mode)) << desktop.mErrorString;
        EXPECT_TRUE(desktop.IsDesktopResolution());
    }
    PlixTest::PlatResetRegistry();
}

} // namespace
