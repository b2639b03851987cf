// One record of the menu-item catalogue: an item (or upgrade, or power-up)
// that the player can add to the restaurant's menu between levels.
#pragma once

#include "game/items/Item.h"

#include <string>
#include <vector>

namespace Plix {

enum ItemChooseCategory : int32_t { CHOOSECAT_NONE = 27 };

class ItemChooseInfo {
public:
    ItemChooseInfo();

    bool HasIngredient(ItemType type) const;
    bool HasType(ItemType type) const;
    bool ConfigNameEquals(const char* name) const;

    int mId;
    int mSortKey;
    ItemType mItemType;
    std::vector<ItemType> mTypes;
    int mCategory;
    int mGroup;
    int mChooseType;
    int mPruneCat;
    int mMachine[3];
    bool mMachinesOr;
    int mMachineAnd;
    int mMinStage;
    int mStrId;
    std::string mDisplayName;
    std::string mDisplayDesc;
    std::string mConfigName;
    SmartPtr<Item> mItem;
    int mDisplayOffsetX;
    int mDisplayOffsetY;
    bool mClipDisplay;
    bool mEndsCategory;
    bool mAddTypes;
    bool mHasRecipe;
    int mRecipeTextBefore;
    int mRecipeTextAfter;
};

} // namespace Plix
