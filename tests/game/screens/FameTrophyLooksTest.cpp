// The hall of fame's trophy page as a player sees it: trophies not yet won
// still tell apart, though the table gives whole rows of them one shape.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreenTestKit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/WidgetManager.h"
#include "game/rules/TrophyMgr.h"
#include "game/screens/FameScreen.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// The recorder, with the application's trophies and high scores.
class FameServices : public RecordingServices {
public:
    TrophyMgr* GetTrophyMgr() override { return mApp->GetTrophyMgr(); }
    HighScoreMgr* GetHighScoreMgr() override { return mApp->GetHighScoreMgr(); }
};

class FameTrophyLooksTest : public ::testing::Test {
protected:
    GameScreenKit mKit;
    FameServices mServices;

    void SetUp() override
    {
        ASSERT_TRUE(mKit.mLoaded);
        mServices.mApp = mKit.mApp.get();
        TrophyMgr* trophies = mKit.mApp->GetTrophyMgr();
        ASSERT_NE(nullptr, trophies);
        if (trophies->trophies.empty()) {
            ASSERT_TRUE(trophies->InitTrophies()) << trophies->errorText;
        }
    }

    // A trophy slot drawn alone on a blank picture.
    static std::unique_ptr<MemoryImage> DrawSlot(FameScreen& screen, int slot)
    {
        std::unique_ptr<MemoryImage> target(new MemoryImage());
        target->Create(kSize, kSize);
        Graphics g(target.get());
        screen.DrawTrophyInfo(&g, screen.mTrophies[slot].get(), 0, 0, false, slot);
        SaveScreenPicture(*target, "fame_trophy_slot" + std::to_string(slot));
        return target;
    }

    // Pixels that differ between two pictures in the rows above the titles.
    static int Difference(MemoryImage& a, MemoryImage& b)
    {
        int differ = 0;
        for (int y = 0; y < 105; ++y)
            for (int x = 0; x < kSize; ++x)
                if (a.GetBits()[y * kSize + x] != b.GetBits()[y * kSize + x])
                    ++differ;
        return differ;
    }

    static const int kSize = 200;
};

TEST_F(FameTrophyLooksTest, TrophiesNotYetWonOfOneShapeStillLookDifferent)
{
    FameScreen::mPage = FameScreen::PAGE_TROPHIES;
    FameScreen::mTrophyPage = 0;
    FameScreen screen(&mServices);
    screen.Resize(0, 0, 800, 600);
    mKit.mApp->mWidgetManager->AddWidget(&screen);
    // The whole page, to be looked at.
    {
        MemoryImage page;
        page.Create(800, 600);
        Graphics g(&page);
        screen.Draw(&g);
        DrawChildren(g, screen);
        SaveScreenPicture(page, "fame_trophy_page");
    }
    // The first page: the customer count trophies, all of one shape in three
    // metals; the seventh has a laurel as well.
    for (int slot : {0, 3, 6})
        ASSERT_NE(nullptr, screen.mTrophies[slot].get()) << slot;
    ASSERT_EQ(screen.mTrophies[0]->shape, screen.mTrophies[3]->shape);
    ASSERT_EQ(screen.mTrophies[0]->shape, screen.mTrophies[6]->shape);
    for (int slot : {0, 3, 6})
        ASSERT_FALSE(screen.IsTrophyWon(slot)) << slot;
    std::unique_ptr<MemoryImage> bronze = DrawSlot(screen, 0);
    std::unique_ptr<MemoryImage> silver = DrawSlot(screen, 3);
    std::unique_ptr<MemoryImage> laurel = DrawSlot(screen, 6);
    EXPECT_GT(Difference(*bronze, *silver), 500);
    EXPECT_GT(Difference(*silver, *laurel), 500);
    mKit.mApp->mWidgetManager->RemoveWidget(&screen);
}

} // namespace
