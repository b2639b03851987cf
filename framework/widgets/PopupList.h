// The drop-down part of a combo box: a list with a scroll bar and an
// optional title bar, opened at a point as the widget manager's popup; it
// closes itself when a line is clicked, on Escape, or when it loses the focus.
#pragma once

#include <string>

#include "framework/widgets/ListListener.h"
#include "framework/widgets/Widget.h"

namespace Plix {

class Font;
class ListWidget;
class ScrollbarWidget;

class PopupList : public Widget, public ListListener {
public:
    ListWidget* mListWidget; // owned child
    int mId;
    ListListener* mListListener; // not owned; may be null
    ScrollbarWidget* mScrollbar; // owned child
    Widget* mFocusOnClose;       // not owned
    bool mIsOpen;
    std::string mTitle;
    int mTitleHeight;

public:
    // Without a font the utility font is used.
    PopupList(int id, ListListener* listener, Font* font);
    ~PopupList() override;

    using Widget::Resize;

    void RemovedFromManager(WidgetManager* manager) override;
    void Draw(Graphics* g) override;
    void Resize(int x, int y, int width, int height) override;
    void LostFocus() override;
    void KeyDown(KeyCode key) override;
    void MouseWheel(int delta) override;
    void ListClicked(int id, int line, int clickCount) override;

    // Lays the popup out at (x, y) within the manager's area, away from the
    // avoid rectangle when one is given, and shows it as the popup.
    void Open(WidgetManager* manager, int x, int y, int width, int maxHeight, const TRect<int>* avoid = nullptr);
    void Close();
    void SetTitle(const std::string& title);

    void Clear();
    int AddLine(const std::string& text, bool sorted);
    void SetLine(int index, const std::string& text);
    void SetLineInt(int index, int value);
    int GetLineInt(int index);
    void SetNumLines(int count);
    void SetSelect(int index);
};

} // namespace Plix
