#include "widgets/WidgetManager.h"

#include <algorithm>
#include <cstring>

#include "graphics/Graphics.h"
#include "widgets/Widget.h"

namespace Plix {

WidgetManager::WidgetManager(PlixAppBase* app)
    : mApp(app), mImage(nullptr), mHasFocus(false), mFocusWidget(nullptr), mOverWidget(nullptr),
      mLastDownWidget(nullptr), mPopupCommandWidget(nullptr), mDefaultTab(nullptr), mBaseModalWidget(nullptr),
      mMouseIn(false), mLastMouseX(0), mLastMouseY(0), mDownButtons(0), mActualDownButtons(0), mUpdateCnt(0)
{
    mWidgetManager = this;
    std::memset(mKeyDown, 0, sizeof(mKeyDown));
}

WidgetManager::~WidgetManager()
{
    // Widgets still in the tree are not owned: detach them.
    while (!mWidgets.empty())
        RemoveWidget(mWidgets.front());
}

void WidgetManager::Resize(const TRect<int>& screenRect, const TRect<int>& mouseDestRect)
{
    mWidth = screenRect.mWidth + 2 * screenRect.mX;
    mHeight = screenRect.mHeight + 2 * screenRect.mY;
    mMouseDestRect = mouseDestRect;
    mMouseSourceRect = screenRect;
}

void WidgetManager::RemapMouse(int& x, int& y) const
{
    if (mMouseDestRect.mWidth != 0)
        x = (x - mMouseDestRect.mX) * mMouseSourceRect.mWidth / mMouseDestRect.mWidth + mMouseSourceRect.mX;
    if (mMouseDestRect.mHeight != 0)
        y = (y - mMouseDestRect.mY) * mMouseSourceRect.mHeight / mMouseDestRect.mHeight + mMouseSourceRect.mY;
}

void WidgetManager::UnRemapMouse(int& x, int& y) const
{
    if (mMouseSourceRect.mWidth != 0)
        x = (x - mMouseSourceRect.mX) * mMouseDestRect.mWidth / mMouseSourceRect.mWidth + mMouseDestRect.mX;
    if (mMouseSourceRect.mHeight != 0)
        y = (y - mMouseSourceRect.mY) * mMouseDestRect.mHeight / mMouseSourceRect.mHeight + mMouseDestRect.mY;
}

void WidgetManager::UpdateTree(WidgetContainer* node)
{
    // Copy the list: an update may add or remove widgets.
    WidgetList widgets = node->mWidgets;
    for (Widget* w : widgets) {
        if (!w->mVisible || w->mParent != node)
            continue;
        w->Update();
        UpdateTree(w);
    }
}

bool WidgetManager::UpdateFrame()
{
    // The modal state is kept up to date by AddBaseModal and RemoveBaseModal,
    // so only the counter and the widgets remain.
    ++mUpdateCnt;
    UpdateTree(this);
    return IsDirty();
}

bool WidgetManager::DrawScreen()
{
    if (!mImage)
        return false;
    bool drawn = false;
    Graphics g(mImage);
    WidgetList widgets = mWidgets;
    for (Widget* w : widgets) {
        if (!w->mVisible || !w->IsDirtyTree())
            continue;
        g.PushState();
        g.Translate(w->mX, w->mY);
        g.ClipRect(0, 0, w->mWidth, w->mHeight);
        w->DrawAll(&g);
        g.PopState();
        drawn = true;
    }
    mDirty = false;
    return drawn;
}

bool WidgetManager::IsInside(Widget* widget, Widget* ancestor)
{
    for (WidgetContainer* c = widget; c; c = c->mParent)
        if (c == ancestor)
            return true;
    return false;
}

void WidgetManager::SetFocus(Widget* widget)
{
    if (widget == mFocusWidget)
        return;
    if (widget && IsBelowModal(widget))
        return;
    Widget* old = mFocusWidget;
    mFocusWidget = widget;
    if (old) {
        old->mHasFocus = false;
        old->LostFocus();
    }
    if (widget && widget == mFocusWidget) {
        widget->mHasFocus = true;
        widget->GotFocus();
    }
}

void WidgetManager::DisableWidget(Widget* widget)
{
    if (mOverWidget && IsInside(mOverWidget, widget)) {
        Widget* over = mOverWidget;
        mOverWidget = nullptr;
        over->mIsOver = false;
        over->MouseLeave();
    }
    if (mLastDownWidget && IsInside(mLastDownWidget, widget)) {
        mLastDownWidget = nullptr;
        mDownButtons = 0;
    }
    if (mFocusWidget && IsInside(mFocusWidget, widget)) {
        Widget* focus = mFocusWidget;
        mFocusWidget = nullptr;
        focus->mHasFocus = false;
        focus->LostFocus();
    }
    if (mPopupCommandWidget && IsInside(mPopupCommandWidget, widget))
        mPopupCommandWidget = nullptr;
    if (mDefaultTab && IsInside(mDefaultTab, widget))
        mDefaultTab = nullptr;
    for (PreModalInfo& info : mPreModalInfoList)
        if (info.mPrevFocusWidget && IsInside(info.mPrevFocusWidget, widget))
            info.mPrevFocusWidget = nullptr;
}

bool WidgetManager::IsBelowModal(Widget* widget) const
{
    if (!mBaseModalWidget || !widget)
        return false;
    // The top-level ancestors of both decide the order.
    Widget* top = widget;
    while (top->mParent && top->mParent != this)
        top = static_cast<Widget*>(top->mParent);
    if (top->mParent != this)
        return false;
    for (Widget* w : mWidgets) {
        if (w == mBaseModalWidget)
            return false;
        if (w == top)
            return true;
    }
    return false;
}

void WidgetManager::AddBaseModal(Widget* widget)
{
    PreModalInfo info;
    info.mBaseModalWidget = widget;
    info.mPrevBaseModalWidget = mBaseModalWidget;
    info.mPrevFocusWidget = mFocusWidget;
    mPreModalInfoList.push_back(info);
    mBaseModalWidget = widget;
    // Widgets below the modal one keep no focus and no mouse.
    if (mFocusWidget && IsBelowModal(mFocusWidget))
        SetFocus(nullptr);
    if (mOverWidget && IsBelowModal(mOverWidget))
        SetOverWidget(nullptr);
}

void WidgetManager::RemoveBaseModal(Widget* widget)
{
    bool found = false;
    for (const PreModalInfo& info : mPreModalInfoList)
        if (info.mBaseModalWidget == widget)
            found = true;
    if (!found)
        return;
    while (!mPreModalInfoList.empty()) {
        PreModalInfo info = mPreModalInfoList.back();
        mPreModalInfoList.pop_back();
        mBaseModalWidget = info.mPrevBaseModalWidget;
        // The earlier focus comes back only when it is still in the tree.
        Widget* prevFocus = info.mPrevFocusWidget;
        if (prevFocus && prevFocus->mWidgetManager == this)
            SetFocus(prevFocus);
        if (info.mBaseModalWidget == widget)
            break;
    }
}

Widget* WidgetManager::GetWidgetAt(int x, int y, int* widgetX, int* widgetY)
{
    Widget* w = WidgetContainer::GetWidgetAt(x, y, widgetX, widgetY);
    if (w && IsBelowModal(w))
        return nullptr;
    return w;
}

void WidgetManager::ToWidget(Widget* widget, int x, int y, int* wx, int* wy) const
{
    *wx = x - widget->GetAbsX() + GetAbsX();
    *wy = y - widget->GetAbsY() + GetAbsY();
}

void WidgetManager::SetOverWidget(Widget* widget)
{
    if (widget == mOverWidget)
        return;
    Widget* old = mOverWidget;
    mOverWidget = widget;
    if (old) {
        old->mIsOver = false;
        old->MouseLeave();
    }
    if (widget && widget == mOverWidget) {
        widget->mIsOver = true;
        widget->MouseEnter();
    }
}

bool WidgetManager::MouseMove(int x, int y)
{
    mLastMouseX = x;
    mLastMouseY = y;
    mMouseIn = true;
    int wx = 0, wy = 0;
    if (mDownButtons == 0 || !mLastDownWidget) {
        Widget* w = GetWidgetAt(x, y, nullptr, nullptr);
        SetOverWidget(w);
        if (w && w == mOverWidget) {
            ToWidget(w, x, y, &wx, &wy);
            w->MouseMove(wx, wy);
        }
    } else {
        ToWidget(mLastDownWidget, x, y, &wx, &wy);
        mLastDownWidget->MouseDrag(wx, wy);
    }
    return true;
}

int WidgetManager::ButtonBit(int clickCount)
{
    if (clickCount < 0)
        return BUTTON_RIGHT;
    if (clickCount == 3)
        return BUTTON_MIDDLE;
    return BUTTON_LEFT;
}

bool WidgetManager::MouseDown(int x, int y, int clickCount)
{
    int bit = ButtonBit(clickCount);
    mActualDownButtons |= bit;
    MouseMove(x, y);

    if (mPopupCommandWidget) {
        Widget* popup = mPopupCommandWidget;
        int px = x - popup->GetAbsX() + popup->mX + GetAbsX();
        int py = y - popup->GetAbsY() + popup->mY + GetAbsY();
        if (!popup->Contains(px, py)) {
            mPopupCommandWidget = nullptr;
            if (popup->mParent)
                popup->mParent->RemoveWidget(popup);
        }
    }

    Widget* w = mLastDownWidget;
    if (!w) {
        w = GetWidgetAt(x, y, nullptr, nullptr);
        mLastDownWidget = w;
    }
    if (w) {
        mDownButtons |= bit;
        if (w->WantsFocus())
            SetFocus(w);
        int wx = 0, wy = 0;
        ToWidget(w, x, y, &wx, &wy);
        w->MouseDown(wx, wy, clickCount);
    }
    return true;
}

bool WidgetManager::MouseUp(int x, int y, int clickCount)
{
    int bit = ButtonBit(clickCount);
    mActualDownButtons &= ~bit;
    if (mLastDownWidget && (mDownButtons & bit)) {
        Widget* w = mLastDownWidget;
        mDownButtons &= ~bit;
        if (mDownButtons == 0)
            mLastDownWidget = nullptr;
        int wx = 0, wy = 0;
        ToWidget(w, x, y, &wx, &wy);
        w->MouseUp(wx, wy, clickCount);
    }
    MouseMove(x, y);
    return true;
}

bool WidgetManager::MouseExit(int /*x*/, int /*y*/)
{
    mMouseIn = false;
    SetOverWidget(nullptr);
    return true;
}

void WidgetManager::MouseWheel(int delta)
{
    if (mFocusWidget)
        mFocusWidget->MouseWheel(delta);
}

bool WidgetManager::KeyDown(KeyCode key)
{
    if (key >= 0 && key < KEYCODE_COUNT)
        mKeyDown[key] = true;
    if (mFocusWidget)
        mFocusWidget->KeyDown(key);
    return true;
}

bool WidgetManager::KeyUp(KeyCode key)
{
    if (key >= 0 && key < KEYCODE_COUNT)
        mKeyDown[key] = false;
    if (key == KEYCODE_TAB && mKeyDown[KEYCODE_CONTROL])
        return true;
    if (mFocusWidget)
        mFocusWidget->KeyUp(key);
    return true;
}

bool WidgetManager::KeyChar(char c)
{
    if (c == '\t' && mKeyDown[KEYCODE_CONTROL]) {
        if (mDefaultTab)
            mDefaultTab->KeyChar(c);
        return true;
    }
    if (mFocusWidget)
        mFocusWidget->KeyChar(c);
    return true;
}

void WidgetManager::GotFocus()
{
    mHasFocus = true;
    if (mFocusWidget)
        mFocusWidget->GotFocus();
}

void WidgetManager::LostFocus()
{
    mHasFocus = false;
    for (int key = 0; key < KEYCODE_COUNT; ++key) {
        if (!mKeyDown[key])
            continue;
        mKeyDown[key] = false;
        if (mFocusWidget)
            mFocusWidget->KeyUp(static_cast<KeyCode>(key));
    }
    if (mFocusWidget)
        mFocusWidget->LostFocus();
}

void WidgetManager::DoMouseUps()
{
    static const int kClickCounts[] = {1, -1, 3};
    Widget* w = mLastDownWidget;
    int buttons = mDownButtons;
    mLastDownWidget = nullptr;
    mDownButtons = 0;
    mActualDownButtons &= ~buttons;
    if (!w)
        return;
    for (int clickCount : kClickCounts) {
        if (!(buttons & ButtonBit(clickCount)))
            continue;
        int wx = 0, wy = 0;
        ToWidget(w, mLastMouseX, mLastMouseY, &wx, &wy);
        w->MouseUp(wx, wy, clickCount);
    }
}

} // namespace Plix
