// A visible element of the widget tree. The base draws nothing and ignores
// input; subclasses override the operations they need.
#pragma once

#include "widgets/KeyCode.h"
#include "widgets/WidgetContainer.h"

namespace Plix {

class Graphics;

class Widget : public WidgetContainer {
public:
    bool mVisible;      // drawn and updated
    bool mMouseVisible; // can be under the mouse
    bool mDisabled;     // takes no input
    bool mHasFocus;     // receives key input
    bool mIsOver;       // the mouse is over it
    bool mWantsFocus;   // a click gives it the focus

public:
    Widget();
    // Widgets are deleted through this (also by the application's deferred deletion).
    virtual ~Widget();

    virtual void Resize(int x, int y, int width, int height);
    void Resize(const TRect<int>& rect) { Resize(rect.mX, rect.mY, rect.mWidth, rect.mHeight); }
    virtual void SetVisible(bool visible);
    // Whether the point (in the parent's coordinates) lies inside.
    virtual bool Contains(int x, int y) const;
    virtual bool WantsFocus() { return mWantsFocus; }

    // One update tick (the manager calls it once per tick on every visible widget).
    virtual void Update() {}
    // Draws the widget; the context is translated to its top-left corner.
    virtual void Draw(Graphics* /*g*/) {}
    // Draws the widget and then its visible children.
    virtual void DrawAll(Graphics* g);

    // Mouse positions are in the widget's own coordinates.
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    virtual void MouseMove(int /*x*/, int /*y*/) {}
    virtual void MouseDrag(int /*x*/, int /*y*/) {}
    // clickCount: 1 left, 2 left double, -1 right, -2 right double, 3 middle.
    virtual void MouseDown(int /*x*/, int /*y*/, int /*clickCount*/) {}
    virtual void MouseUp(int /*x*/, int /*y*/, int /*clickCount*/) {}
    virtual void MouseWheel(int /*delta*/) {}
    virtual void KeyDown(KeyCode /*key*/) {}
    virtual void KeyUp(KeyCode /*key*/) {}
    virtual void KeyChar(char /*c*/) {}
    virtual void GotFocus() {}
    virtual void LostFocus() {}
};

} // namespace Plix
