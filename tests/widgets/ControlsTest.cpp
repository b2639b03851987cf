// The check box, the slider, the scroll bar, the list, the popup list and the
// file dialog: listener sequences through the widget manager and looks drawn
// into a software image.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/Common.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "support/AppTestKit.h"
#include "support/ListenerTestKit.h"
#include "support/WidgetTestKit.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Checkbox.h"
#include "framework/widgets/FileDialog.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/PopupList.h"
#include "framework/widgets/ScrollbarWidget.h"
#include "framework/widgets/ScrollbuttonWidget.h"
#include "framework/widgets/SimpleScrollbar.h"
#include "framework/widgets/Slider.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;
using PlixTest::BoxFont;
using PlixTest::Canvas;
using PlixTest::NearColor;
using PlixTest::RecordingListener;
using PlixTest::SolidImage;

namespace {

// Each test gets an app whose widget manager receives the calls directly, without an event queue.
// The RecordingListener collects the controls' reports as strings.
class ControlsTest : public ::testing::Test {
protected:
    AppTestApp app;
    WidgetManager* wm = nullptr;
    RecordingListener listener;

    void SetUp() override
    {
        wm = app.mWidgetManager.get();
        PlixTest::ReadyManager(wm);
    }
    // Empties the manager after every test, so no test leaves its widgets behind for the next.
    void TearDown() override { wm->RemoveAllWidgets(); }

