/*
 * Draws one line of text in a colour with a font it does not own. Init swaps in the text and keeps
 * the current font when given null. It resizes the widget to the text's width and the font's
 * height without moving it.
 */
#include "framework/widgets/SimpleLabel.h"

#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"

namespace Plix {

SimpleLabel::SimpleLabel(Font* font, const std::string& text) : mFont(nullptr), mColor(255, 255, 255, 255)
{
    mClip = false;
    mMouseVisible = false;
    Init(text, font);
}

SimpleLabel::~SimpleLabel() {}

void SimpleLabel::Init(const std::string& text, Font* font)
{
    if (font)
        mFont = font;
    mText = text;
    Resize(mX, mY, mFont ? mFont->StringWidth(mText) : 0, mFont ? mFont->GetHeight() : 0);
}

void SimpleLabel::Draw(Graphics* g)
{
    if (!mFont)
        return;
    g->SetFont(mFont);
    g->SetColor(mColor);
    // Drawing at the ascent puts the top of the text at the widget's top edge.
    g->DrawString(mText, 0, mFont->GetAscent());
}

} // namespace Plix
