// The story screen: it loads the "Story" group, puts up the story dialog as
// dialog 11, and frees both story groups when it goes; its links skip the
// story or go back to the map.
#include <gtest/gtest.h>

#include "ScreenTestKit.h"
#include "framework/graphics/Font.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/screens/StoryDialog.h"
#include "game/screens/StoryScreen.h"

using namespace Plix;
using namespace PlixTest;

namespace {

class StoryScreenTest : public ::testing::Test {
protected:
    // Each test stops at once when the kit failed to load, and the resource manager's error text
    // is reported.
    void SetUp() override { ASSERT_TRUE(mKit.mLoaded) << mKit.Resources()->GetErrorText(); }

    GameScreenKit mKit;
};

TEST_F(StoryScreenTest, GroupsAreLoadedAndFreedWithTheScreen)
{
    // The first pass uses story 2 and the second uses ending story 8. Each pass starts by checking
    // that "Story" is not loaded, so a screen that leaves the group loaded fails the next pass.
    for (bool ending : {false, true}) {
        ASSERT_FALSE(mKit.Resources()->IsGroupLoaded("Story"));
        mKit.Profile()->SetShowStory(true);
        std::unique_ptr<StoryScreen> screen(new StoryScreen(&mKit.mServices, ending ? 8 : 2, false));
        EXPECT_TRUE(mKit.Resources()->IsGroupLoaded("Story"));
        // Making the screen clears the profile's show-story flag that was set just before.
        EXPECT_FALSE(mKit.Profile()->GetShowStory());
        screen->Resize(0, 0, 800, 600);
        mKit.mApp->mWidgetManager->AddWidget(screen.get());
        StoryDialog* dialog = screen->GetStoryDialog();
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(StoryDialog::kDialogId, dialog->mId);
        EXPECT_EQ(100, dialog->mX);
        EXPECT_EQ(20, dialog->mY);
        EXPECT_EQ(StoryDialog::kWidth, dialog->mWidth);
        EXPECT_EQ(StoryDialog::kHeight, dialog->mHeight);
        EXPECT_EQ(ending ? 8 : 2, dialog->mStoryNum);
        // Only the ending reaches the space scene. Moving to its last panel sets mEndStory and
        // loads "StoryEnd", so removal must free both groups.
        if (ending) {
            // The ending's last panels show the scene in space.
            dialog->SetStoryNum(8, dialog->mNumPanels - 1);
            EXPECT_TRUE(dialog->mEndStory);
            EXPECT_TRUE(mKit.Resources()->IsGroupLoaded("StoryEnd"));
        }
        // Removing the screen from the widget manager also takes dialog 11 away and frees both
        // groups.
        mKit.mApp->mWidgetManager->RemoveWidget(screen.get());
        EXPECT_EQ(nullptr, mKit.mApp->GetDialog(StoryDialog::kDialogId));
        EXPECT_FALSE(mKit.Resources()->IsGroupLoaded("Story"));
        EXPECT_FALSE(mKit.Resources()->IsGroupLoaded("StoryEnd"));
        mKit.mApp->ProcessSafeDeleteList();
    }
}

TEST_F(StoryScreenTest, SkipFinishesTheStoryAndTheMapLinkLeadsToTheMap)
{
    struct Case {
        int story;
        bool replay;
        const char* next;
    };
    // Each case gives a story number, the replay flag and the last service call expected after
    // skip. For example, story 5 not replayed gives "map:0:6", and story 8 replayed gives
    // "credits:1".
    const Case cases[] = {{0, false, "begin"}, {0, true, "map:0:-1"}, {5, false, "map:0:6"}, {8, true, "credits:1"}};
    for (const Case& c : cases) {
        std::unique_ptr<StoryScreen> screen(new StoryScreen(&mKit.mServices, c.story, c.replay));
        mKit.mApp->mWidgetManager->AddWidget(screen.get());
        screen->ButtonDepress(StoryScreen::ID_SKIP);
        EXPECT_EQ(c.next, mKit.mServices.Last()) << c.story;
        mKit.mApp->mWidgetManager->RemoveWidget(screen.get());
        mKit.mApp->ProcessSafeDeleteList();
    }
    // This screen is never added to the widget manager. The map link still answers while hidden,
    // and skip finds no dialog.
    std::unique_ptr<StoryScreen> screen(new StoryScreen(&mKit.mServices, 1, false));
    EXPECT_FALSE(screen->mMapLink->mVisible);
    screen->ButtonDepress(StoryScreen::ID_MAP);
    EXPECT_EQ("map:1:-1", mKit.mServices.Last());
    // Without its dialog, skip does nothing.
    const size_t calls = mKit.mServices.mCalls.size();
    screen->ButtonDepress(StoryScreen::ID_SKIP);
    EXPECT_EQ(calls, mKit.mServices.mCalls.size());
}

TEST_F(StoryScreenTest, LinksSitInTheBottomCorners)
{
    StoryScreen screen(&mKit.mServices, 1, false);
    // On an 800 by 600 screen, the skip link ends 20 pixels from the right and 15 from the bottom.
    // The map link starts 20 pixels from the left.
    EXPECT_EQ(780, screen.mSkipLink->mX + screen.mSkipLink->mWidth);
    EXPECT_EQ(585, screen.mSkipLink->mY + screen.mSkipLink->mHeight);
    EXPECT_EQ(20, screen.mMapLink->mX);
    EXPECT_EQ(585, screen.mMapLink->mY + screen.mMapLink->mHeight);
    EXPECT_EQ(0, screen.mSkipLink->mUnderlineSize);
    // The link's height is the medium font's height plus 10, and it has no underline.
    EXPECT_EQ(FONT_MEDIUM->GetHeight() + 10, screen.mSkipLink->mHeight);
}

} // namespace
