/*
 * Keeps one empty prototype per dish kind and uses them to merge two items. Init builds the
 * prototypes in order of preference, then DetermineComplexInsert records for each kind which
 * earlier kinds it may take in whole. CombineItems first lets an existing dish take the other item
 * in, and failing that asks the prototypes in order to start a new dish from both. With testOnly
 * set it only reports whether either step would succeed.
 */
#include "game/items/ItemCombiner.h"

#include "game/items/BreakfastItem.h"
#include "game/items/BreakfastSandwichItem.h"
#include "game/items/BreakfastSideItem.h"
#include "game/items/CerealItem.h"
#include "game/items/ClownPlate.h"
#include "game/items/DessertItem.h"
#include "game/items/DinnerItem.h"
#include "game/items/FryItem.h"
#include "game/items/ItemInfo.h"
#include "game/items/MugItem.h"
#include "game/items/PizzaItem.h"
#include "game/items/SaladItem.h"
#include "game/items/SandwichItem.h"
#include "game/items/SnackItem.h"
#include "game/items/SoupItem.h"
#include "game/items/SundaeItem.h"
#include "game/items/ToasterItem.h"

namespace Plix {

ItemCombiner gItemCombiner;

void ItemCombiner::Init()
{
    // Clearing first keeps a repeated Init from doubling the list. The order below matters:
    // CanStartComplexItem takes the first prototype that accepts, and a kind can list only earlier
    // kinds as inserts.
    mPrototypes.clear();
    mPrototypes.push_back(new SandwichItem());
    mPrototypes.push_back(new SaladItem());
    mPrototypes.push_back(new FryItem());
    mPrototypes.push_back(new SnackItem());
    mPrototypes.push_back(new BreakfastSideItem());
    mPrototypes.push_back(new DessertItem());
    mPrototypes.push_back(new BreakfastSandwichItem());
    mPrototypes.push_back(new BreakfastItem());
    mPrototypes.push_back(new SundaeItem());
    mPrototypes.push_back(new DinnerItem());
    mPrototypes.push_back(new PizzaItem(false));
    mPrototypes.push_back(new SoupItem());
    mPrototypes.push_back(new CerealItem());
    mPrototypes.push_back(new ToasterItem());
    mPrototypes.push_back(new MugItem());
    mPrototypes.push_back(new ClownPlate());
    DetermineComplexInsert();
}

bool ItemCombiner::HasMultipleCommonItems(ItemCounterMap* a, ItemCounterMap* b)
{
    int common = 0;
    bool conveyor = false;
    for (ItemType type : a->mTypes) {
        if (b->IndexOf(type) < 0)
            continue;
        ++common;
        if (GetItemInfo(type).mConveyor)
            conveyor = true;
    }
    // At least two shared types are needed, and at least one of them must be a conveyor item.
    return common >= 2 && conveyor;
}

void ItemCombiner::DetermineComplexInsert()
{
    for (auto& proto : mPrototypes)
        proto->mCounter.mMap->mComplexInserts.clear();
    for (size_t i = 0; i < mPrototypes.size(); ++i) {
        ItemCounterMap* mapI = mPrototypes[i]->mCounter.mMap;
        // Only j < i is tried, so SandwichItem, the first kind, lists nothing, while ClownPlate,
        // the last, may list any of the fifteen kinds before it.
        for (size_t j = 0; j < i; ++j) {
            ItemCounterMap* mapJ = mPrototypes[j]->mCounter.mMap;
            if (HasMultipleCommonItems(mapI, mapJ))
                mapI->mComplexInserts.push_back(mPrototypes[j]->mType);
        }
    }
}

ItemCounterMap* ItemCombiner::GetItemCounterMapByType(ItemType kind)
{
    for (auto& proto : mPrototypes)
        if (proto->mType == kind)
            return proto->mCounter.mMap;
    return nullptr;
}

bool ItemCombiner::CanStartComplexItem(Item* a, Item* b, SmartPtr<ComplexItem>* out)
{
    for (auto& proto : mPrototypes)
        if (proto->TestCanStartComplex(a, b, out))
            return true;
    return false;
}

SmartPtr<Item> ItemCombiner::ConstructForLevel(ItemType type)
{
    // A complex type with no prototype falls back to a plain Item, like every other type.
    if (type >= ITEM_FIRST_COMPLEX && type <= ITEM_LAST_COMPLEX)
        for (auto& proto : mPrototypes)
            if (proto->mType == type)
                return SmartPtr<Item>(proto->ConstructForLevel());
    return SmartPtr<Item>(new Item(type));
}

bool ItemCombiner::CombineItems(Item* a, Item* b, bool testOnly, SmartPtr<Item>* out)
{
    if (a == nullptr || b == nullptr)
        return false;
    // Sort key and position come from b before the roles swap, so the result takes b's place even
    // when a is the dish that absorbs b. If both are dishes, b stays the base.
    int sortKey = b->mSortKey;
    PlixVector2 pos = b->mPos;

    Item* base = b;
    Item* addition = a;
    if (a->IsComplex() && !b->IsComplex()) {
        base = a;
        addition = b;
    }

    if (base->IsComplex()) {
        ComplexItem* dish = static_cast<ComplexItem*>(base);
        // A dish that cannot take the addition does not end the call; control falls through to
        // starting a new dish from both items.
        if (testOnly) {
            if (dish->CheckAddToItemCounter(addition, true))
                return true;
        } else {
            if (dish->AddItem(addition, true)) {
                dish->mSortKey = sortKey;
                dish->SetPos(pos.x, pos.y);
                if (out != nullptr)
                    *out = dish;
                return true;
            }
        }
    }

    SmartPtr<ComplexItem> created;
    // In test mode out is null, so no dish is built. Otherwise the new dish takes both items in
    // one batch, base first.
    if (!CanStartComplexItem(addition, base, testOnly ? nullptr : &created))
        return false;
    if (!testOnly && created.get() != nullptr) {
        created->mSortKey = sortKey;
        created->SetPos(pos.x, pos.y);
        created->BeginAddMultiple();
        created->AddItem(base, false);
        created->AddItem(addition, false);
        created->EndAddMultiple(false);
        if (out != nullptr)
            *out = created.get();
    }
    return true;
}

bool CombineItems(Item* a, Item* b, bool testOnly, SmartPtr<Item>* out)
{
    return gItemCombiner.CombineItems(a, b, testOnly, out);
}

} // namespace Plix
