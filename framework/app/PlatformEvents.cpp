// The event pump of the SDL platform: once per main-loop step it sends the
// timer event and turns every queued SDL event into the framework's events
// (shaped after window messages and virtual-key codes), handed to the
// application in arrival order.
#include <SDL.h>

#include "framework/app/PlatformSDL.h"
#include "framework/app/PlixAppBase.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

namespace {

// The timer event comes once this many ms have passed since the last one.
const uint32_t kTimerPeriodMs = 100;
// One wheel step, as window messages count it.
const int kWheelDelta = 120;
// A press that formed a double click is dated this far back, so that a
// third press cannot pair with it.
const uint32_t kDoubleClickUsedMs = 10000;

} // namespace

int SDLKeyToKeyCode(int sym)
{
    if (sym >= SDLK_a && sym <= SDLK_z)
        return sym - SDLK_a + 'A';
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return sym;
    if (sym >= SDLK_KP0 && sym <= SDLK_KP9)
        return sym - SDLK_KP0 + 96;
    if (sym >= SDLK_F1 && sym <= SDLK_F15)
        return sym - SDLK_F1 + 112;
    switch (sym) {
    case SDLK_BACKSPACE:
    case SDLK_TAB:
    case SDLK_CLEAR:
    case SDLK_RETURN:
    case SDLK_PAUSE:
    case SDLK_ESCAPE:
    case SDLK_SPACE: return sym;
    case SDLK_QUOTE: return 222;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_SEMICOLON: return 186;
    case SDLK_LESS: return 226;
    case SDLK_EQUALS: return 187;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_BACKQUOTE: return 223;
    case SDLK_DELETE: return 46;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PLUS: return 107;
    case SDLK_UP: return 38;
    case SDLK_DOWN: return 40;
    case SDLK_RIGHT: return 39;
    case SDLK_LEFT: return 37;
    case SDLK_INSERT: return 45;
    case SDLK_HOME: return 36;
    case SDLK_END: return 35;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_NUMLOCK: return 144;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_SCROLLOCK: return 145;
    case SDLK_RSHIFT:
    case SDLK_LSHIFT: return 16;
    case SDLK_RCTRL:
    case SDLK_LCTRL: return 17;
    case SDLK_RALT:
    case SDLK_LALT: return 18;
    case SDLK_RMETA:
    case SDLK_RSUPER: return 92;
    case SDLK_LMETA:
    case SDLK_LSUPER: return 91;
    case SDLK_HELP: return 47;
    case SDLK_PRINT: return 42;
    case SDLK_BREAK: return 3;
    case SDLK_MENU: return 93;
    default: return 0;
    }
}

void PlatformSDL::DoMessageLoop()
{
    uint32_t now = Ticks();
    if (!mTimerStarted) {
        mTimerStarted = true;
        mLastTimerTick = now;
    }
    if (now - mLastTimerTick >= kTimerPeriodMs && !mApp->mShutdown) {
        mLastTimerTick = now;
        mApp->HandleWinEvent(WINEVENT_TIMER, 100, 0, 0, nullptr);
    }

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // An event polled while shutting down is dropped.
        if (mApp->mShutdown)
            break;
        switch (event.type) {
        case SDL_ACTIVEEVENT:
            if (event.active.state & SDL_APPINPUTFOCUS)
                mApp->HandleWinEvent(WINEVENT_SETFOCUS, event.active.gain != 0, 0, 0, nullptr);
            if (event.active.state & SDL_APPACTIVE)
                mApp->HandleWinEvent(WINEVENT_ACTIVATE, event.active.gain != 0, 0, 0, nullptr);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKeyPress(event.key.keysym, event.type == SDL_KEYDOWN); break;
        case SDL_MOUSEMOTION:
            mMotionSinceClick = true;
            mApp->HandleWinEvent(WINEVENT_MOUSEMOVE, 0, event.motion.x, event.motion.y, nullptr);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Ctrl turns a left click into a right click.
            if (mApp->mCtrlDown && event.button.button == SDL_BUTTON_LEFT)
                event.button.button = SDL_BUTTON_RIGHT;
            HandleButtonDown(event.button);
            break;
        case SDL_MOUSEBUTTONUP: {
            if (mApp->mCtrlDown && event.button.button == SDL_BUTTON_LEFT)
                event.button.button = SDL_BUTTON_RIGHT;
            WinEventType type;
            switch (event.button.button) {
            case SDL_BUTTON_LEFT: type = WINEVENT_LBUTTONUP; break;
            case SDL_BUTTON_RIGHT: type = WINEVENT_RBUTTONUP; break;
            case SDL_BUTTON_MIDDLE: type = WINEVENT_MBUTTONUP; break;
            default: continue; // the wheel has no release
            }
            mApp->HandleWinEvent(type, 0, event.button.x, event.button.y, nullptr);
            break;
        }
        case SDL_QUIT: mApp->HandleWinEvent(WINEVENT_CLOSE, 0, 0, 0, nullptr); break;
        case SDL_VIDEOEXPOSE:
            if (!mApp->mFullScreen3D) {
                Redraw(nullptr);
            } else {
                mApp->mWidgetManager->MarkAllDirty();
                mApp->DrawDirtyStuff();
            }
            break;
        default: break;
        }
    }
}

