// Each kind of dialog opened in the running application under the test's own
// X server and answered through SDL events: the nested modal loop of
// DoDialog and WaitForResult keeps the application updating and drawing and
// returns the button pressed; the drawn frame is read back while the dialog
// is up. The input dialog's remembered text survives a restart of the
// application through its settings file.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/PlixAppBase.h"
#include "framework/graphics/Graphics.h"
#include "support/PlatformTestKit.h"
#include "support/WidgetTestKit.h"
#include "support/XvfbAppKit.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/DialogSkin.h"
#include "framework/widgets/EditWidget.h"
#include "framework/widgets/ListDialog.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/SimpleCheckbox.h"
#include "framework/widgets/SimpleHelpDialog.h"
#include "framework/widgets/SimpleInputDialog.h"
#include "framework/widgets/SimpleOptionsDialog.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;

namespace {

class BoxSkin : public DialogSkin {
public:
    PlixTest::BoxFont mFont;
    BoxSkin()
    {
        DefInit();
        mLinesFont.Set(&mFont, false);
        mLabelFont.Set(&mFont, false);
        mHeaderFont.Set(&mFont, false);
    }
};

class Backdrop : public Widget {
public:
    void Draw(Graphics* g) override
    {
        g->SetColor(Color(30, 90, 60));
        g->FillRect(0, 0, mWidth, mHeight);
    }
};

void Click(const TRect<int>& r, int clicks = 1)
{
    const int x = r.mX + r.mWidth / 2;
    const int y = r.mY + r.mHeight / 2;
    PlixTest::PlatPushMotion(x, y);
    for (int i = 0; i < clicks; ++i) {
        PlixTest::PlatPushButton(true, SDL_BUTTON_LEFT, x, y);
        PlixTest::PlatPushButton(false, SDL_BUTTON_LEFT, x, y);
    }
}

void Type(const std::string& text)
{
    for (char c : text) {
        const int sym = c >= 'A' && c <= 'Z' ? SDLK_a + (c - 'A') : SDLK_a + (c - 'a');
        PlixTest::PlatPushKey(true, sym, c >= 'A' && c <= 'Z' ? KMOD_LSHIFT : KMOD_NONE, c);
        PlixTest::PlatPushKey(false, sym, KMOD_NONE, 0);
    }
}

// Runs a script of dialogs from its updates; each step opens a dialog, waits
// for it in a nested loop and records what came back.
class DialogsApp : public PlixTest::XvfbTestApp {
public:
    Backdrop mBackdrop;
    int mUpdates = 0;
    int mWaitUpdates = 0; // updates inside the current nested wait
    bool mStarted = false;
    std::function<void(int)> mDuringWait; // called with mWaitUpdates
    std::function<void()> mScript;
    std::vector<std::string> mResults;
    std::vector<std::string> mSwitches;
    std::vector<uint32_t> mFrame;
    std::string mCaptureName; // of the frame asked for

    DialogsApp() : XvfbTestApp("Dialogs") {}
    ~DialogsApp() override { mWidgetManager->RemoveWidget(&mBackdrop); }

    void InitHook() override
    {
        DialogSkin::mDefSkin = new BoxSkin();
        mBackdrop.Resize(0, 0, 800, 600);
        mWidgetManager->AddWidget(&mBackdrop);
    }
    void SwitchScreenMode(bool wantWindowed, bool is3D, bool force) override
    {
        mSwitches.push_back(std::to_string(wantWindowed) + std::to_string(is3D) + std::to_string(force));
    }

    void UpdateFrames() override
    {
        PlixAppBase::UpdateFrames();
        ++mUpdates;
        ++mWaitUpdates;
        if (mDuringWait)
            mDuringWait(mWaitUpdates);
        if (!mStarted && mUpdates == 5) {
            mStarted = true;
            mScript();
            Shutdown();
        }
        if (mUpdates > 20000)
            Shutdown();
    }

