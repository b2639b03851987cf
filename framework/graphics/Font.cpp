/*
 * Base font that holds the metrics a derived font fills in and derives descent and line spacing
 * from them. Widths are zero, drawing does nothing and layer-colour calls keep nothing here, so a
 * subclass gives the real behaviour. FontLayerColorScope takes the font's layer colours when it is
 * built and hands them back when it is destroyed.
 */
#include "framework/graphics/Font.h"

#include <cmath>

namespace Plix {

Font::Font()
    : mAscent(0), mAscentPadding(0), mHeight(0), mLineSpacingOffset(0), mFloatDraw(false), mFloatDrawX(0.0f),
      mFloatDrawY(0.0f)
{}

Font::~Font() {}

int Font::GetAscent()
{
    return mAscent;
}

int Font::GetAscentPadding()
{
    return mAscentPadding;
}

int Font::GetDescent()
{
    // With height 20 and ascent 16 the descent is 4.
    return mHeight - mAscent;
}

int Font::GetHeight()
{
    return mHeight;
}

int Font::GetLineSpacingOffset()
{
    return mLineSpacingOffset;
}

int Font::GetLineSpacing()
{
    // With height 20 and offset 2 the next baseline lies 22 pixels lower.
    return mHeight + mLineSpacingOffset;
}

int Font::StringWidth(const std::string& /*text*/)
{
    // The base font has no glyphs, so every width is 0 unless a subclass overrides this.
    return 0;
}

int Font::CharWidth(char theChar)
{
    // Goes through the virtual StringWidth, so a subclass that overrides only StringWidth also
    // gets correct character widths.
    return StringWidth(std::string(1, theChar));
}

int Font::CharWidthKern(char theChar, char /*thePrevChar*/)
{
    // The previous character is ignored here, so kerning appears only where a subclass overrides
    // this.
    return CharWidth(theChar);
}

void Font::DrawString(Graphics* /*g*/, int /*x*/, int /*y*/, const std::string& /*text*/, const Color& /*color*/,
                      const TRect<int>& /*clipRect*/)
{}

void Font::SetLayerColor(const char* /*layerName*/, const Color& /*color*/) {}

void Font::SetLayerColorMult(const char* /*layerName*/, const Color& /*color*/) {}

FontLayerColors Font::GetLayerColors()
{
    return FontLayerColors();
}

void Font::SetLayerColors(const FontLayerColors& /*colors*/) {}

void Font::BeginFloatDraw(float x, float y)
{
    mFloatDraw = true;
    // std::trunc rounds toward zero, so x = 3.75 keeps 0.75 and x = -2.25 keeps -0.25; the
    // fraction keeps the sign of x.
    mFloatDrawX = x - std::trunc(x);
    mFloatDrawY = y - std::trunc(y);
}

void Font::EndFloatDraw()
{
    mFloatDraw = false;
}

FontLayerColorScope::FontLayerColorScope(Font* font) : mFont(font)
{
    if (mFont != nullptr)
        mSaved = mFont->GetLayerColors();
}

FontLayerColorScope::~FontLayerColorScope()
{
    // Puts back exactly the overrides captured in the constructor; a null font does nothing at
    // either end.
    if (mFont != nullptr)
        mFont->SetLayerColors(mSaved);
}

} // namespace Plix
