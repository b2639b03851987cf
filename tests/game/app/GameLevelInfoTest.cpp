// The trophy rules' view of the main level list: stage starts and medals by level,
// no medal for a level the list lacks, and a challenge trophy checked
// against such a list.
#include "../rules/RulesTestEnv.h"

#include "game/players/FlipwickProfile.h"
#include "game/app/GameLevelInfo.h"
#include "game/rules/TrophyMgr.h"

using namespace Plix;

namespace {

// Five levels: indices 0 and 1 are stage 1, 2 and 3 are stage 12, and 4 is stage 13. Each takes
// medal thresholds 100/200/300 from DefVals, except level 2, which raises gold to 900.
const char* const kList =
    "<DefVals LayoutFileBreakfast=\"B.xml\" LayoutFileLunch=\"L.xml\" LayoutFileDinner=\"D.xml\""
    " CustomerFile=\"c.xml\" CustomerId=\"Root\" Medal_Bronze=\"100\" Medal_Silver=\"200\" Medal_Gold=\"300\"/>\n"
    "<Level Stage=\"1\"/>\n"
    "<Level Stage=\"1\"/>\n"
    "<Level Stage=\"12\" Medal_Gold=\"900\"/>\n"
    "<Level Stage=\"12\"/>\n"
    "<Level Stage=\"13\"/>\n";

class GameLevelInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlixTest::InitRulesEnv();
        std::string path = mDir.Write("Game.xml", kList);
        // A failed parse stops SetUp here, so each test runs against the parsed list and the
        // failure message carries the parser's error.
        ASSERT_TRUE(mParser.ParseLevels(path)) << mParser.GetError();
    }
    PlixTest::XmlScratchDir mDir;
    LevelParser mParser;
};

TEST_F(GameLevelInfoTest, StagesAndMedals)
{
    GameLevelInfo info(&mParser);
    EXPECT_EQ(info.GetStageFirstLevel(1), 0);
    EXPECT_EQ(info.GetStageFirstLevel(12), 2);
    EXPECT_EQ(info.GetStageFirstLevel(13), 4);
    EXPECT_EQ(info.GetStageFirstLevel(7), -1);
    struct Case {
        int level, score, medal;
    };
    // For example, level 0 at 250 is past 200 but short of 300, so silver (1). Level 2 at 300 is
    // silver, not gold, because its gold is 900. Levels 5, -1 and 100 fall outside the five
    // entries, so they get -1.
    const Case cases[] = {
        {0, 99, -1}, {0, 100, 0},   {0, 250, 1},    {0, 300, 2},     {2, 300, 1},
        {2, 900, 2}, {5, 5000, -1}, {-1, 5000, -1}, {100, 5000, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(info.GetMedalForScore(c.level, c.score), c.medal) << c.level << " " << c.score;
    // Without a parser, each lookup returns -1.
    GameLevelInfo none(nullptr);
    EXPECT_EQ(none.GetStageFirstLevel(12), -1);
    EXPECT_EQ(none.GetMedalForScore(0, 1000), -1);
}

TEST_F(GameLevelInfoTest, ChallengeMedalsFromTheList)
{
    GameLevelInfo info(&mParser);
    TrophyMgr trophies(nullptr, &info);
    SmartPtr<TrophyInfo> silver(new TrophyInfo());
    silver->category = TROPHY_CAT_CHALLENGE_MEDAL;
    silver->param = 1; // challenge level 2: list level 3
    silver->count = 1;
    trophies.trophies.push_back(silver);
    FlipwickProfile p;
    p.CheckChallengeScore(2, 250);
    trophies.CheckTrophies(&p, -1, false);
    // These match the first levels of stages 12 and 13 checked in StagesAndMedals.
    EXPECT_EQ(trophies.challengeFirstLevel, 2);
    EXPECT_EQ(trophies.relaxFirstLevel, 4);
    EXPECT_TRUE(silver->completed);
    // 150 lies between 100 and 200, so the best score drops below the silver the trophy needs.
    p.mBestChallengeScore[1] = 150;
    trophies.CheckTrophies(&p, -1, false);
    EXPECT_FALSE(silver->completed) << "bronze only";
}

} // namespace
