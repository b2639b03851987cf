// A counted rectangle with hit tests that lives outside the widget tree.
#pragma once

#include "framework/foundation/Rect.h"
#include "framework/foundation/RefCount.h"

namespace Plix {

class LightWidget : public RefCount {
public:
    int mX;
    int mY;
    int mWidth;
    int mHeight;

public:
    LightWidget();
    ~LightWidget() override;

    // Half-open: the right and bottom edges are outside.
    bool Contains(int x, int y) const;
    bool Intersects(const TRect<int>& rect) const;
    bool Intersects(const LightWidget* other) const;
};

} // namespace Plix
