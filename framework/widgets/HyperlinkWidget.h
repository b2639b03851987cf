// A text link: its label underlined, in a normal or an over colour.
#pragma once

#include "framework/graphics/Color.h"
#include "framework/widgets/ButtonWidget.h"

namespace Plix {

class HyperlinkWidget : public ButtonWidget {
public:
    Color mColor;
    Color mOverColor;
    int mUnderlineSize;   // underline rows
    int mUnderlineOffset; // first underline row below the label's y

public:
    HyperlinkWidget(int id, ButtonListener* listener);
    ~HyperlinkWidget() override;

    void Draw(Graphics* g) override;
    void MouseEnter() override;
    void MouseLeave() override;
};

} // namespace Plix
