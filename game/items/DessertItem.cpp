/*
 * Defines the dessert dish. A fixed list of allowed parts feeds the shared ingredient map,
 * IsItemValid limits the mix, and ArrangeItems stacks the parts upward from the plate.
 * CreateDessert builds a plated dessert.
 */
#include "game/items/DessertItem.h"

#include "game/items/DishLayout.h"

namespace Plix {

namespace {
const ItemType kTypes[] = {IT_PlateEntreeSmall, IT_ApplePie,       IT_CarrotCake, IT_CheeseCake,  IT_CherryPie,
                           IT_ChocolateCake,    IT_StrawberryCake, IT_WhipCream,  IT_Blueberries, IT_Strawberries};
const ItemType kCakes[] = {IT_ApplePie,  IT_CarrotCake,    IT_CheeseCake,
                           IT_CherryPie, IT_ChocolateCake, IT_StrawberryCake};
const ItemType kBerries[] = {IT_Blueberries, IT_Strawberries};
} // namespace

ItemCounterMap DessertItem::mIngredientMap(kTypes, 10, nullptr, 0);

DessertItem::DessertItem() : ComplexItem(IT_Dessert, mIngredientMap)
{
    mPowerupDY = 10;
}

bool DessertItem::IsItemValid()
{
    // Valid only with no part twice, at most one of the six cakes or pies, and at most one kind of
    // berry.
    return !mCounter.HasMultiples() && mCounter.GetCountOfTypes(kCakes, 6) <= 1 &&
           mCounter.GetCountOfTypes(kBerries, 2) <= 1;
}

void DessertItem::ArrangeItems()
{
    int y = 0;
    for (SmartPtr<Item>& child : mItems) {
        if (child->mType == IT_PlateEntreeSmall)
            child->SetDisplayType(IT_PlateEntreeSmall);
        TPoint<int> adjust = GetItemAdjust(child->mDisplayType);
        PlaceChild(child.get(), adjust.mX, y + adjust.mY);
        // Each child sits above the previous one by its display type's height, so y falls as the
        // stack grows.
        y -= GetItemDY(child->mDisplayType);
    }
}

SmartPtr<ComplexItem> DessertItem::CreateDessert(ItemType dessert)
{
    SmartPtr<ComplexItem> dish = new DessertItem();
    dish->AddIngredient(IT_PlateEntreeSmall, false);
    dish->AddIngredient(dessert, false);
    return dish;
}

} // namespace Plix
