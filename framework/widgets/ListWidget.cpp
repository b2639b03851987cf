/*
 * Implements a list box whose lines, colours and per-line integers are kept in parallel vectors,
 * drawn from mPosition for about a page of lines. Lists linked through mPrevList and mNextList act
 * as columns of one table. Adding, removing, colouring, selecting, hiliting and sorting walk the
 * chain from FirstList so the columns stay row-aligned, while scrolling passes only to the columns
 * that follow. An attached scroll bar takes the line count as its maximum and the page size from
 * Resize, and it drives mPosition back through ScrollPosition. Mouse moves set the hilite, and
 * clicks report the hilited line to the listener.
 */
#include "framework/widgets/ListWidget.h"

#include <cstring>

#include "framework/app/PlixAppBase.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/ListListener.h"
#include "framework/widgets/ScrollbarWidget.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

// Six colours in the order of COLOR_ indices 0 to 5. Because there is no seventh colour, Draw
// falls back to the hilite colour for a line that is both selected and hilited.
int gInitialListWidgetColors[6][3] = {{255, 255, 255}, {255, 255, 255}, {0, 0, 0},
                                      {0, 0, 192},     {0, 0, 128},     {255, 255, 255}};

// With a font, mItemHeight is fixed at that font's height here. Only a null font leaves it at -1,
// so the height follows mFont later.
ListWidget::ListWidget(int id, Font* font, ListListener* listener)
    : mId(id), mFont(font), mScrollbar(nullptr), mJustify(0), mCompareFunc(std::strcmp), mPosition(0.0), mPageSize(0.0),
      mHiliteIdx(-1), mSelectIdx(-1), mListListener(listener), mPrevList(nullptr), mNextList(nullptr),
      mSortFromNextList(false), mDrawOutline(true), mDrawBackground(true), mSortPadLength(0),
      mItemHeight(font ? font->GetHeight() : -1), mHiliteWithSelectBox(false), mHandOnHilite(true), mTrackMouse(true),
      mUseLineBackColors(false)
{
    SetColors(gInitialListWidgetColors, 6);
}

ListWidget::~ListWidget() {}

ListWidget* ListWidget::FirstList()
{
    ListWidget* list = this;
    while (list->mPrevList)
        list = list->mPrevList;
    return list;
}

void ListWidget::SetCursor(int cursor)
{
    if (mWidgetManager && mWidgetManager->mApp)
        mWidgetManager->mApp->SetCursor(cursor);
}

int ListWidget::GetItemHeight()
{
    if (mItemHeight != -1)
        return mItemHeight;
    return mFont ? mFont->GetHeight() : 0;
}

// When sorted is set, the new line goes before the first line that mCompareFunc ranks after it:
// with strcmp, adding "b" to "a","c" lands it at index 1. Otherwise, or when no line ranks after
// it, the line is appended. The returned value is where it landed.
int ListWidget::AddLine(const std::string& text, bool sorted)
{
    int index = -1;
    if (sorted) {
        for (size_t i = 0; i < mLines.size(); ++i)
            if (mCompareFunc(text.c_str(), mLines[i].c_str()) < 0) {
                index = static_cast<int>(i);
                break;
            }
    }
    const int count = static_cast<int>(mLines.size());
    for (ListWidget* list = FirstList(); list; list = list->mNextList) {
        // Only this list gets the text. Every other column gets a "-" placeholder at the same
        // index, so rows stay aligned.
        const std::string& line = list == this ? text : std::string("-");
        // Linked lists share the line count; one that is shorter is padded first.
        if (static_cast<int>(list->mLines.size()) < count)
            list->SetNumLines(count);
        const size_t at = index >= 0 ? static_cast<size_t>(index) : list->mLines.size();
        list->mLines.insert(list->mLines.begin() + static_cast<long>(at), line);
        // Each column's new line takes this list's text colour.
        list->mLineColors.insert(list->mLineColors.begin() + static_cast<long>(at), GetColor(COLOR_TEXT));
        list->mLineInts.insert(list->mLineInts.begin() + static_cast<long>(at), 0);
        // Background colours are only inserted while that column's vector matched its lines before
        // this insert. Appended lines get the background colour, and inserted ones get 0.
        if (mUseLineBackColors && list->mLineBackColors.size() + 1 == list->mLines.size())
            list->mLineBackColors.insert(list->mLineBackColors.begin() + static_cast<long>(at),
                                         index >= 0 ? 0 : GetColor(COLOR_BKG).ToInt());
        list->MarkDirty();
    }
    // The scroll range is this list's line count after the insert.
    if (mScrollbar)
        mScrollbar->SetMaxValue(static_cast<double>(mLines.size()));
    return index >= 0 ? index : count;
}

