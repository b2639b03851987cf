/*
 * Query helpers on one catalogue record. They answer whether its picture item contains an
 * ingredient, whether it covers an item type through either its main type or its extra type list,
 * and whether its config name equals a given name regardless of case.
 */
#include "game/rules/ItemChooseInfo.h"

#include "framework/foundation/Common.h"
#include "game/items/ItemHelpers.h"

#include <algorithm>

namespace Plix {

ItemChooseInfo::ItemChooseInfo()
    : mId(0), mSortKey(0), mItemType(IT_None), mCategory(CHOOSECAT_NONE), mGroup(4), mChooseType(0),
      mPruneCat(0), mMachine{0, 0, 0}, mMachinesOr(false), mMachineAnd(0), mMinStage(0), mStrId(0), mDisplayOffsetX(0),
      mDisplayOffsetY(0), mClipDisplay(false), mEndsCategory(false), mAddTypes(false), mHasRecipe(false),
      mRecipeTextBefore(-1), mRecipeTextAfter(-1)
{}

bool ItemChooseInfo::HasIngredient(ItemType type) const
{
    // A record without a picture item reports no ingredients.
    if (mItem.get() == nullptr)
        return false;
    return ItemHasIngredient(mItem.get(), type, -1);
}

bool ItemChooseInfo::HasType(ItemType type) const
{
    // The main type is checked first; the list is searched only when it differs.
    return mItemType == type || std::find(mTypes.begin(), mTypes.end(), type) != mTypes.end();
}

bool ItemChooseInfo::ConfigNameEquals(const char* name) const
{
    // A null name never matches, even against an empty config name.
    return name != nullptr && stricmp(mConfigName.c_str(), name) == 0;
}

} // namespace Plix
