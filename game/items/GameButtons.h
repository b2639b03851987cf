// The red look of label buttons and the shadow of a placed image, beside the
// button factories (game/effects/UiFunctions.h) and the shadow of an image
// (game/items/GameHelpers.h), which this header brings along.
#pragma once

#include <string>

#include "framework/foundation/Rect.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameHelpers.h"

namespace Plix {

class ButtonListener;
class ButtonWidget;
class DialogButton;
class Font;
class SimpleLabelButton;
class Graphics;
class Image;
class ImageInfo;

// Red label colours for a SimpleLabelButton (other buttons are left alone).
void SetupRedLabelButton(ButtonWidget* button);

// The plate under a red label button, so that its word reads as a button:
// the label's box grown by the margins, centred on the label.
TRect<int> GetLabelPlateRect(const SimpleLabelButton* button, int marginX, int marginY);
// The mustard plate in the rectangle (in the caller's coordinates), lighter
// while the mouse is over the button and pressed in while it is held.
void DrawLabelPlate(Graphics* g, const ButtonWidget* button, TRect<int> r);

// The placed image (its animation's first cel) in the shadow colour; nothing
// while shadows are off.
void DrawShadow(Graphics* g, ImageInfo* info);

} // namespace Plix
