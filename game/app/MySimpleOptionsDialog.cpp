/*
 * Builds the game's options dialog on the framework's options dialog. It adds a row of help,
 * recipes and jukebox buttons and a black-bars check box. During play it also adds a restart or
 * change-mode button, chosen by the mode. The constructor creates the widgets, works out a width
 * wide enough for them and calls Resize. Resize lays out the sliders and their labels, a centred
 * check-box column, the stacked buttons and the button row, and places the skin's first sparkles.
 * ButtonDepress and CheckboxChecked handle the new controls themselves and pass everything else to
 * the base class.
 */
#include "game/app/MySimpleOptionsDialog.h"

#include <algorithm>

#include "game/app/MyApp.h"
#include "game/screens/ScreenServices.h"
#include "game/app/MyDialogSkinInst.h"
#include "game/effects/UiFunctions.h"
#include "framework/foundation/Localizer.h"
#include "game/players/FlipwickProfile.h"
#include "game/resources/Resources.h"
#include "game/screens/TutorialDialog.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/SimpleCheckbox.h"
#include "framework/widgets/Slider.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

namespace {

// These have the same values as BoardMode in the board header; `mode` is compared against them to
// choose the in-play button.
constexpr int kModeAdventure = 0;
constexpr int kModeChallenge = 1;
constexpr int kModeRelax = 2;
constexpr int kModeTest = 3;

// A string-table text, or the fallback while the table lacks it.
std::string Text(unsigned id, const char* fallback)
{
    // An empty lookup result counts as missing, so a text not yet in the table still shows its
    // built-in fallback.
    const std::string& text = gLocalizer.GetString(id);
    return text.empty() ? fallback : text;
}

} // namespace

// The base class receives only whether the dialog is in play (mode 0 or more). The new widget
// pointers start null because Resize and SyncFullscreen2Check return early while
// mBlackBarsCheckbox is still null.
MySimpleOptionsDialog::MySimpleOptionsDialog(int id, int mode)
    : SimpleOptionsDialog(id, mode >= 0), mMode(mode), mRecipesButton(nullptr), mJukeboxButton(nullptr),
      mRestartButton(nullptr), mModeButton(nullptr),
      mBlackBarsCheckbox(nullptr)
{
    const bool inPlay = mode >= 0;
    // In play the dialog is 80 taller, which leaves room for the extra button. The platform build
    // is 60 shorter in both cases and hides the 3D box.
    int height = inPlay ? 580 : 500;
    if (gMacBuild) {
        height = inPlay ? 520 : 440;
        m3DCheckbox->SetVisible(false);
    }
    mSfxTestSoundId = SOUND_POWERUP;
    mHelpButton->SetVisible(true);

    mRecipesButton = mSkin->CreateDialogButton(ID_RECIPES, this, Text(631, "Recipes").c_str(), nullptr);
    AddWidget(mRecipesButton);
    mJukeboxButton = mSkin->CreateDialogButton(ID_JUKEBOX, this, Text(632, "Jukebox").c_str(), nullptr);
    AddWidget(mJukeboxButton);
    mBlackBarsCheckbox = mSkin->CreateCheckbox(Text(635, "Black Bars"), ID_BLACK_BARS, this);
    AddWidget(mBlackBarsCheckbox);
    // A mode of -1, meaning outside play, gets neither the restart button nor the change-mode
    // button.
    if (inPlay && (mode == kModeAdventure || mode == kModeTest)) {
        mRestartButton = mSkin->CreateDialogButton(ID_RESTART, this, Text(633, "Restart Level").c_str(), nullptr);
        AddWidget(mRestartButton);
    }
    if (inPlay && (mode == kModeChallenge || mode == kModeRelax)) {
        mModeButton = mSkin->CreateDialogButton(ID_MODE, this, Text(634, "Change Mode").c_str(), nullptr);
        AddWidget(mModeButton);
    }
    // Sets the black-bars box's checked state and visibility before the first layout.
    SyncFullscreen2Check();

    // Example: with mWidth 300, insets 20 on each side and a widest row button of 100, the row
    // needs 3*130+10+40 = 440. That beats 365 and an OK width of 120+50, so the dialog is 440 wide
    // unless the black-bars box needs more.
    int width = std::max(mWidth, 365);
    const int sides = mContentInsets.mLeft + mContentInsets.mRight;
    // mYesButton may be missing, but mMenuButton is read unconditionally.
    const int okWidth = std::max(mYesButton ? mYesButton->mWidth : 0, mMenuButton->mWidth);
    const int rowButton = GetMaxButtonWidth(mHelpButton, mRecipesButton, mJukeboxButton) + 30;
    width = std::max(width, std::max(okWidth + 50, 3 * rowButton + 10 + sides));
    width = std::max(width, mBlackBarsCheckbox->mWidth + sides);
    // Resize does the actual layout and places the sparkles.
    Resize(mX, mY, width, height);
}

