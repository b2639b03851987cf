// The dialog registry, the application as the dialogs' listener, waiting for
// a dialog's result, and the message boxes with their popup bracket.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/AppTestKit.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {
namespace {

// Fixture with an 800 by 600 screen and a direct pointer to the app's widget manager, so tests can
// check whether a dialog is in the widget tree.
class AppDialogTest : public ::testing::Test {
protected:
    AppTestApp app;
    WidgetManager* wm = nullptr;

    void SetUp() override
    {
        app.mWidth = 800;
        app.mHeight = 600;
        wm = app.mWidgetManager.get();
        // Aligns the app's last time check with the test clock before any test advances it.
        app.mLastTimeCheck = app.mClock.mNow;
    }

    // Builds a dialog that is not yet registered, with button mode 1 and a two-line body. The
    // caller must pass it to AddDialog or free it.
    Dialog* Make(int id, bool modal = false)
    {
        return app.NewDialog(id, modal, "Header", "Line one\nLine two", "Footer", 1);
    }
};

// Make leaves the width unset, so AddDialog gives it 400 and centres it across the 800-wide
// screen: x = (800 - 400) / 2 = 200. The height comes from GetPreferredHeight for that width, and
// the dialog is hooked to the app as its listener.
TEST_F(AppDialogTest, DialogWithoutWidthIsCentredOnTheScreen)
{
    Dialog* dialog = Make(7);
    int preferred = dialog->GetPreferredHeight(400);
    app.AddDialog(7, dialog);
    EXPECT_EQ(dialog->mWidth, 400);
    EXPECT_EQ(dialog->mX, 200);
    EXPECT_EQ(dialog->mY, 120);
    EXPECT_EQ(dialog->mHeight, preferred);
    EXPECT_GT(preferred, 0);
    EXPECT_EQ(app.GetDialog(7), dialog);
    EXPECT_TRUE(wm->HasWidget(dialog));
    EXPECT_EQ(dialog->mDialogListener, &app);

    // A dialog that already has a size keeps its rect. The one-argument AddDialog takes the id
    // from the dialog itself, since GetDialog(8) finds it.
    Dialog* sized = Make(8);
    sized->Resize(10, 20, 300, 100);
    app.AddDialog(sized);
    EXPECT_EQ(sized->GetRect(), TRect<int>(10, 20, 300, 100));
    EXPECT_EQ(app.GetDialog(8), sized);
}

// Registering a new dialog under id 1 takes the old one out of the tree at once. The old one is
// only queued on the safe-delete list, and ProcessSafeDeleteList destroys it.
TEST_F(AppDialogTest, AddingUnderAUsedIdReplacesTheOldDialogLater)
{
    int deleted = 0;
    // Counts destructions through a caller-owned int, so the test can see exactly when the
    // replaced dialog is deleted.
    struct CountedDialog : Dialog {
        int* mCounter;
        CountedDialog(int id, int* counter) : Dialog(nullptr, nullptr, id, false, "", "", "", 0), mCounter(counter) {}
        ~CountedDialog() override { ++*mCounter; }
    };
    auto* first = new CountedDialog(1, &deleted);
    app.AddDialog(1, first);
    app.AddDialog(2, Make(2));
    Dialog* second = Make(1);
    app.AddDialog(1, second);

    EXPECT_EQ(app.GetDialog(1), second);
    EXPECT_EQ(app.GetDialogCount(), 2);
    EXPECT_EQ(app.mDialogList.size(), 2u);
    EXPECT_FALSE(wm->HasWidget(first));
    EXPECT_EQ(deleted, 0) << "deleted later, not at once";
    app.ProcessSafeDeleteList();
    EXPECT_EQ(deleted, 1);
}

// Adding the very object that is already registered must not queue it for deletion, or the
// registry would keep a pointer to a freed dialog.
TEST_F(AppDialogTest, AddingTheRegisteredObjectAgainKeepsIt)
{
    Dialog* dialog = Make(3);
    app.AddDialog(dialog);
    app.AddDialog(dialog);
    app.ProcessSafeDeleteList();
    EXPECT_EQ(app.GetDialog(3), dialog);
    EXPECT_TRUE(app.mSafeDeleteList.empty());
    EXPECT_TRUE(wm->HasWidget(dialog));
    EXPECT_EQ(app.mDialogList.size(), 1u);
}

// For a modal dialog, DoDialog builds the dialog, registers it and makes it the manager's base
// modal widget, and the app logs ModalOpen.
TEST_F(AppDialogTest, DoDialogRegistersTheNewDialog)
{
    Dialog* dialog = app.DoDialog(4, true, "H", "L", "F", 2);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(app.GetDialog(4), dialog);
    EXPECT_EQ(dialog->mId, 4);
    EXPECT_TRUE(dialog->IsModal());
    EXPECT_EQ(dialog->mButtonMode, 2);
    EXPECT_EQ(dialog->mDialogHeader, "H");
    EXPECT_EQ(wm->mBaseModalWidget, dialog);
    EXPECT_TRUE(app.Logged("ModalOpen"));
}

// Checks the order of steps in KillDialog: the modal-close hook runs while the dialog's entry is
// still the last one on the pre-modal stack. Only after that is the base modal widget cleared.
TEST_F(AppDialogTest, KillingAModalDialogClosesBeforeTheModalStackDropsIt)
{
    Dialog* dialog = app.DoDialog(5, true, "", "", "", 0);
    Widget* modalAtClose = nullptr;
    // The dialog has left the manager by then, but its modal entry is still on the stack.
    app.mOnModalClose = [&] {
        modalAtClose = wm->mPreModalInfoList.empty() ? nullptr : wm->mPreModalInfoList.back().mBaseModalWidget;
    };
    EXPECT_TRUE(app.KillDialog(5));
    EXPECT_EQ(modalAtClose, dialog);
    EXPECT_EQ(wm->mBaseModalWidget, nullptr);
    EXPECT_EQ(app.GetDialog(5), nullptr);
    EXPECT_EQ(app.GetDialogCount(), 0);
    // Killing an id that is no longer registered returns false.
    EXPECT_FALSE(app.KillDialog(5)) << "an id not registered";
}

// With both flags false, KillDialog only drops the id from the registry. The dialog stays in the
// tree and is not queued, so the test removes and deletes it itself.
TEST_F(AppDialogTest, KillWithoutRemovalOnlyUnregisters)
{
    Dialog* dialog = Make(6);
    app.AddDialog(dialog);
    EXPECT_TRUE(app.KillDialog(6, false, false));
    EXPECT_EQ(app.GetDialog(6), nullptr);
    EXPECT_TRUE(wm->HasWidget(dialog));
    EXPECT_TRUE(app.mSafeDeleteList.empty());
    wm->RemoveWidget(dialog);
    delete dialog;
}

// Killing a dialog that was never answered leaves its result at 0. One answered with ID_NO keeps
// 1001.
TEST_F(AppDialogTest, KilledDialogKeepsItsResultOrReportsZero)
{
    Dialog* pending = Make(1);
    Dialog* answered = Make(2);
    app.AddDialog(pending);
    app.AddDialog(answered);
    answered->ButtonDepress(Dialog::ID_NO);
    app.KillDialog(1);
    app.KillDialog(answered);
    EXPECT_EQ(pending->mResult, 0);
    EXPECT_EQ(answered->mResult, 1001);
    // Frees both killed dialogs, which sit on the safe-delete list.
    app.ProcessSafeDeleteList();
}

// Worked mapping for dialog id 5: button 1000 reports app button 2000 + 5 = 2005, and 1001 reports
// 3000 + 5 = 3005. Buttons 1002 and 999 report nothing, and press and depress map the same way.
TEST_F(AppDialogTest, DialogButtonsMapToTheApplicationsButtonIds)
{
    struct Case {
        int button;
        std::vector<int> ids;
    } cases[] = {{1000, {2005}}, {1001, {3005}}, {1002, {}}, {999, {}}};
    for (const Case& c : cases) {
        app.mButtonPresses.clear();
        app.mButtonDepresses.clear();
        app.DialogButtonPress(5, c.button);
        app.DialogButtonDepress(5, c.button);
        EXPECT_EQ(app.mButtonPresses, c.ids) << c.button;
        EXPECT_EQ(app.mButtonDepresses, c.ids) << c.button;
    }
}

// The result starts at 0x7FFFFFFF as the unanswered mark. A press reports 2000 + 9 = 2009 to the
// app, but only a depress of a button from 1000 to 1002 sets the result.
TEST_F(AppDialogTest, ReleasedButtonSetsTheResultAndTellsTheListener)
{
    Dialog* dialog = Make(9);
    app.AddDialog(dialog);
    EXPECT_EQ(dialog->mResult, 0x7FFFFFFF);
    dialog->ButtonPress(Dialog::ID_YES);
    EXPECT_EQ(dialog->mResult, 0x7FFFFFFF) << "a press alone decides nothing";
    EXPECT_EQ(app.mButtonPresses, std::vector<int>({2009}));
    dialog->ButtonDepress(5);
    EXPECT_EQ(dialog->mResult, 0x7FFFFFFF) << "only the buttons 1000-1002 answer";
    dialog->ButtonDepress(Dialog::ID_FOOTER);
    EXPECT_EQ(dialog->mResult, 1002);
}

// WaitForResult runs app update steps until a button is released. Here the third update depresses
// YES, so the wait returns 1000 after exactly 3 updates. Passing true kills the dialog before
// returning, and ProcessSafeDeleteList then frees it.
TEST_F(AppDialogTest, WaitForResultRunsStepsUntilAButtonIsReleased)
{
    Dialog* dialog = Make(11);
    app.AddDialog(dialog);
    app.mOnUpdate = [&] {
        if (app.mUpdateCount == 3)
            dialog->ButtonDepress(Dialog::ID_YES);
    };
    app.mClock.Advance(100);
    EXPECT_EQ(dialog->WaitForResult(true), 1000);
    EXPECT_EQ(app.mUpdateCount, 3);
    EXPECT_EQ(app.GetDialog(11), nullptr) << "killed on the way out";
    app.ProcessSafeDeleteList();
}

// The handler answers and then kills the dialog during the wait. The wait must still return the
// answer, 1001, rather than stop with no result.
TEST_F(AppDialogTest, WaitForResultSurvivesAHandlerThatKillsTheDialog)
{
    Dialog* dialog = Make(12);
    app.AddDialog(dialog);
    app.mOnUpdate = [&] {
        if (app.mUpdateCount == 2) {
            dialog->ButtonDepress(Dialog::ID_NO);
            app.KillDialog(12); // deleted before the wait looks again
        }
    };
    app.mClock.Advance(100);
    EXPECT_EQ(dialog->WaitForResult(true), 1001);
    EXPECT_EQ(app.GetDialogCount(), 0);
}

// Removing the dialog from the tree ends the wait with the result untouched. Passing false leaves
// it registered, so the test kills and frees it.
TEST_F(AppDialogTest, WaitForResultEndsWhenTheDialogLeavesTheTree)
{
    Dialog* dialog = Make(13);
    app.AddDialog(dialog);
    app.mOnUpdate = [&] { wm->RemoveWidget(dialog); };
    app.mClock.Advance(100);
    EXPECT_EQ(dialog->WaitForResult(false), 0x7FFFFFFF);
    EXPECT_EQ(app.GetDialog(13), dialog);
    app.KillDialog(13);
    app.ProcessSafeDeleteList();
}

// A non-fatal popup shows one platform box captioned "FATAL ERROR" with flags 16. Once the string
// table has a FATAL_ERROR entry, that entry replaces the caption, and wide text is stored as
// narrow.
TEST_F(AppDialogTest, FatalPopupShowsTheErrorBox)
{
    app.Popup("Something broke", false);
    ASSERT_EQ(app.mFake->mBoxes.size(), 1u);
    EXPECT_EQ(app.mFake->mBoxes[0].mText, "Something broke");
    EXPECT_EQ(app.mFake->mBoxes[0].mCaption, "FATAL ERROR");
    EXPECT_EQ(app.mFake->mBoxes[0].mFlags, 16u);

    app.SetString("FATAL_ERROR", L"Fehler");
    app.Popup(std::wstring(L"Wide text"), false);
    ASSERT_EQ(app.mFake->mBoxes.size(), 2u);
    EXPECT_EQ(app.mFake->mBoxes[1].mCaption, "Fehler");
    EXPECT_EQ(app.mFake->mBoxes[1].mText, "Wide text");
}

// After Shutdown a non-fatal popup shows no box at all.
TEST_F(AppDialogTest, PopupDuringShutdownShowsNothing)
{
    app.Shutdown();
    app.Popup("late", false);
    EXPECT_TRUE(app.mFake->mBoxes.empty());
}

// Death test on a fresh app: a fatal popup exits with status 1, and the message appears on stderr,
// which EXPECT_EXIT matches.
TEST(AppDialogDeathTest, FatalPopupEndsTheProgramWithStatusOne)
{
    AppTestApp app;
    EXPECT_EXIT(app.Popup("Cannot go on", true), ::testing::ExitedWithCode(1), "Cannot go on");
}

// Each app lives in its own block, so it is destroyed before the next case builds another one. A
// fatal popup exits with status 1 even after Shutdown and in screen-saver mode.
TEST(AppDialogDeathTest, FatalPopupEndsEvenDuringShutdownAndAsScreenSaver)
{
    {
        AppTestApp app;
        app.Shutdown();
        EXPECT_EXIT(app.Popup("x", true), ::testing::ExitedWithCode(1), "");
    }
    {
        AppTestApp app;
        app.mIsScreenSaver = true;
        EXPECT_EXIT(app.Popup("x", true), ::testing::ExitedWithCode(1), "");
    }
}

// In screen-saver mode, both MsgBox overloads and Popup only append their text to
// mScreenSaverErrors. No box is shown, and MsgBox returns 1.
TEST_F(AppDialogTest, ScreenSaverLogsInsteadOfShowing)
{
    app.mIsScreenSaver = true;
    EXPECT_EQ(app.MsgBox("narrow", "t", 4), 1);
    EXPECT_EQ(app.MsgBox(std::wstring(L"wide"), std::wstring(L"t"), 4), 1);
    app.Popup("fatal", false);
    EXPECT_EQ(app.mScreenSaverErrors, std::vector<std::string>({"narrow", "wide", "fatal"}));
    EXPECT_TRUE(app.mFake->mBoxes.empty());
}

// MsgBox passes the caption and flags through unchanged and returns whatever the platform box
// answered, 6 and then 7 here.
TEST_F(AppDialogTest, MessageBoxAnswersWithThePlatformsResult)
{
    app.mFake->mBoxAnswer = 6;
    EXPECT_EQ(app.MsgBox("Keep it?", "Question", 36), 6);
    ASSERT_EQ(app.mFake->mBoxes.size(), 1u);
    EXPECT_EQ(app.mFake->mBoxes[0].mFlags, 36u);
    EXPECT_EQ(app.mFake->mBoxes[0].mCaption, "Question");
    app.mFake->mBoxAnswer = 7;
    EXPECT_EQ(app.MsgBox(std::wstring(L"Again?"), std::wstring(L"Q"), 4), 7);
}

// In a window no BeginPopup is called, but EndPopup still runs after the box. In full screen the
// box is shown between BeginPopup and EndPopup, and mInPopup is false again once the call returns.
TEST_F(AppDialogTest, PopupBracketDropsEventsOnlyInFullScreen)
{
    app.MsgBox("windowed", "t", 0);
    EXPECT_FALSE(app.mFake->mBoxes[0].mInPopup);
    EXPECT_FALSE(app.mFake->Called("BeginPopup"));
    EXPECT_TRUE(app.mFake->Called("EndPopup"));

    app.mIsPhysWindowed = false;
    app.MsgBox("full screen", "t", 0);
    EXPECT_TRUE(app.mFake->mBoxes[1].mInPopup);
    EXPECT_TRUE(app.mFake->Called("BeginPopup"));
    EXPECT_FALSE(app.mInPopup);
}

// EndPopup drops the time spent in the box: the update accumulator goes to 0 and the last time
// check moves to now. It also releases held input: keys, Ctrl, and the held mouse button, which
// the widget receives as an up event, plus one capture release.
TEST_F(AppDialogTest, EndPopupForgetsTheTimeInTheBoxAndTheHeldInput)
{
    auto* widget = new AppRecordingWidget(0, 0, 800, 600);
    wm->AddWidget(widget);
    wm->MouseDown(5, 5, 1);
    wm->KeyDown(static_cast<KeyCode>('A'));
    app.mCtrlDown = true;
    app.mUpdateFTimeAcc = 150.0;
    app.mClock.Advance(3000);

    app.EndPopup();
    EXPECT_DOUBLE_EQ(app.mUpdateFTimeAcc, 0.0);
    EXPECT_EQ(app.mLastTimeCheck, app.mClock.mNow);
    EXPECT_FALSE(wm->mKeyDown[static_cast<int>('A')]);
    EXPECT_FALSE(app.mCtrlDown);
    EXPECT_TRUE(widget->Has("up 5,5 1"));
    EXPECT_EQ(wm->mLastDownWidget, nullptr);
    EXPECT_EQ(app.mFake->mReleaseCaptureCount, 1);

    // A second EndPopup with nothing held must not release the capture again.
    app.EndPopup();
    EXPECT_EQ(app.mFake->mReleaseCaptureCount, 1) << "nothing held: no release";
    delete widget;
}

} // namespace
} // namespace Plix
