#include "game/players/MyProfileMgr.h"

#include "game/players/MyProfileUserDialog.h"
#include "game/players/ProfileNameDialog.h"
#include "framework/widgets/EditWidget.h"

namespace Plix {

MyProfileMgr::MyProfileMgr(PlixAppBase* app, FactoryFunc factory) : ProfileMgr(app, factory) {}

ProfileNameDialog* MyProfileMgr::CreateNameDialog(bool rename)
{
    ProfileNameDialog* dialog = ProfileMgr::CreateNameDialog(rename);
    dialog->Resize(dialog->mX, dialog->mY, rename ? 530 : 450, 260);
    // The name must fit 250 pixels of the field's own font.
    dialog->mEdit->AddWidthCheckFont(dialog->mEdit->mFont, 250);
    return dialog;
}

ProfileUserDialog* MyProfileMgr::CreateUserDialog()
{
    return new MyProfileUserDialog(this);
}

} // namespace Plix
