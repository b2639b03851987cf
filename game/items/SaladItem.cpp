/*
 * Defines the salad dish: fourteen counted types, a salad look for ten of them, rules that limit
 * which ingredients may go together, and a layout anchored on the bowl. SortItems sets each part's
 * look and layers by it. ArrangeItems then places the parts by the catalogue offsets of those
 * looks.
 */
#include "game/items/SaladItem.h"

#include "game/items/DishLayout.h"

namespace Plix {

namespace {
const ItemType kTypes[] = {IT_Lettuce,      IT_Tomato,    IT_Onions,       IT_Olives,    IT_Croutons,
                           IT_GreenPeppers, IT_Mushrooms, IT_DinnerCheese, IT_BaconBits, IT_GreenOnions,
                           IT_Bowl,         IT_Ketchup,   IT_Mustard,      IT_Ranch};

ItemType SaladLook(ItemType t)
{
    switch (t) {
    case IT_Lettuce: return IT_SaladLettuce;
    case IT_Tomato: return IT_SaladTomato;
    case IT_Onions: return IT_SaladOnions;
    case IT_Olives: return IT_SaladOlives;
    case IT_Croutons: return IT_SaladCroutons;
    case IT_GreenPeppers: return IT_SaladGreenPeppers;
    case IT_Mushrooms: return IT_SaladMushrooms;
    case IT_DinnerCheese: return IT_SaladCheese;
    case IT_BaconBits: return IT_SaladBaconBits;
    case IT_GreenOnions: return IT_SaladGreenOnions;
    default: return t;
    }
}
} // namespace

ItemCounterMap SaladItem::mIngredientMap(kTypes, 14, nullptr, 0);

SaladItem::SaladItem() : ComplexItem(IT_Salad, mIngredientMap)
{
    mDrawOwnPowerups = false;
}

bool SaladItem::IsItemValid()
{
    if (mCounter.HasMultiples())
        return false;
    auto n = [this](ItemType t) { return mCounter.GetCount(t); };
    // t counts the four toppings that exclude each other, and g counts the parts any salad may
    // hold.
    int t = n(IT_GreenPeppers) + n(IT_Mushrooms) + n(IT_BaconBits) + n(IT_GreenOnions);
    int g = n(IT_Bowl) + n(IT_Lettuce) + n(IT_Ketchup) + n(IT_Mustard) + n(IT_Ranch);
    int total = mCounter.mTotal;
    if (t > 1)
        return false;
    // With one topping, only cheese and the g parts may join it. Bowl, lettuce, mushrooms and
    // cheese is valid; adding olives makes it invalid.
    if (t == 1)
        return total == t + n(IT_DinnerCheese) + g;
    // Otherwise the first of onions, tomato and cheese that is present decides, and olives and
    // croutons may join it. Bowl, lettuce, tomato and olives gives a total of 4, which equals 2 +
    // 1 + 1, so it is valid. Bowl, lettuce, tomato and cheese gives 4 against a sum of 3, so it is
    // invalid.
    int extras = n(IT_Olives) + n(IT_Croutons);
    if (n(IT_Onions) > 0)
        return total == g + n(IT_Onions) + extras;
    if (n(IT_Tomato) > 0)
        return total == g + n(IT_Tomato) + extras;
    if (n(IT_DinnerCheese) > 0)
        return total == g + n(IT_DinnerCheese) + extras;
    // Only bowl, lettuce, condiments, olives and croutons remain, in any mix.
    return true;
}

void SaladItem::SortItems()
{
    for (SmartPtr<Item>& child : mItems) {
        child->SetDisplayType(SaladLook(child->mType));
        child->mInternalLayer = GetLayer(child->mDisplayType);
    }
    SortItemsByInternalLayer();
}

void SaladItem::ArrangeItems()
{
    TPoint<int> bowl = GetItemOrigin(IT_Bowl);
    int baseX = -bowl.mX;
    // Parts are offset by the negated bowl origin; with no bowl, the vertical base falls back to
    // -8.
    int baseY = mCounter.GetCount(IT_Bowl) > 0 ? -bowl.mY : -8;
    for (SmartPtr<Item>& child : mItems) {
        if (child->mType == IT_Bowl) {
            PlaceChild(child.get(), 0, 0);
            continue;
        }
        const ItemInfo& info = GetItemInfo(child->mDisplayType);
        PlaceChild(child.get(), baseX + info.mOX + AbsOrZero(info.mAbsX), baseY + info.mOY + AbsOrZero(info.mAbsY));
    }
    ArrangeCondiments(GetFirstItem());
}

int SaladItem::GetHeightFromOrigin()
{
    if (mItems.empty())
        return 0;
    Item* first = mItems.front().get();
    // Takes the first part's height from origin less its own y position, so the result follows
    // where that part was placed. An empty salad gives 0.
    return static_cast<int>(static_cast<float>(first->GetHeightFromOrigin()) - first->mPos.y);
}

void SaladItem::Draw(Graphics* g)
{
    // The constructor cleared mDrawOwnPowerups, so the powerups are drawn here, after the dish.
    ComplexItem::Draw(g);
    DrawPowerups(g);
}

} // namespace Plix
