// What the play field asks of the layers around it, answered inside the
// running application: whether the board shown is paused while its level is
// played, the restaurant's room picture kept over a restart of the level, and
// the board's texts made again when the string table is read again.
#include <gtest/gtest.h>

#include <string>

#include "GameAppKit.h"
#include "game/screens/ScreenTestKit.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Dialog.h"
#include "game/app/MySimpleOptionsDialog.h"
#include "game/board/Board.h"
#include "game/board/TutorialMgr2.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameHelpers.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "game/rules/LevelSettings.h"

using namespace Plix;
using namespace PlixTest;

namespace {

constexpr int kOptionsDialogId = 5;
constexpr int kKeyF1 = 112;

// The game with its pictures, on the board of the given level of the
// player's career, shown through the application's transition.
class PlayFieldSeamsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mKit.mLoaded);
        mApp = mKit.mApp.get();
        mApp->mHasFocus = true;
    }

    Board* ShowLevel(int level)
    {
        mKit.Profile()->SetCurMaxLevel(20);
        mKit.Profile()->mPlayLevel = level;
        mApp->ShowBoard(nullptr);
        RunTransition(*mApp);
        return mApp->mBoard;
    }

    // Closes whatever the level start opened (introductions, the tutorial).
    void CloseDialogs()
    {
        while (!mApp->mDialogMap.empty())
            mApp->KillDialog(mApp->mDialogMap.begin()->first);
        mApp->ProcessSafeDeleteList();
    }

    GameScreenKit mKit;
    TestGameApp* mApp = nullptr;
};

// The belt and the item machine hide their items while the board is paused
// during play: they ask whether the board is paused and its level playing.
TEST_F(PlayFieldSeamsTest, PausedAndPlayingFollowsTheBoardShown)
{
    EXPECT_FALSE(BoardIsPausedAndPlaying()) << "no board";
    Board* board = ShowLevel(16);
    ASSERT_NE(nullptr, board);
    ASSERT_TRUE(board->mActive) << "the level runs";
    CloseDialogs();
    EXPECT_FALSE(BoardIsPausedAndPlaying()) << "playing, not paused";

    // The board's menu button opens the options over the running level.
    board->ButtonDepress(0);
    ASSERT_NE(nullptr, mApp->GetDialog(kOptionsDialogId));
    EXPECT_TRUE(BoardIsPausedAndPlaying()) << "the options dialog pauses the level";
    CloseDialogs();

    board->mPaused = true;
    EXPECT_TRUE(BoardIsPausedAndPlaying()) << "paused by the player";
    mApp->mHasFocus = false;
    board->mPaused = false;
    EXPECT_TRUE(BoardIsPausedAndPlaying()) << "paused by the lost focus";
    board->mActive = false;
    EXPECT_FALSE(BoardIsPausedAndPlaying()) << "paused, but the level is over";
}

// A restart sets the level up again: the room and the sky of the same
// restaurant are kept, not read again; another room replaces them.
TEST_F(PlayFieldSeamsTest, RoomPictureIsReadOnlyWhenTheRoomChanges)
{
    struct Case {
        int level;     // the level restarted
        bool kept;     // the pictures of the level before stay
    };
    const Case cases[] = {{3, true}, {0, true}, {1, false}, {4, true}, {16, false}};
    Board* board = ShowLevel(0);
    ASSERT_NE(nullptr, board);
    for (const Case& c : cases) {
        CloseDialogs();
        Image* pictures[3] = {gDinerImage, gCloudImage1, gCloudImage2};
        ASSERT_NE(nullptr, gDinerImage) << c.level;
        // The picture read is marked: its name in capitals names the same file.
        std::string marked[3];
        for (int i = 0; i < 3; ++i) {
            if (pictures[i] == nullptr)
                continue;
            marked[i] = StringToUpper(pictures[i]->mFilePath);
            pictures[i]->mFilePath = marked[i];
        }
        mKit.Profile()->mPlayLevel = c.level;
        board->ButtonDepress(0);
        mApp->DialogButtonDepress(kOptionsDialogId, MySimpleOptionsDialog::ID_RESTART);
        ASSERT_EQ(board, mApp->mBoard);
        ASSERT_TRUE(board->mActive) << c.level;
        ASSERT_NE(nullptr, gDinerImage) << c.level;
        const std::string room = "images/diners/" + board->mLevelSettings->mRoomImage;
        if (c.kept) {
            EXPECT_EQ(marked[0], gDinerImage->mFilePath) << "level " << c.level << ": the room was read again";
            EXPECT_EQ(marked[1], gCloudImage1 != nullptr ? gCloudImage1->mFilePath : "") << c.level;
            EXPECT_EQ(marked[2], gCloudImage2 != nullptr ? gCloudImage2->mFilePath : "") << c.level;
        } else {
            EXPECT_EQ(room, gDinerImage->mFilePath) << "level " << c.level << ": the new room";
        }
        EXPECT_EQ(StringToUpper(room), StringToUpper(gDinerImage->mFilePath)) << c.level;
    }
}

// F1 (with the debug keys) reads the string table again: the board makes
// its menu button again with the new text.
TEST_F(PlayFieldSeamsTest, StringReloadMakesTheBoardsMenuButtonAgain)
{
    Board* board = ShowLevel(16);
    ASSERT_NE(nullptr, board);
    CloseDialogs();
    ASSERT_NE(nullptr, board->mMenuButton);
    const std::string label = StrLookup(25);
    EXPECT_EQ(label, board->mMenuButton->mLabel);
    board->mMenuButton->mLabel = "before the reload";

    mApp->UpdateFrames();
    EXPECT_EQ("before the reload", board->mMenuButton->mLabel) << "nothing was read again";

    mApp->mDebugKeysEnabled = true;
    gCheatAllowed = true;
    mApp->DebugKeyDown(kKeyF1);
    gCheatAllowed = false;
    mApp->UpdateFrames();
    ASSERT_NE(nullptr, board->mMenuButton);
    EXPECT_EQ(label, board->mMenuButton->mLabel);
    EXPECT_EQ(board, board->mMenuButton->mParent);
    EXPECT_EQ(1, static_cast<int>(board->mWidgets.size())) << "the old button went";

    // A finished level has no tutorial to show again.
    board->mActive = false;
    ASSERT_FALSE(board->GetTutorialMgr()->IsActive());
    gCheatAllowed = true;
    mApp->DebugKeyDown(kKeyF1);
    gCheatAllowed = false;
    mApp->UpdateFrames();
    EXPECT_FALSE(board->GetTutorialMgr()->IsActive());
}

} // namespace
