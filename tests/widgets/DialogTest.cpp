// The plain dialog: button layout by mode, results and listener calls, the
// default listener's ids, dragging with its clamps, the preferred height,
// the background and text drawn into a software image, the shared button
// colours, the key target and the nested wait for a result.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "support/DialogTestKit.h"
#include "support/ListenerTestKit.h"
#include "support/WidgetTestKit.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;
using PlixTest::BoxFont;
using PlixTest::DialogTestApp;
using PlixTest::RecordingListener;

namespace {

// Each test gets its own DialogTestApp; SetUp borrows and readies its widget manager, and the
// recording listener collects forwarded calls as strings such as "dialog press 4 1001".
class DialogTest : public ::testing::Test {
protected:
    DialogTestApp app;
    WidgetManager* wm = nullptr;
    RecordingListener listener;

    void SetUp() override
    {
        wm = app.mWidgetManager.get();
        PlixTest::ReadyManager(wm);
    }
    // Clears the manager's widget list after each test, before the application that owns the
    // manager is destroyed.
    void TearDown() override { wm->RemoveAllWidgets(); }
};

TEST_F(DialogTest, StandardButtonsByModeAndTheirLayout)
{
    // A null label means that button must not exist. Rects are screen positions, because Resize
    // lays the buttons out in manager coordinates rather than inside the dialog.
    struct Case {
        int mode;
        int width;
        const char* yes;
        const char* no;
        TRect<int> yesRect;
        TRect<int> noRect;
    } cases[] = {
        {Dialog::BUTTONS_YES_NO, 400, "Yes", "No", {124, 252, 172, 24}, {304, 252, 172, 24}},
        {Dialog::BUTTONS_OK_CANCEL, 400, "Ok", "Cancel", {124, 252, 172, 24}, {304, 252, 172, 24}},
        {Dialog::BUTTONS_OK_CANCEL, 401, "Ok", "Cancel", {124, 252, 172, 24}, {304, 252, 172, 24}},
        {Dialog::BUTTONS_FOOTER, 400, "Done", nullptr, {124, 252, 352, 24}, {}},
        {Dialog::BUTTONS_NONE, 400, nullptr, nullptr, {}, {}},
        {7, 400, nullptr, nullptr, {}, {}},
    };
    for (const Case& c : cases) {
        // In footer mode the footer text "Done" also becomes the single button's label, as that
        // case expects.
        Dialog dialog(nullptr, nullptr, 4, false, "H", "L", "Done", c.mode);
        // Worked layout for x 100, width 400, height 200: each button is (400 - 24 - 24 - 8) / 2 =
        // 172 wide. Yes starts 24 in at 124, and no at 124 + 172 + 8 = 304, ending 24 short of
        // 500. Both sit at 300 - 24 - 24 = 252. Width 401 still gives 172, so the odd pixel is
        // dropped. The footer button spans 400 - 48 = 352.
        dialog.Resize(100, 100, c.width, 200);
        // Mode 7 matches none of the constants and, like BUTTONS_NONE, builds no buttons; only
        // mYesButton is checked then.
        if (!c.yes) {
            EXPECT_EQ(dialog.mYesButton, nullptr) << c.mode;
            continue;
        }
        ASSERT_NE(dialog.mYesButton, nullptr);
        EXPECT_EQ(dialog.mYesButton->mLabel, c.yes);
        // Ids are 1000 for the first button and 1001 for the second in every mode, which the
        // listener tests below rely on.
        EXPECT_EQ(dialog.mYesButton->mId, 1000);
        EXPECT_EQ(dialog.mYesButton->GetRect(), c.yesRect) << c.mode << " " << c.width;
        if (c.no) {
            ASSERT_NE(dialog.mNoButton, nullptr);
            EXPECT_EQ(dialog.mNoButton->mLabel, c.no);
            EXPECT_EQ(dialog.mNoButton->mId, 1001);
            EXPECT_EQ(dialog.mNoButton->GetRect(), c.noRect);
        } else {
            EXPECT_EQ(dialog.mNoButton, nullptr);
        }
    }
}

TEST_F(DialogTest, ButtonsJoinAndLeaveTheManagerBesideTheDialog)
{
    Dialog dialog(nullptr, nullptr, 4, false, "", "", "", Dialog::BUTTONS_YES_NO);
    dialog.Resize(100, 100, 400, 200);
    wm->AddWidget(&dialog);
    // The dialog plus its two buttons, each a top-level widget of the manager.
    ASSERT_EQ(wm->mWidgets.size(), 3u);
    EXPECT_EQ(wm->mWidgets.front(), &dialog);
    EXPECT_EQ(dialog.mYesButton->mParent, wm) << "not children of the dialog";
    dialog.Move(10, 20);
    // 10 + 24: the yes button keeps its 24-pixel inset from the dialog's new left edge.
    EXPECT_EQ(dialog.mYesButton->mX, 34) << "moving the dialog moves its buttons";
    Widget other;
    wm->AddWidget(&other);
    // Bringing the dialog forward must carry its buttons along, or the newer widget could end up
    // between the dialog and its buttons.
    wm->BringToFront(&dialog);
    auto it = wm->mWidgets.begin();
    while (*it != &dialog)
        ++it;
    ++it;
    ASSERT_NE(it, wm->mWidgets.end());
    EXPECT_TRUE(*it == dialog.mYesButton || *it == dialog.mNoButton) << "the buttons stay directly in front";
    ++it;
    ASSERT_NE(it, wm->mWidgets.end());
    EXPECT_TRUE(*it == dialog.mYesButton || *it == dialog.mNoButton);
    wm->RemoveWidget(&other);
    // Removing the dialog also removes both buttons; only the other widget was removed by hand.
    wm->RemoveWidget(&dialog);
    EXPECT_TRUE(wm->mWidgets.empty());
}

TEST_F(DialogTest, ResultsAndListenerCalls)
{
    Dialog dialog(nullptr, nullptr, 4, false, "", "", "", Dialog::BUTTONS_YES_NO);
    dialog.mDialogListener = &listener;
    dialog.Resize(100, 100, 400, 200);
    wm->AddWidget(&dialog);
    // Press button 1001 (at 304, 252): the result waits for the release.
    wm->MouseMove(310, 260);
    wm->MouseDown(310, 260, 1);
    EXPECT_EQ(listener.mCalls, std::vector<std::string>({"dialog press 4 1001"}));
    EXPECT_EQ(dialog.mResult, Dialog::RESULT_PENDING);
    // A listener that reads the dialog's result from inside its depress callback, to pin down the
    // order of the two steps.
    struct Recorder : public DialogListener {
        Dialog* mDialog = nullptr;
        int mResultSeen = 0;
        void DialogButtonDepress(int, int) override { mResultSeen = mDialog->mResult; }
    } recorder;
    recorder.mDialog = &dialog;
    dialog.mDialogListener = &recorder;
    wm->MouseUp(310, 260, 1);
    EXPECT_EQ(dialog.mResult, 1001);
    EXPECT_EQ(recorder.mResultSeen, 1001) << "the result is set before the listener hears";
    dialog.mDialogListener = &listener;
    listener.Clear();
    // Ids 999 and 1003 are ignored by press and depress alike: no listener call, and the earlier
    // result stays.
    dialog.ButtonDepress(999);
    dialog.ButtonDepress(1003);
    dialog.ButtonPress(999);
    EXPECT_TRUE(listener.mCalls.empty());
    EXPECT_EQ(dialog.mResult, 1001);
    // 1002 is still accepted as a result, though this dialog has no third button.
    dialog.ButtonDepress(1002);
    EXPECT_EQ(dialog.mResult, 1002);
}

TEST_F(DialogTest, TheApplicationAsDefaultListenerShiftsTheButtonIds)
{
    Dialog dialog(nullptr, nullptr, 7, false, "", "", "", Dialog::BUTTONS_YES_NO);
    // The dialog's listener defaults to the application here.
    EXPECT_EQ(dialog.mDialogListener, static_cast<DialogListener*>(&app));
    dialog.ButtonPress(1000);
    dialog.ButtonDepress(1000);
    dialog.ButtonDepress(1001);
    dialog.ButtonDepress(1002);
    // The application receives ids shifted by the dialog id. 1000 becomes 2000 + 7 for both press
    // and depress, 1001 becomes 3000 + 7, and 1002 never reaches it.
    EXPECT_EQ(app.mButtonPresses, std::vector<int>({2007}));
    EXPECT_EQ(app.mButtonDepresses, std::vector<int>({2007, 3007}));
}

TEST_F(DialogTest, DraggingIsClampedToEightPixelsPastTheEdges)
{
    Dialog dialog(nullptr, nullptr, 4, false, "", "", "", Dialog::BUTTONS_NONE);
    // The dialog spans 200..500 by 200..350; the clamps below show an 800 by 600 screen.
    dialog.Resize(200, 200, 300, 150);
    wm->AddWidget(&dialog);
    // Grab 3 pixels from the left edge: after the first movement the grab point is 8.
    wm->MouseMove(203, 250);
    wm->MouseDown(203, 250, 1);
    EXPECT_TRUE(dialog.mDragging);
    // Cursor 2 is shown while dragging, and 0 is restored on release.
    EXPECT_EQ(app.mCursorNum, 2);
    wm->MouseMove(213, 250);
    EXPECT_EQ(dialog.mDragMouseX, 8);
    wm->MouseMove(-500, 250);
    EXPECT_EQ(dialog.mX, -8);
    wm->MouseMove(2000, 250);
    // 508: the right edge may go 8 pixels past 800.
    EXPECT_EQ(dialog.mX, 800 - 300 + 8);
    wm->MouseMove(2000, -900);
    EXPECT_EQ(dialog.mY, -8);
    wm->MouseMove(2000, 5000);
    // 458: likewise the bottom edge may go 8 pixels past 600.
    EXPECT_EQ(dialog.mY, 600 - 150 + 8);
    wm->MouseUp(2000, 5000, 1);
    EXPECT_FALSE(dialog.mDragging);
    EXPECT_EQ(app.mCursorNum, 0);
    // A double click's second press starts no drag.
    wm->MouseMove(600, 500);
    // After the drag the dialog covers 508..808 by 458..608, so 600, 500 hits it. The click count
    // of 2 is what keeps the drag from starting.
    wm->MouseDown(600, 500, 2);
    EXPECT_FALSE(dialog.mDragging);
    wm->MouseUp(600, 500, 1);
}

TEST_F(DialogTest, PreferredHeightCountsWhatIsDrawn)
{
    BoxFont font; // height 12, line spacing 12, no ascent padding
    // One wrapped line as the drawing context measures it.
    Graphics measure(nullptr);
    measure.SetFont(&font);
    // The wrap width is the dialog width less 48 for the insets and 4 more, so the test measures
    // the body exactly as the dialog will.
    const int line = measure.GetWordWrappedHeight(400 - 48 - 4, "Body", 12);
    ASSERT_GT(line, 0);
    struct Case {
        const char* header;
        const char* lines;
        const char* footer;
        int mode;
        int expected;
    } cases[] = {
        // insets 48 + header 12 + gap 10 + one line + 8 + footer 12 + 8 + 24 + 8
        {"Head", "Body", "Foot", Dialog::BUTTONS_YES_NO, 48 + 12 + 10 + line + 8 + 12 + 8 + 24 + 8},
        {"Head", "Body", "Foot", Dialog::BUTTONS_FOOTER, 48 + 12 + 10 + line + 8 + 24 + 8},
        {"", "Body", "", Dialog::BUTTONS_NONE, 48 + line},
        {"", "", "", Dialog::BUTTONS_YES_NO, 48 + 24 + 8},
        {"Head", "", "", Dialog::BUTTONS_NONE, 48 + 12},
    };
    for (const Case& c : cases) {
        Dialog dialog(nullptr, nullptr, 4, false, c.header, c.lines, c.footer, c.mode);
        dialog.SetHeaderFont(&font);
        dialog.SetLinesFont(&font);
        EXPECT_EQ(dialog.GetPreferredHeight(400), c.expected) << c.header << "|" << c.lines << "|" << c.mode;
    }
}

TEST_F(DialogTest, BackgroundAndTextLook)
{
    BoxFont font;
    Dialog dialog(nullptr, nullptr, 4, false, "Hd", "Body", "Ft", Dialog::BUTTONS_NONE);
    dialog.SetHeaderFont(&font);
    dialog.SetLinesFont(&font);
    // Sizing to the preferred height makes the box fit its three texts exactly.
    dialog.Resize(0, 0, 200, dialog.GetPreferredHeight(200));
    MemoryImage image;
    image.Create(200, dialog.mHeight);
    for (int i = 0; i < 200 * dialog.mHeight; ++i)
        image.GetBits()[i] = 0xFF00C000u; // a green screen under it
    image.BitsChanged();
    Graphics g(&image);
    dialog.Draw(&g);
    uint32_t* px = image.GetBits();
    // Masks off the alpha byte, so the checks compare colour only.
    auto at = [&](int x, int y) { return px[y * 200 + x] & 0xFFFFFFu; };
    const int h = dialog.mHeight;
    // The white outline lies 12 pixels in from the left (x 12) and from the top (y 12).
    EXPECT_EQ(at(12, 40), 0xFFFFFFu) << "outline";
    EXPECT_EQ(at(50, 12), 0xFFFFFFu);
    EXPECT_EQ(at(20, h / 2), 0x505050u) << "grey fill";
    EXPECT_EQ(at(5, 5), 0x00C000u) << "outside the box";
    // The shadow darkens the green by half.
    EXPECT_NEAR(static_cast<int>((at(200 - 6, h / 2) >> 8) & 0xFF), 0xC0 / 2, 2);
    // Header "Hd" centred: 14 wide at x 93, rows 24 to 32 (baseline 24 + 9), colour 0 white.
    EXPECT_EQ(at(93, 28), 0xFFFFFFu);
    EXPECT_EQ(at(92, 28), 0x505050u);
    // Body in colour 1 (yellow), centred, starting at y 24 + 12 + 10.
    EXPECT_EQ(at(100, 46 + 5), 0xFFFF00u);
    // The drawn text ends below the body's starting row, so the body was actually laid out.
    EXPECT_GT(dialog.mTextEndY, 46);
}

TEST_F(DialogTest, DialogsWithoutAButtonImageBlackenTheSharedButtonLabels)
{
    // gDialogColors is a global table read by every dialog built afterwards. Its row 3, set to
    // white here, is what the buttons take as their label colour.
    gDialogColors[3][0] = gDialogColors[3][1] = gDialogColors[3][2] = 255;
    MemoryImage sheet;
    sheet.Create(30, 20);
    Dialog withImage(nullptr, &sheet, 1, false, "", "", "", Dialog::BUTTONS_YES_NO);
    // The button height comes from the image sheet, which is 20 high.
    EXPECT_EQ(withImage.mButtonHeight, 20);
    EXPECT_EQ(withImage.mYesButton->GetColor(0), Color(255, 255, 255)) << "built before: keeps white labels";
    // Building a dialog without an image writes black into the shared table as a side effect.
    Dialog plain(nullptr, nullptr, 2, false, "", "", "", Dialog::BUTTONS_YES_NO);
    EXPECT_EQ(plain.mYesButton->GetColor(0), Color(0, 0, 0));
    Dialog later(nullptr, &sheet, 3, false, "", "", "", Dialog::BUTTONS_YES_NO);
    EXPECT_EQ(later.mYesButton->GetColor(0), Color(0, 0, 0)) << "the shared table stays changed";
    // A per-dialog colour overrides the shared table and is passed to the buttons: button text
    // goes to their colour 0, the highlight to colour 1.
    later.SetColor(Dialog::COLOR_BUTTON_TEXT, Color(1, 2, 3));
    EXPECT_EQ(later.mYesButton->GetColor(0), Color(1, 2, 3));
    later.SetColor(Dialog::COLOR_BUTTON_TEXT_HILITE, Color(4, 5, 6));
    EXPECT_EQ(later.mNoButton->GetColor(1), Color(4, 5, 6));
}

TEST_F(DialogTest, TypedCharactersGoToTheKeyTarget)
{
    PlixTest::WidgetLog log;
    PlixTest::LogWidget screen("screen", &log);
    Dialog dialog(nullptr, nullptr, 4, false, "", "", "", Dialog::BUTTONS_NONE);
    dialog.Resize(0, 0, 100, 100);
    wm->AddWidget(&dialog);
    wm->SetFocus(&dialog);
    // With no key target set, the 'q' goes nowhere the log can see.
    wm->KeyChar('q');
    dialog.mKeyCharTarget = &screen;
    wm->KeyChar('z');
    EXPECT_EQ(log, PlixTest::WidgetLog({"screen char z"}));
}

TEST_F(DialogTest, WaitingRunsTheApplicationUntilAButtonIsReleased)
{
    // Prepares the application's loop, so WaitForResult can run nested updates.
    app.ReadyLoop();
    Dialog* dialog = app.DoDialog(9, true, "Question", "Sure?", "", Dialog::BUTTONS_YES_NO);
    ASSERT_NE(dialog, nullptr);
    int updates = 0;
    // Runs on each update of the nested loop; on the 5th it clicks the no button 2 pixels in from
    // its corner.
    app.mOnUpdate = [&] {
        if (++updates == 5) {
            TRect<int> no = dialog->mNoButton->GetRect();
            wm->MouseMove(no.mX + 2, no.mY + 2);
            wm->MouseDown(no.mX + 2, no.mY + 2, 1);
            wm->MouseUp(no.mX + 2, no.mY + 2, 1);
        }
    };
    // With autoKill true, the wait both returns the released button's id and kills the dialog.
    EXPECT_EQ(dialog->WaitForResult(true), 1001);
    EXPECT_GE(updates, 5) << "the loop kept updating while it waited";
    EXPECT_EQ(app.GetDialog(9), nullptr) << "killed on the way out";
    // 3000 + 9: the release of button 1001 reached the application as the default listener.
    EXPECT_EQ(app.mButtonDepresses, std::vector<int>({3009}));
    app.mOnUpdate = nullptr;

    // Outside any manager: exactly one step, then the current result.
    Dialog loose(nullptr, nullptr, 10, false, "", "", "", Dialog::BUTTONS_NONE);
    const int before = app.mUpdateCount;
    app.mClock.Advance(10);
    EXPECT_EQ(loose.WaitForResult(false), Dialog::RESULT_PENDING);
    EXPECT_LE(app.mUpdateCount - before, 1);

    // A dialog that leaves the manager without a release ends the wait.
    Dialog* leaving = app.DoDialog(11, true, "", "", "", Dialog::BUTTONS_YES_NO);
    updates = 0;
    // On the 3rd update, the dialog is taken out of the manager without any button release.
    app.mOnUpdate = [&] {
        if (++updates == 3)
            wm->RemoveWidget(leaving);
    };
    EXPECT_EQ(leaving->WaitForResult(false), Dialog::RESULT_PENDING);
    app.mOnUpdate = nullptr;
    // Needed because the wait above ran without autoKill.
    app.KillDialog(11);
    // A dialog killed and deleted inside the wait gives the result it had then.
    Dialog* doomed = app.DoDialog(12, true, "", "", "", Dialog::BUTTONS_YES_NO);
    updates = 0;
    app.mOnUpdate = [&] {
        // The kill plus the safe-delete list free the dialog while WaitForResult is still running
        // on it.
        if (++updates == 2) {
            app.KillDialog(12);
            app.ProcessSafeDeleteList();
        }
    };
    EXPECT_EQ(doomed->WaitForResult(true), 0) << "the kill turned the pending result into 0";
    app.mOnUpdate = nullptr;
}

} // namespace
