/*
 * Checks, orders and lays out a plate of up to four rolls or onions. The plate is drawn with the
 * big plate look, and every child's layer comes from its "ClownPlate" sub-info.
 */
#include "game/items/ClownPlate.h"

#include "game/items/DishLayout.h"

namespace Plix {

namespace {
const ItemType kTypes[] = {IT_PlateEntreeSmall, IT_SplitTopRoll, IT_Cornbread, IT_Kaiserroll, IT_Phouseroll, IT_Onions};
const ItemType kSingles[] = {IT_PlateEntreeSmall, IT_Onions};
} // namespace

ItemCounterMap ClownPlate::mIngredientMap(kTypes, 6, nullptr, 0);

ClownPlate::ClownPlate() : ComplexItem(IT_ClownPlate, mIngredientMap)
{
    mPowerupDY = 10;
}

bool ClownPlate::IsItemValid()
{
    if (mCounter.HasMultiplesOfType(kSingles, 2))
        return false;
    int others = mCounter.mTotal - mCounter.GetCount(IT_PlateEntreeSmall);
    if (others > 4)
        return false;
    // Onions cannot share the plate with rolls: once any onion is present, every non-plate item
    // must be an onion.
    if (mCounter.GetCount(IT_Onions) > 0 && others != mCounter.GetCount(IT_Onions))
        return false;
    return true;
}

void ClownPlate::SortItems()
{
    for (SmartPtr<Item>& child : mItems) {
        ItemType look = child->mType;
        if (look == IT_Croutons)
            look = IT_SaladCroutons;
        else if (look == IT_PlateEntreeSmall)
            look = IT_PlateEntreeBig;
        child->SetDisplayType(look);
        child->mInternalLayer = GetItemInfo(look).GetSubInfo("ClownPlate")->mLayer;
    }
    SortItemsByInternalLayer();
}

void ClownPlate::ArrangeItems()
{
    static const int kSlots[4][2] = {{0, -10}, {20, 0}, {-20, 0}, {0, 12}};
    int others = mCounter.mTotal - mCounter.GetCount(IT_PlateEntreeSmall);
    // Two or three items skip the top slot: two rolls take the right and left slots, and three add
    // the bottom one. One or four items start at the top.
    int slot = (others == 2 || others == 3) ? 1 : 0;
    for (SmartPtr<Item>& child : mItems) {
        if (child->mType == IT_PlateEntreeSmall) {
            PlaceChild(child.get(), 0, 0);
            continue;
        }
        const ItemSubInfo* sub = GetItemInfo(child->mDisplayType).GetSubInfo("ClownPlate");
        // A child with a fixed sub-info position uses it and takes no slot.
        if (sub->mAbsX != ITEM_POS_UNSET) {
            PlaceChild(child.get(), sub->mAbsX, AbsOrZero(sub->mAbsY));
            continue;
        }
        // Children past the fourth slot are not placed.
        if (slot >= 4)
            break;
        PlaceChild(child.get(), kSlots[slot][0], kSlots[slot][1]);
        ++slot;
    }
}

} // namespace Plix
