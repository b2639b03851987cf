#include "game/players/ProfileNameDialog.h"

#include "game/players/Profile.h"
#include "game/players/ProfileMgr.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/EditWidget.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

ProfileNameDialog::ProfileNameDialog(bool rename)
    : SimpleDialog(0, true, ProfileMgr::mStrings[rename ? 9 : 10], ProfileMgr::mStrings[8], "", BUTTONS_OK_CANCEL),
      mEdit(nullptr), mFieldRimWidth(0), mFieldRimColor(0, 0, 0)
{
    mEdit = mSkin->CreateEdit(0, this);
    mEdit->mMaxChars = Profile::mMaxChars;
    AddWidget(mEdit);
    Resize(0, 0, 350, 170);
}

ProfileNameDialog::~ProfileNameDialog()
{
    RemoveAllWidgets(true, false);
}

std::string ProfileNameDialog::GetName()
{
    return ProfileMgr::CleanName(mEdit->mString);
}

void ProfileNameDialog::EditWidgetText(int /*id*/, const std::string& /*text*/)
{
    ButtonDepress(ID_OK);
}

void ProfileNameDialog::ButtonDepress(int id)
{
    SimpleDialog::ButtonDepress(id);
}

void ProfileNameDialog::AddedToManager(WidgetManager* manager)
{
    SimpleDialog::AddedToManager(manager);
    manager->SetFocus(mEdit);
}

int ProfileNameDialog::GetPreferredHeight(int width)
{
    return SimpleDialog::GetPreferredHeight(width) + 40;
}

void ProfileNameDialog::Resize(int x, int y, int width, int height)
{
    SimpleDialog::Resize(x, y, width, height);
    if (mEdit == nullptr || mYesButton == nullptr || mNoButton == nullptr)
        return;
    // Above the buttons, from the left of the first to the right of the
    // second; the buttons lie in the window's coordinates, the field in the
    // dialog's.
    mEdit->Layout(LAYOUT_ABOVE | LAYOUT_SAME_LEFT, mYesButton, 0, -16, 0, 24);
    mEdit->Layout(LAYOUT_GROW_TO_RIGHT, mNoButton, 0, 0, 0, 0);
    mEdit->Resize(mEdit->mX - x, mEdit->mY - y, mEdit->mWidth, mEdit->mHeight);
}

void ProfileNameDialog::Draw(Graphics* g)
{
    SimpleDialog::Draw(g);
    if (mEdit == nullptr || mFieldRimWidth <= 0 || !mEdit->mVisible)
        return;
    // The field draws itself over the middle; the rim shows around it, its
    // corners cut by a pixel so that it does not look like a bare box.
    const int r = mFieldRimWidth;
    const int x = mEdit->mX - r;
    const int y = mEdit->mY - r;
    const int w = mEdit->mWidth + 2 * r;
    const int h = mEdit->mHeight + 2 * r;
    g->SetColor(mFieldRimColor);
    g->FillRect(x + 1, y, w - 2, h);
    g->FillRect(x, y + 1, w, h - 2);
}

} // namespace Plix
