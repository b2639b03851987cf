// The skinned dialog family: the built-in skin's images and factories, slot
// ownership, the skinned controls, the simple dialog's third button, slides
// and zooms, and the input, help, list and options dialogs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/Localizer.h"
#include "framework/foundation/Registry.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "support/DialogTestKit.h"
#include "support/ListenerTestKit.h"
#include "support/PlatformTestKit.h"
#include "support/WidgetTestKit.h"
#include "support/XmlTestFiles.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/DialogSkin.h"
#include "framework/widgets/EditWidget.h"
#include "framework/widgets/LightWidget.h"
#include "framework/widgets/ListDialog.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/ScrollbarWidget.h"
#include "framework/widgets/SimpleCheckbox.h"
#include "framework/widgets/SimpleDialog.h"
#include "framework/widgets/SimpleHelpDialog.h"
#include "framework/widgets/SimpleInputDialog.h"
#include "framework/widgets/SimpleLabel.h"
#include "framework/widgets/SimpleLabelButton.h"
#include "framework/widgets/SimpleOptionsDialog.h"
#include "framework/widgets/Slider.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;
using PlixTest::BoxFont;
using PlixTest::DialogTestApp;
using PlixTest::NearColor;
using PlixTest::RecordingListener;

namespace {

// A skin whose fonts measure text (7 pixels a character, 12 high).
class BoxSkin : public DialogSkin {
public:
    // The three font slots point at this member and are set as not owned, so the slot never
    // deletes an object that dies with the skin itself.
    BoxFont mFont;
    BoxSkin()
    {
        // The fonts are set after DefInit, so whatever DefInit put in those three slots is
        // replaced by the measuring font.
        DefInit();
        mLinesFont.Set(&mFont, false);
        mLabelFont.Set(&mFont, false);
        mHeaderFont.Set(&mFont, false);
    }
};

// Each test gets a fresh app, widget manager and listener, with the default skin swapped for
// BoxSkin so that text widths come out as whole multiples of 7.
class SkinnedTest : public ::testing::Test {
protected:
    DialogTestApp app;
    WidgetManager* wm = nullptr;
    RecordingListener listener;

