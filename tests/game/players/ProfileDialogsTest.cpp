// The player dialogs with the profile manager behind them: creating,
// renaming, deleting and choosing players, the name cleaning, the error
// dialogs that keep a dialog open, the chooser's list, and the keyboard focus
// given back when the last dialog closes.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "../players/ProfileFileKit.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/MyProfileMgr.h"
#include "game/players/MyProfileUserDialog.h"
#include "game/players/ProfileNameDialog.h"
#include "support/AppTestKit.h"
#include "support/DialogTestKit.h"
#include "support/TextContrastKit.h"
#include "support/WidgetTestKit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/DialogSkin.h"
#include "framework/widgets/EditWidget.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/ScrollbarWidget.h"
#include "framework/widgets/WidgetHelpers.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;
using PlixTest::BoxFont;
using PlixTest::DialogTestApp;

namespace {

class BoxSkin : public DialogSkin {
public:
    BoxFont mFont;
    BoxSkin()
    {
        DefInit();
        mLinesFont.Set(&mFont, false);
        mLabelFont.Set(&mFont, false);
        mHeaderFont.Set(&mFont, false);
    }
};

class ProfileDialogsTest : public PlayerFiles::ProfileFolderTest {
protected:
    DialogTestApp app;
    WidgetManager* wm = nullptr;
    std::unique_ptr<MyProfileMgr> mgr;
    AppRecordingWidget screen{0, 0, 800, 600};

    void SetUp() override
    {
        PlayerFiles::ProfileFolderTest::SetUp();
        Profile::mApp = &app;
        wm = app.mWidgetManager.get();
        PlixTest::ReadyManager(wm);
        DialogSkin::mDefSkin = new BoxSkin();
        app.ReadyLoop();
        wm->AddWidget(&screen);
        wm->SetFocus(&screen);
        mgr.reset(new MyProfileMgr(&app, &FlipwickProfile::Factory));
    }
    void TearDown() override
    {
        for (auto& entry : app.mDialogMap)
            wm->RemoveWidget(entry.second);
        wm->RemoveAllWidgets();
        app.ProcessSafeDeleteList();
        mgr.reset();
        DialogSkin::StaticDestroy();
        Profile::mApp = nullptr;
        PlayerFiles::ProfileFolderTest::TearDown();
    }

    ProfileNameDialog* NameDialog(int id) { return dynamic_cast<ProfileNameDialog*>(app.GetDialog(id)); }
    ProfileUserDialog* Chooser() { return dynamic_cast<ProfileUserDialog*>(app.GetDialog(0)); }
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        ProfileUserDialog* chooser = Chooser();
        for (int i = 0; chooser && i < chooser->mListWidget->GetLineCount(); ++i)
            lines.push_back(chooser->mListWidget->GetStringAt(i));
        return lines;
    }
    // Types the text and presses Enter in the name dialog of that id.
    void Enter(int id, const std::string& text)
    {
        ProfileNameDialog* dialog = NameDialog(id);
        ASSERT_NE(dialog, nullptr);
        dialog->mEdit->SetText(text, true);
        dialog->EditWidgetText(0, text);
    }
    std::string ErrorHeader()
    {
        Dialog* error = app.GetDialog(ProfileMgr::DIALOG_ERROR);
        return error != nullptr ? error->mDialogHeader : std::string();
    }
    void CloseError()
    {
        Dialog* error = app.GetDialog(ProfileMgr::DIALOG_ERROR);
        ASSERT_NE(error, nullptr);
        error->ButtonDepress(Dialog::ID_FOOTER);
        app.ProcessSafeDeleteList();
    }
};

