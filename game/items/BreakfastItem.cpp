/*
 * Holds the rules of a breakfast plate. IsItemValid decides which generated ingredient mixes may
 * be ordered. SortItems gives each child its on-plate display type and layer, sorts the children
 * by layer and counts the side groups in mSideSets. ArrangeItems uses that count to place each
 * child, stacking toppings on the waffle or pancake and spreading the side groups over plate
 * points.
 */
#include "game/items/BreakfastItem.h"

#include "framework/foundation/Common.h"
#include "game/items/DishLayout.h"

namespace Plix {

namespace {
const ItemType kTypes[] = {
    IT_PlateEntreeSmall, IT_Hashbrown,   IT_HomeFries, IT_EggFried, IT_SausageLink, IT_SausagePatty, IT_Bacon,
    IT_Waffle,           IT_Pancake,     IT_Butter,    IT_Syrup,    IT_WhipCream,   IT_Sugar,        IT_Apples,
    IT_Blueberries,      IT_Strawberries};
const ItemType kNonFood[] = {IT_PlateEntreeSmall, IT_Butter,      IT_Syrup,       IT_WhipCream, IT_Sugar,
                             IT_Apples,           IT_Blueberries, IT_Strawberries};
const ItemType kFruit[] = {IT_Apples, IT_Blueberries, IT_Strawberries};
// Each of these may appear at most once on a plate.
const ItemType kSingles[] = {IT_PlateEntreeSmall, IT_Syrup, IT_Butter, IT_WhipCream, IT_Sugar, IT_HomeFries, IT_Bacon};
const ItemType kSides[] = {IT_HomeFries, IT_Hashbrown, IT_EggFried, IT_SausageLink, IT_SausagePatty, IT_Bacon};

bool IsTopping(ItemType t)
{
    return t == IT_Butter || t == IT_Syrup || t == IT_WhipCream || t == IT_Apples || t == IT_Blueberries ||
           t == IT_Strawberries || t == IT_Sugar;
}
} // namespace

ItemCounterMap BreakfastItem::mIngredientMap(kTypes, 16, kNonFood, 8);

BreakfastItem::BreakfastItem() : ComplexItem(IT_Breakfast, mIngredientMap), mSideSets(0)
{
    mPowerupDY = 10;
}

bool BreakfastItem::IsItemValid()
{
    auto n = [this](ItemType t) { return mCounter.GetCount(t); };
    int b = mCounter.GetCountOfTypes(kSides, 6);
    // Caps the number of sides by generation level: at level 30 at most 30 / 15 + 3 = 5 sides.
    if (Item::mGenLevel >= 0 && b > Item::mGenLevel / 15 + 3)
        return false;

    int fruit = mCounter.GetCountOfTypes(kFruit, 3);
    bool waffle = n(IT_Waffle) > 0;
    bool pancake = n(IT_Pancake) > 0;
    // Without a waffle or pancake, fruit, sugar or whipped cream count as a waffle, and butter or
    // syrup as a pancake, for the rules below.
    if (!waffle && !pancake) {
        if (fruit > 0 || n(IT_Sugar) > 0 || n(IT_WhipCream) > 0)
            waffle = true;
        else if (n(IT_Butter) > 0 || n(IT_Syrup) > 0)
            pancake = true;
    }
    // k counts the main kinds plus the distinct side types present. Example: pancake, bacon and a
    // fried egg give k = 3, so the plate is rejected.
    int k = (waffle ? 1 : 0) + (pancake ? 1 : 0);
    for (ItemType side : kSides)
        k += n(side) > 0 ? 1 : 0;

    if (k > 2 || n(IT_Waffle) > 2)
        return false;
    if (mCounter.HasMultiplesOfType(kSingles, 7) || fruit > 1)
        return false;
    if (n(IT_Hashbrown) > 3 || n(IT_EggFried) > 3 || n(IT_SausageLink) > 3 || n(IT_SausagePatty) > 3)
        return false;
    // With a waffle, k of 2 means one more main or side, so a waffle must stand alone.
    if (waffle && k == 2)
        return false;
    if (pancake && (n(IT_EggFried) == 3 || n(IT_Sugar) > 0 || n(IT_WhipCream) > 0 || fruit > 0))
        return false;
    if (n(IT_Butter) > 0 && (fruit > 0 || n(IT_WhipCream) > 0))
        return false;
    bool main = waffle || pancake;
    if (n(IT_Syrup) > 0 && !main)
        return false;
    if (n(IT_WhipCream) > 0 && !main && fruit == 0)
        return false;
    return true;
}

void BreakfastItem::SortItems()
{
    auto n = [this](ItemType t) { return mCounter.GetCount(t); };
    for (SmartPtr<Item>& child : mItems) {
        ItemType look = child->mType;
        switch (child->mType) {
        case IT_Bacon: look = IT_Bacon_Plate; break;
        case IT_EggFried: look = IT_EggFried_Plate; break;
        case IT_SausagePatty: look = IT_SausagePatty_Plate; break;
        case IT_Sugar: look = IT_Sugar_Waffle; break;
        case IT_PlateEntreeSmall: look = IT_PlateEntreeBig; break;
        case IT_Butter:
            // Butter takes its sugar look only when sugar is present without syrup.
            if (n(IT_Sugar) > 0 && n(IT_Syrup) == 0)
                look = IT_Butter_Sugar;
            break;
        case IT_Syrup:
            if (n(IT_Pancake) > 0)
                look = IT_Syrup_Pancake;
            break;
        default: break;
        }
        child->SetDisplayType(look);
        child->mInternalLayer = GetItemInfo(look).GetSubInfo("Breakfast")->mLayer;
    }
    SortItemsByInternalLayer();

    // After sorting, only the first child that is a waffle or pancake or lies above layer 19 is
    // touched, and its layer is lowered to at most 19.
    for (SmartPtr<Item>& child : mItems) {
        if (child->mType == IT_Waffle || child->mType == IT_Pancake || child->mInternalLayer > 19) {
            if (child->mInternalLayer > 19)
                child->mInternalLayer = 19;
            break;
        }
    }
    mSideSets = 0;
    int previous = -1;
    // Consecutive children on the same layer from 1 to 19 form one side set. Example: layers 0, 5,
    // 5, 8 give mSideSets = 2.
    for (SmartPtr<Item>& child : mItems) {
        int layer = child->mInternalLayer;
        if (layer >= 1 && layer <= 19 && layer != previous)
            ++mSideSets;
        previous = layer;
    }
}

void BreakfastItem::ArrangeItems()
{
    const char* mainName = "";
    if (mCounter.GetCount(IT_Waffle) > 0)
        mainName = "Waffle";
    else if (mCounter.GetCount(IT_Pancake) > 0)
        mainName = "Pancake";

    int px = 0;
    int py = 0;
    int group = 0;
    int previousLayer = -1;
    TPoint<int> ul(0, 0);
    for (SmartPtr<Item>& child : mItems) {
        ItemType t = child->mType;
        // A topping with a sub-info for the main and a set absolute x is placed from the
        // upper-left corner of the last laid child. Lowering ul.mY by the topping's height stacks
        // the next topping above it.
        if (IsTopping(t) && mainName[0] != '\0') {
            const ItemInfo& typeInfo = GetItemInfo(t);
            const ItemSubInfo* s = typeInfo.GetSubInfoRequired(mainName, true);
            if (s == nullptr)
                s = &GetItemInfo(child->mDisplayType);
            if (s->mAbsX != ITEM_POS_UNSET) {
                TPoint<int> origin = GetItemOrigin(child->mDisplayType);
                PlaceChild(child.get(), ul.mX + s->mAbsX + origin.mX, ul.mY + AbsOrZero(s->mAbsY) + origin.mY);
                ul.mY -= typeInfo.mHeight;
                continue;
            }
        }
        const ItemSubInfo* b = GetItemInfo(child->mDisplayType).GetSubInfo("Breakfast");
        int layer = child->mInternalLayer;
        // A new layer group picks its start point. With several side sets it reads the plate's
        // "Breakfast<group>" point, with "b" added beyond two sets, so group 2 of 3 reads
        // "Breakfast2b". With one set a pancake shifts by (1, -3) from the running point, and
        // other children continue from it.
        if (layer >= 1 && layer <= 19 && layer != previousLayer) {
            ++group;
            if (mSideSets > 1) {
                std::string name = StrFormat("Breakfast%d", group);
                if (mSideSets > 2)
                    name += "b";
                const ItemSubInfo* point = GetItemInfo(IT_PlateEntreeBig).GetSubInfo(name.c_str());
                px = point->mAdjustX;
                py = point->mAdjustY;
            } else if (child->mDisplayType == IT_Pancake) {
                px += 1;
                py -= 3;
            }
            // m extra copies of the type pull the start back by half their steps to center the
            // row. Example: three of a type with mAdjustX 6 move px back by 6.
            int m = mCounter.GetCount(t) - 1;
            if (m > 0) {
                px -= m * b->mAdjustX / 2;
                py -= m * b->mAdjustY / 2;
            }
        }
        PlaceChild(child.get(), px, py);
        ul = child->GetUpperLeftCorner();
        px += b->mAdjustX;
        py += b->mAdjustY - b->mHeight;
        previousLayer = layer;
    }
}

} // namespace Plix