    void SetUp() override
    {
        // Borrowed from the app, which keeps ownership; the fixture never deletes it.
        wm = app.mWidgetManager.get();
        PlixTest::ReadyManager(wm);
        // Installed before any dialog is built, because dialogs read their images, fonts and
        // button sizes from the default skin when they are constructed.
        DialogSkin::mDefSkin = new BoxSkin();
        app.ReadyLoop();
    }
    void TearDown() override
    {
        // Order matters: widgets and open dialogs are detached, the dialogs queued for deletion
        // are deleted, and only then is the skin destroyed. Dialogs keep pointers to skin images
        // (see the back-image check below), so destroying the skin first would leave them pointing
        // at freed images.
        wm->RemoveAllWidgets();
        // Dialogs a test left open stay in the app's map; each one is taken off the manager so
        // that none is still attached when the safe-delete pass runs.
        for (auto& entry : app.mDialogMap)
            wm->RemoveWidget(entry.second);
        // Dialogs that slid or zoomed away end up on this list instead of being deleted at once.
        app.ProcessSafeDeleteList();
        DialogSkin::StaticDestroy();
    }
    // Slides and zooms advance one step per UpdateFrame, so the tests count frames exactly.
    void Update(int n)
    {
        for (int i = 0; i < n; ++i)
            wm->UpdateFrame();
    }
};

// ---- Skin ----

TEST_F(SkinnedTest, BuiltInSkinImagesAndFactories)
{
    // After this call, each of the four sheet images must be an in-memory image, or the
    // dynamic_casts below yield null.
    DialogSkin::StaticInit();
    DialogSkin* skin = DialogSkin::mDefSkin.get();
    ASSERT_NE(skin, nullptr);
    MemoryImage* back = dynamic_cast<MemoryImage*>(skin->mBackImage.Get());
    MemoryImage* buttons = dynamic_cast<MemoryImage*>(skin->mDialogButtonImage.Get());
    MemoryImage* track = dynamic_cast<MemoryImage*>(skin->mSliderTrackImage.Get());
    MemoryImage* thumb = dynamic_cast<MemoryImage*>(skin->mSliderThumbImage.Get());
    ASSERT_TRUE(back && buttons && track && thumb);
    EXPECT_EQ(skin->mCheckboxImage.Get(), nullptr);
    EXPECT_EQ(skin->mInnerWindowImage.Get(), nullptr);
    EXPECT_EQ(skin->mClickSound, -1);
    // Reads a row-major pixel at index y * width + x; for example, (10, 34) in the 33-wide button
    // sheet is index 34 * 33 + 10 = 1132.
    auto at = [](MemoryImage* i, int x, int y) { return i->GetBits()[y * i->mWidth + x]; };
    EXPECT_PRED2(NearColor, at(back, 0, 50), 0xFFFFFFFFu);
    EXPECT_PRED2(NearColor, at(back, 99, 99), 0xFFFFFFFFu);
    EXPECT_PRED2(NearColor, at(back, 50, 50), 0xFF000000u);
    // The sheet stacks three 24-high cels (0, 24, 48); the colour probes sample each cel in turn.
    EXPECT_EQ(buttons->mWidth, 33);
    EXPECT_EQ(buttons->mHeight, 72);
    EXPECT_PRED2(NearColor, at(buttons, 10, 10), 0xFF404040u);
    EXPECT_PRED2(NearColor, at(buttons, 10, 24 + 10), 0xFF808080u);
    EXPECT_PRED2(NearColor, at(buttons, 10, 48 + 10), 0xFFFFFFFFu);
    // Row 23 is the last row of the first cel and is white, so each cel has its own frame and is
    // not one large bordered block.
    EXPECT_PRED2(NearColor, at(buttons, 10, 23), 0xFFFFFFFFu) << "each cel has its own border";
    EXPECT_PRED2(NearColor, at(track, 10, 0), 0xFFFFFFFFu);
    EXPECT_PRED2(NearColor, at(track, 10, 3), 0xFF808080u);
    // The alpha byte alone is checked because the RGB of a fully transparent pixel carries no
    // meaning.
    EXPECT_EQ(at(track, 2, 0) >> 24, 0u) << "the ends stay transparent";
    EXPECT_EQ(at(track, 27, 3) >> 24, 0u);
    EXPECT_PRED2(NearColor, at(thumb, 12, 12), 0xFF000080u);

    // The button is sized to one cel, 33 by 24, and its down state uses the third cel at y 48.
    DialogButton* button = skin->CreateDialogButton(1, &listener, nullptr, nullptr);
    EXPECT_EQ(button->GetRect(), TRect<int>(0, 0, 33, 24));
    EXPECT_EQ(button->mDownRect, TRect<int>(0, 48, 33, 24));
    EXPECT_EQ(button->mLabel, "");
    EXPECT_NE(button->mFont, nullptr) << "the skin's label font";
    EXPECT_EQ(button->GetColor(1), Color(0, 0, 0));
    delete button;
    EditWidget* edit = skin->CreateEdit(2, nullptr);
    // The edit is 4 pixels taller than the skin's label font.
    EXPECT_EQ(edit->mHeight, skin->mLabelFont->GetHeight() + 4);
    EXPECT_EQ(edit->GetColor(3), Color(0, 0, 128));
    delete edit;
    Slider* slider = skin->CreateSlider(3, nullptr);
    EXPECT_EQ(slider->mHeight, 24);
    delete slider;
    ScrollbarWidget* bar = skin->CreateScrollbar(4, nullptr);
    // This 16-pixel width is what the list dialog later subtracts from its list when the scrollbar
    // appears.
    EXPECT_EQ(bar->mWidth, 16);
    delete bar;
    ListWidget* list = skin->CreateListBox(5, nullptr);
    EXPECT_EQ(list->GetColor(0), Color(0, 0, 64));
    delete list;
}

TEST_F(SkinnedTest, ButtonCelsAnotherSheetAndSlotOwnership)
{
    DialogSkin* skin = DialogSkin::mDefSkin.get();
    MemoryImage odd;
    // The cel height is 31 / 3 = 10 with integer division, so the rect is 20 by 10 and the down
    // cel starts at y 20.
    odd.Create(20, 31); // not a multiple of 3: cels of 10
    // The sheet and its ownership flag are saved so the test can show that building a button from
    // another sheet leaves both as they were.
    Image* own = skin->mDialogButtonImage;
    const bool owned = skin->mDialogButtonImage.mOwned;
    DialogButton* button = skin->CreateDialogButton(1, &listener, &odd, "Go", nullptr);
    EXPECT_EQ(button->mComponentImage, &odd);
    EXPECT_EQ(button->mDownRect, TRect<int>(0, 20, 20, 10));
    EXPECT_EQ(button->GetRect(), TRect<int>(0, 0, 20, 10));
    EXPECT_EQ(button->mLabel, "Go");
    EXPECT_EQ(skin->mDialogButtonImage.Get(), own) << "the skin's sheet is put back";
    EXPECT_EQ(skin->mDialogButtonImage.mOwned, owned);
    delete button;

    // Each destruction adds one to the shared counter, so the test can see which replacements
    // delete the object they replace.
    struct Counted : public MemoryImage {
        int* mCount;
        explicit Counted(int* count) : mCount(count) {}
        ~Counted() override { ++*mCount; }
    };
    int deleted = 0;
    SkinSlot<Image> slot;
    // Owned: the next Set deletes it, which brings the count to 1. The stack object set after it
    // is not owned, so replacing it with null leaves the count at 1 and never deletes a stack
    // object.
    slot.Set(new Counted(&deleted), true);
    Counted shared(&deleted);
    slot.Set(&shared, false);
    EXPECT_EQ(deleted, 1) << "an owned object goes when replaced";
    slot.Set(nullptr, false);
    EXPECT_EQ(deleted, 1) << "one not owned stays";
}

// ---- Skinned controls ----

TEST_F(SkinnedTest, SkinnedControls)
{
    SimpleCheckbox box("Sound", 1, &listener, nullptr);
    // The width adds up as a 17-pixel box, a 5-pixel gap and "Sound" at 5 * 7 = 35, which gives
    // 57.
    EXPECT_EQ(box.mWidth, 17 + 5 + 5 * 7);
    EXPECT_EQ(box.mHeight, 17);
    box.mUncheckedLabelColor = Color(255, 0, 0, 0);
    MemoryImage image;
    image.Create(80, 20);
    Graphics g(&image);
    box.Draw(&g);
    // The label starts at x 17 + 5 = 22; column 23 on row 8 lies inside the first glyph. Because
    // the unchecked colour has alpha 0, the label is drawn in the normal colour, white.
    EXPECT_PRED2(NearColor, image.GetBits()[8 * 80 + 22 + 1], 0xFFFFFFFFu) << "alpha 0: the normal label colour";

    Color c(0, 0, 0, 255);
    // BlendColors moves c towards the target by the fraction: half of 0 to 255 is 127.5, stored as
    // 127. A fraction of 0 leaves c as it was, and 1.5 gives exactly the target, not a value past
    // it.
    SimpleLabelButton::BlendColors(c, Color(255, 255, 255, 255), 0.5);
    EXPECT_EQ(c, Color(127, 127, 127, 255));
    Color d(10, 20, 30, 40);
    SimpleLabelButton::BlendColors(d, Color(1, 2, 3, 4), 0.0);
    EXPECT_EQ(d, Color(10, 20, 30, 40));
    SimpleLabelButton::BlendColors(d, Color(1, 2, 3, 4), 1.5);
    EXPECT_EQ(d, Color(1, 2, 3, 4));

    BoxFont font;
    // The label measures its text, "abc" being 3 * 7 = 21 wide and 12 high, and takes no mouse
    // input.
    SimpleLabel label(&font, "abc");
    EXPECT_EQ(label.GetRect(), TRect<int>(0, 0, 21, 12));
    EXPECT_FALSE(label.mMouseVisible);
    label.Init("abcdef", nullptr);
    EXPECT_EQ(label.mWidth, 42) << "a null font keeps the font and re-measures";

    // The label button falls back to its normal colour where a state has none.
    SimpleLabelButton text(&font, "ok", 3, &listener);
    // Only the normal colour is set. The disabled button draws with it, and 0xFF0A141E is (10, 20,
    // 30) at full alpha.
    text.mTextColors[0] = Color(10, 20, 30);
    text.mDisabled = true;
    MemoryImage canvas;
    canvas.Create(20, 12);
    Graphics cg(&canvas);
    text.Draw(&cg);
    EXPECT_PRED2(NearColor, canvas.GetBits()[5 * 20 + 1], 0xFF0A141Eu);

    // The widget covers x 5 to 14. Contains treats the right edge as outside, and Intersects needs
    // at least one shared column: a rect at 14 overlaps one column, while one at 15 only touches.
    LightWidget light;
    light.mX = 5;
    light.mY = 5;
    light.mWidth = 10;
    light.mHeight = 10;
    EXPECT_TRUE(light.Contains(5, 5));
    EXPECT_FALSE(light.Contains(15, 5));
    EXPECT_FALSE(light.Intersects(TRect<int>(15, 5, 5, 5))) << "touching is no overlap";
    EXPECT_TRUE(light.Intersects(TRect<int>(14, 5, 5, 5)));
    // A default widget has no size, so it contains no point, not even its own origin.
    LightWidget empty;
    EXPECT_FALSE(empty.Contains(0, 0));
}

// ---- Simple dialog ----

TEST_F(SkinnedTest, ThirdButtonLayoutAndHeight)
{
    // A non-modal yes/no dialog. Its button height comes from the skin's sheet, a 72-high sheet
    // giving 24.
    SimpleDialog dialog(5, false, "Head", "", "", Dialog::BUTTONS_YES_NO);
    EXPECT_EQ(dialog.mButtonHeight, 24) << "a third of the skin's button sheet";
    EXPECT_EQ(dialog.mComponentImage, DialogSkin::mDefSkin->mBackImage.Get());
    // The third button adds one 24-pixel row and 16 pixels of spacing to the preferred height at
    // the same width.
    const int plain = dialog.GetPreferredHeight(300);
    dialog.DoThirdButton("Later");
    ASSERT_NE(dialog.mThirdButton, nullptr);
    EXPECT_EQ(dialog.GetPreferredHeight(300), plain + 24 + 16);
    dialog.Resize(100, 100, 300, dialog.GetPreferredHeight(300));
    const TRect<int> yes = dialog.mYesButton->GetRect();
    const TRect<int> no = dialog.mNoButton->GetRect();
    // By default the third button sits 10 pixels above the yes/no row and spans from the left edge
    // of yes to the right edge of no.
    EXPECT_EQ(dialog.mThirdButton->GetRect(), TRect<int>(yes.mX, yes.mY - 10 - 24, no.mX + no.mWidth - yes.mX, 24));
    dialog.mThirdButtonAtBottom = true;
    dialog.Resize(100, 100, 300, dialog.GetPreferredHeight(300) + 1);
    EXPECT_GT(dialog.mThirdButton->mY, dialog.mYesButton->mY) << "the rows exchanged";
    // The third button is added to and removed from the manager together with its dialog.
    wm->AddWidget(&dialog);
    EXPECT_TRUE(wm->HasWidget(dialog.mThirdButton));
    // Yes and no use 1000 and 1001 elsewhere in these tests; the third button's id 1002 becomes
    // the dialog's result.
    dialog.ButtonDepress(1002);
    EXPECT_EQ(dialog.mResult, 1002);
    wm->RemoveWidget(&dialog);
    EXPECT_FALSE(wm->HasWidget(dialog.mThirdButton));

    // A footer dialog has only one button, so DoThirdButton creates nothing.
    SimpleDialog single(6, false, "", "", "Ok", Dialog::BUTTONS_FOOTER);
    single.DoThirdButton("x");
    EXPECT_EQ(single.mThirdButton, nullptr) << "only with both standard buttons";
}

TEST_F(SkinnedTest, SlidingOnAndOff)
{
    // The dialog is modal. After Resize it rests at y 150 and is 200 high, so ScrollOn starts it
    // at -200, just its own height above the top.
    SimpleDialog* dialog = new SimpleDialog(5, true, "", "", "", Dialog::BUTTONS_YES_NO);
    dialog->Resize(100, 150, 300, 200);
    app.AddDialog(dialog);
    dialog->ScrollOn();
    EXPECT_EQ(dialog->mY, -200);
    // It moves 20 pixels a frame: after 17 frames it is at -200 + 340 = 140. Frame 18 would
    // overshoot to 160, so it stops at 150 and the slide ends.
    Update(17);
    EXPECT_EQ(dialog->mY, 140);
    EXPECT_TRUE(dialog->IsScrolling());
    Update(1);
    EXPECT_EQ(dialog->mY, 150);
    EXPECT_FALSE(dialog->IsScrolling());

    dialog->ScrollOn();
    // The slide covers 350 pixels (from -200 to 150), and 350 / 10 frames = 35 a frame. After 10
    // frames it sits exactly at 150 and still counts as sliding; the 11th frame ends the slide.
    dialog->SetScrollTime(10);
    EXPECT_EQ(dialog->mScrollSpeed, 35);
    Update(10);
    EXPECT_EQ(dialog->mY, 150);
    EXPECT_TRUE(dialog->IsScrolling()) << "landing exactly does not end the slide";
    Update(1);
    EXPECT_EQ(dialog->mY, 150);
    EXPECT_FALSE(dialog->IsScrolling());
    dialog->ScrollOn();
    // 350 / 1000 rounds down to 0, and the speed comes out as 1 instead. A time of 0 gives the
    // whole 350-pixel distance in one frame.
    dialog->SetScrollTime(1000);
    EXPECT_EQ(dialog->mScrollSpeed, 1);
    dialog->SetScrollTime(0);
    EXPECT_EQ(dialog->mScrollSpeed, 350) << "no division by nothing";
    Update(2);

    // Off to the right: forgotten at once (modal state closed), removed at the end.
    app.mLog.clear();
    // The app forgets the dialog and closes its modal state at once, but the widget stays on
    // screen while it slides. Mouse input to it and its buttons is switched off meanwhile.
    dialog->ScrollOffHorz(1);
    EXPECT_EQ(app.GetDialog(5), nullptr);
    EXPECT_TRUE(app.Logged("ModalClose"));
    EXPECT_EQ(wm->mBaseModalWidget, nullptr) << "the screens beneath are free again";
    EXPECT_TRUE(wm->HasWidget(dialog));
    EXPECT_FALSE(dialog->mMouseChildren);
    EXPECT_FALSE(dialog->mYesButton->mMouseVisible);
    // Once the slide is over, at x 800, the dialog leaves the manager and is queued on the
    // safe-delete list rather than deleted during the update.
    Update(100);
    EXPECT_FALSE(wm->HasWidget(dialog));
    EXPECT_EQ(dialog->mX, 800);
    ASSERT_EQ(app.mSafeDeleteList.size(), 1u);
    EXPECT_EQ(app.mSafeDeleteList.front().second, dialog);
}

TEST_F(SkinnedTest, ZoomingInAndOut)
{
    SimpleDialog* dialog = new SimpleDialog(5, true, "Zoom", "", "", Dialog::BUTTONS_YES_NO);
    dialog->Resize(200, 100, 300, 200);
    app.AddDialog(dialog);
    // ZoomOn takes a snapshot as wide as the dialog, sets the app's no-catch-up time to 50 and
    // hides the buttons until the zoom ends.
    dialog->ZoomOn();
    ASSERT_NE(dialog->mZoomImage, nullptr);
    EXPECT_EQ(dialog->mZoomImage->mWidth, 300);
    EXPECT_EQ(app.mNoCatchUpTimeLeft, 50);
    EXPECT_FALSE(dialog->mYesButton->mVisible) << "buttons hidden during the zoom";
    std::vector<float> scales;
    // The zoom takes 15 frames with a scale of k / 15 after frame k, so 14 frames give 1/15 up to
    // 14/15. The 15th frame ends it, frees the snapshot and shows the children again.
    for (int i = 0; i < 14; ++i) {
        Update(1);
        scales.push_back(dialog->mZoomScale);
    }
    EXPECT_FLOAT_EQ(scales.front(), 1.0f / 15);
    EXPECT_FLOAT_EQ(scales.back(), 14.0f / 15);
    // The centre is in the dialog's own coordinates, half of its width of 300.
    EXPECT_FLOAT_EQ(dialog->mZoomCenterX, 150.0f);
    Update(1);
    EXPECT_EQ(dialog->mZoomDir, 0);
    EXPECT_EQ(dialog->mZoomImage, nullptr);
    EXPECT_TRUE(dialog->mYesButton->mVisible) << "and shown again";
    EXPECT_TRUE(dialog->mDrawChildren);

    // From a point: the centre starts near it.
    dialog->ZoomOn();
    // The start point (0, 0) is on the screen, which is -200 in the coordinates of a dialog at x
    // 200. One frame moves the centre 1/15 of the way towards 150: -200 + 350 / 15 ≈ -176.67.
    dialog->mZoomFromX = 0;
    dialog->mZoomFromY = 0;
    Update(1);
    EXPECT_NEAR(dialog->mZoomCenterX, -200 + (150 + 200) / 15.0f, 0.01);
    // The zoom picture is drawn scaled, inside the dialog.
    MemoryImage screen;
    // The manager draws into a stack image and is detached from it right after, so it keeps no
    // pointer to the image once it goes out of scope.
    screen.Create(800, 600);
    wm->mImage = &screen;
    wm->MarkAllDirty();
    wm->DrawScreen();
    wm->mImage = nullptr;
    // Ends the zoom at once, so that ZoomOff starts from a dialog that is not zooming.
    dialog->EndZoom();

    // Zooming off forgets the dialog at once. The scale then runs down from 14/15, reaching 1/15
    // after 14 frames, and the 15th frame takes the dialog off and queues it for deletion.
    dialog->ZoomOff();
    EXPECT_EQ(app.GetDialog(5), nullptr);
    Update(14);
    EXPECT_TRUE(wm->HasWidget(dialog));
    EXPECT_FLOAT_EQ(dialog->mZoomScale, 1.0f / 15);
    Update(1);
    EXPECT_FALSE(wm->HasWidget(dialog));
    EXPECT_EQ(app.mSafeDeleteList.size(), 1u);
}

// ---- Input, help, list dialogs ----

TEST_F(SkinnedTest, InputDialogRemembersItsTextAndAnswers)
{
    // A fresh registry root, with the app's key prefix set before the remembered value "12" is
    // stored under the name that DoDialog builds from "level".
    PlixTest::PlatResetRegistry();
    gRegRoot = new FRegKey();
    app.mRegKey = "PlixTest\\Dialogs\\";
    app.RegistryWriteString("SimpleInputDialog_level", "12");
    std::string text = "unchanged";
    int updates = 0;
    // DoDialog runs its own loop until the dialog closes, so the test acts from the per-frame hook
    // and only on a chosen frame.
    app.mOnUpdate = [&] {
        if (++updates != 3)
            return;
        SimpleInputDialog* dialog = dynamic_cast<SimpleInputDialog*>(app.GetDialog(0));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetRect(), TRect<int>(250, 50, 300, dialog->GetPreferredHeight(300)));
        EXPECT_EQ(dialog->mEditWidget->mString, "12");
        // The highlight position 2 equals the length of "12", so the whole remembered text is
        // selected and the first typed key replaces it.
        EXPECT_EQ(dialog->mEditWidget->mHilitePos, 2) << "all of it selected";
        EXPECT_EQ(wm->mFocusWidget, dialog->mEditWidget);
        // Return closes the dialog with the typed text: DoDialog returns true, writes "7" back to
        // the caller and to the registry, and gives the focus back to the screen widget.
        wm->KeyChar('7'); // replaces the selection
        wm->KeyDown(KEYCODE_RETURN);
    };
    PlixTest::WidgetLog log;
    PlixTest::LogWidget screen("screen", &log);
    screen.Resize(0, 0, 800, 600);
    wm->AddWidget(&screen);
    wm->SetFocus(&screen);
    EXPECT_TRUE(SimpleInputDialog::DoDialog(text, "Level", "Which?", 0, "level"));
    EXPECT_EQ(text, "7");
    std::string stored;
    EXPECT_TRUE(app.RegistryReadString("SimpleInputDialog_level", &stored));
    EXPECT_EQ(stored, "7");
    EXPECT_EQ(wm->mFocusWidget, &screen) << "the focus comes back";

