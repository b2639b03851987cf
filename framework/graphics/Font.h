// The font interface used by the drawing context, the widgets and the game
// for metrics, widths and drawing text.
#pragma once

#include <string>

#include "framework/foundation/Rect.h"
#include "framework/graphics/Color.h"

namespace Plix {

class Graphics;

class Font {
public:
    int mAscent;
    int mAscentPadding;
    int mHeight;
    int mLineSpacingOffset;
    // While set, glyphs are drawn at the sub-pixel fractions below.
    bool mFloatDraw;
    float mFloatDrawX;
    float mFloatDrawY;

public:
    Font();
    Font(const Font& other) = default;
    Font& operator=(const Font& other) = default;
    virtual ~Font();

    virtual int GetAscent();
    virtual int GetAscentPadding();
    // Height minus ascent.
    virtual int GetDescent();
    virtual int GetHeight();
    virtual int GetLineSpacingOffset();
    // Height plus the line spacing offset.
    virtual int GetLineSpacing();
    virtual int StringWidth(const std::string& text);
    // StringWidth of the one-character string.
    virtual int CharWidth(char theChar);
    // The advance of theChar after thePrevChar (0 = none).
    virtual int CharWidthKern(char theChar, char thePrevChar);
    // Draws text with its baseline at y.
    virtual void DrawString(Graphics* g, int x, int y, const std::string& text, const Color& color,
                            const TRect<int>& clipRect);
    virtual void SetLayerColor(const char* layerName, const Color& color);
    virtual void SetLayerColorMult(const char* layerName, const Color& color);
    // A new copy; the caller deletes it.
    virtual Font* Duplicate() = 0;

    // Keeps the fractional parts of x and y (the value minus its truncation).
    void BeginFloatDraw(float x, float y);
    void EndFloatDraw();
};

} // namespace Plix
