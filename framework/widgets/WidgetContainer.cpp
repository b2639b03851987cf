#include "widgets/WidgetContainer.h"

#include <algorithm>

#include "widgets/Widget.h"
#include "widgets/WidgetManager.h"

namespace Plix {

WidgetContainer::WidgetContainer()
    : mWidgetManager(nullptr), mParent(nullptr), mX(0), mY(0), mWidth(0), mHeight(0), mDirty(false)
{}

WidgetContainer::~WidgetContainer()
{
    // Detach the children so that none points here (a widget leaves its own
    // parent in its destructor).
    while (!mWidgets.empty())
        RemoveWidget(mWidgets.front());
}

void WidgetContainer::AddWidget(Widget* widget)
{
    if (!widget || widget == this)
        return;
    if (widget->mParent)
        widget->mParent->RemoveWidget(widget);
    mWidgets.push_back(widget);
    widget->mParent = this;
    SetManager(widget, mWidgetManager);
    widget->MarkDirty();
}

void WidgetContainer::RemoveWidget(Widget* widget)
{
    WidgetList::iterator it = std::find(mWidgets.begin(), mWidgets.end(), widget);
    if (it == mWidgets.end())
        return;
    if (widget->mWidgetManager)
        widget->mWidgetManager->DisableWidget(widget);
    mWidgets.erase(it);
    widget->mParent = nullptr;
    SetManager(widget, nullptr);
    MarkDirty();
}

bool WidgetContainer::HasWidget(Widget* widget) const
{
    return std::find(mWidgets.begin(), mWidgets.end(), widget) != mWidgets.end();
}

void WidgetContainer::MarkDirty()
{
    mDirty = true;
}

void WidgetContainer::MarkAllDirty()
{
    MarkDirty();
    for (Widget* w : mWidgets)
        w->MarkAllDirty();
}

bool WidgetContainer::IsDirtyTree() const
{
    if (mDirty)
        return true;
    for (const Widget* w : mWidgets)
        if (w->IsDirtyTree())
            return true;
    return false;
}

Widget* WidgetContainer::GetWidgetAt(int x, int y, int* widgetX, int* widgetY)
{
    for (WidgetList::reverse_iterator it = mWidgets.rbegin(); it != mWidgets.rend(); ++it) {
        Widget* w = *it;
        if (!w->mVisible || !w->Contains(x, y))
            continue;
        int cx = x - w->mX;
        int cy = y - w->mY;
        Widget* child = w->GetWidgetAt(cx, cy, widgetX, widgetY);
        if (child)
            return child;
        if (!w->mMouseVisible)
            continue;
        if (widgetX)
            *widgetX = cx;
        if (widgetY)
            *widgetY = cy;
        return w;
    }
    return nullptr;
}

int WidgetContainer::GetAbsX() const
{
    int x = 0;
    for (const WidgetContainer* c = this; c; c = c->mParent)
        x += c->mX;
    return x;
}

int WidgetContainer::GetAbsY() const
{
    int y = 0;
    for (const WidgetContainer* c = this; c; c = c->mParent)
        y += c->mY;
    return y;
}

void WidgetContainer::SetManager(WidgetContainer* node, WidgetManager* manager)
{
    node->mWidgetManager = manager;
    for (Widget* w : node->mWidgets)
        SetManager(w, manager);
}

} // namespace Plix