    // Cancel: false, text and setting untouched.
    updates = 0;
    // Cancel uses button 1001. The typed '9' goes nowhere: DoDialog returns false and neither the
    // string nor the stored setting changes.
    app.mOnUpdate = [&] {
        if (++updates != 2)
            return;
        Dialog* dialog = app.GetDialog(0);
        ASSERT_NE(dialog, nullptr);
        wm->KeyChar('9');
        dialog->ButtonDepress(1001);
    };
    EXPECT_FALSE(SimpleInputDialog::DoDialog(text, "Level", "", 0, "level"));
    EXPECT_EQ(text, "7");
    EXPECT_TRUE(app.RegistryReadString("SimpleInputDialog_level", &stored));
    EXPECT_EQ(stored, "7");
    app.mOnUpdate = nullptr;
    wm->RemoveWidget(&screen);
    PlixTest::PlatResetRegistry();
}

TEST_F(SkinnedTest, HelpDialogColumns)
{
    SimpleHelpDialog help(3, "Help");
    EXPECT_EQ(help.mButtonMode, Dialog::BUTTONS_FOOTER);
    EXPECT_EQ(help.mYesButton->mLabel, "Ok");
    // Column numbers are clamped to 0 to 2, so -1 becomes 0 and 7 becomes 2.
    help.SetCurColumn(-1);
    EXPECT_EQ(help.mCurColumn, 0);
    help.SetCurColumn(7);
    EXPECT_EQ(help.mCurColumn, 2);
    // Rows shorter than 5 are padded with null pointers, which the loop skips.
    const char* columns[3][5] = {{"aa", "b"}, {}, {"cccc", "d", "e", "f", "g"}};
    for (int col = 0; col < 3; ++col) {
        help.SetCurColumn(col);
        for (const char* s : columns[col])
            if (s)
                help.AddString(s);
    }
    help.CalcDimensions();
    // Each column is as wide as its longest line plus 10: "aa" is 14 + 10 = 24 and "cccc" is 28 +
    // 10 = 38. An empty column adds nothing.
    EXPECT_EQ(help.mColumnWidths[0], 14 + 10);
    EXPECT_EQ(help.mColumnWidths[1], 0) << "an empty column has no width";
    EXPECT_EQ(help.mColumnWidths[2], 28 + 10);
    // The total width is 48 plus the column widths, the same 48-pixel margin that the list dialog
    // subtracts from its width.
    EXPECT_EQ(help.mWidth, 48 + 24 + 38);
    SimpleDialog plain(3, true, "Help", "", "Ok", Dialog::BUTTONS_FOOTER);
    // The height is a plain footer dialog's preferred height at that width, plus 10, plus the
    // tallest column's 5 lines of 12.
    EXPECT_EQ(help.mHeight, plain.GetPreferredHeight(help.mWidth) + 10 + 5 * 12);
}

