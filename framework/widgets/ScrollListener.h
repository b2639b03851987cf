// Receiver of a scroll bar's value changes, identified by the bar's id.
#pragma once

namespace Plix {

class ScrollListener {
public:
    virtual ~ScrollListener() {}

    virtual void ScrollPosition(int /*id*/, double /*value*/) {}
};

} // namespace Plix
