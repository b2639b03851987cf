/*
 * Defines the dinner dish. IsItemValid checks the parts and, while mClassifying is set, also
 * records which kinds (bread, main, side, pasta) are present; Classify runs it that way to set
 * mIsCombo. SortItems calls Classify first, gives each child an internal layer and sorts by it. It
 * then picks each child's display look from the child before it in the new order. ArrangeItems
 * uses those layers and looks: combo dinners put each layer group at fixed offsets, and other
 * dinners stack their parts upward. Boil turns raw vegetables into boiled ones and rebuilds the
 * dish.
 */
#include "game/items/DinnerItem.h"

#include "game/items/DishLayout.h"

namespace Plix {

namespace {
const ItemType kTypes[] = {IT_PlateEntreeSmall, IT_SplitTopRoll,   IT_Cornbread,    IT_Kaiserroll,      IT_Phouseroll,
                           IT_TomatoSauce,      IT_DinnerCheese,   IT_CarrotsRaw,   IT_CarrotsBoiled,   IT_PeasRaw,
                           IT_PeasBoiled,       IT_ChickenGrilled, IT_HamGrilled,   IT_RibSteakGrilled, IT_SteakGrilled,
                           IT_SalmonGrilled,    IT_PotatoBaked,    IT_PotatoMashed, IT_PastaBoiled,     IT_ChickenStrip,
                           IT_Shrimp,           IT_Lasagna,        IT_Meatloaf,     IT_Parsley,         IT_CornCob,
                           IT_SteakFries,       IT_BaconBits,      IT_GreenOnions,  IT_Gravy,           IT_WhipCream};
const ItemType kBreads[] = {IT_SplitTopRoll, IT_Cornbread, IT_Kaiserroll, IT_Phouseroll};
const ItemType kGrilled[] = {IT_ChickenGrilled, IT_HamGrilled, IT_RibSteakGrilled, IT_SteakGrilled, IT_SalmonGrilled};
// Meats (and the mashed potato) that carry gravy.
const ItemType kGravyBases[] = {IT_ChickenGrilled, IT_HamGrilled, IT_RibSteakGrilled, IT_SteakGrilled, IT_PotatoMashed};
const ItemType kMultiplesAllowed[] = {IT_Gravy,      IT_ChickenStrip,    IT_Shrimp,       IT_ChickenGrilled,
                                      IT_HamGrilled, IT_RibSteakGrilled, IT_SteakGrilled, IT_SalmonGrilled};

// Counts every enumerator from ChickenGrilled to SteakGrilled, so the result depends on the
// ItemType order.
bool IsGrilled(ItemType t)
{
    return t >= IT_ChickenGrilled && t <= IT_SteakGrilled;
}

bool IsBread(ItemType t)
{
    return t >= IT_SplitTopRoll && t <= IT_Phouseroll;
}

bool IsPotatoLook(ItemType t)
{
    return t == IT_PotatoBaked || t == IT_ShreddedCheese_Potato || t == IT_BaconBits_Potato ||
           t == IT_GreenOnions_Potato;
}

// Takes the type of the part just before the gravy in sorted order. Salmon, no previous part
// (IT_None) or any other type gives plain IT_Gravy.
ItemType GravyLookFor(ItemType meat)
{
    switch (meat) {
    case IT_ChickenGrilled: return IT_Gravy_Chicken;
    case IT_HamGrilled: return IT_Gravy_Ham;
    case IT_RibSteakGrilled: return IT_Gravy_RibSteak;
    case IT_SteakGrilled: return IT_Gravy_Steak;
    case IT_PotatoMashed: return IT_Gravy_MashedPotatos;
    default: return IT_Gravy;
    }
}

// The reverse of GravyLookFor. Any look not listed, IT_Gravy_Chicken among them, gives the grilled
// chicken.
ItemType MeatOfGravyLook(ItemType look)
{
    switch (look) {
    case IT_Gravy_Ham: return IT_HamGrilled;
    case IT_Gravy_MashedPotatos: return IT_PotatoMashed;
    case IT_Gravy_RibSteak: return IT_RibSteakGrilled;
    case IT_Gravy_Steak: return IT_SteakGrilled;
    default: return IT_ChickenGrilled;
    }
}
} // namespace

ItemCounterMap DinnerItem::mIngredientMap(kTypes, 30, nullptr, 0);

DinnerItem::DinnerItem()
    : ComplexItem(IT_Dinner, mIngredientMap), mHasBread(false), mHasMain(false), mHasSide(false), mHasPasta(false),
      mIsCombo(false), mClassifying(false)
{
    mPowerupDY = 10;
}

bool DinnerItem::IsItemValid()
{
    auto n = [this](ItemType t) { return mCounter.GetCount(t); };
    // Only the eight kinds in kMultiplesAllowed may appear more than once.
    if (mCounter.HasMultiplesExceptOfTypes(kMultiplesAllowed, 8))
        return false;
    int total = mCounter.mTotal;

    int raw = n(IT_CarrotsRaw) + n(IT_PeasRaw);
    // Raw vegetables make a prep dish, valid only when they are the only parts. One raw carrot and
    // one raw pea gives 2 == 2, valid; adding the plate makes the total 3, invalid.
    if (raw > 0)
        return raw == total;

    int breads = mCounter.GetCountOfTypes(kBreads, 4);
    if (breads > 1)
        return false;
    // The kind flags are written only during Classify, so an ordinary validity check leaves them
    // as they were.
    if (mClassifying && breads > 0)
        mHasBread = true;

    if (n(IT_PastaBoiled) > 0 || n(IT_TomatoSauce) > 0) {
        // A pasta dinner takes at most one of sauce or cheese; pasta with both gives 2 and fails.
        // Every other part must be the plate or the single bread.
        if (n(IT_TomatoSauce) + n(IT_DinnerCheese) > 1)
            return false;
        bool ok = total == n(IT_PlateEntreeSmall) + breads + n(IT_TomatoSauce) + n(IT_DinnerCheese) + n(IT_PastaBoiled);
        if (ok && mClassifying)
            mHasPasta = true;
        return ok;
    }

    // s counts side groups and m counts main groups. Cheese, bacon bits, onions and the baked
    // potato together make one side, and boiled carrots or peas make one more. Each mashed potato,
    // parsley, fries or corn counts as a side by itself.
    int s = 0;
    if (n(IT_DinnerCheese) + n(IT_BaconBits) + n(IT_GreenOnions) + n(IT_PotatoBaked) > 0)
        ++s;
    if (n(IT_CarrotsBoiled) + n(IT_PeasBoiled) > 0)
        ++s;
    s += n(IT_PotatoMashed) + n(IT_Parsley) + n(IT_SteakFries) + n(IT_CornCob);
    int m = n(IT_Lasagna) + n(IT_Meatloaf);
    for (ItemType meat : kGrilled) {
        int c = n(meat);
        if (c > 2)
            return false;
        if (c > 0)
            ++m;
        // Two of the same grilled meat count as a main plus a side, so two steaks cannot share the
        // plate with any other side.
        if (c == 2)
            ++s;
    }
    if (n(IT_ChickenStrip) > 3 || n(IT_Shrimp) > 5)
        return false;
    if (n(IT_ChickenStrip) > 0)
        ++m;
    if (n(IT_Shrimp) > 0)
        ++m;
    // A valid dinner has at most one main and at most one side.
    if (m > 1 || s > 1)
        return false;

    if (n(IT_Gravy) > 0) {
        int bases = mCounter.GetCountOfTypes(kGravyBases, 5);
        // Gravy needs a base (except while a level is being generated) and never outnumbers the
        // bases. Two gravies on one steak gives 1 < 2 and fails.
        if ((bases < 1 && !Item::mDoingGenLevel) || bases < n(IT_Gravy))
            return false;
    }
    // Whip cream is allowed only when some grilled meat is present.
    if (n(IT_WhipCream) > 0 && mCounter.GetCountOfTypes(kGrilled, 5) == 0)
        return false;
    if (mClassifying) {
        if (s == 1)
            mHasSide = true;
        if (m == 1)
            mHasMain = true;
    }
    return true;
}

int DinnerItem::Classify()
{
    // All flags are reset first, because IsItemValid only ever sets them to true.
    mHasBread = mHasMain = mHasSide = mHasPasta = mIsCombo = false;
    mClassifying = true;
    IsItemValid();
    mClassifying = false;
    int n = (mHasBread ? 1 : 0) + (mHasMain ? 1 : 0) + (mHasSide ? 1 : 0) + (mHasPasta ? 1 : 0);
    mIsCombo = n > 1;
    // The count of set flags minus one: -1 for none, 0 for one kind, and 1 or more for a combo,
    // which also sets mIsCombo.
    return n - 1;
}

void DinnerItem::SortItems()
{
    // Classify must run first, because the gravy layer below reads mHasMain and ArrangeItems reads
    // mIsCombo.
    Classify();
    auto n = [this](ItemType t) { return mCounter.GetCount(t); };
    if (n(IT_Gravy) > 0) {
        int bases = mCounter.GetCountOfTypes(kGravyBases, 5);
        // Adds gravy until there is one per base, so each base ends up with its own gravy child.
        while (n(IT_Gravy) < bases)
            InternalAddItemType(IT_Gravy);
    }

    bool twoChicken = n(IT_ChickenGrilled) == 2;
    bool gravyMeat = n(IT_ChickenGrilled) + n(IT_HamGrilled) + n(IT_RibSteakGrilled) + n(IT_SteakGrilled) > 0;
    int meatsMet = 0;
    int graviesMet = 0;
    for (SmartPtr<Item>& child : mItems) {
        ItemType t = child->mType;
        // The layer sets the order SortItemsByInternalLayer gives, and its tens pick ArrangeItems'
        // group: below 10 none, then 10s, 20s, 30s and 40 or more.
        int layer = 100;
        if (t == IT_PlateEntreeSmall)
            layer = 0;
        else if (t == IT_CarrotsRaw || t == IT_PastaBoiled)
            layer = 1;
        else if (t == IT_TomatoSauce || t == IT_PeasRaw)
            layer = 2;
        else if (t == IT_DinnerCheese || t == IT_CarrotsBoiled)
            layer = 11;
        else if (t == IT_BaconBits)
            layer = 13;
        else if (t == IT_GreenOnions)
            layer = 12;
        else if (IsBread(t))
            layer = 30;
        else if (t == IT_ChickenStrip || t == IT_Shrimp || t == IT_Lasagna || t == IT_Meatloaf)
            layer = 20;
        else if (t == IT_Parsley || t == IT_CornCob || t == IT_SteakFries || t == IT_PeasBoiled ||
                 t == IT_PotatoBaked || t == IT_PotatoMashed)
            layer = 10;
        else if (t == IT_WhipCream)
            layer = 22;
        else if (IsGrilled(t))
            layer = meatsMet++ == 0 ? ((t == IT_ChickenGrilled && twoChicken) ? 40 : 20) : 10;
        else if (t == IT_Gravy) {
            // The first gravy goes with the mains (21) when there is a grilled meat, or when there
            // is neither mashed potato nor a main. Otherwise it goes with the sides (11), as every
            // later gravy does.
            if (graviesMet++ == 0)
                layer = gravyMeat ? 21 : ((n(IT_PotatoMashed) > 0 || mHasMain) ? 11 : 21);
            else
                layer = 11;
        }
        child->mInternalLayer = layer;
    }
    SortItemsByInternalLayer();

    int shrimp = n(IT_Shrimp);
    bool shrimpShown = false;
    Item* previous = nullptr;
    bool potato = n(IT_PotatoBaked) > 0;
    // Looks are chosen in sorted order from the previous child's type or look. For example, a
    // gravy right after a steak becomes IT_Gravy_Steak, and cheese right after pasta becomes
    // IT_MacNCheese.
    for (SmartPtr<Item>& child : mItems) {
        ItemType t = child->mType;
        ItemType prevType = previous != nullptr ? previous->mType : IT_None;
        ItemType prevLook = previous != nullptr ? previous->mDisplayType : IT_None;
        ItemType look = t;
        switch (t) {
        case IT_Gravy: look = GravyLookFor(prevType); break;
        case IT_PlateEntreeSmall: look = IT_PlateEntreeBig; break;
        case IT_TomatoSauce:
            if (prevType == IT_PastaBoiled)
                look = IT_PastaTomatoSauce;
            break;
        case IT_DinnerCheese:
            if (prevType == IT_PastaBoiled)
                look = IT_MacNCheese;
            else if (potato && IsPotatoLook(prevLook))
                look = IT_ShreddedCheese_Potato;
            break;
        case IT_BaconBits:
            if (potato && IsPotatoLook(prevLook))
                look = IT_BaconBits_Potato;
            break;
        case IT_GreenOnions:
            if (potato && IsPotatoLook(prevLook))
                look = IT_GreenOnions_Potato;
            break;
        case IT_PeasRaw:
            if (prevType == IT_CarrotsRaw) {
                look = IT_CarrotsPeas_Raw;
                // The pair is drawn as one combined image on the second child, and the first child
                // is hidden with IT_None.
                previous->SetDisplayType(IT_None);
            }
            break;
        case IT_CarrotsBoiled:
            if (prevType == IT_PeasBoiled) {
                look = IT_CarrotsPeas;
                previous->SetDisplayType(IT_None);
            }
            break;
        case IT_Shrimp:
            // Only the first shrimp is drawn, as a group image when there are two to five. Three
            // shrimp gives IT_Shrimp2 + 1, which relies on consecutive enumerators. A single
            // shrimp keeps its own look, and later shrimp are hidden.
            if (shrimpShown)
                look = IT_None;
            else if (shrimp >= 2 && shrimp <= 5)
                look = static_cast<ItemType>(IT_Shrimp2 + shrimp - 2);
            shrimpShown = true;
            break;
        default: break;
        }
        child->SetDisplayType(look);
        previous = child.get();
    }
}

void DinnerItem::ArrangeItems()
{
    bool combo = mIsCombo;
    TPoint<int> plate = GetItemOrigin(IT_PlateEntreeBig);
    // In a combo, positions are offset by the negated origin of the big plate.
    TPoint<int> p = combo ? TPoint<int>(-plate.mX, -plate.mY) : TPoint<int>(0, 0);
    bool two = mCounter.GetCount(IT_ChickenGrilled) == 2;
    int strips = mCounter.GetCount(IT_ChickenStrip);
    const ItemInfo& shrimpInfo = GetItemInfo(IT_Shrimp);

    int y = 0;
    int k = 0;
    Item* previous = nullptr;
    for (SmartPtr<Item>& child : mItems) {
        ItemType t = child->mType;
        ItemType look = child->mDisplayType;
        const ItemInfo& info = GetItemInfo(look);
        int layer = child->mInternalLayer;
        bool hasGroup = true;
        int gx = 0;
        int gy = 0;
        // Group offsets depend on the layer and on whether there are two grilled chickens. Layer
        // 20 with one chicken gives (59, 25), plus the look's adjust values.
        if (layer >= 40) {
            gx = two ? 41 : 18;
            gy = 28;
        } else if (layer >= 30) {
            gx = two ? 24 : 18;
            gy = two ? 15 : 28;
        } else if (layer >= 20) {
            gx = 59;
            gy = 25;
        } else if (layer >= 10) {
            gx = two ? 59 : 41;
            gy = two ? 15 : 12;
        } else {
            hasGroup = false;
        }
        if (hasGroup) {
            gx += info.mAdjustX;
            gy += info.mAdjustY;
        }
        TPoint<int> g = combo ? TPoint<int>(gx + p.mX, gy + p.mY) : TPoint<int>(0, 0);

        // A gravy look is placed from its absolute position relative to the origin of the meat it
        // covers.
        if (t == IT_Gravy && look != IT_Gravy && look != IT_None) {
            TPoint<int> meat = GetItemOrigin(MeatOfGravyLook(look));
            PlaceChild(child.get(), g.mX + AbsOrZero(info.mAbsX) + info.mOX - meat.mX,
                       g.mY + AbsOrZero(info.mAbsY) + info.mOY - meat.mY);
        } else if (t == IT_WhipCream) {
            // Whip cream sits on the previous child, raised by that child's height.
            if (previous == nullptr)
                PlaceChild(child.get(), 0, 0);
            else
                PlaceChild(child.get(), static_cast<int>(previous->mPos.x),
                           static_cast<int>(previous->mPos.y) - GetItemDY(previous->mDisplayType));
        } else if (look >= IT_Shrimp2 && look <= IT_Shrimp5) {
            // The shrimp group image is placed by its absolute position relative to the single
            // shrimp's, with the same (-6, 5) shift a single shrimp gets below.
            int x = AbsOrZero(info.mAbsX) - AbsOrZero(shrimpInfo.mAbsX) - shrimpInfo.mOX - 6;
            int sy = AbsOrZero(info.mAbsY) - AbsOrZero(shrimpInfo.mAbsY) - shrimpInfo.mOY + 5;
            if (combo) {
                x += gx + p.mX;
                sy += gy + p.mY;
            }
            PlaceChild(child.get(), x, sy);
        } else if (look == IT_ShreddedCheese_Potato || look == IT_BaconBits_Potato || look == IT_GreenOnions_Potato) {
            TPoint<int> at = g;
            if (mCounter.GetCount(IT_PotatoBaked) > 0) {
                TPoint<int> potato = GetItemOrigin(IT_PotatoBaked);
                at.mX += info.mOX - potato.mX;
                at.mY += info.mOY - potato.mY;
            }
            // Bacon bits on the potato drop two more pixels when they are the only potato topping.
            int extra = (look == IT_BaconBits_Potato && mCounter.GetCount(IT_GreenOnions) == 0 &&
                         mCounter.GetCount(IT_DinnerCheese) == 0)
                            ? 2
                            : 0;
            PlaceChild(child.get(), at.mX + AbsOrZero(info.mAbsX), at.mY + AbsOrZero(info.mAbsY) + extra);
        } else if (look != IT_None) {
            int dx = 0;
            int dy = 0;
            if (look == IT_Shrimp) {
                dx = -6;
                dy = 5;
            } else if (look == IT_ChickenStrip) {
                // Strips fan out around the middle one. With 3 strips, k = 0, 1, 2 gives dx = -7,
                // 0, 7 and dy = -4, 0, 4.
                dx = 7 * (1 - strips) / 2 + 7 * k;
                dy = 2 * (1 - strips) + 4 * k;
                ++k;
            }
            // Grouped parts of a combo go to their group point. Ungrouped combo parts and all
            // parts of other dinners stack upward by height.
            if (combo && hasGroup) {
                PlaceChild(child.get(), gx + p.mX + dx, gy + p.mY + dy);
            } else if (combo) {
                PlaceChild(child.get(), info.mAdjustX + dx, y + info.mAdjustY + dy);
                y -= info.mHeight;
            } else {
                PlaceChild(child.get(), dx, y + dy);
                y -= info.mHeight;
            }
        }
        previous = child.get();
    }
}

void DinnerItem::StartNewItemFade(Item* child)
{
    child->mNewFade = true;
    mNewItemFade = 0;
    // When two or more gravies are present, adding one makes every gravy fade in together.
    if (child->mType == IT_Gravy && mCounter.GetCount(IT_Gravy) >= 2)
        for (SmartPtr<Item>& item : mItems)
            if (item->mType == IT_Gravy)
                item->mNewFade = true;
}

bool DinnerItem::IsPrep()
{
    int raw = mCounter.GetCount(IT_CarrotsRaw) + mCounter.GetCount(IT_PeasRaw);
    // The same rule as the raw branch of IsItemValid: raw vegetables and nothing else.
    return raw > 0 && raw == mCounter.mTotal;
}

bool DinnerItem::ConvertCheckItemsToPrepItems(bool testOnly)
{
    // With testOnly set, reports only whether there is more than one raw vegetable. Otherwise it
    // passes the boiled/raw type pairs to the counter's ConvertCheckItems.
    if (testOnly)
        return mCounter.GetCount(IT_CarrotsRaw) + mCounter.GetCount(IT_PeasRaw) > 1;
    const ItemType pairs[2][2] = {{IT_CarrotsBoiled, IT_CarrotsRaw}, {IT_PeasBoiled, IT_PeasRaw}};
    return mCounter.ConvertCheckItems(pairs, 2);
}

void DinnerItem::Boil()
{
    bool changed = false;
    for (SmartPtr<Item>& child : mItems) {
        if (child->mType == IT_CarrotsRaw) {
            child->SetType(IT_CarrotsBoiled);
            changed = true;
        } else if (child->mType == IT_PeasRaw) {
            child->SetType(IT_PeasBoiled);
            changed = true;
        }
    }
    // The dish is rebuilt only when at least one part changed type.
    if (changed)
        Rebuild();
}

} // namespace Plix
