/*
 * Draws one customer portrait as a framed box, with the portrait clipped to the widget and an
 * optional new mark in its lower-left corner, and passes a mouse press on to the owning
 * begin-level screen.
 */
#include "game/screens/BeginLevelCharWidget.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/resources/Resources.h"
#include "game/screens/BeginLevelScreen.h"

namespace Plix {

BeginLevelCharWidget::BeginLevelCharWidget(BeginLevelScreen* screen, int kind, bool isNew)
    : mScreen(screen), mCustomerKind(kind), mIsNew(isNew), mRestX(0)
{
    // Clipping is turned off here; Draw paints the box 12 pixels beyond each edge of the widget
    // and clips only the portrait itself.
    mDoFinger = true;
    mClip = false;
    Resize(0, 0, WIDTH, HEIGHT);
}

void BeginLevelCharWidget::Draw(Graphics* g)
{
    if (IMAGE_LS_CHARBOX_SMALL)
        g->DrawImageBox(TRect<int>(-12, -12, mWidth + 24, mHeight + 24), IMAGE_LS_CHARBOX_SMALL);
    if (Image* strip = IMAGE_CUSTOMERS_SMALL) {
        g->PushState();
        g->ClipRect(0, 0, mWidth, mHeight);
        // The customer kind picks the cel. The cel is centred across the widget and stands 2
        // pixels above its bottom: with the width of 62 and a cel 40 wide, x is 11.
        TRect<int> cel = strip->GetCelRect(mCustomerKind);
        g->DrawImage(strip, (mWidth - cel.mWidth) / 2, mHeight - 2 - cel.mHeight, cel);
        g->PopState();
    }
    // The mark is drawn 2 pixels in from the left and 2 above the bottom, whatever the mark
    // image's height.
    if (mIsNew && IMAGE_LS_NEW_SMALL)
        g->DrawImage(IMAGE_LS_NEW_SMALL, 2, mHeight - IMAGE_LS_NEW_SMALL->GetHeight() - 2);
}

void BeginLevelCharWidget::MouseDown(int /*x*/, int /*y*/, int /*button*/, int /*count*/)
{
    // The screen may be null, and then a press does nothing.
    if (mScreen)
        mScreen->NotifyMouseDownChar(this);
}

} // namespace Plix
