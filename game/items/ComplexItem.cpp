/*
 * Holds a dish's parts as child items and keeps an ItemCounter of their types over the dish
 * class's ingredient map. AddItem counts a new part, optionally validating through IsItemValid,
 * moves it (or a whole dish's children) in, and FinishAdd then re-sorts and re-lays out through
 * the class's overrides. BeginAddMultiple and EndAddMultiple defer that finish until the outermost
 * batch ends. Drawing translates to the dish position so child positions stay dish-relative.
 */
#include "game/items/ComplexItem.h"

#include "framework/graphics/Graphics.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemInfo.h"

#include <algorithm>

namespace Plix {

ComplexItem::ComplexItem(ItemType kind, ItemCounterMap& map)
    : Item(kind), mCounter(map), mFlashType(IT_None), mFlashTime(0), mNewItemFade(0), mDrawOwnPowerups(true),
      mBatchDepth(0), mPendingFinish(false)
{}

ComplexItem::~ComplexItem() {}

Item* ComplexItem::AppendChild(Item* child)
{
    child->mInComplex = true;
    child->mNewFade = false;
    mItems.push_back(SmartPtr<Item>(child));
    return child;
}

bool ComplexItem::AddItem(Item* item, bool validate)
{
    if (item == nullptr)
        return false;
    // With validate, the counts change only if IsItemValid accepts the result. Without it, the
    // item is counted when the map allows and is appended either way.
    if (validate) {
        if (!CheckAddToItemCounter(item, false))
            return false;
    } else {
        AddToItemCounter(item);
    }
    // A merged dish gives up its children, not itself; the loop works on a copy of its child list.
    if (item->IsComplex()) {
        ComplexItem* dish = static_cast<ComplexItem*>(item);
        std::vector<SmartPtr<Item>> children = dish->mItems;
        for (SmartPtr<Item>& child : children)
            AppendChild(child.get());
    } else {
        AppendChild(item);
    }
    mPendingFinish = true;
    TakePowerupsFrom(item);
    // Outside a batch the finish runs at once; inside one, EndAddMultiple runs it once when the
    // outermost batch closes.
    if (mBatchDepth == 0) {
        mPendingFinish = false;
        FinishAdd();
    }
    return true;
}

bool ComplexItem::AddIngredient(ItemType type, bool bubbles)
{
    SmartPtr<Item> item = new Item(type);
    if (bubbles)
        item->CreateBubbles();
    return AddItem(item.get(), true);
}

void ComplexItem::InternalAddItemType(ItemType type)
{
    Item* child = AppendChild(new Item(type));
    child->mInternalLayer = GetLayer(type);
    mCounter.IncCount(type);
}

void ComplexItem::EndAddMultiple(bool force)
{
    // force collapses any nesting so this call finishes pending work: at depth 3 with force, depth
    // becomes 1, then 0, and FinishAdd runs.
    if (force)
        mBatchDepth = 1;
    if (mBatchDepth == 0)
        return;
    if (--mBatchDepth == 0 && mPendingFinish) {
        mPendingFinish = false;
        FinishAdd();
    }
}

void ComplexItem::FinishAdd()
{
    // Sorting must come before arranging, because the dish classes lay out children in list order
    // using looks set while sorting. The outline is dropped because the shape changes.
    DropOutline();
    SortItems();
    ArrangeItems();
}

void ComplexItem::Rebuild()
{
    // Re-adds every child without validation inside one batch, so counts are recomputed from the
    // current child types and sorting and layout run once.
    std::vector<SmartPtr<Item>> old;
    old.swap(mItems);
    mCounter.ClearItems();
    DropOutline();
    BeginAddMultiple();
    for (SmartPtr<Item>& child : old)
        AddItem(child.get(), false);
    EndAddMultiple(false);
}

bool ComplexItem::AddToItemCounter(Item* item)
{
    // Types on the map count one each, and a dish of the same class or an allowed class is merged
    // counter into counter. Anything else leaves the counts alone and returns false.
    if (mCounter.mMap->Counts(item->mType)) {
        mCounter.IncCount(item->mType);
        return true;
    }
    if (item->IsComplex()) {
        ComplexItem* dish = static_cast<ComplexItem*>(item);
        if (dish->mType == mType || mCounter.mMap->IsAllowedComplexInsert(dish->mType))
            return mCounter.AddCounter(dish->mCounter);
    }
    return false;
}

bool ComplexItem::CheckAddToItemCounter(Item* item, bool testOnly)
{
    // Counts the item on trial, asks IsItemValid, and takes the count back when only testing or
    // when invalid, so a false return leaves the counts unchanged.
    if (mCounter.mMap->Counts(item->mType)) {
        mCounter.IncCount(item->mType);
        bool valid = IsItemValid();
        if (testOnly || !valid)
            mCounter.DecCount(item->mType);
        return valid;
    }
    if (item->IsComplex()) {
        ComplexItem* dish = static_cast<ComplexItem*>(item);
        if (dish->mType == mType || mCounter.mMap->IsAllowedComplexInsert(dish->mType)) {
            // The check counts are saved and restored by hand around the snapshot, so a trial
            // merge never changes them.
            std::vector<int> savedCheck = mCounter.mCheck;
            int savedCheckTotal = mCounter.mCheckTotal;
            mCounter.MakeSnapshot();
            bool ok = mCounter.AddCounter(dish->mCounter);
            if (ok)
                ok = IsItemValid();
            if (testOnly || !ok)
                mCounter.RestoreSnapshot();
            mCounter.mCheck = savedCheck;
            mCounter.mCheckTotal = savedCheckTotal;
            return ok;
        }
    }
    return false;
}

bool ComplexItem::TestCanStartComplex(Item* a, Item* b, SmartPtr<ComplexItem>* out)
{
    // Uses this dish's counter as scratch for the pair and clears it before and after. On success,
    // a fresh dish of this class goes into out.
    if (mCounter.mTotal > 0)
        mCounter.ClearItems();
    bool ok = AddToItemCounter(a) && AddToItemCounter(b) && IsItemValid();
    mCounter.ClearItems();
    if (ok && out != nullptr)
        *out = Construct();
    return ok;
}

bool ComplexItem::HasAtLeastOneSameIngredient(Item* other)
{
    if (other == nullptr)
        return false;
    if (other->IsComplex()) {
        ComplexItem* dish = static_cast<ComplexItem*>(other);
        for (SmartPtr<Item>& child : mItems)
            if (dish->mCounter.GetCount(child->mType) > 0)
                return true;
        return false;
    }
    return mCounter.GetCount(other->mType) > 0;
}

bool ComplexItem::HasIngreidentWithPruneType(ItemType type, int category)
{
    for (SmartPtr<Item>& child : mItems)
        if (child->mType == type && child->mPruneCat == category)
            return true;
    return false;
}

Item* ComplexItem::GetItemByTypeReverse(ItemType type)
{
    // The counter check skips the scan when no such child exists; otherwise the last match in
    // layer order is returned.
    if (mCounter.GetCount(type) == 0)
        return nullptr;
    for (auto it = mItems.rbegin(); it != mItems.rend(); ++it)
        if ((*it)->mType == type)
            return it->get();
    return nullptr;
}

Item* ComplexItem::GetLastRealItem()
{
    // Children whose info marks them as icons are skipped.
    for (auto it = mItems.rbegin(); it != mItems.rend(); ++it)
        if (!GetItemInfo((*it)->mType).mIcon)
            return it->get();
    return nullptr;
}

Item* ComplexItem::GetFirstItem()
{
    return mItems.empty() ? nullptr : mItems.front().get();
}

ItemType ComplexItem::GetFirstItemType()
{
    return mItems.empty() ? IT_None : mItems.front()->mType;
}

ItemType ComplexItem::GetBaseIngredient()
{
    return GetFirstItemType();
}

void ComplexItem::EndNewItemFade()
{
    for (SmartPtr<Item>& child : mItems)
        child->mNewFade = false;
}

void ComplexItem::StartNewItemFade(Item* child)
{
    child->mNewFade = true;
    mNewItemFade = 0;
}

void ComplexItem::InitCounterCheck()
{
    mCounter.mCheck = mCounter.mCounts;
    mCounter.mCheckTotal = mCounter.mTotal;
    mCounter.mLastMissing = IT_None;
}

bool ComplexItem::SetFlashIngredient(ItemType type)
{
    mFlashType = type;
    // A flash lasts 100 updates; Update counts it down and cancels it while the dish is
    // highlighted.
    mFlashTime = type == IT_None ? 0 : 100;
    return type != IT_None;
}

bool ComplexItem::FlashMissingIngredient(Item* a, Item* b)
{
    ComplexItem* self;
    Item* other;
    // The complex one of the pair is treated as the dish, with a taking precedence when both are.
    if (a != nullptr && a->IsComplex()) {
        self = static_cast<ComplexItem*>(a);
        other = b;
    } else if (b != nullptr && b->IsComplex()) {
        self = static_cast<ComplexItem*>(b);
        other = a;
    } else {
        return false;
    }
    if (other == nullptr)
        return false;
    if (!other->IsComplex()) {
        // Against a plain item, the first child of a different type flashes; a dish holding only
        // that type flashes nothing.
        for (SmartPtr<Item>& child : self->mItems)
            if (child->mType != other->mType)
                return self->SetFlashIngredient(child->mType) || child->mType == IT_None;
        return false;
    }
    ComplexItem* dish = static_cast<ComplexItem*>(other);
    // Both check counters restart from the live counts. If self can use the other dish, self
    // flashes its unused piece; otherwise the other dish flashes the type self last found missing.
    self->InitCounterCheck();
    dish->InitCounterCheck();
    if (self->mCounter.CanUse(dish->mCounter, true))
        return self->SetFlashIngredient(self->mCounter.GetUnusedPiece());
    return dish->SetFlashIngredient(self->mCounter.mLastMissing);
}

void ComplexItem::Update()
{
    Item::Update();
    if (mFlashTime > 0) {
        if (mHilite)
            mFlashTime = 0;
        else
            --mFlashTime;
    }
}

void ComplexItem::DrawChildren(Graphics* g, bool hilite)
{
    for (SmartPtr<Item>& child : mItems) {
        if (hilite) {
            bool saved = child->mHilite;
            child->mHilite = true;
            child->Draw(g);
            child->mHilite = saved;
        } else if (child->mNewFade) {
            DrawChild(g, child.get());
        } else {
            child->Draw(g);
        }
    }
}

void ComplexItem::Draw(Graphics* g)
{
    int tx = static_cast<int>(mPos.x);
    int ty = static_cast<int>(mPos.y);
    g->Translate(tx, ty);

    Item* flashed = nullptr;
    // Blinks in 20-update phases: the child shows flashed while mFlashTime runs 99 to 80, 59 to 40
    // and 19 to 1.
    if (mFlashTime > 0 && (mFlashTime / 20) % 2 == 0) {
        // Shrimp flashes the first matching visible child; every other type flashes the last one,
        // the topmost in layer order.
        if (mFlashType == IT_Shrimp) {
            for (SmartPtr<Item>& child : mItems)
                if (child->mType == mFlashType && child->mDisplayType != IT_None) {
                    flashed = child.get();
                    break;
                }
        } else {
            for (auto it = mItems.rbegin(); it != mItems.rend(); ++it)
                if ((*it)->mType == mFlashType && (*it)->mDisplayType != IT_None) {
                    flashed = it->get();
                    break;
                }
        }
        if (flashed != nullptr) {
            flashed->mFlashOn = true;
            flashed->mInComplex = false;
            flashed->mNewFade = false;
        }
    }

    bool hilite = mHilite || mFlashOn;
    // Only a dish not nested in another draws an outline. Its bounding rectangle includes the dish
    // position, so the translation is subtracted back out.
    if (hilite && !mInComplex && CreateOutline()) {
        TRect<int> r = GetBoundingRectExact();
        DrawOutline(g, mOutline.get(), r.mX - tx, r.mY - ty, GetOutlineThickness(), mFlashOn);
        DrawChildren(g, true);
    } else {
        DrawChildren(g, false);
    }

    // The flashed child's flags are set back once all children are drawn.
    if (flashed != nullptr) {
        flashed->mInComplex = true;
        flashed->mNewFade = false;
        flashed->mFlashOn = false;
    }
    g->Translate(-tx, -ty);
    // Powerups are drawn after undoing the translation, at the dish position plus its powerup
    // offset.
    if (mDrawOwnPowerups && mNumPowerups > 0 && mShowPowerups && !mInComplex)
        DrawPowerups(g, static_cast<int>(mPos.x + static_cast<float>(mPowerupDX)),
                     static_cast<int>(mPos.y + static_cast<float>(mPowerupDY)));
}

void ComplexItem::DrawChild(Graphics* g, Item* child)
{
    // A fading child stays invisible until SetNewItemFade gives a positive alpha, then is drawn
    // tinted white at that alpha.
    if (mNewItemFade <= 0)
        return;
    g->SetColorizeImages(true);
    g->SetColor(Color(255, 255, 255, mNewItemFade));
    child->Draw(g);
    g->SetColorizeImages(false);
}

bool ComplexItem::CreateOutline()
{
    if (mOutline)
        return true;
    CreateOutlineGeneric();
    return mOutline != nullptr;
}

bool ComplexItem::HasCreateId(const std::string& id)
{
    if (Item::HasCreateId(id))
        return true;
    for (SmartPtr<Item>& child : mItems)
        if (child->HasCreateId(id))
            return true;
    return false;
}

void ComplexItem::ClearErrorFlash()
{
    Item::ClearErrorFlash();
    mFlashTime = 0;
    mFlashType = IT_None;
}

void ComplexItem::DebugArrange()
{
    DropOutline();
    ArrangeItems();
}

bool ComplexItem::CheckPixelCollision(int x, int y)
{
    // Converts to dish-local coordinates, matching child positions; hidden children never collide.
    int rx = static_cast<int>(static_cast<float>(x) - mPos.x);
    int ry = static_cast<int>(static_cast<float>(y) - mPos.y);
    for (SmartPtr<Item>& child : mItems)
        if (child->mDisplayType != IT_None && child->CheckPixelCollision(rx, ry))
            return true;
    return false;
}

bool ComplexItem::IsEqual(Item* other)
{
    if (other == nullptr)
        return false;
    // A dish equals another dish of its type only if their counts match. It equals a plain item
    // only when it holds exactly one child of that item's type.
    if (other->mType == mType) {
        if (!other->IsComplex())
            return false;
        return mCounter.IsEqual(static_cast<ComplexItem*>(other)->mCounter);
    }
    return mItems.size() == 1 && mItems.front()->mType == other->mType;
}

TRect<int> ComplexItem::GetBoundingRect()
{
    TRect<int> r;
    for (SmartPtr<Item>& child : mItems)
        if (child->mDisplayType != IT_None)
            r = r.Union(child->GetBoundingRect());
    r.mX += static_cast<int>(mPos.x);
    r.mY += static_cast<int>(mPos.y);
    return r;
}

int ComplexItem::GetHeightFromOrigin()
{
    // Each child's height from the dish origin is its own height minus its y, so a child at y -20
    // with height 15 gives 35; the result is never below 0.
    int best = 0;
    for (SmartPtr<Item>& child : mItems) {
        if (child->mDisplayType == IT_None)
            continue;
        int h = static_cast<int>(static_cast<float>(child->GetHeightFromOrigin()) - child->mPos.y);
        best = std::max(best, h);
    }
    return best;
}

int ComplexItem::GetPrice()
{
    int price = Item::GetPrice();
    for (SmartPtr<Item>& child : mItems)
        price += child->GetPrice();
    return price;
}

Item* ComplexItem::Duplicate()
{
    ComplexItem* copy = Construct();
    CopyTo(copy);
    copy->mCounter = mCounter;
    for (SmartPtr<Item>& child : mItems) {
        Item* dup = child->Duplicate();
        copy->mItems.push_back(SmartPtr<Item>(dup));
    }
    return copy;
}

void ComplexItem::SortItems()
{
    for (SmartPtr<Item>& child : mItems)
        child->mInternalLayer = GetLayer(child->mType);
    SortItemsByInternalLayer();
}

void ComplexItem::SortItemsByInternalLayer()
{
    // Stable, so children on the same layer keep their add order, such as two slices of toast.
    std::stable_sort(mItems.begin(), mItems.end(), [](const SmartPtr<Item>& a, const SmartPtr<Item>& b) {
        return a->mInternalLayer < b->mInternalLayer;
    });
}

void ComplexItem::ArrangeCondiments(Item* first)
{
    if (first == nullptr)
        return;
    ArrangeCondiments(first->mDisplayType, static_cast<int>(first->mPos.x), static_cast<int>(first->mPos.y));
}

void ComplexItem::ArrangeCondiments(ItemType type, int x, int y)
{
    // Lays ketchup, mustard and ranch in a row of 15-pixel steps, 8 above the type's condiment
    // icon point, from the last child leftward. With three, they land at +8, -7 and -22 from the
    // icon x, and the middle one sits 4 higher.
    int n = mCounter.GetCount(IT_Ketchup) + mCounter.GetCount(IT_Mustard) + mCounter.GetCount(IT_Ranch);
    if (n < 1)
        return;
    const ItemInfo& info = GetItemInfo(type);
    int rowY = y + info.mCondimentIconY - 8;
    int cx = x + info.mCondimentIconX - (n * 15) / 2 + (n - 1) * 15;
    int placed = 0;
    for (auto it = mItems.rbegin(); it != mItems.rend() && placed < n; ++it) {
        ItemType t = (*it)->mType;
        if (t != IT_Ketchup && t != IT_Mustard && t != IT_Ranch)
            continue;
        int cy = (n == 3 && placed == 1) ? rowY - 4 : rowY;
        PlaceChild(it->get(), cx, cy);
        cx -= 15;
        ++placed;
    }
}

} // namespace Plix