TEST_F(ProfileDialogsTest, CreatingAPlayer)
{
    mgr->DoCreateProfileDialog(false, nullptr);
    ProfileNameDialog* dialog = NameDialog(ProfileMgr::DIALOG_CREATE);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->mDialogHeader, "New Player");
    EXPECT_EQ(dialog->mDialogLines, "Please enter your name.");
    EXPECT_EQ(dialog->GetRect(), TRect<int>((800 - 450) / 2, 100, 450, 260));
    EXPECT_EQ(dialog->mEdit->mMaxChars, Profile::mMaxChars);
    EXPECT_EQ(wm->mFocusWidget, dialog->mEdit);

    // Spaces only: refused, the dialog stays.
    Enter(ProfileMgr::DIALOG_CREATE, "   ");
    EXPECT_EQ(ErrorHeader(), "Enter Name");
    EXPECT_EQ(app.GetDialog(ProfileMgr::DIALOG_ERROR)->mDialogLines,
              "Enter your name to create a new player profile for storing saved games.");
    EXPECT_TRUE(mgr->mProfileList.empty());
    CloseError();
    EXPECT_EQ(wm->mFocusWidget, NameDialog(ProfileMgr::DIALOG_CREATE)->mEdit) << "back to the name field";

    // Cancelling while nobody exists: a player must be made.
    NameDialog(ProfileMgr::DIALOG_CREATE)->ButtonDepress(Dialog::ID_CANCEL);
    EXPECT_EQ(ErrorHeader(), "Enter Name");
    ASSERT_NE(NameDialog(ProfileMgr::DIALOG_CREATE), nullptr);
    CloseError();

    Enter(ProfileMgr::DIALOG_CREATE, "  Big  Chef  ");
    app.ProcessSafeDeleteList();
    EXPECT_EQ(NameDialog(ProfileMgr::DIALOG_CREATE), nullptr);
    ASSERT_NE(mgr->GetCurProfile(), nullptr);
    EXPECT_EQ(mgr->GetCurProfile()->mName, "Big Chef");
    EXPECT_EQ(wm->mFocusWidget, &screen) << "the focus goes back where it was";

    // Another player of the same name in other letters.
    mgr->DoCreateProfileDialog(false, nullptr);
    Enter(ProfileMgr::DIALOG_CREATE, "big chef");
    EXPECT_EQ(ErrorHeader(), "Name Conflict");
    EXPECT_EQ(mgr->mProfileList.size(), 1u);
    CloseError();
    // With a player present, cancel just closes.
    NameDialog(ProfileMgr::DIALOG_CREATE)->ButtonDepress(Dialog::ID_CANCEL);
    EXPECT_EQ(NameDialog(ProfileMgr::DIALOG_CREATE), nullptr);
}

TEST_F(ProfileDialogsTest, ChooserLinesHaveRoomAroundTheirLetters)
{
    // Each line's box (the selection box of a selected line) holds its
    // letters with at least 4 pixels above and below, and whole lines fill
    // the list's page.
    for (const char* name : {"Ann", "Bob", "Cy"})
        mgr->CreateProfile(name);
    mgr->DoProfileDialog();
    ProfileUserDialog* chooser = Chooser();
    ASSERT_NE(chooser, nullptr);
    ListWidget* list = chooser->mListWidget;
    ASSERT_NE(list->mFont, nullptr);
    const int fontHeight = list->mFont->GetHeight();
    const int itemHeight = list->GetItemHeight();
    EXPECT_GE((itemHeight - fontHeight) / 2, 4) << "item " << itemHeight << ", font " << fontHeight;
    EXPECT_GE(list->mHeight, 3 * itemHeight) << "the three players fit without scrolling";
}

