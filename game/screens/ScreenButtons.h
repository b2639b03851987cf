// The buttons of the map and story screens: the small menu button in the
// bottom-right corner, the story's arrow buttons and the map dialog's red
// label buttons. Each returns a new button that the caller owns.
#pragma once

#include <string>

namespace Plix {

class ButtonListener;
class ButtonWidget;
class DialogButton;
class Font;
class SimpleLabelButton;

namespace ScreenButtons {

// The skin's button in IMAGE_DIALOG_BUTTON_SMALL with text 13, at (708, 559).
DialogButton* CreateSmallMenuButton(int id, ButtonListener* listener);
// The skin's dialog button with text 11 (right) or 12 (left) in FONT_LABEL,
// at least 50 pixels wider than its label.
DialogButton* CreateArrowButton(int id, ButtonListener* listener, bool right);
// A text button with a white label in a shadow.
SimpleLabelButton* CreateSmallLabelButton(Font* font, int id, ButtonListener* listener, const std::string& label,
                                          int extraWidth, int shadowAlpha);
// The red look of a label button.
void SetupRedLabelButton(SimpleLabelButton* button);

} // namespace ScreenButtons
} // namespace Plix
