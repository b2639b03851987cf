// A button that is only a text, whose colours (text and font layers) follow
// the button's state and cross-fade with its over fade.
#pragma once

#include <string>

#include "framework/graphics/Color.h"
#include "framework/widgets/ButtonWidget.h"

namespace Plix {

class SimpleLabelButton : public ButtonWidget {
public:
    enum ColorType {
        COLOR_TYPE_NORMAL = 0,
        COLOR_TYPE_OVER = 1,
        COLOR_TYPE_DOWN = 2,
        COLOR_TYPE_DISABLED = 3,
        COLOR_TYPE_NONE = 4
    };

    Font* mTextFont; // not owned
    std::string mText;
    int mTextWidth;
    int mTextHeight;
    int mLabelOffsetX;
    int mLabelOffsetY;
    int mLeftAlign;
    Color mTextColors[4]; // alpha 0: unset, the normal colour is used
    Color mLayerColors[4];
    Color mLayerMultColors[4];
    std::string mLayerName;
    std::string mLayerMultName;

public:
    SimpleLabelButton(Font* font, const std::string& text, int id, ButtonListener* listener);
    ~SimpleLabelButton() override;

    void Draw(Graphics* g) override;
    void MouseEnter() override;
    void MouseLeave() override;

    static void BlendColors(Color& color, const Color& target, double fraction);
    void DrawPrv(Graphics* g, ColorType type, double fraction, ColorType target);
};

} // namespace Plix
