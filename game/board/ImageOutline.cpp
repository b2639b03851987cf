/*
 * Builds a hover outline from a software image, or from one area of it, in the element outline
 * colour and thickness, and draws it when one was made.
 */
#include "game/board/ImageOutline.h"

#include "game/effects/Element.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameHelpers.h"

namespace Plix {

ImageOutline::ImageOutline(Image* image, TRect<int>* area)
{
    MemoryImage* src = dynamic_cast<MemoryImage*>(image);
    if (src != nullptr)
        mImage.reset(CreateOutlineImage(src, static_cast<unsigned long>(Element::GetOutlineColor()),
                                        Element::GetOutlineThickness(), area));
}

void ImageOutline::Draw(Graphics* g, int x, int y)
{
    if (mImage)
        DrawOutline(g, mImage.get(), x, y, Element::GetOutlineThickness(), false);
}

} // namespace Plix