TEST_F(SkinnedTest, ListDialogSelectsScrollsAndAnswersADoubleClick)
{
    ListDialog* dialog = new ListDialog(8, true, "Pick", "", "", Dialog::BUTTONS_OK_CANCEL);
    dialog->mDialogListener = &listener;
    app.AddDialog(8, dialog);
    dialog->Resize(100, 50, 400, 300);
    for (int i = 0; i < 3; ++i)
        dialog->mListWidget->AddLine("Line" + std::to_string(i), false);
    // Three lines fit, so the scrollbar stays hidden and the list takes the whole inner width of
    // 400 - 48 = 352.
    dialog->CheckShowScrollbar();
    EXPECT_FALSE(dialog->mScrollbar->mVisible) << "all lines fit";
    const int innerWidth = 400 - 48;
    EXPECT_EQ(dialog->mListWidget->mWidth, innerWidth);
    for (int i = 3; i < 40; ++i)
        dialog->mListWidget->AddLine("Line" + std::to_string(i), false);
    // With 40 lines the scrollbar appears and the list gives up its 16 pixels, leaving 336.
    dialog->CheckShowScrollbar();
    EXPECT_TRUE(dialog->mScrollbar->mVisible);
    EXPECT_EQ(dialog->mListWidget->mWidth, innerWidth - 16);

    EXPECT_EQ(dialog->GetSelItem(), "");
    // The match ignores case. A name that matches nothing returns false and leaves the current
    // selection as it was.
    EXPECT_TRUE(dialog->SetSelect("LINE10"));
    EXPECT_EQ(dialog->GetSelItem(), "Line10");
    EXPECT_FALSE(dialog->SetSelect("nothing"));
    EXPECT_EQ(dialog->GetSelItem(), "Line10");
    dialog->mListWidget->mPageSize = 6;
    dialog->EnsureSelectionVisible();
    EXPECT_EQ(dialog->mScrollbar->mValue, 7.0);

    // Judging by the calls, the last argument is the click count: one click only selects, while a
    // double click answers with 1000 and reports it to the listener under dialog id 8.
    dialog->ListClicked(0, 12, 1);
    EXPECT_EQ(dialog->GetSelItem(), "Line12");
    EXPECT_EQ(dialog->mResult, Dialog::RESULT_PENDING);
    dialog->ListClicked(0, 13, 2);
    EXPECT_EQ(dialog->mResult, 1000);
    EXPECT_EQ(listener.With("dialog depress"), std::vector<std::string>({"dialog depress 8 1000"}));
    app.KillDialog(8);
}

