// The whole input road under the test's own X server: SDL events pushed into
// the running application come out of the platform layer and the main loop
// and reach the widgets in the widget manager, in their own coordinates,
// with the click counts of single, double, right, middle and Ctrl clicks,
// with keys and typed characters, with Tab focus moves and the wheel, and a
// modal widget keeps the mouse from the widgets below it. The frame the
// application drew is read back from its screen image.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/PlixAppBase.h"
#include "framework/graphics/Graphics.h"
#include "support/PlatformTestKit.h"
#include "support/WidgetTestKit.h"
#include "support/XvfbAppKit.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;
using PlixTest::LogWidget;
using PlixTest::LogWith;
using PlixTest::WidgetLog;

namespace {

// A linear search for an exact log entry.
bool Has(const WidgetLog& log, const std::string& entry)
{
    for (const std::string& e : log)
        if (e == entry)
            return true;
    return false;
}

// Captures the widget by reference, so its size and focus are read at draw time. With focusFrame
// set, a focused widget also gets a one-pixel white outline.
void Fill(LogWidget& w, Color color, bool focusFrame)
{
    w.mOnDraw = [&w, color, focusFrame](Graphics* g) {
        g->SetColor(color);
        g->FillRect(0, 0, w.mWidth, w.mHeight);
        if (focusFrame && w.mHasFocus) {
            g->SetColor(Color(255, 255, 255));
            g->DrawRect(0, 0, w.mWidth - 1, w.mHeight - 1);
        }
    };
}

class EventsApp : public PlixTest::XvfbTestApp {
public:
    WidgetLog mLog;
    LogWidget mScreen{"screen", &mLog};
    LogWidget mPanel{"panel", &mLog};
    LogWidget mButton{"button", &mLog};
    LogWidget mField{"field", &mLog};
    LogWidget mDialog{"dialog", &mLog};
    int mUpdates = 0;
    int mPhase = 0;
    std::vector<uint32_t> mFrame; // the screen at the end, 0xRRGGBB
    int mFrameWidth = 0;

    EventsApp() : XvfbTestApp("Widget events") {}
    // The widgets are members of the app, so they are removed without being deleted.
    ~EventsApp() override { mWidgetManager->RemoveAllWidgets(false, false); }

    // Screen positions: button covers 120..220 by 80..120, field covers 120..320 by 250..280, and
    // dialog covers 500..700 by 300..450.
    void InitHook() override
    {
        mScreen.Resize(0, 0, 800, 600);
        mPanel.Resize(100, 50, 400, 300);
        mButton.Resize(20, 30, 100, 40);
        mField.Resize(20, 200, 200, 30);
        mDialog.Resize(500, 300, 200, 150);
        Fill(mScreen, Color(30, 30, 40), false);
        Fill(mPanel, Color(40, 90, 200), false);
        Fill(mButton, Color(230, 140, 30), true);
        Fill(mField, Color(250, 250, 230), true);
        Fill(mDialog, Color(60, 160, 70), false);
        mButton.mWantsFocus = true;
        mField.mWantsFocus = true;
        // Shift+Tab from the button leads to the field through mTabPrev.
        mButton.mTabPrev = &mField;
        mField.mTabNext = &mButton;
        mPanel.AddWidget(&mButton);
        mPanel.AddWidget(&mField);
        mScreen.AddWidget(&mPanel);
        mWidgetManager->AddWidget(&mScreen);
    }

    // A small state machine driven once per update. Phase 0 pushes the first batch at the fifth
    // update, phase 1 waits for the wheel entry, phase 2 waits for the dialog's release, and phase
    // 3 waits for the capture.
    void UpdateFrames() override
    {
        PlixAppBase::UpdateFrames();
        ++mUpdates;
        if (mPhase == 0 && mUpdates == 5) {
            mPhase = 1;
            using namespace PlixTest;
            PlatPushMotion(130, 95); // the button's (10, 15)
            PlatPushButton(true, SDL_BUTTON_LEFT, 130, 95);
            PlatPushButton(false, SDL_BUTTON_LEFT, 130, 95);
            PlatPushButton(true, SDL_BUTTON_LEFT, 130, 95); // a double click
            PlatPushButton(false, SDL_BUTTON_LEFT, 130, 95);
            PlatPushButton(true, SDL_BUTTON_RIGHT, 130, 95);
            PlatPushButton(false, SDL_BUTTON_RIGHT, 130, 95);
            PlatPushButton(true, SDL_BUTTON_MIDDLE, 130, 95);
            PlatPushButton(false, SDL_BUTTON_MIDDLE, 130, 95);
            // Moves one pixel, so the Ctrl click shows as (11, 16) and can be told apart.
            PlatPushMotion(131, 96);
            PlatPushKey(true, SDLK_LCTRL, KMOD_LCTRL, 0);
            PlatPushButton(true, SDL_BUTTON_LEFT, 131, 96); // Ctrl makes it a right click
            PlatPushButton(false, SDL_BUTTON_LEFT, 131, 96);
            PlatPushKey(false, SDLK_LCTRL, KMOD_NONE, 0);
            PlatPushKey(true, SDLK_a, KMOD_NONE, 'a');
            PlatPushKey(false, SDLK_a, KMOD_NONE, 0);
            PlatPushKey(true, SDLK_LSHIFT, KMOD_LSHIFT, 0);
            PlatPushKey(true, SDLK_TAB, KMOD_LSHIFT, '\t'); // back to the field
            PlatPushKey(false, SDLK_TAB, KMOD_LSHIFT, 0);
            PlatPushKey(false, SDLK_LSHIFT, KMOD_NONE, 0);
            // Pushed last, so its log entry marks the whole first batch as delivered.
            PlatPushButton(true, SDL_BUTTON_WHEELDOWN, 0, 0);
        }
        if (mPhase == 1 && Has(mLog, "field wheel -1")) {
            mPhase = 2;
            // The dialog is added as a top-level widget and then made modal.
            mWidgetManager->AddWidget(&mDialog);
            mWidgetManager->AddBaseModal(&mDialog);
            using namespace PlixTest;
            // Lies on the button, which must now get nothing.
            PlatPushMotion(140, 100);
            PlatPushButton(true, SDL_BUTTON_LEFT, 140, 100); // below the modal: nobody
            PlatPushButton(false, SDL_BUTTON_LEFT, 140, 100);
            // The dialog's (50, 60).
            PlatPushMotion(550, 360);
            PlatPushButton(true, SDL_BUTTON_LEFT, 550, 360);
            PlatPushButton(false, SDL_BUTTON_LEFT, 550, 360);
        }
        if (mPhase == 2 && Has(mLog, "dialog up 50,60 b0 n1")) {
            mPhase = 3;
            RequestCapture();
        }
        // If a phase never completes, the loop still ends. mPhase then stays below 4, and the
        // assertion in the test prints the log.
        if (mUpdates == 3000)
            Shutdown(); // the events never came
    }