void ListWidget::SetLine(int index, const std::string& text)
{
    if (!InRange(index))
        return;
    mLines[static_cast<size_t>(index)] = text;
    MarkDirty();
}

int ListWidget::GetLineCount()
{
    return static_cast<int>(mLines.size());
}

std::string ListWidget::GetStringAt(int index)
{
    return InRange(index) ? mLines[static_cast<size_t>(index)] : std::string();
}

int ListWidget::GetLineIdx(const std::string& text)
{
    for (size_t i = 0; i < mLines.size(); ++i)
        if (mCompareFunc(mLines[i].c_str(), text.c_str()) == 0)
            return static_cast<int>(i);
    return -1;
}

void ListWidget::SetColor(const std::string& text, const Color& color)
{
    SetLineColor(GetLineIdx(text), color);
}

void ListWidget::SetLineColor(int index, const Color& color)
{
    if (!InRange(index))
        return;
    for (ListWidget* list = FirstList(); list; list = list->mNextList) {
        if (index < static_cast<int>(list->mLineColors.size()))
            list->mLineColors[static_cast<size_t>(index)] = color;
        list->MarkDirty();
    }
}

void ListWidget::RemoveLine(int index)
{
    if (index != -1 && InRange(index)) {
        // The index is checked against this list only, and each column then erases it only where
        // that column is long enough. This list's mUseLineBackColors decides whether every
        // column's backgrounds are trimmed.
        for (ListWidget* list = FirstList(); list; list = list->mNextList) {
            const long at = index;
            if (index < static_cast<int>(list->mLines.size()))
                list->mLines.erase(list->mLines.begin() + at);
            if (index < static_cast<int>(list->mLineColors.size()))
                list->mLineColors.erase(list->mLineColors.begin() + at);
            if (index < static_cast<int>(list->mLineInts.size()))
                list->mLineInts.erase(list->mLineInts.begin() + at);
            if (mUseLineBackColors && index < static_cast<int>(list->mLineBackColors.size()))
                list->mLineBackColors.erase(list->mLineBackColors.begin() + at);
            list->MarkDirty();
        }
    }
    if (mScrollbar)
        mScrollbar->SetMaxValue(static_cast<double>(mLines.size()));
}

void ListWidget::RemoveAll()
{
    // Clears every column, including its hilite and selection, and resets the scroll range to 0.
    for (ListWidget* list = FirstList(); list; list = list->mNextList) {
        list->mLines.clear();
        list->mLineColors.clear();
        list->mLineInts.clear();
        list->mLineBackColors.clear();
        list->mHiliteIdx = -1;
        list->mSelectIdx = -1;
        list->MarkDirty();
    }
    if (mScrollbar)
        mScrollbar->SetMaxValue(0.0);
}

// A negative count empties the list. Growing pads with empty lines, default colours and zeros, and
// shrinking cuts from the end. Neither linked columns nor the scroll bar are touched here.
void ListWidget::SetNumLines(int count)
{
    const size_t n = count < 0 ? 0 : static_cast<size_t>(count);
    mLines.resize(n);
    mLineColors.resize(n, Color());
    mLineInts.resize(n, 0);
    if (mUseLineBackColors)
        mLineBackColors.resize(n, 0);
}

int ListWidget::GetLineInt(int index)
{
    return InRange(index) && index < static_cast<int>(mLineInts.size()) ? mLineInts[static_cast<size_t>(index)] : 0;
}

void ListWidget::SetLineInt(int index, int value)
{
    if (InRange(index) && index < static_cast<int>(mLineInts.size()))
        mLineInts[static_cast<size_t>(index)] = value;
}

// There is no range check. Any index, including -1 for none, is stored in every column.
void ListWidget::SetSelect(int index)
{
    for (ListWidget* list = FirstList(); list; list = list->mNextList) {
        list->mSelectIdx = index;
        list->MarkDirty();
    }
}

// Only this list's hilite changes. The listener is told only when notify is set and the line
// actually differs.
void ListWidget::SetHilite(int index, bool notify)
{
    const int old = mHiliteIdx;
    mHiliteIdx = index;
    if (old != index && notify && mListListener)
        mListListener->ListHiliteChanged(mId, old, index);
}

int ListWidget::GetOptimalWidth()
{
    int widest = 0;
    if (mFont)
        for (const std::string& line : mLines)
            widest = std::max(widest, mFont->StringWidth(line));
    // The widest line in the font plus 16 pixels, or just 16 when there is no font or no lines.
    return widest + 16;
}

int ListWidget::GetOptimalHeight()
{
    // The extra 8 covers the 4-pixel top and bottom insets that Draw leaves around the text.
    return GetItemHeight() * GetLineCount() + 8;
}

