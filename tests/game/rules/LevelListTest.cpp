// Reading a level list: defaults, copies of defaults, modes, mode lists,
// numbering into stages and the stage lookups.
#include "RulesTestEnv.h"

#include <gmock/gmock.h>

using namespace Plix;
using ::testing::HasSubstr;

namespace {

// The defaults every test prepends. A level with no LayoutFile of its own takes the file for its
// meal. The meal follows the level's index modulo 3 (B, L, D, B, L), not its place in the stage.
const char* const kDefVals =
    "<DefVals LayoutFileBreakfast=\"B.xml\" LayoutFileLunch=\"L.xml\" LayoutFileDinner=\"D.xml\""
    " CustomerFile=\"c.xml\" CustomerId=\"Root\"/>\n";

// Parse writes the text into the scratch directory as Game.xml and parses it with the fixture's
// parser. Each call overwrites the file, and GetError explains a false result.
class LevelListTest : public ::testing::Test {
protected:
    void SetUp() override { PlixTest::InitRulesEnv(); }

    bool Parse(const std::string& text)
    {
        std::string path = mDir.Write("Game.xml", text);
        return mParser.ParseLevels(path);
    }

    PlixTest::XmlScratchDir mDir;
    LevelParser mParser;
};

TEST_F(LevelListTest, LevelsStartFromTheDefaultsAndAreNamedByPosition)
{
    // Unnamed levels are called "Level " plus index + 1. An absent goal is 100, and a percentage
    // goal such as "80%" is stored negated as -80. mLevelInStage counts from 1 inside each stage,
    // so the two stage-2 levels get 1 and 2.
    ASSERT_TRUE(Parse(std::string(kDefVals) +
                      "<Level Stage=\"1\" EarningGoal=\"150\"/>\n"
                      "<Level id=\"Second\" Stage=\"1\" LayoutFile=\"Own.xml\"/>\n"
                      "<Level Stage=\"1\" EarningGoal=\"80%\" ExpertGoal=\"12%\">A description</Level>\n"
                      "<Level Stage=\"2\"/>\n"
                      "<Level Stage=\"2\"/>\n"))
        << mParser.GetError();
    ASSERT_EQ(mParser.GetNumLevels(), 5);
    struct Expect {
        const char* name;
        const char* layout;
        int goal;
        int expert;
    } expect[] = {
        {"Level 1", "B.xml", 150, 100}, {"Second", "Own.xml", 100, 100}, {"Level 3", "D.xml", -80, -12},
        {"Level 4", "B.xml", 100, 100}, {"Level 5", "L.xml", 100, 100},
    };
    for (int i = 0; i < 5; ++i) {
        LevelSettings* s = mParser.GetLevelByIndex(i);
        EXPECT_EQ(s->mName, expect[i].name);
        EXPECT_EQ(s->mLayoutFile, expect[i].layout) << i;
        EXPECT_EQ(s->mEarningGoal, expect[i].goal) << i;
        EXPECT_EQ(s->mExpertGoal, expect[i].expert) << i;
        EXPECT_EQ(s->mLevelNum, i);
        EXPECT_EQ(s->mCustomerFile, "c.xml");
    }
    EXPECT_EQ(mParser.GetLevelByIndex(2)->mDesc, "A description");
    EXPECT_EQ(mParser.GetLevelByIndex(3)->mLevelInStage, 1);
    EXPECT_EQ(mParser.GetLevelByIndex(4)->mLevelInStage, 2);
}

TEST_F(LevelListTest, DefaultsCanChangePartWay)
{
    // A DefVals element in mid-list affects only the levels after it. Level 0 keeps adventure mode
    // and its own two slots, and an empty Mode attribute keeps the relax default.
    ASSERT_TRUE(Parse(std::string(kDefVals) + "<Level CustomerSlots=\"2\"/>\n"
                                              "<DefVals CustomerSlots=\"5\" Mode=\"relax\" Seed=\"7\"/>\n"
                                              "<Level/>\n"
                                              "<Level Mode=\"\" Seed=\"9\"/>\n"))
        << mParser.GetError();
    EXPECT_EQ(mParser.GetLevelByIndex(0)->mCustomerSlots, 2);
    EXPECT_EQ(mParser.GetLevelByIndex(0)->mMode, GAMEMODE_ADVENTURE);
    EXPECT_EQ(mParser.GetLevelByIndex(1)->mCustomerSlots, 5);
    EXPECT_EQ(mParser.GetLevelByIndex(1)->mMode, GAMEMODE_RELAX);
    EXPECT_EQ(mParser.GetLevelByIndex(1)->mSeed, 7);
    EXPECT_EQ(mParser.GetLevelByIndex(2)->mMode, GAMEMODE_RELAX); // an empty mode keeps the default
    EXPECT_EQ(mParser.GetLevelByIndex(2)->mSeed, 9);
}

TEST_F(LevelListTest, SettingsAttributesAreRead)
{
    ASSERT_TRUE(
        Parse(std::string(kDefVals) +
              "<Level RoomImage=\"r\" CloudImage1=\"a\" CloudImage2=\"b\" ActiveLayout=\"x\""
              " CustomerSlots=\"4\" SlotWaitMin=\"250\" MinPatience=\"200\" InitCustomerDelay=\"50\""
              " Seed=\"3\" MaxLookAhead=\"2\" TipMeterFull=\"500\" TipMeterDec=\"0\" ShadowColor=\"0x40102030\""
              " SpecialDraw=\"1\" TestLevelNum=\"6\" SlideCustomersRight=\"true\" PruneByLayout=\"yes\""
              " LevelBalance=\"bal\" PatienceMult=\"1.5\" CustomerIntro=\"oldchap\" SampleTray_Level=\"3\""
              " SampleTray_SinglePickup=\"true\" Medal_Gold=\"900\" Medal_Silver=\"600\" Medal_Bronze=\"300\"/>\n"))
        << mParser.GetError();
    // Every attribute lands in its field. ShadowColor accepts hex, "true" and "yes" both read as
    // true, and the medals run from bronze at index 0 to gold at index 2.
    LevelSettings* s = mParser.GetLevelByIndex(0);
    EXPECT_EQ(s->mRoomImage, "r");
    EXPECT_EQ(s->mCloudImage1, "a");
    EXPECT_EQ(s->mCloudImage2, "b");
    EXPECT_EQ(s->mActiveLayout, "x");
    EXPECT_EQ(s->mCustomerSlots, 4);
    EXPECT_EQ(s->mSlotWaitMin, 250);
    EXPECT_EQ(s->mMinPatience, 200);
    EXPECT_EQ(s->mInitCustomerDelay, 50);
    EXPECT_EQ(s->mSeed, 3);
    EXPECT_EQ(s->mMaxLookAhead, 2);
    EXPECT_EQ(s->mTipMeterFull, 500);
    EXPECT_EQ(s->mTipMeterDec, 0);
    EXPECT_EQ(s->mShadowColor, 0x40102030u);
    EXPECT_EQ(s->mSpecialDraw, 1);
    EXPECT_EQ(s->mTestLevelNum, 6);
    EXPECT_TRUE(s->mSlideCustomersRight);
    EXPECT_TRUE(s->mPruneByLayout);
    EXPECT_EQ(s->mLevelBalance, "bal");
    EXPECT_FLOAT_EQ(s->mPatienceMult, 1.5f);
    EXPECT_EQ(s->mCustomerIntro, 15);
    EXPECT_EQ(s->mSampleTrayLevel, 3);
    EXPECT_TRUE(s->mSampleTraySinglePickup);
    EXPECT_EQ(s->mMedal[0], 300);
    EXPECT_EQ(s->mMedal[1], 600);
    EXPECT_EQ(s->mMedal[2], 900);
}

TEST_F(LevelListTest, PowerupAttributes)
{
    ASSERT_TRUE(Parse(std::string(kDefVals) +
                      "<DefVals PowerupFreq=\"4\" PowerupDuration=\"50\" PowerupLevel_Speed=\"2\"/>\n"
                      "<Level/>\n"
                      "<Level PowerupFreq_Money=\"9\"/>\n"
                      "<Level PowerupFreq=\"0\" PowerupFreq_Cookie=\"1\" PowerupDuration_HappyGas=\"70\"/>\n"
                      "<Level PowerupFreq=\"-1\" PowerupDuration=\"40\"/>\n"))
        << mParser.GetError();
    // No power-up attribute: everything of the defaults, durations included.
    LevelSettings* plain = mParser.GetLevelByIndex(0);
    for (int k = 0; k < POWERUP_COUNT; ++k) {
        EXPECT_EQ(plain->mPowerupFreq[k], 4);
        EXPECT_EQ(plain->mPowerupDuration[k], 50);
    }
    EXPECT_EQ(plain->mPowerupLevel[POWERUP_SPEED], 2);
    // One frequency: the others inherited, every duration rewritten to 30.
    LevelSettings* money = mParser.GetLevelByIndex(1);
    EXPECT_EQ(money->mPowerupFreq[POWERUP_MONEY], 9);
    EXPECT_EQ(money->mPowerupFreq[POWERUP_COOKIE], 4);
    for (int k = 0; k < POWERUP_COUNT; ++k)
        EXPECT_EQ(money->mPowerupDuration[k], 30);
    // PowerupFreq="0" sets every frequency to 0, except the cookie, which its own attribute raises
    // to 1. The one named duration, 70, stands, and the others fall to 30.
    LevelSettings* off = mParser.GetLevelByIndex(2);
    EXPECT_EQ(off->mPowerupFreq[POWERUP_COOKIE], 1);
    EXPECT_EQ(off->mPowerupFreq[POWERUP_SPEED], 0);
    EXPECT_EQ(off->mPowerupDuration[POWERUP_HAPPYGAS], 70);
    EXPECT_EQ(off->mPowerupDuration[POWERUP_SPEED], 30);
    // A frequency of -1 keeps the inherited frequencies (4), while PowerupDuration=40 replaces
    // every duration.
    LevelSettings* keep = mParser.GetLevelByIndex(3);
    EXPECT_EQ(keep->mPowerupFreq[POWERUP_MONEY], 4);
    EXPECT_EQ(keep->mPowerupDuration[POWERUP_MONEY], 40);
}

TEST_F(LevelListTest, ModeListsWithCopies)
{
    // Items may be separated by a comma or a space. A copy starts from the copied list, then adds
    // its own items, giving 52, 53, 56, 57. A mode that copies itself ends up with only its own
    // items.
    ASSERT_TRUE(Parse(std::string(kDefVals) + "<Mode id=\"Drinks\">STR_329, STR_331</Mode>\n"
                                              "<Mode id=\"More\" copy=\"Drinks\">STR_347 STR_349</Mode>\n"
                                              "<Mode id=\"Self\" copy=\"Self\">STR_329</Mode>\n"
                                              "<Level Mode=\"Challenge\" ModeItems=\"More\" Stage=\"12\"/>\n"))
        << mParser.GetError();
    const std::vector<uint8_t>* more = mParser.GetModeItems("More");
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(*more, (std::vector<uint8_t>{52, 53, 56, 57}));
    EXPECT_EQ(*mParser.GetModeItems("Self"), (std::vector<uint8_t>{52}));
    EXPECT_EQ(mParser.GetModeItems("Missing"), nullptr);
    // The level stores only the list's name, and GetModeItems resolves it.
    EXPECT_EQ(mParser.GetLevelByIndex(0)->mModeItems, "More");
}

TEST_F(LevelListTest, BadListsFailWithTheirMessage)
{
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"<Level/>", "LayoutFile required"},
        {"<Level LayoutFile=\"a.xml\" CustomerId=\"R\"/>", "Customer File required"},
        {"<Level LayoutFile=\"a.xml\" CustomerFile=\"c.xml\"/>", "Customer Id required"},
        {"<DefVals LayoutFileBreakfast=\"B.xml\" CustomerFile=\"c\" CustomerId=\"R\"/><Level Mode=\"challenge\"/>",
         "Challenge level needs mode items"},
        {"<DefVals LayoutFileBreakfast=\"B.xml\" CustomerFile=\"c\" CustomerId=\"R\"/><Level Mode=\"Story\"/>",
         "Unknown mode: Story"},
        {"<DefVals LayoutFileBreakfast=\"B.xml\" CustomerFile=\"c\" CustomerId=\"R\"/><Level CustomerIntro=\"Robot\"/>",
         "Invalid Customer Type: Robot"},
        {"<DefVals LayoutFileBreakfast=\"B.xml\" CustomerFile=\"c\" CustomerId=\"R\"/><Level ModeItems=\"Later\"/>"
         "<Mode id=\"Later\">STR_329</Mode>",
         "Mode items not found: Later"},
        {"<Mode id=\"A\">STR_329</Mode><Mode id=\"A\">STR_331</Mode>", "Mode id already exists: A"},
        {"<Mode id=\"A\" copy=\"B\">STR_329</Mode><Mode id=\"B\">STR_331</Mode>", "Mode copy not found: B"},
        {"<Mode id=\"A\">STR_329 Pancakes</Mode>", "Invalid mode item: Pancakes"},
        {"<Mode copy=\"A\">STR_329</Mode>", "id parameter required"},
        {"<Levels/>", "Unexpected element: Levels"},
        {"<DefVals LayoutFileBreakfast=\"B.xml\" CustomerFile=\"c\" CustomerId=\"R\"/><Level><Level/></Level>",
         "Expecting either end element or description text."},
        {"<DefVals LayoutFileBreakfast=\"B.xml\" CustomerFile=\"c\" CustomerId=\"R\"/><Level Stage=\"x\"/>",
         "Integer expected"},
    };
    // Each case uses a fresh parser. Mode names match whether written "challenge" or "Challenge".
    // A list or copy must be defined before the level or mode that uses it, or parsing fails.
    for (const Case& c : cases) {
        LevelParser parser;
        std::string path = mDir.Write("bad.xml", c.text);
        EXPECT_FALSE(parser.ParseLevels(path)) << c.text;
        EXPECT_THAT(parser.GetError(), HasSubstr(c.message)) << c.text;
    }
}

