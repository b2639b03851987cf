/*
 * Keeps a z-ordered list of child widgets, passes dirty marks up to the root and across
 * overlapping top-level widgets, and runs the recursive update, draw and hit-test traversals.
 * Children are held by raw pointer and are deleted only when RemoveAllWidgets is asked to. The
 * update loop keeps its position in mUpdateIterator, so UnlinkWidget can step it past a child
 * removed during an update. Nested loops save and restore that position through mSavedUpdatePos.
 * Each traversal carries a ModalFlags record that every node alters with its mWidgetFlagsMod and
 * restores when it finishes.
 */
#include "framework/widgets/WidgetContainer.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

namespace {

// Restores the two flag sets of a traversal record when a node's traversal
// ends, also when an update or draw throws. mOverModal stays as it is.
class ModalFlagsRestore {
public:
    // Copies the two flag sets at construction; the destructor writes them back, so a node's
    // changes reach only its own subtree.
    explicit ModalFlagsRestore(ModalFlags* flags)
        : mFlags(flags), mOverFlags(flags->mOverFlags), mUnderFlags(flags->mUnderFlags)
    {}
    ~ModalFlagsRestore()
    {
        mFlags->mOverFlags = mOverFlags;
        mFlags->mUnderFlags = mUnderFlags;
    }
    ModalFlagsRestore(const ModalFlagsRestore&) = delete;
    ModalFlagsRestore& operator=(const ModalFlagsRestore&) = delete;

private:
    ModalFlags* mFlags;
    int mOverFlags;
    int mUnderFlags;
};

} // namespace

WidgetContainer::WidgetContainer()
    : mWidgetManager(nullptr), mParent(nullptr), mUpdateIteratorModified(false), mUpdateIterator(mWidgets.end()),
      mLastWMUpdateCount(0), mUpdateCnt(0), mDirty(false), mX(0), mY(0), mWidth(0), mHeight(0), mHasAlpha(false),
      mClip(true), mPriority(0), mZOrder(0), mDrawChildren(true), mMouseChildren(true)
{}

WidgetContainer::~WidgetContainer()
{
    // Children that still point here are detached so that none refers to a
    // destroyed parent; they are not deleted.
    while (!mWidgets.empty())
        RemoveWidget(mWidgets.front());
}

TRect<int> WidgetContainer::GetRect()
{
    return TRect<int>(mX, mY, mWidth, mHeight);
}

bool WidgetContainer::Intersects(WidgetContainer* other)
{
    TRect<int> a = other->GetRect();
    TRect<int> b = GetRect();
    // Strict comparisons on both axes mean that rectangles sharing only an edge, such as (0, 0,
    // 10, 10) and (10, 0, 5, 5), do not intersect.
    return a.mX + a.mWidth > b.mX && a.mY + a.mHeight > b.mY && a.mX < b.mX + b.mWidth && a.mY < b.mY + b.mHeight;
}

void WidgetContainer::InsertWidgetHelper(WidgetList::iterator pos, Widget* widget)
{
    // Keeps the list sorted by ascending mZOrder, with later entries drawn over earlier ones. From
    // pos it skips lower bands; if it reaches the widget's own band it inserts before that entry,
    // otherwise it backs up over higher bands. With bands [0, 0, 1, 2], inserting a z of 1 from
    // the end lands just after the 1; inserting it from the beginning lands just before the 1.
    const int z = widget->mZOrder;
    WidgetList::iterator it = pos;
    while (it != mWidgets.end() && (*it)->mZOrder < z)
        ++it;
    if (it != mWidgets.end() && (*it)->mZOrder == z) {
        mWidgets.insert(it, widget);
        return;
    }
    // At the end or at a higher band: walk back over the higher bands.
    while (it != mWidgets.begin()) {
        WidgetList::iterator prev = std::prev(it);
        if ((*prev)->mZOrder <= z)
            break;
        it = prev;
    }
    mWidgets.insert(it, widget);
}

