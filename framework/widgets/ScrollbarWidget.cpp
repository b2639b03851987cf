/*
 * Implements the scroll bar: a value kept between 0 and the maximum minus the page size, mapped to
 * a thumb that slides on the track between the two arrow children. Each setter stores its input,
 * then ClampValue trims the value, enables or disables (and optionally hides) the bar and its
 * arrows, and reports a moved value to the listener. A press picks thumb dragging or track paging
 * through ThumbCompare; Update repeats paging while the mouse stays on the same side, and the
 * arrows' ButtonDownTick repeats single steps. Draw shades the part of the track being paged and
 * draws the thumb from GetThumbPosition and GetThumbSize.
 */
#include "framework/widgets/ScrollbarWidget.h"

#include "framework/graphics/Graphics.h"
#include "framework/widgets/ScrollListener.h"
#include "framework/widgets/ScrollbuttonWidget.h"

namespace Plix {

// Both arrows report to this bar: id 0 steps the value down, id 1 up (see ButtonPress). The bar
// starts disabled because the maximum and the page are both 0.
ScrollbarWidget::ScrollbarWidget(int id, ScrollListener* listener)
    : mUpButton(new ScrollbuttonWidget(0, this, 0)), mDownButton(new ScrollbuttonWidget(1, this, 0)),
      mInvisIfNoScroll(false), mId(id), mValue(0.0), mMaxValue(0.0), mPageSize(0.0), mHorizontal(false),
      mPressedOnThumb(false), mMouseDownThumbPos(0), mMouseDownX(0), mMouseDownY(0), mUpdateMode(0), mUpdateAcc(0),
      mButtonAcc(0), mLastMouseX(0), mLastMouseY(0), mScrollListener(listener), mMinThumbSize(8)
{
    SetDisabled(true);
    mUpButton->SetDisabled(true);
    mDownButton->SetDisabled(true);
    AddWidget(mUpButton);
    AddWidget(mDownButton);
}

ScrollbarWidget::~ScrollbarWidget()
{
    RemoveAllWidgets(true, false);
}

void ScrollbarWidget::SetInvisIfNoScroll(bool invisIfNoScroll)
{
    mInvisIfNoScroll = invisIfNoScroll;
    // Only hiding is done here; showing again waits for the next ClampValue, which sets visibility
    // from whether there is anything to scroll.
    if (invisIfNoScroll) {
        SetVisible(false);
        mUpButton->SetVisible(false);
        mDownButton->SetVisible(false);
    }
}

void ScrollbarWidget::ClampValue()
{
    const double old = mValue;
    // The upper bound is checked first, so a page larger than the maximum makes the value negative
    // and the next check raises it to 0; max 100, page 30, value 90 gives 70.
    if (mValue > mMaxValue - mPageSize)
        mValue = mMaxValue - mPageSize;
    if (mValue < 0.0)
        mValue = 0.0;
    // Scrolling needs more content than one page: max 100 with page 100 disables the bar and both
    // arrows.
    const bool canScroll = mMaxValue > mPageSize;
    SetDisabled(!canScroll);
    mUpButton->SetDisabled(!canScroll);
    mDownButton->SetDisabled(!canScroll);
    if (mInvisIfNoScroll) {
        SetVisible(canScroll);
        mDownButton->SetVisible(canScroll);
        mUpButton->SetVisible(canScroll);
    }
    // Only a value the clamp actually moved is reported here.
    if (mValue != old && mScrollListener)
        mScrollListener->ScrollPosition(mId, mValue);
}

void ScrollbarWidget::SetValue(double value)
{
    mValue = value;
    ClampValue();
    if (mScrollListener)
        mScrollListener->ScrollPosition(mId, mValue);
    MarkDirty();
}

void ScrollbarWidget::SetMaxValue(double value)
{
    mMaxValue = value;
    ClampValue();
    MarkDirty();
}

void ScrollbarWidget::SetPageSize(double value)
{
    mPageSize = value;
    ClampValue();
    MarkDirty();
}

void ScrollbarWidget::SetHorizontal(bool horizontal)
{
    mHorizontal = horizontal;
    mUpButton->mHorizontal = horizontal;
    mDownButton->mHorizontal = horizontal;
}

void ScrollbarWidget::ResizeScrollbar(int x, int y, int width, int height)
{
    Resize(x, y, width, height);
    if (mHorizontal) {
        mUpButton->Resize(0, 0, height, height);
        mDownButton->Resize(width - height, 0, height, height);
    } else {
        mUpButton->Resize(0, 0, width, width);
        mDownButton->Resize(0, height - width, width, width);
    }
}

bool ScrollbarWidget::AtBottom()
{
    // A value within 1 of the end counts as the bottom: max 500, page 100, value 399.5 leaves 0.5.
    return mMaxValue - mPageSize - mValue <= 1.0;
}

void ScrollbarWidget::GoToBottom()
{
    mValue = mMaxValue - mPageSize;
    ClampValue();
    SetValue(mValue);
}

int ScrollbarWidget::GetTrackStart()
{
    // ResizeScrollbar makes the arrows square, so the up arrow's width is its length along the bar
    // on either axis.
    return mUpButton->mWidth;
}

int ScrollbarWidget::GetTrackSize()
{
    // Bar length minus both arrows: a vertical bar 100 high and 16 wide has a 68-pixel track.
    return (mHorizontal ? mWidth : mHeight) - 2 * mUpButton->mWidth;
}

int ScrollbarWidget::GetThumbSize()
{
    // Nothing to scroll (also a new bar with maximum and page 0): no thumb.
    if (mPageSize > mMaxValue || mMaxValue <= 0.0)
        return 0;
    // The thumb's share of the track is a page's share of the maximum, rounded: track 68, page 20,
    // max 100 gives 14, never below mMinThumbSize.
    const int size = static_cast<int>(GetTrackSize() * mPageSize / mMaxValue + 0.5);
    return size > mMinThumbSize ? size : mMinThumbSize;
}

int ScrollbarWidget::GetThumbPosition()
{
    if (mPageSize > mMaxValue)
        return GetTrackStart();
    const double range = mMaxValue - mPageSize;
    if (range <= 0.0)
        return GetTrackStart();
    // The thumb's travel (track minus thumb) maps linearly onto the value range: start 16, track
    // 68, thumb 14, page 20, max 100, value 40 gives 16 + 27 = 43.
    return GetTrackStart() + static_cast<int>(mValue * (GetTrackSize() - GetThumbSize()) / range + 0.5);
}

void ScrollbarWidget::SetThumbPosition(int position)
{
    const int travel = GetTrackSize() - GetThumbSize();
    // A thumb as long as its track cannot move: the value stays valid.
    if (travel <= 0) {
        SetValue(mValue);
        return;
    }
    // Inverse of GetThumbPosition: position 43 with the numbers above gives 27 * 80 / 54 = 40;
    // SetValue clamps positions past either end.
    SetValue(static_cast<double>(position - GetTrackStart()) * (mMaxValue - mPageSize) / travel);
}

int ScrollbarWidget::ThumbCompare(int x, int y)
{
    // Only the coordinate along the bar is compared; the thumb covers positions from its start up
    // to, not including, start plus size.
    const int p = mHorizontal ? x : y;
    const int thumb = GetThumbPosition();
    if (p < thumb)
        return -1;
    if (p >= thumb + GetThumbSize())
        return 1;
    return 0;
}

void ScrollbarWidget::MouseDown(int x, int y, int button, int count)
{
    Widget::MouseDown(x, y, button, count);
    // A disabled bar ignores presses but still records the mouse position.
    if (!mDisabled) {
        switch (ThumbCompare(x, y)) {
        case 0:
            mPressedOnThumb = true;
            // MouseDrag moves the thumb by the mouse's offset from this press, measured from where
            // the thumb was then, so the thumb does not drift.
            mMouseDownThumbPos = GetThumbPosition();
            mMouseDownX = x;
            mMouseDownY = y;
            break;
        case -1:
            SetValue(mValue - mPageSize);
            // A click before the thumb pages once right away; Update repeats it while the mouse
            // stays on that side.
            mUpdateMode = 1;
            mUpdateAcc = 0;
            break;
        default:
            SetValue(mValue + mPageSize);
            mUpdateMode = 2;
            mUpdateAcc = 0;
            break;
        }
    }
    mLastMouseX = x;
    mLastMouseY = y;
}

void ScrollbarWidget::MouseDrag(int x, int y)
{
    Widget::MouseDrag(x, y);
    if (mPressedOnThumb) {
        const int d = mHorizontal ? x - mMouseDownX : y - mMouseDownY;
        SetThumbPosition(mMouseDownThumbPos + d);
    }
    mLastMouseX = x;
    mLastMouseY = y;
}

void ScrollbarWidget::MouseUp(int x, int y, int button, int count)
{
    Widget::MouseUp(x, y, button, count);
    // Releasing ends both paging and dragging; MarkDirty redraws the track without the paging
    // shade.
    mUpdateMode = 0;
    mPressedOnThumb = false;
    MarkDirty();
}

void ScrollbarWidget::Update()
{
    Widget::Update();
    if (mUpdateMode == 0)
        return;
    const int wanted = mUpdateMode == 1 ? -1 : 1;
    // After the first page, 25 held updates pass before the next one, then mUpdateAcc restarts at
    // 20 so pages repeat every 5 updates; paging stops once the thumb reaches the mouse.
    if (ThumbCompare(mLastMouseX, mLastMouseY) == wanted) {
        if (++mUpdateAcc > 24) {
            SetValue(mUpdateMode == 1 ? mValue - mPageSize : mValue + mPageSize);
            mUpdateAcc = 20;
        }
    } else {
        mUpdateMode = 0;
        MarkDirty();
    }
}

// The reset restarts the repeat delay that ButtonDownTick counts.
void ScrollbarWidget::ButtonPress(int id)
{
    mButtonAcc = 0;
    SetValue(id == 0 ? mValue - 1.0 : mValue + 1.0);
}

void ScrollbarWidget::ButtonDepress(int /*id*/) {}

void ScrollbarWidget::ButtonDownTick(int id)
{
    // Repeats begin after 25 ticks of holding; keeping mButtonAcc at 24 makes every later tick
    // step again.
    if (++mButtonAcc > 24) {
        SetValue(id == 0 ? mValue - 1.0 : mValue + 1.0);
        mButtonAcc = 24;
    }
}

void ScrollbarWidget::DrawThumb(Graphics* g, int x, int y, int width, int height)
{
    g->SetColor(Color(212, 212, 212));
    g->FillRect(x, y, width, height);
    g->SetColor(Color(255, 255, 255));
    g->FillRect(x + 1, y + 1, width - 2, 1);
    g->FillRect(x + 1, y + 1, 1, height - 2);
    g->SetColor(Color::Black);
    g->FillRect(x, y + height - 1, width, 1);
    g->FillRect(x + width - 1, y, 1, height);
    g->SetColor(Color(132, 132, 132));
    g->FillRect(x + 1, y + height - 2, width - 2, 1);
    g->FillRect(x + width - 2, y + 1, 1, height - 2);
}

void ScrollbarWidget::Draw(Graphics* g)
{
    const int s = GetThumbSize();
    const int p = GetThumbPosition();
    const Color paging(48, 48, 48);
    const Color idle(232, 232, 232);
    const int w = mWidth;
    const int h = mHeight;
    // The track before the thumb is dark while paging towards 0 and the part after it while paging
    // towards the maximum; with no thumb (size 0) the second fill covers everything from the thumb
    // position on.
    g->SetColor(mUpdateMode == 1 ? paging : idle);
    if (mHorizontal)
        g->FillRect(0, 0, p, h);
    else
        g->FillRect(0, 0, w, p);
    if (s > 0) {
        if (mHorizontal)
            DrawThumb(g, p, 0, s, h);
        else
            DrawThumb(g, 0, p, w, s);
    }
    g->SetColor(mUpdateMode == 2 ? paging : idle);
    if (mHorizontal)
        g->FillRect(p + s, 0, w - p - s, h);
    else
        g->FillRect(0, p + s, w, h - p - s);
}

} // namespace Plix
