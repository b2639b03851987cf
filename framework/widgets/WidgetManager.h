// The root of the widget tree, owned by the application. It updates the
// widgets once per update step, draws the dirty top-level widgets and the
// deferred overlays into the screen image, routes mouse and key input (hover,
// capture, focus) and keeps the stack of base-modal widgets and the one popup.
#pragma once

#include <list>
#include <utility>
#include <vector>

#include "framework/foundation/Rect.h"
#include "framework/widgets/KeyCode.h"
#include "framework/widgets/PreModalInfo.h"
#include "framework/widgets/WidgetContainer.h"

namespace Plix {

class Graphics;
class MemoryImage;
class PlixAppBase;
class Widget;

class WidgetManager : public WidgetContainer {
public:
    typedef std::list<PreModalInfo> PreModalInfoList;
    typedef std::vector<std::pair<Widget*, int>> DeferredOverlayVector;

    // Mouse buttons as bits of the held-button sets.
    enum { BUTTON_LEFT = 1, BUTTON_RIGHT = 2, BUTTON_MIDDLE = 4 };
    enum { NO_OVERLAY_PRIORITY = 0x7FFFFFFF };

    Widget* mDefaultTab; // receives Tab typed with Ctrl held; cleared when it leaves
    Graphics* mCurG;     // the context of the draw in progress, else null
    PlixAppBase* mApp;   // the owning application (may be null in tests)
    MemoryImage* mImage; // the screen image (set by the application; not owned)
    Widget* mPopupCommandWidget;
    DeferredOverlayVector mDeferredOverlayWidgets;
    int mMinDeferredOverlayPriority;
    bool mAppHasFocus;
    Widget* mFocusWidget;
    Widget* mLastDownWidget; // holds the mouse capture
    Widget* mOverWidget;
    Widget* mBaseModalWidget;
    FlagsMod mLostFocusFlagsMod;
    FlagsMod mBelowModalFlagsMod;
    FlagsMod mDefaultBelowModalFlagsMod;
    PreModalInfoList mPreModalInfoList;
    TRect<int> mMouseDestRect;   // the logical screen rectangle mouse positions map to
    TRect<int> mMouseSourceRect; // the window rectangle they come from
    bool mMouseIn;
    int mLastMouseX; // in manager coordinates
    int mLastMouseY;
    int mDownButtons;       // buttons held on the capturing widget
    int mActualDownButtons; // buttons physically held
    int mLastInputUpdateCnt;
    bool mKeyDown[KEYCODE_COUNT]; // held keys, codes 0 to 254
    int mLastDownButtonId;        // 1 left, -1 right, 2 middle
    int mWidgetFlags;

public:
    explicit WidgetManager(PlixAppBase* app);
    ~WidgetManager() override;

    void FreeResources();
    // mWidth = dest width + 2 x dest x, mHeight likewise.
    void Resize(const TRect<int>& mouseDestRect, const TRect<int>& mouseSourceRect);
    int GetWidgetFlags();
    void InitModalFlags(ModalFlags* flags);

    bool UpdateFrame();
    bool UpdateFrameF(float frac);
    bool IsDirty();
    bool DrawScreen();
    void DrawWidgetsTo(Graphics* g);
    void DeferOverlay(Widget* widget, int priority);
    void FlushDeferredOverlayWidgets(int maxPriority);

    // Input; positions in manager coordinates.
    bool MouseMove(int x, int y);
    bool MouseDown(int x, int y, int clickCount);
    bool MouseUp(int x, int y, int clickCount);
    bool MouseDrag(int x, int y);
    void MouseWheel(int delta);
    bool MouseExit(int x, int y);
    void MousePosition(int x, int y);
    void RehupMouse();
    void MouseEnter(Widget* widget);
    void MouseLeave(Widget* widget);
    void DoMouseUps();
    void DoMouseUps(Widget* widget, unsigned long downButtons);
    void RemapMouse(int& x, int& y);
    void UnRemapMouse(int& x, int& y);
    Widget* GetAnyWidgetAt(int x, int y, int* widgetX, int* widgetY);
    // As GetAnyWidgetAt, but a disabled widget counts as none.
    Widget* GetWidgetAt(int x, int y, int* widgetX, int* widgetY);
    bool IsLeftButtonDown();
    bool IsRightButtonDown();
    bool IsMiddleButtonDown();

    bool KeyDown(KeyCode key);
    bool KeyUp(KeyCode key);
    bool KeyChar(char c);
    void SetFocus(Widget* widget) override;
    void GotFocus();
    void LostFocus();
    void DisableWidget(Widget* widget) override;

    void SetBaseModal(Widget* widget, const FlagsMod& belowFlagsMod);
    void AddBaseModal(Widget* widget, const FlagsMod& belowFlagsMod);
    void AddBaseModal(Widget* widget);
    void RemoveBaseModal(Widget* widget);
    void SetPopupCommandWidget(Widget* popup);
    void RemovePopupCommandWidget();

    // The button bit of a click count: below 0 right, 3 middle, else left.
    static int ButtonBit(int clickCount);
};

} // namespace Plix