    void Click(int x, int y, int clicks = 1)
    {
        wm->MouseMove(x, y);
        wm->MouseDown(x, y, clicks);
        // The release's click count is 1 for any positive count other than 3, 3 for a triple
        // click, and -1 for 0 or less. For example, Click(x, y, 2) releases with 1 and Click(x, y,
        // -1) releases with -1.
        wm->MouseUp(x, y, clicks > 0 && clicks != 3 ? 1 : clicks == 3 ? 3 : -1);
    }
};

// ---- Check box ----

TEST_F(ControlsTest, EveryPressTogglesTheCheckBox)
{
    Checkbox box(nullptr, nullptr, 3, &listener);
    box.Resize(10, 10, 20, 20);
    wm->AddWidget(&box);
    EXPECT_TRUE(box.mDoFinger);
    // A left press, a right press, a left press and the second press of a double click make four
    // toggles: 1, 0, 1, 0.
    Click(15, 15);
    Click(15, 15, -1);
    wm->MouseDown(15, 15, 1);
    wm->MouseUp(15, 15, 1);
    wm->MouseDown(15, 15, 2); // the second press of a double click toggles again
    wm->MouseUp(15, 15, 1);
    EXPECT_EQ(listener.With("checked"),
              std::vector<std::string>({"checked 3 1", "checked 3 0", "checked 3 1", "checked 3 0"}));
    listener.Clear();
    // The box is already unchecked here. The first call reports that unchanged value, and the
    // second checks the box without reporting.
    box.SetChecked(false, true);
    box.SetChecked(true, false);
    EXPECT_EQ(listener.With("checked"), std::vector<std::string>({"checked 3 0"}))
        << "reported even unchanged, never without the switch";
    EXPECT_TRUE(box.IsChecked());
    box.mDirty = false;
    // Setting the same value again still marks the box for redrawing.
    box.SetChecked(true, false);
    EXPECT_TRUE(box.mDirty);

    // Without a listener the box still toggles.
    Checkbox silent(nullptr, nullptr, 4, nullptr);
    silent.Resize(100, 10, 20, 20);
    wm->AddWidget(&silent);
    Click(105, 15);
    EXPECT_TRUE(silent.IsChecked());
}

TEST_F(ControlsTest, CheckBoxLooks)
{
    // With no images the box draws a white outline, a grey inside and, when checked, a yellow
    // cross.
    Checkbox box(nullptr, nullptr, 1, nullptr);
    box.Resize(0, 0, 10, 10);
    Canvas plain(10, 10);
    box.Draw(plain.g.get());
    EXPECT_PRED2(NearColor, plain.At(0, 0), 0xFFFFFFu) << "white outline";
    EXPECT_PRED2(NearColor, plain.At(5, 3), 0x505050u) << "grey inside";
    box.mChecked = true;
    Canvas checked(10, 10);
    box.Draw(checked.g.get());
    EXPECT_PRED2(NearColor, checked.At(4, 4), 0xFFFF00u) << "first line of the cross";
    EXPECT_PRED2(NearColor, checked.At(9, 1), 0xFFFF00u) << "the second line starts at w - 1";
    // The point 5, 2 lies on neither diagonal: 5 is not 2, and 5 + 2 is not 9.
    EXPECT_PRED2(NearColor, checked.At(5, 2), 0x505050u);

    auto off = SolidImage(10, 10, 0xFF0000FFu);
    auto on = SolidImage(10, 10, 0xFF00FF00u);
    Checkbox onlyUnchecked(off.get(), nullptr, 1, nullptr);
    onlyUnchecked.Resize(0, 0, 10, 10);
    Canvas nothing(10, 10);
    onlyUnchecked.Draw(nothing.g.get());
    EXPECT_EQ(nothing.Alpha(5, 5), 0u) << "one image alone draws nothing";
    Checkbox both(off.get(), on.get(), 1, nullptr);
    both.Resize(0, 0, 10, 10);
    both.mChecked = true;
    Canvas c(10, 10);
    both.Draw(c.g.get());
    EXPECT_PRED2(NearColor, c.At(5, 5), 0x00FF00u);
    // Source rectangles from the unchecked image's sheet.
    auto sheet = PlixTest::CelImage(10, 10, {0xFF111111u, 0xFF999999u}, false);
    // With source rectangles set, the single sheet is enough. It draws the checked cel at 10, 0,
    // unlike onlyUnchecked, which had no rectangles.
    Checkbox cels(sheet.get(), nullptr, 1, nullptr);
    cels.Resize(0, 0, 10, 10);
    cels.mUncheckedRect = TRect<int>(0, 0, 10, 10);
    cels.mCheckedRect = TRect<int>(10, 0, 10, 10);
    cels.mChecked = true;
    Canvas r(10, 10);
    cels.Draw(r.g.get());
    EXPECT_PRED2(NearColor, r.At(5, 5), 0x999999u);
}

// ---- Slider ----

TEST_F(ControlsTest, SliderDragsJumpsAndReports)
{
    auto thumb = SolidImage(20, 10, 0xFFFF0000u);
    Slider slider(nullptr, thumb.get(), 5, &listener);
    // A 20-wide thumb in a 200-wide slider leaves 180 of travel.
    slider.Resize(100, 100, 200, 20);
    wm->AddWidget(&slider);

    // SetValue clamps to the range 0 to 1.
    slider.SetValue(1.5);
    EXPECT_EQ(slider.mVal, 1.0);
    slider.SetValue(-0.2);
    EXPECT_EQ(slider.mVal, 0.0);
    EXPECT_TRUE(listener.mCalls.empty()) << "SetValue never reports";

    // A click on the track jumps to the fraction of the whole width, reported on release.
    wm->MouseMove(150, 110);
    // The thumb sits at 100 to 120 at value 0, so x 150 is on the track. The value is (150 - 100)
    // / 200 = 0.25.
    wm->MouseDown(150, 110, 1);
    EXPECT_EQ(slider.mVal, 0.25);
    EXPECT_TRUE(listener.mCalls.empty());
    wm->MouseUp(150, 110, 1);
    EXPECT_EQ(listener.mCalls, std::vector<std::string>({"slider 5 0.25"}));

    // The thumb now sits at trunc(180 * 0.25) = 45: a press there starts a drag.
    listener.Clear();
    wm->MouseMove(150, 110);
    wm->MouseDown(150, 110, -1); // a right press drags too
    EXPECT_TRUE(slider.mDragging);
    // The offset inside the thumb is 150 - 100 - 45 = 5.
    EXPECT_EQ(slider.mRelX, 5);
    wm->MouseMove(150, 110); // no change: nothing
    wm->MouseMove(159, 110); // (59 - 5) / 180 = 0.3
    wm->MouseMove(400, 110); // past the end: 1
    wm->MouseMove(500, 110); // still 1: nothing
    wm->MouseUp(500, 110, -1);
    // A drag reports each change as it happens and once more on release. The move to 400 gives
    // (400 - 100 - 5) / 180, which is clamped to 1.
    EXPECT_EQ(listener.mCalls, std::vector<std::string>({"slider 5 0.3", "slider 5 1", "slider 5 1"}));
    EXPECT_FALSE(slider.mDragging);

    // A press on the thumb without a move reports the value once, on release.
    listener.Clear();
    // At value 1 the thumb covers 280 to 300, so 285 is on it. A press and release without a move
    // report once.
    Click(100 + 180 + 5, 110);
    EXPECT_EQ(listener.mCalls, std::vector<std::string>({"slider 5 1"}));
    EXPECT_EQ(app.mCursorNum, 0) << "the pointer again after the release";
    wm->MouseMove(100 + 180 + 6, 110);
    EXPECT_EQ(app.mCursorNum, 2) << "the dragging cursor over the thumb";
    wm->MouseMove(100 + 100, 110);
    EXPECT_EQ(app.mCursorNum, 0);
}

TEST_F(ControlsTest, SliderLooks)
{
    // Track cels: 10 wide each, red start cap, green middle, blue end cap.
    auto track = PlixTest::CelImage(10, 4, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu}, false);
    auto thumb = SolidImage(10, 10, 0xFFFFFFFFu);
    Slider slider(track.get(), thumb.get(), 1, &listener);
    // The 10-wide thumb leaves 100 of travel. Value 0.5 puts it at 50 to 60, between middle cels.
    slider.Resize(0, 0, 110, 10); // a track of 100 for the thumb
    slider.SetValue(0.5);
    Canvas half(110, 10);
    slider.Draw(half.g.get());
    EXPECT_PRED2(NearColor, half.At(50, 5), 0xFFFFFFu) << "thumb at 50";
    EXPECT_PRED2(NearColor, half.At(49, 5), 0x00FF00u);
    EXPECT_PRED2(NearColor, half.At(60, 5), 0x00FF00u);
    // The position is truncated: 0.999 * 100 gives 99.
    slider.SetValue(0.999);
    Canvas nearEnd(110, 10);
    slider.Draw(nearEnd.g.get());
    EXPECT_PRED2(NearColor, nearEnd.At(99, 5), 0xFFFFFFu) << "thumb at 99";
    EXPECT_PRED2(NearColor, nearEnd.At(98, 5), 0x00FF00u) << "middle piece reaches the end cap";

