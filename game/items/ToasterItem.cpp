/*
 * Holds the slices in the toaster rack, stacked upward, with each later slice shifted by its item
 * info offsets. SetOwnerId passes ownership to the slices and lays them out again when any of them
 * changes.
 */
#include "game/items/ToasterItem.h"

#include "game/items/CoordParser.h"
#include "game/items/DishLayout.h"

#include <utility>

namespace Plix {

namespace {
const ItemType kTypes[] = {IT_Bread, IT_EnglishMuffinRaw, IT_HashbrownRaw, IT_WaffleRaw};
} // namespace

ItemCounterMap ToasterItem::mIngredientMap(kTypes, 4, nullptr, 0);

ToasterItem::ToasterItem() : ComplexItem(IT_ToasterItem, mIngredientMap)
{
    mPowerupDY = 10;
}

bool ToasterItem::IsItemValid()
{
    // The dish is valid with at most two slices.
    return mCounter.mTotal < 3;
}

void ToasterItem::SortItems()
{
    ComplexItem::SortItems();
    // With two slices, the order from the base sort is reversed.
    if (mItems.size() == 2)
        std::swap(mItems[0], mItems[1]);
}

void ToasterItem::ArrangeItems()
{
    int x = 0;
    int y = 0;
    bool first = true;
    for (SmartPtr<Item>& child : mItems) {
        const ItemInfo& info = GetItemInfo(child->mDisplayType);
        // The first slice sits at the origin; a later one adds its own mIdX and mIdY to the
        // running offset.
        if (!first) {
            x += info.mIdX;
            y += info.mIdY;
        }
        PlaceChild(child.get(), x, y);
        y -= info.mHeight;
        first = false;
    }
}

bool ToasterItem::SetOwnerId(const std::string& owner, const std::string& expected)
{
    // A non-empty expected owner must match the current one, or nothing changes.
    if (!expected.empty() && expected != mOwnerId)
        return false;
    mOwnerId = owner;
    bool changed = false;
    for (SmartPtr<Item>& child : mItems) {
        if (child->SetOwnerId(owner, std::string()))
            changed = true;
        // While two or more slices are dragged, an English muffin shows its side look.
        if (child->mType == IT_EnglishMuffinRaw && mItems.size() >= 2 && owner == "drag")
            changed = child->SetDisplayType(IT_EnglishMuffinRawSide) || changed;
    }
    // Only a change in a child redraws the outline and lays the dish out again; that is also what
    // the return value reports.
    if (changed) {
        DropOutline();
        ArrangeItems();
    }
    return changed;
}

} // namespace Plix
