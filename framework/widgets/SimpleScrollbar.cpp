/*
 * A skinned scroll bar built on ScrollbarWidget. The track runs between insets and is never
 * shorter than 10 pixels. The track and thumb images are drawn as stretched boxes, and the base
 * thumb drawing is used when there is no thumb image. The arrow buttons are placed from stored
 * rectangles on each resize.
 */
#include "framework/widgets/SimpleScrollbar.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/ScrollbuttonWidget.h"

namespace Plix {

SimpleScrollbar::SimpleScrollbar(int id, ScrollListener* listener)
    : ScrollbarWidget(id, listener), mTrackImage(nullptr), mThumbImage(nullptr), mThumbX(0)
{}

SimpleScrollbar::~SimpleScrollbar() {}

int SimpleScrollbar::GetTrackStart()
{
    return mHorizontal ? mTrackInsets.mLeft : mTrackInsets.mTop;
}

int SimpleScrollbar::GetTrackSize()
{
    const int size = mHorizontal ? mWidth - mTrackInsets.mLeft - mTrackInsets.mRight
                                 : mHeight - mTrackInsets.mTop - mTrackInsets.mBottom;
    // A 30-pixel-tall vertical bar with insets of 15 and 15 still reports a track of 10.
    return size < 10 ? 10 : size;
}

int SimpleScrollbar::GetThumbPosition()
{
    return ScrollbarWidget::GetThumbPosition();
}

void SimpleScrollbar::ResizeScrollbar(int x, int y, int width, int height)
{
    Resize(x, y, width, height);
    mUpButton->Resize(mUpButtonRect);
    // The down button's y counts from the bottom, so the height is added: y -12 on a 200-tall bar
    // gives 188.
    mDownButton->Resize(mDownButtonRect.mX, mDownButtonRect.mY + height, mDownButtonRect.mWidth,
                        mDownButtonRect.mHeight);
}

void SimpleScrollbar::DrawThumb(Graphics* g, int x, int y, int width, int height)
{
    if (!mThumbImage) {
        ScrollbarWidget::DrawThumb(g, x, y, width, height);
        return;
    }
    // An image thumb uses mThumbX and the image's width instead of the x and width passed in.
    g->DrawImageBox(TRect<int>(mThumbX, y, mThumbImage->GetWidth(), height), mThumbImage);
}

void SimpleScrollbar::Draw(Graphics* g)
{
    if (mTrackImage)
        g->DrawImageBox(TRect<int>(mTrackImageInsets.mLeft, mTrackImageInsets.mTop,
                                   mWidth - mTrackImageInsets.mRight - mTrackImageInsets.mLeft,
                                   mHeight - mTrackImageInsets.mBottom - mTrackImageInsets.mTop),
                        mTrackImage);
    const int s = GetThumbSize();
    // A thumb size of zero or less draws no thumb, only the track.
    if (s > 0)
        DrawThumb(g, 0, GetThumbPosition(), mWidth, s);
}

} // namespace Plix