// ---- Options dialog ----

TEST_F(SkinnedTest, OptionsDialogBuildsItsControlsAndGuardsItsChoices)
{
    app.mMusicVolume = 0.25;
    app.mSfxVolume = 0.75;
    app.mIsWindowed = true;
    // Non-modal, and built from the app's volumes and windowed flag, so the music slider starts at
    // 0.25 and the full-screen box is unchecked.
    SimpleOptionsDialog* options = new SimpleOptionsDialog(30, false);
    EXPECT_EQ(options->mMenuButton->mId, 0);
    EXPECT_EQ(options->mHelpButton->mId, 5);
    EXPECT_EQ(options->mCreditsButton->mId, 6);
    EXPECT_EQ(options->mFullScreenCheckbox->mId, 1);
    EXPECT_EQ(options->m3DCheckbox->mId, 2);
    EXPECT_EQ(options->mMusicVolumeSlider->mId, 3);
    EXPECT_EQ(options->mSfxVolumeSlider->mId, 4);
    EXPECT_EQ(options->mYesButton->mLabel, DIALOG_OK_STRING);
    EXPECT_EQ(options->mMusicVolumeSlider->mVal, 0.25);
    EXPECT_FALSE(options->mFullScreenCheckbox->IsChecked());
    EXPECT_FALSE(options->mMenuButton->mVisible);
    EXPECT_FALSE(options->mHelpButton->mVisible);
    EXPECT_EQ(options->mWidth, 400);
    // The expected height is written as 240 less a 24-pixel button height and a 10-pixel gap.
    EXPECT_EQ(options->mHeight, 240 - 24 - 10);
    app.AddDialog(30, options);
    options->Resize(200, 100, options->mWidth, options->mHeight);
    // After Resize, the help button takes the hidden menu button's position.
    EXPECT_EQ(options->mHelpButton->mX, options->mMenuButton->mX) << "help in the menu button's place";
    EXPECT_EQ(options->mHelpButton->mY, options->mMenuButton->mY);

    // The sound-effect slider: no test sound while held, one after the release.
    options->mSfxTestSoundId = 12;
    Slider* sfx = options->mSfxVolumeSlider;
    const TPoint<int> at = sfx->GetAbsPos();
    // The press lands 5 pixels into a 24-wide thumb placed at value * (width - 24) along the
    // slider.
    const int thumbX = at.mX + static_cast<int>((sfx->mWidth - 24) * sfx->mVal) + 5;
    wm->MouseMove(thumbX, at.mY + 5);
    wm->MouseDown(thumbX, at.mY + 5, 1);
    wm->MouseMove(thumbX - 40, at.mY + 5);
    // While the thumb is held the volume already follows the drag, but no test sound plays until
    // the release, which plays id 12 once.
    Update(5);
    EXPECT_TRUE(app.mSamples.empty());
    EXPECT_LT(app.mSfxVolume, 0.75);
    wm->MouseUp(thumbX - 40, at.mY + 5, 1);
    Update(5);
    EXPECT_EQ(app.mSamples, std::vector<int>({12}));

    // Unchecking full screen while windowed mode is unavailable.
    app.mForceFullscreen = true;
    // The first call, with false, checks the box without reacting. The second, with true, lets the
    // dialog react: it re-checks the box and opens the message with id 1000.
    options->mFullScreenCheckbox->SetChecked(true, false);
    options->mFullScreenCheckbox->SetChecked(false, true);
    EXPECT_TRUE(options->mFullScreenCheckbox->IsChecked());
    Dialog* message = app.GetDialog(1000);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->mDialogHeader, "No Windowed Mode");
    message->ButtonDepress(1000);
    EXPECT_EQ(app.GetDialog(1000), nullptr) << "any button of a message closes it";
    app.mForceFullscreen = false;

    // 3D without support, then without recommendation.
    app.mDisplay->mSupported = false;
    // Without support, turning 3D on is refused with a "Not Supported" message; when supported but
    // not recommended, it is allowed with a "Warning".
    options->m3DCheckbox->SetChecked(true, true);
    EXPECT_FALSE(options->m3DCheckbox->IsChecked());
    ASSERT_NE(app.GetDialog(1000), nullptr);
    EXPECT_EQ(app.GetDialog(1000)->mDialogHeader, "Not Supported");
    app.KillDialog(1000);
    app.mDisplay->mSupported = true;
    app.mDisplay->mRecommended = false;
    options->m3DCheckbox->SetChecked(true, true);
    EXPECT_TRUE(options->m3DCheckbox->IsChecked());
    EXPECT_EQ(app.GetDialog(1000)->mDialogHeader, "Warning");
    app.KillDialog(1000);

    // OK: the screen switch, forced only when black bars changed with both boxes on.
    app.mFullScreenBlackBars = !options->mStartBlackBars;
    // The black-bars setting now differs from its value when the dialog opened. OK records one
    // screen switch and closes the dialog.
    options->ButtonDepress(1000);
    EXPECT_EQ(app.mScreenSwitches, std::vector<std::string>({"0 1 1"}));
    EXPECT_EQ(app.GetDialog(30), nullptr);

    // The extra buttons go to the listener.
    SimpleOptionsDialog second(31, true);
    second.mDialogListener = &listener;
    // Id 5, the help button, goes to the listener as "dialog depress 31 5" and does not end the
    // dialog.
    second.ButtonDepress(5);
    EXPECT_EQ(listener.With("dialog depress"), std::vector<std::string>({"dialog depress 31 5"}));
    EXPECT_EQ(second.mResult, Dialog::RESULT_PENDING);
}

