// Widgets for the widget tests: one that writes every call it receives into
// a log shared by several widgets (so the order across widgets shows), and
// a font of fixed metrics that draws each character as a filled box.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/Widget.h"

namespace Plix {
class WidgetManager;
}

namespace PlixTest {

typedef std::vector<std::string> WidgetLog;

class LogWidget : public Plix::Widget {
public:
    std::string mName;
    WidgetLog* mLog;
    bool mPointVisible = true;
    std::function<void()> mOnUpdate; // runs inside Update
    std::function<void(Plix::Graphics*)> mOnDraw;
    int mUpdates = 0;
    int mDraws = 0;

    LogWidget(const std::string& name, WidgetLog* log, int x = 0, int y = 0, int width = 0, int height = 0);

    using Plix::Widget::DrawOverlay;
    using Plix::Widget::MouseDown;
    using Plix::Widget::MouseUp;

    void Update() override;
    void Draw(Plix::Graphics* g) override;
    void DrawOverlay(Plix::Graphics* g, int priority) override;
    void GotFocus() override;
    void LostFocus() override;
    void KeyChar(char c) override;
    void KeyDown(Plix::KeyCode key) override;
    void KeyUp(Plix::KeyCode key) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseMove(int x, int y) override;
    void MouseDown(int x, int y, int button, int count) override;
    void MouseUp(int x, int y, int button, int count) override;
    void MouseDrag(int x, int y) override;
    void MouseWheel(int delta) override;
    bool IsPointVisible(int x, int y) override;

    void Log(const std::string& what);
};

// Entries of the log that begin with the prefix.
WidgetLog LogWith(const WidgetLog& log, const std::string& prefix);

// Every character is 7 pixels wide; ascent 9, height 12; draws filled boxes
// of the current colour from the ascent line to the baseline.
class BoxFont : public Plix::Font {
public:
    int GetAscent() override { return 9; }
    int GetAscentPadding() override { return 0; }
    int GetHeight() override { return 12; }
    int GetLineSpacing() override { return 12; }
    int StringWidth(const std::string& text) override { return 7 * static_cast<int>(text.size()); }
    int CharWidth(char) override { return 7; }
    int CharWidthKern(char, char) override { return 7; }
    void DrawString(Plix::Graphics* g, int x, int y, const std::string& text, const Plix::Color& color,
                    const Plix::TRect<int>& clipRect) override;
    Plix::Font* Duplicate() override { return new BoxFont(*this); }
};

// Colours equal but for the blits' rounding: each of red, green and blue
// within one (alpha not compared); within two for frames read off a screen.
bool NearColor(uint32_t got, uint32_t want);
bool NearScreenColor(uint32_t got, uint32_t want);

// A software image of one colour (0xAARRGGBB).
std::unique_ptr<Plix::MemoryImage> SolidImage(int width, int height, uint32_t argb);

// A software image of equal cels in the given colours, side by side or
// stacked from the top.
std::unique_ptr<Plix::MemoryImage> CelImage(int celWidth, int celHeight, const std::vector<uint32_t>& colours,
                                            bool stacked);

// A manager sized 800 x 600 with the identity mouse mapping and the
// application's focus.
void ReadyManager(Plix::WidgetManager* manager);

// A software image with a drawing context on it.
struct Canvas {
    Plix::MemoryImage image;
    std::unique_ptr<Plix::Graphics> g;
    Canvas(int width, int height);
    uint32_t At(int x, int y) { return image.GetBits()[y * image.mWidth + x] & 0xFFFFFFu; }
    uint32_t Alpha(int x, int y) { return image.GetBits()[y * image.mWidth + x] >> 24; }
};

} // namespace PlixTest
