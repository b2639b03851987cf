// Receiver of a check box's toggles, identified by the box's id.
#pragma once

namespace Plix {

class CheckboxListener {
public:
    virtual ~CheckboxListener() {}

    virtual void CheckboxChecked(int /*id*/, bool /*checked*/) {}
};

} // namespace Plix
