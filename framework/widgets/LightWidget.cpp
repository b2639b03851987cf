/*
 * Hit tests for a bare rectangle, checking whether it contains a point or overlaps another
 * rectangle or widget, with the right and bottom edges counted as outside.
 */
#include "framework/widgets/LightWidget.h"

namespace Plix {

LightWidget::LightWidget() : mX(0), mY(0), mWidth(0), mHeight(0) {}

LightWidget::~LightWidget() {}

bool LightWidget::Contains(int x, int y) const
{
    return mX <= x && x < mX + mWidth && mY <= y && y < mY + mHeight;
}

bool LightWidget::Intersects(const TRect<int>& r) const
{
    // Every comparison is strict, so rectangles that only touch do not overlap: one ending at x 10
    // and one starting at 10 give false.
    return r.mX < mX + mWidth && r.mY < mY + mHeight && mX < r.mX + r.mWidth && mY < r.mY + r.mHeight;
}

bool LightWidget::Intersects(const LightWidget* other) const
{
    return other && Intersects(TRect<int>(other->mX, other->mY, other->mWidth, other->mHeight));
}

} // namespace Plix
