/*
 * Builds an inventory of what lies on the play field. AddItem files plain items per type as (item,
 * holder) pairs and files dishes per kind in a plain and a prep list. The Check methods answer
 * whether an order can be filled by removing the entries they use, so each check changes what
 * later checks see. Counts still lacking are recorded in mNeeded, or in mNeededWatched when the
 * watched item was used, and GetNeededItem draws one at random. With mCollectUsed set, every used
 * item is also kept in mUsedItems.
 */
#include "game/items/AvailableItems.h"

#include "game/items/ItemHelpers.h"
#include "framework/foundation/Common.h"
#include "game/items/ItemHelpers.h"
#include "game/items/ItemInfo.h"

namespace Plix {

AvailableItems::AvailableItems(Board* board)
    : mBoard(board), mWatchedItem(nullptr), mWatchedUsed(false), mCollectUsed(false), mPlainOnly(false), mMissing(false)
{
    Clear();
}

void AvailableItems::Clear()
{
    for (ItemList& list : mItemLists)
        list.clear();
    for (auto& lists : mComplexLists) {
        lists[0].clear();
        lists[1].clear();
    }
    mNeeded.clear();
    mNeededWatched.clear();
    mUsedItems.clear();
    mWatchedItem = nullptr;
}

void AvailableItems::AddItem(Item* item, ItemType asType, Item* holder)
{
    if (item == nullptr)
        return;
    // With mPlainOnly set, any item whose own type or filing type is above 90 is left out.
    if (mPlainOnly && (item->mType > 90 || (asType != IT_None && asType > 90)))
        return;
    if (!item->IsComplex()) {
        ItemType type = asType != IT_None ? asType : item->mType;
        if (type < 0 || type >= NUM_PLAIN)
            return;
        // Items without powerups go to the front, and the Check methods take from the front, so
        // these are used up before items carrying powerups.
        if (item->mNumPowerups == 0)
            mItemLists[type].push_front(std::make_pair(item, holder));
        else
            mItemLists[type].push_back(std::make_pair(item, holder));
        return;
    }
    ComplexItem* dish = static_cast<ComplexItem*>(item);
    // A toaster's children are filed under their toasted types with the toaster as holder, so
    // using one records the toaster rather than the child.
    if (dish->mType == IT_ToasterItem) {
        for (SmartPtr<Item>& child : dish->mItems)
            AddItem(child.get(), GetToastedType(child->mType), dish);
        return;
    }
    DishList* list = GetComplexListByType(dish->mType, dish->IsPrep());
    if (list != nullptr)
        AddComplexItem(dish, *list);
}

void AvailableItems::AddComplexItem(ComplexItem* dish, DishList& into)
{
    // The new dish goes before the first dish whose mCheckTotal is not above the new dish's
    // mTotal; InitCounterCheck is called on it before the insert.
    auto it = into.begin();
    while (it != into.end() && (*it)->mCounter.mCheckTotal > dish->mCounter.mTotal)
        ++it;
    dish->InitCounterCheck();
    into.insert(it, dish);
}

AvailableItems::DishList* AvailableItems::GetComplexListByType(ItemType kind, bool prep)
{
    // Kinds outside the complex range have no list; the second index is 1 for prep dishes and 0
    // for plain ones.
    if (kind < ITEM_FIRST_COMPLEX || kind > ITEM_LAST_COMPLEX)
        return nullptr;
    return &mComplexLists[kind - ITEM_FIRST_COMPLEX][prep ? 1 : 0];
}

bool AvailableItems::IsCompletelyAvailable(Item* order)
{
    // mMissing is reset here only, so it reports what this one call recorded; the entries this
    // check used stay removed even when the answer is false.
    mMissing = false;
    CheckCompletelyAvailable(order);
    return !mMissing;
}

void AvailableItems::CheckCompletelyAvailable(Item* order)
{
    if (order == nullptr)
        return;
    if (order->IsComplex()) {
        StandardCheckComplexCompletelyAvailable(static_cast<ComplexItem*>(order));
        return;
    }
    // Plain types above 152 are never looked up and never recorded as missing.
    if (order->mType > 152)
        return;
    ItemType t = order->mType;
    // Tries the type, then each simpler type in turn, until one is on hand or GetSimplerType
    // returns its input; at the end t is the last type of that chain.
    for (;;) {
        if (CheckAvailable(t))
            return;
        ItemType s = GetSimplerType(t, order->mType);
        if (s == t)
            break;
        t = s;
    }
    // A lacking type is recorded only when its info has mConveyor set.
    if (!GetItemInfo(t).mConveyor)
        return;
    mNeeded[t] += 1;
    mMissing = true;
}

void AvailableItems::UseDish(ComplexItem* dish)
{
    if (dish == mWatchedItem)
        mWatchedUsed = true;
    if (mCollectUsed)
        mUsedItems.push_back(SmartPtr<Item>(dish));
}

// Order of use: whole dishes of the order's own kind, then dishes of each insert kind, then plain
// items, then prep dishes and plain items again when ConvertCheckItemsToPrepItems reported a
// conversion. Any step that brings mCheckTotal to 0 ends the check.
void AvailableItems::StandardCheckComplexCompletelyAvailable(ComplexItem* order)
{
    mWatchedUsed = false;
    order->mCounter.InitCheck();
    ItemCounter& need = order->mCounter;

    DishList* own = GetComplexListByType(order->mType, false);
    if (own != nullptr && CheckCompletelyAvailableFromList(order, *own))
        return;
    // The insert kinds are taken from a copy of the vector.
    std::vector<ItemType> inserts = need.mMap->mComplexInserts;
    for (ItemType kind : inserts) {
        DishList* list = GetComplexListByType(kind, false);
        if (list != nullptr && CheckCompletelyAvailableFromList(order, *list))
            return;
    }

    bool conversion = order->ConvertCheckItemsToPrepItems(true);
    // Simpler types are tried here only when no conversion happened; otherwise the second pass
    // below tries them.
    CheckComplexCompletelyAvailable(order, !conversion);
    if (conversion && need.mCheckTotal != 0) {
        order->ConvertCheckItemsToPrepItems(false);
        DishList* prep = GetComplexListByType(order->mType, true);
        if (prep == nullptr || !CheckCompletelyAvailableFromList(order, *prep))
            CheckComplexCompletelyAvailable(order, true);
    }
    if (need.mCheckTotal == 0)
        return;
    // The rest goes to mNeededWatched when the watched item was used during this check, else to
    // mNeeded; mMissing is set only when the add reports an entry.
    bool added = need.AddToItemTypeCountMap(mWatchedUsed ? mNeededWatched : mNeeded);
    if (added)
        mMissing = true;
}

bool AvailableItems::CheckCompletelyAvailableFromList(ComplexItem* order, DishList& dishes)
{
    // An empty list answers false even when nothing more is needed.
    if (dishes.empty())
        return false;
    for (auto it = dishes.begin(); it != dishes.end();) {
        ComplexItem* dish = *it;
        if (order->mCounter.CanUse(dish->mCounter, false)) {
            UseDish(dish);
            it = dishes.erase(it);
            if (order->mCounter.mCheckTotal == 0)
                break;
        } else {
            ++it;
        }
    }
    return order->mCounter.mCheckTotal == 0;
}

void AvailableItems::CheckComplexCompletelyAvailable(ComplexItem* order, bool trySimpler)
{
    ItemCounter& need = order->mCounter;
    if (need.mCheck.size() < need.mCounts.size())
        need.mCheck.resize(need.mCounts.size(), 0);
    for (size_t i = 0; i < need.mMap->mTypes.size(); ++i) {
        ItemType type = need.mMap->mTypes[i];
        int& n = need.mCheck[i];
        CheckMultiAvailable(type, n, need.mCheckTotal);
        if (!trySimpler)
            continue;
        ItemType current = type;
        // Walks the simpler-type chain only while something is still needed and the type lies in
        // 92 to 152.
        while (n >= 1 && current >= 92 && current <= 152) {
            ItemType simpler = GetSimplerType(current, type);
            if (simpler == current)
                break;
            current = simpler;
            CheckMultiAvailable(current, n, need.mCheckTotal);
        }
    }
}

bool AvailableItems::CheckAvailable(ItemType type)
{
    if (type < 0 || type > 152 || mItemLists[type].empty())
        return false;
    std::pair<Item*, Item*> entry = mItemLists[type].front();
    // The holder is collected in place of the item when there is one.
    if (mCollectUsed)
        mUsedItems.push_back(SmartPtr<Item>(entry.second != nullptr ? entry.second : entry.first));
    mItemLists[type].pop_front();
    return true;
}

// Takes up to `need` entries from the front, lowering need and total by one for each. Example:
// need 3 with 2 entries on hand leaves need at 1 and lowers total by 2.
void AvailableItems::CheckMultiAvailable(ItemType type, int& need, int& total)
{
    if (need < 1 || type < 0 || type > 152)
        return;
    ItemList& list = mItemLists[type];
    while (need >= 1 && !list.empty()) {
        std::pair<Item*, Item*> entry = list.front();
        Item* used = entry.second != nullptr ? entry.second : entry.first;
        if (used == mWatchedItem)
            mWatchedUsed = true;
        if (mCollectUsed)
            mUsedItems.push_back(SmartPtr<Item>(used));
        list.pop_front();
        --need;
        --total;
    }
}

ItemType AvailableItems::GetNeededItem()
{
    // Watched needs take precedence whenever there are any.
    ItemTypeCountMap& map = mNeededWatched.empty() ? mNeeded : mNeededWatched;
    if (map.empty())
        return IT_None;
    // A uniform pick among the map's distinct types, whatever their counts; empty maps give
    // IT_None.
    int r = Rand() % static_cast<int>(map.size());
    auto it = map.begin();
    std::advance(it, r);
    return it->first;
}

bool AvailableItems::IsItemNeeded(ItemType type)
{
    auto it = mNeeded.find(type);
    if (it != mNeeded.end() && it->second > 0)
        return true;
    if (!mNeededWatched.empty()) {
        auto w = mNeededWatched.find(type);
        return w != mNeededWatched.end() && w->second >= 1;
    }
    return false;
}

} // namespace Plix