    // Width 100: caps at 0 and 90, middles from 10 to 80.
    Slider bare(track.get(), nullptr, 1, &listener);
    bare.Resize(0, 0, 100, 10);
    Canvas caps(100, 10);
    bare.Draw(caps.g.get());
    EXPECT_EQ(caps.Alpha(5, 2), 0u) << "the track cels are centred: (10 - 4) / 2 = 3";
    EXPECT_PRED2(NearColor, caps.At(5, 4), 0xFF0000u);
    EXPECT_PRED2(NearColor, caps.At(10, 4), 0x00FF00u);
    EXPECT_PRED2(NearColor, caps.At(89, 4), 0x00FF00u);
    EXPECT_PRED2(NearColor, caps.At(90, 4), 0x0000FFu);
    EXPECT_PRED2(NearColor, caps.At(99, 4), 0x0000FFu);
}

// ---- Scroll bar ----

TEST_F(ControlsTest, ScrollBarValuesAreClampedAndReported)
{
    // A new bar has nothing to scroll and stays disabled until its maximum and page size are set.
    ScrollbarWidget bar(9, &listener);
    EXPECT_TRUE(bar.mDisabled);
    bar.SetMaxValue(100);
    bar.SetPageSize(20);
    EXPECT_FALSE(bar.mDisabled);
    EXPECT_FALSE(bar.mUpButton->mDisabled);
    listener.Clear();
    // The largest value is maximum minus page size, 100 - 20 = 80. The clamped value is reported
    // twice.
    bar.SetValue(95);
    EXPECT_EQ(bar.mValue, 80.0);
    EXPECT_EQ(listener.mCalls, std::vector<std::string>({"scroll 9 80", "scroll 9 80"}));
    struct Case {
        double value;
        bool atBottom;
    } cases[] = {{78, false}, {79, true}, {80, true}, {0, false}};
    for (const Case& c : cases) {
        bar.SetValue(c.value);
        EXPECT_EQ(bar.AtBottom(), c.atBottom) << c.value;
    }
    bar.GoToBottom();
    EXPECT_EQ(bar.mValue, 80.0);

    // Nothing to scroll: value 0, disabled, hidden with the flag, no thumb.
    ScrollbarWidget small(1, &listener);
    small.SetInvisIfNoScroll(true);
    small.ResizeScrollbar(0, 0, 16, 200);
    // A page of 20 over a maximum of 10 leaves nothing to scroll. The value is forced to 0, the
    // bar is disabled, and with the flag set it and its arrows are hidden.
    small.SetMaxValue(10);
    small.SetPageSize(20);
    small.SetValue(5);
    EXPECT_EQ(small.mValue, 0.0);
    EXPECT_TRUE(small.mDisabled);
    EXPECT_FALSE(small.mVisible);
    EXPECT_FALSE(small.mDownButton->mVisible);
    EXPECT_EQ(small.GetThumbSize(), 0);
    small.SetMaxValue(100);
    EXPECT_TRUE(small.mVisible) << "shown again once there is something to scroll";
}

TEST_F(ControlsTest, ScrollBarGeometry)
{
    ScrollbarWidget bar(1, &listener);
    bar.ResizeScrollbar(0, 0, 16, 200);
    bar.SetMaxValue(100);
    bar.SetPageSize(10);
    // Each arrow is a square as wide as the bar. The track is the remaining 200 - 32 = 168.
    EXPECT_EQ(bar.mUpButton->GetRect(), TRect<int>(0, 0, 16, 16));
    EXPECT_EQ(bar.mDownButton->GetRect(), TRect<int>(0, 184, 16, 16));
    EXPECT_EQ(bar.GetTrackSize(), 168);
    // 168 * 10 / 100 = 16.8, shown as 17.
    EXPECT_EQ(bar.GetThumbSize(), 17);
    bar.SetValue(90);
    // Value 90 is the largest, so the thumb sits at the track's end: 16 + (168 - 17).
    EXPECT_EQ(bar.GetThumbPosition(), 16 + 151);
    bar.SetPageSize(0.5);
    // 168 * 0.5 / 100 is under one pixel, so the thumb is held at 8.
    EXPECT_EQ(bar.GetThumbSize(), 8) << "the smallest thumb";

    ScrollbarWidget across(2, &listener);
    across.SetHorizontal(true);
    EXPECT_TRUE(across.mUpButton->mHorizontal);
    across.ResizeScrollbar(0, 0, 300, 20);
    // Across, the arrows are squares as tall as the bar. The down arrow sits at 300 - 20.
    EXPECT_EQ(across.mDownButton->GetRect(), TRect<int>(280, 0, 20, 20));

    SimpleScrollbar skinned(3, &listener);
    // Insets of 95 and 100 leave less than 10 of the 200.
    skinned.mTrackInsets = Insets(0, 95, 0, 100);
    skinned.ResizeScrollbar(0, 0, 16, 200);
    EXPECT_EQ(skinned.GetTrackSize(), 10) << "at least 10";
    // A negative y is taken from the far end: 200 - 16 = 184.
    skinned.mDownButtonRect = TRect<int>(0, -16, 16, 16);
    skinned.mUpButtonRect = TRect<int>(0, 0, 16, 16);
    skinned.ResizeScrollbar(0, 0, 16, 200);
    EXPECT_EQ(skinned.mDownButton->GetRect(), TRect<int>(0, 184, 16, 16));
}

