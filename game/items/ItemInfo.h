// The per-type catalogue records that the item geometry file fills: where an
// item's image is anchored, where its parts, condiments and marks go, its
// price and switches, and its named placement points (sub-items).
#pragma once

#include "game/items/ItemType.h"

#include <string>
#include <vector>

namespace Plix {

// "Not given" for the absolute positions and the hot spot.
const int ITEM_POS_UNSET = -1000;

class ItemSubInfo {
public:
    ItemSubInfo() { ItemSubInfo::Clear(); }
    void Clear();

    std::string mId;
    int mAbsX;
    int mAbsY;
    int mAdjustX;
    int mAdjustY;
    int mHeight;
    int mLayer;
};

class ItemInfo : public ItemSubInfo {
public:
    ItemInfo() { ItemInfo::Clear(); }
    void Clear();

    // The first sub-item whose id equals `id` (case ignored); when none:
    // null if `required`, else this record's own sub-info.
    ItemSubInfo* GetSubInfoRequired(const char* id, bool required);
    const ItemSubInfo* GetSubInfoRequired(const char* id, bool required) const
    {
        return const_cast<ItemInfo*>(this)->GetSubInfoRequired(id, required);
    }
    ItemSubInfo* GetSubInfo(const char* id) { return GetSubInfoRequired(id, false); }
    const ItemSubInfo* GetSubInfo(const char* id) const { return const_cast<ItemInfo*>(this)->GetSubInfo(id); }

    bool mDefined;
    bool mIcon;
    int mOX;
    int mOY;
    int mHotX;
    int mHotY;
    int mPUX;
    int mPUY;
    int mMaskDX;
    int mMaskDY;
    int mCondimentX;
    int mCondimentY;
    int mCondimentIconX;
    int mCondimentIconY;
    int mIdX;
    int mIdY;
    int mBrightness;
    int mPrice;
    int mDupExtraHeight;
    bool mConveyor;
    float mAngerDecMult;
    bool mAllowPowerup;
    bool mAllowRightClick;
    std::vector<ItemSubInfo> mSubInfos;
};

// The records of the loaded geometry file, indexed by item type; null until
// the file is loaded.
extern ItemInfo* gItemInfo;

// The record of a type. A type outside 0..263, or any type while no
// geometry is loaded, gives a record holding the defaults (never written).
const ItemInfo& GetItemInfo(int type);

} // namespace Plix
