/*
 * Builds the standard options dialog from skin-made widgets and lays them out relative to the OK
 * button and to each other. Volume sliders apply at once through SliderVal. After a sound-effect
 * change, Update plays a test sound once the mouse button is up. Check box changes that the app
 * cannot honour are undone or warned about in message dialogs, which this dialog closes itself. OK
 * passes the chosen screen mode to the app and kills the dialog. The other buttons go to the
 * dialog's listener.
 */
#include "framework/widgets/SimpleOptionsDialog.h"

#include <algorithm>

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Localizer.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/SimpleCheckbox.h"
#include "framework/widgets/Slider.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

// Texts by index: 0 to 7 label the dialog and its controls, and 8 to 13 are header and body pairs
// for ShowMessage.
std::string SimpleOptionsDialog::mStrings[14] = {
    "Options",
    "Back to Main Menu",
    "Help",
    "Credits",
    "Full Screen",
    "3D Acceleration",
    "Music Volume",
    "Sound Effects",
    "No Windowed Mode",
    "Windowed mode is only available if your desktop is running in either 16 bit or 32 bit color mode and if the "
    "desktop resolution allows the whole window to fit on screen.",
    "Not Supported",
    "Hardware Acceleration cannot be enabled on this computer.\nYour video card does not meet the minimum "
    "requirements for this game.",
    "Warning",
    "Your video card may not fully support this feature.\nIf you experience slower performance, please disable "
    "Hardware Acceleration.",
};

// mStartBlackBars records the app's black-bar setting at opening, for the comparison made on OK.
SimpleOptionsDialog::SimpleOptionsDialog(int id, bool showMenuButton)
    : SimpleDialog(id, true, mStrings[0], "", DIALOG_OK_STRING, BUTTONS_FOOTER), mMenuButton(nullptr),
      mHelpButton(nullptr), mCreditsButton(nullptr), mFullScreenCheckbox(nullptr), m3DCheckbox(nullptr),
      mMusicVolumeSlider(nullptr), mSfxVolumeSlider(nullptr), mMusicVolumeLabel(nullptr), mSfxVolumeLabel(nullptr),
      mSfxTestSoundId(-1), mSfxTestCountdown(0), mStartBlackBars(gPlixAppBase && gPlixAppBase->mFullScreenBlackBars)
{
    mMenuButton = mSkin->CreateDialogButton(ID_MENU, this, mStrings[1].c_str(), nullptr);
    AddWidget(mMenuButton);
    mHelpButton = mSkin->CreateDialogButton(ID_HELP, this, mStrings[2].c_str(), nullptr);
    AddWidget(mHelpButton);
    mCreditsButton = mSkin->CreateDialogButton(ID_CREDITS, this, mStrings[3].c_str(), nullptr);
    AddWidget(mCreditsButton);
    mFullScreenCheckbox = mSkin->CreateCheckbox(mStrings[4], ID_FULLSCREEN, this);
    AddWidget(mFullScreenCheckbox);
    m3DCheckbox = mSkin->CreateCheckbox(mStrings[5], ID_3D, this);
    AddWidget(m3DCheckbox);
    mMusicVolumeSlider = mSkin->CreateSlider(ID_MUSIC_VOLUME, this);
    AddWidget(mMusicVolumeSlider);
    mSfxVolumeSlider = mSkin->CreateSlider(ID_SFX_VOLUME, this);
    AddWidget(mSfxVolumeSlider);
    mMusicVolumeLabel = mSkin->CreateLabel(mStrings[6], nullptr);
    AddWidget(mMusicVolumeLabel);
    mSfxVolumeLabel = mSkin->CreateLabel(mStrings[7], nullptr);
    AddWidget(mSfxVolumeLabel);

    // The controls start from the app's current settings. SetValue does not call the listener, so
    // opening the dialog changes no volume.
    PlixAppBase* app = gPlixAppBase;
    if (app) {
        mMusicVolumeSlider->SetValue(app->mMusicVolume);
        mSfxVolumeSlider->SetValue(app->mSfxVolume);
        mFullScreenCheckbox->mChecked = !app->mIsWindowed;
        m3DCheckbox->mChecked = app->Is3DAccelerated();
    }
    // A size the base left at zero defaults to 400 by 240.
    if (mWidth == 0)
        mWidth = 400;
    if (mHeight == 0)
        mHeight = 240;
    // Without the menu button, the dialog loses one button height plus the 10-pixel gap.
    if (!showMenuButton) {
        mMenuButton->SetVisible(false);
        mHeight -= (mYesButton ? mYesButton->mHeight : 0) + 10;
    }
    // Help and credits start hidden in every case.
    mCreditsButton->SetVisible(false);
    mHelpButton->SetVisible(false);
}

