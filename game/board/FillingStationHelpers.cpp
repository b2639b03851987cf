/*
 * Shared pieces for machine stations: an outline image cut from one cel or from a whole picture, a
 * squared-distance drop test, and a speed bolt whose cel and fade follow a blink counter.
 */
#include "game/board/FillingStationHelpers.h"

#include "framework/graphics/Graphics.h"
#include "game/effects/Element.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameHelpers.h"

#include <algorithm>

namespace Plix {

PictureOutline::PictureOutline(Image* image, int cel)
{
    MemoryImage* source = dynamic_cast<MemoryImage*>(image);
    if (source == nullptr)
        return;
    // A negative cel outlines the whole image, and a cel of 0 or more uses only that cel's
    // rectangle, so a strip of frames gets an outline of one frame.
    TRect<int> area = cel >= 0 ? source->GetCelRect(cel) : TRect<int>(0, 0, source->mWidth, source->mHeight);
    mImage.reset(CreateOutlineImage(source, static_cast<unsigned long>(Element::GetOutlineColor()),
                                    Element::GetOutlineThickness(), &area));
}

void PictureOutline::Draw(Graphics* g, int x, int y)
{
    if (mImage)
        DrawOutline(g, mImage.get(), x, y, Element::GetOutlineThickness(), false);
}

bool IsDropWithin(Item* item, int x, int y, float limitSq, float& dist)
{
    if (item == nullptr)
        return false;
    const float dx = item->mPos.x - static_cast<float>(x);
    const float dy = item->mPos.y - static_cast<float>(y);
    const float d = dx * dx + dy * dy;
    if (d >= limitSq)
        return false;
    dist = d;
    return true;
}

void DrawSpeedBolt(Graphics* g, Image* bolt, int x, int y, int blink, bool fadeIn)
{
    if (bolt == nullptr)
        return;
    const int last = std::max(bolt->GetNumCels() - 1, 0);
    // Blink 0 shows cel 1; otherwise the cel flips every 20 ticks, e.g. blink 25 gives cel 1 and
    // blink 45 gives cel 0, and the min keeps a one-cel image on cel 0.
    const int cel = blink == 0 ? 1 : (blink / 20) % 2;
    g->DrawImageCel(bolt, x, y, std::min(cel, last));
    if (fadeIn && blink >= 1 && blink < 20) {
        g->PushState();
        // Alpha rises with blink, e.g. blink 10 gives 127, for blinks 1 to 19.
        g->SetColor(Color(255, 255, 255, std::min(blink * 255 / 20, 255)));
        g->SetColorizeImages(true);
        g->DrawImageCel(bolt, x, y, std::min(1, last));
        g->PopState();
    }
}

} // namespace Plix
