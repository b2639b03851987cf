// The widget base: the click-count split, the colour table, relative layout,
// the text and number helpers drawn into a software image, Tab focus moves,
// disabling and re-enabling under the mouse, and the finger cursor.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "support/AppTestKit.h"
#include "support/WidgetTestKit.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;
using PlixTest::BoxFont;
using PlixTest::LogWidget;
using PlixTest::WidgetLog;

namespace {

// Records the three-argument calls too, passing them on to the base.
class SplitWidget : public LogWidget {
public:
    using LogWidget::LogWidget;
    using LogWidget::MouseUp;
    // The log order shows that the three-argument MouseUp calls this two-argument form before the
    // button-and-count form.
    void MouseUp(int x, int y) override { Log("up2 " + std::to_string(x) + "," + std::to_string(y)); }
};

// Negative counts become button 1 with their magnitude, and 3 becomes button 2 with count 1. Every
// other count, including 0 and 5, stays on button 0 as given.
TEST(WidgetTest, TheSignedClickCountIsSplitIntoButtonAndCount)
{
    struct Case {
        int clicks;
        const char* down;
    } cases[] = {{1, "w down 4,5 b0 n1"}, {2, "w down 4,5 b0 n2"}, {-1, "w down 4,5 b1 n1"}, {-2, "w down 4,5 b1 n2"},
                 {3, "w down 4,5 b2 n1"}, {0, "w down 4,5 b0 n0"}, {5, "w down 4,5 b0 n5"}};
    for (const Case& c : cases) {
        WidgetLog log;
        SplitWidget w("w", &log);
        w.MouseDown(4, 5, c.clicks);
        EXPECT_EQ(log, WidgetLog({c.down})) << c.clicks;
    }
    WidgetLog log;
    SplitWidget w("w", &log);
    w.MouseUp(7, 8, -1);
    EXPECT_EQ(log, WidgetLog({"w up2 7,8", "w up 7,8 b1 n1"}));
}

// SetColor at index 5 grows the table to 6, filling 0 to 4 with opaque black. Indexes outside the
// table (7, -1) answer opaque black or the given fallback, and a fallback is ignored inside the
// table. SetColors empties the table first; three-column rows get alpha 255, and four-column rows
// use the fourth value as alpha.
TEST(WidgetTest, TheColourTableGrowsWithOpaqueBlackAndAnswersOutsideWithFallbacks)
{
    Widget w;
    w.SetColor(5, Color(255, 0, 0));
    ASSERT_EQ(w.mColors.size(), 6u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.mColors[static_cast<size_t>(i)], Color(0, 0, 0, 255));
    EXPECT_EQ(w.GetColor(5), Color(255, 0, 0));
    EXPECT_EQ(w.GetColor(7), Color(0, 0, 0, 255));
    EXPECT_EQ(w.GetColor(-1), Color(0, 0, 0, 255));
    EXPECT_EQ(w.GetColor(7, Color(1, 2, 3, 4)), Color(1, 2, 3, 4));
    EXPECT_EQ(w.GetColor(5, Color(1, 2, 3, 4)), Color(255, 0, 0));

    int rows3[2][3] = {{10, 20, 30}, {40, 50, 60}};
    w.SetColors(rows3, 2);
    ASSERT_EQ(w.mColors.size(), 2u) << "the table is emptied first";
    EXPECT_EQ(w.GetColor(1), Color(40, 50, 60, 255));
    int rows4[1][4] = {{1, 2, 3, 128}};
    w.SetColors(rows4, 1);
    ASSERT_EQ(w.mColors.size(), 1u);
    EXPECT_EQ(w.GetColor(0), Color(1, 2, 3, 128));
}

// Worked cases: centring in the parent uses the parent's own width, (800 - 301) / 2 + 7 = 256, not
// its x of 50. Centring against a sibling uses its y, 100 + (51 - 20) / 2 + 3 = 118. Setting the
// width before growing right gives 150 - 120 + 40 = 70. Growing left and top gives 10 - 2 + 1 = 9
// and 20 - 5 + 2 = 17.
TEST(WidgetTest, LayoutAppliesItsBitsInAscendingOrder)
{
    struct Case {
        const char* what;
        int flags;
        TRect<int> rel; // the sibling's rectangle
        bool relIsParent;
        TRect<int> start;
        int left, top, width, height;
        TRect<int> expected;
    } cases[] = {
        {"centred in an 800 wide parent",
         LAYOUT_CENTER_H,
         {50, 60, 800, 600},
         true,
         {0, 0, 301, 20},
         7,
         0,
         0,
         0,
         {249 + 7, 0, 301, 20}},
        {"centred vertically",
         LAYOUT_CENTER_V,
         {0, 100, 10, 51},
         false,
         {0, 0, 5, 20},
         0,
         3,
         0,
         0,
         {0, 100 + 15 + 3, 5, 20}},
        {"width set, then grown",
         LAYOUT_SET_WIDTH | LAYOUT_GROW_TO_RIGHT,
         {100, 0, 50, 10},
         false,
         {120, 0, 5, 5},
         0,
         0,
         40,
         0,
         {120, 0, 150 - 120 + 40, 5}},
        {"same left, above",
         LAYOUT_SAME_LEFT | LAYOUT_ABOVE,
         {40, 300, 100, 30},
         false,
         {0, 0, 60, 24},
         0,
         -16,
         0,
         0,
         {40, 260, 60, 24}},
        {"new width used to the left",
         LAYOUT_SET_WIDTH | LAYOUT_LEFT_OF,
         {200, 0, 10, 10},
         false,
         {0, 0, 9, 9},
         -5,
         0,
         50,
         0,
         {145, 0, 50, 9}},
        {"same size plus margins",
         LAYOUT_SAME_WIDTH | LAYOUT_SAME_HEIGHT,
         {1, 2, 30, 40},
         false,
         {5, 5, 1, 1},
         0,
         0,
         -4,
         6,
         {5, 5, 26, 46}},
        {"set everything",
         LAYOUT_SET_LEFT | LAYOUT_SET_TOP | LAYOUT_SET_WIDTH | LAYOUT_SET_HEIGHT,
         {0, 0, 0, 0},
         false,
         {1, 1, 1, 1},
         10,
         20,
         30,
         40,
         {10, 20, 30, 40}},
        {"below and right of",
         LAYOUT_BELOW | LAYOUT_RIGHT_OF,
         {10, 20, 30, 40},
         false,
         {0, 0, 5, 5},
         2,
         3,
         0,
         0,
         {42, 63, 5, 5}},
        {"same right and bottom",
         LAYOUT_SAME_RIGHT | LAYOUT_SAME_BOTTOM,
         {10, 20, 30, 40},
         false,
         {0, 0, 5, 6},
         -1,
         -2,
         0,
         0,
         {34, 52, 5, 6}},
        {"same top", LAYOUT_SAME_TOP, {10, 20, 30, 40}, false, {0, 0, 5, 6}, 0, 4, 0, 0, {0, 24, 5, 6}},
        {"grow left, top, bottom",
         LAYOUT_GROW_TO_LEFT | LAYOUT_GROW_TO_TOP,
         {10, 20, 30, 40},
         false,
         {2, 5, 1, 1},
         0,
         0,
         1,
         2,
         {2, 5, 9, 17}},
        {"grow to the bottom",
         LAYOUT_GROW_TO_BOTTOM,
         {10, 20, 30, 40},
         false,
         {0, 50, 1, 1},
         0,
         0,
         0,
         -5,
         {0, 50, 1, 5}},
        {"bits 2, 3 and above 21 do nothing",
         4 | 8 | (1 << 22),
         {10, 20, 30, 40},
         false,
         {1, 2, 3, 4},
         9,
         9,
         9,
         9,
         {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        Widget parent;
        Widget rel;
        Widget w;
        // Only w is added to parent, so parent is the reference for centring cases while rel stays
        // outside the tree. w is removed before both stack widgets end.
        parent.AddWidget(&w);
        if (c.relIsParent)
            parent.Resize(c.rel);
        else
            rel.Resize(c.rel);
        w.Resize(c.start);
        w.Layout(c.flags, c.relIsParent ? &parent : &rel, c.left, c.top, c.width, c.height);
        EXPECT_EQ(w.GetRect(), c.expected) << c.what;
        parent.RemoveWidget(&w);
    }
}

// Zero, negatives and INT_MIN each count as one digit, and INT_MAX as ten.
TEST(WidgetTest, NumberOfDigits)
{
    Widget w;
    struct Case {
        int n, digits;
    } cases[] = {{0, 1},  {9, 1},   {-123, 1},      {INT_MIN, 1},     {10, 2},
                 {99, 2}, {100, 3}, {999999999, 9}, {1000000000, 10}, {INT_MAX, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(w.GetNumDigits(c.n), c.digits) << c.n;
}

// A strip of ten 10 x 4 cells, the cell of digit d filled with grey level d * 20 + 10.
MemoryImage* MakeDigitStrip()
{
    MemoryImage* strip = new MemoryImage();
    strip->Create(100, 4);
    uint32_t* px = strip->GetBits();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 100; ++x) {
            // x / 10 selects the cell, so x = 45 falls in cell 4 and gets level 4 * 20 + 10 = 90.
            uint32_t v = static_cast<uint32_t>((x / 10) * 20 + 10);
            // Packs an opaque pixel with the same level in the red, green and blue bytes.
            px[y * 100 + x] = 0xFF000000u | (v << 16) | (v << 8) | v;
        }
    // Marks the pixels as changed after the direct writes through GetBits.
    strip->BitsChanged();
    return strip;
}

TEST(WidgetTest, NumbersAreCutFromTheDigitStrip)
{
    std::unique_ptr<MemoryImage> strip(MakeDigitStrip());
    MemoryImage image;
    image.Create(60, 10);
    Graphics g(&image);
    Widget w;
    // Each digit is 100 / 10 = 10 wide plus a spacing of 2, so cells start 12 apart. Digit 4
    // covers x 3 to 12, the gap is 13 to 14, and the 7 ends at 36. The strip is 4 high, so rows 2
    // to 5 are drawn.
    w.WriteNumberFromStrip(&g, 407, 3, 2, strip.get(), 2);
    uint32_t* px = image.GetBits();
    auto grey = [&](int x, int y) { return static_cast<int>(px[y * 60 + x] & 0xFF); };
    auto alpha = [&](int x, int y) { return px[y * 60 + x] >> 24; };
    // Cells at x 3, 15 and 27, each 10 wide, showing 4, 0 and 7 (blending may
    // round a level down).
    EXPECT_NEAR(grey(3, 2), 90, 1);
    EXPECT_NEAR(grey(12, 5), 90, 1);
    EXPECT_EQ(alpha(13, 2), 0u) << "the spacing stays empty";
    EXPECT_NEAR(grey(15, 2), 10, 1);
    EXPECT_NEAR(grey(27, 2), 150, 1);
    EXPECT_NEAR(grey(36, 2), 150, 1);
    EXPECT_EQ(alpha(37, 2), 0u) << "nothing after the last digit";
    EXPECT_EQ(alpha(3, 6), 0u) << "the strip's height only";
    EXPECT_EQ(alpha(2, 2), 0u);
}

TEST(WidgetTest, CentredLinesAreHalvedByIntegerDivision)
{
    BoxFont font;
    MemoryImage image;
    image.Create(120, 40);
    Graphics g(&image);
    g.SetFont(&font);
    g.SetColor(Color(255, 255, 255));
    Widget w;
    w.Resize(0, 0, 100, 40);
    // 31 pixels would need a font of other widths: five characters are 35 wide.
    TRect<int> box = w.WriteCenteredLine(&g, 20, "abcde");
    EXPECT_EQ(box, TRect<int>(32, 11, 35, 12));
    uint32_t* px = image.GetBits();
    EXPECT_EQ(px[15 * 120 + 32] & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(px[15 * 120 + 31] >> 24, 0u);

    // The shadow offset (2,-3) widens the box by 2 and moves its top up by 3 while adding 3 to its
    // height. The text is drawn after the shadow, so red covers blue where they overlap.
    TRect<int> shadowBox = w.WriteCenteredLine(&g, 20, "abcd", Color(255, 0, 0), Color(0, 0, 255), TPoint<int>(2, -3));
    // 4 characters: 28 wide, x = 36.
    EXPECT_EQ(shadowBox, TRect<int>(36, 20 - 9 - 3, 28 + 2, 12 + 3));
    EXPECT_EQ(g.GetColor(), Color(255, 0, 0)) << "the text colour stays set";
    EXPECT_EQ(px[(20 - 9 - 3) * 120 + 38] & 0xFFFFFFu, 0x0000FFu) << "the shadow, offset";
    EXPECT_EQ(px[15 * 120 + 36] & 0xFFFFFFu, 0xFF0000u) << "the text over it";

    // A context without a font draws nothing and measures 0.
    Graphics noFont(&image);
    noFont.SetFont(nullptr);
    // With no font, the result is an empty box at the centre x (100 / 2 = 50) and the given y.
    EXPECT_EQ(w.WriteCenteredLine(&noFont, 20, "abc"), TRect<int>(50, 20, 0, 0));
}

TEST(WidgetTest, WritingHonoursTheColourCodeSwitchForOneCallOnly)
{
    BoxFont font;
    MemoryImage image;
    image.Create(100, 20);
    Graphics g(&image);
    g.SetFont(&font);
    Widget w;
    // The context flag is off, but the static Widget switch is on. The call writes with colour
    // codes honoured (the 8-character code is free, leaving "ab" = 14) and then puts the context
    // flag back.
    g.mWriteColoredString = false;
    // "^FF0000^" is a colour code: with the switch on it takes no width.
    EXPECT_EQ(w.WriteString(&g, "^FF0000^ab", 0, 15), 14);
    EXPECT_FALSE(g.mWriteColoredString) << "restored";
    Widget::mWriteColoredString = false;
    // With the static switch off and the last argument false, all 10 characters are measured: 10 *
    // 7 = 70.
    EXPECT_EQ(w.WriteString(&g, "^FF0000^ab", 0, 15, -1, -1, false), 70);
    // Turns the static switch back on, the state the first call in this test relied on.
    Widget::mWriteColoredString = true;
}

// Three 100-wide widgets 200 apart, so no two overlap. The log is cleared after adding them, so
// each test sees only its own events.
class WidgetInManagerTest : public ::testing::Test {
protected:
    WidgetLog log;
    WidgetManager wm{nullptr};
    LogWidget a{"a", &log, 0, 0, 100, 100};
    LogWidget b{"b", &log, 200, 0, 100, 100};
    LogWidget c{"c", &log, 400, 0, 100, 100};

    void SetUp() override
    {
        wm.Resize(TRect<int>(0, 0, 800, 600), TRect<int>(0, 0, 800, 600));
        wm.mAppHasFocus = true;
        wm.AddWidget(&a);
        wm.AddWidget(&b);
        wm.AddWidget(&c);
        log.clear();
    }
};

// Tab follows mTabNext, and a null next leaves focus where it is. With Shift held, Tab follows
// mTabPrev and moves the mHasFocus flags along with the focus.
TEST_F(WidgetInManagerTest, TabMovesTheFocusAlongTheChainAndShiftTabBack)
{
    a.mTabNext = &b;
    b.mTabNext = &c;
    b.mTabPrev = &a;
    wm.SetFocus(&a);
    wm.KeyDown(KEYCODE_TAB);
    EXPECT_EQ(wm.mFocusWidget, &b);
    wm.KeyDown(KEYCODE_TAB);
    EXPECT_EQ(wm.mFocusWidget, &c);
    wm.KeyDown(KEYCODE_TAB); // c has no next: nothing
    EXPECT_EQ(wm.mFocusWidget, &c);
    wm.SetFocus(&b);
    wm.KeyDown(KEYCODE_SHIFT);
    wm.KeyDown(KEYCODE_TAB);
    EXPECT_EQ(wm.mFocusWidget, &a);
    EXPECT_FALSE(b.mHasFocus);
    EXPECT_TRUE(a.mHasFocus);
}

TEST_F(WidgetInManagerTest, DisablingForgetsTheWidgetAndReEnablingUnderTheRestingMouseHoversAgain)
{
    wm.SetFocus(&b);
    wm.MouseMove(250, 50);
    wm.MouseDown(250, 50, 1);
    wm.MouseDown(250, 50, -1);
    wm.MouseDown(250, 50, 3);
    log.clear();
    // With the mouse over b, three buttons held and focus on b, disabling sends leave, an up per
    // held button (b0, b1, b2) at b's local (50,50), then lostfocus. It also clears the hover,
    // capture and held-button state and mIsDown.
    b.SetDisabled(true);
    EXPECT_EQ(log, WidgetLog({"b leave", "b up 50,50 b0 n1", "b up 50,50 b1 n1", "b up 50,50 b2 n1", "b lostfocus"}));
    EXPECT_EQ(wm.mOverWidget, nullptr);
    EXPECT_EQ(wm.mLastDownWidget, nullptr);
    EXPECT_EQ(wm.mDownButtons, 0);
    EXPECT_FALSE(b.mIsDown);
    log.clear();
    b.SetDisabled(true); // unchanged: nothing
    EXPECT_TRUE(log.empty());
    for (int clicks : {1, -1, 3})
        wm.MouseUp(250, 50, clicks);
    log.clear();
    // Re-enabling under the resting mouse at (250,50) hovers again, sending enter and a move at
    // 250 - 200 = 50.
    b.SetDisabled(false);
    EXPECT_EQ(log, WidgetLog({"b enter", "b move 50,50"}));
    EXPECT_EQ(wm.mOverWidget, &b);
    // Re-enabling a widget away from the mouse changes no hover state.
    c.SetDisabled(true);
    log.clear();
    c.SetDisabled(false);
    EXPECT_TRUE(log.empty());
}

// With a real app, hovering a widget whose mDoFinger is set switches the app cursor to 1, moving
// off sets 0, and with the flag cleared the hover leaves it at 0.
TEST(WidgetFingerTest, TheFingerShowsWhileTheMouseIsOverAWidgetThatAsksForIt)
{
    AppTestApp app;
    WidgetManager& wm = *app.mWidgetManager;
    wm.Resize(TRect<int>(0, 0, 800, 600), TRect<int>(0, 0, 800, 600));
    Widget link;
    link.Resize(10, 10, 50, 20);
    link.mDoFinger = true;
    wm.AddWidget(&link);
    wm.MouseMove(20, 20);
    EXPECT_EQ(app.mCursorNum, 1);
    wm.MouseMove(200, 200);
    EXPECT_EQ(app.mCursorNum, 0);
    link.mDoFinger = false;
    wm.MouseMove(20, 20);
    EXPECT_EQ(app.mCursorNum, 0);
    wm.RemoveWidget(&link);
}

} // namespace
