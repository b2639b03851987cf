/*
 * Defines the fries dish: one container or side base plus dips. All parts are drawn at the origin,
 * and the dips are laid out by ArrangeCondiments from the first item.
 */
#include "game/items/FryItem.h"

namespace Plix {

namespace {
const ItemType kTypes[] = {
    IT_SmallSideCont, IT_LargeSideCont,   IT_SmallFries,      IT_SmallOnionRings, IT_SmallCurlyFries,
    IT_LargeFries,    IT_LargeOnionRings, IT_LargeCurlyFries, IT_Ketchup,         IT_Mustard,
    IT_Ranch};
const ItemType kBases[] = {IT_SmallSideCont,   IT_LargeSideCont,   IT_SmallFries,      IT_LargeFries,
                           IT_SmallOnionRings, IT_LargeOnionRings, IT_SmallCurlyFries, IT_LargeCurlyFries};
} // namespace

ItemCounterMap FryItem::mIngredientMap(kTypes, 11, nullptr, 0);

FryItem::FryItem() : ComplexItem(IT_FryItem, mIngredientMap) {}

bool FryItem::IsItemValid()
{
    // No part twice, and at most one of the eight containers or fried sides.
    return !mCounter.HasMultiples() && mCounter.GetCountOfTypes(kBases, 8) <= 1;
}

void FryItem::ArrangeItems()
{
    for (SmartPtr<Item>& child : mItems)
        PlaceChild(child.get(), 0, 0);
    ArrangeCondiments(GetFirstItem());
}

TRect<int> FryItem::ElementGetBoundsMinusFlair()
{
    if (mItems.empty())
        return ElementGetBounds();
    // The bounds come from the first child only, moved to the dish position.
    TRect<int> r = mItems.front()->GetBoundingRectExact();
    r.mX += static_cast<int>(mPos.x);
    r.mY += static_cast<int>(mPos.y);
    // When the dish has powerups and its first child has none, the rectangle grows 30 pixels in
    // height to make room for them.
    if (mNumPowerups > 0 && mItems.front()->mNumPowerups == 0)
        r.mHeight += 30;
    return r;
}

bool FryItem::CanCompareForErrorFlash(Item* other)
{
    // Dishes are compared for the error flash only when they share a base ingredient.
    return other != nullptr && other->GetBaseIngredient() == GetBaseIngredient();
}

} // namespace Plix
