// A font of the host system. This platform has none: the font only answers
// fixed metrics (ascent 10, height 20), measures every text as 0 and draws
// nothing.
#pragma once

#include "framework/graphics/Font.h"

namespace Plix {

class PlixAppBase;
class ImageFont;

class SysFont : public Font {
public:
    PlixAppBase* mApp;
    void* mHFont; // the native font handle; always null here
    bool mDrawShadow;
    bool mSimulateBold;

public:
    // Face name, point size, script and styles are ignored.
    SysFont(const std::string& faceName, int pointSize, bool bold = false, bool italics = false, bool underline = false,
            bool useDevCaps = false);
    SysFont(PlixAppBase* app, const std::string& faceName, int pointSize, int script = 0, bool bold = false,
            bool italics = false, bool underline = false);
    SysFont(const SysFont& other) = default;
    ~SysFont() override;

    int StringWidth(const std::string& text) override;
    void DrawString(Graphics* g, int x, int y, const std::string& text, const Color& color,
                    const TRect<int>& clipRect) override;
    Font* Duplicate() override;

    // An image font made from the system font; none on this platform.
    ImageFont* CreateImageFont();

private:
    void Init(PlixAppBase* app);
};

} // namespace Plix