SimpleOptionsDialog::~SimpleOptionsDialog()
{
    RemoveAllWidgets(true, false);
}

void SimpleOptionsDialog::InitStrings(Localizer& localizer, int firstId, int lastId)
{
    // Caps the count at the array size: ids 100 to 199 fill only texts 0 to 13.
    const int n = std::min(lastId - firstId + 1, 14);
    for (int i = 0; i < n; ++i)
        mStrings[i] = localizer.GetString(static_cast<unsigned int>(firstId + i));
}

int SimpleOptionsDialog::GetPreferredHeight(int /*width*/)
{
    // The width is ignored; the height is the one set in the constructor.
    return mHeight;
}

void SimpleOptionsDialog::Draw(Graphics* g)
{
    SimpleDialog::Draw(g);
}

void SimpleOptionsDialog::Resize(int x, int y, int width, int height)
{
    SimpleDialog::Resize(x, y, width, height);
    if (!mMenuButton || !mYesButton)
        return;
    // Each control is placed relative to one laid out before it, so the order of these calls
    // matters: menu, then help, credits, sliders, labels, check boxes.
    mMenuButton->Layout(LAYOUT_SAME_WIDTH | LAYOUT_SAME_HEIGHT | LAYOUT_ABOVE | LAYOUT_SAME_LEFT, mYesButton, -mX,
                        -10 - mY);
    // Half the menu button's width sets the help button's width and the 3D check box's offset from
    // the full-screen one.
    const int half = mMenuButton->mWidth / 2;
    // With the menu button shown, help goes above it; otherwise help takes the menu button's top.
    if (mMenuButton->mVisible)
        mHelpButton->Layout(LAYOUT_SET_WIDTH | LAYOUT_ABOVE | LAYOUT_SAME_LEFT, mMenuButton, 0, -10, half - 5);
    else
        mHelpButton->Layout(LAYOUT_SET_WIDTH | LAYOUT_SAME_LEFT | LAYOUT_SAME_TOP, mMenuButton, 0, 0, half - 5);
    mCreditsButton->Layout(LAYOUT_SAME_WIDTH | LAYOUT_SAME_HEIGHT | LAYOUT_RIGHT_OF | LAYOUT_SAME_TOP, mHelpButton, 10);
    mMusicVolumeSlider->Layout(LAYOUT_SET_TOP | LAYOUT_SAME_LEFT | LAYOUT_GROW_TO_RIGHT, mMenuButton, 80, 50);
    mSfxVolumeSlider->Layout(LAYOUT_SAME_WIDTH | LAYOUT_SAME_HEIGHT | LAYOUT_BELOW | LAYOUT_SAME_LEFT,
                             mMusicVolumeSlider, 0, 10);
    static_cast<Widget*>(mMusicVolumeLabel)->Layout(LAYOUT_SAME_LEFT, mMenuButton);
    static_cast<Widget*>(mMusicVolumeLabel)->Layout(LAYOUT_SAME_BOTTOM, mMusicVolumeSlider, 0, -8);
    static_cast<Widget*>(mSfxVolumeLabel)->Layout(LAYOUT_SAME_LEFT, mMusicVolumeLabel);
    static_cast<Widget*>(mSfxVolumeLabel)->Layout(LAYOUT_SAME_BOTTOM, mSfxVolumeSlider, 0, -8);
    mFullScreenCheckbox->Layout(LAYOUT_BELOW, mSfxVolumeSlider, 0, 20);
    mFullScreenCheckbox->Layout(LAYOUT_SAME_LEFT, mMenuButton);
    m3DCheckbox->Layout(LAYOUT_SAME_LEFT | LAYOUT_SAME_TOP, mFullScreenCheckbox, half);
}

