/*
 * Builds a snack tray dish. Ingredients are swapped for their tray looks, and a tray front and a
 * dip cup are added for a tray and a chosen condiment. Food is then laid out in slanted rows on
 * the tray. IsItemValid holds the rules on how many pieces of each kind fit together, and
 * GetHotSpot takes its point from the tray's item info.
 */
#include "game/items/SnackItem.h"

#include "game/items/DishLayout.h"

namespace Plix {

namespace {
const ItemType kTypes[] = {IT_SnackTray,      IT_ChickenNugget,   IT_ChickenWing,     IT_Celery,
                           IT_Carrot,         IT_SmallFries,      IT_SmallOnionRings, IT_SmallCurlyFries,
                           IT_SnackToy,       IT_Ketchup,         IT_Mustard,         IT_Ranch,
                           IT_SnackTrayFront, IT_SnackDipKetchup, IT_SnackDipMustard, IT_SnackDipRanch};
const ItemType kSides[] = {IT_SmallFries, IT_SmallOnionRings, IT_SmallCurlyFries};
const ItemType kCondiments[] = {IT_Ketchup, IT_Mustard, IT_Ranch};

// Maps each food ingredient to its look on the tray; other types keep their own.
ItemType SnackLook(ItemType t)
{
    switch (t) {
    case IT_ChickenNugget: return IT_SnackNugget;
    case IT_ChickenWing: return IT_SnackWing;
    case IT_Celery: return IT_SnackCelery;
    case IT_Carrot: return IT_SnackCarrot;
    case IT_SmallFries: return IT_SnackFries;
    case IT_SmallOnionRings: return IT_SnackOnionRings;
    case IT_SmallCurlyFries: return IT_SnackCurlyFries;
    default: return t;
    }
}

bool IsMeat(ItemType t)
{
    return t == IT_ChickenNugget || t == IT_ChickenWing;
}

bool IsDip(ItemType t)
{
    return t == IT_SnackDipKetchup || t == IT_SnackDipMustard || t == IT_SnackDipRanch;
}
} // namespace

ItemCounterMap SnackItem::mIngredientMap(kTypes, 16, nullptr, 0);

SnackItem::SnackItem() : ComplexItem(IT_Snack, mIngredientMap) {}

bool SnackItem::HasSide()
{
    return mCounter.GetCountOfTypes(kSides, 3) > 0;
}

bool SnackItem::IsItemValid()
{
    // The rules, in order: at most one tray; at most one condiment, and only with a tray; at most
    // one side; at most 4 of side, toy and vegetables together, and at most 6 meat pieces; never
    // nuggets with wings; several toys only when toys are all the food; and meat mixed with other
    // food only below 3 other pieces and 4 meat. So 3 nuggets and 2 carrots pass, but 4 nuggets
    // and 1 carrot fail.
    auto n = [this](ItemType t) { return mCounter.GetCount(t); };
    int tray = n(IT_SnackTray);
    if (tray > 1)
        return false;
    int condiments = mCounter.GetCountOfTypes(kCondiments, 3);
    if (condiments > 1 || (condiments > 0 && tray == 0))
        return false;
    int sides = mCounter.GetCountOfTypes(kSides, 3);
    if (sides > 1)
        return false;
    int v = sides + n(IT_SnackToy) + n(IT_Carrot) + n(IT_Celery);
    int m = n(IT_ChickenNugget) + n(IT_ChickenWing);
    if (v > 4 || m > 6)
        return false;
    if (n(IT_ChickenNugget) > 0 && n(IT_ChickenWing) > 0)
        return false;
    if (n(IT_SnackToy) > 1 && n(IT_SnackToy) != v + m)
        return false;
    if (m > 0 && v > 0 && !(v < 3 && m < 4))
        return false;
    return true;
}

void SnackItem::SortItems()
{
    for (SmartPtr<Item>& child : mItems)
        child->SetDisplayType(SnackLook(child->mType));
    // The tray front and the dip cup for each condiment are extra children, added only when the
    // counter holds none of them yet.
    if (mCounter.GetCount(IT_SnackTray) > 0 && mCounter.GetCount(IT_SnackTrayFront) == 0)
        InternalAddItemType(IT_SnackTrayFront);
    const ItemType dips[3][2] = {
        {IT_Ketchup, IT_SnackDipKetchup}, {IT_Mustard, IT_SnackDipMustard}, {IT_Ranch, IT_SnackDipRanch}};
    for (const auto& dip : dips)
        if (mCounter.GetCount(dip[0]) > 0 && mCounter.GetCount(dip[1]) == 0)
            InternalAddItemType(dip[1]);
    // Layers come from the display type, so pieces sort by their tray look.
    for (SmartPtr<Item>& child : mItems)
        child->mInternalLayer = GetLayer(child->mDisplayType);
    SortItemsByInternalLayer();
}

void SnackItem::ArrangeItems()
{
    TPoint<int> tray = GetItemOrigin(IT_SnackTray);
    int row = 0;
    int k = 0;
    ItemType previous = IT_None;
    for (SmartPtr<Item>& child : mItems) {
        ItemType t = child->mType;
        // The tray and its front both sit at the dish origin.
        if (t == IT_SnackTray || t == IT_SnackTrayFront) {
            PlaceChild(child.get(), 0, 0);
            continue;
        }
        if (IsDip(t)) {
            const ItemInfo& info = GetItemInfo(t);
            // Dips sit at absolute positions from their item info, shifted into tray coordinates;
            // an unset coordinate counts as 0.
            PlaceChild(child.get(), AbsOrZero(info.mAbsX) - tray.mX, AbsOrZero(info.mAbsY) - tray.mY);
            continue;
        }
        // Condiments are skipped here and placed at the end by ArrangeCondiments from the first
        // child.
        if (IsCondimentType(t))
            continue;
        // Meat after anything else, or vegetables after meat, starts a new row.
        if (k > 0 && previous != IT_None) {
            bool meatThenVeg = IsMeat(previous) && (t == IT_Celery || t == IT_Carrot);
            bool otherThenMeat = !IsMeat(previous) && IsMeat(t);
            if (meatThenVeg || otherThenMeat) {
                ++row;
                k = 0;
            }
        }
        TPoint<int> adjust = GetItemAdjust(child->mDisplayType);
        // Within a row, each unit of k moves a piece 3 left and 1 down. Three nuggets in row 0
        // land at x 35, 29, 23 and y 18, 20, 22 before adjustments. Every row after the first uses
        // the same base point, 50 and 22.
        int x = (row == 0 ? 35 : 50) - 3 * k + adjust.mX - tray.mX;
        int y = (row == 0 ? 18 : 22) + k + adjust.mY - tray.mY;
        PlaceChild(child.get(), x, y);
        // Meat takes 2 units and other food 3, so a row holds three meat pieces or two others
        // before k reaches 6 and wraps.
        k += IsMeat(t) ? 2 : 3;
        if (k >= 6) {
            ++row;
            k = 0;
        }
        previous = t;
    }
    ArrangeCondiments(GetFirstItem());
}

PlixVector2 SnackItem::GetHotSpot()
{
    const ItemInfo& info = GetItemInfo(IT_SnackTray);
    return PlixVector2(mPos.x + static_cast<float>(info.mHotX), mPos.y + static_cast<float>(info.mHotY));
}

} // namespace Plix