void WidgetContainer::UnlinkWidget(WidgetList::iterator pos)
{
    // The running update loop's position moves past the erased child, and the modified flag tells
    // that loop not to step again.
    if (pos == mUpdateIterator) {
        ++mUpdateIterator;
        mUpdateIteratorModified = true;
    }
    // Positions saved by interrupted outer loops get the same treatment, so none is left on the
    // erased entry.
    for (SavedUpdatePos* saved : mSavedUpdatePos) {
        if (saved->mIt == pos) {
            ++saved->mIt;
            saved->mModified = true;
        }
    }
    mWidgets.erase(pos);
}

void WidgetContainer::AddWidget(Widget* widget)
{
    // Null, the container itself and a child that is already present are all ignored.
    if (!widget || widget == this || HasWidget(widget))
        return;
    // A widget belongs to one container at a time.
    if (widget->mParent)
        widget->mParent->RemoveWidget(widget);
    // New children go to the front of their z band.
    InsertWidgetHelper(mWidgets.end(), widget);
    widget->mWidgetManager = mWidgetManager;
    widget->mParent = this;
    // Outside a manager only the pointer is copied, and no manager hooks run.
    if (mWidgetManager) {
        widget->AddedToManager(mWidgetManager);
        widget->MarkDirtyFull();
        mWidgetManager->RehupMouse();
    }
    MarkDirty();
}

void WidgetContainer::RemoveWidget(Widget* widget)
{
    WidgetList::iterator it = std::find(mWidgets.begin(), mWidgets.end(), widget);
    if (it == mWidgets.end())
        return;
    // Runs while the widget is still listed and its parent is still set, so it can mark its old
    // area dirty in this container.
    widget->WidgetRemovedHelper();
    widget->mParent = nullptr;
    // The removal may have changed the list (a hook removing a sibling).
    it = std::find(mWidgets.begin(), mWidgets.end(), widget);
    if (it != mWidgets.end())
        UnlinkWidget(it);
}

bool WidgetContainer::HasWidget(Widget* widget)
{
    return std::find(mWidgets.begin(), mWidgets.end(), widget) != mWidgets.end();
}

void WidgetContainer::DisableWidget(Widget* /*widget*/) {}

void WidgetContainer::RemoveAllWidgets(bool doDelete, bool recursive)
{
    // Each pass takes whatever child is currently at the front, so removals made by hooks do not
    // disturb the loop.
    while (!mWidgets.empty()) {
        Widget* widget = mWidgets.front();
        RemoveWidget(widget);
        // The child is detached before its own children are emptied, and deleted only after that,
        // so its destructor finds no parent.
        if (recursive)
            widget->RemoveAllWidgets(doDelete, true);
        if (doDelete)
            delete widget;
    }
}

void WidgetContainer::SetFocus(Widget* /*widget*/) {}

bool WidgetContainer::IsBelowHelper(WidgetContainer* node, Widget* a, Widget* b, bool* found)
{
    // Depth first, with each parent before its children: whichever of a or b is met first decides,
    // and the result is true when it is a. Earlier entries are drawn first, so true means a lies
    // below b. A container counts as below its own descendants, and the result is false if neither
    // is met.
    for (Widget* child : node->mWidgets) {
        if (child == a) {
            *found = true;
            return true;
        }
        if (child == b) {
            *found = true;
            return false;
        }
        bool result = IsBelowHelper(child, a, b, found);
        if (*found)
            return result;
    }
    return false;
}

bool WidgetContainer::IsBelow(Widget* a, Widget* b)
{
    bool found = false;
    return IsBelowHelper(this, a, b, &found);
}

void WidgetContainer::MarkAllDirty()
{
    MarkDirty();
    for (Widget* child : mWidgets) {
        // Setting the flag before recursing makes the child's MarkDirty stop early in this
        // container's MarkDirty(child), so the overlap scan is skipped.
        child->mDirty = true;
        child->MarkAllDirty();
    }
}

void WidgetContainer::BringToFront(Widget* widget)
{
    WidgetList::iterator it = std::find(mWidgets.begin(), mWidgets.end(), widget);
    if (it == mWidgets.end())
        return;
    // Unlinking first also repairs the position of any running update loop.
    UnlinkWidget(it);
    // Goes to the front of its z band, never past widgets in higher bands.
    InsertWidgetHelper(mWidgets.end(), widget);
    widget->OrderInManagerChanged();
}

