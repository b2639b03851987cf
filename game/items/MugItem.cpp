/*
 * Defines the mug dish: two counted ingredients with no non-food, valid when no ingredient is
 * counted twice. Child items are updated each frame, and the layout stacks the parts upward.
 */
#include "game/items/MugItem.h"

#include "game/items/DishLayout.h"

namespace Plix {

namespace {
const ItemType kTypes[] = {IT_HotChocolate, IT_WhipCream};
} // namespace

ItemCounterMap MugItem::mIngredientMap(kTypes, 2, nullptr, 0);

MugItem::MugItem() : ComplexItem(IT_MugItem, mIngredientMap)
{
    mPowerupDY = 10;
}

bool MugItem::IsItemValid()
{
    return !mCounter.HasMultiples();
}

void MugItem::Update()
{
    ComplexItem::Update();
    for (SmartPtr<Item>& child : mItems)
        child->Update();
}

void MugItem::ArrangeItems()
{
    int y = 0;
    TPoint<int> ul(0, 0);
    // Ordinary parts stack upward from y 0, each raising the next by its height. Whipped cream
    // with an absolute X goes relative to the upper-left corner of the last stacked part and
    // doesn't advance y; if it comes first, that corner is still (0, 0).
    for (SmartPtr<Item>& child : mItems) {
        child->SetDisplayType(child->mType == IT_WhipCream ? IT_WhipCream_Mug : child->mType);
        const ItemInfo& info = GetItemInfo(child->mDisplayType);
        if (child->mType == IT_WhipCream && info.mAbsX != ITEM_POS_UNSET) {
            PlaceChild(child.get(), ul.mX + info.mAbsX + info.mOX, ul.mY + AbsOrZero(info.mAbsY) + info.mOY);
            continue;
        }
        if (child->mDisplayType == IT_None)
            continue;
        PlaceChild(child.get(), 0, y);
        ul = child->GetUpperLeftCorner();
        y -= info.mHeight;
    }
}

} // namespace Plix