TEST_F(LevelListTest, GameSettingsIsSkipped)
{
    // The GameSettings element and everything inside it are skipped. Only the one Level counts.
    ASSERT_TRUE(Parse(std::string("<GameSettings Anything=\"1\"><Inner/></GameSettings>") + kDefVals + "<Level/>"))
        << mParser.GetError();
    EXPECT_EQ(mParser.GetNumLevels(), 1);
}

TEST_F(LevelListTest, StagesAndModeRoundsTakeTheLookOfTheirRestaurant)
{
    ASSERT_TRUE(Parse(std::string(kDefVals) + "<Mode id=\"M\">STR_329</Mode>\n"
                                              "<Level Stage=\"1\" RoomImage=\"diner\" SpecialDraw=\"1\"/>\n"
                                              "<Level Stage=\"1\"/>\n"
                                              "<Level Stage=\"2\" RoomImage=\"beach\" CloudImage1=\"sky\"/>\n"
                                              "<Level Stage=\"12\" Mode=\"Challenge\" ModeItems=\"M\"/>\n"
                                              "<Level Stage=\"12\" Mode=\"Challenge\" ModeItems=\"M\"/>\n"
                                              "<Level Stage=\"12\" Mode=\"Challenge\" ModeItems=\"M\"/>\n"
                                              "<Level Stage=\"13\" Mode=\"Relax\" RoomImage=\"own\"/>\n"))
        << mParser.GetError();
    // Rounds of a mode stage take their look from the stage with the same round number. Round 1
    // (index 3) copies stage 1's room and SpecialDraw, and round 2 copies stage 2's room and
    // clouds.
    EXPECT_EQ(mParser.GetLevelByIndex(3)->mRoomImage, "diner"); // round 1 looks like stage 1
    EXPECT_EQ(mParser.GetLevelByIndex(3)->mSpecialDraw, 1);
    EXPECT_EQ(mParser.GetLevelByIndex(4)->mRoomImage, "beach");
    EXPECT_EQ(mParser.GetLevelByIndex(4)->mCloudImage1, "sky");
    // There is no stage 3, so round 3 falls back to the first level. The relax level at index 6
    // also reads "diner" despite its own RoomImage.
    EXPECT_EQ(mParser.GetLevelByIndex(5)->mRoomImage, "diner"); // no stage 3: the first level's look
    EXPECT_EQ(mParser.GetLevelByIndex(6)->mRoomImage, "diner");

    struct Case {
        int level, stage, inStage;
    } cases[] = {{0, 1, 1}, {1, 1, 2}, {2, 2, 1}, {3, 12, 1}, {5, 12, 3}, {6, 13, 1}, {100, 13, 95}};
    for (const Case& c : cases) {
        int stage = 0;
        int inStage = 0;
        ASSERT_TRUE(mParser.GetStageAndLevelFromLevelNum(c.level, stage, inStage)) << c.level;
        EXPECT_EQ(stage, c.stage) << c.level;
        EXPECT_EQ(inStage, c.inStage) << c.level;
    }
    // The first level of stage 12 is at index 3, and a missing stage gives -1. A negative level
    // number maps to stage 1, and GetLevelByIndex clamps both ends to the first and last level.
    EXPECT_EQ(mParser.GetLevelNumForStage(12), 3);
    EXPECT_EQ(mParser.GetLevelNumForStage(5), -1);
    EXPECT_EQ(mParser.GetStageForLevelNum(-3), 1);
    EXPECT_EQ(mParser.GetLevelByIndex(-5), mParser.GetLevelByIndex(0));
    EXPECT_EQ(mParser.GetLevelByIndex(99), mParser.GetLevelByIndex(6));
}

