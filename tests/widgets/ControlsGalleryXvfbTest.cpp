// One of each control in a window of the running application under the
// test's own X server, driven by SDL events through the platform layer and
// the main loop: the controls are seen working through the real event path,
// and the drawn frame is read back and checked in a few places.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/PlixAppBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "support/ListenerTestKit.h"
#include "support/PlatformTestKit.h"
#include "support/WidgetTestKit.h"
#include "support/XvfbAppKit.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Checkbox.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/EditWidget.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/PopupList.h"
#include "framework/widgets/ScrollbarWidget.h"
#include "framework/widgets/Slider.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;

namespace {

// The listener records these ids, so the expected strings below carry their values: the button is
// 1, the check box 2, the slider 5, the scroll bar 6, the list 7 and the popup 10.
enum { ID_BUTTON = 1, ID_CHECK, ID_DIALOG_BUTTON, ID_LINK, ID_SLIDER, ID_SCROLL, ID_LIST, ID_EDIT, ID_COMBO, ID_POPUP };

// Declared ahead so that the listener can hold a pointer to the app. Its two handlers are defined
// after GalleryApp is complete, because they reach into the app's controls.
class GalleryApp;

// Hears every control; selects clicked list lines and opens the popup.
class GalleryListener : public PlixTest::RecordingListener {
public:
    // Set by the GalleryApp constructor. The handlers use it to reach the combo, the popup and the
    // list.
    GalleryApp* mApp = nullptr;
    void ButtonDepress(int id) override;
    void ListClicked(int id, int line, int clickCount) override;
};

// A plain background for the gallery.
class Backdrop : public Widget {
public:
    // Fills the whole widget with 70, 80, 90, which is 0x46505A. The final check that the popup is
    // gone looks for exactly this colour.
    void Draw(Graphics* g) override
    {
        g->SetColor(Color(70, 80, 90));
        g->FillRect(0, 0, mWidth, mHeight);
    }
};

// Builds one of each control in InitHook. UpdateFrames then steps mPhase from 0 to 4 as it queues
// SDL events and waits for their effects. FrameCaptured moves it to 5, keeps the drawn frame and
// stops the main loop.
class GalleryApp : public PlixTest::XvfbTestApp {
public:
    GalleryListener mListener;
    PlixTest::BoxFont mFont;
    // Both images are opaque. The frame checks look for their colours without the alpha byte:
    // 0xE04040 for the thumb and 0xB0B0B0 for the track.
    std::unique_ptr<MemoryImage> mThumb = PlixTest::SolidImage(20, 20, 0xFFE04040u);
    std::unique_ptr<MemoryImage> mTrack = PlixTest::SolidImage(30, 6, 0xFFB0B0B0u);
    Backdrop mBackdrop;
    std::unique_ptr<ButtonWidget> mButton;
    std::unique_ptr<Checkbox> mCheck;
    std::unique_ptr<DialogButton> mDialogButton;
    std::unique_ptr<HyperlinkWidget> mLink;
    std::unique_ptr<Slider> mSlider;
    std::unique_ptr<ScrollbarWidget> mScroll;
    std::unique_ptr<ListWidget> mList;
    std::unique_ptr<ScrollbarWidget> mListBar;
    std::unique_ptr<EditWidget> mEdit;
    std::unique_ptr<ButtonWidget> mCombo;
    std::unique_ptr<PopupList> mPopup;
    // Counts calls to UpdateFrames. The first batch of events is queued on the fifth update, and
    // the 4000th update shuts the app down if the phases never finish.
    int mUpdates = 0;
    int mPhase = 0;
    // A copy of the captured frame, read row by row with a row width of 800 through At.
    std::vector<uint32_t> mFrame;

    GalleryApp() : XvfbTestApp("Controls")
    {
        mListener.mApp = this;
        mListener.mLogMoves = false;
        mListener.mLogTicks = false;
    }
    // The widget manager belongs to the base class, so it outlives these members. Emptying it
    // first means it never holds pointers to controls that have already been destroyed.
    ~GalleryApp() override
    {
        mWidgetManager->RemoveAllWidgets(false, false);
        if (mList)
            mList->mListListener = nullptr;
    }

