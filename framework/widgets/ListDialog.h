// A skinned dialog whose body is a list box with a scroll bar beside it; a
// double click on a line acts as the first button.
#pragma once

#include <string>

#include "framework/widgets/ListListener.h"
#include "framework/widgets/SimpleDialog.h"

namespace Plix {

class ListWidget;
class ScrollbarWidget;

class ListDialog : public SimpleDialog, public ListListener {
public:
    ListWidget* mListWidget;     // owned child
    ScrollbarWidget* mScrollbar; // owned child
    int mListBottomSpace;
    Insets mListInsets;
    int mScrollbarWidth;

public:
    ListDialog(int id, bool isModal, const std::string& header, const std::string& lines, const std::string& footer,
               int buttonMode);
    ~ListDialog() override;

    using SimpleDialog::DrawOverlay;
    using SimpleDialog::Resize;

    void Draw(Graphics* g) override;
    void Resize(int x, int y, int width, int height) override;
    void DrawOverlay(Graphics* g) override;
    int GetPreferredHeight(int width) override;
    void ListClicked(int id, int line, int clickCount) override;

    std::string GetSelItem();
    // Selects the first line equal to the text ignoring case, centred.
    bool SetSelect(const std::string& text);
    void EnsureSelectionVisible();
    void SetPosition(double position);
    // Lays the list and the scroll bar out again after lines changed.
    void CheckShowScrollbar();
};

} // namespace Plix