TEST_F(ProfileDialogsTest, ChooserListEndsOnWholeLinesClearOfItsButtons)
{
    // Laid out as the game lays it out (dialog insets, 42-pixel buttons, a
    // list frame reaching 12 pixels below the list): the frame stays at
    // least 6 pixels above the create button, and the list ends under its
    // last whole line, so that no half line is cut at the frame; with few
    // players and with enough to need the scroll bar.
    class FramedSkin : public BoxSkin {
    public:
        FramedSkin()
        {
            mDialogButtonImage.Set(PlixTest::SolidImage(96, 3 * 42, 0xFFC8372A).release(), true);
            mInnerWindowImage.Set(PlixTest::SolidImage(36, 36, 0xFF3AA6A0).release(), true);
            mInnerWindowInsets = Insets(-9, -10, 11, 12);
        }
        void DialogInit(SimpleDialog* dialog) override { dialog->mContentInsets = Insets(48, 48, 48, 36); }
    };
    DialogSkin::StaticDestroy();
    DialogSkin::mDefSkin = new FramedSkin();
    struct Case {
        int players;
        bool scrolls;
    };
    const Case cases[] = {{3, false}, {30, true}};
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players");
        for (; made < c.players; ++made)
            mgr->CreateProfile("Player " + std::to_string(made));
        mgr->DoProfileDialog();
        ProfileUserDialog* chooser = Chooser();
        ASSERT_NE(chooser, nullptr);
        ListWidget* list = chooser->mListWidget;
        const int fontHeight = list->mFont->GetHeight();
        const int itemHeight = list->GetItemHeight();
        EXPECT_GE(itemHeight - fontHeight, 8) << "room around the letters";
        EXPECT_EQ((list->mHeight - 8) % itemHeight, 0) << "list " << list->mHeight << ", line " << itemHeight;
        EXPECT_EQ(list->mPageSize, (list->mHeight - 8) / itemHeight);
        const int frameBottom = list->mY + list->mHeight + 12;
        EXPECT_LE(frameBottom + 6, chooser->mCreateButton->mY);
        // Still inset by 10 on the left, at the top and on the right.
        const int top = chooser->mContentInsets.mTop + chooser->mHeaderFont->GetHeight() + chooser->mSpaceAfterHeader;
        EXPECT_EQ(list->mY, top + 10);
        EXPECT_EQ(list->mX, chooser->mContentInsets.mLeft + 10);
        EXPECT_EQ(c.scrolls, chooser->mScrollbar->mVisible);
        const int right = chooser->mScrollbar->mVisible ? chooser->mScrollbar->mX + chooser->mScrollbar->mWidth
                                                        : list->mX + list->mWidth;
        EXPECT_EQ(right, chooser->mWidth - chooser->mContentInsets.mRight - 10);
        if (c.scrolls) {
            EXPECT_EQ(chooser->mScrollbar->mY, list->mY);
            EXPECT_EQ(chooser->mScrollbar->mHeight, list->mHeight);
        }
        chooser->ButtonDepress(Dialog::ID_NO);
        app.ProcessSafeDeleteList();
        ASSERT_EQ(Chooser(), nullptr);
    }
}

TEST_F(ProfileDialogsTest, ChooserListsRenamesAndChooses)
{
    for (const char* name : {"cy", "Ann", "Bob"})
        mgr->CreateProfile(name);
    mgr->SetCurProfile(mgr->GetProfile("Bob", true));
    mgr->DoProfileDialog();
    ProfileUserDialog* chooser = Chooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_NE(dynamic_cast<MyProfileUserDialog*>(chooser), nullptr);
    EXPECT_EQ(chooser->mWidth, 500);
    EXPECT_EQ(chooser->mHeight, 500);
    EXPECT_EQ(chooser->mListWidget->mJustify, 1);
    EXPECT_EQ(Lines(), std::vector<std::string>({"Ann", "Bob", "cy"})) << "sorted without regard to case";
    EXPECT_EQ(chooser->GetName(), "Bob") << "the current player is selected";
    EXPECT_EQ(wm->mFocusWidget, chooser->mListWidget);
    // Rename and delete stand in a row over OK and Cancel, the create button
    // over both, under the list (they are the dialog's children, the dialog's
    // own buttons lie in the window: they stood off by the dialog's place).
    const int gap = chooser->mYesButton->mHeight + chooser->mButtonGap;
    EXPECT_EQ(chooser->mX + chooser->mRenameButton->mX, chooser->mYesButton->mX);
    EXPECT_EQ(chooser->mY + chooser->mRenameButton->mY, chooser->mYesButton->mY - gap);
    EXPECT_EQ(chooser->mX + chooser->mDeleteButton->mX, chooser->mNoButton->mX);
    EXPECT_EQ(chooser->mRenameButton->mY, chooser->mDeleteButton->mY);
    EXPECT_EQ(chooser->mCreateButton->mY, chooser->mRenameButton->mY - gap);
    EXPECT_EQ(chooser->mX + chooser->mCreateButton->mX + chooser->mCreateButton->mWidth,
              chooser->mNoButton->mX + chooser->mNoButton->mWidth);
    EXPECT_GE(chooser->mCreateButton->mY, chooser->mListWidget->mY + chooser->mListWidget->mHeight);

    // Rename Bob: the field starts with the name, all of it selected.
    chooser->ButtonDepress(ProfileUserDialog::BUTTON_RENAME);
    ProfileNameDialog* rename = NameDialog(ProfileMgr::DIALOG_RENAME);
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->mDialogHeader, "Rename Player");
    EXPECT_EQ(rename->mWidth, 530);
    EXPECT_EQ(rename->mEdit->mString, "Bob");
    EXPECT_EQ(rename->mEdit->mHilitePos, 0);
    EXPECT_EQ(rename->mEdit->mCursorPos, 3);

    Enter(ProfileMgr::DIALOG_RENAME, "ann");
    EXPECT_EQ(ErrorHeader(), "Name Conflict");
    CloseError();
    // A name that cleans to nothing is refused here as well.
    Enter(ProfileMgr::DIALOG_RENAME, "    ");
    EXPECT_EQ(ErrorHeader(), "Enter Name");
    CloseError();
    EXPECT_EQ(mgr->GetProfile("Bob", false)->mName, "Bob");

    mgr->mDirty = false;
    Enter(ProfileMgr::DIALOG_RENAME, "  BOB  the  Cook ");
    app.ProcessSafeDeleteList();
    EXPECT_EQ(NameDialog(ProfileMgr::DIALOG_RENAME), nullptr);
    EXPECT_EQ(mgr->GetCurProfile()->mName, "BOB the Cook");
    EXPECT_TRUE(mgr->mDirty);
    EXPECT_EQ(Lines(), std::vector<std::string>({"Ann", "BOB the Cook", "cy"}));
    EXPECT_EQ(chooser->GetName(), "BOB the Cook");
    EXPECT_EQ(wm->mFocusWidget, chooser->mListWidget) << "the chooser takes the focus back";

    // Renaming to the same name in other letters is allowed.
    chooser->ButtonDepress(ProfileUserDialog::BUTTON_RENAME);
    Enter(ProfileMgr::DIALOG_RENAME, "bob the cook");
    EXPECT_EQ(mgr->GetCurProfile()->mName, "bob the cook");

    // Choosing another player and confirming.
    chooser->mListWidget->SetSelect(0);
    chooser->ButtonDepress(Dialog::ID_OK);
    app.ProcessSafeDeleteList();
    EXPECT_EQ(Chooser(), nullptr);
    EXPECT_EQ(mgr->GetCurProfile()->mName, "Ann");
    EXPECT_EQ(wm->mFocusWidget, &screen);
}