// Keys are left-padded with '0' up to mSortPadLength, so digit strings compare by value: with
// length 3, "7" becomes "007" and sorts before "012". The following columns' keys are appended, or
// put in front when mSortFromNextList is set, so those columns either break ties or lead.
std::string ListWidget::GetSortKey(int index)
{
    std::string key = GetStringAt(index);
    while (static_cast<int>(key.size()) < mSortPadLength)
        key.insert(key.begin(), '0');
    if (mNextList)
        key = mSortFromNextList ? mNextList->GetSortKey(index) + key : key + mNextList->GetSortKey(index);
    return key;
}

void ListWidget::Sort(bool ascending)
{
    const int n = GetLineCount();
    std::vector<std::string> keys;
    std::vector<int> order;
    for (int i = 0; i < n; ++i) {
        keys.push_back(GetSortKey(i));
        order.push_back(i);
    }
    // A bubble sort over the keys that keeps order in step. It swaps only on a strict difference,
    // so lines with equal keys keep their relative order.
    for (int pass = 1; pass < n; ++pass)
        for (int j = 0; j < n - pass; ++j) {
            const int cmp = keys[static_cast<size_t>(j)].compare(keys[static_cast<size_t>(j + 1)]);
            if (ascending ? cmp > 0 : cmp < 0) {
                std::swap(keys[static_cast<size_t>(j)], keys[static_cast<size_t>(j + 1)]);
                std::swap(order[static_cast<size_t>(j)], order[static_cast<size_t>(j + 1)]);
            }
        }
    // Every column is rebuilt from the same order. Only lines and colours move, while line
    // integers and background colours stay at their old indices.
    for (ListWidget* list = FirstList(); list; list = list->mNextList) {
        std::vector<std::string> lines;
        std::vector<Color> colors;
        for (int i : order) {
            lines.push_back(list->GetStringAt(i));
            colors.push_back(i < static_cast<int>(list->mLineColors.size()) ? list->mLineColors[static_cast<size_t>(i)]
                                                                            : Color());
        }
        list->mLines.swap(lines);
        list->mLineColors.swap(colors);
        list->MarkDirty();
    }
}

void ListWidget::ScrollPosition(int id, double position)
{
    // The position is handed down the chain first, so columns after this one scroll together.
    // Columns before it are not touched.
    if (mNextList)
        mNextList->ScrollPosition(id, position);
    mPosition = position;
    MarkDirty();
}

void ListWidget::Resize(int x, int y, int width, int height)
{
    Widget::Resize(x, y, width, height);
    const int item = GetItemHeight();
    // Counts whole lines inside the 4-pixel insets: height 108 with 20-pixel items gives
    // (108-8)/20 = 5. A height of at most item+8, or a zero item height, gives 1.
    mPageSize = item > 0 && height > item + 8 ? static_cast<double>((height - 8) / item) : 1.0;
    if (mScrollbar)
        mScrollbar->SetPageSize(mPageSize);
}

void ListWidget::ResizeWithScrollbar(int x, int y, int width, int height, int barWidth)
{
    if (!mScrollbar) {
        Resize(x, y, width, height);
        return;
    }
    // The first pass uses the bar's current visibility. A second pass runs only when the first one
    // changed that visibility, and it lays the list out again with the new width.
    bool shown = mScrollbar->mVisible;
    for (int pass = 0; pass < 2; ++pass) {
        const int bar = mScrollbar->mVisible ? barWidth : 0;
        Resize(x, y, width - bar, height);
        // The bar sits just to the right of the list, at the list's top and height.
        if (bar > 0)
            mScrollbar->ResizeScrollbar(mX + mWidth, mY, bar, mHeight);
        if (mScrollbar->mVisible == shown)
            break;
        shown = mScrollbar->mVisible;
    }
}

void ListWidget::OrderInManagerChanged()
{
    Widget::OrderInManagerChanged();
    if (!mWidgetManager)
        return;
    // Keeps the next column and the scroll bar in front of this list whenever its order in the
    // manager changes.
    if (mNextList)
        mWidgetManager->PutInfront(mNextList, this);
    if (mScrollbar)
        mWidgetManager->PutInfront(mScrollbar, this);
}

void ListWidget::RemovedFromManager(WidgetManager* manager)
{
    Widget::RemovedFromManager(manager);
    if (mListListener)
        mListListener->ListClosed(mId);
}

void ListWidget::MouseMove(int x, int y)
{
    Widget::MouseMove(x, y);
    if (!mTrackMouse)
        return;
    const int item = GetItemHeight();
    int line = item > 0 ? static_cast<int>((y - 4) / static_cast<double>(item) + mPosition) : -1;
    if (line < 0 || line >= GetLineCount())
        line = -1;
    if (line == mHiliteIdx)
        return;
    // Every column gets the same hilite, and each one notifies its own listener.
    for (ListWidget* list = FirstList(); list; list = list->mNextList) {
        list->SetHilite(line, true);
        list->MarkDirty();
    }
    SetCursor(mHiliteIdx != -1 && mHandOnHilite ? 1 : 0);
}

