/*
 * Builds a skinned dialog around a list box with a scroll bar beside it and lays both out below
 * the header, inside the content insets. When the skin has an inner-window image, the pair is
 * framed with it. Clicks on the list come back through ListClicked, which selects the line and
 * treats a double click as pressing the yes button. SetSelect and EnsureSelectionVisible move the
 * selection and scroll it toward the middle of the page.
 */
#include "framework/widgets/ListDialog.h"

#include "framework/foundation/Common.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/ScrollbarWidget.h"
#include "framework/widgets/SimpleOverlayDraw.h"

namespace Plix {

ListDialog::ListDialog(int id, bool isModal, const std::string& header, const std::string& lines,
                       const std::string& footer, int buttonMode)
    : SimpleDialog(id, isModal, header, lines, footer, buttonMode), mListWidget(nullptr), mScrollbar(nullptr),
      mListBottomSpace(100), mScrollbarWidth(0)
{
    mListWidget = mSkin->CreateListBox(0, this);
    // The scroll bar is built for the list and stored in it, so the list's ResizeWithScrollbar can
    // place it. The bar's skin width is kept as the column width used at every resize.
    mScrollbar = mSkin->CreateScrollbar(0, mListWidget);
    mScrollbarWidth = mScrollbar->mWidth;
    mListWidget->mScrollbar = mScrollbar;
    if (mSkin->mInnerWindowImage)
        mListWidget->mDrawOutline = false;
    mScrollbar->SetInvisIfNoScroll(true);
    AddWidget(mListWidget);
    AddWidget(mScrollbar);
    AddWidget(new SimpleOverlayDraw(this));
}

ListDialog::~ListDialog()
{
    // The list's listener is cleared first, so the list cannot call back into this dialog while
    // its children are removed during destruction.
    mListWidget->mListListener = nullptr;
    RemoveAllWidgets(true, false);
}

void ListDialog::Draw(Graphics* g)
{
    SimpleDialog::Draw(g);
}

int ListDialog::GetPreferredHeight(int width)
{
    return SimpleDialog::GetPreferredHeight(width);
}

void ListDialog::Resize(int x, int y, int width, int height)
{
    SimpleDialog::Resize(x, y, width, height);
    if (!mListWidget || !mScrollbar)
        return;
    EnsureFonts();
    const int inner = width - mContentInsets.mLeft - mContentInsets.mRight;
    // This centres the inner width rather than using the left inset as given: width 400 with
    // insets 20 and 30 gives inner 350 and left (400-350)/2 = 25.
    const int left = (width - inner) / 2;
    const int top = mContentInsets.mTop + mHeaderFont->GetHeight() + mSpaceAfterHeader;
    // The list fills the height below the header, except for mListBottomSpace (100 unless
    // changed), which is left free at the bottom.
    const int listHeight = height - mListBottomSpace - top;
    mListWidget->ResizeWithScrollbar(left + mListInsets.mLeft, top + mListInsets.mTop,
                                     inner + mListInsets.mRight - mListInsets.mLeft,
                                     listHeight + mListInsets.mBottom - mListInsets.mTop, mScrollbarWidth);
}

void ListDialog::DrawOverlay(Graphics* g)
{
    if (!mSkin->mInnerWindowImage || !mListWidget)
        return;
    TRect<int> r = mListWidget->GetRect();
    // While the bar shows, the frame is stretched to the bar's right edge so the list and the bar
    // sit in one box.
    if (mScrollbar && mScrollbar->mVisible)
        r.mWidth = mScrollbar->mX + mScrollbar->mWidth - r.mX;
    const Insets& frame = mSkin->mInnerWindowInsets;
    r.mX += frame.mLeft;
    // Negative frame insets grow the box outward: left -5 and right 5 move x left by 5 and widen a
    // 200-wide list to 200 + 5 - (-5) = 210.
    r.mY += frame.mTop;
    r.mWidth += frame.mRight - frame.mLeft;
    r.mHeight += frame.mBottom - frame.mTop;
    g->DrawImageBox(r, mSkin->mInnerWindowImage);
}

void ListDialog::ListClicked(int /*id*/, int line, int clickCount)
{
    mListWidget->SetSelect(line);
    // Any click selects the line, and only a click count of exactly 2 presses the yes button.
    if (clickCount == 2)
        ButtonDepress(ID_YES);
}

std::string ListDialog::GetSelItem()
{
    const int select = mListWidget->mSelectIdx;
    if (select >= 0 && select < mListWidget->GetLineCount())
        return mListWidget->GetStringAt(select);
    return std::string();
}

bool ListDialog::SetSelect(const std::string& text)
{
    for (int i = 0; i < mListWidget->GetLineCount(); ++i) {
        if (stricmp(mListWidget->GetStringAt(i).c_str(), text.c_str()) == 0) {
            mListWidget->SetSelect(i);
            EnsureSelectionVisible();
            return true;
        }
    }
    return false;
}

void ListDialog::EnsureSelectionVisible()
{
    // The selection is placed half a page down: index 20 with page size 10 sets the scroll value
    // to 15. With no selection (-1), nothing scrolls.
    if (mListWidget->mSelectIdx >= 0)
        mScrollbar->SetValue(mListWidget->mSelectIdx - 0.5 * mListWidget->mPageSize);
}

void ListDialog::SetPosition(double position)
{
    mScrollbar->SetValue(position);
}

void ListDialog::CheckShowScrollbar()
{
    Resize(mX, mY, mWidth, mHeight);
}

} // namespace Plix
