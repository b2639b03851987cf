#include "game/effects/FloatingText.h"

#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "game/resources/Resources.h"

namespace Plix {

namespace {

Font* FontOf(int fontId)
{
    return fontId >= 0 && fontId < kNumResources ? GetFontById(fontId) : nullptr;
}

} // namespace

int FloatingText::GetAlpha() const
{
    if (mAge <= mLifetime - 10 || mLifetime < 1)
        return 255;
    int alpha = (mLifetime - mAge) * 255 / 10;
    return alpha < 0 ? 0 : alpha;
}

void FloatingText::Draw(Graphics* g)
{
    if (mAge < 0)
        return;
    Font* font = FontOf(mFontId);
    if (font == nullptr)
        return;
    g->SetFont(font);
    int left = static_cast<int>(mX) - mWidth / 2;
    int top = static_cast<int>(mY) + font->GetAscent() - font->GetHeight() / 2;
    int alpha = GetAlpha();
    if (mShadowColor != 0) {
        g->SetColor(Color(mShadowColor, alpha));
        g->DrawString(mText, left + 2, top + 2);
    }
    g->SetColor(Color(mColor, alpha));
    g->DrawString(mText, left + 1, top + 1);
}

} // namespace Plix
