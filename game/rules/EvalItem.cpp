/*
 * Builds order items from a chance tree into a caller's vector. Eval remembers where this call's
 * items start, runs the tree (item children re-enter Eval on the same vector, and each reached
 * leaf constructs and appends one item), then post-processes only the items appended since:
 * optional shuffle, secondary and board flags, and flair. Items appended by nested item nodes lie
 * in that range, so an outer node's flags and flair apply to them as well.
 */
#include "game/rules/EvalItem.h"

#include "game/items/ComplexItem.h"
#include "game/items/ItemCombiner.h"

namespace Plix {

EvalItem::EvalItem()
    : itemType(IT_None), secondary(false), allowPrune(true), allowRearrange(true), allowGroup(true),
      flairRequired(false), prune(true), outItems(nullptr)
{}

void EvalItem::Eval(std::vector<SmartPtr<Item>>& out)
{
    AutoPruneCat guard(this);
    outItems = &out;
    // Items already in out before this call are never touched.
    size_t first = out.size();
    EvalChance::Eval();
    outItems = &out;
    if (shuffle)
        ShuffleWithRand2(out, first);
    for (size_t i = first; i < out.size(); ++i) {
        Item* item = out[i];
        // These flags are only set or cleared here, never restored, so an outer node can narrow
        // what a leaf allowed but not widen it.
        if (secondary)
            item->mReserved1 = 1;
        if (!allowRearrange)
            item->mBoardFlag1 = false;
        if (!allowGroup)
            item->mBoardFlag2 = false;
        if (flair.get() != nullptr) {
            SmartPtr<EvalFlair> node = flair;
            // The flair node may replace out[i] with a combined item, so the element is re-read
            // after it returns.
            node->Eval(out[i]);
            // Closes the batch that EvalFlair::EvalSelf opens on complex items.
            if (out[i]->IsComplex())
                static_cast<ComplexItem*>(out[i].get())->EndAddMultiple(true);
        }
    }
}

void EvalItem::EvalChild(EvalChance* child)
{
    EvalItem* itemChild = dynamic_cast<EvalItem*>(child);
    if (itemChild != nullptr && outItems != nullptr)
        itemChild->Eval(*outItems);
    else
        child->Eval();
}

void EvalItem::EvalSelf()
{
    // Does nothing unless Eval has given a vector and the type is a real item type.
    if (outItems == nullptr || !IsValidItemType(itemType) || itemType == IT_None)
        return;
    SmartPtr<Item> item = gItemCombiner.ConstructForLevel(itemType);
    item->mCreateId = GetConfigOrId();
    item->mPruneCat = gCurPruneCategory;
    // Alternate types fill the dish with plain parts inside one add batch, and the dish is
    // finished as a level-built item before the batch closes.
    if (!altTypes.empty() && item->IsComplex()) {
        ComplexItem* dish = static_cast<ComplexItem*>(item.get());
        dish->BeginAddMultiple();
        for (ItemType type : altTypes) {
            SmartPtr<Item> sub(new Item(type));
            sub->mPruneCat = gCurPruneCategory;
            dish->AddItem(sub, true);
        }
        dish->FinishCreateFromLevel();
        dish->EndAddMultiple(false);
    }
    if (secondary)
        item->mReserved1 = 1;
    item->mBoardFlag1 = allowRearrange;
    item->mBoardFlag2 = allowGroup;
    outItems->push_back(item);
}

} // namespace Plix
