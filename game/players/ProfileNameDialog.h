// The dialog that asks for a player's name when a player is created or
// renamed. It only collects the name; the profile manager listens to its
// buttons and does the work.
#pragma once

#include "framework/graphics/Color.h"
#include "framework/widgets/EditListener.h"
#include "framework/widgets/SimpleDialog.h"

#include <string>

namespace Plix {

class EditWidget;

class ProfileNameDialog : public SimpleDialog, public EditListener {
public:
    EditWidget* mEdit; // owned child
    // A frame drawn around the name field on the dialog, so that the field
    // reads as a place to type; 0 pixels draws none.
    int mFieldRimWidth;
    Color mFieldRimColor;

public:
    explicit ProfileNameDialog(bool rename);
    ~ProfileNameDialog() override;

    using SimpleDialog::Resize;
    // The typed name cleaned (see ProfileMgr::CleanName).
    std::string GetName();
    void EditWidgetText(int id, const std::string& text) override;
    void ButtonDepress(int id) override;
    void AddedToManager(WidgetManager* manager) override;
    int GetPreferredHeight(int width) override;
    void Resize(int x, int y, int width, int height) override;
    void Draw(Graphics* g) override;
};

} // namespace Plix
