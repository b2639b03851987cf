// The base of every game object that is placed, drawn and updated on the
// play field and in the game's dialogs: items, stations, customers and text
// elements. It relates the object's bounding rectangle to its anchor point.
#pragma once

#include "framework/foundation/Rect.h"
#include "framework/foundation/RefCount.h"
#include "framework/foundation/Vector.h"

namespace Plix {

class Graphics;

// Shadows are drawn only while this is true.
extern bool gEnableShadows;

class Element : public RefCount {
public:
    Element() {}
    ~Element() override {}

    virtual void Draw(Graphics* g);
    virtual void Update();
    virtual TRect<int> ElementGetBounds() = 0;
    virtual TRect<int> ElementGetBoundsMinusFlair() { return ElementGetBounds(); }
    virtual PlixVector2 ElementGetAnchorPoint() = 0;
    virtual void ElementSetAnchorPoint(float x, float y) = 0;
    virtual void ElementDraw(Graphics* g) { Draw(g); }
    virtual void ElementInit() {}

    static int GetOutlineThickness() { return 4; }
    static int GetOutlineColor() { return 0x00FF00; }

    // Moves the element so that the upper-left corner of its bounds lands at (x, y).
    void ElementSetUpperLeftCorner(int x, int y);
    // ElementDraw with shadows switched off for the call.
    void ElementDrawNoShadow(Graphics* g);
    // The anchor's offset from the upper-left corner of the bounds.
    PlixVector2 ElementGetPosDelta();
};

} // namespace Plix
