/*
 * Gives elements no-op drawing and updating by default, plus helpers that place an element by its
 * bounds' corner and draw it without shadows.
 */
#include "game/effects/Element.h"

namespace Plix {

bool gEnableShadows = true;

void Element::Draw(Graphics*) {}

void Element::Update() {}

void Element::ElementSetUpperLeftCorner(int x, int y)
{
    TRect<int> bounds = ElementGetBounds();
    PlixVector2 anchor = ElementGetAnchorPoint();
    // The corner's offset from the anchor is truncated to whole pixels: bounds at (10, 20) with
    // the anchor at (30, 50) give (-20, -30), so the anchor goes to (x + 20, y + 30).
    int dx = static_cast<int>(static_cast<float>(bounds.mX) - anchor.x);
    int dy = static_cast<int>(static_cast<float>(bounds.mY) - anchor.y);
    ElementSetAnchorPoint(static_cast<float>(x - dx), static_cast<float>(y - dy));
}

void Element::ElementDrawNoShadow(Graphics* g)
{
    // The earlier flag value is restored, rather than forcing the flag back on.
    bool saved = gEnableShadows;
    gEnableShadows = false;
    ElementDraw(g);
    gEnableShadows = saved;
}

PlixVector2 Element::ElementGetPosDelta()
{
    TRect<int> bounds = ElementGetBounds();
    PlixVector2 anchor = ElementGetAnchorPoint();
    int dx = static_cast<int>(anchor.x - static_cast<float>(bounds.mX));
    int dy = static_cast<int>(anchor.y - static_cast<float>(bounds.mY));
    return PlixVector2(static_cast<float>(dx), static_cast<float>(dy));
}

} // namespace Plix
