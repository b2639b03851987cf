/*
 * Shows a skinned dialog with one edit field above its buttons; the dialog is 40 pixels taller
 * than the base dialog to make room. Focus goes to the field when the dialog joins a manager, and
 * any text event from the field presses the Yes button. A Yes press writes the field's text to the
 * registry when SetRegKey gave a key. DoDialog ties these together: it creates and sizes the
 * dialog, restores the stored text, adds it to the app, waits, reads the text, kills the dialog
 * and gives the focus back.
 */
#include "framework/widgets/SimpleInputDialog.h"

#include "framework/app/PlixAppBase.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/EditWidget.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

SimpleInputDialog::SimpleInputDialog(int id, bool isModal, const std::string& header, const std::string& lines,
                                     const std::string& footer, int buttonMode)
    : SimpleDialog(id, isModal, header, lines, footer, buttonMode), mEditWidget(nullptr)
{
    mEditWidget = mSkin->CreateEdit(0, this);
    AddWidget(mEditWidget);
}

SimpleInputDialog::~SimpleInputDialog()
{
    RemoveAllWidgets(true, false);
}

void SimpleInputDialog::AddedToManager(WidgetManager* manager)
{
    SimpleDialog::AddedToManager(manager);
    // The base runs first, then the field takes the focus, so typing goes into it as soon as the
    // dialog is shown.
    manager->SetFocus(mEditWidget);
}

const std::string& SimpleInputDialog::GetInputText()
{
    return mEditWidget->mString;
}

void SimpleInputDialog::SetRegKey(const std::string& key)
{
    // The prefix keeps these keys apart from other settings: SetRegKey("name") reads and writes
    // "SimpleInputDialog_name". A stored text is put in the field and highlighted.
    mRegKey = "SimpleInputDialog_" + key;
    std::string value;
    PlixAppBase* app = gPlixAppBase;
    if (app && app->RegistryReadString(mRegKey, &value)) {
        mEditWidget->SetText(value, true);
        mEditWidget->HiliteText();
    }
}

void SimpleInputDialog::ButtonDepress(int id)
{
    // Only Yes stores the text, so Cancel leaves the stored value as it was; the base handler runs
    // after this in every case.
    if (id == ID_YES && !mRegKey.empty() && gPlixAppBase)
        gPlixAppBase->RegistryWriteString(mRegKey, mEditWidget->mString);
    SimpleDialog::ButtonDepress(id);
}

void SimpleInputDialog::EditWidgetText(int /*id*/, const std::string& /*text*/)
{
    // The id and text are unused; ButtonDepress reads the field's own string.
    ButtonDepress(ID_YES);
}

int SimpleInputDialog::GetPreferredHeight(int width)
{
    return SimpleDialog::GetPreferredHeight(width) + 40;
}

void SimpleInputDialog::Resize(int x, int y, int width, int height)
{
    SimpleDialog::Resize(x, y, width, height);
    if (!mEditWidget || !mYesButton)
        return;
    // The field spans the content area between the insets and sits 24 pixels above the Yes button:
    // with y 50, Yes at 200 and a 20-pixel field, top is 150 - 20 - 24 = 106.
    const int left = mContentInsets.mLeft + mBackgroundInsets.mLeft;
    const int fieldWidth = width - mContentInsets.mRight - mBackgroundInsets.mRight - left;
    const int fieldHeight = mEditWidget->mHeight;
    const int top = (mYesButton->mY - y) - fieldHeight - 24;
    mEditWidget->Resize(left, top, fieldWidth, fieldHeight);
}

bool SimpleInputDialog::DoDialog(std::string& text, const std::string& header, const std::string& lines, int textAlign,
                                 const std::string& regKey)
{
    PlixAppBase* app = gPlixAppBase;
    if (!app)
        return false;
    WidgetManager* manager = app->mWidgetManager.get();
    Widget* oldFocus = manager ? manager->mFocusWidget : nullptr;
    // A fixed 300-pixel width, centred: an app 800 wide gives x 250.
    const int x = (app->mWidth - 300) / 2;
    SimpleInputDialog* dialog = new SimpleInputDialog(0, true, header, lines, "", BUTTONS_OK_CANCEL);
    dialog->mTextAlign = textAlign;
    dialog->Resize(x, 50, 300, dialog->GetPreferredHeight(300));
    if (!regKey.empty())
        dialog->SetRegKey(regKey);
    app->AddDialog(dialog);
    // The result is the id of the button that closed the dialog.
    const int result = dialog->WaitForResult(false);
    // The dialog may be gone when the application stopped meanwhile.
    if (app->GetDialog(0) == dialog) {
        if (result == ID_YES)
            text = dialog->GetInputText();
        app->KillDialog(dialog);
    }
    // The old focus is restored only if it was null or still belongs to the same manager.
    if (manager && (!oldFocus || oldFocus->mWidgetManager == manager))
        manager->SetFocus(oldFocus);
    return result == ID_YES;
}

} // namespace Plix