void ListWidget::MouseLeave()
{
    Widget::MouseLeave();
    for (ListWidget* list = FirstList(); list; list = list->mNextList) {
        list->SetHilite(-1, true);
        list->MarkDirty();
    }
    SetCursor(0);
}

void ListWidget::MouseDown(int x, int y, int button, int count)
{
    Widget::MouseDown(x, y, button, count);
    // A click reports the hilited line, so it counts only where an earlier mouse move set a
    // hilite.
    if (mHiliteIdx != -1 && mListListener)
        mListListener->ListClicked(mId, mHiliteIdx, count);
}

void ListWidget::MouseWheel(int delta)
{
    Widget::MouseWheel(delta);
    if (!mScrollbar || delta == 0)
        return;
    // Any positive delta scrolls back by 5 lines and any negative one forward by 5, whatever the
    // delta's size.
    mScrollbar->SetValue(mScrollbar->mValue + (delta > 0 ? -5.0 : 5.0));
}

void ListWidget::Draw(Graphics* g)
{
    const int w = mWidth;
    const int h = mHeight;
    if (mDrawBackground) {
        g->SetColor(GetColor(COLOR_BKG));
        g->FillRect(0, 0, w, h);
    }
    // Two copies of the context carry separate clips. Text is kept inside the 4-pixel inset on all
    // sides, and selection boxes span the full width but are trimmed at the top and bottom.
    Graphics text(*g);
    text.ClipRect(4, 4, w - 8, h - 8);
    text.SetFont(mFont);
    Graphics box(*g);
    box.ClipRect(0, 4, w, h - 8);

    const int fontHeight = mFont ? mFont->GetHeight() : 0;
    int itemHeight = fontHeight;
    int offset = 0;
    // A fixed item height centres the text vertically: 24-pixel items with a 16-pixel font shift
    // the text down (24-16)/2 = 4.
    if (mItemHeight != -1) {
        itemHeight = mItemHeight;
        offset = (itemHeight - fontHeight) / 2;
    }
    const int count = GetLineCount();
    const int first = static_cast<int>(mPosition);
    // One line past the page is drawn to cover a partly shown line at the bottom when the position
    // is fractional.
    int last = static_cast<int>(mPosition) + static_cast<int>(mPageSize) + 1;
    if (last > count - 1)
        last = count - 1;
    const int ascent = mFont ? mFont->GetAscent() : 0;
    for (int i = first < 0 ? 0 : first; i <= last; ++i) {
        const size_t li = static_cast<size_t>(i);
        const int y = static_cast<int>((i - mPosition) * itemHeight) + 4;
        if (mUseLineBackColors && li < mLineBackColors.size()) {
            // Line backgrounds are drawn through g, so they are not clipped to the inset.
            g->SetColor(Color(mLineBackColors[li]));
            g->FillRect(0, y, w, itemHeight);
        }
        const bool selected = i == mSelectIdx;
        const bool hilited = i == mHiliteIdx;
        if (selected || (hilited && mHiliteWithSelectBox)) {
            box.SetColor(GetColor(COLOR_SELECT));
            box.FillRect(0, y, w, itemHeight);
        }
        const Color lineColor = li < mLineColors.size() ? mLineColors[li] : GetColor(COLOR_TEXT);
        Color color = lineColor;
        // A line that is both selected and hilited uses the seventh colour if one is set, else the
        // hilite colour. A selected line uses the sixth colour if set, else its own colour. A
        // hilited line uses the hilite colour.
        if (selected && hilited)
            color = mColors.size() > 6 ? GetColor(COLOR_SELECT_HILITE_TEXT) : GetColor(COLOR_HILITE);
        else if (selected)
            color = mColors.size() > 5 ? GetColor(COLOR_SELECT_TEXT) : lineColor;
        else if (hilited)
            color = GetColor(COLOR_HILITE);
        text.SetColor(color);
        const std::string& line = mLines[li];
        const int lineWidth = mFont ? mFont->StringWidth(line) : 0;
        int x = 4;
        // mJustify 1 centres the line, and any value other than 0 or 1 puts it 4 pixels from the
        // right edge.
        if (mJustify == 1)
            x = (w - lineWidth) / 2;
        else if (mJustify != 0)
            x = w - lineWidth - 4;
        text.DrawString(line, x, ascent + y + offset);
    }
    if (mDrawOutline) {
        g->SetColor(GetColor(COLOR_OUTLINE));
        g->DrawRect(0, 0, w - 1, h - 1);
    }
}

} // namespace Plix
