// A skinned dialog asking for one line of text: an entry field above the
// buttons; Return in the field acts as the first button. It can remember the
// last text in the settings under a key of the caller's.
#pragma once

#include <string>

#include "framework/widgets/EditListener.h"
#include "framework/widgets/SimpleDialog.h"

namespace Plix {

class EditWidget;

class SimpleInputDialog : public SimpleDialog, public EditListener {
public:
    EditWidget* mEditWidget; // owned child
    std::string mRegKey;     // full settings name, empty: not remembered

public:
    SimpleInputDialog(int id, bool isModal, const std::string& header, const std::string& lines,
                      const std::string& footer, int buttonMode);
    ~SimpleInputDialog() override;

    using SimpleDialog::Resize;

    void AddedToManager(WidgetManager* manager) override;
    void Resize(int x, int y, int width, int height) override;
    int GetPreferredHeight(int width) override;
    void ButtonDepress(int id) override;
    void EditWidgetText(int id, const std::string& text) override;

    const std::string& GetInputText();
    void SetRegKey(const std::string& key);

    // Shows a modal Ok/Cancel input dialog, waits for it and gives back the
    // text when the user confirmed (true); the text is left alone otherwise.
    static bool DoDialog(std::string& text, const std::string& header, const std::string& lines, int textAlign,
                         const std::string& regKey);
};

} // namespace Plix
