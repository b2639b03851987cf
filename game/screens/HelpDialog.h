// How to play: ten help pictures, one at a time, with arrow buttons that
// wrap around from the last page to the first and back.
#pragma once

#include "framework/widgets/SimpleDialog.h"

namespace Plix {

class DialogButton;

class HelpDialog : public SimpleDialog {
public:
    enum { DIALOG_ID = 10, ID_PREV = 0, ID_NEXT = 1 };

    int mPage; // 0-9
    DialogButton* mPrevButton; // owned
    DialogButton* mNextButton; // owned

    HelpDialog();
    ~HelpDialog() override;

    static int GetNumPages() { return 10; }
    void InitButtons();
    void IncPage(int delta);

    void RemovedFromManager(WidgetManager* manager) override;
    void Update() override;
    void Draw(Graphics* g) override;
    void Resize(int x, int y, int width, int height) override;
    void ButtonDepress(int id) override;

private:
    void DeleteButtons();
};

} // namespace Plix
