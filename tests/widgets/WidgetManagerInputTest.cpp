// The widget manager's mouse road (hover, capture across buttons, drags off
// and back, presses on nothing or on disabled widgets, nested coordinates),
// keys and focus (the held-key table, Ctrl+Tab, focus loss releasing keys in
// order) and the base-modal stack with the popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WidgetTestKit.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;
using PlixTest::LogWidget;
using PlixTest::LogWith;
using PlixTest::WidgetLog;

namespace {

// The screen fills 800×600 and holds a at (10,10) and b at (300,10). The dialog is only added by
// the tests that need it. Its child inner sits at (120,80) on screen, so (125,85) is inner's
// (5,5).
class ManagerInputTest : public ::testing::Test {
protected:
    WidgetLog log;
    WidgetManager wm{nullptr};
    LogWidget screen{"screen", &log, 0, 0, 800, 600};
    LogWidget a{"a", &log, 10, 10, 100, 50};
    LogWidget b{"b", &log, 300, 10, 100, 50};
    LogWidget dialog{"dialog", &log, 100, 50, 300, 200};
    LogWidget inner{"inner", &log, 20, 30, 40, 40};

    void SetUp() override
    {
        wm.Resize(TRect<int>(0, 0, 800, 600), TRect<int>(0, 0, 800, 600));
        wm.mAppHasFocus = true;
        wm.AddWidget(&screen);
        screen.AddWidget(&a);
        screen.AddWidget(&b);
        dialog.AddWidget(&inner);
        log.clear();
    }
    void TearDown() override
    {
        // The manager lets go of its widgets first, then the two parents clear their own children.
        wm.RemoveAllWidgets(false, false);
        dialog.RemoveAllWidgets();
        screen.RemoveAllWidgets();
    }
};

// Widget coordinates are the mouse minus the widget's origin, so (20,20) is a's (10,10). A press
// with id 1 logs as button 0 with a count of 1. Drags go on reaching a after the mouse leaves it.
// The leave comes at once, but the hover passes to the screen only after the release.
TEST_F(ManagerInputTest, PressDragOffAndReleaseOutside)
{
    wm.MouseMove(20, 20);
    wm.MouseDown(20, 20, 1);
    wm.MouseMove(60, 30);
    wm.MouseMove(150, 30); // off a, over the screen
    wm.MouseMove(160, 31);
    wm.MouseUp(160, 31, 1);
    EXPECT_EQ(log, WidgetLog({"a enter", "a move 10,10", "a down 10,10 b0 n1", "a drag 50,20", "a drag 140,20",
                              "a leave", "a drag 150,21", "a up 150,21 b0 n1", "screen enter", "screen move 160,31"}));
    EXPECT_FALSE(a.mIsDown);
    EXPECT_FALSE(a.mIsOver);
    EXPECT_TRUE(screen.mIsOver);
}

// While a holds the capture, coming back over it sends a drag and then a fresh enter, and a
// becomes the over widget again.
TEST_F(ManagerInputTest, ACapturedWidgetRegainsItsHoverWhenTheMouseComesBack)
{
    wm.MouseMove(20, 20);
    wm.MouseDown(20, 20, 1);
    wm.MouseMove(150, 30);
    log.clear();
    wm.MouseMove(30, 30);
    EXPECT_EQ(log, WidgetLog({"a drag 20,20", "a enter"}));
    EXPECT_EQ(wm.mOverWidget, &a);
    EXPECT_TRUE(a.mIsOver);
}

// Id −1 logs as button 1. The press lands over b but is given to a in a's own coordinates
// (310,10). The capture stays until every held button is released.
TEST_F(ManagerInputTest, ASecondButtonGoesToTheCaptureWhichEndsWithTheLastRelease)
{
    wm.MouseMove(20, 20);
    wm.MouseDown(20, 20, 1);
    wm.MouseMove(320, 20);
    wm.MouseDown(320, 20, -1);
    // The press brings the hover up to date, but b takes no press while a holds the capture.
    EXPECT_EQ(LogWith(log, "b"), WidgetLog({"b enter", "b move 20,10"}));
    EXPECT_EQ(LogWith(log, "a down"), WidgetLog({"a down 10,10 b0 n1", "a down 310,10 b1 n1"}));
    EXPECT_EQ(wm.mLastDownButtonId, -1);
    wm.MouseUp(320, 20, 1);
    EXPECT_EQ(wm.mLastDownWidget, &a) << "the right button is still held";
    EXPECT_EQ(wm.mDownButtons, WidgetManager::BUTTON_RIGHT);
    log.clear();
    wm.MouseUp(320, 20, -1);
    EXPECT_EQ(wm.mLastDownWidget, nullptr);
    EXPECT_EQ(log, WidgetLog({"a up 310,10 b1 n1"}));
    // Once the capture ends, the hover moves to b, which lies under the mouse.
    EXPECT_EQ(wm.mOverWidget, &b);
}

// With the screen hidden from the mouse, (200,20) hits nothing. The press still counts as a held
// button, so moves are drags with no over widget, and b only gets its enter on the release.
TEST_F(ManagerInputTest, APressOnNothingStillMakesMovesDragsUntilItsRelease)
{
    screen.mMouseVisible = false; // the space between a and b is empty
    wm.MouseMove(20, 20);
    log.clear();
    wm.MouseDown(200, 20, 1);
    EXPECT_EQ(wm.mLastDownWidget, nullptr);
    EXPECT_EQ(wm.mDownButtons, WidgetManager::BUTTON_LEFT);
    EXPECT_EQ(log, WidgetLog({"a leave"}));
    log.clear();
    wm.MouseMove(320, 20); // over b, but a drag: b does not become the over widget
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(wm.mOverWidget, nullptr);
    wm.MouseUp(320, 20, 1);
    EXPECT_EQ(log, WidgetLog({"b enter", "b move 20,10"}));
}

// A disabled widget under the mouse gets no events and is not recorded as the over widget.
TEST_F(ManagerInputTest, APressOnADisabledWidgetIsSwallowed)
{
    a.SetDisabled(true);
    wm.MouseMove(20, 20);
    wm.MouseDown(20, 20, 1);
    wm.MouseUp(20, 20, 1);
    EXPECT_EQ(LogWith(log, "a"), WidgetLog());
    EXPECT_EQ(wm.mOverWidget, nullptr) << "a disabled widget under the mouse counts as none";
}

// Id 2 logs as button 0 with a count of 2. The capture of inner holds while its parent is between
// it and the screen, and every event gives inner's own coordinates.
TEST_F(ManagerInputTest, ANestedWidgetGetsItsOwnCoordinatesThroughoutAPress)
{
    wm.AddWidget(&dialog);
    log.clear();
    wm.MouseMove(125, 85);
    wm.MouseDown(125, 85, 2);
    wm.MouseMove(126, 87);
    wm.MouseUp(126, 87, 1);
    EXPECT_EQ(log, WidgetLog({"inner enter", "inner move 5,5", "inner down 5,5 b0 n2", "inner drag 6,7",
                              "inner up 6,7 b0 n1"}));
}

// Id 3 is not the held button, so its release reaches no one and a keeps the capture.
TEST_F(ManagerInputTest, AReleaseOfAButtonNotPressedOnTheCaptureIsNotDelivered)
{
    wm.MouseMove(20, 20);
    wm.MouseDown(20, 20, 1);
    log.clear();
    wm.MouseUp(20, 20, 3);
    EXPECT_EQ(LogWith(log, "a up"), WidgetLog());
    EXPECT_EQ(wm.mLastDownWidget, &a);
}

TEST_F(ManagerInputTest, MouseExitLeavesButKeepsTheCapture)
{
    wm.MouseMove(20, 20);
    wm.MouseDown(20, 20, 1);
    log.clear();
    // Leaving the window sends a leave and clears mMouseIn, but the capture survives.
    wm.MouseExit(900, 900);
    EXPECT_EQ(log, WidgetLog({"a leave"}));
    EXPECT_FALSE(wm.mMouseIn);
    EXPECT_EQ(wm.mLastDownWidget, &a);
    wm.MouseMove(-50, 700);
    // The coordinates go negative and past the window: −50 − 10 and 700 − 10.
    EXPECT_EQ(LogWith(log, "a drag"), WidgetLog({"a drag -60,690"})) << "drags reach the capture outside the window";
}

// Focus moves before the press is delivered, and only to a widget with mWantsFocus. The wheel goes
// to the focus, not to b under the mouse.
TEST_F(ManagerInputTest, ClicksGiveTheFocusToWidgetsThatWantItAndTheWheelGoesToTheFocus)
{
    a.mWantsFocus = true;
    wm.MouseMove(20, 20);
    wm.MouseDown(20, 20, 1);
    EXPECT_EQ(log, WidgetLog({"a enter", "a move 10,10", "a gotfocus", "a down 10,10 b0 n1"}));
    wm.MouseUp(20, 20, 1);
    wm.MouseMove(320, 20);
    wm.MouseWheel(-2);
    EXPECT_EQ(LogWith(log, "a wheel"), WidgetLog({"a wheel -2"}));
    wm.MouseDown(320, 20, 1); // b does not want the focus
    EXPECT_EQ(wm.mFocusWidget, &a);
}

// Every key code reaches the focus, even 300 and −5, but only codes inside the held-key table are
// recorded there. 254 is set on press and cleared on release.
TEST_F(ManagerInputTest, KeysAreRecordedBelow255AndGoToTheFocus)
{
    wm.SetFocus(&a);
    log.clear();
    wm.KeyDown(static_cast<KeyCode>(300));
    wm.KeyDown(static_cast<KeyCode>(254));
    wm.KeyDown(static_cast<KeyCode>(-5));
    EXPECT_EQ(log, WidgetLog({"a keydown 300", "a keydown 254", "a keydown -5"}));
    EXPECT_TRUE(wm.mKeyDown[254]);
    wm.KeyUp(static_cast<KeyCode>(254));
    EXPECT_FALSE(wm.mKeyDown[254]);
    // No focus: keys are dropped.
    wm.SetFocus(nullptr);
    log.clear();
    wm.KeyDown(KEYCODE_SPACE);
    wm.KeyChar(' ');
    EXPECT_TRUE(log.empty());
}

// While Ctrl is held, the Tab char goes to mDefaultTab and nowhere else. Ctrl and Tab key-downs
// and later chars still go to the focus.
TEST_F(ManagerInputTest, CtrlTabGoesToTheDefaultTabWidgetOnly)
{
    wm.SetFocus(&a);
    wm.mDefaultTab = &b;
    wm.KeyDown(KEYCODE_CONTROL);
    wm.KeyDown(KEYCODE_TAB);
    wm.KeyChar('\t');
    wm.KeyUp(KEYCODE_TAB);
    wm.KeyChar('x');
    EXPECT_EQ(LogWith(log, "a"), WidgetLog({"a gotfocus", "a keydown 17", "a keydown 9", "a char x"}));
    EXPECT_EQ(LogWith(log, "b"), WidgetLog({"b char \t"}));
}

// Focus loss sends a key-up to the focus for each held key, in the order seen in the log. It also
// clears the whole key table and the held-button mask.
TEST_F(ManagerInputTest, LosingTheApplicationFocusReleasesHeldKeysInOrder)
{
    wm.SetFocus(&a);
    wm.KeyDown(static_cast<KeyCode>('A'));
    wm.KeyDown(KEYCODE_SHIFT);
    wm.KeyDown(KEYCODE_CONTROL);
    wm.KeyDown(KEYCODE_TAB);
    wm.MouseMove(320, 20);
    wm.MouseDown(320, 20, 1);
    log.clear();
    wm.LostFocus();
    // Tab while Ctrl is still held is not sent; Ctrl is released after it.
    EXPECT_EQ(log, WidgetLog({"a keyup 16", "a keyup 17", "a keyup 65", "a lostfocus"}));
    EXPECT_EQ(wm.mActualDownButtons, 0);
    // The capture and the focus pointer survive. DoMouseUps later delivers b's release, and a
    // second GotFocus sends nothing.
    EXPECT_EQ(wm.mLastDownWidget, &b) << "the capture is the application's to end";
    for (int k = 0; k < KEYCODE_COUNT; ++k)
        EXPECT_FALSE(wm.mKeyDown[k]) << k;
    EXPECT_EQ(wm.mFocusWidget, &a);
    log.clear();
    wm.LostFocus(); // already lost: nothing
    EXPECT_TRUE(log.empty());
    wm.DoMouseUps();
    EXPECT_EQ(log, WidgetLog({"b up 20,10 b0 n1"}));
    log.clear();
    wm.GotFocus();
    wm.GotFocus();
    EXPECT_EQ(log, WidgetLog({"a gotfocus"}));
}

// A widget outside this manager's tree cannot take the focus. The old focus still loses it, and
// the focus is left empty.
TEST_F(ManagerInputTest, FocusOnlyGoesToWidgetsInThisManager)
{
    wm.SetFocus(&a);
    LogWidget stray("stray", &log);
    log.clear();
    wm.SetFocus(&stray);
    EXPECT_EQ(log, WidgetLog({"a lostfocus"}));
    EXPECT_EQ(wm.mFocusWidget, nullptr);
    // Without the application's focus a widget becomes the focus silently.
    wm.mAppHasFocus = false;
    // Without the application's focus, the pointer is set but the widget gets no gotfocus and its
    // mHasFocus stays false.
    wm.SetFocus(&b);
    EXPECT_EQ(wm.mFocusWidget, &b);
    EXPECT_FALSE(b.mHasFocus);
}

// Hiding, showing or moving a widget works out the hover again at once, with leave, enter and move
// in that order. b was added after a, so once moved over the mouse it wins.
TEST_F(ManagerInputTest, TreeChangesBringTheHoverUpToDate)
{
    wm.MouseMove(20, 20);
    log.clear();
    a.SetVisible(false);
    EXPECT_EQ(log, WidgetLog({"a leave", "screen enter", "screen move 20,20"}));
    log.clear();
    a.SetVisible(true);
    EXPECT_EQ(log, WidgetLog({"screen leave", "a enter", "a move 10,10"}));
    log.clear();
    b.Move(0, 0); // b now covers the mouse
    EXPECT_EQ(log, WidgetLog({"a leave", "b enter", "b move 20,20"}));
}

// Remapping scales from the source rectangle into the destination and adds its offset.
// 801·800/1600 = 400.5 truncates to 400. In the last case 100·720/1440 + 40 = 90. Truncation lets
// the round trip drift by up to 2.
TEST_F(ManagerInputTest, RemappingTheMouseScalesAndShifts)
{
    struct Case {
        TRect<int> dest, source;
        int x, y, rx, ry;
    } cases[] = {
        {{0, 0, 800, 600}, {0, 0, 800, 600}, 123, 456, 123, 456},
        {{0, 0, 800, 600}, {0, 0, 1600, 1200}, 801, 301, 400, 150},
        {{40, 0, 720, 600}, {0, 0, 1440, 1200}, 100, 100, 90, 50},
    };
    for (const Case& c : cases) {
        wm.Resize(c.dest, c.source);
        int x = c.x;
        int y = c.y;
        wm.RemapMouse(x, y);
        EXPECT_EQ(x, c.rx);
        EXPECT_EQ(y, c.ry);
        wm.UnRemapMouse(x, y);
        EXPECT_NEAR(x, c.x, 2);
        EXPECT_NEAR(y, c.y, 2);
    }
    // Whatever rectangles were given, the manager's size reads 800×600.
    EXPECT_EQ(wm.mWidth, 800);
    EXPECT_EQ(wm.mHeight, 600);
}

// ---- Base-modal stack ----

TEST_F(ManagerInputTest, AModalTakesFocusAndCaptureFromBelowAndGivesTheFocusBack)
{
    wm.SetFocus(&a);
    wm.MouseMove(20, 20);
    wm.MouseDown(20, 20, 1);
    wm.AddWidget(&dialog);
    log.clear();
    // The default below-modal mod strips flags from everything under the dialog. a loses the
    // hover, has its held press released, and gives up the focus.
    wm.AddBaseModal(&dialog);
    EXPECT_EQ(log, WidgetLog({"a leave", "a up 10,10 b0 n1", "a lostfocus"}));
    EXPECT_EQ(wm.mLastDownWidget, nullptr);
    EXPECT_EQ(wm.mFocusWidget, nullptr);
    ModalFlags flags;
    // Now a base modal exists: the tree over it keeps 61 and the widgets under it get 13.
    wm.InitModalFlags(&flags);
    EXPECT_FALSE(flags.mOverModal);
    EXPECT_EQ(flags.mOverFlags, 61);
    EXPECT_EQ(flags.mUnderFlags, 13);

    // Below the modal nothing takes the mouse; the modal's own widgets do.
    wm.MouseUp(20, 20, 1);
    log.clear();
    wm.MouseDown(20, 20, 1);
    wm.MouseUp(20, 20, 1);
    EXPECT_TRUE(LogWith(log, "a").empty());
    wm.MouseDown(125, 85, 1);
    wm.MouseUp(125, 85, 1);
    EXPECT_FALSE(LogWith(log, "inner down").empty());
    // Widgets below still update.
    log.clear();
    wm.UpdateFrame();
    // Updates still reach the widgets under the modal.
    EXPECT_FALSE(LogWith(log, "a update").empty());

    log.clear();
    wm.RemoveWidget(&dialog);
    // Popping the modal gives the focus back to the widget that held it when the modal was pushed.
    wm.RemoveBaseModal(&dialog);
    EXPECT_EQ(LogWith(log, "a"), WidgetLog({"a gotfocus"}));
    EXPECT_EQ(wm.mFocusWidget, &a);
    EXPECT_EQ(wm.mBaseModalWidget, nullptr);
}

// The second modal also strips mouse handling from the first, so inner is not hovered.
// RemoveBaseModal only pops the top entry. Popping brings back the previous modal and its own
// below-modal FlagsMod.
TEST_F(ManagerInputTest, NestedModalsRestoreEachOtherAndOnlyTheTopPops)
{
    LogWidget second("second", &log, 500, 300, 100, 100);
    wm.AddWidget(&dialog);
    wm.AddBaseModal(&dialog);
    wm.AddWidget(&second);
    wm.AddBaseModal(&second, FlagsMod(0, WF_ALLOW_MOUSE));
    wm.MouseMove(125, 85);
    EXPECT_EQ(wm.mOverWidget, nullptr) << "the first modal lies below the second";
    wm.RemoveBaseModal(&dialog); // not the top: nothing
    EXPECT_EQ(wm.mBaseModalWidget, &second);
    wm.RemoveBaseModal(&second);
    EXPECT_EQ(wm.mBaseModalWidget, &dialog);
    EXPECT_EQ(wm.mBelowModalFlagsMod.mRemoveFlags, 48) << "the first modal's own flags come back";
    wm.MouseMove(126, 85);
    EXPECT_EQ(wm.mOverWidget, &inner);
    // Once the last modal is popped, the saved pre-modal list is empty.
    wm.RemoveBaseModal(&dialog);
    EXPECT_TRUE(wm.mPreModalInfoList.empty());
    wm.RemoveWidget(&second);
}

// A mod that removes no flags leaves the hover, capture and focus below as they were, and b still
// takes presses.
TEST_F(ManagerInputTest, AModalThatRemovesNothingReleasesNothing)
{
    wm.SetFocus(&a);
    wm.MouseMove(20, 20);
    wm.MouseDown(20, 20, 1);
    wm.AddWidget(&dialog);
    log.clear();
    wm.AddBaseModal(&dialog, FlagsMod(WF_MARK_DIRTY, 0));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(wm.mFocusWidget, &a);
    EXPECT_EQ(wm.mLastDownWidget, &a);
    wm.MouseUp(20, 20, 1);
    wm.MouseDown(320, 20, 1);
    EXPECT_FALSE(LogWith(log, "b down").empty()) << "widgets below stay usable";
    wm.MouseUp(320, 20, 1);
    wm.RemoveWidget(&dialog);
    wm.RemoveBaseModal(&dialog);
}

// Removing the base modal's widget forgets it without popping it. The next push records no
// previous modal, so its pop also drops the stale entry beneath it and empties the list.
TEST_F(ManagerInputTest, PoppingAnEntryWithoutAPreviousModalPopsTheEntriesUnderIt)
{
    LogWidget second("second", &log, 500, 300, 100, 100);
    wm.AddWidget(&dialog);
    wm.AddWidget(&second);
    wm.AddBaseModal(&dialog);
    wm.RemoveWidget(&dialog); // leaves without being popped: the base modal is forgotten
    EXPECT_EQ(wm.mBaseModalWidget, nullptr);
    wm.AddBaseModal(&second); // records no previous base modal
    wm.RemoveBaseModal(&second);
    EXPECT_TRUE(wm.mPreModalInfoList.empty());
    EXPECT_EQ(wm.mBaseModalWidget, nullptr);
    wm.RemoveWidget(&second);
}

// SetPopupCommandWidget adds the popup to the tree. A press outside it removes it and clears the
// slot before that same press reaches b. A press inside goes to the popup as normal.
TEST_F(ManagerInputTest, APopupClosesOnAPressOutsideItBeforeThePressIsDispatched)
{
    LogWidget popup("popup", &log, 300, 100, 100, 100);
    wm.SetPopupCommandWidget(&popup);
    EXPECT_TRUE(wm.HasWidget(&popup));
    wm.MouseMove(350, 150);
    wm.MouseDown(350, 150, 1);
    wm.MouseUp(350, 150, 1);
    EXPECT_EQ(wm.mPopupCommandWidget, &popup) << "a press inside goes to it";
    EXPECT_FALSE(LogWith(log, "popup down").empty());
    log.clear();
    wm.MouseMove(320, 20);
    wm.MouseDown(320, 20, 1);
    EXPECT_FALSE(wm.HasWidget(&popup));
    EXPECT_EQ(wm.mPopupCommandWidget, nullptr);
    EXPECT_EQ(LogWith(log, "b down"), WidgetLog({"b down 20,10 b0 n1"}));
    wm.MouseUp(320, 20, 1);
    // Leaving by any other way clears the slot too.
    wm.SetPopupCommandWidget(&popup);
    // Removing the popup by hand clears the slot as well.
    wm.RemoveWidget(&popup);
    EXPECT_EQ(wm.mPopupCommandWidget, nullptr);
}

} // namespace
