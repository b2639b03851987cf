// The game's slider: the stretch of the track from its start up to the
// middle of the thumb is drawn a second time in a strong colour, so that a
// player sees the level at a glance. The track's picture is pale; drawn
// tinted with the colour it reads as a lit groove, with the same caps and
// shading.
#pragma once

#include "framework/graphics/Color.h"
#include "framework/widgets/Slider.h"

namespace Plix {

class LitSlider : public Slider {
public:
    Color mLitColor;

public:
    LitSlider(Image* trackImage, Image* thumbImage, int id, SliderListener* listener, const Color& litColor);

    void Draw(Graphics* g) override;

    // How far the lit stretch reaches along the track: to the middle of the
    // thumb; 0 without a track or a thumb.
    int LitLength();
};

} // namespace Plix