    // Resizes the widget and adds it to the manager. Ownership stays with the unique_ptr, and only
    // the raw pointer is returned.
    template <class T> T* Place(std::unique_ptr<T>& w, int x, int y, int width, int height)
    {
        w->Resize(x, y, width, height);
        mWidgetManager->AddWidget(w.get());
        return w.get();
    }

    void InitHook() override
    {
        // Covers the whole 800 by 600 window, the size that At and the frame-size assertion
        // assume.
        mBackdrop.Resize(0, 0, 800, 600);
        mWidgetManager->AddWidget(&mBackdrop);
        mButton.reset(new ButtonWidget(ID_BUTTON, &mListener));
        mButton->mLabel = "Button";
        mButton->SetFont(&mFont);
        // Spans x 20 to 140 and y 20 to 50, so the click at 80, 35 lands inside. The bevel checks
        // read the top edge at y 20 and the bottom edge at y 49.
        Place(mButton, 20, 20, 120, 30);
        mCheck.reset(new Checkbox(nullptr, nullptr, ID_CHECK, &mListener));
        Place(mCheck, 160, 25, 20, 20);
        mDialogButton.reset(new DialogButton(nullptr, ID_DIALOG_BUTTON, &mListener));
        mDialogButton->mLabel = "Dialog";
        mDialogButton->SetFont(&mFont);
        Place(mDialogButton, 200, 20, 120, 30);
        mLink.reset(new HyperlinkWidget(ID_LINK, &mListener));
        mLink->mLabel = "link";
        mLink->SetFont(&mFont);
        mLink->mColor = Color(120, 200, 255);
        Place(mLink, 340, 20, 100, 30);
        // Spans x 20 to 240 with a 20-wide thumb, so the thumb travels 200. At value 0 the thumb
        // covers x 20 to 40, and the press at 30, 90 lands on it with an offset of 10.
        mSlider.reset(new Slider(mTrack.get(), mThumb.get(), ID_SLIDER, &mListener));
        Place(mSlider, 20, 80, 220, 20);
        mScroll.reset(new ScrollbarWidget(ID_SCROLL, &mListener));
        // Vertical bar, 150 long, with 16-square arrows. The down arrow covers y 214 to 230, where
        // the first scroll click lands.
        mScroll->ResizeScrollbar(300, 80, 16, 150);
        mWidgetManager->AddWidget(mScroll.get());
        mScroll->SetMaxValue(100);
        mScroll->SetPageSize(10);
        mList.reset(new ListWidget(ID_LIST, &mFont, &mListener));
        // The list itself listens to this bar. The bar sits at x 540, against the list's right
        // edge, and has the same height.
        mListBar.reset(new ScrollbarWidget(0, mList.get()));
        mList->mScrollbar = mListBar.get();
        // A 4-pixel top margin and 12-pixel lines make room for 6 lines. With 10 lines added, the
        // bar has something to scroll.
        Place(mList, 340, 80, 200, 8 + 12 * 6);
        for (int i = 0; i < 10; ++i)
            mList->AddLine("line " + std::to_string(i), false);
        mListBar->ResizeScrollbar(540, 80, 16, 8 + 12 * 6);
        mWidgetManager->AddWidget(mListBar.get());
        mEdit.reset(new EditWidget(ID_EDIT, &mListener));
        mEdit->SetFont(&mFont);
        Place(mEdit, 20, 140, 200, 20);
        // A plain button. The listener's ButtonDepress opens the popup under it, at y 200 + 24 =
        // 224.
        mCombo.reset(new ButtonWidget(ID_COMBO, &mListener));
        mCombo->mLabel = "Combo";
        mCombo->SetFont(&mFont);
        Place(mCombo, 20, 200, 120, 24);
        // Five lines and no title give a height of 5 * 12 + 8 = 68. The popup covers y 224 to 292.
        mPopup.reset(new PopupList(ID_POPUP, &mListener, &mFont));
        for (int i = 0; i < 5; ++i)
            mPopup->AddLine("choice " + std::to_string(i), false);
    }

