// What the filling stations and their kin (toaster, generator, work table)
// share: the hover outline made from a picture, the shadow drawing, the drop
// distance test and the speed bolt.
#pragma once

#include "framework/graphics/MemoryImage.h"
#include "game/board/Station.h"

#include <memory>

namespace Plix {

class Image;

class PictureOutline : public StationOutline {
public:
    // An outline of `cel` of the image (the whole image for -1) in the element
    // outline colour and thickness; an empty outline when there is no image.
    PictureOutline(Image* image, int cel);

    Image* GetImage() const { return mImage.get(); }
    // Draws the outline so that it surrounds the picture drawn at (x, y).
    void Draw(Graphics* g, int x, int y);

    std::unique_ptr<MemoryImage> mImage;
};

// True when the item lies nearer than sqrt(limitSq) to (x, y); `dist` is then
// the squared distance.
bool IsDropWithin(Item* item, int x, int y, float limitSq, float& dist);

// The speed bolt of a machine: cel 1 while the speed-end blink is off, else
// cel (blink / 20) mod 2; with fadeIn, in the blink's last 20 ticks cel 1
// fades in over it.
void DrawSpeedBolt(Graphics* g, Image* bolt, int x, int y, int blink, bool fadeIn = true);

} // namespace Plix
