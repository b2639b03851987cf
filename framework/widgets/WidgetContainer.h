// A node of the widget tree: a rectangle in its parent's coordinates holding
// child widgets in z-order (the first is drawn first, the last is on top and
// hit first). It carries the update, draw and hit-test traversals and decides
// what has to be redrawn when one widget changes.
#pragma once

#include <list>
#include <vector>

#include "framework/foundation/Point.h"
#include "framework/foundation/Rect.h"
#include "framework/widgets/WidgetFlags.h"

namespace Plix {

class Graphics;
class Widget;
class WidgetManager;

class WidgetContainer {
public:
    typedef std::list<Widget*> WidgetList;

    WidgetList mWidgets;                  // children, bottom first; not owned
    WidgetManager* mWidgetManager;        // the manager of the tree this node is in, or null
    WidgetContainer* mParent;             // null for the root and for widgets outside a tree
    bool mUpdateIteratorModified;         // the running update loop's position was moved on already
    WidgetList::iterator mUpdateIterator; // position of the running update loop
    int mLastWMUpdateCount;               // the manager's update count at this node's last Update
    int mUpdateCnt;                       // Update calls (on the manager: the frame count)
    bool mDirty;                          // must be drawn again
    int mX;
    int mY;
    int mWidth;
    int mHeight;
    bool mHasAlpha;           // translucent: what lies under it is redrawn with it
    bool mClip;               // drawing is clipped to the bounds while WF_CLIP is in force
    FlagsMod mWidgetFlagsMod; // applied to the flags of this node and everything inside it
    int mPriority;            // deferred overlays of a lower priority are drawn before it
    int mZOrder;              // z-order band among the siblings
    bool mDrawChildren;       // DrawAll draws the children
    bool mMouseChildren;      // the children can be hit by the mouse

public:
    WidgetContainer();
    WidgetContainer(const WidgetContainer&) = delete;
    WidgetContainer& operator=(const WidgetContainer&) = delete;
    // Children are neither removed from the manager nor deleted; they are
    // only detached from this node.
    virtual ~WidgetContainer();

    virtual TRect<int> GetRect();
    // Overlap with a sibling; touching edges do not intersect.
    virtual bool Intersects(WidgetContainer* other);

    virtual void AddWidget(Widget* widget);
    virtual void RemoveWidget(Widget* widget);
    virtual bool HasWidget(Widget* widget);
    virtual void DisableWidget(Widget* widget);
    virtual void RemoveAllWidgets(bool doDelete = false, bool recursive = false);
    virtual void SetFocus(Widget* widget);
    // Whether a is drawn before b in this subtree (a container before its children).
    virtual bool IsBelow(Widget* a, Widget* b);
    virtual void MarkAllDirty();
    virtual void BringToFront(Widget* widget);
    virtual void BringToBack(Widget* widget);
    virtual void PutBehind(Widget* widget, Widget* ref);
    virtual void PutInfront(Widget* widget, Widget* ref);
    // Position in manager (window) coordinates.
    virtual TPoint<int> GetAbsPos();

    virtual void MarkDirty();
    // Marks dirty and has the area under this node redrawn as well.
    virtual void MarkDirtyFull();
    virtual void MarkDirtyFull(WidgetContainer* child);
    virtual void MarkDirty(WidgetContainer* child);

    virtual void AddedToManager(WidgetManager* manager);
    virtual void RemovedFromManager(WidgetManager* manager);

    virtual void Update();
    virtual void UpdateAll(ModalFlags* flags);
    virtual void UpdateF(float frac);
    virtual void UpdateFAll(ModalFlags* flags, float frac);
    virtual void Draw(Graphics* g);
    // g is translated so that (0, 0) is this node's top-left corner.
    virtual void DrawAll(ModalFlags* flags, Graphics* g);
    virtual void SysColorChangedAll();
    virtual void SysColorChanged();

    // Hit test from this node; (x, y) in its coordinates. found is set exactly
    // when a widget is returned; widgetX and widgetY (each may be null) get the
    // point in that widget's coordinates.
    Widget* GetWidgetAtHelper(int x, int y, int flags, bool* found, int* widgetX, int* widgetY);

protected:
    // Inserts the widget (not in the list) walking from pos by z-order band.
    void InsertWidgetHelper(WidgetList::iterator pos, Widget* widget);
    bool IsBelowHelper(WidgetContainer* node, Widget* a, Widget* b, bool* found);
    // Unlinks a child, moving every running update loop's position past it.
    void UnlinkWidget(WidgetList::iterator pos);

private:
    // A running update loop that another loop over the same children
    // interrupted (a nested main-loop step inside an update); its position
    // is kept valid through removals as well.
    struct SavedUpdatePos {
        WidgetList::iterator mIt;
        bool mModified;
    };
    std::vector<SavedUpdatePos*> mSavedUpdatePos;

    template <class Visit> void UpdateChildren(ModalFlags* flags, Visit visit);
};

} // namespace Plix