MySimpleOptionsDialog::~MySimpleOptionsDialog() {}

// The recipes and jukebox buttons are handled here; every other id goes to the base class.
void MySimpleOptionsDialog::ButtonDepress(int id)
{
    if (id == ID_JUKEBOX) {
        GetScreenServices().DoJukeboxDialog();
        return;
    }
    if (id == ID_RECIPES) {
        OpenRecipeBook();
        return;
    }
    SimpleOptionsDialog::ButtonDepress(id);
}

void MySimpleOptionsDialog::CheckboxChecked(int id, bool checked)
{
    // The base handler runs first. Any box other than black bars then re-syncs the black-bars box,
    // whose visibility depends on the full-screen and 3D boxes.
    SimpleOptionsDialog::CheckboxChecked(id, checked);
    if (id == ID_BLACK_BARS) {
        // Without an application object, the choice is not stored.
        if (gPlixAppBase)
            gPlixAppBase->mFullScreenBlackBars = checked;
    } else {
        SyncFullscreen2Check();
    }
}

void MySimpleOptionsDialog::OpenRecipeBook()
{
    // The cast yields null when the application is not a MyApp. Without a current profile no book
    // opens.
    MyApp* app = dynamic_cast<MyApp*>(gPlixAppBase);
    FlipwickProfile* profile = app ? app->GetCurProfile() : nullptr;
    if (!profile)
        return;
    auto* book = new TutorialDialog(false);
    book->SetShowRecipes(profile);
    // Centres the book horizontally and places it 20 pixels from the top. It is added, focused and
    // scrolled on, in that order.
    book->Resize((app->mWidth - book->mWidth) / 2, 20, book->mWidth, book->mHeight);
    app->AddDialog(TutorialDialog::DIALOG_ID, book);
    app->mWidgetManager->SetFocus(book);
    book->ScrollOn();
}

void MySimpleOptionsDialog::SyncFullscreen2Check()
{
    if (!mBlackBarsCheckbox)
        return;
    mBlackBarsCheckbox->mChecked = gPlixAppBase && gPlixAppBase->mFullScreenBlackBars;
    // In the platform build the box stays hidden whatever the other boxes show.
    mBlackBarsCheckbox->SetVisible(!gMacBuild && mFullScreenCheckbox->IsChecked() && m3DCheckbox->IsChecked());
}

void MySimpleOptionsDialog::Draw(Graphics* g)
{
    // Calls SimpleDialog's Draw directly rather than the immediate base class's.
    SimpleDialog::Draw(g);
}

