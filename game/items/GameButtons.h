// The game's button factories and the red look of label buttons, and the
// shadow of a placed image.
#pragma once

#include <string>

namespace Plix {

class ButtonListener;
class ButtonWidget;
class DialogButton;
class Font;
class SimpleLabelButton;
class Graphics;
class Image;
class ImageInfo;

// An oval dialog button of the default skin with the label (may be null).
DialogButton* CreateOvalButton(int id, ButtonListener* listener, const char* label);
// A dialog button of the default skin in FONT_LABEL with the arrow label of
// string 11 (right) or 12 (left), at least 50 wider than its label.
DialogButton* CreateArrowButton(int id, ButtonListener* listener, bool right);
// The small menu button: IMAGE_DIALOG_BUTTON_SMALL, label string 13 in
// FONT_SMALL, at (708, 559).
DialogButton* CreateSmallMenuButton(int id, ButtonListener* listener);
// A text button in the game's look: white labels with an outline layer,
// extraWidth wider than its label.
SimpleLabelButton* CreateLabelButton(Font* font, int id, ButtonListener* listener, const std::string& label,
                                     int extraWidth);
// CreateLabelButton with a white shadow layer of the given alpha.
SimpleLabelButton* CreateSmallLabelButton(Font* font, int id, ButtonListener* listener, const std::string& label,
                                          int extraWidth, int shadowAlpha);
// Red label colours for a SimpleLabelButton (other buttons are left alone).
void SetupRedLabelButton(ButtonWidget* button);

// The image in the shadow colour, its alpha raised by alphaDelta (clamped);
// nothing while shadows are off.
void DrawShadow(Graphics* g, Image* image, int x, int y, int alphaDelta);
// The placed image (its animation's first cel) in the shadow colour; nothing
// while shadows are off.
void DrawShadow(Graphics* g, ImageInfo* info);

} // namespace Plix
