// The widget manager's frame: its flag sets, the update count, drawing only
// the dirty visible top-level widgets, deferred overlays in priority order
// (also below a widget of a higher priority), the shift of the mouse
// rectangle, and drawing a whole screen into a given context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "support/WidgetTestKit.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;
using PlixTest::LogWidget;
using PlixTest::LogWith;
using PlixTest::WidgetLog;

namespace {

// Each test gets a manager whose mouse and screen rectangles are both 100×80 and whose drawing
// target is a 100×80 memory image.
class ManagerFrameTest : public ::testing::Test {
protected:
    WidgetLog log;
    WidgetManager wm{nullptr};
    MemoryImage image;

    void SetUp() override
    {
        wm.Resize(TRect<int>(0, 0, 100, 80), TRect<int>(0, 0, 100, 80));
        wm.mAppHasFocus = true;
        image.Create(100, 80);
        // DrawScreen paints into mImage, so these pixels can be read back after a frame.
        wm.mImage = &image;
    }
    void TearDown() override { wm.RemoveAllWidgets(); }
};

// The values pin the default widget flags, the FlagsMod applied below a modal, and INT_MAX
// (0x7FFFFFFF) as the "no overlay pending" marker.
TEST_F(ManagerFrameTest, FlagSetsWithAndWithoutFocusAndModal)
{
    EXPECT_EQ(wm.mWidgetFlags, 61);
    EXPECT_EQ(wm.mDefaultBelowModalFlagsMod.mAddFlags, 0);
    EXPECT_EQ(wm.mDefaultBelowModalFlagsMod.mRemoveFlags, 48);
    EXPECT_EQ(wm.mMinDeferredOverlayPriority, 0x7FFFFFFF);
    EXPECT_EQ(wm.GetWidgetFlags(), 61);
    // mLostFocusFlagsMod only changes GetWidgetFlags once mAppHasFocus is false, which is when the
    // value turns from 61 to 62.
    wm.mLostFocusFlagsMod = FlagsMod(WF_MARK_DIRTY, WF_UPDATE);
    EXPECT_EQ(wm.GetWidgetFlags(), 61) << "focused: the lost-focus flags do not apply";
    wm.mAppHasFocus = false;
    EXPECT_EQ(wm.GetWidgetFlags(), 62);
    ModalFlags flags;
    // With no base modal, InitModalFlags reports the whole tree as over the modal and gives it the
    // current flags.
    wm.InitModalFlags(&flags);
    EXPECT_TRUE(flags.mOverModal);
    EXPECT_EQ(flags.mOverFlags, 62);

    // An application without focus and with an update-removing FlagsMod
    // updates nothing.
    LogWidget w("w", &log, 0, 0, 10, 10);
    wm.AddWidget(&w);
    wm.UpdateFrame();
    EXPECT_TRUE(LogWith(log, "w update").empty());
}

// Each whole frame adds one to the manager's count and updates each widget once. Every widget then
// carries the same count as the manager.
TEST_F(ManagerFrameTest, EachFrameCountsOnceAndNeverUpdatesTheManagerItself)
{
    LogWidget w("w", &log, 0, 0, 10, 10);
    wm.AddWidget(&w);
    for (int i = 1; i <= 3; ++i) {
        wm.UpdateFrame();
        EXPECT_EQ(wm.mUpdateCnt, i);
        EXPECT_EQ(w.mUpdates, i);
        EXPECT_EQ(w.mUpdateCnt, i);
    }
    // UpdateFrameF still runs, but the count only moves on full frames.
    wm.UpdateFrameF(0.5f);
    EXPECT_EQ(wm.mUpdateCnt, 3) << "the fractional step does not count";
}

// UpdateFrame reports whether something needs drawing. DrawScreen draws each dirty top-level
// widget in the order it was added and clears its dirty flag.
TEST_F(ManagerFrameTest, OnlyDirtyVisibleTopLevelWidgetsAreDrawn)
{
    LogWidget a("a", &log, 0, 0, 10, 10);
    LogWidget b("b", &log, 20, 0, 10, 10);
    wm.AddWidget(&a);
    wm.AddWidget(&b);
    EXPECT_TRUE(wm.UpdateFrame()) << "adding made the tree dirty";
    EXPECT_TRUE(wm.IsDirty());
    log.clear();
    EXPECT_TRUE(wm.DrawScreen());
    EXPECT_EQ(log, WidgetLog({"a draw", "b draw"}));
    EXPECT_FALSE(wm.IsDirty());
    EXPECT_FALSE(wm.UpdateFrame()) << "nothing left to draw";
    log.clear();
    EXPECT_FALSE(wm.DrawScreen());
    EXPECT_TRUE(log.empty());

    // Only b is dirty now, so a is skipped in the redraw.
    b.MarkDirty();
    EXPECT_TRUE(wm.UpdateFrame());
    log.clear();
    wm.DrawScreen();
    EXPECT_EQ(log, WidgetLog({"b draw"}));

    // Dirty but invisible: not drawn, stays dirty, and does not count as dirty.
    log.clear();
    // A hidden widget is skipped both by the dirty check and by the draw, so its dirty flag stays
    // set until it is shown again.
    b.SetVisible(false);
    b.mDirty = true;
    a.mDirty = false;
    EXPECT_FALSE(wm.IsDirty());
    EXPECT_FALSE(wm.DrawScreen());
    EXPECT_TRUE(b.mDirty);
    EXPECT_TRUE(log.empty());
}

// Deferred overlays are flushed after the widgets are drawn, sorted by ascending priority. Equal
// priorities keep the order in which they were deferred.
TEST_F(ManagerFrameTest, OverlaysAreDrawnInPriorityOrderThenInDeferralOrder)
{
    WidgetLog overlays;
    LogWidget o1("o1", &overlays), o2("o2", &overlays), o3("o3", &overlays), o4("o4", &overlays);
    LogWidget screen("screen", &log, 0, 0, 100, 80);
    screen.mOnDraw = [&](Graphics*) {
        // The overlay widgets are never added to the tree, so their manager pointer is set by hand
        // before they defer.
        o1.mWidgetManager = o2.mWidgetManager = o3.mWidgetManager = o4.mWidgetManager = &wm;
        o1.DeferOverlay(5);
        o2.DeferOverlay(2);
        o3.DeferOverlay(5);
        o4.DeferOverlay(2);
    };
    wm.AddWidget(&screen);
    wm.DrawScreen();
    EXPECT_EQ(overlays, WidgetLog({"o2 overlay 2", "o4 overlay 2", "o1 overlay 5", "o3 overlay 5"}));
    // After the flush the list is empty, the minimum priority is back at INT_MAX and no graphics
    // context is left current.
    EXPECT_TRUE(wm.mDeferredOverlayWidgets.empty());
    EXPECT_EQ(wm.mMinDeferredOverlayPriority, 0x7FFFFFFF);
    EXPECT_EQ(wm.mCurG, nullptr);
    for (LogWidget* o : {&o1, &o2, &o3, &o4})
        o->mWidgetManager = nullptr;
}

// Before a widget of priority p is drawn, the pending overlays below p are flushed. Here overlay 1
// goes before top (priority 3), while 3 and 7 wait until the end.
TEST_F(ManagerFrameTest, AWidgetOfHigherPriorityIsDrawnOverThePendingOverlaysBelowIt)
{
    LogWidget screen("screen", &log, 0, 0, 100, 80);
    LogWidget top("top", &log, 10, 10, 20, 20);
    top.mPriority = 3;
    screen.mOnDraw = [&](Graphics*) {
        screen.DeferOverlay(1);
        screen.DeferOverlay(3);
        screen.DeferOverlay(7);
    };
    wm.AddWidget(&screen);
    wm.AddWidget(&top);
    wm.DrawScreen();
    EXPECT_EQ(log, WidgetLog({"screen draw", "screen overlay 1", "top draw", "screen overlay 3", "screen overlay 7"}));
    // An overlay that defers another one during the flush is met in the same flush.
    log.clear();
    LogWidget chain("chain", &log, 0, 0, 100, 80);
    wm.RemoveWidget(&top);
    wm.RemoveWidget(&screen);
    struct Chaining : public LogWidget {
        using LogWidget::LogWidget;
        // The overlay of priority 4 defers one of priority 2 from inside the flush. It is still
        // drawn in that same flush, after the one that deferred it.
        void DrawOverlay(Graphics* g, int priority) override
        {
            LogWidget::DrawOverlay(g, priority);
            if (priority == 4)
                DeferOverlay(2);
        }
    } chaining("chaining", &log, 0, 0, 100, 80);
    chaining.mOnDraw = [&](Graphics*) { chaining.DeferOverlay(4); };
    wm.AddWidget(&chaining);
    wm.DrawScreen();
    EXPECT_EQ(log, WidgetLog({"chaining draw", "chaining overlay 4", "chaining overlay 2"}));
    wm.RemoveWidget(&chaining);
}

// The mouse rectangle starts at x 40, so drawing is shifted left by 40 while the manager stays
// 100×80.
TEST_F(ManagerFrameTest, TheMouseRectangleShiftsTheDrawing)
{
    wm.Resize(TRect<int>(40, 0, 20, 80), TRect<int>(0, 0, 100, 80));
    EXPECT_EQ(wm.mWidth, 100);
    EXPECT_EQ(wm.mHeight, 80);
    LogWidget w("w", &log, 50, 10, 10, 10);
    w.mOnDraw = [](Graphics* g) {
        g->SetColor(Color(0, 255, 0));
        g->FillRect(0, 0, 10, 10);
    };
    wm.AddWidget(&w);
    wm.DrawScreen();
    uint32_t* px = image.GetBits();
    EXPECT_EQ(px[15 * 100 + 10] & 0xFFFFFFu, 0x00FF00u) << "50 - 40";
    // Pixel x 50 keeps a zero alpha: nothing was drawn there.
    EXPECT_EQ(px[15 * 100 + 50] >> 24, 0u);
}

// DrawWidgetsTo draws each visible widget whether dirty or not. It turns on fast stretch in the
// given context and leaves the dirty flags alone.
TEST_F(ManagerFrameTest, DrawingIntoAGivenContextDrawsEveryVisibleWidgetAndClearsNothing)
{
    LogWidget a("a", &log, 0, 0, 10, 10);
    LogWidget hidden("hidden", &log, 0, 0, 10, 10);
    wm.AddWidget(&a);
    wm.AddWidget(&hidden);
    wm.DrawScreen();
    hidden.SetVisible(false);
    log.clear();
    MemoryImage other;
    other.Create(10, 10);
    Graphics g(&other);
    a.mOnDraw = [&](Graphics* dg) { EXPECT_TRUE(dg->GetFastStretch()); };
    a.mDirty = true;
    wm.DrawWidgetsTo(&g);
    EXPECT_EQ(log, WidgetLog({"a draw"}));
    EXPECT_TRUE(a.mDirty) << "dirty flags are neither tested nor cleared";
    a.mDirty = false;
    log.clear();
    wm.DrawWidgetsTo(&g);
    EXPECT_EQ(log, WidgetLog({"a draw"}));
    // As with DrawScreen, no context is left current once drawing ends.
    EXPECT_EQ(wm.mCurG, nullptr);
}

} // namespace
