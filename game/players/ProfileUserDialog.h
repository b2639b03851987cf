// The player chooser: a list of every player with rename, delete and create
// buttons above OK and Cancel. The profile manager fills it and does the work.
#pragma once

#include "framework/widgets/ListDialog.h"

#include <string>

namespace Plix {

class DialogButton;
class ProfileMgr;

class ProfileUserDialog : public ListDialog {
public:
    enum { BUTTON_RENAME = 0, BUTTON_DELETE = 1, BUTTON_CREATE = 2 };

    ProfileMgr* mProfileMgr;     // not owned
    DialogButton* mRenameButton; // owned child
    DialogButton* mDeleteButton; // owned child
    DialogButton* mCreateButton; // owned child
    int mButtonGap;              // pixels between the button rows

public:
    explicit ProfileUserDialog(ProfileMgr* manager);
    ~ProfileUserDialog() override;

    using ListDialog::Resize;
    void ButtonDepress(int id) override;
    // The selected line, "" when none.
    std::string GetName();
    void AddSelName(const std::string& name);
    // Removes the selected line and selects the line now at its place (or
    // the one above when the last went); returns that name, "" when empty.
    std::string DeleteSelName();
    void ChangeSelName(const std::string& name);
    int GetPreferredHeight(int width) override;
    void Resize(int x, int y, int width, int height) override;
};

} // namespace Plix
