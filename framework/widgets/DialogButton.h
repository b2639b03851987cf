// A button drawn from one component image as a stretchable 3 x 3 box (or
// from cels of it) with a centred label; without an image it draws as a
// plain button in the dialog colours.
#pragma once

#include "framework/widgets/ButtonWidget.h"

namespace Plix {

// Label, label while over, dark, light and inner bevel edges, body.
extern int gDialogButtonColors[6][3];

class DialogButton : public ButtonWidget {
public:
    Image* mComponentImage; // not owned
    int mPressOffsetX;
    int mPressOffsetY;
    int mTextOffsetX;
    int mTextOffsetY;
    TRect<int> mBoxRect; // width 0: the whole widget
    bool mUseDownTextColor;

public:
    DialogButton(Image* componentImage, int id, ButtonListener* listener);
    ~DialogButton() override;

    void Draw(Graphics* g) override;
};

} // namespace Plix
