/*
 * Lets another widget draw its overlay while this child draws. It shifts the graphics translation
 * by minus the child's position, so drawing happens in the parent's coordinates, then restores it.
 */
#include "framework/widgets/SimpleOverlayDraw.h"

#include "framework/graphics/Graphics.h"

namespace Plix {

SimpleOverlayDraw::SimpleOverlayDraw(Widget* overlayWidget) : mOverlayWidget(overlayWidget)
{
    mClip = false;
}

SimpleOverlayDraw::~SimpleOverlayDraw() {}

void SimpleOverlayDraw::Draw(Graphics* g)
{
    if (!mOverlayWidget)
        return;
    const float oldX = g->mTransX;
    const float oldY = g->mTransY;
    g->mTransX -= static_cast<float>(mX);
    g->mTransY -= static_cast<float>(mY);
    mOverlayWidget->DrawOverlay(g);
    g->mTransX = oldX;
    g->mTransY = oldY;
}

} // namespace Plix
