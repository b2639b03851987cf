// The record of one level: its mode, place in the career, files, goals,
// customer timing, tip meter, power-up and medal settings and the look of
// its restaurant. A plain value, copied whole.
#pragma once

#include "game/items/ItemType.h"

#include <cstdint>
#include <string>

namespace Plix {

enum GameMode : int32_t { GAMEMODE_ADVENTURE = 0, GAMEMODE_CHALLENGE = 1, GAMEMODE_RELAX = 2, GAMEMODE_TEST = 3 };

class LevelSettings {
public:
    LevelSettings();

    // 2 gold, 1 silver, 0 bronze, -1 none; gold is tested first.
    int GetMedalForScore(int score) const;
    // Copies the restaurant's look (room, clouds, shadow, special drawing).
    void CopyLocationAttribTo(LevelSettings* target) const;

    GameMode mMode;
    int mLevelNum;
    int mStage;
    int mLevelInStage;
    std::string mName;
    std::string mDesc;
    std::string mLayoutFile;
    std::string mLayoutFileBreakfast;
    std::string mLayoutFileLunch;
    std::string mLayoutFileDinner;
    std::string mCustomerFile;
    std::string mCustomerId;
    std::string mActiveLayout;
    std::string mRoomImage;
    std::string mCloudImage1;
    std::string mCloudImage2;
    std::string mLevelBalance;
    std::string mModeItems;
    int mCustomerSlots;
    int mSlotWaitMin;
    int mMinPatience;
    int mInitCustomerDelay;
    float mPatienceMult;
    int mMaxLookAhead;
    uint32_t mShadowColor;
    int mCustomerIntro;
    int mPowerupDuration[POWERUP_COUNT];
    int mPowerupFreq[POWERUP_COUNT];
    int mPowerupLevel[POWERUP_COUNT];
    int mSampleTrayLevel;
    bool mSampleTraySinglePickup;
    int mTestLevelNum;
    int mEarningGoal;
    int mExpertGoal;
    int mSeed;
    int mTipMeterFull;
    int mTipMeterDec;
    bool mSlideCustomersRight;
    bool mPruneByLayout;
    int mSpecialDraw;
    int mMedal[3]; // bronze, silver, gold
};

// The level list's "GameSettings" element carries nothing that is read.
class GameSettings {
public:
    GameSettings() {}
};

// The attribute suffix of each power-up kind, by PowerupType.
const char* GetPowerupAttribName(int kind);

// The settings of the level on the play field (owned by the board).
extern LevelSettings* gLevelSettings;

} // namespace Plix
