// The font interface used by the drawing context, the widgets and the game
// for metrics, widths and drawing text.
#pragma once

#include <string>
#include <vector>

#include "framework/foundation/Rect.h"
#include "framework/graphics/Color.h"

namespace Plix {

class FontLayer;
class Graphics;

// The colour overrides of a font's layers at one moment (what SetLayerColor
// and SetLayerColorMult set), as Font::GetLayerColors gives them.
struct FontLayerColors {
    struct Layer {
        const FontLayer* mLayer;
        Color mColorMult;
        Color mColorAdd;
    };
    std::vector<Layer> mLayers;
};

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
    // The colour overrides of the font's layers as they stand (none for a
    // font without layers), and putting back what GetLayerColors gave: a
    // layer it does not name is left without an override.
    virtual FontLayerColors GetLayerColors();
    virtual void SetLayerColors(const FontLayerColors& colors);
    // A new copy; the caller deletes it.
    virtual Font* Duplicate() = 0;

    // Keeps the fractional parts of x and y (the value minus its truncation).
    void BeginFloatDraw(float x, float y);
    void EndFloatDraw();
};

// A font is loaded once and shared by every screen and dialog. Whoever draws
// a font's layers in colours of their own (an outline, a shadow) holds one of
// these while drawing: the layer colours the font had when it began are put
// back when it ends, so that the next text in that font, on this screen or
// the next, is drawn in the font's own colours.
class FontLayerColorScope {
public:
    // A null font is allowed: nothing is kept.
    explicit FontLayerColorScope(Font* font);
    ~FontLayerColorScope();
    FontLayerColorScope(const FontLayerColorScope&) = delete;
    FontLayerColorScope& operator=(const FontLayerColorScope&) = delete;

private:
    Font* mFont;
    FontLayerColors mSaved;
};

} // namespace Plix
