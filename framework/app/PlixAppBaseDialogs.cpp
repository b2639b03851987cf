// The registry of dialogs on screen by id, the application as every dialog's
// default listener, and message boxes wrapped in BeginPopup and EndPopup.
#include <algorithm>

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

namespace {
// Message box flags: a stop icon with an OK button.
const int kFatalErrorFlags = 16;
} // namespace

Dialog* PlixAppBase::NewDialog(int id, bool isModal, const std::string& header, const std::string& lines,
                               const std::string& footer, int buttonMode)
{
    return new Dialog(nullptr, nullptr, id, isModal, header, lines, footer, buttonMode);
}

Dialog* PlixAppBase::DoDialog(int id, bool isModal, const std::string& header, const std::string& lines,
                              const std::string& footer, int buttonMode)
{
    KillDialog(id);
    Dialog* dialog = NewDialog(id, isModal, header, lines, footer, buttonMode);
    AddDialog(id, dialog);
    return dialog;
}

void PlixAppBase::AddDialog(int id, Dialog* dialog)
{
    DialogMap::iterator found = mDialogMap.find(id);
    // The same object again under its id: killing it would schedule its
    // deletion and then register the doomed pointer. Nothing to do.
    if (found != mDialogMap.end() && found->second == dialog)
        return;

    KillDialog(id);

    if (dialog->mWidth == 0) {
        int width = mWidth / 2;
        int height = dialog->GetPreferredHeight(width);
        dialog->Resize((mWidth - width) / 2, mHeight / 5, width, height);
    }

    mDialogMap.insert(DialogMap::value_type(id, dialog));
    mDialogList.push_back(dialog);
    mWidgetManager->AddWidget(dialog);

    if (dialog->IsModal()) {
        mWidgetManager->AddBaseModal(dialog);
        ModalOpen();
    }
}

void PlixAppBase::AddDialog(Dialog* dialog)
{
    AddDialog(dialog->mId, dialog);
}

bool PlixAppBase::KillDialog(int id, bool removeWidget, bool deleteWidget)
{
    DialogMap::iterator found = mDialogMap.find(id);
    if (found == mDialogMap.end())
        return false;
    Dialog* dialog = found->second;

    if (dialog->mResult == Dialog::RESULT_PENDING)
        dialog->mResult = 0;

    DialogList::iterator listed = std::find(mDialogList.begin(), mDialogList.end(), dialog);
    if (listed != mDialogList.end())
        mDialogList.erase(listed);
    mDialogMap.erase(found);

    if (removeWidget || deleteWidget)
        mWidgetManager->RemoveWidget(dialog);

    if (dialog->IsModal()) {
        ModalClose();
        mWidgetManager->RemoveBaseModal(dialog);
    }

    if (deleteWidget)
        SafeDeleteWidget(dialog);
    return true;
}

bool PlixAppBase::KillDialog(int id)
{
    return KillDialog(id, true, true);
}

bool PlixAppBase::KillDialog(Dialog* dialog)
{
    return KillDialog(dialog->mId);
}

Dialog* PlixAppBase::GetDialog(int id)
{
    DialogMap::iterator found = mDialogMap.find(id);
    return found == mDialogMap.end() ? nullptr : found->second;
}

int PlixAppBase::GetDialogCount()
{
    return static_cast<int>(mDialogMap.size());
}

void PlixAppBase::DialogButtonPress(int dialogId, int buttonId)
{
    if (buttonId == Dialog::ID_YES)
        ButtonPress(dialogId + 2000);
    else if (buttonId == Dialog::ID_NO)
        ButtonPress(dialogId + 3000);
}

void PlixAppBase::DialogButtonDepress(int dialogId, int buttonId)
{
    if (buttonId == Dialog::ID_YES)
        ButtonDepress(dialogId + 2000);
    else if (buttonId == Dialog::ID_NO)
        ButtonDepress(dialogId + 3000);
}

void PlixAppBase::BeginPopup()
{
    if (mIsPhysWindowed)
        return;
    // Every event is dropped while the box is up (the platform may clear
    // this again when it switches to windowed mode for the box).
    mInPopup = true;
    mPlatform->BeginPopup();
}

void PlixAppBase::EndPopup()
{
    mPlatform->EndPopup();
    if (!mIsPhysWindowed)
        mInPopup = false;
    // The time spent in the box is not caught up.
    mLastTimeCheck = mTimeSource->GetAccurateTime();
    mUpdateFTimeAcc = 0.0;
    ClearKeysDown();
    if (mWidgetManager->mDownButtons != 0) {
        mWidgetManager->DoMouseUps();
        mPlatform->ReleaseCapture();
    }
}

int PlixAppBase::MsgBox(const std::string& text, const std::string& title, int flags)
{
    if (mIsScreenSaver) {
        LogScreenSaverError(text);
        return 1;
    }
    BeginPopup();
    int result = mPlatform->MessageBoxA(text.c_str(), title.c_str(), static_cast<uint32_t>(flags), true);
    EndPopup();
    return result;
}

int PlixAppBase::MsgBox(const std::wstring& text, const std::wstring& title, int flags)
{
    if (mIsScreenSaver) {
        LogScreenSaverError(WStringToString(text));
        return 1;
    }
    BeginPopup();
    int result = mPlatform->MessageBoxW(text.c_str(), title.c_str(), static_cast<uint32_t>(flags), true);
    EndPopup();
    return result;
}

void PlixAppBase::Popup(const std::string& text, bool exit)
{
    if (mIsScreenSaver) {
        LogScreenSaverError(text);
    } else {
        BeginPopup();
        // During shutdown nothing is shown, but a fatal error still ends the program.
        if (!mShutdown) {
            std::string title = GetString("FATAL_ERROR", "FATAL ERROR");
            mPlatform->MessageBoxA(text.c_str(), title.c_str(), kFatalErrorFlags, true);
        }
        EndPopup();
    }
    // A fatal error ends the program with a failure status, also in
    // screen-saver mode.
    if (exit)
        DoExit(1);
}

void PlixAppBase::Popup(const std::wstring& text, bool exit)
{
    if (mIsScreenSaver) {
        LogScreenSaverError(WStringToString(text));
    } else {
        BeginPopup();
        if (!mShutdown) {
            std::map<std::string, std::wstring>::const_iterator found = mStringProperties.find("FATAL_ERROR");
            std::wstring title = found != mStringProperties.end() ? found->second : L"FATAL ERROR";
            mPlatform->MessageBoxW(text.c_str(), title.c_str(), kFatalErrorFlags, true);
        }
        EndPopup();
    }
    if (exit)
        DoExit(1);
}

} // namespace Plix
