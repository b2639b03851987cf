// Receiver of the presses and releases of a dialog's buttons, with the
// dialog's id and the button's id.
#pragma once

namespace Plix {

class DialogListener {
public:
    virtual ~DialogListener() {}

    virtual void DialogButtonPress(int /*dialogId*/, int /*buttonId*/) {}
    virtual void DialogButtonDepress(int /*dialogId*/, int /*buttonId*/) {}
};

} // namespace Plix