    void UpdateFrames() override
    {
        // The base update runs first, so events queued here are handled on a later frame. That is
        // why each later phase tests a state rather than counting frames.
        PlixAppBase::UpdateFrames();
        ++mUpdates;
        using namespace PlixTest;
        if (mPhase == 0 && mUpdates == 5) {
            mPhase = 1;
            auto click = [](int x, int y) {
                PlatPushMotion(x, y);
                PlatPushButton(true, SDL_BUTTON_LEFT, x, y);
                PlatPushButton(false, SDL_BUTTON_LEFT, x, y);
            };
            // Each click moves the mouse first, so the manager sees the press at the control's
            // position.
            click(80, 35);  // button
            click(170, 35); // check box
            PlatPushMotion(260, 35);
            click(261, 36); // dialog button (a move between: no double click)
            PlatPushMotion(30, 90);
            // Offset 10 on the thumb. The move to 80 gives (80 - 20 - 10) / 200 = 0.25 and the
            // move to 130 gives 0.5, and the release reports 0.5 again.
            PlatPushButton(true, SDL_BUTTON_LEFT, 30, 90); // the slider's thumb
            PlatPushMotion(80, 90);
            PlatPushMotion(130, 90);
            PlatPushButton(false, SDL_BUTTON_LEFT, 130, 90);
            // The arrow steps the value to 1. The click on the track below the thumb then pages by
            // 10, to 11.
            click(308, 220); // the scroll bar's down arrow
            click(308, 180); // its track below the thumb
            PlatPushMotion(440, 110);
            click(440, 114); // list line 2
            click(60, 150);  // the edit field takes the focus
            // Each key down carries its character and each key up carries 0. 'H', 'i', a backspace
            // that removes the 'i', and '!' leave "H!".
            PlatPushKey(true, SDLK_h, KMOD_LSHIFT, 'H');
            PlatPushKey(false, SDLK_h, KMOD_LSHIFT, 0);
            PlatPushKey(true, SDLK_i, KMOD_NONE, 'i');
            PlatPushKey(false, SDLK_i, KMOD_NONE, 0);
            PlatPushKey(true, SDLK_BACKSPACE, KMOD_NONE, 8);
            PlatPushKey(false, SDLK_BACKSPACE, KMOD_NONE, 0);
            PlatPushKey(true, SDLK_1, KMOD_LSHIFT, '!');
            PlatPushKey(false, SDLK_1, KMOD_LSHIFT, 0);
            click(390, 35); // the link
            // Pressing the combo opens the popup from the listener, which moves the app into phase
            // 1.
            click(80, 212); // the combo opens the popup
        }
        // Waits for the popup to open, because the combo's press is only handled once the main
        // loop has read the queued events.
        if (mPhase == 1 && mPopup->mIsOpen) {
            mPhase = 2;
            PlatPushMotion(60, 240);
            PlatPushMotion(60, 224 + 4 + 12 + 6); // popup line 1
            PlatPushButton(true, SDL_BUTTON_LEFT, 60, 246);
            PlatPushButton(false, SDL_BUTTON_LEFT, 60, 246);
        }
        // Once the popup's click is recorded, the mouse moves off to 700, 500, so no hover state
        // changes the captured pixels.
        if (mPhase == 2 && !mListener.With("clicked 10").empty()) {
            mPhase = 3;
            PlatPushMotion(700, 500); // rest the mouse away from the controls
        } else if (mPhase == 3 && mWidgetManager->mLastMouseX == 700) {
            mPhase = 4;
            RequestCapture();
        }
        // Stops a run that stalls. The test then fails on mPhase and prints the recorded calls.
        if (mUpdates == 4000)
            Shutdown();
    }

    void FrameCaptured() override
    {
        mPhase = 5;
        mFrame = mCapturedFrame;
        Shutdown();
    }

