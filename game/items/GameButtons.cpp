/*
 * Holds small drawing helpers for buttons and shadows: the red label colours, the plate drawn
 * under a label, and the shadow of a placed image. The shadow draw colourises in the global shadow
 * colour and then puts back the previous colour and colourise flag.
 */
#include "game/items/GameButtons.h"

#include <algorithm>

#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/DialogSkin.h"
#include "framework/widgets/SimpleLabelButton.h"
#include "game/effects/ImageInfo.h"
#include "game/items/GameHelpers.h"
#include "game/resources/Resources.h"

namespace Plix {

void SetupRedLabelButton(ButtonWidget* button)
{
    auto* label = dynamic_cast<SimpleLabelButton*>(button);
    if (!label)
        return;
    // Index 0 to 2 of each colour array is one button state.
    label->mTextColors[0] = Color(255, 0, 0, 255);
    label->mTextColors[1] = Color(255, 255, 255, 255);
    label->mTextColors[2] = Color(128, 128, 128, 255);
    label->mLayerColors[0] = Color(255, 255, 255, 255);
    label->mLayerColors[1] = Color(160, 0, 0, 255);
    label->mLayerColors[2] = Color(128, 0, 0, 255);
}

TRect<int> GetLabelPlateRect(const SimpleLabelButton* button, int marginX, int marginY)
{
    if (!button || !button->mTextFont)
        return TRect<int>();
    // The label is at x 0 when left aligned, else centred. A width of 100 with text 60 wide gives
    // 20, plus the label offset.
    const int labelX = (button->mLeftAlign != 0 ? 0 : (button->mWidth - button->mTextWidth) / 2) + button->mLabelOffsetX;
    // Two pixels more below: the plate's lower edge is its shade.
    return TRect<int>(button->mX + labelX - marginX, button->mY + button->mLabelOffsetY - marginY,
                      button->mTextWidth + 2 * marginX, button->mTextHeight + 2 * marginY + 2);
}

void DrawLabelPlate(Graphics* g, const ButtonWidget* button, TRect<int> r)
{
    if (!button || r.mWidth <= 0 || r.mHeight <= 0)
        return;
    // The plate is pressed only while the button is held and the mouse is still over it.
    const bool down = button->mIsDown && button->mIsOver;
    const bool over = button->mIsOver || button->mOverAlpha > 0.5;
    if (down)
        r.mY += 1;
    const Color body = down ? Color(0xD99A1C) : (over ? Color(0xF8CC5C) : Color(0xF2B632));
    const Color shade = down ? Color(0xC0841A) : Color(0xD99A1C);
    DrawPlate(g, r, body, shade, down ? body : Color(0xFBE3A0));
}

namespace {

// Runs draw with the graphics colourised in the shadow colour (alpha raised
// by alphaDelta), restoring the colour and the colourise flag.
template <class F> void WithShadowColor(Graphics* g, int alphaDelta, F draw)
{
    // Draws nothing when shadows are off or g is null.
    if (!gEnableShadows || !g)
        return;
    Color oldColor = g->GetColor();
    bool oldColorize = g->GetColorizeImages();
    Color shadow = gShadowColor;
    if (alphaDelta != 0)
        shadow.mAlpha = std::clamp(shadow.mAlpha + alphaDelta, 0, 255);
    g->SetColor(shadow);
    g->SetColorizeImages(true);
    draw();
    g->SetColor(oldColor);
    g->SetColorizeImages(oldColorize);
}

} // namespace

void DrawShadow(Graphics* g, ImageInfo* info)
{
    if (!info)
        return;
    WithShadowColor(g, 0, [&] { info->Draw(g); });
}

} // namespace Plix