void MySimpleOptionsDialog::Resize(int x, int y, int width, int height)
{
    // The base layout runs first. The guard keeps that layout while the constructor has not yet
    // created the black-bars box, or when there is no yes button.
    SimpleOptionsDialog::Resize(x, y, width, height);
    if (!mYesButton || !mBlackBarsCheckbox)
        return;
    const int left = mContentInsets.mLeft;
    const int inner = width - mContentInsets.mLeft - mContentInsets.mRight;
    // Both sliders span the inner width. The music slider is at y 125, and the sound slider sits
    // 30 below it.
    mMusicVolumeSlider->Resize(left, 125, inner, mMusicVolumeSlider->mHeight);
    mSfxVolumeSlider->Resize(left, 125 + mMusicVolumeSlider->mHeight + 30, inner, mSfxVolumeSlider->mHeight);
    // Each label is centred over its slider, with its bottom on the slider's top.
    mMusicVolumeLabel->Resize(left + (inner - mMusicVolumeLabel->mWidth) / 2,
                              mMusicVolumeSlider->mY - mMusicVolumeLabel->mHeight, mMusicVolumeLabel->mWidth,
                              mMusicVolumeLabel->mHeight);
    mSfxVolumeLabel->Resize(left + (inner - mSfxVolumeLabel->mWidth) / 2,
                            mSfxVolumeSlider->mY - mSfxVolumeLabel->mHeight, mSfxVolumeLabel->mWidth,
                            mSfxVolumeLabel->mHeight);
    // The check boxes in one left-aligned column, the column centred under
    // the sliders like their labels (the black-bars box counts while hidden,
    // so that the column stays put when it comes and goes).
    int columnWidth = std::max(mFullScreenCheckbox->mWidth, mBlackBarsCheckbox->mWidth);
    if (m3DCheckbox->mVisible)
        columnWidth = std::max(columnWidth, m3DCheckbox->mWidth);
    // The max with 0 keeps a column wider than the inner area from starting left of the inset.
    const int boxX = left + std::max(0, (inner - columnWidth) / 2);
    int boxY = mSfxVolumeSlider->mY + mSfxVolumeSlider->mHeight + 20;
    mFullScreenCheckbox->Resize(boxX, boxY, mFullScreenCheckbox->mWidth, mFullScreenCheckbox->mHeight);
    boxY += mFullScreenCheckbox->mHeight;
    if (m3DCheckbox->mVisible) {
        m3DCheckbox->Resize(boxX, boxY, m3DCheckbox->mWidth, m3DCheckbox->mHeight);
        boxY += m3DCheckbox->mHeight;
    }
    mBlackBarsCheckbox->Resize(boxX, boxY + 5, mBlackBarsCheckbox->mWidth, mBlackBarsCheckbox->mHeight);

    // The OK button centred 80 above the bottom, the others stacked 5 apart
    // above it. The OK button lies beside the dialog in the widget manager:
    // it is placed in screen coordinates.
    const int buttonWidth = std::max(mYesButton->mWidth, mMenuButton->mWidth);
    // buttonY is in dialog coordinates. Example: height 580 and a 40-high OK button give buttonY
    // 460, placed at screen y+460.
    int buttonY = height - 80 - mYesButton->mHeight;
    mYesButton->Resize(x + (width - mYesButton->mWidth) / 2, y + buttonY, mYesButton->mWidth, mYesButton->mHeight);
    // Stacks upward from the OK button, all at the shared buttonWidth. Null or hidden buttons take
    // no space.
    for (DialogButton* button : {mMenuButton, mRestartButton, mModeButton}) {
        if (!button || !button->mVisible)
            continue;
        buttonY -= button->mHeight + 5;
        button->Resize((width - buttonWidth) / 2, buttonY, buttonWidth, button->mHeight);
    }
    // Help, the recipes and the jukebox side by side in one row above.
    if (mRecipesButton && mJukeboxButton) {
        const int gap = 5;
        // Example: width 440, left inset 20 and buttonWidth 150 give rowWidth 400, each (400-10)/3
        // = 130, and rowX (440-400)/2 = 20.
        const int rowWidth = std::max(buttonWidth, width - 2 * left);
        const int each = (rowWidth - 2 * gap) / 3;
        const int rowX = (width - (3 * each + 2 * gap)) / 2;
        buttonY -= mHelpButton->mHeight + 5;
        int x = rowX;
        for (DialogButton* button : {mHelpButton, mRecipesButton, mJukeboxButton}) {
            button->Resize(x, buttonY, each, button->mHeight);
            x += each + gap;
        }
    }

    // Sparkles are added only while the list is empty, so later resizes do not add more. Their x
    // positions follow the current width.
    MyDialogSkinInst* inst = dynamic_cast<MyDialogSkinInst*>(mSkinInst.get());
    if (inst && inst->mSparkles.empty()) {
        inst->AddSparkle(width - 60, mFullScreenCheckbox->mY, 4);
        // The midpoint between the bottom of the music slider and the top of the sound slider.
        const int m = (mMusicVolumeSlider->mY + mMusicVolumeSlider->mHeight + mSfxVolumeSlider->mY) / 2;
        inst->AddSparkle(60, m, 2);
        inst->AddSparkle(width - 60, m, 3);
        inst->AddSparkle(80, mMusicVolumeSlider->mY - 10, 2);
    }
}

} // namespace Plix