    // No bounds check: x and y must lie inside 800 by 600, which the size assertion before the
    // pixel checks guards.
    uint32_t At(int x, int y) const { return mFrame[static_cast<size_t>(y * 800 + x)]; }
};

void GalleryListener::ButtonDepress(int id)
{
    RecordingListener::ButtonDepress(id);
    if (id == ID_COMBO) {
        // The combo's rectangle is 20, 200, 120, 24, so the popup opens at 20, 224, 120 wide, at
        // most 200 high. The rectangle is passed so that the popup avoids covering the combo.
        TRect<int> combo = mApp->mCombo->GetRect();
        mApp->mPopup->Open(mApp->mWidgetManager.get(), combo.mX, combo.mY + combo.mHeight, combo.mWidth, 200, &combo);
    }
}

void GalleryListener::ListClicked(int id, int line, int clickCount)
{
    RecordingListener::ListClicked(id, line, clickCount);
    // The list does not select lines by itself, so the listener selects the clicked line. The
    // popup's list clicks carry id 10 and are left alone.
    if (id == ID_LIST)
        mApp->mList->SetSelect(line);
}

TEST(ControlsGalleryXvfbTest, EachControlWorksThroughTheRealEventPath)
{
    PlixTest::XvfbAppSession session;
    std::string why;
    // The X server must be up before the app's window is created.
    ASSERT_TRUE(session.Start(why)) << "Xvfb did not start: " << why;

    std::unique_ptr<GalleryApp> app(new GalleryApp());
    app->Init();
    ASSERT_TRUE(app->mInitialized);
    // Runs the main loop until Shutdown, which comes either from FrameCaptured or from the
    // 4000-update limit.
    app->Start();
    ASSERT_EQ(app->mPhase, 5) << testing::PrintToString(app->mListener.mCalls);

    PlixTest::RecordingListener& l = app->mListener;
    EXPECT_EQ(l.With("press 1"), std::vector<std::string>({"press 1 1"}));
    EXPECT_EQ(l.With("depress 1"), std::vector<std::string>({"depress 1"}));
    EXPECT_EQ(l.With("checked"), std::vector<std::string>({"checked 2 1"}));
    EXPECT_TRUE(app->mCheck->IsChecked());
    EXPECT_EQ(l.With("depress 3"), std::vector<std::string>({"depress 3"}));
    // The two moves of the drag report 0.25 and 0.5, and the release reports 0.5 once more.
    EXPECT_EQ(l.With("slider"), std::vector<std::string>({"slider 5 0.25", "slider 5 0.5", "slider 5 0.5"}));
    EXPECT_EQ(app->mScroll->mValue, 11.0);
    EXPECT_EQ(l.With("scroll 6"), std::vector<std::string>({"scroll 6 1", "scroll 6 11"}));
    EXPECT_EQ(l.With("clicked 7"), std::vector<std::string>({"clicked 7 2 1"}));
    EXPECT_EQ(app->mList->mSelectIdx, 2);
    EXPECT_EQ(app->mEdit->mString, "H!");
    EXPECT_EQ(l.With("depress 4"), std::vector<std::string>({"depress 4"}));
    EXPECT_EQ(l.With("clicked 10"), std::vector<std::string>({"clicked 10 1 1"}));
    EXPECT_EQ(l.With("closed 10"), std::vector<std::string>({"closed 10"}));
    EXPECT_FALSE(app->mPopup->mIsOpen);

    ASSERT_EQ(app->mFrame.size(), 800u * 600u);
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(25, 40), 0xD4D4D4u) << "button body";
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(30, 20), 0xFFFFFFu) << "button light edge";
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(30, 49), 0x000000u) << "button dark edge";
    // The check box starts at 160, 25, so the point is at offset 9, 9, on the diagonal of the
    // cross.
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(170 - 1, 35 - 1), 0xFFFF00u) << "the check box's cross";
    // At value one half the thumb sits at 20 + 200 * 0.5 = 120 and covers x 120 to 140.
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(130, 90), 0xE04040u) << "the slider's thumb at one half";
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(60, 90), 0xB0B0B0u) << "the slider's track";
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(500, 80 + 4 + 24 + 2), 0x000080u) << "the selected list line";
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(500, 80 + 4 + 12 + 2), 0xFFFFFFu) << "a line not selected";
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(24, 146), 0x000000u) << "the edit field's first character";
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(100, 146), 0xFFFFFFu) << "the edit field's background";
    // Inside the rectangle the popup covered, the backdrop's colour shows again once the popup has
    // closed.
    EXPECT_PRED2(PlixTest::NearScreenColor, app->At(60, 260), 0x46505Au) << "the popup is gone";
    PlixTest::SaveFrame(app->mFrame, 800, 600, "controls-gallery");
    app.reset();
}

} // namespace
