// A node of the widget tree: a rectangle (relative to its parent) holding
// child widgets in drawing order, the last one on top.
#pragma once

#include <list>

#include "foundation/Rect.h"

namespace Plix {

class Widget;
class WidgetManager;
class Graphics;

class WidgetContainer {
public:
    typedef std::list<Widget*> WidgetList;

    WidgetList mWidgets;           // children, bottom first; not owned
    WidgetManager* mWidgetManager; // the manager of the tree this node is in, or null
    WidgetContainer* mParent;      // null for the manager and for widgets outside the tree
    int mX;
    int mY;
    int mWidth;
    int mHeight;
    bool mDirty; // must be drawn again

public:
    WidgetContainer();
    WidgetContainer(const WidgetContainer&) = delete;
    WidgetContainer& operator=(const WidgetContainer&) = delete;
    // Children are not deleted; they are only detached.
    virtual ~WidgetContainer();

    TRect<int> GetRect() const { return TRect<int>(mX, mY, mWidth, mHeight); }

    // Appends the widget on top of the other children (taking it out of a
    // former parent first).
    virtual void AddWidget(Widget* widget);
    // Takes the widget out of the tree; the manager forgets every reference it
    // holds to the widget or its children. A widget that is not a child is ignored.
    virtual void RemoveWidget(Widget* widget);
    bool HasWidget(Widget* widget) const;

    virtual void MarkDirty();
    // Marks this node and every widget below it dirty.
    virtual void MarkAllDirty();
    // Whether this node or any widget below it is dirty.
    bool IsDirtyTree() const;

    // The deepest visible, mouse-visible widget at the position (in this
    // node's coordinates), searched from the top child down; null when none.
    // The position in that widget's coordinates is stored when asked for.
    virtual Widget* GetWidgetAt(int x, int y, int* widgetX, int* widgetY);

    // Position of a point of this node in the coordinates of the tree's root.
    int GetAbsX() const;
    int GetAbsY() const;

protected:
    // Sets the manager of a whole subtree.
    static void SetManager(WidgetContainer* node, WidgetManager* manager);
};

} // namespace Plix
