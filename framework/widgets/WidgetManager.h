// The root of the widget tree, owned by the application: it routes mouse and
// key input to the widgets, keeps the focus, the captured widget and the
// stack of modal widgets, updates every widget once per tick and draws the
// dirty widgets into the screen image.
#pragma once

#include <list>

#include "foundation/Rect.h"
#include "widgets/KeyCode.h"
#include "widgets/WidgetContainer.h"

namespace Plix {

class Image;
class PlixAppBase;
class Widget;

class WidgetManager : public WidgetContainer {
public:
    // One entry of the modal stack: what AddBaseModal replaced.
    struct PreModalInfo {
        Widget* mBaseModalWidget;     // the modal widget pushed
        Widget* mPrevBaseModalWidget; // the one it covered (null: none)
        Widget* mPrevFocusWidget;     // the focus before it was pushed
    };
    typedef std::list<PreModalInfo> PreModalInfoList;

    // Mouse buttons as bits of the held-button masks.
    enum { BUTTON_LEFT = 1, BUTTON_RIGHT = 2, BUTTON_MIDDLE = 4 };

    PlixAppBase* mApp;
    Image* mImage;               // the screen image widgets are drawn into (not owned)
    bool mHasFocus;              // the application has the focus
    Widget* mFocusWidget;        // receives key input
    Widget* mOverWidget;         // the widget under the mouse
    Widget* mLastDownWidget;     // the captured widget (pressed and not yet released)
    Widget* mPopupCommandWidget; // a popup closed by any click outside it
    Widget* mDefaultTab;         // receives Tab typed with Ctrl held
    Widget* mBaseModalWidget;    // widgets below it get no mouse and no focus
    PreModalInfoList mPreModalInfoList;
    TRect<int> mMouseDestRect;   // the window area mouse positions arrive in
    TRect<int> mMouseSourceRect; // the screen area they map to
    bool mMouseIn;
    int mLastMouseX; // last mouse position in play-area coordinates
    int mLastMouseY;
    int mDownButtons;             // buttons held on the captured widget
    int mActualDownButtons;       // buttons held anywhere
    int mUpdateCnt;               // update ticks run
    bool mKeyDown[KEYCODE_COUNT]; // held keys, codes 0 to 254

public:
    explicit WidgetManager(PlixAppBase* app);
    virtual ~WidgetManager();

    // Stores the screen rectangle and the mouse rectangle; the manager's own
    // size is the screen rectangle's size plus twice its offset.
    void Resize(const TRect<int>& screenRect, const TRect<int>& mouseDestRect);
    // Window mouse coordinates to screen coordinates, in place.
    void RemapMouse(int& x, int& y) const;
    // Play-area coordinates to window coordinates, in place.
    void UnRemapMouse(int& x, int& y) const;

    // One update tick of every visible widget; true when anything is dirty afterwards.
    bool UpdateFrame();
    // Draws the dirty top-level widgets into the screen image; true when
    // anything was drawn.
    bool DrawScreen();
    bool IsDirty() const { return IsDirtyTree(); }

    void SetFocus(Widget* widget);
    // Forgets every reference to the widget and its children (it leaves the tree).
    void DisableWidget(Widget* widget);
    void AddBaseModal(Widget* widget);
    void RemoveBaseModal(Widget* widget);
    // Whether the widget lies below the current base modal widget.
    bool IsBelowModal(Widget* widget) const;

    Widget* GetWidgetAt(int x, int y, int* widgetX, int* widgetY) override;

    // Input, in screen coordinates; each answers true.
    bool MouseMove(int x, int y);
    bool MouseDown(int x, int y, int clickCount);
    bool MouseUp(int x, int y, int clickCount);
    bool MouseExit(int x, int y);
    void MouseWheel(int delta);
    bool KeyDown(KeyCode key);
    bool KeyUp(KeyCode key);
    bool KeyChar(char c);
    void GotFocus();
    void LostFocus();
    // Releases every button still held on the captured widget and drops the capture.
    void DoMouseUps();

    // The button bit of a click count: below 0 right, 3 middle, else left.
    static int ButtonBit(int clickCount);

private:
    void SetOverWidget(Widget* widget);
    // Coordinates of a screen position inside the widget.
    void ToWidget(Widget* widget, int x, int y, int* wx, int* wy) const;
    static bool IsInside(Widget* widget, Widget* ancestor);
    static void UpdateTree(WidgetContainer* node);
};

} // namespace Plix