TEST_F(ControlsTest, ScrollBarPagingRepeatArrowsAndThumbDrag)
{
    ScrollbarWidget bar(1, &listener);
    // A page of 10 over 1000 would make the thumb under 2 pixels, so it is 8, at y 66 to 74 at
    // value 0. A press at 150 is below it.
    bar.ResizeScrollbar(100, 50, 16, 200);
    bar.SetMaxValue(1000);
    bar.SetPageSize(10);
    wm->AddWidget(&bar);
    listener.Clear();

    // Press the track below the thumb and hold: pages at the press, on the
    // 25th update, then every 5th.
    wm->MouseMove(108, 150);
    wm->MouseDown(108, 150, 1);
    EXPECT_EQ(bar.mValue, 10.0);
    // Paging down sets mode 2 while the press is held. Release resets it to 0.
    EXPECT_EQ(bar.mUpdateMode, 2);
    for (int i = 0; i < 24; ++i)
        wm->UpdateFrame();
    EXPECT_EQ(bar.mValue, 10.0);
    wm->UpdateFrame();
    EXPECT_EQ(bar.mValue, 20.0);
    for (int i = 0; i < 5; ++i)
        wm->UpdateFrame();
    EXPECT_EQ(bar.mValue, 30.0);
    wm->MouseUp(108, 150, 1);
    EXPECT_EQ(bar.mUpdateMode, 0);

    // Held until the thumb reaches the mouse: paging stops for good.
    ScrollbarWidget shortBar(2, &listener);
    // A page of 20 over 100 gives a thumb of about 34. Paging moves it down until it covers local
    // y 50, the press point.
    shortBar.ResizeScrollbar(300, 50, 16, 200);
    shortBar.SetMaxValue(100);
    shortBar.SetPageSize(20);
    wm->AddWidget(&shortBar);
    wm->MouseMove(308, 100);
    wm->MouseDown(308, 100, 1);
    for (int i = 0; i < 200; ++i)
        wm->UpdateFrame();
    const double stopped = shortBar.mValue;
    // The mode drops to 0 while the button is still held, so further updates and the release leave
    // the value alone.
    EXPECT_EQ(shortBar.mUpdateMode, 0);
    EXPECT_EQ(shortBar.ThumbCompare(8, 50), 0) << "the thumb covers the mouse point";
    wm->MouseUp(308, 100, 1);
    EXPECT_EQ(shortBar.mValue, stopped);

    // The arrows: one step at the press, then from the 25th held update one per update.
    listener.Clear();
    const double before = bar.mValue;
    wm->MouseMove(108, 240);
    wm->MouseMove(108, 245); // the down arrow is at y 50 + 184
    wm->MouseDown(108, 245, 1);
    EXPECT_EQ(bar.mValue, before + 1);
    for (int i = 0; i < 24; ++i)
        wm->UpdateFrame();
    EXPECT_EQ(bar.mValue, before + 1);
    // From the 25th held update each update steps once, so 3 more give +3, for 4 in all.
    for (int i = 0; i < 3; ++i)
        wm->UpdateFrame();
    EXPECT_EQ(bar.mValue, before + 4);
    wm->MouseUp(108, 245, 1);

    // Dragging the thumb keeps its offset from the mouse.
    bar.SetValue(0);
    const int thumb = bar.GetThumbPosition();
    wm->MouseMove(108, 50 + thumb + 1);
    wm->MouseDown(108, 50 + thumb + 1, 1);
    EXPECT_TRUE(bar.mPressedOnThumb);
    wm->MouseMove(108, 50 + thumb + 1 + 40);
    const double travel = bar.GetTrackSize() - bar.GetThumbSize();
    // With the thumb at 16 at value 0, the drag gives 40 * 990 / (168 - 8) = 247.5. Here 990 is
    // the maximum minus the page size.
    EXPECT_DOUBLE_EQ(bar.mValue, (thumb + 40 - 16) * 990.0 / travel);
    wm->MouseUp(108, 50 + thumb + 41, 1);
    EXPECT_FALSE(bar.mPressedOnThumb);
}

