/*
 * Keeps a value from 0 to 1 and draws it as a thumb on a track. ThumbPosition maps the value to an
 * offset along the length that the thumb leaves free, and both drawing and hit tests use that
 * offset. Pressing the thumb starts a drag that keeps the grab point, and pressing the track jumps
 * the value. MouseUp ends the drag and reports the value.
 */
#include "framework/widgets/Slider.h"

#include "framework/app/PlixAppBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/SliderListener.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

Slider::Slider(Image* trackImage, Image* thumbImage, int id, SliderListener* listener)
    : mSliderListener(listener), mVal(0.0), mId(id), mTrackImage(trackImage), mThumbImage(thumbImage), mDragging(false),
      mRelX(0), mRelY(0), mHorizontal(true)
{}

Slider::~Slider() {}

void Slider::SetValue(double value)
{
    mVal = value;
    if (mVal < 0.0)
        mVal = 0.0;
    else if (mVal > 1.0)
        mVal = 1.0;
    MarkDirtyFull();
}

bool Slider::HasTransparencies()
{
    return true;
}

void Slider::SetCursor(int cursor)
{
    if (mWidgetManager && mWidgetManager->mApp)
        mWidgetManager->mApp->SetCursor(cursor);
}

int Slider::ThumbLength()
{
    if (!mThumbImage)
        return 0;
    return mHorizontal ? mThumbImage->GetWidth() : mThumbImage->GetHeight();
}

int Slider::ThumbPosition()
{
    const int track = (mHorizontal ? mWidth : mHeight) - ThumbLength();
    // Track 200 wide, thumb 20, value 0.5: (200 - 20) * 0.5 = 90.
    return static_cast<int>(track * mVal);
}

void Slider::MouseDown(int x, int y, int /*clickCount*/)
{
    // A slider without a thumb only shows its track.
    if (!mThumbImage)
        return;
    const int p = ThumbPosition();
    const int t = ThumbLength();
    const int m = mHorizontal ? x : y;
    // A press on the thumb keeps the grab offset so the thumb does not jump under the mouse;
    // cursor 2 shows while it is held.
    if (m >= p && m < p + t) {
        SetCursor(2);
        mDragging = true;
        if (mHorizontal)
            mRelX = x - p;
        else
            mRelY = y - p;
        return;
    }
    // A press on the track sets value = press position / full length, so x 50 on a 200-wide slider
    // gives 0.25. SetValue tells no listener here; the following MouseUp does.
    const int length = mHorizontal ? mWidth : mHeight;
    if (length > 0)
        SetValue(static_cast<double>(m) / static_cast<double>(length));
}

void Slider::MouseDrag(int x, int y)
{
    if (!mDragging)
        return;
    const double old = mVal;
    const int track = (mHorizontal ? mWidth : mHeight) - ThumbLength();
    // A slider no longer than its thumb has no travel: the value stays.
    if (track <= 0)
        return;
    // The value follows the thumb's leading edge: x 110, grab offset 10 and travel 180 give 100 /
    // 180, about 0.56, clamped to 0..1.
    mVal = mHorizontal ? static_cast<double>(x - mRelX) / track : static_cast<double>(y - mRelY) / track;
    if (mVal < 0.0)
        mVal = 0.0;
    else if (mVal > 1.0)
        mVal = 1.0;
    // While dragging, the listener hears only changes; MouseUp reports the value again in every
    // case.
    if (mVal != old) {
        if (mSliderListener)
            mSliderListener->SliderVal(mId, mVal);
        MarkDirtyFull();
    }
}

void Slider::MouseUp(int /*x*/, int /*y*/)
{
    mDragging = false;
    SetCursor(0);
    if (mSliderListener)
        mSliderListener->SliderVal(mId, mVal);
}

void Slider::MouseMove(int x, int y)
{
    const int p = ThumbPosition();
    const int m = mHorizontal ? x : y;
    // Cursor 2 over the thumb and 0 elsewhere, using the same span as MouseDown.
    SetCursor(m >= p && m < p + ThumbLength() ? 2 : 0);
}

void Slider::MouseLeave()
{
    // During a drag the cursor stays as it is even when the mouse leaves.
    if (!mDragging)
        SetCursor(0);
}

void Slider::Draw(Graphics* g)
{
    DrawTrack(g);
    DrawThumb(g);
}

void Slider::DrawTrack(Graphics* g)
{
    if (!mTrackImage)
        return;
    const int w = mWidth;
    const int h = mHeight;
    if (mHorizontal) {
        // The image holds three equal cels side by side: start cap, middle and end cap. Each cel
        // is a third of the image's width.
        const int cw = mTrackImage->GetWidth() / 3;
        const int ch = mTrackImage->GetHeight();
        const int ty = (h - ch) / 2;
        g->DrawImage(mTrackImage, 0, ty, TRect<int>(0, 0, cw, ch));
        if (cw > 0) {
            // The copy carries the clip, so the tiles stay between the caps without limiting later
            // drawing on g.
            Graphics strip(*g);
            strip.ClipRect(cw, ty, w - 2 * cw, ch);
            // Width 100 with 10-pixel cels gives (100 - 10 - 1) / 10 = 8 tiles at x 10 to 80,
            // clipped to the 80 pixels between the caps.
            const int count = (w - cw - 1) / cw;
            for (int i = 1; i <= count; ++i)
                strip.DrawImage(mTrackImage, i * cw, ty, TRect<int>(cw, 0, cw, ch));
        }
        g->DrawImage(mTrackImage, w - cw, ty, TRect<int>(2 * cw, 0, cw, ch));
    } else {
        const int cw = mTrackImage->GetWidth();
        const int ch = mTrackImage->GetHeight() / 3;
        g->DrawImage(mTrackImage, 0, 0, TRect<int>(0, 0, cw, ch));
        if (ch > 0) {
            Graphics strip(*g);
            strip.ClipRect(0, ch, cw, h - 2 * ch);
            const int count = (h - ch - 1) / ch;
            for (int i = 1; i <= count; ++i)
                strip.DrawImage(mTrackImage, 0, i * ch, TRect<int>(0, ch, cw, ch));
        }
        g->DrawImage(mTrackImage, 0, h - ch, TRect<int>(0, 2 * ch, cw, ch));
    }
}

void Slider::DrawThumb(Graphics* g)
{
    if (!mThumbImage)
        return;
    // Where the mouse finds it.
    const int along = ThumbPosition();
    // The thumb is centred across the slider and placed along it at ThumbPosition.
    if (mHorizontal)
        g->DrawImage(mThumbImage, along, (mHeight - mThumbImage->GetHeight()) / 2);
    else
        g->DrawImage(mThumbImage, (mWidth - mThumbImage->GetWidth()) / 2, along);
}

} // namespace Plix
