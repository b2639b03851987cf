// What the level rules read and write of the current player's profile: the
// menu choices made between levels, the career's progress, the switches of
// the challenge and relax rounds and the tutorial record. The player profile
// of the application keeps these fields and hands them to the rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Plix {

class LevelProfile {
public:
    LevelProfile();
    virtual ~LevelProfile() {}

    // The choice list in use: the mode list when switched to it, else the
    // career's choices.
    std::vector<uint8_t>& GetCurChoices() { return mUseModeChoices ? mModeChoices : mItemChoices; }
    // Stores choice `index` (0-based) of the career, growing the list.
    void ChooseItem(int index, int id);
    // The career's choice made for a level (0 when none).
    int GetItemChoice(int level) const;
    // Switches to the mode list, filled with the first `count` career choices.
    void CopyItemChooseToMode(int count);
    bool HasDoneTutorial(uint32_t flag) const { return (mTutorialMask & flag) != 0; }
    void SetTutorialDone(uint32_t flag) { mTutorialMask |= flag; }

    std::vector<uint8_t> mItemChoices;
    std::vector<uint8_t> mModeChoices;
    bool mUseModeChoices;
    int mCurMaxLevel;       // the newest level reached in the career
    bool mAllItemChoices;   // every menu item counts as chosen
    bool mModeAllItems;     // challenge and relax serve every meal
    int mModeMeal;          // 0 breakfast, 1 lunch, 2 dinner, 3 rotate
    int mModeMealRotation;  // the rotating meal's counter
    int mStoryIndex;        // 0 the normal career, 1 the expert one
    uint32_t mTutorialMask; // finished tutorials
    bool mNeedsRightClickTutorial;
    bool mBannerFlag1; // show the robot banner for customer kind 18
    bool mBannerFlag2; // show the robot banner for customer kind 20
    int mLevelsWithoutRobot;
    bool mChanged;
};

} // namespace Plix
