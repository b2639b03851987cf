/*
 * Defines the pizza dish: nine counted types, four of them toppings, and a cooked flag that
 * changes how each part looks and layers. Validity, sorting and layout all read the ingredient
 * counter. Cook, and a Duplicate whose cooked flag came out different, call Rebuild so the looks
 * are chosen again.
 */
#include "game/items/PizzaItem.h"

#include "game/items/DishLayout.h"

namespace Plix {

namespace {
const ItemType kTypes[] = {IT_PizzaDough, IT_DinnerCheese, IT_TomatoSauce, IT_GreenPeppers, IT_Mushrooms,
                           IT_Olives,     IT_Pepperoni,    IT_Ranch,       IT_WhipCream};
const ItemType kToppings[] = {IT_GreenPeppers, IT_Mushrooms, IT_Olives, IT_Pepperoni};
} // namespace

ItemCounterMap PizzaItem::mIngredientMap(kTypes, 9, nullptr, 0);

PizzaItem::PizzaItem(bool cooked) : ComplexItem(IT_Pizza, mIngredientMap), mCooked(cooked)
{
    mPowerupDY = 10;
}

bool PizzaItem::IsItemValid()
{
    // Valid when no type is counted twice, at most one of the four toppings is present, and
    // whipped cream appears only on a cooked pizza.
    if (mCounter.HasMultiples() || mCounter.GetCountOfTypes(kToppings, 4) > 1)
        return false;
    return mCooked || mCounter.GetCount(IT_WhipCream) == 0;
}

void PizzaItem::SortItems()
{
    int parts = static_cast<int>(mItems.size());
    bool dough = mCounter.GetCount(IT_PizzaDough) > 0;
    for (SmartPtr<Item>& child : mItems) {
        ItemType look = child->mType;
        ItemType layerType = look;
        switch (child->mType) {
        case IT_GreenPeppers: look = mCooked ? IT_PizzaGreenPeppersC : IT_PizzaGreenPeppersUC; break;
        case IT_Mushrooms: look = mCooked ? IT_PizzaMushroomsC : IT_PizzaMushroomsUC; break;
        case IT_Olives: look = mCooked ? IT_PizzaOlivesC : IT_PizzaOlivesUC; break;
        case IT_Pepperoni: look = mCooked ? IT_PizzaPepperoniC : IT_PizzaPepperoniUC; break;
        // Once cooked, the dough takes the whole-pizza look, while sauce and cheese get IT_None as
        // their look.
        case IT_PizzaDough: look = mCooked ? IT_CheesePizza : IT_PizzaDough; break;
        case IT_TomatoSauce:
            // Raw sauce on its own (fewer than two parts) keeps its plain look; with other parts
            // it takes the on-pizza look.
            look = mCooked ? IT_None : (parts < 2 ? IT_TomatoSauce : IT_PizzaTomatoSauce);
            layerType = IT_PizzaTomatoSauce;
            break;
        case IT_DinnerCheese:
            // Raw cheese keeps its plain look only when it sits on dough as the second of exactly
            // two parts.
            look = mCooked ? IT_None : ((dough && parts == 2) ? IT_DinnerCheese : IT_PizzaCheese);
            layerType = IT_PizzaCheese;
            break;
        default: break;
        }
        child->SetDisplayType(look);
        // Sauce and cheese always layer as their on-pizza types, even when cooked, so their order
        // holds in both states. Every other part layers by its look.
        if (layerType == child->mType)
            layerType = look;
        child->mInternalLayer = GetLayer(layerType);
    }
    SortItemsByInternalLayer();
}

void PizzaItem::ArrangeItems()
{
    int y = 0;
    for (SmartPtr<Item>& child : mItems) {
        const ItemInfo& info = GetItemInfo(child->mDisplayType);
        // Parts with an absolute position go there, and the rest stack upward from y 0.
        if (info.mAbsX != ITEM_POS_UNSET) {
            PlaceChild(child.get(), info.mAbsX, AbsOrZero(info.mAbsY));
            continue;
        }
        PlaceChild(child.get(), 0, y);
        y -= info.mHeight;
    }
    ArrangeCondiments(GetFirstItem());
}

bool PizzaItem::IsEqual(Item* other)
{
    // On top of the base comparison, a raw pizza and a cooked pizza with the same parts are not
    // equal.
    if (other == nullptr || other->mType != IT_Pizza || !other->IsComplex())
        return false;
    if (static_cast<PizzaItem*>(other)->mCooked != mCooked)
        return false;
    return ComplexItem::IsEqual(other);
}

Item* PizzaItem::Duplicate()
{
    PizzaItem* copy = static_cast<PizzaItem*>(ComplexItem::Duplicate());
    // Copies the cooked flag and rebuilds only when the copy came out with a different flag.
    if (copy->mCooked != mCooked) {
        copy->mCooked = mCooked;
        copy->Rebuild();
    }
    return copy;
}

SmartPtr<ComplexItem> PizzaItem::CreatePizza(ItemType topping, bool cooked)
{
    SmartPtr<ComplexItem> pizza = new PizzaItem(cooked);
    pizza->AddIngredient(IT_PizzaDough, false);
    pizza->AddIngredient(IT_TomatoSauce, false);
    pizza->AddIngredient(IT_DinnerCheese, false);
    if (topping != IT_None)
        pizza->AddIngredient(topping, false);
    return pizza;
}

bool PizzaItem::IsCookable()
{
    // Toppings don't count here: dough, sauce and cheese counts must sum to three, as they do with
    // one of each.
    return mCounter.GetCount(IT_PizzaDough) + mCounter.GetCount(IT_DinnerCheese) + mCounter.GetCount(IT_TomatoSauce) ==
           3;
}

void PizzaItem::Cook()
{
    // Cooking twice does nothing; the first call rebuilds so the cooked looks take effect.
    if (mCooked)
        return;
    mCooked = true;
    Rebuild();
}

} // namespace Plix
