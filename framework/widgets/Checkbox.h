// A two-state box: every press toggles it and tells the listener the new
// state. Drawn from two images, from two source rectangles of one image, or
// as a filled box with a cross when checked.
#pragma once

#include "framework/graphics/Color.h"
#include "framework/widgets/Widget.h"

namespace Plix {

class CheckboxListener;
class Image;

class Checkbox : public Widget {
public:
    CheckboxListener* mCheckboxListener; // may be null; not owned
    int mId;
    int mClickSoundId; // negative: none
    bool mChecked;
    Image* mUncheckedImage; // also the sheet of both source rectangles; not owned
    Image* mCheckedImage;   // not owned
    TRect<int> mCheckedRect;
    TRect<int> mUncheckedRect;
    Color mOutlineColor;
    Color mBkgColor;
    Color mCheckColor;

public:
    Checkbox(Image* uncheckedImage, Image* checkedImage, int id, CheckboxListener* listener);
    ~Checkbox() override;

    using Widget::MouseDown;

    void Draw(Graphics* g) override;
    void MouseDown(int x, int y, int button, int count) override;

    // Tells the listener when report is set, even when the state is unchanged.
    virtual void SetChecked(bool checked, bool report = true);
    virtual bool IsChecked();

protected:
    // The drawn box: outline, inside and, when checked, the cross.
    void DrawBox(Graphics* g, int width, int height);
};

} // namespace Plix
