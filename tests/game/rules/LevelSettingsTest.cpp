// The level record: its defaults, medals and the restaurant's look.
#include "game/rules/LevelSettings.h"

#include <gtest/gtest.h>

using namespace Plix;

// A freshly constructed record is checked field by field against its defaults. Each power-up slot
// starts with a 30 duration and zero frequency and level.
TEST(LevelSettingsTest, NewRecordHoldsTheDefaults)
{
    LevelSettings s;
    EXPECT_EQ(s.mMode, GAMEMODE_ADVENTURE);
    EXPECT_EQ(s.mCustomerSlots, 3);
    EXPECT_EQ(s.mSlotWaitMin, 300);
    EXPECT_EQ(s.mMinPatience, 300);
    EXPECT_EQ(s.mInitCustomerDelay, 100);
    EXPECT_FLOAT_EQ(s.mPatienceMult, 1.0f);
    EXPECT_EQ(s.mMaxLookAhead, 3);
    EXPECT_EQ(s.mShadowColor, 0x80000000u);
    EXPECT_EQ(s.mCustomerIntro, -1);
    EXPECT_EQ(s.mSampleTrayLevel, 100);
    EXPECT_EQ(s.mEarningGoal, 100);
    EXPECT_EQ(s.mExpertGoal, 100);
    EXPECT_EQ(s.mTipMeterFull, 1000);
    EXPECT_EQ(s.mTipMeterDec, 5);
    // The default thresholds rise from bronze at index 0, through silver, to gold at index 2.
    EXPECT_EQ(s.mMedal[0], 200);
    EXPECT_EQ(s.mMedal[1], 500);
    EXPECT_EQ(s.mMedal[2], 800);
    for (int k = 0; k < POWERUP_COUNT; ++k) {
        EXPECT_EQ(s.mPowerupDuration[k], 30);
        EXPECT_EQ(s.mPowerupFreq[k], 0);
        EXPECT_EQ(s.mPowerupLevel[k], 0);
    }
}

// Each row sets the three thresholds and expects a medal index: -1 below bronze, 0 bronze, 1
// silver, 2 gold. A score equal to a threshold earns that medal. The row with gold 300 and score
// 350 expects 2 even though 350 is below silver's 500, because gold is tested first.
TEST(LevelSettingsTest, MedalForScore)
{
    struct Case {
        int bronze, silver, gold, score, medal;
    } cases[] = {
        {200, 500, 800, 199, -1}, {200, 500, 800, 200, 0},  {200, 500, 800, 499, 0}, {200, 500, 800, 500, 1},
        {200, 500, 800, 800, 2},  {200, 500, 800, 5000, 2}, {200, 500, 300, 350, 2}, // gold tested first
        {200, 500, 800, -10, -1},
    };
    for (const Case& c : cases) {
        LevelSettings s;
        s.mMedal[0] = c.bronze;
        s.mMedal[1] = c.silver;
        s.mMedal[2] = c.gold;
        // The score is streamed into the failure message, so a failing row can be told apart from
        // the others.
        EXPECT_EQ(s.GetMedalForScore(c.score), c.medal) << "score " << c.score;
    }
}

TEST(LevelSettingsTest, LocationCopyTakesTheLookOnly)
{
    LevelSettings from;
    from.mRoomImage = "room";
    from.mCloudImage1 = "c1";
    from.mCloudImage2 = "c2";
    from.mShadowColor = 0x11223344u;
    from.mSpecialDraw = 1;
    from.mEarningGoal = 999;
    from.mName = "from";
    LevelSettings to;
    from.CopyLocationAttribTo(&to);
    EXPECT_EQ(to.mRoomImage, "room");
    EXPECT_EQ(to.mCloudImage1, "c1");
    EXPECT_EQ(to.mCloudImage2, "c2");
    EXPECT_EQ(to.mShadowColor, 0x11223344u);
    EXPECT_EQ(to.mSpecialDraw, 1);
    // The earning goal keeps its default of 100 and the name stays empty. Only the room image,
    // cloud images, shadow colour and special-draw value cross over.
    EXPECT_EQ(to.mEarningGoal, 100);
    EXPECT_EQ(to.mName, "");
}
