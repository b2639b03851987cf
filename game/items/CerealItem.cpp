/*
 * Checks and lays out a bowl of oatmeal with at most one fruit, and turns plain oatmeal into
 * oatmeal with milk. AddMilk changes the bowl child's type in place, then calls Rebuild so counts,
 * order and layout follow the new type.
 */
#include "game/items/CerealItem.h"

#include "game/items/DishLayout.h"

namespace Plix {

namespace {
const ItemType kTypes[] = {IT_OatmealMilkBowl, IT_Apples, IT_Blueberries, IT_Strawberries, IT_OatmealBowl};
const ItemType kFruit[] = {IT_Apples, IT_Blueberries, IT_Strawberries};

bool IsFruit(ItemType t)
{
    return t == IT_Apples || t == IT_Blueberries || t == IT_Strawberries;
}
} // namespace

ItemCounterMap CerealItem::mIngredientMap(kTypes, 5, nullptr, 0);

CerealItem::CerealItem() : ComplexItem(IT_Cereal, mIngredientMap)
{
    mPowerupDY = 10;
}

bool CerealItem::IsItemValid()
{
    // Plain and milk bowls share one slot and all three fruits share another: oatmeal with apples
    // is valid, apples plus blueberries is not.
    return mCounter.GetCount(IT_OatmealMilkBowl) + mCounter.GetCount(IT_OatmealBowl) <= 1 &&
           mCounter.GetCountOfTypes(kFruit, 3) <= 1;
}

void CerealItem::InitCounterCheck()
{
    ComplexItem::InitCounterCheck();
    // Oatmeal still waiting for its milk counts as the finished bowl: the
    // milk can still be added.
    const ItemType toMilk[1][2] = {{IT_OatmealBowl, IT_OatmealMilkBowl}};
    mCounter.ConvertCheckItems(toMilk, 1);
}

void CerealItem::ArrangeItems()
{
    TPoint<int> ul(0, 0);
    for (SmartPtr<Item>& child : mItems) {
        // Each bowl goes at the anchor and becomes the reference corner. Fruit is offset from the
        // last bowl's corner by its "Cereal" sub-info, or from (0,0) if no bowl came earlier.
        if (!IsFruit(child->mType)) {
            PlaceChild(child.get(), 0, 0);
            ul = child->GetUpperLeftCorner();
            continue;
        }
        const ItemSubInfo* sub = GetItemInfo(child->mType).GetSubInfo("Cereal");
        TPoint<int> origin = GetItemOrigin(child->mDisplayType);
        PlaceChild(child.get(), ul.mX + AbsOrZero(sub->mAbsX) + origin.mX, ul.mY + AbsOrZero(sub->mAbsY) + origin.mY);
    }
}

void CerealItem::DrawFrontMask(Graphics* g)
{
    Item* first = GetFirstItem();
    if (first == nullptr)
        return;
    PlixVector2 saved = first->mPos;
    // Shifts the first child into the dish's coordinates for the call, then puts its own position
    // back.
    first->mPos = PlixVector2(mPos.x + saved.x, mPos.y + saved.y);
    first->DrawFrontMask(g);
    first->mPos = saved;
}

SmartPtr<ComplexItem> CerealItem::CreateOatmeal(ItemType part)
{
    SmartPtr<ComplexItem> dish = new CerealItem();
    // Both go through validation, so a part the bowl rejects is left out and the dish holds only
    // the milk bowl.
    dish->AddIngredient(IT_OatmealMilkBowl, false);
    dish->AddIngredient(part, false);
    return dish;
}

bool CerealItem::AddMilk(bool testOnly)
{
    if (mCounter.GetCount(IT_OatmealBowl) == 0)
        return false;
    if (testOnly)
        return true;
    for (SmartPtr<Item>& child : mItems) {
        if (child->mType == IT_OatmealBowl) {
            child->SetType(IT_OatmealMilkBowl);
            break;
        }
    }
    Rebuild();
    return true;
}

} // namespace Plix
