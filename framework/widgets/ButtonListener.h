// Receiver of a button's events, identified by the button's id. Every
// operation does nothing unless a listener overrides it.
#pragma once

namespace Plix {

class ButtonListener {
public:
    virtual ~ButtonListener() {}

    virtual void ButtonPress(int /*id*/) {}
    virtual void ButtonPress(int id, int /*clickCount*/) { ButtonPress(id); }
    virtual void ButtonDepress(int /*id*/) {}
    virtual void ButtonDownTick(int /*id*/) {}
    virtual void ButtonMouseEnter(int /*id*/) {}
    virtual void ButtonMouseLeave(int /*id*/) {}
    virtual void ButtonMouseMove(int /*id*/, int /*x*/, int /*y*/) {}
};

} // namespace Plix
