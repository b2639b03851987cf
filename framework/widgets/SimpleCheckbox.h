// A check box with a text label beside its box, in the default skin's label
// font; the box comes from a two-cel image (checked above unchecked) or is
// drawn.
#pragma once

#include <string>

#include "framework/widgets/Checkbox.h"

namespace Plix {

class Font;

class SimpleCheckbox : public Checkbox {
public:
    Font* mFont; // not owned
    std::string mLabel;
    int mBoxX;
    int mBoxY;
    int mLabelOffsetY;
    int mBoxWidth;
    int mBoxHeight;
    int mLabelGap;
    Color mLabelColor;
    Color mUncheckedLabelColor; // ignored while its alpha is 0

public:
    SimpleCheckbox(const std::string& label, int id, CheckboxListener* listener, Image* image);
    ~SimpleCheckbox() override;

    void Draw(Graphics* g) override;
};

} // namespace Plix
