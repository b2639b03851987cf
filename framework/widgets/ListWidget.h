// A list box: single-line texts in one font with a hilite (the line under
// the mouse), one selected line, a colour and an integer per line, optional
// line backgrounds, a scroll position driven by a scroll bar, sorting, and
// linking of several lists side by side into columns.
#pragma once

#include <string>
#include <vector>

#include "framework/graphics/Color.h"
#include "framework/widgets/ScrollListener.h"
#include "framework/widgets/Widget.h"

namespace Plix {

class Font;
class ListListener;
class ScrollbarWidget;

// Background, outline, new lines' text, hilited text, selection box, selected text.
extern int gInitialListWidgetColors[6][3];

class ListWidget : public Widget, public ScrollListener {
public:
    enum {
        COLOR_BKG = 0,
        COLOR_OUTLINE = 1,
        COLOR_TEXT = 2,
        COLOR_HILITE = 3,
        COLOR_SELECT = 4,
        COLOR_SELECT_TEXT = 5,
        COLOR_SELECT_HILITE_TEXT = 6
    };
    typedef int (*CompareFunc)(const char*, const char*);

    int mId;
    Font* mFont;                 // not owned
    ScrollbarWidget* mScrollbar; // not owned
    int mJustify;                // 0 left, 1 centred, other values right
    CompareFunc mCompareFunc;
    std::vector<std::string> mLines;
    std::vector<Color> mLineColors;
    std::vector<int> mLineInts;
    std::vector<int> mLineBackColors; // 0xAARRGGBB, while mUseLineBackColors is on
    double mPosition;
    double mPageSize;
    int mHiliteIdx;
    int mSelectIdx;
    ListListener* mListListener; // not owned; may be null
    ListWidget* mPrevList;
    ListWidget* mNextList;
    bool mSortFromNextList;
    bool mDrawOutline;
    bool mDrawBackground;
    int mSortPadLength;
    int mItemHeight; // -1: the font's height
    bool mHiliteWithSelectBox;
    bool mHandOnHilite;
    bool mTrackMouse;
    bool mUseLineBackColors;

public:
    ListWidget(int id, Font* font, ListListener* listener);
    ~ListWidget() override;

    using Widget::MouseDown;
    using Widget::Resize;
    using Widget::SetColor;

    void RemovedFromManager(WidgetManager* manager) override;
    void Draw(Graphics* g) override;
    void OrderInManagerChanged() override;
    void Resize(int x, int y, int width, int height) override;
    void MouseLeave() override;
    void MouseMove(int x, int y) override;
    void MouseDown(int x, int y, int button, int count) override;
    void MouseWheel(int delta) override;

    virtual std::string GetSortKey(int index);
    virtual void Sort(bool ascending);
    virtual std::string GetStringAt(int index);
    virtual int AddLine(const std::string& text, bool sorted);
    virtual void SetLine(int index, const std::string& text);
    virtual int GetLineCount();
    virtual int GetLineIdx(const std::string& text);
    virtual void SetColor(const std::string& text, const Color& color);
    virtual void SetLineColor(int index, const Color& color);
    virtual void RemoveLine(int index);
    virtual void RemoveAll();
    virtual int GetOptimalWidth();
    virtual int GetOptimalHeight();
    void ScrollPosition(int id, double position) override;
    virtual void SetSelect(int index);

    // Lays the list out in (x, y, width, height) with its scroll bar beside it
    // (barWidth wide) while the bar shows, the whole width while it hides
    // itself; at most two passes, as the new page size may show or hide it.
    void ResizeWithScrollbar(int x, int y, int width, int height, int barWidth);
    void SetNumLines(int count);
    int GetLineInt(int index);
    void SetLineInt(int index, int value);
    void SetHilite(int index, bool notify = false);
    int GetItemHeight();

private:
    ListWidget* FirstList();
    void SetCursor(int cursor);
    bool InRange(int index) const { return index >= 0 && index < static_cast<int>(mLines.size()); }
};

} // namespace Plix
