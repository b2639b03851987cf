/*
 * The player chooser: a list of the players' names with OK and Cancel, plus rename, delete and
 * create buttons that hand the selected name to the profile manager. AddSelName, DeleteSelName and
 * ChangeSelName keep the list and its selection in step after a player is added, removed or
 * renamed.
 */
#include "game/players/ProfileUserDialog.h"

#include "game/players/ProfileMgr.h"
#include "framework/foundation/Common.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/ListWidget.h"

namespace Plix {

ProfileUserDialog::ProfileUserDialog(ProfileMgr* manager)
    : ListDialog(0, true, ProfileMgr::mStrings[11], "", "", BUTTONS_OK_CANCEL), mProfileMgr(manager),
      mRenameButton(nullptr), mDeleteButton(nullptr), mCreateButton(nullptr), mButtonGap(10)
{
    if (mYesButton != nullptr)
        mYesButton->mLabel = DIALOG_OK_STRING;
    if (mNoButton != nullptr)
        mNoButton->mLabel = DIALOG_CANCEL_STRING;
    // stricmp compares names without regard to case.
    mListWidget->mCompareFunc = &stricmp;
    mListBottomSpace = 140;
    mRenameButton = mSkin->CreateDialogButton(BUTTON_RENAME, this, ProfileMgr::mStrings[3].c_str(), nullptr);
    mDeleteButton = mSkin->CreateDialogButton(BUTTON_DELETE, this, ProfileMgr::mStrings[2].c_str(), nullptr);
    mCreateButton = mSkin->CreateDialogButton(BUTTON_CREATE, this, ProfileMgr::mStrings[12].c_str(), nullptr);
    AddWidget(mRenameButton);
    AddWidget(mDeleteButton);
    AddWidget(mCreateButton);
    // The 350 by 350 default is used only when the base dialog left a zero width or height.
    if (mWidth == 0 || mHeight == 0)
        Resize(mX, mY, 350, 350);
}

ProfileUserDialog::~ProfileUserDialog() {}

void ProfileUserDialog::ButtonDepress(int id)
{
    switch (id) {
    // With nothing selected, GetName gives an empty name, and that empty name is what the manager
    // receives.
    case BUTTON_RENAME: mProfileMgr->DoRenameProfileDialog(GetName()); break;
    case BUTTON_DELETE: mProfileMgr->DoConfirmDeleteProfileDialog(GetName()); break;
    case BUTTON_CREATE: mProfileMgr->DoCreateProfileDialog(false, nullptr); break;
    default: ListDialog::ButtonDepress(id); break;
    }
}

std::string ProfileUserDialog::GetName()
{
    int index = mListWidget->mSelectIdx;
    // An out-of-range selection, such as -1 for none, counts as no name.
    if (index < 0 || index >= mListWidget->GetLineCount())
        return std::string();
    return mListWidget->GetStringAt(index);
}

void ProfileUserDialog::AddSelName(const std::string& name)
{
    int index = mListWidget->AddLine(name, true);
    mListWidget->SetSelect(index);
    CheckShowScrollbar();
    EnsureSelectionVisible();
}

std::string ProfileUserDialog::DeleteSelName()
{
    int index = mListWidget->mSelectIdx;
    if (index < 0 || index >= mListWidget->GetLineCount())
        return std::string();
    mListWidget->RemoveLine(index);
    int count = mListWidget->GetLineCount();
    // The selection moves to the line that took the removed one's place, or to the new last line:
    // removing index 2 of 3 lines selects index 1. Emptying the list leaves index -1 and returns
    // an empty name.
    if (index >= count)
        index = count - 1;
    mListWidget->SetSelect(index);
    CheckShowScrollbar();
    if (index < 0)
        return std::string();
    EnsureSelectionVisible();
    return mListWidget->GetStringAt(index);
}

void ProfileUserDialog::ChangeSelName(const std::string& name)
{
    int index = mListWidget->mSelectIdx;
    if (index >= 0 && index < mListWidget->GetLineCount())
        mListWidget->RemoveLine(index);
    // The renamed entry is added again as a new line rather than edited in place.
    AddSelName(name);
}

int ProfileUserDialog::GetPreferredHeight(int /*width*/)
{
    // The dialog keeps its own height instead of fitting its contents.
    return mHeight;
}

void ProfileUserDialog::Resize(int x, int y, int width, int height)
{
    ListDialog::Resize(x, y, width, height);
    if (mRenameButton == nullptr || mYesButton == nullptr || mNoButton == nullptr)
        return;
    // The dialog's own buttons lie in the window's coordinates; these three
    // are the dialog's children, placed in its coordinates above them.
    const int rowStep = mYesButton->mHeight + mButtonGap;
    const int left = mYesButton->mX - x;
    const int yesTop = mYesButton->mY - y;
    mRenameButton->Resize(left, yesTop - rowStep, mYesButton->mWidth, mYesButton->mHeight);
    mDeleteButton->Resize(mNoButton->mX - x, yesTop - rowStep, mNoButton->mWidth, mNoButton->mHeight);
    // Create spans from OK's left edge to Cancel's right edge: OK at x 100 and Cancel at x 200,
    // each 80 wide, gives a width of 180. With 30-pixel buttons and a 10-pixel gap, rename and
    // delete sit 40 above OK and create sits 80 above it.
    mCreateButton->Resize(left, yesTop - 2 * rowStep, mNoButton->mX + mNoButton->mWidth - mYesButton->mX,
                          mYesButton->mHeight);
}

} // namespace Plix
