// The game's command-line switches, debug keys and dialogs.
#include "game/app/MyApp.h"

#include <algorithm>
#include <cstdlib>

#include "game/app/MyDialogSkin.h"
#include "game/app/MyDialogSkinInst.h"
#include "game/app/MySimpleOptionsDialog.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/foundation/PerfTimer.h"
#include "game/board/Board.h"
#include "game/rules/LevelSettings.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/CustomerIntroDialog.h"
#include "game/screens/HelpDialog.h"
#include "game/screens/JukeboxDialog.h"
#include "game/screens/MainMenu.h"
#include "game/screens/ModeIntroDialog.h"
#include "game/screens/StoryScreen.h"
#include "framework/widgets/FileDialog.h"
#include "framework/widgets/KeyCode.h"
#include "framework/widgets/SimpleDialog.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

namespace {

// The options dialog's id, matched in DialogButtonDepress to route its buttons.
constexpr int kOptionsDialogId = 5;
// The dialog after whose closing the main menu takes the focus back.
constexpr int kMainMenuFocusDialogId = 18;
// Key codes compared against the key passed to DebugKeyDown.
constexpr int kKeyF1 = 112;
constexpr int kKeyF2 = 113;
constexpr int kKeyR = 82;
constexpr int kJukeboxDialogId = 19;
// The value Board::GetGameMode returns for challenge mode.
constexpr int kModeChallenge = 1;

} // namespace

// Takes "-playdlg" and "-timeload" itself and hands every other switch to the base class.
void MyApp::HandleCmdLineParam(const std::string& name, const std::string& value)
{
    if (name == "-playdlg") {
        FileDialog dialog(false);
        dialog.SetInitialDir(GetAppDataFolder() + "demos", false);
        dialog.SetTitle("Choose Demo File");
        dialog.SetReg("FileDialog_DemoName", "FileDialog_DemoDir");
        // Cancelling the demo chooser ends the process with status 0 before anything else starts.
        if (!dialog.DoDialog())
            std::exit(0);
        mDemoFileName = dialog.GetFile();
        mPlayingDemo = true;
        // A chosen demo is played, so recording is switched off.
        mRecordingDemo = false;
    } else if (name == "-timeload") {
        PlixPerf::BeginPerf();
        mTimeLoad = true;
    } else {
        PlixAppBase::HandleCmdLineParam(name, value);
    }
}

// Returns true when the key was handled here. F1 reloads the strings, and Shift+F1 or
// Ctrl+Shift+F1 first toggles a build flag; Shift+F2 reloads the resources. Other keys go to the
// base class.
bool MyApp::DebugKeyDown(int key)
{
    const bool shift = mWidgetManager->mKeyDown[KEYCODE_SHIFT];
    const bool ctrl = mWidgetManager->mKeyDown[KEYCODE_CONTROL];
    if (key == kKeyF1) {
        if (!CheatEnabled())
            return true;
        if (shift) {
            if (ctrl)
                gLocalize = !gLocalize;
            else
                gMacBuild = !gMacBuild;
        }
        // The strings are reloaded after the toggle so that they follow the new flag.
        LoadStrings();
        gStringsReloaded = true;
        return true;
    }
    if (key == kKeyF2 && shift) {
        ReloadResources();
        return true;
    }
    // The base class handles the key first; the R check below runs whatever it returned, and its
    // result is what is returned.
    const bool result = PlixAppBase::DebugKeyDown(key);
    if (key == kKeyR && mWidgetManager->mKeyDown[KEYCODE_MENU] && CheatEnabled())
        ReparseModValues();
    return result;
}

void MyApp::ReparseModValues()
{
    // Only the first screen present is reparsed, in the order board, credits, story.
    if (mBoard)
        mBoard->ReparseModVal();
    else if (mCreditsScreen)
        mCreditsScreen->ReparseModVal();
    else if (mStoryScreen)
        mStoryScreen->ReparseModVal();
}

Dialog* MyApp::NewDialog(int id, bool isModal, const std::string& header, const std::string& lines,
                         const std::string& footer, int buttonMode)
{
    SimpleDialog* dialog = new SimpleDialog(id, isModal, header, lines, footer, buttonMode);
    // Dialogs are at least 500 wide and horizontally centred with their top at 100: in an 800-wide
    // window a 420-wide dialog becomes 500 wide at x 150.
    const int width = dialog->mWidth < 500 ? 500 : dialog->mWidth;
    const int height = dialog->GetPreferredHeight(width);
    dialog->Resize((mWidth - width) / 2, 100, width, height);
    // Sparkles need the size set by Resize, so they come after it, and only for dialogs skinned
    // with MyDialogSkinInst.
    if (MyDialogSkinInst* inst = dynamic_cast<MyDialogSkinInst*>(dialog->mSkinInst.get()))
        inst->MakeSparkles();
    return dialog;
}

