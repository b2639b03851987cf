/*
 * Builds a sandwich dish from its stacked ingredients. The counter map fixes which types it
 * accepts, and IsItemValid rejects repeats of single-use parts. SortItems gives each child a layer
 * so repeated ingredients keep their order, and ArrangeItems then places the sorted children from
 * the bottom up.
 */
#include "game/items/SandwichItem.h"

#include "game/items/ItemCatalogue.h"

namespace Plix {

namespace {
const ItemType kTypes[] = {IT_BottomBun, IT_BeefPatty, IT_ChickenPatty, IT_Cheese,  IT_Lettuce, IT_Tomato,
                           IT_Bacon,     IT_TopBun,    IT_Ketchup,      IT_Mustard, IT_Ranch};
const ItemType kNoMultiples[] = {IT_BottomBun, IT_EggFried, IT_Lettuce, IT_Tomato,
                                 IT_TopBun,    IT_Ketchup,  IT_Mustard, IT_Ranch};

bool IsCondiment(ItemType t)
{
    return t == IT_Ketchup || t == IT_Mustard || t == IT_Ranch;
}
} // namespace

ItemCounterMap SandwichItem::mIngredientMap(kTypes, 11, nullptr, 0);

SandwichItem::SandwichItem() : ComplexItem(IT_Sandwich, mIngredientMap)
{
    mPowerupDY = 10;
}

bool SandwichItem::IsItemValid()
{
    // Only the 8 types in kNoMultiples must not repeat; patties, cheese and bacon may appear
    // several times.
    return !mCounter.HasMultiplesOfType(kNoMultiples, 8);
}

void SandwichItem::SortItems()
{
    mCounter.ClearCheck();
    for (SmartPtr<Item>& child : mItems) {
        int occurrence = mCounter.IncCheckCount(child->mType);
        // A copy of a type is raised by 20 layers for each earlier copy. With an occurrence of 2,
        // a second beef patty gets GetLayer(IT_BeefPatty) + 20, so copies stay apart in the sort.
        child->mInternalLayer = GetLayer(child->mType) + 20 * (occurrence > 0 ? occurrence - 1 : 0);
    }
    SortItemsByInternalLayer();
}

void SandwichItem::ArrangeItems()
{
    int y = 0;
    Item* last = nullptr;
    for (SmartPtr<Item>& child : mItems) {
        // Condiments come after the stack in the sorted list, and ArrangeCondiments places them
        // relative to the top stacked child.
        if (IsCondiment(child->mType))
            break;
        ItemType below = last != nullptr ? last->mType : IT_None;
        if (child->mType == IT_Cheese && (below == IT_BeefPatty || below == IT_ChickenPatty || below == IT_EggFried))
            child->SetDisplayType(IT_CheeseMelt);
        else
            child->SetDisplayType(child->mType);
        // Two bacon strips in a row overlap by 5 pixels.
        if (child->mType == IT_Bacon && below == IT_Bacon)
            y -= 5;
        TPoint<int> adjust = GetItemAdjust(child->mDisplayType);
        PlaceChild(child.get(), adjust.mX, y + adjust.mY);
        y -= GetItemDY(child->mDisplayType);
        last = child.get();
    }
    if (last != nullptr)
        ArrangeCondiments(last);
}

int SandwichItem::GetHeightFromOrigin()
{
    if (mItems.empty())
        return 0;
    Item* last = mItems.back().get();
    // Gives the top child's height plus how far it sits above the origin: a top child at y -40
    // that reports 12 gives 52.
    return static_cast<int>(static_cast<float>(last->GetHeightFromOrigin()) - last->mPos.y);
}

} // namespace Plix
