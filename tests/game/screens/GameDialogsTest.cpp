// The customer introduction and the trophy dialog: customer indexes are
// clamped, a long description pushes the picture down; the trophy dialog's
// size follows what it shows and it draws at most four trophies.
#include "ScreenTestEnv.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/foundation/Localizer.h"
#include "game/resources/ResourceTables.h"
#include "game/rules/TrophyMgr.h"
#include "game/screens/BeginLevelCharWidget.h"
#include "game/board/CustomerAnim.h"
#include "game/screens/CustomerIntroDialog.h"
#include "game/screens/TrophyDialog.h"
#include "support/FontTestKit.h"
#include "support/TextContrastKit.h"

#include <sstream>

using namespace Plix;
using namespace PlixTest;

namespace {

class GameDialogsTest : public ScreenTest {
protected:
    // Draws the trophy dialog showing the first `count` trophies as newly
    // won; returns the y its drawing ended at.
    int DrawNewTrophies(int count)
    {
        TrophyMgr* mgr = mApp->mTrophyMgr.get();
        mgr->newTrophies.clear();
        for (int i = 0; i < count; ++i)
            mgr->newTrophies.push_back(mgr->trophies[i]);
        TrophyDialog dialog(0, 0, mgr);
        MemoryImage target(mApp.get());
        target.Create(dialog.mWidth, dialog.mHeight);
        Graphics g(&target);
        dialog.mZoomDir = 0;
        dialog.Draw(&g);
        mgr->newTrophies.clear();
        return dialog.mDrawY;
    }
};

TEST_F(GameDialogsTest, CustomerIndexIsClamped)
{
    struct Case {
        int given;
        int shown;
    };
    const Case cases[] = {{-5, 0}, {0, 0}, {7, 7}, {20, 20}, {21, 20}, {400, 20}};
    for (const Case& c : cases) {
        CustomerIntroDialog dialog(c.given);
        EXPECT_EQ(c.shown, dialog.mCustomer) << c.given;
        EXPECT_EQ(StrLookup(48 + 3 * c.shown), dialog.mName) << c.given;
        EXPECT_EQ(StrLookup(50 + 3 * c.shown), dialog.mLikes) << c.given;
    }
    // The dog-bag customer carries its dog and sits further right when new.
    CustomerIntroDialog dog(20);
    EXPECT_EQ(23, dog.mNewOffsetX);
    EXPECT_EQ(StrLookup(111), dog.mTypeText);
    ASSERT_TRUE(dog.mAnim) << "the dog is the customer animation of picture 333";
    EXPECT_EQ(333 - 311, dog.mAnim->mCustomerNum);
    CustomerIntroDialog ninja(19);
    EXPECT_EQ(0, ninja.mNewOffsetX);
    EXPECT_FALSE(ninja.mAnim);
    // Shown again for another customer, the dialog lets the dog go.
    dog.Init(4);
    EXPECT_FALSE(dog.mAnim);
}

TEST_F(GameDialogsTest, DialogIsAsLargeAsItsContent)
{
    CustomerIntroDialog dialog(3);
    EXPECT_EQ(dialog.mContentBottom + 100, dialog.mHeight);
    EXPECT_EQ(dialog.mCelRect.mWidth + 480, dialog.mWidth);
    // The picture never stands above y 120: the content reaches below it.
    EXPECT_GE(dialog.mContentBottom, 120 - 9 + dialog.mCelRect.mHeight + 21);
}

TEST_F(GameDialogsTest, BeginLevelPanelNeedsAPortrait)
{
    CustomerIntroDialog info(0);
    Graphics measure;
    EXPECT_EQ(225, info.DrawBeginLevel(&measure, 0, 0, 595, 225));
    BeginLevelCharWidget portrait(nullptr, 5, true);
    info.SetCharWidget(&portrait);
    EXPECT_EQ(5, info.mCustomer);
    EXPECT_EQ(&portrait, info.mCharWidget);

    // The portrait stands on a lit wall, not on a flat grey card: light at
    // the top, deeper at the bottom, beside the picture on either side.
    MemoryImage panel;
    panel.Create(595, 225);
    {
        Graphics g(&panel);
        info.DrawBeginLevel(&g, 0, 0, 595, 225);
    }
    const uint32_t* bits = panel.GetBits();
    for (int x : {37, 218}) {
        SCOPED_TRACE(x);
        const uint32_t top = bits[32 * 595 + x] & 0xFFFFFF;
        const uint32_t bottom = bits[184 * 595 + x] & 0xFFFFFF;
        EXPECT_NE(0xBBBBBBu, top);
        EXPECT_NE(0xBBBBBBu, bottom);
        EXPECT_GT(Luminance(top), Luminance(bottom) + 0.05) << std::hex << top << " over " << bottom;
    }
}

TEST_F(GameDialogsTest, TrophyDialogSizeFollowsWhatItShows)
{
    TrophyMgr* mgr = mApp->mTrophyMgr.get();
    ASSERT_NE(nullptr, mgr);
    ASSERT_GE(mgr->GetNumTrophies(), 5);
    struct Case {
        int trophies;
        int score;
        int width;
        int height;
    };
    const Case cases[] = {{0, 0, 600, 300}, {0, 500, 600, 300}, {1, 0, 720, 490}, {2, 500, 720, 570}};
    for (const Case& c : cases) {
        mgr->newTrophies.clear();
        for (int i = 0; i < c.trophies; ++i)
            mgr->newTrophies.push_back(mgr->trophies[i]);
        TrophyDialog dialog(0, c.score, mgr);
        EXPECT_EQ(c.width, dialog.mWidth) << c.trophies << " " << c.score;
        EXPECT_EQ(c.height, dialog.mHeight) << c.trophies << " " << c.score;
        EXPECT_EQ(c.score > 0, dialog.mShowRank);
    }
    mgr->newTrophies.clear();
}

TEST_F(GameDialogsTest, AtMostFourNewTrophiesAreDrawn)
{
    TrophyMgr* mgr = mApp->mTrophyMgr.get();
    for (int i = 0; i < 5; ++i)
        mgr->trophies[i]->image.reset();
    const int end = DrawNewTrophies(5);
    // The fifth trophy's picture was never made.
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(nullptr, mgr->trophies[i]->image.get()) << i;
    EXPECT_EQ(nullptr, mgr->trophies[4]->image.get());
    // The line under the trophies: header line 110, rows, 230 later.
    EXPECT_GT(end, 110 + 230);
}

// Under each trophy's picture its title stands in the tiny font, word by
// word as the 140-pixel box wraps it.
TEST_F(GameDialogsTest, UnderEachNewTrophyStandsItsTitle)
{
    TrophyMgr* mgr = mApp->mTrophyMgr.get();
    ASSERT_NE(nullptr, mgr);
    FontTestKit::RecordingFont tiny;
    tiny.mCharWidth = 6;
    Font* const oldTiny = FONT_TINY;
    FONT_TINY = &tiny;
    DrawNewTrophies(3);
    FONT_TINY = oldTiny;
    std::string written;
    for (const auto& drawn : tiny.mDrawn)
        written += drawn.mText + " ";
    for (int i = 0; i < 3; ++i) {
        const TrophyInfo* trophy = mgr->trophies[i].get();
        ASSERT_FALSE(trophy->name.empty()) << i;
        std::istringstream words(trophy->name);
        std::string word;
        while (words >> word)
            EXPECT_NE(std::string::npos, written.find(word)) << trophy->name;
    }
}

} // namespace