TEST(OptionsStringsTest, InitStringsTakesUpToFourteenTextsFromAStringTable)
{
    // The 14 strings are static and shared with every other test, so they are saved here and
    // restored at the end.
    std::vector<std::string> saved(SimpleOptionsDialog::mStrings, SimpleOptionsDialog::mStrings + 14);
    PlixTest::XmlScratchDir dir;
    std::string table;
    for (int i = 0; i < 20; ++i)
        table += "<String id=\"s" + std::to_string(i) + "\">text " + std::to_string(i) + "</String>\n";
    Localizer strings;
    ASSERT_TRUE(strings.Parse(dir.Write("strings.xml", table)));
    // The two numbers act as an inclusive range: 10 to 9 holds no ids, so nothing changes, while 3
    // to 5 fills entries 0 to 2 with "text 3" to "text 5".
    SimpleOptionsDialog::InitStrings(strings, 10, 9);
    EXPECT_EQ(SimpleOptionsDialog::mStrings[0], "Options") << "n <= 0 changes nothing";
    SimpleOptionsDialog::InitStrings(strings, 3, 5);
    EXPECT_EQ(SimpleOptionsDialog::mStrings[0], "text 3");
    EXPECT_EQ(SimpleOptionsDialog::mStrings[2], "text 5");
    EXPECT_EQ(SimpleOptionsDialog::mStrings[3], "Credits") << "fewer ids leave the remaining defaults";
    // The range 2 to 40 has 39 ids, but only 14 are taken, so entry 13 gets id 2 + 13 = 15.
    SimpleOptionsDialog::InitStrings(strings, 2, 40);
    EXPECT_EQ(SimpleOptionsDialog::mStrings[13], "text 15") << "only the first 14 are used";
    for (int i = 0; i < 14; ++i)
        SimpleOptionsDialog::mStrings[i] = saved[static_cast<size_t>(i)];
}

