// Shared set-up of the screen tests: the game's application object (without
// a window) started from the built resource folder, so that the string
// table, the item catalogue, the menu choices and the level lists are the
// real ones; a player whose career the test sets; and stepping of the
// widget manager.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/app/GameAppKit.h"
#include "framework/foundation/Common.h"
#include "framework/widgets/WidgetManager.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/MyProfileMgr.h"
#include "support/PlatformTestKit.h"

namespace PlixTest {

class ScreenTest : public ::testing::Test {
protected:
    std::unique_ptr<PlatTempDir> mHome;
    std::unique_ptr<PlatEnv> mHomeEnv;
    std::string mOldCwd;
    std::unique_ptr<TestGameApp> mApp;
    Plix::FlipwickProfile* mProfile = nullptr; // owned by the profile manager

    void SetUp() override
    {
        mHome.reset(new PlatTempDir());
        mHomeEnv.reset(new PlatEnv("HOME", mHome->Path().c_str()));
        mOldCwd = Plix::GetCurDir();
        Plix::ChangeDir(FLIPWICK_RESOURCE_DIR);
        mApp.reset(new TestGameApp());
        mApp->InitPropertiesHook();
        mProfile = dynamic_cast<Plix::FlipwickProfile*>(mApp->mProfileMgr->CreateProfile("Tester"));
        ASSERT_NE(nullptr, mProfile);
        mApp->mProfileMgr->SetCurProfile(mProfile);
    }

    void TearDown() override
    {
        // The application deletes its dialogs; the tests remove their screens.
        mApp->ProcessSafeDeleteList();
        mApp.reset();
        Plix::ChangeDir(mOldCwd);
    }

    // The player stands on a level of the first career (the map's choice).
    void SetLevel(int level, int maxLevel)
    {
        mProfile->mStoryIndex = 0;
        mProfile->SetCurMaxLevel(maxLevel);
        mProfile->mPlayLevel = level;
    }

    // Runs n updates of the widget manager.
    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            mApp->mWidgetManager->UpdateFrame();
    }
};

} // namespace PlixTest
