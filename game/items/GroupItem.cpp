/*
 * Groups child items under one ComplexItem that uses the sandwich ingredient map. Children added
 * here are marked as inside a complex and not newly fading. The group passes arrange and update
 * calls on to them, and it clips its drawing to an optional crop rectangle that moves with the
 * group's position.
 */
#include "game/items/GroupItem.h"

#include "framework/graphics/Graphics.h"
#include "game/items/SandwichItem.h"

namespace Plix {

GroupItem::GroupItem() : ComplexItem(IT_GroupItem, SandwichItem::mIngredientMap), mCrop(false) {}

void GroupItem::AddItem(Item* item)
{
    if (item == nullptr)
        return;
    item->mInComplex = true;
    item->mNewFade = false;
    mItems.push_back(SmartPtr<Item>(item));
}

void GroupItem::SetCropRect(int x, int y, int width, int height)
{
    mCrop = true;
    mCropRect = TRect<int>(x, y, width, height);
}

void GroupItem::ArrangeItems()
{
    for (SmartPtr<Item>& child : mItems)
        child->ArrangeItems();
}

void GroupItem::Update()
{
    ComplexItem::Update();
    for (SmartPtr<Item>& child : mItems)
        child->Update();
}

void GroupItem::Draw(Graphics* g)
{
    if (!mCrop) {
        ComplexItem::Draw(g);
        return;
    }
    // The old clip is saved and put back after drawing, so the crop applies to this group only and
    // not to later draws.
    TRect<int> saved = g->mClipRect;
    g->ClipRect(mCropRect.mX + static_cast<int>(mPos.x), mCropRect.mY + static_cast<int>(mPos.y), mCropRect.mWidth,
                mCropRect.mHeight);
    ComplexItem::Draw(g);
    g->mClipRect = saved;
}

Item* GroupItem::Duplicate()
{
    GroupItem* copy = static_cast<GroupItem*>(ComplexItem::Duplicate());
    copy->mCrop = mCrop;
    copy->mCropRect = mCropRect;
    return copy;
}

} // namespace Plix
