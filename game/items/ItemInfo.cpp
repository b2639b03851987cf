/*
 * Resets catalogue records to their defaults and looks them up by type. ItemInfo::Clear first
 * calls the sub-info Clear, so one call restores the shared placement fields as well as the
 * record's own. GetItemInfo returns either the loaded array entry or one shared default record.
 */
#include "game/items/ItemInfo.h"

#include "framework/foundation/Common.h"

namespace Plix {

ItemInfo* gItemInfo = nullptr;

void ItemSubInfo::Clear()
{
    mId.clear();
    // The absolute position starts unset rather than at zero, so a placement at 0 can be told
    // apart from having no placement.
    mAbsX = ITEM_POS_UNSET;
    mAbsY = ITEM_POS_UNSET;
    mAdjustX = 0;
    mAdjustY = 0;
    mHeight = 0;
    mLayer = 0;
}

void ItemInfo::Clear()
{
    ItemSubInfo::Clear();
    mDefined = false;
    mIcon = false;
    mOX = 0;
    mOY = 0;
    mHotX = ITEM_POS_UNSET;
    mHotY = ITEM_POS_UNSET;
    mPUX = 0;
    mPUY = 0;
    mMaskDX = 0;
    mMaskDY = 0;
    mCondimentX = 0;
    mCondimentY = -3;
    mCondimentIconX = 0;
    mCondimentIconY = -20;
    mIdX = 0;
    mIdY = 0;
    mBrightness = 64;
    mPrice = 0;
    mDupExtraHeight = 0;
    mConveyor = true;
    mAngerDecMult = 1.0f;
    mAllowPowerup = true;
    mAllowRightClick = true;
    // Also drops the sub-items, so a cleared record keeps no placement points from before.
    mSubInfos.clear();
}

ItemSubInfo* ItemInfo::GetSubInfoRequired(const char* id, bool required)
{
    // Searches in insertion order and returns the first match; a null id is compared as an empty
    // one.
    for (ItemSubInfo& sub : mSubInfos)
        if (stricmp(sub.mId.c_str(), id != nullptr ? id : "") == 0)
            return &sub;
    return required ? nullptr : this;
}

const ItemInfo& GetItemInfo(int type)
{
    // A type the file never names ends with its hot spot at the origin.
    static const ItemInfo defaults = [] {
        ItemInfo info;
        info.mHotX = 0;
        info.mHotY = 0;
        return info;
    }();
    // A type out of range never indexes the array, and with no geometry loaded every type shares
    // the one default record.
    if (gItemInfo == nullptr || !IsValidItemType(type))
        return defaults;
    return gItemInfo[type];
}

} // namespace Plix
