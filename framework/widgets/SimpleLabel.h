// A line of text that takes no mouse input and draws unclipped.
#pragma once

#include <string>

#include "framework/graphics/Color.h"
#include "framework/widgets/Widget.h"

namespace Plix {

class Font;

class SimpleLabel : public Widget {
public:
    Font* mFont; // not owned
    std::string mText;
    Color mColor;

public:
    SimpleLabel(Font* font, const std::string& text);
    ~SimpleLabel() override;

    void Draw(Graphics* g) override;
    // A null font keeps the current one; the size follows the text.
    void Init(const std::string& text, Font* font);
};

} // namespace Plix
