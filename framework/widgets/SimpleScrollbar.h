// The skinned scroll bar: track and thumb images drawn as stretchable boxes,
// arrows at configurable places, and a thumb travel bounded by insets.
#pragma once

#include "framework/widgets/Insets.h"
#include "framework/widgets/ScrollbarWidget.h"

namespace Plix {

class Image;

class SimpleScrollbar : public ScrollbarWidget {
public:
    Image* mTrackImage; // not owned
    Image* mThumbImage; // not owned
    Insets mTrackImageInsets;
    Insets mTrackInsets;
    int mThumbX;
    TRect<int> mUpButtonRect;
    TRect<int> mDownButtonRect; // y counted from the bar's bottom edge

public:
    SimpleScrollbar(int id, ScrollListener* listener);
    ~SimpleScrollbar() override;

    void Draw(Graphics* g) override;
    void ResizeScrollbar(int x, int y, int width, int height) override;
    void DrawThumb(Graphics* g, int x, int y, int width, int height) override;
    int GetTrackSize() override;
    int GetThumbPosition() override;

protected:
    int GetTrackStart() override;
};

} // namespace Plix
