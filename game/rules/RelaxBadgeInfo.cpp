/*
 * Draws one relax badge and reports the heights of its picture and its money text for layout.
 * Nothing is drawn until a picture has been set.
 */
#include "game/rules/RelaxBadgeInfo.h"

#include "game/effects/UiFunctions.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/resources/ResourceTables.h"

namespace Plix {

RelaxBadgeInfo::RelaxBadgeInfo() {}

RelaxBadgeInfo::~RelaxBadgeInfo() {}

void RelaxBadgeInfo::Draw(Graphics* g, int x, int y, int textY)
{
    if (image == nullptr)
        return;
    g->DrawImage(image, x - image->mWidth / 2, y);
    // The text award and the zero-score badge show only the picture, which matches the 0 that
    // GetTextHeight returns for them.
    if (textImage || score == 0)
        return;
    Font* font = FONT_MEDIUM_OUTLINE2;
    if (font == nullptr)
        return;
    // Silver badges get grey outline and text colours; every other colour gets golden tones.
    const bool silver = color == TROPHY_SILVER;
    FontLayerColorScope layers(font);
    font->SetLayerColor("Outline", Color(silver ? 0x46433C : 0x6E5A0D));
    // The caller's font and colour are saved here and put back after the text is drawn.
    Font* oldFont = g->GetFont();
    Color oldColor = g->GetColor();
    g->SetFont(font);
    g->SetColor(Color(silver ? 0xEFEEED : 0xF4EDD2));
    std::string text = GetMoneyString(score, true);
    // The money text is centred on x and then moved 2 pixels to the left.
    g->DrawString(text, x - 2 - g->StringWidth(text) / 2, textY + font->GetAscent());
    g->SetFont(oldFont);
    g->SetColor(oldColor);
}

int RelaxBadgeInfo::GetImageHeight() const
{
    return image != nullptr ? image->mHeight : 0;
}

int RelaxBadgeInfo::GetTextHeight() const
{
    // Returns 0 whenever Draw writes no money text, so layout reserves no space for it.
    if (score == 0 || FONT_MEDIUM_OUTLINE2 == nullptr)
        return 0;
    return FONT_MEDIUM_OUTLINE2->GetHeight();
}

} // namespace Plix
