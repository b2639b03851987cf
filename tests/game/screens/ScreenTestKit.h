// The game's data for screen tests without a window: the application reads
// the built resource folder (settings, strings, stories, level lists), binds
// the groups loaded at start-up and plays with one player; the screens talk to a recorder
// that notes every change of screen they ask for.
#pragma once

#include <cctype>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/app/AppGraphicsServices.h"
#include "framework/app/ResourceManager.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/SDLImage.h"
#include "framework/foundation/Common.h"
#include "framework/widgets/Widget.h"
#include "game/app/GameAppKit.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/MyProfileMgr.h"
#include "game/resources/Resources.h"
#include "game/screens/ScreenServices.h"
#include "support/NativeDisplayTestSupport.h"
#include "support/PlatformTestKit.h"

namespace PlixTest {

// The screens' application: the real one for data, a recorder for changes of screen.
class RecordingServices : public Plix::ScreenServices {
public:
    Plix::MyApp* mApp = nullptr;
    Plix::StoryParser* mStories = nullptr; // in place of the application's when set
    std::vector<std::string> mCalls;

    void ShowMainMenu() override { mCalls.push_back("menu"); }
    void ShowCreditsScreen(bool replay) override { mCalls.push_back(Join("credits", replay)); }
    bool ShowStoryScreen(int story, bool replay) override
    {
        mCalls.push_back(Join("story", story, replay));
        return true;
    }
    void ShowBeginLevelScreen() override { mCalls.push_back("begin"); }
    void ShowMapScreen(bool checkStory, int stage) override { mCalls.push_back(Join("map", checkStory, stage)); }
    Plix::PlixAppBase* GetAppBase() override { return mApp; }
    Plix::FlipwickProfile* GetCurProfile() override { return mApp->GetCurProfile(); }
    Plix::LevelParser* GetLevelParser() override { return mApp->GetLevelParser(); }
    Plix::StoryParser* GetStoryParser() override { return mStories ? mStories : mApp->GetStoryParser(); }

    std::string Last() const { return mCalls.empty() ? std::string() : mCalls.back(); }

private:
    template <class... T> static std::string Join(const char* name, T... values)
    {
        std::ostringstream out;
        out << name;
        ((out << ":" << values), ...);
        return out.str();
    }
};

// A platform whose images are made for a display without a window.
class DisplayFakePlatform : public Plix::AppFakePlatform {
public:
    DisplayFakePlatform(Plix::PlixAppBase* app, Plix::NativeDisplay* display) : AppFakePlatform(app), mDisplay(display)
    {}
    Plix::NativeImage* CreateNativeImage() override { return new Plix::SDLImage(mDisplay); }

    Plix::NativeDisplay* mDisplay; // not owned
};

// Runs in the built resource folder with a fresh settings folder.
class GameScreenKit {
public:
    GameScreenKit()
        : mXdg("XDG_DATA_HOME", (mSettings.Path() + "xdg").c_str()), mOldCwd(Plix::GetCurDir()),
          mDisplay(MakeDisplay(Format::RGB888))
    {
        Plix::ChangeDir(FLIPWICK_RESOURCE_DIR);
        mApp.reset(new TestGameApp());
        DisplayFakePlatform* platform = new DisplayFakePlatform(mApp.get(), mDisplay.get());
        mApp->mPlatform.reset(platform);
        mApp->mFake = platform;
        if (mApp->mGraphicsServices)
            mApp->mGraphicsServices->mDisplay = mDisplay.get();
        Plix::ImageLib::EnableAllDecoders();
        mApp->InitPropertiesHook();
        mLoaded = mApp->mResourceManager->ParseResourcesFile("properties/resources.xml") &&
                  mApp->mResourceManager->LoadResources("Init") &&
                  Plix::ExtractInitResources(mApp->mResourceManager.get()) &&
                  mApp->mResourceManager->LoadResources("LoadingThread") &&
                  Plix::ExtractLoadingThreadResources(mApp->mResourceManager.get()) &&
                  mApp->mResourceManager->LoadResources("Map") &&
                  Plix::ExtractMapResources(mApp->mResourceManager.get());
        mApp->mProfileMgr->SetCurProfile(mApp->mProfileMgr->CreateProfile("Tester"));
        mServices.mApp = mApp.get();
    }
    ~GameScreenKit()
    {
        mApp.reset();
        // The application's resource manager freed the pictures and fonts it
        // loaded: no resource global may go on pointing at them.
        for (int id = 0; id < Plix::kNumResources; ++id) {
            if (Plix::Image** image = Plix::GetImageRefById(id))
                *image = nullptr;
            if (Plix::Font** font = Plix::GetFontRefById(id))
                *font = nullptr;
        }
        Plix::ChangeDir(mOldCwd);
    }
    GameScreenKit(const GameScreenKit&) = delete;
    GameScreenKit& operator=(const GameScreenKit&) = delete;

    Plix::FlipwickProfile* Profile() { return mApp->GetCurProfile(); }
    Plix::ResourceManager* Resources() { return mApp->mResourceManager.get(); }

    PlatTempDir mSettings;
    PlatEnv mXdg;
    std::string mOldCwd;
    std::unique_ptr<TestDisplay> mDisplay;
    std::unique_ptr<TestGameApp> mApp;
    RecordingServices mServices;
    bool mLoaded = false;
};

// Draws the visible children of a widget over what the widget drew, each at
// its place (as the widget manager would, without their own children).
inline void DrawChildren(Plix::Graphics& g, Plix::Widget& parent)
{
    for (Plix::Widget* child : parent.mWidgets) {
        if (!child->mVisible)
            continue;
        g.PushState();
        g.Translate(child->mX, child->mY);
        child->Draw(&g);
        g.PopState();
    }
}

// With PLIX_FRAME_DIR set, a picture the test drew is written there as
// <name>.png, to be looked at; characters of the name other than letters,
// digits, '-' and '_' become '_'.
inline void SaveScreenPicture(Plix::MemoryImage& picture, std::string name)
{
    const char* dir = std::getenv("PLIX_FRAME_DIR");
    if (!dir)
        return;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-' && ch != '_')
            ch = '_';
    Plix::ImageLib::Image shot;
    shot.mWidth = picture.mWidth;
    shot.mHeight = picture.mHeight;
    const size_t count = static_cast<size_t>(picture.mWidth) * static_cast<size_t>(picture.mHeight);
    shot.mBits = new uint32_t[count];
    const uint32_t* bits = picture.GetBits();
    for (size_t i = 0; i < count; ++i)
        shot.mBits[i] = bits[i] | 0xFF000000u;
    Plix::ImageLib::WritePNGImage(std::string(dir) + "/" + name + ".png", &shot);
}

} // namespace PlixTest