TEST_F(SkinnedTest, LabelButtonColoursCrossFadeWithTheOverFade)
{
    BoxFont font;
    // One character gives a 7 by 12 rect, and the pixel at (2, 5) lies inside it.
    SimpleLabelButton text(&font, "a", 3, &listener);
    EXPECT_TRUE(text.mDoFinger);
    EXPECT_EQ(text.GetRect(), TRect<int>(0, 0, 7, 12));
    text.mTextColors[SimpleLabelButton::COLOR_TYPE_NORMAL] = Color(0, 0, 0);
    text.mTextColors[SimpleLabelButton::COLOR_TYPE_OVER] = Color(255, 255, 255);
    text.mTextColors[SimpleLabelButton::COLOR_TYPE_DOWN] = Color(255, 0, 0);
    // Without a press, the over alpha fades the normal colour towards the over colour, from black
    // through 127 grey to white, even when mIsOver is false. Over with no fade gives the over
    // colour, and down gives the down colour.
    struct Case {
        bool over, down;
        double alpha;
        uint32_t colour;
    } cases[] = {
        {false, false, 0.0, 0xFF000000u}, {false, false, 0.5, 0xFF7F7F7Fu}, {false, false, 1.0, 0xFFFFFFFFu},
        {true, false, 0.0, 0xFFFFFFFFu},  {true, true, 0.0, 0xFFFF0000u},
    };
    for (const Case& c : cases) {
        text.mIsOver = c.over;
        text.mIsDown = c.down;
        text.mOverAlpha = c.alpha;
        MemoryImage canvas;
        canvas.Create(7, 12);
        Graphics g(&canvas);
        text.Draw(&g);
        EXPECT_PRED2(NearColor, canvas.GetBits()[5 * 7 + 2], c.colour) << c.over << c.down << c.alpha;
    }
    // An unset over colour (alpha 0) is still the fade's target, alpha included.
    text.mTextColors[SimpleLabelButton::COLOR_TYPE_OVER] = Color(255, 255, 255, 0);
    // The fade blends alpha too, so fading fully to an over colour of alpha 0 draws nothing.
    text.mIsOver = false;
    text.mIsDown = false;
    text.mOverAlpha = 1.0;
    MemoryImage faded;
    faded.Create(7, 12);
    Graphics fg(&faded);
    text.Draw(&fg);
    EXPECT_EQ(faded.GetBits()[5 * 7 + 2] >> 24, 0u) << "drawn fully transparent";
    text.mOverAlpha = 0.0;
    // Over without fade, where the over colour has alpha 0, falls back to the normal colour,
    // black.
    text.mIsOver = true;
    MemoryImage fallback;
    fallback.Create(7, 12);
    Graphics bg(&fallback);
    text.Draw(&bg);
    EXPECT_PRED2(NearColor, fallback.GetBits()[5 * 7 + 2], 0xFF000000u) << "no fade: the normal colour";
}