TEST_F(ControlsTest, ScrollBarLook)
{
    ScrollbarWidget bar(1, &listener);
    bar.ResizeScrollbar(0, 0, 16, 200);
    bar.SetMaxValue(100);
    bar.SetPageSize(10);
    // Thumb 17 long at 167, as in ScrollBarGeometry.
    bar.SetValue(90);
    Canvas canvas(16, 200);
    bar.Draw(canvas.g.get());
    // Thumb 17 long at 167: track above it, a raised bevel, track below.
    EXPECT_PRED2(NearColor, canvas.At(8, 100), 0xE8E8E8u) << "track";
    EXPECT_PRED2(NearColor, canvas.At(8, 175), 0xD4D4D4u) << "thumb body";
    EXPECT_PRED2(NearColor, canvas.At(8, 168), 0xFFFFFFu) << "thumb light edge";
    EXPECT_PRED2(NearColor, canvas.At(8, 183), 0x000000u) << "thumb dark edge";
    EXPECT_PRED2(NearColor, canvas.At(8, 166), 0xE8E8E8u);
    // In mode 1 the track above the thumb is drawn dark.
    bar.mUpdateMode = 1;
    Canvas paging(16, 200);
    bar.Draw(paging.g.get());
    EXPECT_PRED2(NearColor, paging.At(8, 100), 0x303030u) << "the paged part is dark";
}

// ---- List ----

class ListTest : public ControlsTest {
protected:
    BoxFont font;
    std::unique_ptr<ListWidget> list;
    void SetUp() override
    {
        ControlsTest::SetUp();
        list.reset(new ListWidget(2, &font, &listener));
    }
    void TearDown() override
    {
        // The manager is emptied before the list is freed.
        ControlsTest::TearDown();
        list.reset();
    }
    // Collects every line's text in order.
    std::vector<std::string> Lines(ListWidget& l)
    {
        std::vector<std::string> out;
        for (int i = 0; i < l.GetLineCount(); ++i)
            out.push_back(l.GetStringAt(i));
        return out;
    }
};

TEST_F(ListTest, EmptyListMeasuresAndSortedInsertion)
{
    // The empty list's sizes are the margins alone: 16 across and 8 down, with 4 at the top.
    EXPECT_EQ(list->GetOptimalWidth(), 16);
    EXPECT_EQ(list->GetOptimalHeight(), 8);
    EXPECT_EQ(list->AddLine("pear", true), 0) << "into an empty list";
    list->RemoveAll();
    list->AddLine("apple", false);
    list->AddLine("pear", false);
    list->AddLine("plum", false);
    // A sorted insert goes after every equal line, so the new "pear" lands at 2.
    EXPECT_EQ(list->AddLine("pear", true), 2) << "after every equal line";
    EXPECT_EQ(Lines(*list), std::vector<std::string>({"apple", "pear", "pear", "plum"}));
    EXPECT_EQ(list->AddLine("zz", true), 4);
    EXPECT_EQ(list->GetLineIdx("plum"), 3);
    // Lookup is case-sensitive until mCompareFunc is replaced.
    EXPECT_EQ(list->GetLineIdx("PLUM"), -1);
    list->mCompareFunc = stricmp;
    EXPECT_EQ(list->GetLineIdx("PLUM"), 3);
    // The longest line, "apple", is 5 characters of 7 pixels. The five lines are 12 pixels each.
    EXPECT_EQ(list->GetOptimalWidth(), 5 * 7 + 16);
    EXPECT_EQ(list->GetOptimalHeight(), 5 * 12 + 8);
}

TEST_F(ListTest, SortingKeepsEqualLinesAndLeavesIntegersByPosition)
{
    for (const char* t : {"b", "a", "c", "a"})
        list->AddLine(t, false);
    list->SetLineColor(1, Color(1, 2, 3));
    for (int i = 0; i < 4; ++i)
        list->SetLineInt(i, 10 + i);
    // The sort is stable, and colours move with their lines.
    list->Sort(true);
    EXPECT_EQ(Lines(*list), std::vector<std::string>({"a", "a", "b", "c"}));
    EXPECT_EQ(list->mLineColors[0], Color(1, 2, 3)) << "the first a kept its colour and its place before the second";
    EXPECT_EQ(list->GetLineInt(0), 10) << "integers stay by position";
    list->Sort(false);
    EXPECT_EQ(Lines(*list), std::vector<std::string>({"c", "b", "a", "a"}));

    ListWidget numbers(3, &font, nullptr);
    // Keys are padded with leading zeros to 3 characters, so the lines sort as numbers: "007" <
    // "012" < "100".
    numbers.mSortPadLength = 3;
    for (const char* t : {"100", "7", "12"})
        numbers.AddLine(t, false);
    EXPECT_EQ(numbers.GetSortKey(1), "007");
    numbers.Sort(true);
    EXPECT_EQ(Lines(numbers), std::vector<std::string>({"7", "12", "100"}));
    // An index past the end gives 0.
    EXPECT_EQ(numbers.GetLineInt(9), 0);
}

