/*
 * Builds a sundae: one ice cream base with single toppings. The look and anchor point of the
 * cherry, hot fudge and sprinkles depend on the base size and on the other toppings. IsItemValid
 * keeps the limits. ArrangeItems places toppings at named sub-points of their item info, measured
 * from the first child's origin, and condiments follow through ArrangeCondiments.
 */
#include "game/items/SundaeItem.h"

#include "game/items/DishLayout.h"

namespace Plix {

namespace {
const ItemType kTypes[] = {IT_SmallVanillaSundae,
                           IT_LargeVanillaSundae,
                           IT_SmallChocolateSundae,
                           IT_LargeChocolateSundae,
                           IT_SmallStrawberrySundae,
                           IT_LargeStrawberrySundae,
                           IT_Cherry,
                           IT_Sprinkles,
                           IT_HotFudge,
                           IT_Ketchup,
                           IT_Mustard,
                           IT_Ranch};
const ItemType kBases[] = {IT_SmallVanillaSundae,   IT_LargeVanillaSundae,    IT_SmallChocolateSundae,
                           IT_LargeChocolateSundae, IT_SmallStrawberrySundae, IT_LargeStrawberrySundae};
const ItemType kSingles[] = {IT_Cherry, IT_Sprinkles, IT_HotFudge, IT_Ketchup, IT_Mustard, IT_Ranch};
const ItemType kNeedBase[] = {IT_HotFudge, IT_Ketchup, IT_Mustard, IT_Ranch};
} // namespace

ItemCounterMap SundaeItem::mIngredientMap(kTypes, 12, nullptr, 0);

SundaeItem::SundaeItem() : ComplexItem(IT_SundaeItem, mIngredientMap) {}

bool SundaeItem::IsItemValid()
{
    // Each topping and dip may appear at most once.
    if (mCounter.HasMultiplesOfType(kSingles, 6))
        return false;
    int bases = mCounter.GetCountOfTypes(kBases, 6);
    if (bases > 1)
        return false;
    // Cherry and sprinkles may stand without a base, but hot fudge and dips need one.
    return bases > 0 || mCounter.GetCountOfTypes(kNeedBase, 4) == 0;
}

void SundaeItem::ArrangeItems()
{
    ItemType first = GetFirstItemType();
    // Anything other than a small base in first place counts as large, including an empty dish.
    bool large =
        !(first == IT_SmallVanillaSundae || first == IT_SmallChocolateSundae || first == IT_SmallStrawberrySundae);
    bool topped = mCounter.GetCount(IT_Sprinkles) > 0 || mCounter.GetCount(IT_HotFudge) > 0;
    bool fudge = mCounter.GetCount(IT_HotFudge) > 0;
    bool haveBase = false;
    TPoint<int> base(0, 0);
    for (SmartPtr<Item>& child : mItems) {
        ItemType t = child->mType;
        const char* point = nullptr;
        if (t == IT_Cherry) {
            // The cherry's sub-point name carries the base size and whether sprinkles or fudge lie
            // under it.
            point = topped ? (large ? "LargeWithTopping" : "SmallWithTopping") : (large ? "Large" : "Small");
        } else if (t == IT_HotFudge) {
            point = large ? "Large" : "Small";
            child->SetDisplayType(large ? IT_HotFudge : IT_HotFudge_SM);
        } else if (t == IT_Sprinkles) {
            // On fudge, sprinkles take their own look and anchor point.
            if (large) {
                point = fudge ? "LargeFudge" : "Large";
                child->SetDisplayType(fudge ? IT_Sprinkles_Fudge_LG : IT_Sprinkles_LG);
            } else {
                point = fudge ? "SmallFudge" : "Small";
                child->SetDisplayType(fudge ? IT_Sprinkles_Fudge_SM : IT_Sprinkles_SM);
            }
        }
        // The first child fixes the base offset, which is the negated origin of its display type.
        if (!haveBase) {
            TPoint<int> origin = GetItemOrigin(child->mDisplayType);
            base = TPoint<int>(-origin.mX, -origin.mY);
            haveBase = true;
        }
        const ItemSubInfo* sub = point != nullptr ? GetItemInfo(t).GetSubInfo(point) : nullptr;
        // Both coordinates of the sub-point must be set. The child is then placed at base offset +
        // sub-point + its own origin; otherwise it goes to the dish origin.
        if (sub != nullptr && sub->mAbsX != ITEM_POS_UNSET && sub->mAbsY != ITEM_POS_UNSET) {
            TPoint<int> origin = GetItemOrigin(child->mDisplayType);
            PlaceChild(child.get(), base.mX + sub->mAbsX + origin.mX, base.mY + sub->mAbsY + origin.mY);
        } else {
            PlaceChild(child.get(), 0, 0);
        }
    }
    ArrangeCondiments(GetFirstItem());
}

bool SundaeItem::CanCompareForErrorFlash(Item* other)
{
    // A sundae is compared only with an item of the same base ingredient; null gives false.
    return other != nullptr && other->GetBaseIngredient() == GetBaseIngredient();
}

} // namespace Plix
