// A station's hover outline made from a picture: a white outline image drawn
// colourised in the element outline colour.
#pragma once

#include "framework/foundation/Rect.h"
#include "framework/graphics/MemoryImage.h"
#include "game/board/Station.h"

#include <memory>

namespace Plix {

class ImageOutline : public StationOutline {
public:
    // The outline of `area` of the image (all of it when null); empty when
    // the image is missing or not a software image.
    ImageOutline(Image* image, TRect<int>* area);

    // Draws the outline with its top left corner at (x, y).
    void Draw(Graphics* g, int x, int y);

    std::unique_ptr<MemoryImage> mImage;
};

} // namespace Plix