    // Runs the wait with the handler called on each nested update.
    int Wait(Dialog* dialog, bool autoKill, std::function<void(int)> during)
    {
        mWaitUpdates = 0;
        mDuringWait = during;
        const int result = dialog->WaitForResult(autoKill);
        mDuringWait = nullptr;
        return result;
    }

    // Called on each update of a wait: on its 10th update asks for the screen
    // to be read once drawn; true on the first update after that frame was
    // read (it is then in mFrame).
    bool CapturedAfter10(int n, const std::string& name)
    {
        if (n == 10) {
            mCaptureName = name;
            RequestCapture();
            return false;
        }
        if (n < 10 || mCaptureName.empty() || CapturePending())
            return false;
        mFrame = mCapturedFrame;
        PlixTest::SaveFrame(mFrame, 800, 600, mCaptureName);
        mCaptureName.clear();
        return true;
    }
    uint32_t At(int x, int y) const { return mFrame.empty() ? 0xDEAD : mFrame[static_cast<size_t>(y * 800 + x)]; }
};

class DialogsXvfbTest : public ::testing::Test {
protected:
    PlixTest::XvfbAppSession session;

    void SetUp() override
    {
        std::string why;
        ASSERT_TRUE(session.Start(why)) << "Xvfb did not start: " << why;
    }
    void TearDown() override { DialogSkin::StaticDestroy(); }