TEST_F(ListTest, LinkedColumnsShareLinesSelectionAndSortKeys)
{
    ListWidget second(5, &font, nullptr);
    // Adding a line to the first column makes a row in the second. SetLine then fills it.
    list->mNextList = &second;
    second.mPrevList = list.get();
    list->AddLine("x", false);
    second.SetLine(0, "2");
    list->AddLine("y", false);
    second.SetLine(1, "1");
    EXPECT_EQ(Lines(second), std::vector<std::string>({"2", "1"}));
    second.SetSelect(1);
    EXPECT_EQ(list->mSelectIdx, 1);
    list->mSortFromNextList = true;
    // The key is the next column's text followed by this column's: "2" + "x". The keys "2x" and
    // "1y" sort to y, x, and both columns reorder together.
    EXPECT_EQ(list->GetSortKey(0), "2x");
    list->Sort(true);
    EXPECT_EQ(Lines(*list), std::vector<std::string>({"y", "x"}));
    EXPECT_EQ(Lines(second), std::vector<std::string>({"1", "2"}));
    list->RemoveLine(0);
    EXPECT_EQ(second.GetLineCount(), 1);
    second.RemoveAll();
    EXPECT_EQ(list->GetLineCount(), 0);
    EXPECT_EQ(list->mSelectIdx, -1);
}

TEST_F(ListTest, HiliteClicksAndTheScrollBar)
{
    ScrollbarWidget bar(0, list.get());
    list->mScrollbar = &bar;
    // (56 - 8) / 12 = 4 lines per page. The bar takes the same page size, and its maximum follows
    // the line count.
    list->Resize(100, 100, 200, 8 + 12 * 4);
    EXPECT_EQ(list->mPageSize, 4.0);
    EXPECT_EQ(bar.mPageSize, 4.0);
    for (int i = 0; i < 10; ++i)
        list->AddLine("line" + std::to_string(i), false);
    EXPECT_EQ(bar.mMaxValue, 10.0);
    wm->AddWidget(list.get());
    bar.ResizeScrollbar(300, 100, 16, 56);
    wm->AddWidget(&bar);
    listener.Clear();

    wm->MouseMove(150, 102); // the top margin: line 0
    EXPECT_EQ(list->mHiliteIdx, 0);
    EXPECT_EQ(app.mCursorNum, 1);
    wm->MouseMove(150, 130); // (30 - 4) / 12 = 2
    wm->MouseDown(150, 130, 2);
    wm->MouseUp(150, 130, 1);
    wm->MouseDown(150, 130, -1);
    wm->MouseUp(150, 130, -1);
    EXPECT_EQ(listener.mCalls,
              std::vector<std::string>({"hilite 2 -1 0", "hilite 2 0 2", "clicked 2 2 2", "clicked 2 2 1"}));
    EXPECT_EQ(list->mSelectIdx, -1) << "the list does not select by itself";

    // The wheel moves five lines through the bar.
    wm->SetFocus(list.get());
    wm->MouseWheel(-1);
    // A wheel notch of -1 moves five lines down. -30 is clamped to 10 - 4 = 6.
    EXPECT_EQ(list->mPosition, 5.0);
    wm->MouseWheel(-30);
    EXPECT_EQ(list->mPosition, 6.0) << "clamped to 10 - 4";
    wm->MouseMove(150, 102); // y 2 at position 6 hilites line 5
    EXPECT_EQ(list->mHiliteIdx, 5);
    // An index of -1 removes nothing.
    list->RemoveLine(-1);
    EXPECT_EQ(list->GetLineCount(), 10);
    // Leaving clears the hilite.
    listener.Clear();
    wm->MouseMove(700, 500);
    EXPECT_EQ(listener.mCalls, std::vector<std::string>({"hilite 2 5 -1"}));
    EXPECT_EQ(app.mCursorNum, 0);
    // Leaving the manager tells the listener.
    wm->RemoveWidget(list.get());
    EXPECT_EQ(listener.With("closed"), std::vector<std::string>({"closed 2"}));
    list->mScrollbar = nullptr;
    wm->RemoveWidget(&bar);

    ListWidget tiny(1, &font, nullptr);
    tiny.Resize(0, 0, 50, 20);
    // (20 - 8) / 12 is under one, so the page size is held at 1.
    EXPECT_EQ(tiny.mPageSize, 1.0);
    // The margins are taken off first: 62 - 8 holds 4 lines of 12, 62 would hold 5.
    tiny.Resize(0, 0, 50, 62);
    EXPECT_EQ(tiny.mPageSize, 4.0);
}

