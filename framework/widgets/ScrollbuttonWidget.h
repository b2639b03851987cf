// The arrow button at each end of a scroll bar: a bevelled box with a small
// arrow, unless a button image is given.
#pragma once

#include "framework/widgets/ButtonWidget.h"

namespace Plix {

class ScrollbuttonWidget : public ButtonWidget {
public:
    bool mHorizontal; // left or right arrow
    int mType;        // 0 direction from the id, 1 up, 2 down, 3 left, 4 right

public:
    ScrollbuttonWidget(int id, ButtonListener* listener, int type = 0);
    ~ScrollbuttonWidget() override;

    void Draw(Graphics* g) override;
};

} // namespace Plix