void MyApp::DialogButtonDepress(int dialogId, int buttonId)
{
    // Options buttons that leave the game start a transition and let it close the dialog at its
    // midpoint, so the dialog stays on screen under the transition.
    if (dialogId == kOptionsDialogId) {
        switch (buttonId) {
        case MySimpleOptionsDialog::ID_MENU:
            DoTransition(&MyApp::DoShowMainMenu, true);
            KillDialogInTransition(kOptionsDialogId);
            return;
        // Help opens over the options dialog, which stays open.
        case MySimpleOptionsDialog::ID_HELP: DoHelpDialog(); return;
        case MySimpleOptionsDialog::ID_MODE:
            // The mode screen argument is true only when a board exists and is in challenge mode.
            mModeScreenArg = mBoard && mBoard->GetGameMode() == kModeChallenge;
            DoTransition(&MyApp::DoShowModeScreen, true);
            KillDialogInTransition(kOptionsDialogId);
            return;
        case MySimpleOptionsDialog::ID_RESTART:
            // Restart leaves the options dialog open.
            if (mBoard)
                mBoard->RestartLevel();
            return;
        default: break;
        }
    }
    // Any other button, and every button of any other dialog, closes its dialog.
    KillDialog(dialogId, true, true);
    if (dialogId == kMainMenuFocusDialogId && mMainMenu)
        mWidgetManager->SetFocus(mMainMenu);
}

void MyApp::GotFocus()
{
    PlixAppBase::GotFocus();
    // Both focus changes repaint the board.
    if (mBoard)
        mBoard->MarkDirty();
}

void MyApp::LostFocus()
{
    PlixAppBase::LostFocus();
    if (mBoard)
        mBoard->MarkDirty();
}

void MyApp::DoOptionsDialog()
{
    MySimpleOptionsDialog* dialog = new MySimpleOptionsDialog(kOptionsDialogId, GetBoardGameMode());
    // Centred horizontally on x 400 and vertically in the window.
    dialog->Resize(400 - dialog->mWidth / 2, (mHeight - dialog->mHeight) / 2, dialog->mWidth, dialog->mHeight);
    dialog->ScrollOn();
    AddDialog(kOptionsDialogId, dialog);
}

void MyApp::ShowModeIntroDialog(LevelSettings* level, DialogListener* listener)
{
    ModeIntroDialog* dialog = new ModeIntroDialog(level);
    dialog->mDialogListener = listener;
    // A null level is treated as not challenge. The top is the lesser of 20 or 100 and the centred
    // position: with a 600-high window and a 300-high dialog, centred is 150, so a normal level's
    // dialog sits at 100.
    const int top = level != nullptr && level->mMode == GAMEMODE_CHALLENGE ? 20 : 100;
    dialog->Resize(400 - dialog->mWidth / 2, std::min(top, (mHeight - dialog->mHeight) / 2), dialog->mWidth,
                   dialog->mHeight);
    dialog->ScrollOn();
    AddDialog(ModeIntroDialog::DIALOG_ID, dialog);
}

void MyApp::ShowCustomerIntroDialog(int customer, DialogListener* listener)
{
    CustomerIntroDialog* dialog = new CustomerIntroDialog(customer);
    dialog->mDialogListener = listener;
    dialog->Resize(400 - dialog->mWidth / 2, 80, dialog->mWidth, dialog->mHeight);
    dialog->ScrollOn();
    AddDialog(CustomerIntroDialog::DIALOG_ID, dialog);
    mWidgetManager->SetFocus(dialog);
}

void MyApp::ShowTutorialDialog(const std::string& title, const std::string& text, bool again,
                               DialogListener* listener)
{
    // Built through NewDialog, so it gets the 500-pixel minimum width, the centring and the
    // sparkles.
    Dialog* dialog = NewDialog(BOARD_DIALOG_PARTICLES, true, title, text, StrLookup(0), Dialog::BUTTONS_FOOTER);
    dialog->mDialogListener = listener;
    // Centred on the board, its top no lower than 100.
    const int boardHeight = mBoard ? mBoard->mHeight : mHeight;
    dialog->Resize(dialog->mX, std::min(100, (boardHeight - dialog->mHeight) / 2), dialog->mWidth, dialog->mHeight);
    // It scrolls on only the first time and never during a transition; otherwise it appears in
    // place.
    if (!again && !IsTransitionRunning())
        if (SimpleDialog* simple = dynamic_cast<SimpleDialog*>(dialog))
            simple->ScrollOn();
    AddDialog(BOARD_DIALOG_PARTICLES, dialog);
    mWidgetManager->SetFocus(dialog);
}

void MyApp::DoHelpDialog()
{
    HelpDialog* dialog = new HelpDialog();
    // Help and jukebox sit centred on x 400 with their top at 20; only the jukebox takes the
    // focus.
    dialog->Resize(400 - dialog->mWidth / 2, 20, dialog->mWidth, dialog->mHeight);
    dialog->ScrollOn();
    AddDialog(dialog->mId, dialog);
}

void MyApp::DoJukeboxDialog()
{
    JukeboxDialog* dialog = new JukeboxDialog(this);
    dialog->Resize(400 - dialog->mWidth / 2, 20, dialog->mWidth, dialog->mHeight);
    dialog->ScrollOn();
    AddDialog(kJukeboxDialogId, dialog);
    mWidgetManager->SetFocus(dialog);
}

} // namespace Plix
