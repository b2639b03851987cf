/*
 * Builds the screens' preset buttons. SkinButton makes a DialogButton through the default dialog
 * skin when one is set, or directly when none is, and the creators below then size, place and
 * colour the result. Each creator hands its new button to the caller.
 */
#include "game/screens/ScreenButtons.h"

#include <algorithm>

#include "framework/foundation/Localizer.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/DialogSkin.h"
#include "framework/widgets/SimpleLabelButton.h"
#include "game/resources/Resources.h"

namespace Plix {
namespace ScreenButtons {

namespace {

DialogButton* SkinButton(int id, ButtonListener* listener, Image* image, const std::string& label, Font* font)
{
    // Without a default skin, the button is built directly with the given image, label and font.
    DialogSkin* skin = DialogSkin::mDefSkin.get();
    DialogButton* button = nullptr;
    if (skin != nullptr) {
        // The skin has one overload that takes an image and one that does not; a null image
        // selects the label-only one.
        button = image != nullptr ? skin->CreateDialogButton(id, listener, image, label.c_str(), font)
                                  : skin->CreateDialogButton(id, listener, label.c_str(), font);
    } else {
        button = new DialogButton(image, id, listener);
        button->mLabel = label;
        if (font != nullptr)
            button->SetFont(font);
    }
    // Both paths get the same 1-pixel shift of the face while the button is pressed.
    button->mPressOffsetX = 1;
    button->mPressOffsetY = 1;
    return button;
}

} // namespace

DialogButton* CreateSmallMenuButton(int id, ButtonListener* listener)
{
    Image* image = IMAGE_DIALOG_BUTTON_SMALL;
    DialogButton* button = SkinButton(id, listener, image, StrLookup(13), FONT_SMALL);
    button->mTextOffsetX = 0;
    button->mTextOffsetY = 0;
    // The height is a third of the image's height; without the image a fixed 80x30 is used.
    const int width = image != nullptr ? image->GetWidth() : 80;
    const int height = image != nullptr ? image->GetHeight() / 3 : 30;
    button->Resize(708, 559, width, height);
    return button;
}

DialogButton* CreateArrowButton(int id, ButtonListener* listener, bool right)
{
    DialogButton* button = SkinButton(id, listener, nullptr, StrLookup(right ? 11 : 12), FONT_LABEL);
    button->mTextOffsetX = right ? 5 : -5;
    button->mTextOffsetY = -2;
    // Only widens: the width becomes the larger of the skin's width and the label width plus 50.
    button->Resize(button->mX, button->mY, std::max(button->mWidth, button->GetLabelWidth() + 50), button->mHeight);
    return button;
}

SimpleLabelButton* CreateSmallLabelButton(Font* font, int id, ButtonListener* listener, const std::string& label,
                                          int extraWidth, int shadowAlpha)
{
    SimpleLabelButton* button = new SimpleLabelButton(font, label, id, listener);
    // extraWidth is added to the width the button got from its font and label.
    button->Resize(button->mX, button->mY, button->mWidth + extraWidth, button->mHeight);
    button->mTextColors[0] = Color(255, 255, 255);
    button->mTextColors[1] = Color(255, 255, 255);
    button->mTextColors[2] = Color(0xC0C0C0);
    button->mLayerColors[0] = Color(0x383838);
    button->mLayerColors[1] = Color(0xB83838);
    button->mLayerColors[2] = Color(0xB83838);
    button->mLayerName = "Outline";
    button->mOverFadeInStep = 0.15;
    button->mOverFadeOutStep = 0.2;
    // The click sound is copied only when a default skin exists.
    if (DialogSkin* skin = DialogSkin::mDefSkin.get())
        button->mClickSoundId = skin->mClickSound;
    button->mLayerMultName = "Shadow";
    // All three states multiply the shadow layer by white with shadowAlpha, so only its opacity
    // changes.
    for (int i = 0; i < 3; ++i)
        button->mLayerMultColors[i] = Color(255, 255, 255, shadowAlpha);
    return button;
}

void SetupRedLabelButton(SimpleLabelButton* button)
{
    // Overwrites the text and layer colours for the three states and leaves every other setting as
    // it was.
    button->mTextColors[0] = Color(255, 0, 0);
    button->mTextColors[1] = Color(255, 255, 255);
    button->mTextColors[2] = Color(128, 128, 128);
    button->mLayerColors[0] = Color(255, 255, 255);
    button->mLayerColors[1] = Color(160, 0, 0);
    button->mLayerColors[2] = Color(128, 0, 0);
}

} // namespace ScreenButtons
} // namespace Plix
