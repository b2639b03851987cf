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

DialogButton* CreateOvalButton(int id, ButtonListener* listener, const char* label)
{
    DialogSkin* skin = DialogSkin::mDefSkin.get();
    if (!skin)
        return new DialogButton(nullptr, id, listener);
    return skin->CreateDialogButton(id, listener, label ? label : "", nullptr);
}

DialogButton* CreateArrowButton(int id, ButtonListener* listener, bool right)
{
    std::string label = StrLookup(right ? 11 : 12);
    DialogButton* button = nullptr;
    if (DialogSkin* skin = DialogSkin::mDefSkin.get())
        button = skin->CreateDialogButton(id, listener, label.c_str(), FONT_LABEL);
    else
        button = new DialogButton(nullptr, id, listener);
    button->mLabel = label;
    button->mTextOffsetX = right ? 5 : -5;
    button->mTextOffsetY = -2;
    button->mPressOffsetX = 1;
    button->mPressOffsetY = 1;
    int labelWidth = FONT_LABEL ? FONT_LABEL->StringWidth(label) : 0;
    button->mWidth = std::max(button->mWidth, labelWidth + 50);
    return button;
}

DialogButton* CreateSmallMenuButton(int id, ButtonListener* listener)
{
    std::string label = StrLookup(13);
    DialogButton* button = nullptr;
    if (DialogSkin* skin = DialogSkin::mDefSkin.get())
        button = skin->CreateDialogButton(id, listener, IMAGE_DIALOG_BUTTON_SMALL, label.c_str(), FONT_SMALL);
    else
        button = new DialogButton(IMAGE_DIALOG_BUTTON_SMALL, id, listener);
    button->mLabel = label;
    button->mTextOffsetX = 0;
    button->mTextOffsetY = 0;
    button->mPressOffsetX = 1;
    button->mPressOffsetY = 1;
    int w = IMAGE_DIALOG_BUTTON_SMALL ? IMAGE_DIALOG_BUTTON_SMALL->GetCelWidth() : button->mWidth;
    int h = IMAGE_DIALOG_BUTTON_SMALL ? IMAGE_DIALOG_BUTTON_SMALL->GetCelHeight() : button->mHeight;
    button->Resize(708, 559, w, h);
    return button;
}

SimpleLabelButton* CreateLabelButton(Font* font, int id, ButtonListener* listener, const std::string& label,
                                     int extraWidth)
{
    auto* button = new SimpleLabelButton(font, label, id, listener);
    button->Resize(button->mX, button->mY, button->mWidth + extraWidth, button->mHeight);
    button->mTextColors[0] = Color(255, 255, 255);
    button->mTextColors[1] = Color(255, 255, 255);
    button->mTextColors[2] = Color(0xC0C0C0);
    button->mLayerName = "Outline";
    button->mLayerColors[0] = Color(0x383838);
    button->mLayerColors[1] = Color(0xB83838);
    button->mLayerColors[2] = Color(0xB83838);
    button->mOverFadeInStep = 0.15;
    button->mOverFadeOutStep = 0.2;
    if (DialogSkin* skin = DialogSkin::mDefSkin.get())
        button->mClickSoundId = skin->mClickSound;
    return button;
}

SimpleLabelButton* CreateSmallLabelButton(Font* font, int id, ButtonListener* listener, const std::string& label,
                                          int extraWidth, int shadowAlpha)
{
    SimpleLabelButton* button = CreateLabelButton(font, id, listener, label, extraWidth);
    button->mLayerName = "Shadow";
    for (int i = 0; i < 3; ++i)
        button->mLayerColors[i] = Color(255, 255, 255, shadowAlpha);
    return button;
}

void SetupRedLabelButton(ButtonWidget* button)
{
    auto* label = dynamic_cast<SimpleLabelButton*>(button);
    if (!label)
        return;
    label->mTextColors[0] = Color(255, 0, 0, 255);
    label->mTextColors[1] = Color(255, 255, 255, 255);
    label->mTextColors[2] = Color(128, 128, 128, 255);
    label->mLayerColors[0] = Color(255, 255, 255, 255);
    label->mLayerColors[1] = Color(160, 0, 0, 255);
    label->mLayerColors[2] = Color(128, 0, 0, 255);
}

namespace {

// Runs draw with the graphics colourised in the shadow colour (alpha raised
// by alphaDelta), restoring the colour and the colourise flag.
template <class F> void WithShadowColor(Graphics* g, int alphaDelta, F draw)
{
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

void DrawShadow(Graphics* g, Image* image, int x, int y, int alphaDelta)
{
    if (!image)
        return;
    WithShadowColor(g, alphaDelta, [&] { g->DrawImage(image, x, y); });
}

void DrawShadow(Graphics* g, ImageInfo* info)
{
    if (!info)
        return;
    WithShadowColor(g, 0, [&] { info->Draw(g); });
}

} // namespace Plix