    void FrameCaptured() override
    {
        // Drawn whole since the last events: the screen as read back.
        mPhase = 4;
        mFrame = mCapturedFrame;
        // Matches the 800-pixel screen width that At indexes by.
        mFrameWidth = 800;
        Shutdown();
    }

    // Row-major lookup into the captured frame.
    uint32_t At(int x, int y) const { return mFrame[static_cast<size_t>(y * mFrameWidth + x)]; }
};

TEST(WidgetEventsXvfbTest, PushedEventsReachTheWidgetsWithTheirCoordinatesCountsAndKeys)
{
    PlixTest::XvfbAppSession session;
    std::string why;
    // Without the X server there is nothing to run, so the test stops here.
    ASSERT_TRUE(session.Start(why)) << "Xvfb did not start: " << why;

    EventsApp* app = new EventsApp();
    app->Init();
    ASSERT_TRUE(app->mInitialized);
    // Runs the main loop until one of the Shutdown calls.
    app->Start();
    ASSERT_EQ(app->mPhase, 4) << testing::PrintToString(app->mLog);

    const WidgetLog& log = app->mLog;
    // In order: single click, double click (n2), right, middle, and the Ctrl-left click, which
    // reports as b1 at (11, 16).
    EXPECT_EQ(LogWith(log, "button down"),
              WidgetLog({"button down 10,15 b0 n1", "button down 10,15 b0 n2", "button down 10,15 b1 n1",
                         "button down 10,15 b2 n1", "button down 11,16 b1 n1"}));
    // The trailing space tells these apart from the "button update" entries the update traversal
    // logs.
    EXPECT_EQ(LogWith(log, "button up "),
              WidgetLog({"button up 10,15 b0 n1", "button up 10,15 b0 n1", "button up 10,15 b1 n1",
                         "button up 10,15 b2 n1", "button up 11,16 b1 n1"}));
    EXPECT_TRUE(Has(log, "button enter"));
    EXPECT_TRUE(Has(log, "button move 10,15"));
    EXPECT_EQ(LogWith(log, "button char"), WidgetLog({"button char a"}));
    EXPECT_TRUE(Has(log, "button keydown 65"));
    EXPECT_TRUE(Has(log, "button keyup 65"));
    EXPECT_TRUE(Has(log, "button keydown 17"));
    EXPECT_TRUE(Has(log, "button keydown 9"));
    EXPECT_EQ(LogWith(log, "field gotfocus"), WidgetLog({"field gotfocus"})) << "Shift+Tab moved the focus";
    EXPECT_TRUE(Has(log, "field wheel -1")) << "the wheel goes to the focus";
    EXPECT_TRUE(LogWith(log, "panel down").empty()) << "the panel's child takes its presses";
    EXPECT_TRUE(LogWith(log, "screen down").empty()) << "nothing below the modal takes the mouse";
    EXPECT_EQ(LogWith(log, "dialog down"), WidgetLog({"dialog down 50,60 b0 n1"}));
    EXPECT_GT(app->mWidgetManager->mUpdateCnt, 0);

    ASSERT_EQ(app->mFrame.size(), 800u * 600u);
    // The expected values are the hex forms of the fill colours set in InitHook, e.g. (30, 30, 40)
    // is 0x1E1E28.
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(5, 5), 0x1E1E28u) << "screen";
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(105, 55), 0x285AC8u) << "panel";
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(130, 95), 0xE68C1Eu) << "button";
    // (219, 119) is the button's last pixel (120+100-1, 80+40-1); (220, 120) lies just past it.
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(219, 119), 0xE68C1Eu) << "button, last pixel";
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(220, 120), 0x285AC8u) << "panel again";
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(120, 250), 0xFAFAE6u)
        << "field, without its focus frame: the modal took the focus";
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(550, 360), 0x3CA046u) << "the modal on top";
    // (499, 349) is the panel's last pixel (100+400-1, 50+300-1), next to the dialog's top-left
    // corner.
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(499, 349), 0x285AC8u) << "panel's last pixel";
    PlixTest::SaveFrame(app->mFrame, 800, 600, "widget-events");
    delete app;
}

} // namespace