void PlatformSDL::HandleButtonDown(const SDL_MouseButtonEvent& event)
{
    const uint32_t now = Ticks();
    const int button = event.button;

    // Only the left and the right button make double clicks; a press of any
    // button (the wheel included) is the one the next press pairs with.
    if ((button == SDL_BUTTON_LEFT || button == SDL_BUTTON_RIGHT) && !mMotionSinceClick &&
        now - mLastClickTick < mDoubleClickTime) {
        mApp->HandleWinEvent(button == SDL_BUTTON_LEFT ? WINEVENT_LBUTTONDBLCLK : WINEVENT_RBUTTONDBLCLK, 0, event.x,
                             event.y, nullptr);
        mLastClickTick = now - kDoubleClickUsedMs;
        mMotionSinceClick = false;
        return;
    }
    mLastClickTick = now;
    mMotionSinceClick = false;

    switch (button) {
    case SDL_BUTTON_LEFT: mApp->HandleWinEvent(WINEVENT_LBUTTONDOWN, 0, event.x, event.y, nullptr); break;
    case SDL_BUTTON_MIDDLE: mApp->HandleWinEvent(WINEVENT_MBUTTONDOWN, 0, event.x, event.y, nullptr); break;
    case SDL_BUTTON_RIGHT: mApp->HandleWinEvent(WINEVENT_RBUTTONDOWN, 0, event.x, event.y, nullptr); break;
    case SDL_BUTTON_WHEELUP: mApp->HandleWinEvent(WINEVENT_MOUSEWHEEL, kWheelDelta, 0, 0, nullptr); break;
    case SDL_BUTTON_WHEELDOWN: mApp->HandleWinEvent(WINEVENT_MOUSEWHEEL, -kWheelDelta, 0, 0, nullptr); break;
    default: break;
    }
}

void PlatformSDL::HandleKeyPress(const SDL_keysym& keysym, bool down)
{
    const bool alt = (keysym.mod & (KMOD_LALT | KMOD_RALT)) != 0;
    const int key = SDLKeyToKeyCode(keysym.sym);

    WinEventType type;
    if (down)
        type = alt ? WINEVENT_SYSKEYDOWN : WINEVENT_KEYDOWN;
    else
        type = alt ? WINEVENT_SYSKEYUP : WINEVENT_KEYUP;
    mApp->HandleWinEvent(type, key, 0, 0, nullptr);

    if (down && !alt && keysym.unicode >= 1 && keysym.unicode <= 254)
        mApp->HandleWinEvent(WINEVENT_CHAR, keysym.unicode, 0, 0, nullptr);

    // Alt+F4 closes the window.
    if (down && alt && key == 115)
        mApp->HandleWinEvent(WINEVENT_CLOSE, 0, 0, 0, nullptr);
}

} // namespace Plix
