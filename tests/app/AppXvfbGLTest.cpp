// A whole run of a small application drawing through OpenGL on an X server
// of the test's own (Xvfb with GLX, Mesa's software renderer): without stored
// settings the window opens in 3D mode, images are drawn as textures, images
// deleted while the display runs leave the renderer's set, and the
// application shuts down cleanly, leaving no 3D setting behind. Skipped with
// the reason when no X server or no OpenGL can be had.
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

#include "framework/graphics/ImageLock.h"
#include "framework/app/MessageBox.h"
#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Registry.h"
#include "framework/graphics/GL3DInterface.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/NativeImage.h"
#include "support/GLTestKit.h"
#include "support/PlatformTestKit.h"
#include "support/ResourceTestKit.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;
using PlixTest::PlatEnv;
using PlixTest::PlatTempDir;

namespace {

// Fills the screen and draws the images it is given, every tick.
class ImageWidget : public Widget {
public:
    Image* mImage = nullptr;
    Image* mSharedImage = nullptr;
    int mDraws = 0;

    void Update() override { MarkDirty(); }
    void Draw(Graphics* g) override
    {
        ++mDraws;
        g->SetColor(Color(40, 90, 200));
        g->FillRect(0, 0, mWidth, mHeight);
        if (mImage)
            g->DrawImage(mImage, 20, 20);
        if (mSharedImage)
            g->DrawImage(mSharedImage, 80, 20);
    }
};

// The OpenGL driver keeps a few allocations that it never frees; closing the
// display unloads it, after which they can no longer be told from ours. The
// drivers loaded now stay loaded, so the leak report can name them.
void KeepGLDriversLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("_dri.so") != std::string::npos)
                dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

bool InRendererSet(NativeDisplay* display, MemoryImage* image)
{
    GL3DInterface* gl = display ? dynamic_cast<GL3DInterface*>(display->m3DInterface) : nullptr;
    if (!gl)
        return false;
    ImageCritLock lock;
    return gl->mImageSet.count(image) != 0;
}

class GLApp : public PlixAppBase {
public:
    ImageWidget mWidget;
    std::string mSharedPath;         // a PNG the run takes as a shared image
    MemoryImage* mImage = nullptr;   // deleted during the run
    SharedImageRef mShared;          // let go of during the run
    MemoryImage* mDeleted = nullptr; // the deleted image's address, not used otherwise
    MemoryImage* mReleased = nullptr;
    int mUpdates = 0;
    int mPresents = 0;
    bool mWas3D = false;
    bool mImageWasTextured = false;
    bool mSharedWasTextured = false;
    bool mDeletedLeftRenderer = false;
    bool mReleasedLeftRenderer = false;
    bool mSharedKeptUntilTick = false;

    GLApp()
    {
        mCompanyName = "Zeptu";
        mProdName = "Flipwick2";
        mTitle = "Flipwick 2 OpenGL Test";
        mRegKey = "Zeptu\\Flipwick2";
        mWidth = 800;
        mHeight = 600;
        mColorDepth = 32;
        mNoSoundNeeded = true;
    }
    ~GLApp() override
    {
        mWidgetManager->RemoveWidget(&mWidget);
        delete mImage; // a run that ended early
    }