    void RunApp(DialogsApp& app)
    {
        app.Init();
        ASSERT_TRUE(app.mInitialized);
        app.Start();
    }
};

TEST_F(DialogsXvfbTest, EachDialogAnswersThroughTheRealEventPath)
{
    std::unique_ptr<DialogsApp> app(new DialogsApp());
    DialogsApp& a = *app;
    std::vector<uint32_t> plainFrame;
    TRect<int> plainRect;
    a.mScript = [&] {
        // 1. The application's plain dialog, answered with its second button.
        Dialog* plain = a.DoDialog(3, true, "Quit", "Leave the kitchen?", "", Dialog::BUTTONS_YES_NO);
        plainRect = plain->GetRect();
        const TRect<int> no = plain->mNoButton->GetRect();
        a.mResults.push_back("plain " + std::to_string(a.Wait(plain, true, [&](int n) {
                                 if (a.CapturedAfter10(n, "dialog-plain")) {
                                     plainFrame = a.mFrame;
                                     Click(no);
                                 }
                             })));

        // 2. The input dialog: typed text and Return.
        std::string text = "old";
        bool typed = false;
        a.mDuringWait = [&](int n) {
            if (n == 10 && !typed) {
                typed = true;
                Type("Zed");
                PlixTest::PlatPushKey(true, SDLK_RETURN, KMOD_NONE, '\r');
                PlixTest::PlatPushKey(false, SDLK_RETURN, KMOD_NONE, 0);
            }
        };
        a.mWaitUpdates = 0;
        const bool ok = SimpleInputDialog::DoDialog(text, "Name", "Who cooks?", 0, "cook");
        a.mDuringWait = nullptr;
        a.mResults.push_back(std::string("input ") + (ok ? "ok " : "cancel ") + text);

        // 3. The list dialog: a double click on a line answers 1000.
        ListDialog* list = new ListDialog(4, true, "Pick", "", "", Dialog::BUTTONS_OK_CANCEL);
        list->Resize(200, 100, 400, 300);
        for (const char* line : {"Burger", "Salad", "Soup"})
            list->mListWidget->AddLine(line, false);
        list->CheckShowScrollbar();
        a.AddDialog(list);
        const TPoint<int> at = list->mListWidget->GetAbsPos();
        const TRect<int> line1(at.mX + 10, at.mY + 4 + 12, 40, 12);
        // The wait runs before the selection is read.
        const int listResult = a.Wait(list, false, [&](int n) {
            if (n == 10)
                Click(line1, 2);
        });
        a.mResults.push_back("list " + std::to_string(listResult) + " " + list->GetSelItem());
        a.KillDialog(4);

        // 4. The options dialog: check full screen, then OK.
        SimpleOptionsDialog* options = new SimpleOptionsDialog(5, true);
        options->Resize(200, 150, options->mWidth, options->mHeight);
        a.AddDialog(options);
        const TRect<int> box = TRect<int>(options->mFullScreenCheckbox->GetAbsPos().mX,
                                          options->mFullScreenCheckbox->GetAbsPos().mY, 17, 17);
        const TRect<int> ok2 = options->mYesButton->GetRect();
        const bool wasChecked = options->mFullScreenCheckbox->IsChecked();
        a.Wait(options, false, [&](int n) {
            if (a.CapturedAfter10(n, "dialog-options")) {
                Click(box);
                Click(ok2);
            }
        });
        a.mResults.push_back(std::string("options ") + (wasChecked ? "was checked" : "was unchecked"));

        // 5. The help dialog's Ok.
        SimpleHelpDialog* help = new SimpleHelpDialog(6, "Help");
        help->SetCurColumn(0);
        help->AddString("Click");
        help->SetCurColumn(1);
        help->AddString("Serve");
        help->Resize(250, 150, 0, 0);
        help->CalcDimensions();
        a.AddDialog(help);
        const TRect<int> helpOk = help->mYesButton->GetRect();
        a.mResults.push_back("help " + std::to_string(a.Wait(help, true, [&](int n) {
                                 if (n == 10)
                                     Click(helpOk);
                             })));
    };
    RunApp(a);

    EXPECT_EQ(a.mResults, std::vector<std::string>(
                              {"plain 1001", "input ok Zed", "list 1000 Salad", "options was unchecked", "help 1000"}));
    EXPECT_EQ(a.mSwitches, std::vector<std::string>({"000"})) << "full screen (not windowed), no 3D, not forced";
    EXPECT_EQ(a.GetDialogCount(), 0);

    // The plain dialog's frame: the backdrop, the outline and fill, its buttons.
    ASSERT_EQ(plainFrame.size(), 800u * 600u);
    auto at = [&](int x, int y) { return plainFrame[static_cast<size_t>(y * 800 + x)]; };
    EXPECT_PRED2(PlixTest::NearScreenColor, at(5, 5), 0x1E5A3Cu) << "backdrop";
    EXPECT_PRED2(PlixTest::NearScreenColor, at(plainRect.mX + 12, plainRect.mY + 40), 0xFFFFFFu) << "outline";
    EXPECT_PRED2(PlixTest::NearScreenColor, at(plainRect.mX + 30, plainRect.mY + plainRect.mHeight / 2), 0x505050u)
        << "fill";
    app.reset();

    // A second run of the application offers the remembered text, selected.
    PlixTest::PlatResetRegistry();
    std::unique_ptr<DialogsApp> second(new DialogsApp());
    std::string offered;
    int selected = -1;
    std::string text2 = "kept";
    bool answered = true;
    second->mScript = [&] {
        DialogsApp& b = *second;
        b.mDuringWait = [&](int n) {
            if (n != 10)
                return;
            SimpleInputDialog* input = dynamic_cast<SimpleInputDialog*>(b.GetDialog(0));
            if (!input)
                return;
            offered = input->mEditWidget->mString;
            selected = input->mEditWidget->mHilitePos;
            Click(input->mNoButton->GetRect());
        };
        b.mWaitUpdates = 0;
        answered = SimpleInputDialog::DoDialog(text2, "Name", "", 0, "cook");
        b.mDuringWait = nullptr;
    };
    RunApp(*second);
    EXPECT_EQ(offered, "Zed");
    EXPECT_EQ(selected, 3) << "all of it selected";
    EXPECT_FALSE(answered) << "cancelled";
    EXPECT_EQ(text2, "kept");
}

} // namespace
