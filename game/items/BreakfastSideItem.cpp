/*
 * Checks, orders and lays out a breakfast side plate built on toast, an English muffin or a donut.
 * IsItemValid limits the mix. SortItems picks each child's look from the whole mix and its layer
 * from SideLayer. ArrangeItems then walks the sorted children, stacking bases and pinning toppings
 * to the base, so sorting has to run first.
 */
#include "game/items/BreakfastSideItem.h"

#include "game/items/DishLayout.h"

namespace Plix {

namespace {
const ItemType kTypes[] = {IT_PlateEntreeSmall, IT_Toast,    IT_EnglishMuffin, IT_Donut, IT_Butter, IT_Jam, IT_Sugar,
                           IT_Sprinkles,        IT_HotFudge, IT_Cheese};
const ItemType kNonFood[] = {IT_PlateEntreeSmall, IT_Butter, IT_Jam, IT_Sugar, IT_Sprinkles, IT_HotFudge};
const ItemType kSingles[] = {IT_PlateEntreeSmall, IT_EnglishMuffin, IT_Donut, IT_Butter, IT_Jam, IT_Sugar,
                             IT_Sprinkles,        IT_HotFudge,      IT_Cheese};

// Layers local to this plate: plate 0, base 1, then sugar, jam, butter, cheese, fudge and
// sprinkles rising, so toppings end up above their base after the sort. Other types keep their
// catalogue layer.
int SideLayer(ItemType t)
{
    switch (t) {
    case IT_Jam: return 4;
    case IT_PlateEntreeSmall: return 0;
    case IT_Toast:
    case IT_EnglishMuffin:
    case IT_Donut: return 1;
    case IT_Sugar: return 2;
    case IT_Sprinkles: return 11;
    case IT_HotFudge: return 10;
    case IT_Butter: return 5;
    case IT_Cheese: return 9;
    default: return GetLayer(t);
    }
}
} // namespace

// The 10 and 6 are the lengths of kTypes and kNonFood and must change with those arrays.
ItemCounterMap BreakfastSideItem::mIngredientMap(kTypes, 10, kNonFood, 6);

BreakfastSideItem::BreakfastSideItem() : ComplexItem(IT_BreakfastSide, mIngredientMap)
{
    mPowerupDY = 10;
}

bool BreakfastSideItem::IsItemValid()
{
    auto n = [this](ItemType t) { return mCounter.GetCount(t); };
    // Each type in kSingles may appear once; toast alone may appear twice.
    if (mCounter.HasMultiplesOfType(kSingles, 9) || n(IT_Toast) > 2)
        return false;
    // Any number of toast slices counts as one base, so two toasts give 1 and pass, while toast
    // plus a donut gives 2 and fails.
    int bases = n(IT_Donut) + (n(IT_Toast) > 0 ? 1 : 0) + n(IT_EnglishMuffin);
    if (bases > 1)
        return false;
    if (n(IT_Cheese) > 0 && n(IT_HotFudge) > 0)
        return false;
    // The donut group holds the donut itself and the bread group holds toast and muffin, so sugar
    // on toast fails here. Jam is in neither group and fits either base.
    bool donutToppings = n(IT_Cheese) + n(IT_Sugar) + n(IT_Donut) + n(IT_Sprinkles) + n(IT_HotFudge) > 0;
    bool breadToppings = n(IT_Butter) + n(IT_Toast) + n(IT_EnglishMuffin) > 0;
    if (donutToppings && breadToppings)
        return false;
    if (n(IT_HotFudge) > 0 && n(IT_Donut) == 0)
        return false;
    return true;
}

void BreakfastSideItem::SortItems()
{
    auto n = [this](ItemType t) { return mCounter.GetCount(t); };
    int besidesPlate = mCounter.mTotal - n(IT_PlateEntreeSmall);
    bool donut = n(IT_Donut) > 0;
    for (SmartPtr<Item>& child : mItems) {
        ItemType t = child->mType;
        ItemType look = t;
        // With a donut, its toppings take donut looks and sugar and jam are hidden, folded into
        // the donut's own look: donut, sugar and jam show as one IT_DonutSugarJam.
        if (donut) {
            switch (t) {
            case IT_Cheese: look = IT_DonutCheese; break;
            case IT_Sprinkles: look = IT_DonutSprinkles; break;
            case IT_HotFudge: look = IT_DonutFudge; break;
            case IT_Jam:
            case IT_Sugar: look = IT_None; break;
            case IT_Donut:
                if (n(IT_Sugar) > 0 && n(IT_Jam) > 0)
                    look = IT_DonutSugarJam;
                else if (n(IT_Sugar) > 0)
                    look = IT_DonutSugar;
                else if (n(IT_Jam) > 0)
                    look = IT_DonutJam;
                break;
            default: break;
            }
        } else if (t == IT_Jam) {
            // Without a donut, jam takes the muffin look on a muffin and the toast look otherwise,
            // keeping its own look only as the sole item besides the plate. Sugar follows the same
            // sole-item rule.
            if (n(IT_EnglishMuffin) > 0)
                look = IT_Jam_EnglishMuffin;
            else if (besidesPlate != 1)
                look = IT_Jam_Toast;
        } else if (t == IT_Sugar && besidesPlate != 1) {
            look = IT_Sugar_Waffle;
        }
        child->SetDisplayType(look);
        child->mInternalLayer = SideLayer(t);
    }
    SortItemsByInternalLayer();
}

void BreakfastSideItem::ArrangeItems()
{
    const char* baseName = nullptr;
    if (mCounter.GetCount(IT_Toast) > 0)
        baseName = "Toast";
    else if (mCounter.GetCount(IT_EnglishMuffin) > 0)
        baseName = "EnglishMuffin";
    else if (mCounter.GetCount(IT_Donut) > 0)
        baseName = "Donut";

    // ul is the upper-left corner of the last stacked child, which pinned toppings are offset
    // from; y climbs by each stacked child's height.
    TPoint<int> ul(0, 0);
    int y = 0;
    for (SmartPtr<Item>& child : mItems) {
        ItemType t = child->mType;
        if (child->mDisplayType == IT_None)
            continue;
        bool topping = t == IT_Sprinkles || t == IT_HotFudge || t == IT_Butter || t == IT_Jam;
        if (topping && baseName != nullptr) {
            const ItemSubInfo* sub = GetItemInfo(t).GetSubInfo(baseName);
            // A topping with a sub-info position for this base goes at that offset from ul plus
            // its look's origin and stays out of the stack.
            if (sub->mAbsX != ITEM_POS_UNSET) {
                TPoint<int> origin = GetItemOrigin(child->mDisplayType);
                PlaceChild(child.get(), ul.mX + sub->mAbsX + origin.mX, ul.mY + AbsOrZero(sub->mAbsY) + origin.mY);
                continue;
            }
        }
        PlaceChild(child.get(), 0, y);
        // Cheese is placed but neither raises the stack nor becomes the anchor, so the next item
        // lands at the same height.
        if (t != IT_Cheese) {
            ul = child->GetUpperLeftCorner();
            y -= GetItemDY(child->mDisplayType);
        }
    }
}

} // namespace Plix
