// The push button and its variants: listener sequences through the widget
// manager, the down tick, hover and the over fade, and the looks drawn into
// a software image (bevel, images, source rectangles, the label's place,
// the dialog button's box, the link's underline, the scroll arrows).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "support/AppTestKit.h"
#include "support/ListenerTestKit.h"
#include "support/WidgetTestKit.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "framework/widgets/ScrollbuttonWidget.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;
using PlixTest::BoxFont;
using PlixTest::Canvas;
using PlixTest::NearColor;
using PlixTest::RecordingListener;
using PlixTest::SolidImage;

namespace {

// An application that records the sounds it is asked to play.
class SoundApp : public AppTestApp {
public:
    // The ids passed to PlaySample, in call order, so tests can compare the whole sequence.
    std::vector<int> mSamples;
    void PlaySample(int id) override { mSamples.push_back(id); }
};

// One button, id 7, at 100,100 and 80 x 30 in a ready manager, so it covers x 100 to 179 and y 100
// to 129, reporting to a recording listener.
class ButtonTest : public ::testing::Test {
protected:
    SoundApp app;
    WidgetManager* wm = nullptr;
    RecordingListener listener;
    ButtonWidget button{7, &listener};

    void SetUp() override
    {
        wm = app.mWidgetManager.get();
        PlixTest::ReadyManager(wm);
        button.Resize(100, 100, 80, 30);
        wm->AddWidget(&button);
        // Ticks are left out of the log by default so the expected call lists need no tick
        // entries.
        listener.mLogTicks = false;
    }
    // The button is a fixture member, so it is taken out of the manager before the fixture's
    // members are destroyed.
    void TearDown() override { wm->RemoveWidget(&button); }

    // The last pointer position; d and u reuse it, so a press or release happens where the
    // previous m left the pointer.
    int x = 0;
    int y = 0;

