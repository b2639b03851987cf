/*
 * Root of the widget tree and the hub of its input: it hit-tests mouse events, tracks the widget
 * under the pointer, the widget holding the mouse capture with its held buttons, and the keyboard
 * focus widget. Each update and draw starts from InitModalFlags, which splits the flags between
 * widgets at or above the base-modal widget and those below it. Drawing goes over the top-level
 * children in z-order, draws each dirty one, then flushes overlays that widgets deferred by
 * priority. The base-modal stack records the modal, focus and flags it replaced so that they can
 * be restored when the modal is removed.
 */
#include "framework/widgets/WidgetManager.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "framework/app/PlixAppBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/NativeImage.h"
#include "framework/widgets/Widget.h"

namespace Plix {

namespace {
const int kDefaultWidgetFlags = WF_UPDATE | WF_DRAW | WF_CLIP | WF_ALLOW_MOUSE | WF_ALLOW_FOCUS;
} // namespace

// The root is its own manager, and below a modal the default removes both mouse and focus from
// widgets.
WidgetManager::WidgetManager(PlixAppBase* app)
    : mDefaultTab(nullptr), mCurG(nullptr), mApp(app), mImage(nullptr), mPopupCommandWidget(nullptr),
      mMinDeferredOverlayPriority(NO_OVERLAY_PRIORITY), mAppHasFocus(app ? app->mHasFocus : false),
      mFocusWidget(nullptr), mLastDownWidget(nullptr), mOverWidget(nullptr), mBaseModalWidget(nullptr),
      mDefaultBelowModalFlagsMod(0, WF_ALLOW_MOUSE | WF_ALLOW_FOCUS), mMouseIn(false), mLastMouseX(0), mLastMouseY(0),
      mDownButtons(0), mActualDownButtons(0), mLastInputUpdateCnt(0), mLastDownButtonId(0),
      mWidgetFlags(kDefaultWidgetFlags)
{
    mWidgetManager = this;
    std::memset(mKeyDown, 0, sizeof(mKeyDown));
}

WidgetManager::~WidgetManager()
{
    // The widgets still in the tree are not owned; they are detached so that
    // none keeps pointing at the manager.
    while (!mWidgets.empty())
        RemoveWidget(mWidgets.front());
}

void WidgetManager::FreeResources() {}

void WidgetManager::Resize(const TRect<int>& mouseDestRect, const TRect<int>& mouseSourceRect)
{
    mMouseDestRect = mouseDestRect;
    mMouseSourceRect = mouseSourceRect;
    // The dest rectangle's offset is counted on both sides, so dest (10,5) 800x600 gives 820x610.
    mWidth = mouseDestRect.mWidth + 2 * mouseDestRect.mX;
    mHeight = mouseDestRect.mHeight + 2 * mouseDestRect.mY;
}

int WidgetManager::GetWidgetFlags()
{
    // While the application lacks focus, mLostFocusFlagsMod is applied on top of the normal flags.
    return mAppHasFocus ? mWidgetFlags : mLostFocusFlagsMod.Apply(mWidgetFlags);
}

void WidgetManager::InitModalFlags(ModalFlags* flags)
{
    // With no base-modal widget every widget counts as above it; the under flags are always
    // derived from the over flags.
    flags->mOverModal = mBaseModalWidget == nullptr;
    flags->mOverFlags = GetWidgetFlags();
    flags->mUnderFlags = mBelowModalFlagsMod.Apply(flags->mOverFlags);
}

// ---- Update and drawing ----

bool WidgetManager::UpdateFrame()
{
    ModalFlags flags;
    InitModalFlags(&flags);
    // The count goes up before UpdateAll and is copied into mLastWMUpdateCount so that the
    // traversal runs against the new frame number.
    ++mUpdateCnt;
    mLastWMUpdateCount = mUpdateCnt;
    UpdateAll(&flags);
    return mDirty;
}

bool WidgetManager::UpdateFrameF(float frac)
{
    ModalFlags flags;
    InitModalFlags(&flags);
    UpdateFAll(&flags, frac);
    return mDirty;
}

bool WidgetManager::IsDirty()
{
    // Only top-level children are looked at, and a dirty child that is hidden does not count.
    for (Widget* w : mWidgets)
        if (w->mDirty && w->mVisible)
            return true;
    return false;
}

bool WidgetManager::DrawScreen()
{
    ModalFlags flags;
    InitModalFlags(&flags);

    int dirtyCount = 0;
    for (Widget* w : mWidgets)
        if (w->mDirty)
            ++dirtyCount;

    // Overlays queued by an earlier draw are discarded; only those deferred during this draw are
    // flushed below.
    mDeferredOverlayWidgets.clear();
    mMinDeferredOverlayPriority = NO_OVERLAY_PRIORITY;

    Graphics g(mImage);
    mCurG = &g;
    // Locks the display-format screen for the whole draw (also when a
    // widget throws).
    struct SurfaceLock {
        WidgetManager* mManager;
        NativeImage* mLocked = nullptr;
        // Clearing mCurG here makes FlushDeferredOverlayWidgets a no-op outside a draw, even after
        // an exception.
        ~SurfaceLock()
        {
            if (mLocked)
                mLocked->UnlockSurface();
            mManager->mCurG = nullptr;
        }
    } lock{this};
    if (NativeImage* native = dynamic_cast<NativeImage*>(mImage)) {
        if (native->LockSurface())
            lock.mLocked = native;
    }

    bool drawn = false;
    if (dirtyCount > 0) {
        Graphics base(g);
        // Widgets are placed in dest-rectangle space, so a widget at mMouseDestRect.mX lands on
        // column 0 of the screen image.
        base.Translate(-mMouseDestRect.mX, -mMouseDestRect.mY);
        const bool accelerated = mApp && mApp->Is3DAccelerated();
        for (WidgetList::iterator it = mWidgets.begin(); it != mWidgets.end(); ++it) {
            Widget* w = *it;
            // The switch to over-modal flags happens before the dirty check, so a clean modal
            // widget still changes the flags for widgets above it.
            if (w == mBaseModalWidget)
                flags.mOverModal = true;
            if (!w->mDirty || !w->mVisible)
                continue;
            Graphics copy(base);
            // Without 3D acceleration fast stretching is used, with it linear blending.
            copy.SetFastStretch(!accelerated);
            copy.SetLinearBlend(accelerated);
            copy.Translate(w->mX, w->mY);
            w->DrawAll(&flags, &copy);
            w->mDirty = false;
            drawn = true;
        }
    }
    // Passing the sentinel as the limit makes the loop run until no deferred overlay is left.
    FlushDeferredOverlayWidgets(NO_OVERLAY_PRIORITY);
    // The root's own flag tells UpdateFrame whether anything is left to draw.
    if (!IsDirty())
        mDirty = false;
    return drawn;
}

// Draws every visible child whether dirty or not, leaves dirty flags untouched and flushes no
// overlays, so overlays deferred here are not drawn by this call.
void WidgetManager::DrawWidgetsTo(Graphics* g)
{
    mCurG = g;
    ModalFlags flags;
    InitModalFlags(&flags);
    for (Widget* w : mWidgets) {
        if (w == mBaseModalWidget)
            flags.mOverModal = true;
        if (!w->mVisible)
            continue;
        Graphics copy(*g);
        copy.SetFastStretch(true);
        copy.Translate(w->mX, w->mY);
        w->DrawAll(&flags, &copy);
    }
    mCurG = nullptr;
}

void WidgetManager::DeferOverlay(Widget* widget, int priority)
{
    mDeferredOverlayWidgets.push_back(std::make_pair(widget, priority));
    if (priority < mMinDeferredOverlayPriority)
        mMinDeferredOverlayPriority = priority;
}

// Each pass draws every entry at the current minimum priority, then finds the lowest remaining
// one; with entries 1, 3 and 5 and maxPriority 4, passes draw 1 and 3 and stop with 5 left queued.
void WidgetManager::FlushDeferredOverlayWidgets(int maxPriority)
{
    if (!mCurG)
        return; // overlays are drawn only inside a draw
    for (;;) {
        int next = NO_OVERLAY_PRIORITY;
        // The array may grow while it is walked: index, never iterators.
        for (size_t i = 0; i < mDeferredOverlayWidgets.size(); ++i) {
            Widget* widget = mDeferredOverlayWidgets[i].first;
            const int priority = mDeferredOverlayWidgets[i].second;
            if (!widget)
                continue;
            if (priority == mMinDeferredOverlayPriority) {
                Graphics copy(*mCurG);
                copy.Translate(-mMouseDestRect.mX, -mMouseDestRect.mY);
                copy.Translate(widget->mX, widget->mY);
                copy.SetFastStretch(!copy.mIs3D);
                copy.SetLinearBlend(copy.mIs3D);
                // The slot is cleared before DrawOverlay so that a nested flush from that widget
                // skips it.
                mDeferredOverlayWidgets[i].first = nullptr;
                widget->DrawOverlay(&copy, priority);
            } else {
                next = std::min(next, priority);
            }
        }
        mMinDeferredOverlayPriority = next;
        if (next == NO_OVERLAY_PRIORITY) {
            mDeferredOverlayWidgets.clear();
            return;
        }
        if (maxPriority <= next)
            return;
    }
}

// ---- Mouse ----

int WidgetManager::ButtonBit(int clickCount)
{
    // Negative click counts mean the right button and 3 the middle one; any other count, including
    // double clicks, is the left button.
    if (clickCount < 0)
        return BUTTON_RIGHT;
    if (clickCount == 3)
        return BUTTON_MIDDLE;
    return BUTTON_LEFT;
}

namespace {
int ButtonId(int clickCount)
{
    if (clickCount < 0)
        return -1;
    if (clickCount == 3)
        return 2;
    return 1;
}
} // namespace

Widget* WidgetManager::GetAnyWidgetAt(int x, int y, int* widgetX, int* widgetY)
{
    bool found = false;
    int wx = 0;
    int wy = 0;
    // The hit test uses the manager's current flags, and the output coordinates are written only
    // when a widget is found.
    Widget* w = GetWidgetAtHelper(x, y, GetWidgetFlags(), &found, &wx, &wy);
    if (!found)
        return nullptr;
    if (widgetX)
        *widgetX = wx;
    if (widgetY)
        *widgetY = wy;
    return w;
}

Widget* WidgetManager::GetWidgetAt(int x, int y, int* widgetX, int* widgetY)
{
    Widget* w = GetAnyWidgetAt(x, y, widgetX, widgetY);
    // A disabled widget blocks the hit rather than letting the widget below it receive it; the
    // coordinates may already have been written.
    if (w && w->mDisabled)
        return nullptr;
    return w;
}

bool WidgetManager::IsLeftButtonDown()
{
    return (mActualDownButtons & BUTTON_LEFT) != 0;
}

bool WidgetManager::IsRightButtonDown()
{
    return (mActualDownButtons & BUTTON_RIGHT) != 0;
}

bool WidgetManager::IsMiddleButtonDown()
{
    return (mActualDownButtons & BUTTON_MIDDLE) != 0;
}

void WidgetManager::MouseEnter(Widget* widget)
{
    // mIsOver is set before the handler runs, so MouseEnter sees itself as hovered.
    widget->mIsOver = true;
    widget->MouseEnter();
    if (widget->mDoFinger)
        widget->ShowFinger(true);
}

void WidgetManager::MouseLeave(Widget* widget)
{
    widget->mIsOver = false;
    widget->MouseLeave();
    if (widget->mDoFinger)
        widget->ShowFinger(false);
}

void WidgetManager::MousePosition(int x, int y)
{
    const int oldX = mLastMouseX;
    const int oldY = mLastMouseY;
    mLastMouseX = x;
    mLastMouseY = y;
    int wx = 0;
    int wy = 0;
    Widget* w = GetWidgetAt(x, y, &wx, &wy);
    if (w != mOverWidget) {
        Widget* old = mOverWidget;
        // mOverWidget is cleared before MouseLeave so the leaving handler never sees itself as the
        // hovered widget; a newly entered widget also gets a move at once.
        mOverWidget = nullptr;
        if (old)
            MouseLeave(old);
        mOverWidget = w;
        if (w) {
            MouseEnter(w);
            w->MouseMove(wx, wy);
        }
    } else if ((oldX != x || oldY != y) && w) {
        w->MouseMove(wx, wy);
    }
}

bool WidgetManager::MouseMove(int x, int y)
{
    mLastInputUpdateCnt = mUpdateCnt;
    // While any button is held, movement goes to the captured widget as a drag instead of
    // hit-testing.
    if (mDownButtons != 0)
        return MouseDrag(x, y);
    mMouseIn = true;
    MousePosition(x, y);
    return true;
}

bool WidgetManager::MouseDrag(int x, int y)
{
    mLastInputUpdateCnt = mUpdateCnt;
    mMouseIn = true;
    mLastMouseX = x;
    mLastMouseY = y;
    if (mOverWidget && mOverWidget != mLastDownWidget) {
        Widget* old = mOverWidget;
        mOverWidget = nullptr;
        MouseLeave(old);
    }
    Widget* w = mLastDownWidget;
    if (!w)
        return true;
    // Drag coordinates are relative to the captured widget: abs (100,50) and pointer (130,70) give
    // (30,20), even outside its bounds.
    TPoint<int> a = w->GetAbsPos();
    w->MouseDrag(x - a.mX, y - a.mY);
    // The drag may have released the capture (a removal or a forced release).
    if (w != mLastDownWidget)
        return true;
    Widget* hit = GetWidgetAt(x, y, nullptr, nullptr);
    // During a drag only the captured widget can be hovered, and only while the pointer is over
    // it.
    if (hit == w) {
        if (!mOverWidget) {
            mOverWidget = w;
            MouseEnter(w);
        }
    } else if (mOverWidget) {
        Widget* old = mOverWidget;
        mOverWidget = nullptr;
        MouseLeave(old);
    }
    return true;
}

bool WidgetManager::MouseDown(int x, int y, int clickCount)
{
    mLastInputUpdateCnt = mUpdateCnt;
    const int bit = ButtonBit(clickCount);
    mActualDownButtons |= bit;
    MousePosition(x, y);
    // The popup is removed before the hit test so the press can land on whatever lies under the
    // popup area.
    if (mPopupCommandWidget && !mPopupCommandWidget->Contains(x, y))
        RemovePopupCommandWidget();
    Widget* w = GetWidgetAt(x, y, nullptr, nullptr);
    // A press while another button holds the capture goes to that same widget, not the one under
    // the pointer.
    Widget* target = mLastDownWidget ? mLastDownWidget : w;
    mLastDownButtonId = ButtonId(clickCount);
    mDownButtons |= bit;
    mLastDownWidget = target;
    if (!target)
        return true;
    if (target->WantsFocus())
        SetFocus(target);
    // Focus handlers may have taken the widget out of the tree.
    if (target != mLastDownWidget)
        return true;
    target->mIsDown = true;
    TPoint<int> a = target->GetAbsPos();
    target->MouseDown(x - a.mX, y - a.mY, clickCount);
    return true;
}

bool WidgetManager::MouseUp(int x, int y, int clickCount)
{
    mLastInputUpdateCnt = mUpdateCnt;
    const int bit = ButtonBit(clickCount);
    mActualDownButtons &= ~bit;
    // The capture ends only when the last held button is released; a release without capture just
    // clears its bit.
    if (mLastDownWidget && (mDownButtons & bit)) {
        Widget* w = mLastDownWidget;
        mDownButtons &= ~bit;
        if (mDownButtons == 0)
            mLastDownWidget = nullptr;
        w->mIsDown = false;
        TPoint<int> a = w->GetAbsPos();
        w->MouseUp(x - a.mX, y - a.mY, clickCount);
    } else {
        mDownButtons &= ~bit;
    }
    // Hover is refreshed after the release, since a captured drag may have ended over another
    // widget.
    MousePosition(x, y);
    return true;
}

void WidgetManager::MouseWheel(int delta)
{
    mLastInputUpdateCnt = mUpdateCnt;
    // The wheel goes to the focus widget, not to the widget under the pointer.
    if (mFocusWidget)
        mFocusWidget->MouseWheel(delta);
}

bool WidgetManager::MouseExit(int /*x*/, int /*y*/)
{
    mLastInputUpdateCnt = mUpdateCnt;
    mMouseIn = false;
    if (mOverWidget) {
        Widget* old = mOverWidget;
        mOverWidget = nullptr;
        MouseLeave(old);
    }
    return true;
}

void WidgetManager::RehupMouse()
{
    // Re-evaluates hover after the tree changed; with a capture it can only clear hover, never set
    // it.
    if (!mLastDownWidget) {
        if (mMouseIn)
            MousePosition(mLastMouseX, mLastMouseY);
        return;
    }
    if (mOverWidget && GetWidgetAt(mLastMouseX, mLastMouseY, nullptr, nullptr) != mLastDownWidget) {
        Widget* old = mOverWidget;
        mOverWidget = nullptr;
        MouseLeave(old);
    }
}

void WidgetManager::DoMouseUps(Widget* widget, unsigned long downButtons)
{
    // Releases are sent left, right, then middle, at the last known pointer position.
    static const int kClickCounts[] = {1, -1, 3};
    for (int clickCount : kClickCounts) {
        if (!(downButtons & static_cast<unsigned long>(ButtonBit(clickCount))))
            continue;
        widget->mIsDown = false;
        TPoint<int> a = widget->GetAbsPos();
        widget->MouseUp(mLastMouseX - a.mX, mLastMouseY - a.mY, clickCount);
    }
}

void WidgetManager::DoMouseUps()
{
    if (!mLastDownWidget || mDownButtons == 0)
        return;
    // The manager lets go first, so that a widget leaving from inside its
    // release is not released twice.
    Widget* widget = mLastDownWidget;
    // Both the buttons and the capture are cleared before any MouseUp.
    const int buttons = mDownButtons;
    mDownButtons = 0;
    mLastDownWidget = nullptr;
    DoMouseUps(widget, static_cast<unsigned long>(buttons));
}

void WidgetManager::RemapMouse(int& x, int& y)
{
    // A rectangle without size maps nothing (no division by zero).
    if (mMouseSourceRect.mWidth != 0)
        x = (x - mMouseSourceRect.mX) * mMouseDestRect.mWidth / mMouseSourceRect.mWidth + mMouseDestRect.mX;
    if (mMouseSourceRect.mHeight != 0)
        y = (y - mMouseSourceRect.mY) * mMouseDestRect.mHeight / mMouseSourceRect.mHeight + mMouseDestRect.mY;
}

void WidgetManager::UnRemapMouse(int& x, int& y)
{
    if (mMouseDestRect.mWidth != 0)
        x = (x - mMouseDestRect.mX) * mMouseSourceRect.mWidth / mMouseDestRect.mWidth + mMouseSourceRect.mX;
    if (mMouseDestRect.mHeight != 0)
        y = (y - mMouseDestRect.mY) * mMouseSourceRect.mHeight / mMouseDestRect.mHeight + mMouseSourceRect.mY;
}

// ---- Keyboard and focus ----

bool WidgetManager::KeyDown(KeyCode key)
{
    mLastInputUpdateCnt = mUpdateCnt;
    // Keys outside the table are not recorded but still reach the focus widget.
    if (key >= 0 && key < KEYCODE_COUNT)
        mKeyDown[key] = true;
    if (mFocusWidget)
        mFocusWidget->KeyDown(key);
    return true;
}

bool WidgetManager::KeyUp(KeyCode key)
{
    mLastInputUpdateCnt = mUpdateCnt;
    if (key >= 0 && key < KEYCODE_COUNT)
        mKeyDown[key] = false;
    // While Control is held, the release of Tab is withheld from the focus widget, matching
    // KeyChar, which sends Ctrl+Tab to mDefaultTab.
    if (key == KEYCODE_TAB && mKeyDown[KEYCODE_CONTROL])
        return true;
    if (mFocusWidget)
        mFocusWidget->KeyUp(key);
    return true;
}

bool WidgetManager::KeyChar(char c)
{
    mLastInputUpdateCnt = mUpdateCnt;
    if (c == '\t' && mKeyDown[KEYCODE_CONTROL]) {
        if (mDefaultTab)
            mDefaultTab->KeyChar(c);
        return true;
    }
    if (mFocusWidget)
        mFocusWidget->KeyChar(c);
    return true;
}

void WidgetManager::SetFocus(Widget* widget)
{
    if (widget == mFocusWidget)
        return;
    // The old widget loses focus even when the new one is rejected for being null or in another
    // manager.
    if (mFocusWidget)
        mFocusWidget->LostFocus();
    if (widget && widget->mWidgetManager == this) {
        mFocusWidget = widget;
        // Without application focus, GotFocus is held back until the manager's own GotFocus.
        if (mAppHasFocus)
            widget->GotFocus();
    } else {
        mFocusWidget = nullptr;
    }
}

void WidgetManager::GotFocus()
{
    if (mAppHasFocus)
        return;
    mAppHasFocus = true;
    if (mFocusWidget)
        mFocusWidget->GotFocus();
}

void WidgetManager::LostFocus()
{
    if (!mAppHasFocus)
        return;
    // Held keys are sent to the focus widget as releases before it loses focus; the mouse capture
    // and mDownButtons are left as they are.
    mActualDownButtons = 0;
    for (int key = 0; key < KEYCODE_COUNT; ++key) {
        if (!mKeyDown[key])
            continue;
        mLastInputUpdateCnt = mUpdateCnt;
        mKeyDown[key] = false;
        if (key == KEYCODE_TAB && mKeyDown[KEYCODE_CONTROL])
            continue;
        if (mFocusWidget)
            mFocusWidget->KeyUp(static_cast<KeyCode>(key));
    }
    mAppHasFocus = false;
    if (mFocusWidget)
        mFocusWidget->LostFocus();
}

void WidgetManager::DisableWidget(Widget* widget)
{
    if (!widget)
        return;
    // Each role of the widget is cleared in the manager before its callback, so a handler cannot
    // find itself still hovered, captured or focused.
    if (widget == mOverWidget) {
        mOverWidget = nullptr;
        MouseLeave(widget);
    }
    if (widget == mLastDownWidget) {
        const int buttons = mDownButtons;
        mLastDownWidget = nullptr;
        mDownButtons = 0;
        DoMouseUps(widget, static_cast<unsigned long>(buttons));
    }
    if (widget == mFocusWidget) {
        mFocusWidget = nullptr;
        widget->LostFocus();
    }
    if (widget == mBaseModalWidget)
        mBaseModalWidget = nullptr;
}

// ---- Base-modal stack and popup ----

void WidgetManager::SetBaseModal(Widget* widget, const FlagsMod& belowFlagsMod)
{
    mBaseModalWidget = widget;
    mBelowModalFlagsMod = belowFlagsMod;
    // Only widgets below the new modal lose hover, capture or focus, and only for the flags the
    // below-modal mod removes.
    const bool noMouse = (belowFlagsMod.mRemoveFlags & WF_ALLOW_MOUSE) != 0;
    const bool noFocus = (belowFlagsMod.mRemoveFlags & WF_ALLOW_FOCUS) != 0;
    if (mOverWidget && noMouse && IsBelow(mOverWidget, widget)) {
        Widget* old = mOverWidget;
        mOverWidget = nullptr;
        MouseLeave(old);
    }
    if (mLastDownWidget && noMouse && IsBelow(mLastDownWidget, widget)) {
        Widget* captured = mLastDownWidget;
        const int buttons = mDownButtons;
        mDownButtons = 0;
        mLastDownWidget = nullptr;
        DoMouseUps(captured, static_cast<unsigned long>(buttons));
    }
    if (mFocusWidget && noFocus && IsBelow(mFocusWidget, widget)) {
        Widget* focus = mFocusWidget;
        mFocusWidget = nullptr;
        focus->LostFocus();
    }
}

void WidgetManager::AddBaseModal(Widget* widget, const FlagsMod& belowFlagsMod)
{
    // Each entry records the modal, focus and below flags that the new modal replaces.
    PreModalInfo info;
    info.mBaseModalWidget = widget;
    info.mPrevBaseModalWidget = mBaseModalWidget;
    info.mPrevFocusWidget = mFocusWidget;
    info.mPrevBelowModalFlagsMod = mBelowModalFlagsMod;
    mPreModalInfoList.push_back(info);
    SetBaseModal(widget, belowFlagsMod);
}

void WidgetManager::AddBaseModal(Widget* widget)
{
    AddBaseModal(widget, mDefaultBelowModalFlagsMod);
}

void WidgetManager::RemoveBaseModal(Widget* widget)
{
    // Only the modal on top of the stack can be removed; any other widget is ignored.
    if (mPreModalInfoList.empty() || mPreModalInfoList.back().mBaseModalWidget != widget)
        return;
    for (;;) {
        PreModalInfo entry = mPreModalInfoList.back();
        // Entries whose previous modal was null are popped one after another until an entry
        // restoring a real modal, or the last one, has been handled.
        const bool done = entry.mPrevBaseModalWidget != nullptr || mPreModalInfoList.size() == 1;
        SetBaseModal(entry.mPrevBaseModalWidget, entry.mPrevBelowModalFlagsMod);
        // The focus saved in the entry is restored only if nothing took focus in the meantime.
        if (!mFocusWidget) {
            mFocusWidget = entry.mPrevFocusWidget;
            if (mFocusWidget)
                mFocusWidget->GotFocus();
        }
        mPreModalInfoList.pop_back();
        if (done || mPreModalInfoList.empty())
            return;
    }
}

void WidgetManager::SetPopupCommandWidget(Widget* popup)
{
    mPopupCommandWidget = popup;
    // The popup joins the tree like any child; MouseDown outside its bounds removes it again.
    AddWidget(popup);
}

void WidgetManager::RemovePopupCommandWidget()
{
    if (!mPopupCommandWidget)
        return;
    Widget* popup = mPopupCommandWidget;
    // The pointer is cleared before removal so that a re-entrant call finds no popup.
    mPopupCommandWidget = nullptr;
    RemoveWidget(popup);
}

} // namespace Plix
