// An invisible child that has another widget draw its overlay at the moment
// the child is drawn, in the coordinates of the child's parent.
#pragma once

#include "framework/widgets/Widget.h"

namespace Plix {

class SimpleOverlayDraw : public Widget {
public:
    Widget* mOverlayWidget; // not owned

public:
    explicit SimpleOverlayDraw(Widget* overlayWidget);
    ~SimpleOverlayDraw() override;

    void Draw(Graphics* g) override;
};

} // namespace Plix
