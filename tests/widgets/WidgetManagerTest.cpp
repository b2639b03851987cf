// The widget manager's routing of input, capture, focus and modal widgets,
// its mouse mapping and its drawing of dirty widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "support/AppTestKit.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {
namespace {

class WidgetManagerTest : public ::testing::Test {
protected:
    WidgetManager wm{nullptr};
    AppRecordingWidget back{0, 0, 400, 300};      // below
    AppRecordingWidget front{100, 100, 100, 100}; // on top of back

    void SetUp() override
    {
        // Screen and mouse rectangles are equal here, so mouse mapping is the identity and event
        // positions are window positions.
        wm.Resize(TRect<int>(0, 0, 400, 300), TRect<int>(0, 0, 400, 300));
        wm.mAppHasFocus = true; // as the platform start-up sets it
        wm.AddWidget(&back);
        wm.AddWidget(&front);
    }
};

// Expects width as x plus width (10 + 800 = 820) and height as y plus height (20 + 600 = 640),
// with both rectangles stored as given.
TEST_F(WidgetManagerTest, ResizeTakesTheOffsetTwice)
{
    wm.Resize(TRect<int>(10, 20, 800, 600), TRect<int>(0, 0, 1024, 768));
    EXPECT_EQ(wm.mWidth, 820);
    EXPECT_EQ(wm.mHeight, 640);
    EXPECT_EQ(wm.mMouseDestRect, TRect<int>(10, 20, 800, 600));
    EXPECT_EQ(wm.mMouseSourceRect, TRect<int>(0, 0, 1024, 768));
}

// The cases fit this mapping: subtract the mouse rectangle's origin, scale by screen size over
// mouse size, truncate, then add the screen origin. For example, 200 * 800 / 400 + 40 = 440, and
// 112 - 112 = 0.
TEST_F(WidgetManagerTest, MouseMappingBetweenWindowAndScreen)
{
    struct Case {
        TRect<int> screen, mouse;
        int x, y, mappedX, mappedY;
    } cases[] = {
        {TRect<int>(0, 0, 800, 600), TRect<int>(0, 0, 800, 600), 123, 45, 123, 45},
        {TRect<int>(0, 0, 800, 600), TRect<int>(0, 0, 1600, 1200), 801, 301, 400, 150},
        {TRect<int>(0, 0, 800, 600), TRect<int>(112, 0, 800, 600), 112, 10, 0, 10},
        {TRect<int>(40, 30, 800, 600), TRect<int>(0, 0, 400, 300), 200, 150, 440, 330},
    };
    for (const Case& c : cases) {
        wm.Resize(c.screen, c.mouse);
        int x = c.x, y = c.y;
        wm.RemapMouse(x, y);
        EXPECT_EQ(x, c.mappedX);
        EXPECT_EQ(y, c.mappedY);
        wm.UnRemapMouse(x, y);
        // A tolerance of 1 is needed because truncation loses half pixels: 801 maps to 400 (400.5
        // cut down), and 400 maps back to 800, not 801.
        EXPECT_NEAR(x, c.x, 1);
        EXPECT_NEAR(y, c.y, 1);
    }
}

// Positive counts 1 and 2 pick the left button, negative counts the right one, and 3 the middle
// one.
TEST_F(WidgetManagerTest, ClickCountsPickTheButton)
{
    struct Case {
        int clicks;
        int bit;
    } cases[] = {{1, WidgetManager::BUTTON_LEFT},
                 {2, WidgetManager::BUTTON_LEFT},
                 {-1, WidgetManager::BUTTON_RIGHT},
                 {-2, WidgetManager::BUTTON_RIGHT},
                 {3, WidgetManager::BUTTON_MIDDLE}};
    for (const Case& c : cases)
        EXPECT_EQ(WidgetManager::ButtonBit(c.clicks), c.bit) << c.clicks;
}

// front covers (150,120), so only front sees it, at 150 - 100 = 50 and 120 - 100 = 20. Moving to
// (20,20) leaves front and reaches back unshifted, since back sits at the origin.
TEST_F(WidgetManagerTest, InputGoesToTheTopWidgetInItsOwnCoordinates)
{
    wm.MouseMove(150, 120);
    EXPECT_TRUE(front.Has("enter"));
    EXPECT_TRUE(front.Has("move 50,20"));
    EXPECT_TRUE(back.mEvents.empty());
    wm.MouseMove(20, 20);
    EXPECT_TRUE(front.Has("leave"));
    EXPECT_TRUE(back.Has("move 20,20"));
}

// The press makes front the capture widget. The move to (20,20), outside front, still reaches
// front as a drag at 20 - 100 = -80, and back gets no move until the release clears the capture
// and the held-button mask.
TEST_F(WidgetManagerTest, CapturedWidgetGetsTheDragAndTheRelease)
{
    wm.MouseDown(150, 150, 1);
    EXPECT_EQ(wm.mLastDownWidget, &front);
    wm.MouseMove(20, 20);
    EXPECT_TRUE(front.Has("drag -80,-80"));
    EXPECT_TRUE(back.With("move").empty());
    wm.MouseUp(20, 20, 1);
    EXPECT_TRUE(front.Has("up -80,-80 1"));
    EXPECT_EQ(wm.mLastDownWidget, nullptr);
    EXPECT_EQ(wm.mDownButtons, 0);
    // After the release the mouse is over the widget below.
    EXPECT_TRUE(back.Has("enter"));
}

// A right press over back while the left is held still goes to the captured front, at 10 - 100 =
// -90. Capture ends only when the last held button is released.
TEST_F(WidgetManagerTest, ASecondButtonGoesToTheCapturedWidget)
{
    wm.MouseDown(150, 150, 1);
    wm.MouseDown(10, 10, -1);
    EXPECT_TRUE(front.Has("down -90,-90 -1"));
    EXPECT_TRUE(back.With("down").empty());
    wm.MouseUp(10, 10, 1);
    EXPECT_EQ(wm.mLastDownWidget, &front) << "the right button is still held";
    wm.MouseUp(10, 10, -1);
    EXPECT_EQ(wm.mLastDownWidget, nullptr);
}

// The first click leaves focus empty because front does not want it. Once mWantsFocus is set, the
// press alone hands over focus, with no release needed.
TEST_F(WidgetManagerTest, AClickGivesFocusOnlyToWidgetsThatWantIt)
{
    wm.MouseDown(150, 150, 1);
    wm.MouseUp(150, 150, 1);
    EXPECT_EQ(wm.mFocusWidget, nullptr);
    front.mWantsFocus = true;
    wm.MouseDown(150, 150, 1);
    EXPECT_EQ(wm.mFocusWidget, &front);
    EXPECT_TRUE(front.mHasFocus);
    EXPECT_TRUE(front.Has("gotfocus"));
}

// Adding a base modal takes focus away from back and leaves none. Clicks over back are then
// dropped, even when back wants focus, while presses inside front still arrive. Removing the modal
// gives focus back to back.
TEST_F(WidgetManagerTest, ModalWidgetBlocksTheWidgetsBelowAndRestoresFocus)
{
    wm.SetFocus(&back);
    wm.AddBaseModal(&front);
    EXPECT_EQ(wm.mFocusWidget, nullptr);
    EXPECT_TRUE(back.Has("lostfocus"));

    back.mEvents.clear();
    wm.MouseDown(20, 20, 1);
    wm.MouseUp(20, 20, 1);
    EXPECT_TRUE(back.mEvents.empty()) << "no mouse below the modal widget";
    back.mWantsFocus = true;
    wm.MouseDown(20, 20, 1);
    wm.MouseUp(20, 20, 1);
    EXPECT_EQ(wm.mFocusWidget, nullptr) << "no focus by a click below the modal widget";
    wm.MouseDown(150, 150, 1);
    EXPECT_TRUE(front.Has("down 50,50 1"));
    wm.MouseUp(150, 150, 1);

    wm.RemoveBaseModal(&front);
    EXPECT_EQ(wm.mBaseModalWidget, nullptr);
    EXPECT_EQ(wm.mFocusWidget, &back);
}

// Modals form a stack in mPreModalInfoList. Removal acts only on the top entry, and popping the
// top makes the entry below current again. Removing a widget that is not on the stack does
// nothing.
TEST_F(WidgetManagerTest, OnlyTheTopModalIsPoppedAndItRestoresTheOneBelow)
{
    AppRecordingWidget top(0, 0, 10, 10);
    wm.AddWidget(&top);
    wm.AddBaseModal(&front);
    wm.AddBaseModal(&top);
    EXPECT_EQ(wm.mBaseModalWidget, &top);
    wm.RemoveBaseModal(&front); // not the top of the stack: nothing happens
    EXPECT_EQ(wm.mBaseModalWidget, &top);
    EXPECT_EQ(wm.mPreModalInfoList.size(), 2u);
    wm.RemoveBaseModal(&top);
    EXPECT_EQ(wm.mBaseModalWidget, &front);
    wm.RemoveBaseModal(&front);
    EXPECT_EQ(wm.mBaseModalWidget, nullptr);
    EXPECT_TRUE(wm.mPreModalInfoList.empty());
    wm.RemoveBaseModal(&back); // not on the stack: nothing happens
    EXPECT_TRUE(wm.mPreModalInfoList.empty());
}

// A plain Tab reaches the focus widget as keydown, char and keyup (9). With Ctrl held, the Tab
// char goes to mDefaultTab instead, and back gets no Tab keyup. mKeyDown still shows Ctrl as down
// and Tab as up.
TEST_F(WidgetManagerTest, KeysGoToTheFocusWidgetExceptCtrlTab)
{
    AppRecordingWidget tabTarget(0, 0, 1, 1);
    wm.AddWidget(&tabTarget);
    wm.mDefaultTab = &tabTarget;
    wm.SetFocus(&back);

    wm.KeyDown(KEYCODE_TAB);
    wm.KeyChar('\t');
    wm.KeyUp(KEYCODE_TAB);
    EXPECT_EQ(back.With("key"), std::vector<std::string>({"keydown 9", "keyup 9"}));
    EXPECT_TRUE(back.Has("char \t"));

    back.mEvents.clear();
    wm.KeyDown(KEYCODE_CONTROL);
    wm.KeyDown(KEYCODE_TAB);
    wm.KeyChar('\t');
    wm.KeyUp(KEYCODE_TAB);
    EXPECT_FALSE(back.Has("keyup 9")) << "Tab released with Ctrl held is not passed";
    EXPECT_FALSE(back.Has("char \t"));
    EXPECT_TRUE(tabTarget.Has("char \t"));
    EXPECT_TRUE(wm.mKeyDown[KEYCODE_CONTROL]);
    EXPECT_FALSE(wm.mKeyDown[KEYCODE_TAB]);
}

// LostFocus sends the focus widget a keyup for each held key, Shift (16) then 'A' (65), then
// lostfocus. It clears mKeyDown and mAppHasFocus, and GotFocus gives the focus back to back.
TEST_F(WidgetManagerTest, LosingFocusReleasesHeldKeys)
{
    wm.SetFocus(&back);
    wm.KeyDown(KEYCODE_SHIFT);
    wm.KeyDown(static_cast<KeyCode>('A'));
    back.mEvents.clear();
    wm.LostFocus();
    EXPECT_EQ(back.mEvents, std::vector<std::string>({"keyup 16", "keyup 65", "lostfocus"}));
    EXPECT_FALSE(wm.mKeyDown[KEYCODE_SHIFT]);
    EXPECT_FALSE(wm.mAppHasFocus);
    wm.GotFocus();
    EXPECT_TRUE(wm.mAppHasFocus);
    EXPECT_TRUE(back.Has("gotfocus"));
}

// A click inside mPopupCommandWidget keeps the popup. A press outside it removes the popup from
// the manager and clears the pointer, and that same press is still delivered to the widget under
// it.
TEST_F(WidgetManagerTest, PopupIsClosedByAClickOutside)
{
    wm.mPopupCommandWidget = &front;
    wm.MouseDown(150, 150, 1);
    wm.MouseUp(150, 150, 1);
    EXPECT_TRUE(wm.HasWidget(&front)) << "a click inside keeps it";
    wm.MouseDown(10, 10, 1);
    EXPECT_FALSE(wm.HasWidget(&front));
    EXPECT_EQ(wm.mPopupCommandWidget, nullptr);
    EXPECT_TRUE(back.Has("down 10,10 1"));
}

TEST_F(WidgetManagerTest, MouseExitLeavesTheWidget)
{
    wm.MouseMove(150, 150);
    // MouseExit returns true, sends leave to the hovered widget and clears mOverWidget.
    EXPECT_TRUE(wm.MouseExit(150, 150));
    EXPECT_TRUE(front.Has("leave"));
    EXPECT_EQ(wm.mOverWidget, nullptr);
}

// DoMouseUps sends one up per logical held button at the last position (50,50), then clears the
// capture and mDownButtons. mActualDownButtons keeps the left and middle bits.
TEST_F(WidgetManagerTest, DoMouseUpsReleasesEveryHeldButton)
{
    wm.MouseDown(150, 150, 1);
    wm.MouseDown(150, 150, 3);
    wm.DoMouseUps();
    EXPECT_EQ(front.With("up"), std::vector<std::string>({"up 50,50 1", "up 50,50 3"}));
    EXPECT_EQ(wm.mLastDownWidget, nullptr);
    EXPECT_EQ(wm.mDownButtons, 0);
    // The physical buttons are the platform's business (focus loss clears them).
    EXPECT_EQ(wm.mActualDownButtons, WidgetManager::BUTTON_LEFT | WidgetManager::BUTTON_MIDDLE);
}

// Removing the widget clears every manager pointer to it (capture, focus, hover). So the MouseUp,
// KeyDown and DoMouseUps after the delete find nothing that refers to the freed object.
TEST_F(WidgetManagerTest, RemovedWidgetIsForgotten)
{
    auto* doomed = new AppRecordingWidget(300, 200, 50, 50);
    wm.AddWidget(doomed);
    doomed->mWantsFocus = true;
    wm.MouseDown(310, 210, 1);
    EXPECT_EQ(wm.mLastDownWidget, doomed);
    EXPECT_EQ(wm.mFocusWidget, doomed);
    wm.RemoveWidget(doomed);
    delete doomed;
    EXPECT_EQ(wm.mLastDownWidget, nullptr);
    EXPECT_EQ(wm.mFocusWidget, nullptr);
    EXPECT_EQ(wm.mOverWidget, nullptr);
    // Input after the removal reaches no deleted widget.
    wm.MouseUp(310, 210, 1);
    wm.KeyDown(KEYCODE_SPACE);
    wm.DoMouseUps();
}

TEST_F(WidgetManagerTest, DeletedWidgetLeavesTheTree)
{
    // The child takes front's manager when added, and its destructor detaches it from front's
    // mWidgets.
    auto* child = new AppRecordingWidget(1, 1, 5, 5);
    front.AddWidget(child);
    EXPECT_EQ(child->mWidgetManager, &wm);
    delete child;
    EXPECT_TRUE(front.mWidgets.empty());
}

// The child's absolute position is front's (100,100) plus its own (10,10), so (115,125) arrives as
// (5,15). front itself gets no down because the child is on top.
TEST_F(WidgetManagerTest, ChildWidgetsGetPositionsRelativeToThemselves)
{
    AppRecordingWidget child(10, 10, 20, 20);
    front.AddWidget(&child);
    wm.MouseDown(115, 125, 1);
    EXPECT_TRUE(child.Has("down 5,15 1"));
    EXPECT_TRUE(front.With("down").empty());
    wm.MouseUp(115, 125, 1);
    front.RemoveWidget(&child);
}

// A widget that counts its draws.
class CountingWidget : public Widget {
public:
    int mDrawCount = 0;
    // Counts calls and draws nothing, so DrawScreen results can be checked without pixels.
    void Draw(Graphics* /*g*/) override { ++mDrawCount; }
};

// Without mImage, DrawScreen still draws and clears the dirty state. With an image, UpdateFrame
// reports true once and bumps mUpdateCnt. When nothing is dirty, both calls return false. A single
// MarkDirty redraws only that widget, and an invisible widget is skipped even when all are marked.
TEST_F(WidgetManagerTest, UpdatesAndDrawsOnlyWhatIsDirty)
{
    CountingWidget a, b;
    a.Resize(0, 0, 10, 10);
    b.Resize(20, 0, 10, 10);
    WidgetManager manager(nullptr);
    manager.AddWidget(&a);
    manager.AddWidget(&b);
    // No screen image yet: the widgets draw into nothing, and nothing stays dirty.
    EXPECT_TRUE(manager.DrawScreen());
    EXPECT_EQ(a.mDrawCount, 1);
    EXPECT_FALSE(manager.IsDirty());

    MemoryImage screen;
    screen.Create(64, 64);
    manager.mImage = &screen;
    manager.MarkAllDirty();
    EXPECT_TRUE(manager.UpdateFrame());
    EXPECT_EQ(manager.mUpdateCnt, 1);
    EXPECT_TRUE(manager.DrawScreen());
    EXPECT_EQ(a.mDrawCount, 2);
    EXPECT_EQ(b.mDrawCount, 2);
    EXPECT_FALSE(manager.IsDirty());
    EXPECT_FALSE(manager.UpdateFrame());
    EXPECT_FALSE(manager.DrawScreen());

    b.MarkDirty();
    EXPECT_TRUE(manager.DrawScreen());
    EXPECT_EQ(a.mDrawCount, 2);
    EXPECT_EQ(b.mDrawCount, 3);

    manager.MarkAllDirty();
    EXPECT_TRUE(manager.DrawScreen());
    EXPECT_EQ(a.mDrawCount, 3);
    EXPECT_EQ(b.mDrawCount, 4);

    b.SetVisible(false);
    manager.MarkAllDirty();
    manager.DrawScreen();
    EXPECT_EQ(b.mDrawCount, 4) << "invisible widgets are not drawn";
    manager.RemoveWidget(&a);
    manager.RemoveWidget(&b);
}

} // namespace
} // namespace Plix
