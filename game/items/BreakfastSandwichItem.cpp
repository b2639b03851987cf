/*
 * Holds the rules of an English-muffin breakfast sandwich. IsItemValid limits the ingredient mix.
 * SortItems adds any missing muffin top, picks the display types and sorts the children by the
 * "BreakfastSandwich" layer. ArrangeItems then stacks the children upward in that order.
 */
#include "game/items/BreakfastSandwichItem.h"

#include "game/items/DishLayout.h"

namespace Plix {

namespace {
const ItemType kTypes[] = {IT_EnglishMuffinRaw, IT_EnglishMuffinTopRaw, IT_EggFried, IT_Bacon,
                           IT_Cheese,           IT_SausagePatty,        IT_Lettuce};
const ItemType kNonFood[] = {IT_EnglishMuffinRaw, IT_EnglishMuffinTopRaw, IT_Bacon, IT_Cheese};
} // namespace

ItemCounterMap BreakfastSandwichItem::mIngredientMap(kTypes, 7, kNonFood, 4);

BreakfastSandwichItem::BreakfastSandwichItem() : ComplexItem(IT_BreakfastSandwich, mIngredientMap)
{
    mPowerupDY = 10;
}

bool BreakfastSandwichItem::IsItemValid()
{
    auto n = [this](ItemType t) { return mCounter.GetCount(t); };
    // No ingredient twice, bacon and sausage patty together at most once, and at most one raw or
    // cooked muffin bottom.
    return !mCounter.HasMultiples() && n(IT_Bacon) + n(IT_SausagePatty) <= 1 &&
           n(IT_EnglishMuffinRaw) + n(IT_EnglishMuffin) <= 1;
}

void BreakfastSandwichItem::SortItems()
{
    bool hasTop = false;
    bool hasTopRaw = false;
    bool hasMuffin = false;
    bool hasMuffinRaw = false;
    for (SmartPtr<Item>& child : mItems) {
        hasTop = hasTop || child->mType == IT_EnglishMuffinTop;
        hasTopRaw = hasTopRaw || child->mType == IT_EnglishMuffinTopRaw;
        hasMuffin = hasMuffin || child->mType == IT_EnglishMuffin;
        hasMuffinRaw = hasMuffinRaw || child->mType == IT_EnglishMuffinRaw;
    }
    // A raw and a cooked bottom are matched separately, each getting its own kind of top when none
    // is present.
    if (hasMuffin && !hasTop)
        InternalAddItemType(IT_EnglishMuffinTop);
    if (hasMuffinRaw && !hasTopRaw)
        InternalAddItemType(IT_EnglishMuffinTopRaw);

    auto n = [this](ItemType t) { return mCounter.GetCount(t); };
    // Cheese takes its melted look when any sausage patty, fried egg or bacon is on the sandwich.
    bool melt = n(IT_SausagePatty) + n(IT_EggFried) + n(IT_Bacon) > 0;
    for (SmartPtr<Item>& child : mItems) {
        ItemType look = child->mType;
        switch (child->mType) {
        case IT_Cheese: look = melt ? IT_CheeseMelt : IT_Cheese; break;
        case IT_EggFried: look = IT_EggFried_Sandwich; break;
        case IT_EnglishMuffinRaw: look = IT_EnglishMuffinBottomRaw; break;
        case IT_EnglishMuffin: look = IT_EnglishMuffinBottom; break;
        default: break;
        }
        child->SetDisplayType(look);
        child->mInternalLayer = GetItemInfo(look).GetSubInfo("BreakfastSandwich")->mLayer;
    }
    SortItemsByInternalLayer();
}

void BreakfastSandwichItem::ArrangeItems()
{
    int y = 0;
    // Each child sits at its own adjust offset above the heights of those below. Example: with the
    // first two children 10 and 8 high, the third sits at y = -18 plus its mAdjustY.
    for (SmartPtr<Item>& child : mItems) {
        const ItemSubInfo* sub = GetItemInfo(child->mDisplayType).GetSubInfo("BreakfastSandwich");
        PlaceChild(child.get(), sub->mAdjustX, y + sub->mAdjustY);
        y -= sub->mHeight;
    }
}

} // namespace Plix