void WidgetContainer::BringToBack(Widget* widget)
{
    WidgetList::iterator it = std::find(mWidgets.begin(), mWidgets.end(), widget);
    if (it == mWidgets.end())
        return;
    UnlinkWidget(it);
    // Goes to the back of its z band.
    InsertWidgetHelper(mWidgets.begin(), widget);
    widget->OrderInManagerChanged();
}

void WidgetContainer::PutBehind(Widget* widget, Widget* ref)
{
    WidgetList::iterator it = std::find(mWidgets.begin(), mWidgets.end(), widget);
    if (it == mWidgets.end())
        return;
    UnlinkWidget(it);
    // Looked up after the unlink. If ref is absent the search yields the end, which places the
    // widget as BringToFront would.
    WidgetList::iterator refIt = std::find(mWidgets.begin(), mWidgets.end(), ref);
    InsertWidgetHelper(refIt, widget);
    widget->OrderInManagerChanged();
}

void WidgetContainer::PutInfront(Widget* widget, Widget* ref)
{
    WidgetList::iterator it = std::find(mWidgets.begin(), mWidgets.end(), widget);
    if (it == mWidgets.end())
        return;
    UnlinkWidget(it);
    WidgetList::iterator refIt = std::find(mWidgets.begin(), mWidgets.end(), ref);
    // Stepping past ref puts the widget just after it, still subject to the z bands.
    if (refIt != mWidgets.end())
        ++refIt;
    InsertWidgetHelper(refIt, widget);
    widget->OrderInManagerChanged();
}

TPoint<int> WidgetContainer::GetAbsPos()
{
    if (!mParent)
        return TPoint<int>(mX, mY);
    // Sums positions up the parent chain: a child at (5, 5) in a parent at (100, 50) under a root
    // at (0, 0) is at (105, 55).
    return TPoint<int>(mX, mY) + mParent->GetAbsPos();
}

void WidgetContainer::MarkDirty()
{
    // Children report through their parent so that overlaps can be handled; only the root sets its
    // own flag here.
    if (mParent)
        mParent->MarkDirty(this);
    else
        mDirty = true;
}

void WidgetContainer::MarkDirtyFull()
{
    if (mParent)
        mParent->MarkDirtyFull(this);
    else
        mDirty = true;
}

void WidgetContainer::MarkDirty(WidgetContainer* child)
{
    // An already dirty child needs nothing more, which also ends the mutual marking between
    // overlapping widgets.
    if (child->mDirty)
        return;
    // Propagates upward first, so every ancestor is dirty too.
    MarkDirty();
    child->mDirty = true;
    // Overlaps are resolved among the top-level widgets only.
    if (mParent)
        return;
    // A widget with alpha shows what lies under it, so the full mark is needed.
    if (child->mHasAlpha) {
        MarkDirtyFull(child);
        return;
    }
    WidgetList::iterator it = std::find(mWidgets.begin(), mWidgets.end(), child);
    if (it == mWidgets.end())
        return;
    // Later visible siblings are drawn over the child, so each one that overlaps it is redrawn as
    // well.
    for (++it; it != mWidgets.end(); ++it) {
        Widget* above = *it;
        if (above->mVisible && above->Intersects(child))
            MarkDirty(above);
    }
}

void WidgetContainer::MarkDirtyFull(WidgetContainer* child)
{
    // No early return here, so a full mark always rescans the siblings, even for a child that is
    // already dirty.
    MarkDirtyFull();
    child->mDirty = true;
    if (mParent)
        return;
    WidgetList::iterator pos = std::find(mWidgets.begin(), mWidgets.end(), child);
    if (pos == mWidgets.end())
        return;

    // The child's area clipped to this top-level container's bounds. A child at (50, 50, 100, 100)
    // in an 800 by 600 container keeps its rectangle, and its corners (50, 50) and (149, 149) are
    // the points tested below.
    TRect<int> area = child->GetRect().Intersection(TRect<int>(0, 0, mWidth, mHeight));
    // Walks down through the earlier siblings, nearest first.
    for (WidgetList::iterator it = pos; it != mWidgets.begin();) {
        --it;
        Widget* below = *it;
        if (!below->mVisible)
            continue;
        // An opaque sibling that holds both corners hides everything under it, so it is the last
        // one marked.
        if (!below->mHasTransparencies && !below->mHasAlpha && below->Contains(area.mX, area.mY) &&
            below->Contains(area.mX + area.mWidth - 1, area.mY + area.mHeight - 1)) {
            // It covers the whole area: nothing under it shows.
            below->MarkDirty();
            break;
        }
        if (below->Intersects(child))
            MarkDirty(below);
    }
    // Then marks the overlapping visible siblings above, as MarkDirty does.
    for (WidgetList::iterator it = std::next(pos); it != mWidgets.end(); ++it) {
        Widget* above = *it;
        if (above->mVisible && above->Intersects(child))
            MarkDirty(above);
    }
}