    void InitHook() override
    {
        mWas3D = mDDInterface && mDDInterface->mIs3D;
        mWidget.Resize(0, 0, mWidth, mHeight);
        mWidgetManager->AddWidget(&mWidget);
        mShowFPS = true;

        mImage = mPlatform->CreateNativeImage();
        mImage->Create(32, 16);
        uint32_t* bits = mImage->GetBits();
        for (int i = 0; i < 32 * 16; ++i)
            bits[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
        mImage->BitsChanged();
        mWidget.mImage = mImage;

        mShared = GetSharedImage(mSharedPath);
        mWidget.mSharedImage = static_cast<NativeImage*>(mShared);
    }

    void UpdateFrames() override
    {
        PlixAppBase::UpdateFrames();
        ++mUpdates;
        if (mUpdates == 10) {
            mImageWasTextured = InRendererSet(mDDInterface, mImage);
            mSharedWasTextured = InRendererSet(mDDInterface, static_cast<NativeImage*>(mShared));
            mWidget.mImage = nullptr;
            mDeleted = mImage;
            delete mImage;
            mImage = nullptr;
            mDeletedLeftRenderer = !InRendererSet(mDDInterface, mDeleted);
        }
        if (mUpdates == 20) {
            mWidget.mSharedImage = nullptr;
            mReleased = static_cast<NativeImage*>(mShared);
            mShared.Release();
            mSharedKeptUntilTick = InRendererSet(mDDInterface, mReleased);
        }
        if (mUpdates == 21)
            mReleasedLeftRenderer = !InRendererSet(mDDInterface, mReleased);
        if (mUpdates == 40)
            Shutdown();
    }

    bool DrawDirtyStuff() override
    {
        bool presented = PlixAppBase::DrawDirtyStuff();
        if (presented)
            ++mPresents;
        return presented;
    }
};

// A box on the test's own server would wait for a click that never comes:
// boxes are recorded and answered with the default button at once.
class BoxRecorder {
public:
    BoxRecorder()
    {
        SetMessageBoxHandler([this](const char* title, const char* message, const char*, const char*, const char*) {
            mBoxes.push_back(std::string(title) + ": " + message);
            return 1;
        });
    }
    // Back to the test programs' own boxes, which answer at once.
    ~BoxRecorder()
    {
        SetMessageBoxHandler([](const char*, const char*, const char*, const char*, const char*) { return 1; });
    }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    std::vector<std::string> mBoxes;
};

int StoredSetting(const char* name)
{
    return PlixTest::PlatStoredNumber("SOFTWARE\\Zeptu\\Flipwick2", name);
}

TEST(AppXvfbGLTest, WithoutStoredSettingsTheWindowOpensWithOpenGLAndShutsDownCleanly)
{
    PlixTest::XvfbServer server;
    std::string why;
    if (!server.Start(why))
        GTEST_SKIP() << "no X server for OpenGL: " << why;
    PlatTempDir dir;
    const std::string oldCwd = GetCurDir();
    PlatEnv display("DISPLAY", server.Display().c_str());
    PlatEnv driver("SDL_VIDEODRIVER", "x11");
    PlatEnv software("LIBGL_ALWAYS_SOFTWARE", "1");
    PlatEnv xdg("XDG_DATA_HOME", (dir.Path() + "xdg").c_str());
    const std::string resources = dir.MakeDir("resources");
    PlatEnv res("FLIPWICK_RESOURCES", resources.c_str());
    ResourceTestKit::WritePng(resources + "tile.png", 24, 12, ResourceTestKit::PositionPixel);
    PlixTest::PlatResetRegistry();
    BoxRecorder boxes;

    GLApp* app = new GLApp();
    app->mSharedPath = resources + "tile.png";
    app->Init();
    ASSERT_TRUE(app->mInitialized);
    if (!app->mWas3D) {
        const std::string reason = app->mDDInterface ? app->mDDInterface->mErrorString : std::string("no display");
        delete app;
        PlixTest::PlatResetRegistry();
        ChangeDir(oldCwd);
        GTEST_SKIP() << "OpenGL (GLX) cannot be had under Xvfb: " << reason;
    }
    KeepGLDriversLoaded();
    EXPECT_FALSE(app->mUserChanged3DSetting);
    ASSERT_NE(nullptr, app->mWidget.mSharedImage) << "the shared image was read";

    app->Start();

    EXPECT_TRUE(app->mShutdown);
    EXPECT_GE(app->mUpdates, 40);
    EXPECT_GE(app->mPresents, 1);
    EXPECT_GE(app->mWidget.mDraws, 1);
    EXPECT_TRUE(app->mImageWasTextured) << "drawn through the renderer";
    EXPECT_TRUE(app->mSharedWasTextured);
    EXPECT_TRUE(app->mDeletedLeftRenderer) << "a deleted image leaves the renderer's set at once";
    EXPECT_TRUE(app->mSharedKeptUntilTick) << "a released shared image lives until the tick's clean-up";
    EXPECT_TRUE(app->mReleasedLeftRenderer);
    EXPECT_EQ(nullptr, app->mSharedImageMap->Find(resources + "tile.png", ""));
    // The display's clean-up at the end walks the renderer's set: only live images are left in it.
    delete app;
    EXPECT_TRUE(boxes.mBoxes.empty()) << testing::PrintToString(boxes.mBoxes);

    PlixTest::PlatResetRegistry();
    RegistryFileOpen(dir.Path() + "xdg/Zeptu/Flipwick2/registry.bin");
    EXPECT_EQ(0, StoredSetting("InProgress")) << "a clean end";
    EXPECT_EQ(-12345, StoredSetting("Is3D")) << "an unchanged setting is not stored";
    PlixTest::PlatResetRegistry();
    ChangeDir(oldCwd);
}

} // namespace
