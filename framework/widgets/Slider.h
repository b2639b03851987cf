// A value slider (0 to 1): a track drawn from a three-cel image and a thumb
// placed along it. Dragging the thumb or clicking the track moves it; the
// listener hears the value while dragging and on every release.
#pragma once

#include "framework/widgets/Widget.h"

namespace Plix {

class Image;
class SliderListener;

class Slider : public Widget {
public:
    SliderListener* mSliderListener; // not owned; must be set
    double mVal;
    int mId;
    Image* mTrackImage; // three cels: start cap, middle, end cap; not owned
    Image* mThumbImage; // not owned
    bool mDragging;
    int mRelX; // grab point from the thumb's left edge
    int mRelY; // grab point from the thumb's top edge
    bool mHorizontal;

public:
    Slider(Image* trackImage, Image* thumbImage, int id, SliderListener* listener);
    ~Slider() override;

    using Widget::MouseDown;
    using Widget::MouseUp;

    void Draw(Graphics* g) override;
    void MouseLeave() override;
    void MouseMove(int x, int y) override;
    void MouseDown(int x, int y, int clickCount) override;
    void MouseUp(int x, int y) override;
    void MouseDrag(int x, int y) override;

    // Clamped to 0..1; the listener is not told.
    virtual void SetValue(double value);
    virtual bool HasTransparencies();

protected:
    // The two layers of Draw, for a slider that draws between them.
    void DrawTrack(Graphics* g);
    void DrawThumb(Graphics* g);
    // Where the thumb's left (top) edge lies along the track, and its width
    // (height); 0 without a thumb image.
    int ThumbPosition();
    int ThumbLength();

private:
    void SetCursor(int cursor);
};

} // namespace Plix
