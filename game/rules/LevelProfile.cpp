/*
 * Keeps the career's per-level menu choices as a byte list that grows on demand, and can copy its
 * first entries into a separate mode list, which GetCurChoices then returns.
 */
#include "rules/LevelProfile.h"

namespace Plix {

LevelProfile::LevelProfile()
    : mUseModeChoices(false), mCurMaxLevel(0), mAllItemChoices(false), mModeAllItems(false), mModeMeal(0),
      mModeMealRotation(0), mStoryIndex(0), mTutorialMask(0), mNeedsRightClickTutorial(true), mBannerFlag1(false),
      mBannerFlag2(false), mLevelsWithoutRobot(0), mChanged(false)
{}

void LevelProfile::ChooseItem(int index, int id)
{
    // Negative indexes and indexes above 100000 are ignored, which bounds how far the list can
    // grow; new slots are filled with 0.
    if (index < 0 || index > 100000)
        return;
    if (mItemChoices.size() <= static_cast<size_t>(index))
        mItemChoices.resize(static_cast<size_t>(index) + 1, 0);
    // The id is stored as a byte, so ids above 255 wrap.
    mItemChoices[static_cast<size_t>(index)] = static_cast<uint8_t>(id);
}

int LevelProfile::GetItemChoice(int level) const
{
    if (level < 0 || static_cast<size_t>(level) >= mItemChoices.size())
        return 0;
    return mItemChoices[static_cast<size_t>(level)];
}

void LevelProfile::CopyItemChooseToMode(int count)
{
    mModeChoices.clear();
    // A count larger than the career list copies only the entries that exist.
    for (int i = 0; i < count && static_cast<size_t>(i) < mItemChoices.size(); ++i)
        mModeChoices.push_back(mItemChoices[static_cast<size_t>(i)]);
    mUseModeChoices = true;
}

} // namespace Plix