TEST_F(ListTest, ListLook)
{
    list->Resize(0, 0, 60, 8 + 12 * 3);
    list->AddLine("aa", false);
    list->AddLine("bb", false);
    list->AddLine("cc", false);
    list->SetLineColor(2, Color(255, 0, 0));
    list->SetSelect(1);
    list->SetHilite(2);
    Canvas canvas(60, 44);
    list->Draw(canvas.g.get());
    EXPECT_PRED2(NearColor, canvas.At(0, 0), 0xFFFFFFu) << "outline";
    EXPECT_PRED2(NearColor, canvas.At(30, 10), 0xFFFFFFu) << "background";
    EXPECT_PRED2(NearColor, canvas.At(5, 4 + 0 + 5), 0x000000u) << "line 0 text";
    EXPECT_PRED2(NearColor, canvas.At(40, 4 + 12 + 5), 0x000080u) << "selection box";
    EXPECT_PRED2(NearColor, canvas.At(5, 4 + 12 + 5), 0xFFFFFFu) << "selected text";
    // The hilite colour wins over the red set for this line.
    EXPECT_PRED2(NearColor, canvas.At(5, 4 + 24 + 5), 0x0000C0u) << "hilited text";
}

// ---- Popup list ----

TEST_F(ListTest, PopupOpensClampedClosesAndReportsOnce)
{
    PopupList popup(4, &listener, &font);
    popup.Open(wm, 10, 10, 100, 300);
    // With no lines and no title only the 8 of margins is left. Opening makes the popup the
    // manager's popup command widget and gives it the focus.
    EXPECT_EQ(popup.mHeight, 8) << "an empty popup without a title";
    EXPECT_EQ(wm->mPopupCommandWidget, &popup);
    EXPECT_EQ(wm->mFocusWidget, &popup);
    listener.Clear();
    popup.Open(wm, 790, 10, 100, 300);
    // Kept 4 pixels inside the 800-wide screen: 800 - 4 - 100 = 696. The same margin gives 4, 4 at
    // the top-left corner.
    EXPECT_EQ(popup.mX, 696);
    EXPECT_EQ(listener.mCalls, std::vector<std::string>({"closed 4"})) << "reopening closes first";
    popup.Open(wm, 0, 0, 100, 300);
    EXPECT_EQ(popup.mX, 4);
    EXPECT_EQ(popup.mY, 4);

    for (int i = 0; i < 3; ++i)
        popup.AddLine("item" + std::to_string(i), false);
    popup.SetTitle("Pick");
    popup.Open(wm, 100, 100, 120, 300);
    // 3 lines of 12, a 20-high title and 8 of margins. The list starts under the title.
    EXPECT_EQ(popup.mHeight, 3 * 12 + 20 + 8);
    EXPECT_EQ(popup.mListWidget->mY, 20);
    EXPECT_FALSE(popup.mScrollbar->mVisible) << "all lines fit";
    EXPECT_EQ(popup.mListWidget->mWidth, 120);

    // A click on a line closes first, then reports.
    listener.Clear();
    wm->MouseMove(150, 100 + 20 + 4 + 13);
    wm->MouseDown(150, 100 + 20 + 4 + 13, 1);
    EXPECT_EQ(listener.With("c"), std::vector<std::string>({"closed 4", "clicked 4 1 1"}));
    EXPECT_FALSE(wm->HasWidget(&popup));
    // The popup has already left the manager, so this release only reaches what lies below.
    wm->MouseUp(150, 137, 1);

    // Escape, focus loss and an outside press each close it without a click.
    for (int way = 0; way < 3; ++way) {
        popup.Open(wm, 100, 100, 120, 300);
        listener.Clear();
        if (way == 0) {
            wm->KeyDown(KEYCODE_ESCAPE);
        } else if (way == 1) {
            wm->SetFocus(nullptr);
        } else {
            wm->MouseMove(600, 500);
            wm->MouseDown(600, 500, 1);
            wm->MouseUp(600, 500, 1);
        }
        EXPECT_EQ(listener.mCalls, std::vector<std::string>({"closed 4"})) << way;
        EXPECT_EQ(wm->mPopupCommandWidget, nullptr) << way;
    }

    // Many lines: the scroll bar shows and the list makes room for it.
    for (int i = 3; i < 40; ++i)
        popup.AddLine("item" + std::to_string(i), false);
    // 40 lines do not fit in 200, so the height stops at 200. The scroll bar takes 16 of the 120.
    popup.Open(wm, 100, 100, 120, 200);
    EXPECT_EQ(popup.mHeight, 200);
    EXPECT_TRUE(popup.mScrollbar->mVisible);
    EXPECT_EQ(popup.mListWidget->mWidth, 104);
    // Deleting it open closes it.
    popup.Close();
}