void SimpleOptionsDialog::Update()
{
    SimpleDialog::Update();
    // SliderVal sets the countdown to 1 on every sound change. The count only runs down while the
    // left button is up, so one test sound plays after the slider is released, not during the
    // drag.
    if (mSfxTestCountdown >= 1 && !(mWidgetManager && mWidgetManager->IsLeftButtonDown())) {
        if (--mSfxTestCountdown == 0 && gPlixAppBase)
            gPlixAppBase->PlaySample(mSfxTestSoundId);
    }
}

void SimpleOptionsDialog::SliderVal(int id, double value)
{
    PlixAppBase* app = gPlixAppBase;
    if (!app)
        return;
    if (id == ID_MUSIC_VOLUME) {
        app->SetMusicVolume(value);
    } else if (id == ID_SFX_VOLUME) {
        app->SetSfxVolume(value);
        mSfxTestCountdown = 1;
    }
}

void SimpleOptionsDialog::ShowMessage(int headerText, int linesText)
{
    PlixAppBase* app = gPlixAppBase;
    if (!app)
        return;
    // This dialog is the message's listener, so the message's button reaches DialogButtonDepress,
    // which kills the message by id.
    Dialog* message =
        app->DoDialog(ID_MESSAGE, true, mStrings[headerText], mStrings[linesText], DIALOG_OK_STRING, BUTTONS_FOOTER);
    if (message)
        message->mDialogListener = this;
}

void SimpleOptionsDialog::CheckboxChecked(int id, bool checked)
{
    PlixAppBase* app = gPlixAppBase;
    if (!app)
        return;
    // Full screen cannot be turned off when the app forces it: the check box is set back and texts
    // 8 and 9 explain why.
    if (id == ID_FULLSCREEN && !checked && app->mForceFullscreen) {
        ShowMessage(8, 9);
        mFullScreenCheckbox->SetChecked(true, true);
    } else if (id == ID_3D && checked) {
        if (!app->Is3DAccelerationSupported()) {
            m3DCheckbox->SetChecked(false, true);
            ShowMessage(10, 11);
        } else if (!app->Is3DAccelerationRecommended()) {
            ShowMessage(12, 13);
        }
    }
}

void SimpleOptionsDialog::DialogButtonDepress(int dialogId, int /*buttonId*/)
{
    if (gPlixAppBase)
        gPlixAppBase->KillDialog(dialogId);
}

void SimpleOptionsDialog::ButtonDepress(int id)
{
    PlixAppBase* app = gPlixAppBase;
    if (id == ID_YES) {
        if (!app)
            return;
        const bool fullScreen = mFullScreenCheckbox->IsChecked();
        const bool accelerated = m3DCheckbox->IsChecked();
        // Forcing applies only when the black-bar setting changed since the dialog opened and the
        // new mode is accelerated full screen.
        const bool force = app->mFullScreenBlackBars != mStartBlackBars && accelerated && fullScreen;
        app->SwitchScreenMode(!fullScreen, accelerated, force);
        app->KillDialog(mId);
        return;
    }
    // The menu, help and credits buttons reach the dialog's listener with this dialog's id; with
    // no listener they do nothing.
    if (mDialogListener)
        mDialogListener->DialogButtonDepress(mId, id);
}

} // namespace Plix
