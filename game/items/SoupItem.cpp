/*
 * Builds a bowl of soup. Toppings are swapped for their soup looks and layered by them. Pieces
 * with an absolute position in their item info sit at that point relative to the bowl, and the
 * rest stack upward. Draw paints the bowl's front over the contents before the powerups.
 */
#include "game/items/SoupItem.h"

#include "framework/graphics/Graphics.h"
#include "game/items/DishLayout.h"
#include "game/items/GameHelpers.h"
#include "game/resources/Resources.h"

namespace Plix {

namespace {
const ItemType kTypes[] = {IT_ChickenSoup, IT_PotatoSoup,  IT_TomatoSoup, IT_DinnerCheese,
                           IT_BaconBits,   IT_GreenOnions, IT_WhipCream};
const ItemType kSoups[] = {IT_ChickenSoup, IT_PotatoSoup, IT_TomatoSoup};
} // namespace

ItemCounterMap SoupItem::mIngredientMap(kTypes, 7, nullptr, 0);

SoupItem::SoupItem() : ComplexItem(IT_Soup, mIngredientMap)
{
    mPowerupDY = 10;
    // Draw calls DrawPowerups itself, after the bowl front, so the powerups stay on top.
    mDrawOwnPowerups = false;
}

bool SoupItem::IsItemValid()
{
    // No ingredient may appear twice, and there may be only one soup base.
    return !mCounter.HasMultiples() && mCounter.GetCountOfTypes(kSoups, 3) <= 1;
}

void SoupItem::SortItems()
{
    for (SmartPtr<Item>& child : mItems) {
        ItemType look = child->mType;
        switch (child->mType) {
        case IT_DinnerCheese: look = IT_ShreddedCheese_Soup; break;
        case IT_BaconBits: look = IT_BaconBits_Soup; break;
        case IT_GreenOnions: look = IT_GreenOnions_Soup; break;
        default: break;
        }
        child->SetDisplayType(look);
        child->mInternalLayer = GetLayer(look);
    }
    SortItemsByInternalLayer();
}

void SoupItem::ArrangeItems()
{
    TPoint<int> bowl = GetItemOrigin(IT_Bowl);
    int y = 0;
    for (SmartPtr<Item>& child : mItems) {
        const ItemInfo& info = GetItemInfo(child->mDisplayType);
        // An unset absolute X means the piece is stacked. Otherwise the piece goes to its absolute
        // point relative to the bowl origin, with an unset Y counting as 0.
        if (info.mAbsX != ITEM_POS_UNSET) {
            PlaceChild(child.get(), info.mAbsX - bowl.mX, AbsOrZero(info.mAbsY) - bowl.mY);
            continue;
        }
        PlaceChild(child.get(), info.mAdjustX, y + info.mAdjustY);
        y -= info.mHeight;
    }
}

void SoupItem::Update()
{
    ComplexItem::Update();
    // The children are updated here, after the dish itself.
    for (SmartPtr<Item>& child : mItems)
        child->Update();
}

void SoupItem::Draw(Graphics* g)
{
    ComplexItem::Draw(g);
    // The front image is drawn only when the first child is the bowl and the image exists. It goes
    // at the bowl's screen position minus the bowl's image origin.
    if (GetFirstItemType() == IT_Bowl) {
        Image* front = GetBWImageById(GetIdByStringId("IMAGE_BOWL_FRONT"), Item::mBlackAndWhite);
        if (front != nullptr) {
            Item* bowl = GetFirstItem();
            const ItemInfo& info = GetItemInfo(IT_Bowl);
            g->DrawImage(front, static_cast<int>(mPos.x + bowl->mPos.x) - info.mOX,
                         static_cast<int>(mPos.y + bowl->mPos.y) - info.mOY);
        }
    }
    DrawPowerups(g);
}

} // namespace Plix