TEST_F(ProfileDialogsTest, DeletingPlayers)
{
    for (const char* name : {"Ann", "Bob", "Cy"})
        mgr->CreateProfile(name);
    mgr->SetCurProfile(mgr->GetProfile("Ann", true));
    mgr->DoProfileDialog();
    ProfileUserDialog* chooser = Chooser();
    ASSERT_NE(chooser, nullptr);

    // The last line: after it goes, the line above is selected.
    chooser->mListWidget->SetSelect(2);
    chooser->ButtonDepress(ProfileUserDialog::BUTTON_DELETE);
    Dialog* confirm = app.GetDialog(ProfileMgr::DIALOG_DELETE);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->mDialogHeader, "Delete Player?");
    EXPECT_EQ(confirm->mDialogLines, "Are you sure that you want to delete Cy?");
    EXPECT_EQ(confirm->mYesButton->mLabel, "Delete");
    EXPECT_EQ(confirm->mX, chooser->mX + (chooser->mWidth - confirm->mWidth) / 2);
    EXPECT_EQ(confirm->mY, chooser->mY + 40);
    confirm->ButtonDepress(Dialog::ID_NO);
    EXPECT_EQ(mgr->mProfileList.size(), 3u);

    chooser->ButtonDepress(ProfileUserDialog::BUTTON_DELETE);
    app.GetDialog(ProfileMgr::DIALOG_DELETE)->ButtonDepress(Dialog::ID_YES);
    EXPECT_EQ(mgr->mProfileList.size(), 2u);
    EXPECT_EQ(Lines(), std::vector<std::string>({"Ann", "Bob"}));
    EXPECT_EQ(chooser->GetName(), "Ann") << "the current player stays selected";

    // Deleting the current player makes the neighbour current.
    chooser->mListWidget->SetSelect(0);
    chooser->ButtonDepress(ProfileUserDialog::BUTTON_DELETE);
    app.GetDialog(ProfileMgr::DIALOG_DELETE)->ButtonDepress(Dialog::ID_YES);
    ASSERT_NE(mgr->GetCurProfile(), nullptr);
    EXPECT_EQ(mgr->GetCurProfile()->mName, "Bob");
    EXPECT_EQ(chooser->GetName(), "Bob");

    // The only player: nobody is left and the create dialog opens.
    chooser->ButtonDepress(ProfileUserDialog::BUTTON_DELETE);
    app.GetDialog(ProfileMgr::DIALOG_DELETE)->ButtonDepress(Dialog::ID_YES);
    EXPECT_EQ(mgr->GetCurProfile(), nullptr);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(chooser->GetName(), "");
    EXPECT_NE(NameDialog(ProfileMgr::DIALOG_CREATE), nullptr);

    // Creating from there closes the chooser as well.
    EXPECT_EQ(chooser->mListWidget->mSelectIdx, -1);
    Enter(ProfileMgr::DIALOG_CREATE, "Dee");
    app.ProcessSafeDeleteList();
    EXPECT_EQ(Chooser(), nullptr);
    EXPECT_EQ(mgr->GetCurProfile()->mName, "Dee");
    EXPECT_EQ(mgr->GetCurProfile()->mId, 4);
}