TEST_F(LevelListTest, EmptyListAnswersItsLookups)
{
    // An empty file parses fine. With no levels, index lookups return nullptr, the stage defaults
    // to 1, and the stage-and-level lookup fails.
    ASSERT_TRUE(Parse("")) << mParser.GetError();
    EXPECT_EQ(mParser.GetLevelByIndex(0), nullptr);
    EXPECT_EQ(mParser.GetStageForLevelNum(4), 1);
    int stage = 0;
    int inStage = 0;
    EXPECT_FALSE(mParser.GetStageAndLevelFromLevelNum(4, stage, inStage));
}

TEST_F(LevelListTest, LocationAttributesCopyToAnotherList)
{
    ASSERT_TRUE(Parse(std::string(kDefVals) + "<Level RoomImage=\"a\"/><Level RoomImage=\"b\"/>"))
        << mParser.GetError();
    LevelParser expert;
    std::string path = mDir.Write("GameExp.xml", std::string(kDefVals) + "<Level EarningGoal=\"7\"/>");
    ASSERT_TRUE(expert.ParseLevels(path)) << expert.GetError();
    // Location attributes are copied by position into the other list. Its own goal and its level
    // count stay unchanged.
    mParser.CopyLocationAttribTo(&expert);
    EXPECT_EQ(expert.GetLevelByIndex(0)->mRoomImage, "a");
    EXPECT_EQ(expert.GetLevelByIndex(0)->mEarningGoal, 7);
    EXPECT_EQ(expert.GetNumLevels(), 1);
}

} // namespace
