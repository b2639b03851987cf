// The bitmap font: the layers of a shared FontData that apply to the font's
// point size and tags ("active layers"), each with its glyph image scaled to
// that size. Strings are measured with kerning and drawn in layer order:
// every glyph of every layer becomes a draw item in a process-wide pool,
// sorted into 256 order buckets, so that outlines and shadows lie beneath or
// above the face across the whole string.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "framework/foundation/RefCount.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/FontData.h"

struct SDL_mutex;

namespace Plix {

class Image;
class MemoryImage;
class PlixAppBase;

// Guards the draw-item pool during a whole string draw.
extern ::SDL_mutex* gRenderCritSec;

// Draw items shared by all fonts; glyphs beyond this many in one string are not drawn.
const int RENDER_COMMAND_POOL_SIZE = 4096;

class ActiveFontLayer {
public:
    FontLayer* mBaseFontLayer;
    // Per-font overrides of the layer's colours; unset while their alpha is negative.
    Color mColorMult;
    Color mColorAdd;
    // The glyph image at the font's size: made (and owned) here, or the layer's own.
    SmartPtrWrap<MemoryImage> mScaledImage;
    // Each mapped character's rectangle in mScaledImage.
    TRect<int> mScaledCharImageRects[256];

public:
    ActiveFontLayer();
    ActiveFontLayer(const ActiveFontLayer& other) = default;
    ActiveFontLayer& operator=(const ActiveFontLayer& other) = default;
    virtual ~ActiveFontLayer();
};

typedef std::list<ActiveFontLayer> ActiveFontLayerList;

class ImageFont : public Font {
public:
    FontData* mFontData; // counted reference
    int mPointSize;
    std::vector<std::string> mTags; // upper-cased
    bool mActiveListValid;
    ActiveFontLayerList mActiveLayerList;
    double mScale;
    bool mForceScaledImagesWhite;

public:
    // Runs a font descriptor. A descriptor that fails leaves a font that
    // measures 0 and draws nothing.
    ImageFont(PlixAppBase* app, const std::string& descriptorFile);
    // One image of glyphs side by side and a legacy width file.
    ImageFont(Image* image, const std::string& legacyFile);
    // One layer whose image is the given image, with no glyph rectangles.
    explicit ImageFont(Image* image);
    // Shares the font data and, when valid, the active layers.
    ImageFont(const ImageFont& other);
    ImageFont& operator=(const ImageFont&) = delete;
    ~ImageFont() override;

    int StringWidth(const std::string& text) override;
    int CharWidth(char theChar) override;
    int CharWidthKern(char theChar, char thePrevChar) override;
    void DrawString(Graphics* g, int x, int y, const std::string& text, const Color& color,
                    const TRect<int>& clipRect) override;
    // Override the colours of the first active layer of that name (any case).
    void SetLayerColor(const char* layerName, const Color& color) override;
    void SetLayerColorMult(const char* layerName, const Color& color) override;
    // The overrides of the active layers (made first when out of date).
    FontLayerColors GetLayerColors() override;
    void SetLayerColors(const FontLayerColors& colors) override;
    Font* Duplicate() override;

    // Rebuilds the active layers and the font metrics.
    virtual void GenerateActiveFontLayers();
    // Draws text with its baseline at y. The clip is not used (the context
    // clips). drawnRects receives the destination of every draw item, width
    // the advance of the whole string.
    virtual void DrawStringEx(Graphics* g, int x, int y, const std::string& text, const Color& color,
                              const TRect<int>* clipRect, std::list<TRect<int>>* drawnRects, int* width);
    virtual void SetPointSize(int pointSize);
    virtual int GetPointSize();
    virtual void SetScale(double scale);
    virtual int GetDefaultPointSize();
    // Upper-cases the tag; false when the font already has it.
    virtual bool AddTag(const std::string& tag);
    virtual bool RemoveTag(const std::string& tag);
    // Compares as given (tags are stored upper-cased).
    virtual bool HasTag(const std::string& tag);
    // The define's value as text, or "" when there is none.
    virtual std::string GetDefine(const std::string& name);
    // Rebuilds the active layers when they are out of date.
    virtual void Prepare();

private:
    void InitFields();
};

} // namespace Plix