TEST_F(ProfileDialogsTest, AChooserWithoutACurrentPlayerSelectsNothing)
{
    for (const char* name : {"Ann", "Bob"})
        mgr->CreateProfile(name);
    ASSERT_EQ(mgr->GetCurProfile(), nullptr);
    mgr->DoProfileDialog();
    ASSERT_NE(Chooser(), nullptr);
    EXPECT_EQ(Chooser()->mListWidget->mSelectIdx, -1);
    EXPECT_EQ(Chooser()->GetName(), "");
    // OK with nothing selected leaves no current player.
    Chooser()->ButtonDepress(Dialog::ID_OK);
    EXPECT_EQ(mgr->GetCurProfile(), nullptr);
}

TEST_F(ProfileDialogsTest, TheNameFieldLimitsCharactersAndWidth)
{
    struct Case {
        int maxChars;
        size_t kept;
    };
    // 7 pixels a character: 250 pixels hold 35 characters.
    const Case cases[] = {{30, 30}, {40, 35}};
    const int saved = Profile::mMaxChars;
    for (const Case& c : cases) {
        Profile::mMaxChars = c.maxChars;
        mgr->DoCreateProfileDialog(false, nullptr);
        ProfileNameDialog* dialog = NameDialog(ProfileMgr::DIALOG_CREATE);
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < 50; ++i)
            dialog->mEdit->KeyChar((char)('a' + i % 26));
        EXPECT_EQ(dialog->mEdit->mString.size(), c.kept) << "limit " << c.maxChars;
        app.KillDialog(ProfileMgr::DIALOG_CREATE);
        app.ProcessSafeDeleteList();
    }
    Profile::mMaxChars = saved;
}

TEST_F(ProfileDialogsTest, TheNameFieldStandsOutOnTheDialog)
{
    // Drawn on the dialog, the field must read as a place to type: a frame
    // around it that stands out from the panel, dark letters on its white,
    // and a selection whose letters can be read.
    using PlixTest::Contrast;
    using PlixTest::Luminance;
    auto rgb = [](const Color& c) { return static_cast<uint32_t>((c.mRed << 16) | (c.mGreen << 8) | c.mBlue); };
    for (bool rename : {false, true}) {
        SCOPED_TRACE(rename ? "rename" : "create");
        if (rename) {
            mgr->CreateProfile("Ada");
            mgr->DoRenameProfileDialog("Ada");
        } else {
            mgr->DoCreateProfileDialog(false, nullptr);
        }
        const int id = rename ? ProfileMgr::DIALOG_RENAME : ProfileMgr::DIALOG_CREATE;
        ProfileNameDialog* dialog = NameDialog(id);
        ASSERT_NE(dialog, nullptr);
        EditWidget* edit = dialog->mEdit;
        EXPECT_GE(Contrast(Luminance(rgb(edit->GetColor(EditWidget::COLOR_TEXT))),
                           Luminance(rgb(edit->GetColor(EditWidget::COLOR_BKG)))),
                  7.0);
        EXPECT_GE(Contrast(Luminance(rgb(edit->GetColor(EditWidget::COLOR_HILITE_TEXT))),
                           Luminance(rgb(edit->GetColor(EditWidget::COLOR_HILITE)))),
                  4.5);

        MemoryImage shot;
        shot.Create(dialog->mWidth, dialog->mHeight);
        // The game's cream panel under whatever the dialog draws itself.
        uint32_t* bits = shot.GetBits();
        for (int i = 0; i < dialog->mWidth * dialog->mHeight; ++i)
            bits[i] = 0xFFFBF1DC;
        shot.BitsChanged();
        {
            Graphics g(&shot);
            dialog->Draw(&g);
        }
        const int midY = edit->mY + edit->mHeight / 2;
        const uint32_t panel = GetPixelFromImage(&shot, edit->mX - 12, midY) & 0xFFFFFF;
        // Left, right, above and below the field, just outside its box.
        const int around[][2] = {{edit->mX - 2, midY},
                                 {edit->mX + edit->mWidth + 1, midY},
                                 {edit->mX + edit->mWidth / 2, edit->mY - 2},
                                 {edit->mX + edit->mWidth / 2, edit->mY + edit->mHeight + 1}};
        for (const auto& at : around) {
            const uint32_t rim = GetPixelFromImage(&shot, at[0], at[1]) & 0xFFFFFF;
            EXPECT_GE(Contrast(Luminance(rim), Luminance(panel)), 3.0) << "at " << at[0] << "," << at[1];
        }
        app.KillDialog(id);
        app.ProcessSafeDeleteList();
    }
}