TEST_F(ListTest, PopupAvoidsTheRectangleItWasOpenedFor)
{
    PopupList popup(4, &listener, &font);
    for (int i = 0; i < 10; ++i)
        popup.AddLine("item", false);
    // 10 lines of 12 plus 8 of margins is 128.
    const int height = 10 * 12 + 8;
    // The combo at the bottom: the clamped popup would overlap it, so it goes above.
    TRect<int> combo(100, 560, 200, 30);
    // Opened at 590, the popup would be pushed up over the combo, so it goes above it instead: 560
    // - 128 = 432.
    popup.Open(wm, 100, 590, 200, 300, &combo);
    EXPECT_EQ(popup.mY, 560 - height);
    // No room above: below the combo instead.
    TRect<int> top(100, 4, 200, 30);
    popup.Open(wm, 100, 4, 200, 300, &top);
    // Above the combo only 4 pixels are free, so the popup opens below it: 4 + 30.
    EXPECT_EQ(popup.mY, 34);
    popup.Close();
}

// ---- File dialog ----

TEST(FileDialogTest, AlwaysAnswersCancelAndOnlyHoldsSettings)
{
    FileDialog open(false);
    EXPECT_TRUE(open.mFileMustExist);
    // An open dialog ignores SetWarnIfExists but takes SetAllowMultiple.
    open.SetWarnIfExists(true);
    EXPECT_FALSE(open.mWarnIfExists);
    open.SetAllowMultiple(true);
    EXPECT_TRUE(open.mAllowMultiple);
    open.AddFilter("*.dmo", "Demos");
    // After SetGetDir the only filter left is the one checked below.
    open.SetGetDir(false);
    ASSERT_EQ(open.mFilters.size(), 1u);
    EXPECT_EQ(open.mFilters.front().mPattern, "*.zzz");
    EXPECT_EQ(open.mFilters.front().mDescription, "Directories");
    open.SetStandardReg();
    EXPECT_EQ(open.mRegDirKey, "FileDialog_Dir");
    EXPECT_EQ(open.mRegNameKey, "FileDialog_Name");
    // DoDialog answers false and leaves no file name.
    EXPECT_FALSE(open.DoDialog());
    EXPECT_EQ(open.GetFile(), "");
    EXPECT_TRUE(open.GetFileList().empty());

    FileDialog save(true);
    EXPECT_FALSE(save.mFileMustExist);
    // A save dialog ignores SetAllowMultiple but takes SetWarnIfExists.
    save.SetAllowMultiple(true);
    EXPECT_FALSE(save.mAllowMultiple);
    save.SetWarnIfExists(true);
    EXPECT_TRUE(save.mWarnIfExists);
    save.SetInitialFileName("a.dmo", true);
    EXPECT_FALSE(save.DoDialog());
}

TEST_F(ControlsTest, ListAndPopupWithoutARealFontNeitherDivideByZeroNorLoop)
{
    RecordingListener l;
    ListWidget noFont(1, nullptr, &l);
    // A list without a font has line height 0. The page size is still held at 1, and hovering
    // hilites nothing.
    EXPECT_EQ(noFont.GetItemHeight(), 0);
    noFont.Resize(10, 10, 100, 50);
    EXPECT_EQ(noFont.mPageSize, 1.0);
    noFont.AddLine("a", false);
    wm->AddWidget(&noFont);
    wm->MouseMove(20, 20);
    EXPECT_EQ(noFont.mHiliteIdx, -1);
    Canvas canvas(120, 70);
    noFont.Draw(canvas.g.get());
    wm->RemoveWidget(&noFont);

    // The popup is opened, drawn, clicked and closed without a font of its own.
    PopupList popup(2, &l, nullptr); // the utility font, whatever the platform makes of it
    popup.AddLine("x", false);
    popup.SetTitle("T");
    popup.Open(wm, 10, 10, 100, 100);
    popup.Draw(canvas.g.get());
    wm->MouseMove(50, 40);
    wm->MouseDown(50, 40, 1);
    wm->MouseUp(50, 40, 1);
    popup.Close();
    EXPECT_FALSE(popup.mIsOpen);
}

TEST_F(ControlsTest, ControlsWithoutAListenerOrThumbStillWork)
{
    ButtonWidget button(1, nullptr);
    button.Resize(0, 0, 50, 20);
    Slider slider(nullptr, nullptr, 2, nullptr);
    slider.Resize(0, 100, 100, 20);
    ScrollbarWidget bar(3, nullptr);
    // A page of 10 over 50 in a 100-long bar. The click at local y 60 is below the thumb and pages
    // to 10.
    bar.ResizeScrollbar(200, 0, 16, 100);
    bar.SetMaxValue(50);
    bar.SetPageSize(10);
    wm->AddWidget(&button);
    wm->AddWidget(&slider);
    wm->AddWidget(&bar);
    Click(10, 10);
    wm->UpdateFrame();
    Click(50, 110);
    // The click lands on the track, but without a thumb the slider does not move.
    EXPECT_EQ(slider.mVal, 0.0) << "a slider without a thumb only shows its track";
    Click(208, 60);
    EXPECT_EQ(bar.mValue, 10.0);
    // 30 is within the largest value, 50 - 10 = 40, so it is kept as set.
    bar.SetValue(30);
    EXPECT_EQ(bar.mValue, 30.0);
}

} // namespace
