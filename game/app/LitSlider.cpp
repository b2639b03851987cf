/*
 * Draws the slider in three passes: the plain track, then the same track clipped to the lit length
 * and tinted with mLitColor, then the thumb on top so it stays untinted.
 */
#include "game/app/LitSlider.h"

#include "framework/graphics/Graphics.h"

namespace Plix {

LitSlider::LitSlider(Image* trackImage, Image* thumbImage, int id, SliderListener* listener, const Color& litColor)
    : Slider(trackImage, thumbImage, id, listener), mLitColor(litColor)
{
}

int LitSlider::LitLength()
{
    if (!mTrackImage || !mThumbImage)
        return 0;
    // For a thumb at 40 with a length of 20, the lit stretch ends at 50, the middle of the thumb.
    return ThumbPosition() + ThumbLength() / 2;
}

void LitSlider::Draw(Graphics* g)
{
    DrawTrack(g);
    const int lit = LitLength();
    if (lit > 0) {
        // A copy, so the clip and the colourising end with this block and DrawThumb gets the
        // untouched context.
        Graphics tinted(*g);
        if (mHorizontal)
            tinted.ClipRect(0, 0, lit, mHeight);
        else
            tinted.ClipRect(0, 0, mWidth, lit);
        tinted.SetColorizeImages(true);
        tinted.SetColor(mLitColor);
        DrawTrack(&tinted);
    }
    DrawThumb(g);
}

} // namespace Plix