TEST_F(ProfileDialogsTest, NoticesAboutThePlayersFilesShowWhenTheGameSaysAndAFailedSaveIsToldOnce)
{
    // A damaged list, and a player's file of that list.
    PlayerFiles::WriteFile(Path("users.dat"), {2, 0, 0, 0, 7});
    PlayerFiles::WriteFile(Path("user5.dat"), {109, 0, 0, 0, 3});
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(mgr->Load("Player"));
    EXPECT_EQ(app.GetDialog(ProfileMgr::DIALOG_NOTICE), nullptr) << "nothing shows before the game says so";

    mgr->ShowNotices();
    Dialog* notice = app.GetDialog(ProfileMgr::DIALOG_NOTICE);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsModal());
    EXPECT_EQ(notice->mDialogHeader, "Saved Games");
    const std::string listText = "The list of players could not be read, so a new list was started. The old list is "
                                 "kept in the file users.dat.damaged.";
    EXPECT_EQ(notice->mDialogLines, listText);
    EXPECT_EQ(wm->mFocusWidget, notice);

    // While it is up, the damaged list's player comes back under her name
    // and her file is found damaged too: both texts in the one dialog.
    mgr->mProfileList.push_back(SmartPtr<Profile>(FlipwickProfile::Factory()));
    mgr->mProfileList.back()->mId = 5;
    mgr->mProfileList.back()->mName = "Ann";
    mgr->GetProfile("Ann", true);
    app.ProcessSafeDeleteList();
    notice = app.GetDialog(ProfileMgr::DIALOG_NOTICE);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->mDialogLines, listText + "\n\nThe progress of Ann could not be read, so Ann starts afresh. The "
                                               "old progress is kept in the file user5.dat.damaged.");
    EXPECT_EQ(app.mDialogList.size(), 1u);

    notice->ButtonDepress(Dialog::ID_FOOTER);
    app.ProcessSafeDeleteList();
    EXPECT_EQ(app.GetDialog(ProfileMgr::DIALOG_NOTICE), nullptr);
    EXPECT_TRUE(mgr->mNotices.empty());
    EXPECT_EQ(wm->mFocusWidget, &screen) << "the focus goes back where it was";

    // A save that fails is told at once, the first time only.
    ASSERT_EQ(mkdir(Path("users.dat.tmp").c_str(), 0700), 0);
    mgr->mDirty = true;
    EXPECT_FALSE(mgr->Save());
    notice = app.GetDialog(ProfileMgr::DIALOG_NOTICE);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->mDialogLines, "Your progress could not be saved. Please check that the disk has free space and "
                                    "that the game may write to its folder; the game tries again at its next save.");
    notice->ButtonDepress(Dialog::ID_FOOTER);
    app.ProcessSafeDeleteList();
    EXPECT_FALSE(mgr->Save());
    EXPECT_EQ(app.GetDialog(ProfileMgr::DIALOG_NOTICE), nullptr);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Could not write '" + Path("users.dat") + "'"), std::string::npos) << err;
    ASSERT_EQ(rmdir(Path("users.dat.tmp").c_str()), 0);
    EXPECT_TRUE(mgr->Save());
}

} // namespace