void WidgetContainer::AddedToManager(WidgetManager* manager)
{
    // Each child gets the pointer before its own subtree is told.
    for (Widget* child : mWidgets) {
        child->mWidgetManager = manager;
        child->AddedToManager(manager);
        MarkDirty();
    }
}

void WidgetContainer::RemovedFromManager(WidgetManager* manager)
{
    for (Widget* child : mWidgets) {
        // A child that left already (its own removal ran first) is not told twice.
        if (child->mWidgetManager != manager)
            continue;
        // The manager drops the child from its input state before the child's subtree is told.
        manager->DisableWidget(child);
        child->RemovedFromManager(manager);
        child->mWidgetManager = nullptr;
    }
    // The popup command widget must not keep pointing at a removed container.
    if (manager->mPopupCommandWidget == this)
        manager->mPopupCommandWidget = nullptr;
}

void WidgetContainer::Update()
{
    ++mUpdateCnt;
}

void WidgetContainer::UpdateF(float /*frac*/) {}

void WidgetContainer::Draw(Graphics* /*g*/) {}

void WidgetContainer::SysColorChanged() {}

template <class Visit> void WidgetContainer::UpdateChildren(ModalFlags* flags, Visit visit)
{
    // An interrupted loop over these children (a nested main-loop step run
    // from inside an update) keeps its place here until this loop ends.
    struct Nest {
        WidgetContainer* mNode;
        SavedUpdatePos mOuter;
        explicit Nest(WidgetContainer* node) : mNode(node)
        {
            mOuter.mIt = node->mUpdateIterator;
            mOuter.mModified = node->mUpdateIteratorModified;
            node->mSavedUpdatePos.push_back(&mOuter);
        }
        ~Nest()
        {
            mNode->mSavedUpdatePos.pop_back();
            mNode->mUpdateIterator = mOuter.mIt;
            mNode->mUpdateIteratorModified = mOuter.mModified;
        }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;
    } nest(this);

    mUpdateIterator = mWidgets.begin();
    while (mUpdateIterator != mWidgets.end()) {
        // Cleared before each visit. If the visit unlinked the current child, UnlinkWidget has
        // already advanced the iterator and set this flag, so no second step is taken.
        mUpdateIteratorModified = false;
        Widget* child = *mUpdateIterator;
        // From the base modal widget onward, the remaining children are over the modal layer; the
        // restore object leaves mOverModal set.
        if (mWidgetManager && child == mWidgetManager->mBaseModalWidget)
            flags->mOverModal = true;
        visit(child);
        if (!mUpdateIteratorModified)
            ++mUpdateIterator;
    }
}

void WidgetContainer::UpdateAll(ModalFlags* flags)
{
    // The node's mWidgetFlagsMod alters the flags for itself and its subtree, and the restore
    // undoes this on return.
    ModalFlagsRestore restore(flags);
    flags->ModFlags(mWidgetFlagsMod);
    if (flags->GetFlags() & WF_MARK_DIRTY)
        MarkDirty();
    // Without a manager neither this node nor its children are updated.
    if (!mWidgetManager)
        return;
    // Update runs at most once per manager update count, so a second traversal within the same
    // count skips it.
    if ((flags->GetFlags() & WF_UPDATE) && mLastWMUpdateCount != mWidgetManager->mUpdateCnt) {
        mLastWMUpdateCount = mWidgetManager->mUpdateCnt;
        Update();
    }
    UpdateChildren(flags, [flags](Widget* child) { child->UpdateAll(flags); });
}

