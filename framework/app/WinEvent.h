// The framework's events, shaped after window messages: the platform's event
// pump hands them to the application, which queues them and delivers one
// per main-loop step.
#pragma once

#include <cstdint>

namespace Plix {

enum WinEventType : int {
    WINEVENT_ACTIVATE = 0,    // value 1 activated, 0 deactivated
    WINEVENT_TIMER = 2,       // value 100, about every 100 ms
    WINEVENT_LBUTTONDOWN = 3, // x, y: mouse position in window coordinates
    WINEVENT_RBUTTONDOWN = 4,
    WINEVENT_MBUTTONDOWN = 5,
    WINEVENT_LBUTTONDBLCLK = 6,
    WINEVENT_RBUTTONDBLCLK = 7,
    WINEVENT_LBUTTONUP = 8,
    WINEVENT_RBUTTONUP = 9,
    WINEVENT_MBUTTONUP = 10,
    WINEVENT_MOUSEMOVE = 11,
    WINEVENT_KEYDOWN = 12,    // value: key code
    WINEVENT_SYSKEYDOWN = 13, // key down while Alt is held
    WINEVENT_KEYUP = 14,
    WINEVENT_SYSKEYUP = 15,   // key up while Alt is held
    WINEVENT_CHAR = 16,       // value: character 1-254
    WINEVENT_CLOSE = 17,      // the user asked to close the window
    WINEVENT_MOUSEWHEEL = 18, // value: +120 per step up, -120 per step down
    WINEVENT_SETFOCUS = 21,   // value 1 input focus gained, 0 lost
    WINEVENT_LAST = 21
};

// One queued event.
struct WinEvent {
    int32_t mType;
    int32_t mX;
    int32_t mY;
    int32_t mValue;
};

} // namespace Plix
