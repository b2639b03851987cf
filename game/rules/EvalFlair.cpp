/*
 * Puts a chance-chosen topping on an item held in a caller's slot. Eval points the node at the
 * slot under a prune-category guard, and EvalChild re-enters Eval on flair children with that same
 * slot, so the reached leaf combines its topping with the item and may replace what the slot
 * holds.
 */
#include "game/rules/EvalFlair.h"

#include "game/items/ComplexItem.h"
#include "game/items/ItemCombiner.h"

namespace Plix {

void EvalFlair::Eval(SmartPtr<Item>& item)
{
    AutoPruneCat guard(this);
    target = &item;
    EvalChance::Eval();
}

void EvalFlair::EvalChild(EvalChance* child)
{
    EvalFlair* flairChild = dynamic_cast<EvalFlair*>(child);
    if (flairChild != nullptr && target != nullptr)
        flairChild->Eval(*target);
    else
        child->Eval();
}

void EvalFlair::EvalSelf()
{
    // A no-flair leaf, a missing slot or an empty slot leaves the item untouched.
    if (flairType == IT_None || flairType == ITEM_TYPE_NOFLAIR || target == nullptr || target->get() == nullptr)
        return;
    if (!IsValidItemType(flairType))
        return;
    SmartPtr<Item> flairItem(new Item(static_cast<ItemType>(flairType)));
    flairItem->mPruneCat = gCurPruneCategory;
    flairItem->mCreateId = GetConfigOrId();
    SmartPtr<Item> item = *target;
    // The new flair item carries the current prune category, so the original item's category is
    // saved and put back on whatever item ends up in the slot.
    int keepPruneCat = item->mPruneCat;
    // EvalItem::Eval calls EndAddMultiple on the complex item left in the slot once flair is done.
    if (item->IsComplex())
        static_cast<ComplexItem*>(item.get())->BeginAddMultiple();
    SmartPtr<Item> result;
    // When combining fails or yields null, the slot keeps the original item.
    if (gItemCombiner.CombineItems(flairItem, item, false, &result) && result.get() != nullptr)
        *target = result;
    (*target)->mPruneCat = keepPruneCat;
}

} // namespace Plix
