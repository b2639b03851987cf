// A small portrait of one kind of customer on the begin-level screen,
// marked when the player has never served that kind; a click shows the
// kind's introduction below the portraits.
#pragma once

#include "framework/widgets/Widget.h"

namespace Plix {

class BeginLevelScreen;

class BeginLevelCharWidget : public Widget {
public:
    enum { WIDTH = 62, HEIGHT = 54 };

    BeginLevelScreen* mScreen; // not owned; null in tests of the portrait alone
    int mCustomerKind;         // customer id: the cel of IMAGE_CUSTOMERS_SMALL
    bool mIsNew;
    int mRestX; // x when not sliding

    BeginLevelCharWidget(BeginLevelScreen* screen, int kind, bool isNew);

    using Widget::MouseDown;
    void Draw(Graphics* g) override;
    void MouseDown(int x, int y, int button, int count) override;
};

} // namespace Plix
