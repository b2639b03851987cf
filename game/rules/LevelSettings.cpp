/*
 * Gives a level record its defaults, picks the medal a score earns, copies a restaurant's look
 * onto another record and names each power-up kind.
 */
#include "game/rules/LevelSettings.h"

namespace Plix {

// Starts null and is set elsewhere once a level is on the board.
LevelSettings* gLevelSettings = nullptr;

LevelSettings::LevelSettings()
    : mMode(GAMEMODE_ADVENTURE), mLevelNum(0), mStage(0), mLevelInStage(0), mCustomerSlots(3), mSlotWaitMin(300),
      mMinPatience(300), mInitCustomerDelay(100), mPatienceMult(1.0f), mMaxLookAhead(3), mShadowColor(0x80000000u),
      mCustomerIntro(-1), mSampleTrayLevel(100), mSampleTraySinglePickup(false), mTestLevelNum(0), mEarningGoal(100),
      mExpertGoal(100), mSeed(0), mTipMeterFull(1000), mTipMeterDec(5), mSlideCustomersRight(false),
      mPruneByLayout(false), mSpecialDraw(0), mMedal{200, 500, 800}
{
    for (int i = 0; i < POWERUP_COUNT; ++i) {
        mPowerupDuration[i] = 30;
        mPowerupFreq[i] = 0;
        mPowerupLevel[i] = 0;
    }
}

// Thresholds are tested from gold down, so the best one met wins. With the defaults 200, 500 and
// 800, a score of 600 gives 1 (silver) and 199 gives -1.
int LevelSettings::GetMedalForScore(int score) const
{
    if (score >= mMedal[2])
        return 2;
    if (score >= mMedal[1])
        return 1;
    if (score >= mMedal[0])
        return 0;
    return -1;
}

// target must be non-null; all its other fields stay as they were.
void LevelSettings::CopyLocationAttribTo(LevelSettings* target) const
{
    target->mRoomImage = mRoomImage;
    target->mCloudImage1 = mCloudImage1;
    target->mCloudImage2 = mCloudImage2;
    target->mShadowColor = mShadowColor;
    target->mSpecialDraw = mSpecialDraw;
}

const char* GetPowerupAttribName(int kind)
{
    static const char* const names[POWERUP_COUNT] = {"Cookie", "AllHappy", "Money", "Speed", "CloseSlot", "HappyGas"};
    // Kinds outside 0 to POWERUP_COUNT-1 get an empty name.
    return kind >= 0 && kind < POWERUP_COUNT ? names[kind] : "";
}

} // namespace Plix