void WidgetContainer::UpdateFAll(ModalFlags* flags, float frac)
{
    ModalFlagsRestore restore(flags);
    flags->ModFlags(mWidgetFlagsMod);
    // Unlike UpdateAll, this runs with no manager check and no update-count guard.
    if (flags->GetFlags() & WF_UPDATE)
        UpdateF(frac);
    UpdateChildren(flags, [flags, frac](Widget* child) { child->UpdateFAll(flags, frac); });
}

void WidgetContainer::DrawAll(ModalFlags* flags, Graphics* g)
{
    // Before a node whose priority is above the lowest pending overlay priority draws, the manager
    // flushes the deferred overlays up to that priority.
    if (mWidgetManager && mPriority > mWidgetManager->mMinDeferredOverlayPriority)
        mWidgetManager->FlushDeferredOverlayWidgets(mPriority);

    ModalFlagsRestore restore(flags);
    flags->ModFlags(mWidgetFlagsMod);
    // g is already translated to this node, so the clip is the node's own bounds.
    if (mClip && (flags->GetFlags() & WF_CLIP))
        g->ClipRect(0, 0, mWidth, mHeight);

    // A leaf draws without saving state, since no child drawing follows.
    if (mWidgets.empty()) {
        if (flags->GetFlags() & WF_DRAW)
            Draw(g);
        return;
    }
    if (flags->GetFlags() & WF_DRAW) {
        // Push and Pop keep state changes made in Draw from reaching the children.
        g->PushState();
        Draw(g);
        g->PopState();
    }
    if (!mDrawChildren)
        return;
    for (WidgetList::iterator it = mWidgets.begin(); it != mWidgets.end(); ++it) {
        Widget* child = *it;
        if (!child->mVisible)
            continue;
        if (mWidgetManager && child == mWidgetManager->mBaseModalWidget)
            flags->mOverModal = true;
        // Each child draws on its own copy, translated to its position, so translations and clips
        // never leak to its siblings.
        Graphics copy(*g);
        copy.Translate(child->mX, child->mY);
        child->DrawAll(flags, &copy);
        // Cleared only for visible children after they have drawn; hidden children keep their
        // flag.
        child->mDirty = false;
    }
}

void WidgetContainer::SysColorChangedAll()
{
    SysColorChanged();
    for (Widget* child : mWidgets)
        child->SysColorChangedAll();
}

Widget* WidgetContainer::GetWidgetAtHelper(int x, int y, int flags, bool* found, int* widgetX, int* widgetY)
{
    *found = false;
    if (!mMouseChildren)
        return nullptr;
    const int f = mWidgetFlagsMod.Apply(flags);
    bool below = false;
    for (WidgetList::reverse_iterator it = mWidgets.rbegin(); it != mWidgets.rend(); ++it) {
        Widget* child = *it;
        const int cx = x - child->mX;
        const int cy = y - child->mY;
        int cf = child->mWidgetFlagsMod.Apply(f);
        // Once the base modal widget has been passed, the remaining children lie under it and
        // their flags go through mBelowModalFlagsMod.
        if (below && mWidgetManager)
            cf = mWidgetManager->mBelowModalFlagsMod.Apply(cf);
        if ((cf & WF_ALLOW_MOUSE) && child->mVisible) {
            bool inner = false;
            Widget* hit = child->GetWidgetAtHelper(cx, cy, cf, &inner, widgetX, widgetY);
            if (inner) {
                *found = true;
                return hit;
            }
            if (child->mMouseVisible) {
                // The inset rectangle is in this node's coordinates, while IsPointVisible takes
                // the child's own coordinates.
                TRect<int> r = child->GetInsetRect();
                if (x >= r.mX && y >= r.mY && x < r.mX + r.mWidth && y < r.mY + r.mHeight &&
                    child->IsPointVisible(cx, cy)) {
                    // Either output pointer may be null.
                    if (widgetX)
                        *widgetX = cx;
                    if (widgetY)
                        *widgetY = cy;
                    *found = true;
                    return child;
                }
            }
        }
        if (mWidgetManager && child == mWidgetManager->mBaseModalWidget)
            below = true;
    }
    return nullptr;
}

} // namespace Plix
