// One entry of the widget manager's modal stack: the state that pushing a
// base-modal widget replaced.
#pragma once

#include "framework/widgets/WidgetFlags.h"

namespace Plix {

class Widget;

struct PreModalInfo {
    Widget* mBaseModalWidget = nullptr;     // the widget this entry made the base modal
    Widget* mPrevBaseModalWidget = nullptr; // the base modal before it (null: none)
    Widget* mPrevFocusWidget = nullptr;     // the focus widget before it
    FlagsMod mPrevBelowModalFlagsMod;       // the below-modal flags before it
};

} // namespace Plix