    // A script of words: "m x y" moves, "d n" presses, "u n" releases with the
    // click count n, "t k" runs k updates, "f" loses and "g" regains the focus.
    void Run(const std::string& script)
    {
        std::istringstream in(script);
        std::string op;
        while (in >> op) {
            if (op == "m") {
                in >> x >> y;
                wm->MouseMove(x, y);
            } else if (op == "d" || op == "u") {
                int n = 0;
                in >> n;
                // The move before each button event goes to the point the pointer is already at,
                // and in the cases below it adds no listener call.
                wm->MouseMove(x, y);
                if (op == "d")
                    wm->MouseDown(x, y, n);
                else
                    wm->MouseUp(x, y, n);
            } else if (op == "t") {
                int k = 0;
                in >> k;
                for (int i = 0; i < k; ++i)
                    wm->UpdateFrame();
            } else if (op == "f") {
                wm->LostFocus();
            } else if (op == "g") {
                wm->GotFocus();
            }
        }
    }
};

TEST_F(ButtonTest, ListenerSequences)
{
    // The press entry carries the click count: 1 for a single click of any button (right arrives
    // as -1, middle as 3) and 2 for a double; a release off the button or without focus logs no
    // depress.
    struct Case {
        const char* what;
        const char* script;
        std::vector<std::string> calls;
    } cases[] = {
        {"left click", "m 110 110 d 1 u 1", {"enter 7", "move 7 10,10", "press 7 1", "depress 7"}},
        {"right click counts as a click", "m 110 110 d -1 u -1", {"enter 7", "move 7 10,10", "press 7 1", "depress 7"}},
        {"double click",
         "m 110 110 d 1 u 1 d 2 u 1",
         {"enter 7", "move 7 10,10", "press 7 1", "depress 7", "press 7 2", "depress 7"}},
        {"middle click", "m 110 110 d 3 u 3", {"enter 7", "move 7 10,10", "press 7 1", "depress 7"}},
        {"press, drag off, release",
         "m 110 110 d 1 m 300 300 u 1",
         {"enter 7", "move 7 10,10", "press 7 1", "leave 7"}},
        {"drag off and back on",
         "m 110 110 d 1 m 300 300 m 120 110 u 1",
         {"enter 7", "move 7 10,10", "press 7 1", "leave 7", "enter 7", "depress 7"}},
        {"release without the application's focus", "m 110 110 d 1 f u 1", {"enter 7", "move 7 10,10", "press 7 1"}},
        {"moves while held are drags, not moves",
         "m 110 110 d 1 m 111 111 u 1",
         {"enter 7", "move 7 10,10", "press 7 1", "depress 7"}},
        {"hover only", "m 110 110 m 112 113 m 10 10", {"enter 7", "move 7 10,10", "move 7 12,13", "leave 7"}},
    };
    // Clear, move to 5,5 and clear again: the first clear drops leftovers and the second drops any
    // call the move itself caused, so only the script's calls are compared; positions are logged
    // relative to the button, 110,110 as 10,10.
    for (const Case& c : cases) {
        listener.Clear();
        wm->mAppHasFocus = true;
        wm->MouseMove(5, 5);
        listener.Clear();
        Run(c.script);
        EXPECT_EQ(listener.With(""), c.calls) << c.what;
        // After every script the manager holds no down widget, even when the release came without
        // focus or off the button.
        EXPECT_EQ(wm->mLastDownWidget, nullptr) << c.what;
        // Regains the focus and moves off the button so the next case starts from the same state.
        Run("g m 5 5");
    }
}

// The first click plays nothing because mClickSoundId is unset; once it is 4, the left and the
// right press each play it once, at 110,110 still held in x and y.
TEST_F(ButtonTest, TheClickSoundPlaysOnEveryPressWhenSet)
{
    Run("m 110 110 d 1 u 1");
    EXPECT_TRUE(app.mSamples.empty());
    button.mClickSoundId = 4;
    Run("d 1 u 1 d -1 u -1");
    EXPECT_EQ(app.mSamples, std::vector<int>({4, 4}));
}

// Held over the button, each UpdateFrame gives one tick; dragged out to 300,300 none; back over,
// three updates give three ticks and the three after the release add none.
TEST_F(ButtonTest, DownTicksComeOncePerUpdateWhileHeldOver)
{
    listener.mLogTicks = true;
    Run("m 110 110 d 1 t 100");
    EXPECT_EQ(listener.With("tick").size(), 100u) << "one second at 100 updates a second";
    listener.Clear();
    Run("m 300 300 t 50");
    EXPECT_TRUE(listener.With("tick").empty()) << "none while held outside";
    Run("m 110 110 t 3 u 1 t 3");
    EXPECT_EQ(listener.With("tick").size(), 3u);
}

TEST_F(ButtonTest, TheOverLookFadesByItsSteps)
{
    // Fade-out only: full over look at once, then 7 updates to nothing.
    button.mOverFadeOutStep = 0.15;
    Run("m 110 110");
    // With no fade-in step the alpha stays 0 while hovering; leaving sets it to 1 so the fade-out
    // has something to run down.
    EXPECT_EQ(button.mOverAlpha, 0.0);
    Run("m 5 5");
    EXPECT_EQ(button.mOverAlpha, 1.0) << "the fade-out starts from the full over look";
    std::vector<double> alphas;
    // From 1.0 in steps of 0.15, six updates give 1 - 6 * 0.15 = 0.1 in alphas[5], and the seventh
    // stops at 0 instead of going to -0.05.
    for (int i = 0; i < 8; ++i) {
        Run("t 1");
        alphas.push_back(button.mOverAlpha);
    }
    EXPECT_NEAR(alphas[5], 0.1, 1e-9);
    EXPECT_EQ(alphas[6], 0.0);
    EXPECT_GT(alphas[5], 0.0);

    // Fade-in by 0.2: exactly 1.0 after 5 updates, and it stays.
    button.mOverFadeOutStep = 0.0;
    button.mOverFadeInStep = 0.2;
    // Four steps of 0.2 give 0.8, below 1; the fifth reaches 1.0 and later updates keep it there.
    Run("m 110 110 t 4");
    EXPECT_LT(button.mOverAlpha, 1.0);
    Run("t 1");
    EXPECT_EQ(button.mOverAlpha, 1.0);
    Run("t 5");
    EXPECT_EQ(button.mOverAlpha, 1.0);
    // Leaving without a fade-out step drops it at once.
    Run("m 5 5");
    EXPECT_EQ(button.mOverAlpha, 0.0);
    // Held outside: the fade waits for the release.
    button.mOverFadeOutStep = 0.5;
    // Five updates bring the alpha back to 1; pressing and dragging out keeps it at 1 for three
    // updates, and the first update after the release takes one 0.5 step to 0.5.
    Run("m 110 110 t 5 d 1 m 5 5 t 3");
    EXPECT_EQ(button.mOverAlpha, 1.0);
    Run("u 1 t 1");
    EXPECT_EQ(button.mOverAlpha, 0.5);
}

TEST_F(ButtonTest, DisablingMarksDirtyWhenThereIsADisabledLook)
{
    wm->DrawScreen();
    button.SetDisabled(true);
    // The flag is cleared by hand so the next SetDisabled alone decides whether the button becomes
    // dirty.
    button.mDirty = false;
    button.SetDisabled(true);
    EXPECT_FALSE(button.mDirty) << "no disabled look: an unchanged flag redraws nothing";
    auto look = SolidImage(4, 4, 0xFF00FF00u);
    button.mDisabledImage = look.get();
    button.SetDisabled(true);
    EXPECT_TRUE(button.mDirty);
    // Cleared before `look` is destroyed, so the button, still in the manager until TearDown,
    // keeps no pointer to it.
    button.mDisabledImage = nullptr;
    button.SetDisabled(false);
}

// ---- Looks ----

TEST(ButtonLookTest, TheImagelessBevelAndItsPressedForm)
{
    RecordingListener listener;
    ButtonWidget b(1, &listener);
    // A 40 x 20 button with no images: grey body, white outer top and left edges, black outer
    // bottom and right edges, and a dark grey line just inside those.
    b.Resize(0, 0, 40, 20);
    Canvas up(100, 60);
    b.Draw(up.g.get());
    EXPECT_PRED2(NearColor, up.At(10, 10), 0xD4D4D4u) << "body";
    EXPECT_PRED2(NearColor, up.At(10, 0), 0xFFFFFFu) << "light top edge";
    EXPECT_PRED2(NearColor, up.At(0, 10), 0xFFFFFFu) << "light left edge";
    EXPECT_PRED2(NearColor, up.At(10, 19), 0x000000u) << "dark bottom edge";
    EXPECT_PRED2(NearColor, up.At(39, 10), 0x000000u) << "dark right edge";
    EXPECT_PRED2(NearColor, up.At(10, 18), 0x848484u) << "inner bottom edge";
    EXPECT_PRED2(NearColor, up.At(38, 10), 0x848484u) << "inner right edge";
    // Nothing is drawn past the button's width of 40.
    EXPECT_EQ(up.Alpha(40, 10), 0u);

    // The pressed bevel needs both down and over, and swaps the light and dark sides.
    b.mIsDown = b.mIsOver = true;
    Canvas down(100, 60);
    b.Draw(down.g.get());
    EXPECT_PRED2(NearColor, down.At(10, 0), 0x000000u) << "dark top edge";
    EXPECT_PRED2(NearColor, down.At(10, 19), 0xFFFFFFu) << "light bottom edge";
    EXPECT_PRED2(NearColor, down.At(10, 1), 0x848484u) << "inner top edge";
    EXPECT_PRED2(NearColor, down.At(1, 10), 0x848484u) << "inner left edge";

    // mNoFrame leaves out the body and bevel when there is no image, and mNoDraw alone also leaves
    // the canvas empty.
    b.mNoFrame = true;
    Canvas frameless(100, 60);
    b.Draw(frameless.g.get());
    EXPECT_EQ(frameless.Alpha(10, 10), 0u) << "no body, no bevel";
    b.mNoDraw = true;
    b.mNoFrame = false;
    Canvas nothing(100, 60);
    b.Draw(nothing.g.get());
    EXPECT_EQ(nothing.Alpha(10, 10), 0u);
}

TEST(ButtonLookTest, ImagesAndSourceRectanglesPickTheLook)
{
    RecordingListener listener;
    auto normal = SolidImage(40, 20, 0xFF0000FFu);
    auto over = SolidImage(40, 20, 0xFF00FF00u);
    auto down = SolidImage(40, 20, 0xFFFF0000u);
    auto disabled = SolidImage(40, 20, 0xFF808080u);
    // Each case sets some of the four images and a state, then reads one pixel; an expected 0
    // means the pixel must be fully transparent.
    struct Case {
        const char* what;
        bool normal, over, down, disabled;
        bool isOver, isDown, isDisabled;
        int x, y;
        uint32_t expected;
    } cases[] = {
        {"only the over image: the bevel", false, true, false, false, true, false, false, 10, 10, 0xD4D4D4u},
        {"normal", true, true, true, true, false, false, false, 10, 10, 0x0000FFu},
        {"over", true, true, true, true, true, false, false, 10, 10, 0x00FF00u},
        {"pressed", true, true, true, true, true, true, false, 10, 10, 0xFF0000u},
        {"pressed without a down image: over, shifted", true, true, false, false, true, true, false, 0, 0, 0u},
        {"pressed without a down image: over at 1,1", true, true, false, false, true, true, false, 1, 1, 0x00FF00u},
        {"held outside shows the over image", true, true, true, false, false, true, false, 10, 10, 0x00FF00u},
        {"disabled", true, true, true, true, false, false, true, 10, 10, 0x808080u},
        {"disabled without a disabled image", true, true, true, false, false, false, true, 10, 10, 0x0000FFu},
    };
    // Of note below: an over image without a normal image falls back to the bevel, pressed without
    // a down image draws the over image one pixel right and down, leaving 0,0 empty, and disabled
    // without a disabled image shows the normal one.
    for (const Case& c : cases) {
        ButtonWidget b(1, &listener);
        b.Resize(0, 0, 40, 20);
        b.mButtonImage = c.normal ? normal.get() : nullptr;
        b.mOverImage = c.over ? over.get() : nullptr;
        b.mDownImage = c.down ? down.get() : nullptr;
        b.mDisabledImage = c.disabled ? disabled.get() : nullptr;
        b.mIsOver = c.isOver;
        b.mIsDown = c.isDown;
        b.mDisabled = c.isDisabled;
        Canvas canvas(100, 60);
        b.Draw(canvas.g.get());
        if (c.expected == 0u)
            EXPECT_EQ(canvas.Alpha(c.x, c.y), 0u) << c.what;
        else
            EXPECT_PRED2(NearColor, canvas.At(c.x, c.y), c.expected) << c.what;
    }

    // Source rectangles cut from one sheet: normal on the left, over on the right.
    auto sheet = PlixTest::CelImage(10, 10, {0xFF112233u, 0xFF445566u}, false);
    ButtonWidget b(1, &listener);
    b.Resize(0, 0, 10, 10);
    b.mButtonImage = sheet.get();
    b.mNormalRect = TRect<int>(0, 0, 10, 10);
    // The over rectangle starts at x 10 of the sheet, the second cel, yet is drawn at the button's
    // origin like the normal one.
    b.mOverRect = TRect<int>(10, 0, 10, 10);
    Canvas normalLook(100, 60);
    b.Draw(normalLook.g.get());
    EXPECT_PRED2(NearColor, normalLook.At(5, 5), 0x112233u);
    EXPECT_EQ(normalLook.Alpha(12, 5), 0u) << "only the rectangle is drawn";
    b.mIsOver = true;
    Canvas overLook(100, 60);
    b.Draw(overLook.g.get());
    EXPECT_PRED2(NearColor, overLook.At(5, 5), 0x445566u);
    // Half faded: the over look at half opacity over the normal one.
    b.mIsOver = false;
    // Alpha 0.5 without hover blends half the over look into the normal one: the low channel is
    // about (0x33 + 0x66) / 2 = 76, within 2.
    b.mOverAlpha = 0.5;
    Canvas fading(100, 60);
    b.Draw(fading.g.get());
    EXPECT_NEAR(static_cast<int>(fading.At(5, 5) & 0xFF), (0x33 + 0x66) / 2, 2);
}

TEST(ButtonLookTest, TheLabelSitsByTheFormulaAndTakesItsColours)
{
    RecordingListener listener;
    BoxFont font;
    // Alignment 0 centres the 21-pixel label at (80 - 21) / 2 = 29, 1 puts it against the right
    // edge at 59, and 2 at the left edge.
    struct Case {
        int align;
        int x; // first column of the label
    } cases[] = {{0, (80 - 21) / 2}, {1, 80 - 21}, {2, 0}};
    for (const Case& c : cases) {
        ButtonWidget b(1, &listener);
        b.Resize(0, 0, 80, 30);
        b.SetFont(&font);
        b.mLabel = "abc";
        b.mLabelAlign = c.align;
        b.SetColor(ButtonWidget::COLOR_LABEL, Color(255, 0, 0));
        EXPECT_EQ(b.GetLabelWidth(), 21);
        Canvas canvas(100, 60);
        b.Draw(canvas.g.get());
        // Baseline (30 + 9 - 9 / 6 - 1) / 2 = 18; the boxes fill rows 9 to 17.
        EXPECT_PRED2(NearColor, canvas.At(c.x, 9), 0xFF0000u) << c.align;
        EXPECT_PRED2(NearColor, canvas.At(c.x, 17), 0xFF0000u) << c.align;
        EXPECT_FALSE(NearColor(canvas.At(c.x, 18), 0xFF0000u)) << c.align;
        // The column before x must not be red, so the label starts exactly at x; there is no such
        // column when x is 0.
        if (c.x > 0) {
            EXPECT_FALSE(NearColor(canvas.At(c.x - 1, 12), 0xFF0000u)) << c.align;
        }
    }
    // Over: colour 1; pressed and over: colour 6 only with a seventh entry.
    ButtonWidget b(1, &listener);
    b.Resize(0, 0, 80, 30);
    b.SetFont(&font);
    b.mLabel = "abc";
    // Only the hilite colour is set here, so the pressed label takes it; once COLOR_LABEL_DOWN is
    // set, the pressed label is blue instead.
    b.SetColor(ButtonWidget::COLOR_LABEL_HILITE, Color(0, 255, 0));
    b.mIsOver = b.mIsDown = true;
    Canvas six(100, 60);
    b.Draw(six.g.get());
    // The centred label covers 29 to 49 and rows 9 to 17, so 30,13 stays inside it after the
    // pressed shift.
    EXPECT_PRED2(NearColor, six.At(30, 13), 0x00FF00u) << "pressed label moves one pixel: column 30 is still inside";
    b.SetColor(ButtonWidget::COLOR_LABEL_DOWN, Color(0, 0, 255));
    Canvas seven(100, 60);
    b.Draw(seven.g.get());
    EXPECT_PRED2(NearColor, seven.At(30, 13), 0x0000FFu);

    // A label without a font gets the system font, which measures nothing.
    ButtonWidget plain(2, &listener);
    plain.mLabel = "text";
    Canvas canvas(100, 60);
    plain.Draw(canvas.g.get());
    EXPECT_NE(plain.mFont, nullptr);
    EXPECT_EQ(plain.GetLabelWidth(), 0);
    ButtonWidget unlabelled(3, &listener);
    unlabelled.Draw(canvas.g.get());
    EXPECT_EQ(unlabelled.mFont, nullptr) << "no label, no font";
}

TEST(ButtonLookTest, DialogButtonBoxCelsAndPressOffsets)
{
    RecordingListener listener;
    // Without a component image: the plain bevel in the dialog colours.
    DialogButton plain(nullptr, 1, &listener);
    plain.Resize(0, 0, 40, 20);
    EXPECT_EQ(plain.GetColor(0), Color(255, 255, 255));
    Canvas p(100, 60);
    plain.Draw(p.g.get());
    // The same grey body as the plain button's bevel.
    EXPECT_PRED2(NearColor, p.At(10, 10), 0xD4D4D4u);

    // Three cels stacked: normal (blue), over (green), down (red), 12 x 12 each.
    auto cels = PlixTest::CelImage(12, 12, {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u}, true);
    DialogButton b(cels.get(), 1, &listener);
    b.Resize(0, 0, 40, 20);
    // The rectangles pick the 12 x 12 cels stacked down the image at y 0, 12 and 24.
    b.mNormalRect = TRect<int>(0, 0, 12, 12);
    b.mOverRect = TRect<int>(0, 12, 12, 12);
    b.mDownRect = TRect<int>(0, 24, 12, 12);
    struct Case {
        bool over, down, disabled;
        uint32_t centre;
    } cases[] = {{false, false, false, 0x0000FFu},
                 {true, false, false, 0x00FF00u},
                 {true, true, false, 0xFF0000u},
                 {false, true, false, 0x0000FFu}};
    // Down without over shows the normal cel, and a pressed cel stays at 0,0, unlike the plain
    // button's one-pixel shift; 20,10 in the 40 x 20 box takes the cel's colour as well.
    for (const Case& c : cases) {
        b.mIsOver = c.over;
        b.mIsDown = c.down;
        Canvas canvas(100, 60);
        b.Draw(canvas.g.get());
        EXPECT_PRED2(NearColor, canvas.At(20, 10), c.centre);
        EXPECT_PRED2(NearColor, canvas.At(0, 0), c.centre) << "the cel is not shifted";
    }
    // A disabled rectangle without height is no disabled look.
    b.mIsOver = b.mIsDown = false;
    b.mDisabled = true;
    // Width 12 but height 0 counts as no disabled look, so the normal cel shows.
    b.mDisabledRect = TRect<int>(0, 0, 12, 0);
    Canvas disabled(100, 60);
    b.Draw(disabled.g.get());
    EXPECT_PRED2(NearColor, disabled.At(20, 10), 0x0000FFu);

    // Without cels the whole box moves when pressed.
    DialogButton whole(cels.get(), 2, &listener);
    // No rectangles are set, so the image is drawn whole and, pressed and over, moved by one
    // pixel: 0,0 is empty and 1,1 is drawn.
    whole.Resize(0, 0, 40, 40);
    whole.mIsOver = whole.mIsDown = true;
    Canvas moved(100, 60);
    whole.Draw(moved.g.get());
    EXPECT_EQ(moved.Alpha(0, 0), 0u);
    EXPECT_NE(moved.Alpha(1, 1), 0u);
}

TEST(ButtonLookTest, HyperlinkUnderlineRows)
{
    RecordingListener listener;
    BoxFont font;
    struct Case {
        int rows;
        std::vector<int> underlined; // rows of column 20 in the link colour below the text
    } cases[] = {{1, {20}}, {2, {20, 21}}, {0, {}}};
    for (const Case& c : cases) {
        HyperlinkWidget link(1, &listener);
        link.Resize(0, 0, 60, 24);
        link.SetFont(&font);
        link.mLabel = "abc";
        link.mColor = Color(255, 0, 255);
        link.mUnderlineSize = c.rows;
        Canvas canvas(100, 60);
        link.Draw(canvas.g.get());
        // Baseline y = (24 + 9) / 2 - 1 = 15; underline from 18; x = (60 - 21) / 2 = 19.
        EXPECT_PRED2(NearColor, canvas.At(19, 10), 0xFF00FFu);
        // Rows 16 to 23 of column 20 are checked, and a row is expected underlined when r - 2
        // equals it: one row expects only 18, two rows expect 18 and 19.
        for (int row = 16; row <= 23; ++row) {
            bool expected = false;
            for (int r : c.underlined)
                expected = expected || r - 2 == row;
            EXPECT_EQ(NearColor(canvas.At(20, row), 0xFF00FFu), expected) << c.rows << " rows, row " << row;
        }
    }
    HyperlinkWidget empty(2, &listener);
    Canvas canvas(100, 60);
    empty.Draw(canvas.g.get());
    EXPECT_NE(empty.mFont, nullptr) << "an empty label still makes its font";
}

TEST(ButtonLookTest, ScrollArrowsPointByIdTypeAndFlag)
{
    RecordingListener listener;
    // 16 x 16: the tip of a vertical arrow is the strip of length 1.
    struct Case {
        const char* what;
        int id, type;
        bool horizontal;
        int tipX, tipY;
        int baseX, baseY; // a point of the 7-pixel strip
    } cases[] = {
        {"id 0 points up whatever its type", 0, 2, false, 7, 6, 4, 9},
        {"id 1, type 0: down", 1, 0, false, 7, 9, 4, 6},
        {"id 1, horizontal: right", 1, 0, true, 9, 7, 6, 4},
        {"id 0, horizontal: left", 0, 0, true, 6, 7, 9, 4},
        {"type 3: left", 5, 3, false, 6, 7, 9, 4},
    };
    // Each case checks the tip and one point of the widest strip; pressed, the tip is one pixel
    // right and down and the top-left pixel takes the dark grey outline.
    for (const Case& c : cases) {
        ScrollbuttonWidget b(c.id, &listener, c.type);
        b.mHorizontal = c.horizontal;
        b.Resize(0, 0, 16, 16);
        Canvas canvas(16, 16);
        b.Draw(canvas.g.get());
        EXPECT_PRED2(NearColor, canvas.At(c.tipX, c.tipY), 0x000000u) << c.what;
        EXPECT_PRED2(NearColor, canvas.At(c.baseX, c.baseY), 0x000000u) << c.what;
        b.mIsDown = b.mIsOver = true;
        Canvas pressed(16, 16);
        b.Draw(pressed.g.get());
        EXPECT_PRED2(NearColor, pressed.At(c.tipX + 1, c.tipY + 1), 0x000000u)
            << c.what << ": pressed, one pixel further";
        EXPECT_PRED2(NearColor, pressed.At(0, 0), 0x848484u) << c.what << ": the pressed outline";
    }
    // 7,6 is the up arrow's tip; disabled, it is drawn in the outline's dark grey instead of
    // black.
    ScrollbuttonWidget off(0, &listener, 0);
    off.Resize(0, 0, 16, 16);
    off.mDisabled = true;
    Canvas canvas(16, 16);
    off.Draw(canvas.g.get());
    EXPECT_PRED2(NearColor, canvas.At(7, 6), 0x848484u) << "a disabled arrow is grey";
}

} // namespace
