/*
 * Implements a pop-up list: a container holding a ListWidget and an auto-hiding scroll bar, with
 * an optional title bar drawn above the list. Open sizes it to fit its lines, keeps it inside the
 * manager's area, moves it off a given rectangle, and registers it as the manager's popup command
 * widget with focus. Escape, losing focus or a click on a line all end that registration through
 * Close. When the popup is removed from the manager while open, focus goes to mFocusOnClose and
 * the listener hears ListClosed under this popup's id.
 */
#include "framework/widgets/PopupList.h"

#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageFont.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/ScrollbarWidget.h"
#include "framework/widgets/WidgetHelpers.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

namespace {
// The popup's colours, in the list's COLOR_ order.
int gPopupListColors[6][3] = {{255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}, {0, 0, 128}, {255, 255, 255}};
} // namespace

PopupList::PopupList(int id, ListListener* listener, Font* font)
    : mListWidget(nullptr), mId(id), mListListener(listener), mScrollbar(nullptr), mFocusOnClose(nullptr),
      mIsOpen(false), mTitleHeight(20)
{
    if (!font)
        font = UvoLibGetUtilFont();
    // The popup listens to its own list, so clicks on lines arrive in ListClicked below.
    mListWidget = new ListWidget(0, font, this);
    mScrollbar = new ScrollbarWidget(0, mListWidget);
    mListWidget->mScrollbar = mScrollbar;
    mListWidget->SetColors(gPopupListColors, 6);
    // The line under the mouse gets the selection box as well as the hilite colour.
    mListWidget->mHiliteWithSelectBox = true;
    mScrollbar->SetInvisIfNoScroll(true);
    AddWidget(mListWidget);
    AddWidget(mScrollbar);
}

PopupList::~PopupList()
{
    if (mWidgetManager && mWidgetManager->mPopupCommandWidget == this)
        mWidgetManager->RemovePopupCommandWidget();
    // The list reports its removal to this popup, which is going away.
    mListWidget->mListListener = nullptr;
    RemoveAllWidgets(true, false);
}

void PopupList::SetTitle(const std::string& title)
{
    mTitle = title;
}

void PopupList::Close()
{
    if (mWidgetManager && mWidgetManager->mPopupCommandWidget == this)
        mWidgetManager->RemovePopupCommandWidget();
}

void PopupList::Open(WidgetManager* manager, int x, int y, int width, int maxHeight, const TRect<int>* avoid)
{
    if (!manager)
        return;
    if (manager->mPopupCommandWidget == this)
        manager->RemovePopupCommandWidget();
    mIsOpen = true;
    const int titleHeight = mTitle.empty() ? 0 : mTitleHeight;
    // The height fits every line plus the title and the list's 8 pixels of inset, capped at
    // maxHeight: 5 lines of 16 pixels with a 20-pixel title give 80 + 20 + 8 = 108.
    int height = mListWidget->GetLineCount() * mListWidget->GetItemHeight() + titleHeight + 8;
    if (height > maxHeight)
        height = maxHeight;

    // The bar is made visible before layout so the first pass leaves room for it. It may then hide
    // itself, and the list takes the full width.
    mScrollbar->SetVisible(true);
    mListWidget->ResizeWithScrollbar(0, titleHeight, width, height - titleHeight, 16);

    const int areaWidth = manager->mWidth;
    const int areaHeight = manager->mHeight;
    int px = x;
    // The popup is clamped to a 4-pixel margin, right and bottom first, then left and top. A popup
    // larger than the area therefore ends up at the left or top margin.
    if (px + width > areaWidth - 4)
        px = areaWidth - 4 - width;
    if (px < 4)
        px = 4;
    int py = y;
    if (py + height > areaHeight - 4)
        py = areaHeight - 4 - height;
    if (py < 4)
        py = 4;
    if (avoid) {
        TRect<int> overlap = TRect<int>(px, py, width, height).Intersection(*avoid);
        if (overlap.mWidth > 0 && overlap.mHeight > 0) {
            // A wide overlap moves the popup above the avoided rectangle, or below it when above
            // would cross the top margin. A tall or square overlap moves it to the left, or to the
            // right of the rectangle when left would cross the left margin. These moves are not
            // clamped to the area again.
            if (overlap.mWidth > overlap.mHeight) {
                py = avoid->mY - height;
                if (py < 4)
                    py = avoid->mY + avoid->mHeight;
            } else {
                px = avoid->mX - width;
                if (px < 4)
                    px = avoid->mX + avoid->mWidth;
            }
        }
    }
    Resize(px, py, width, height);
    manager->SetPopupCommandWidget(this);
    manager->SetFocus(this);
}

void PopupList::RemovedFromManager(WidgetManager* manager)
{
    Widget::RemovedFromManager(manager);
    // Only an open popup reports closing, and mIsOpen is cleared first, so a second removal
    // reports nothing.
    if (!mIsOpen)
        return;
    mIsOpen = false;
    if (mFocusOnClose)
        manager->SetFocus(mFocusOnClose);
    if (mListListener)
        mListListener->ListClosed(mId);
}

void PopupList::Draw(Graphics* g)
{
    if (mTitle.empty())
        return;
    g->SetColor(Color(64, 64, 160));
    g->FillRect(0, 0, mWidth, mTitleHeight);
    g->SetColor(Color::Black);
    g->DrawRect(0, 0, mWidth - 1, mTitleHeight - 1);
    Font* font = mListWidget->mFont;
    g->SetFont(font);
    g->SetColor(Color::White);
    const int titleWidth = font ? font->StringWidth(mTitle) : 0;
    const int ascent = font ? font->GetAscent() : 0;
    g->DrawString(mTitle, (mWidth - titleWidth) / 2, (mTitleHeight + ascent) / 2);
}

void PopupList::Resize(int x, int y, int width, int height)
{
    Widget::Resize(x, y, width, height);
}

void PopupList::LostFocus()
{
    Widget::LostFocus();
    Close();
}

void PopupList::KeyDown(KeyCode key)
{
    // Keys other than Escape are ignored.
    if (key == KEYCODE_ESCAPE)
        Close();
}

void PopupList::MouseWheel(int delta)
{
    mListWidget->MouseWheel(delta);
}

void PopupList::ListClicked(int /*id*/, int line, int clickCount)
{
    // Closes first, then forwards the click under the popup's own id rather than the inner list's
    // id 0.
    Close();
    if (mListListener)
        mListListener->ListClicked(mId, line, clickCount);
}

void PopupList::Clear()
{
    mListWidget->RemoveAll();
}

int PopupList::AddLine(const std::string& text, bool sorted)
{
    return mListWidget->AddLine(text, sorted);
}

void PopupList::SetLine(int index, const std::string& text)
{
    if (index >= 0 && index < mListWidget->GetLineCount())
        mListWidget->SetLine(index, text);
}

void PopupList::SetLineInt(int index, int value)
{
    mListWidget->SetLineInt(index, value);
}

int PopupList::GetLineInt(int index)
{
    return mListWidget->GetLineInt(index);
}

void PopupList::SetNumLines(int count)
{
    mListWidget->SetNumLines(count);
}

void PopupList::SetSelect(int index)
{
    mListWidget->SetSelect(index);
}

} // namespace Plix