TEST_F(SkinnedTest, ListDialogDrawsTheSkinsFrameOverItsList)
{
    MemoryImage frame;
    frame.Create(9, 9);
    for (int i = 0; i < 81; ++i)
        frame.GetBits()[i] = 0xFFFF00FFu;
    // Marks the image as changed after its pixels were written directly.
    frame.BitsChanged();
    // Not owned, because the frame is a stack image. The slot is cleared at the end, before the
    // frame goes out of scope.
    DialogSkin::mDefSkin->mInnerWindowImage.Set(&frame, false);
    // Negative top-left insets and positive bottom-right insets put the frame 3 pixels outside the
    // list on every side, so its corner is at the list's position minus 3.
    DialogSkin::mDefSkin->mInnerWindowInsets = Insets(-3, -3, 3, 3);
    ListDialog* dialog = new ListDialog(8, false, "Pick", "", "", Dialog::BUTTONS_OK_CANCEL);
    // With a skin frame to draw, the list draws no outline of its own.
    EXPECT_FALSE(dialog->mListWidget->mDrawOutline);
    dialog->Resize(100, 50, 400, 300);
    app.AddDialog(8, dialog);
    MemoryImage screen;
    screen.Create(800, 600);
    wm->mImage = &screen;
    wm->MarkAllDirty();
    wm->DrawScreen();
    wm->mImage = nullptr;
    const TPoint<int> at = dialog->mListWidget->GetAbsPos();
    const int w = dialog->mListWidget->mWidth;
    // The frame's colour also appears inside the list, which shows the frame was drawn after the
    // list and on top of it.
    EXPECT_PRED2(NearColor, screen.GetBits()[(at.mY - 3) * 800 + at.mX - 3], 0xFFFF00FFu) << "the frame's corner";
    EXPECT_PRED2(NearColor, screen.GetBits()[(at.mY + 20) * 800 + at.mX + w / 2], 0xFFFF00FFu)
        << "drawn after the list, over it";
    app.KillDialog(8);
    DialogSkin::mDefSkin->mInnerWindowImage.Set(nullptr, false);
}

} // namespace
