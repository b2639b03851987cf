// The play field's floating texts, updated and drawn in insertion order.
#pragma once

#include "game/effects/FloatingText.h"

#include <list>

namespace Plix {

class Graphics;

class FloatingTextMgr {
public:
    FloatingTextMgr() {}
    virtual ~FloatingTextMgr() {}

    void AddText(FloatingText* text);
    void Update();
    void Draw(Graphics* g);
    void Clear() { mTexts.clear(); }

    std::list<SmartPtr<FloatingText>> mTexts;
};

} // namespace Plix
