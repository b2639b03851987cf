#include "game/players/MyProfileMgr.h"

#include "game/players/MyProfileUserDialog.h"
#include "game/players/ProfileNameDialog.h"
#include "framework/widgets/EditWidget.h"

namespace Plix {

namespace {

constexpr int kFieldText = 0x3B2A20;
constexpr int kFieldLight = 0x3AA6A0;
constexpr int kFieldDark = 0x2C7F7A;

} // namespace

MyProfileMgr::MyProfileMgr(PlixAppBase* app, FactoryFunc factory) : ProfileMgr(app, factory) {}

ProfileNameDialog* MyProfileMgr::CreateNameDialog(bool rename)
{
    ProfileNameDialog* dialog = ProfileMgr::CreateNameDialog(rename);
    dialog->Resize(dialog->mX, dialog->mY, rename ? 530 : 450, 260);
    // The name must fit 250 pixels of the field's own font.
    dialog->mEdit->AddWidthCheckFont(dialog->mEdit->mFont, 250);
    // The field in the skin's colours: dark brown letters on white inside a
    // teal frame, the selection white on dark teal. The framework's grey
    // hairline box on the cream panel looked like a stand-in.
    EditWidget* edit = dialog->mEdit;
    edit->SetColor(EditWidget::COLOR_BKG, Color(0xFFFFFF));
    edit->SetColor(EditWidget::COLOR_OUTLINE, Color(kFieldLight));
    edit->SetColor(EditWidget::COLOR_TEXT, Color(kFieldText));
    edit->SetColor(EditWidget::COLOR_HILITE, Color(kFieldDark));
    edit->SetColor(EditWidget::COLOR_HILITE_TEXT, Color(0xFFFFFF));
    dialog->mFieldRimWidth = 3;
    dialog->mFieldRimColor = Color(kFieldDark);
    return dialog;
}

ProfileUserDialog* MyProfileMgr::CreateUserDialog()
{
    return new MyProfileUserDialog(this);
}

} // namespace Plix
