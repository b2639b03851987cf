// The layout reader of the level set-up: which stations a layout builds for
// an active set, their machines, and the messages of damaged layouts.
#include "../rules/RulesTestEnv.h"

#include "game/board/Board.h"
#include "game/board/LayoutParser.h"

#include <gmock/gmock.h>

using namespace Plix;
using ::testing::HasSubstr;

namespace {

class LayoutReaderTest : public ::testing::Test {
protected:
    void SetUp() override { PlixTest::InitRulesEnv(); }
    std::string Write(const std::string& text) { return mDir.Write("layout.xml", text); }

    PlixTest::XmlScratchDir mDir;
    Board mBoard;
};

TEST_F(LayoutReaderTest, ActiveSetDecidesTheStations)
{
    std::string path = std::string(PLIX_TEST_DATA_DIR) + "/game/levels/Layout_Lunch.xml";
    LayoutParser all(&mBoard);
    ASSERT_TRUE(all.Parse(path)) << all.GetError();
    EXPECT_EQ(all.mStations.size(), 14u); // an empty active set builds every station
    ASSERT_NE(all.GetStationById("COLA"), nullptr);
    EXPECT_EQ(all.GetStationById("cola")->mMachineType, 7);
    EXPECT_EQ(all.GetStationById("vanilla")->mMachineType, 22);
    EXPECT_EQ(all.GetStationById("milkshake")->mMachineType, 2);
    EXPECT_EQ(all.GetStationById("buns")->mGenItemType, IT_BottomBun);

    LayoutParser some(&mBoard);
    some.mActiveSet.insert("nothing");
    some.mActiveSet.insert("Fries");
    ASSERT_TRUE(some.Parse(path)) << some.GetError();
    EXPECT_NE(some.GetStationById("fries"), nullptr);
    EXPECT_NE(some.GetStationById("trash"), nullptr);  // the trash can has no id of its own
    EXPECT_NE(some.GetStationById("_plant"), nullptr); // "_" ids always stay
    EXPECT_EQ(some.GetStationById("cola"), nullptr);
    EXPECT_EQ(some.GetStationById("workstation"), nullptr);
}

TEST_F(LayoutReaderTest, ActiveListOfTheLevelsId)
{
    std::string text = "<ConveyorBelt>belt.pts</ConveyorBelt><Oven id=\"oven1\"/><BoilingPot id=\"pot1\"/>"
                       "<ActiveList id=\"A\">oven1</ActiveList><ActiveList id=\"B\">pot1</ActiveList>";
    LayoutParser layout(&mBoard);
    layout.SetActiveId("b");
    ASSERT_TRUE(layout.Parse(Write(text))) << layout.GetError();
    EXPECT_EQ(layout.mActiveSet.count("pot1"), 1u);
    EXPECT_EQ(layout.mActiveSet.count("oven1"), 0u);
}

TEST_F(LayoutReaderTest, MachinesByElementAndType)
{
    struct Case {
        const char* element;
        const char* type;
        int machine;
    } cases[] = {
        {"SodaMachine", "oj", 11},
        {"SodaMachine", "MILK", 12},
        {"SidesMachine", "tomatosoup", 21},
        {"CondimentMachine", "gravy", 30},
        {"ToppingMachine", "hotfudge", 3},
        {"Toaster", "", 4},
        {"Oven", "", 5},
        {"BoilingPot", "", 6},
        {"SodaMachine", "beer", 0},
        {"WorkStation", "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayoutParser::GetMachineForElement(c.element, c.type), c.machine) << c.element << " " << c.type;
}

TEST_F(LayoutReaderTest, DamagedLayoutsFail)
{
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"<WorkStation id=\"workstation\"/>", "Need <ConveyorBelt>"},
        {"<ConveyorBelt>a</ConveyorBelt><ConveyorBelt>b</ConveyorBelt>", "Only one conveyor belt allowed"},
        {"<ConveyorBelt>a</ConveyorBelt><Fountain/>", "Unexpected element: Fountain"},
        {"<ConveyorBelt>a</ConveyorBelt><SodaMachine type=\"beer\"/>", "Invalid SodaMachine type: beer"},
        {"<ConveyorBelt>a</ConveyorBelt><GenStation type=\"Gold\"/>", "Unknown item type: Gold"},
        {"<ConveyorBelt>a</ConveyorBelt><ActiveList>x</ActiveList>", "id parameter required"},
    };
    for (const Case& c : cases) {
        LayoutParser layout(&mBoard);
        EXPECT_FALSE(layout.Parse(Write(c.text))) << c.text;
        EXPECT_THAT(layout.GetError(), HasSubstr(c.message)) << c.text;
    }
}

} // namespace
