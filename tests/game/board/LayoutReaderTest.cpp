// The layout reader: the real layouts, the active set and active lists, the
// belt and its points file, automatic placement and Trans offsets, the
// stations the board receives, and the messages of damaged layouts.
#include "../rules/RulesTestEnv.h"
#include "support/DiskFileServices.h"

#include "framework/foundation/Spline.h"
#include "framework/graphics/MemoryImage.h"
#include "game/board/Board.h"
#include "game/board/ConveyorBelt.h"
#include "game/board/LayoutParser.h"
#include "game/board/RezeriTron.h"
#include "game/board/TipMeter.h"
#include "game/board/TrashCan.h"
#include "game/board/TreatStation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <dirent.h>

using namespace Plix;
using ::testing::HasSubstr;

namespace {

class LayoutReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlixTest::InitRulesEnv();
        PlixTest::UseDiskFiles();
        // The four control points that kBelt reads; TheBeltAndItsMachine expects the built belt to
        // start near the second of them, (170, 152).
        WritePoints("belt.pts", {{100, 110}, {170, 152}, {300, 160}, {740, 250}});
    }

    // Writes a spline file into the scratch levels directory. The empty write goes through mDir,
    // so the file exists under the scratch path before SavePoints writes the points to the same
    // full path.
    void WritePoints(const std::string& name, const std::vector<std::pair<float, float>>& points)
    {
        Spline2 spline;
        for (auto p : points)
            spline.AddPoint(p.first, p.second);
        mDir.Write("levels/" + name, "");
        ASSERT_TRUE(spline.SavePoints(mDir.Path() + "levels/" + name));
    }

    // Every layout goes to the same levels/layout.xml, so each call replaces the previous layout
    // text. It is also the file name that every error message is expected to contain.
    std::string Write(const std::string& text) { return mDir.Write("levels/layout.xml", text); }

    // Parses the text; the error text, empty on success.
    std::string Parse(const std::string& text, LayoutParser& layout)
    {
        // Tests compare the result with "" to require success, and match failures by substring.
        return layout.Parse(Write(text)) ? std::string() : layout.GetError();
    }

    // Ids in the board's station order, so an expectation checks both which stations stand and
    // their order.
    std::vector<std::string> BoardIds() const
    {
        std::vector<std::string> ids;
        for (const SmartPtr<Station>& s : mBoard.mStations)
            ids.push_back(s->mId);
        return ids;
    }

    // The scratch directory holds layout.xml and the .pts files that layouts name by relative
    // path.
    PlixTest::XmlScratchDir mDir;
    // One board shared by every parser in a test. The expectations show that each parse leaves
    // only that parse's stations on it.
    Board mBoard;
};

// A belt at (0, 130) on the points written in SetUp. Tests prepend it because a layout without a
// belt fails with "Need <ConveyorBelt>".
const char* const kBelt = "<ConveyorBelt x=\"0\" y=\"130\">belt.pts</ConveyorBelt>";

TEST_F(LayoutReaderTest, EveryRealLayoutLoads)
{
    // The shipped layouts, reached relative to the test data directory.
    std::string dir = std::string(PLIX_TEST_DATA_DIR) + "/../../resources/levels/";
    DIR* d = opendir(dir.c_str());
    ASSERT_NE(d, nullptr);
    int layouts = 0;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        // Only files whose names start with "Layout_" count; ".", ".." and other files are
        // skipped.
        if (name.compare(0, 7, "Layout_") != 0)
            continue;
        ++layouts;
        // A fresh board for each layout, so no station carries over from the previous file.
        Board board;
        LayoutParser layout(&board);
        ASSERT_TRUE(layout.Parse(dir + name)) << name << ": " << layout.GetError();
        ASSERT_NE(board.mConveyorBelt.get(), nullptr) << name;
        ASSERT_NE(board.mRezeriTron.get(), nullptr) << name;
        // The RezeriTron must hold the board's own belt, not a copy.
        EXPECT_EQ(board.mRezeriTron->GetBelt(), board.mConveyorBelt.get()) << name;
        EXPECT_GT(board.mConveyorBelt->GetNumPoints(), 400) << name;
        EXPECT_GT(board.mRezeriTron->GetExitPath().mPoints.size(), 10u) << name;
        EXPECT_NE(board.mTipMeter.get(), nullptr) << name;
        EXPECT_NE(board.mTreatStation.get(), nullptr) << name;
        EXPECT_NE(layout.mTrashCan.get(), nullptr) << name;
        EXPECT_NE(layout.GetStationById("workstation"), nullptr) << name;
        // Every station must lie inside the 800 x 600 screen.
        for (const SmartPtr<Station>& s : board.mStations) {
            EXPECT_GE(s->mX, 0) << name << " " << s->mId;
            EXPECT_LT(s->mX, 800) << name << " " << s->mId;
            EXPECT_GE(s->mY, 0) << name << " " << s->mId;
            EXPECT_LT(s->mY, 600) << name << " " << s->mId;
        }
    }
    closedir(d);
    // Exactly three layouts are expected, so adding or removing one changes this count.
    EXPECT_EQ(layouts, 3);
}

// Reading a layout draws nothing: the board's background picture has no
// pixels until a level draws its room into it (a board made only to read a
// layout costs no 800 x 600 clear), and its first use finds them cleared.
TEST_F(LayoutReaderTest, ReadingALayoutMakesNoBackgroundPixels)
{
    const std::string file = std::string(PLIX_TEST_DATA_DIR) + "/../../resources/levels/Layout_Breakfast.xml";
    Board board;
    LayoutParser layout(&board);
    ASSERT_TRUE(layout.Parse(file)) << layout.GetError();
    ASSERT_FALSE(board.mStations.empty());
    MemoryImage* background = board.mBackgroundImage.get();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(800, background->mWidth);
    EXPECT_EQ(600, background->mHeight);
    // After parsing, the picture has its size but no pixel buffer yet.
    EXPECT_EQ(nullptr, background->mBits) << "the background was made and cleared for a board that never drew";
    // Asking for the bits creates the buffer; the next line checks that all 800 * 600 pixels are
    // zero.
    const uint32_t* bits = background->GetBits();
    ASSERT_NE(bits, nullptr);
    EXPECT_TRUE(std::all_of(bits, bits + 800 * 600, [](uint32_t pixel) { return pixel == 0; }));
}

// The same station list is parsed under three active sets: empty, a small set, and one that names
// no station.
TEST_F(LayoutReaderTest, TheActiveSetDecidesWhatStandsOnTheBoard)
{
    const std::string text = std::string(kBelt) + "<WorkStation id=\"workstation\" x=\"567\" y=\"370\"/>"
                                                  "<TrashCan x=\"410\" y=\"69\"/>"
                                                  "<TipMeter id=\"tipmeter\" x=\"20\" y=\"270\"/>"
                                                  "<TreatTray id=\"samples\" x=\"553\" y=\"272\"/>"
                                                  "<SodaMachine id=\"cola\" type=\"cola\" x=\"530\" y=\"104\"/>"
                                                  "<SidesMachine id=\"fries\" type=\"FRIES\" x=\"287\" y=\"101\"/>"
                                                  "<Toaster id=\"_toaster\" x=\"330\" y=\"360\"/>";
    {
        LayoutParser all(&mBoard);
        // With nothing inserted, every station stands. The rezeritron and belt come first, then
        // the stations in document order. The trash can, which has no id attribute, appears as
        // "trash".
        ASSERT_EQ(Parse(text, all), "");
        EXPECT_EQ(BoardIds(), std::vector<std::string>({"rezeritron", "belt", "workstation", "trash", "tipmeter",
                                                        "samples", "cola", "fries", "_toaster"}));
        // Ids are looked up case-insensitively: "COLA" finds the station declared as "cola".
        ASSERT_NE(all.GetStationById("COLA"), nullptr);
        EXPECT_EQ(all.GetStationById("cola")->mMachineType, 7);
        EXPECT_EQ(all.GetStationById("fries")->mMachineType, 13);
        EXPECT_EQ(all.GetStationById("_toaster")->mMachineType, 4);
        EXPECT_NE(mBoard.mTipMeter.get(), nullptr);
        EXPECT_NE(mBoard.mTreatStation.get(), nullptr);
    }
    {
        LayoutParser some(&mBoard);
        // "nothing" names no station, yet it still makes the set non-empty.
        some.InsertActive("nothing");
        EXPECT_TRUE(some.InsertActive("Fries"));
        // InsertActive reports whether the id was new. "fries" duplicates "Fries" under the
        // case-insensitive set, so it returns false.
        EXPECT_FALSE(some.InsertActive("fries"));
        ASSERT_EQ(Parse(text, some), "");
        // Only "fries" was inserted, yet "trash" and "_toaster" also stand, while "workstation",
        // "tipmeter", "samples" and "cola" do not.
        EXPECT_EQ(BoardIds(), std::vector<std::string>({"rezeritron", "belt", "trash", "fries", "_toaster"}));
        EXPECT_EQ(some.GetStationById("cola"), nullptr);
        // A missing tip meter or treat station leaves the board's pointer null rather than a stale
        // one from the previous parse.
        EXPECT_EQ(mBoard.mTipMeter.get(), nullptr) << "an inactive tip meter leaves the board without one";
        EXPECT_EQ(mBoard.mTreatStation.get(), nullptr);
    }
    {
        // An inactive trash can is still the layout's, but not on the board.
        LayoutParser none(&mBoard);
        none.InsertActive("nothing");
        // The trash can here has id "bin", which is not active: the parser keeps it in mTrashCan,
        // but the board gets only the belt pair.
        ASSERT_EQ(Parse(std::string(kBelt) + "<TrashCan id=\"bin\" x=\"410\" y=\"69\"/>", none), "");
        EXPECT_NE(none.mTrashCan.get(), nullptr);
        EXPECT_EQ(BoardIds(), std::vector<std::string>({"rezeritron", "belt"}));
    }
}

// Two lists, with the active id chosen before parsing.
TEST_F(LayoutReaderTest, OnlyTheListOfTheActiveIdCounts)
{
    std::string text = std::string(kBelt) +
                       "<Oven id=\"oven1\" x=\"470\" y=\"105\"/><BoilingPot id=\"pot1\" x=\"600\" y=\"120\"/>"
                       "<ActiveList id=\"A\">oven1</ActiveList><ActiveList id=\"B\">pot1\n\tnothing</ActiveList>";
    LayoutParser layout(&mBoard);
    layout.InsertActive("stale");
    // "b" selects the list with id "B", so list ids match case-insensitively.
    layout.SetActiveId("b");
    EXPECT_TRUE(layout.mActiveSet.empty()) << "a new active id empties the set";
    ASSERT_EQ(Parse(text, layout), "");
    // List A is ignored. List B's text is split on whitespace, including the newline and tab, into
    // "pot1" and "nothing".
    EXPECT_EQ(layout.mActiveSet, (std::set<std::string, StringLessNoCase>{"pot1", "nothing"}));
}

// Each case parses the belt plus its stations and checks where station "t" lands. Examples: a
// toaster with no position next to a work station at (300, 380) lands at (252, 395). A Trans of
// (100, 0) moves that to (352, 395), so the automatic position is measured first and the offset
// added after. Trans (5, -7) takes (100, 100) to (105, 93). A second Trans gives (101, 102), not
// (106, 107). A Trans after the station leaves it in place.
TEST_F(LayoutReaderTest, PlacesTransAndAutomaticPlacement)
{
    struct Case {
        const char* what;
        const char* stations;
        const char* id;
        int x, y;
    } cases[] = {
        {"beside a work station", "<WorkStation x=\"300\" y=\"380\"/><Toaster id=\"t\"/>", "t", 252, 395},
        {"an oven above an oven", "<Oven x=\"470\" y=\"200\" bottom=\"true\"/><Oven id=\"t\"/>", "t", 470, 105},
        {"a pot after an oven", "<Oven x=\"470\" y=\"200\"/><BoilingPot id=\"t\"/>", "t", 471, 60},
        {"nothing before", "<Toaster id=\"t\"/>", "t", 10, 10},
        {"a Trans", "<Trans x=\"5\" y=\"-7\"/><Toaster id=\"t\" x=\"100\" y=\"100\"/>", "t", 105, 93},
        {"a second Trans replaces the first",
         "<Trans x=\"5\" y=\"5\"/><Trans x=\"1\" y=\"2\"/><Toaster id=\"t\" x=\"100\" y=\"100\"/>", "t", 101, 102},
        {"Trans after the station", "<Toaster id=\"t\" x=\"100\" y=\"100\"/><Trans x=\"5\" y=\"5\"/>", "t", 100, 100},
        {"auto placement measures before Trans",
         "<Trans x=\"100\" y=\"0\"/><WorkStation x=\"300\" y=\"380\"/><Toaster id=\"t\"/>", "t", 352, 395},
        {"a machine after a soda machine",
         "<SodaMachine type=\"cola\" x=\"530\" y=\"104\"/><SodaMachine id=\"t\" type=\"oj\"/>", "t", 555, 111},
    };
    for (const Case& c : cases) {
        // A new parser per case, reusing the fixture's board.
        LayoutParser layout(&mBoard);
        ASSERT_EQ(Parse(std::string(kBelt) + c.stations, layout), "") << c.what;
        Station* s = layout.GetStationById(c.id);
        ASSERT_NE(s, nullptr) << c.what;
        EXPECT_EQ(s->mX, c.x) << c.what;
        EXPECT_EQ(s->mY, c.y) << c.what;
    }
}

TEST_F(LayoutReaderTest, StationsMoveTheirPicturesWithThem)
{
    LayoutParser layout(&mBoard);
    ASSERT_EQ(
        Parse(std::string(kBelt) + "<TrashCan x=\"420\" y=\"60\"/><TreatTray id=\"samples\" x=\"550\" y=\"280\"/>",
              layout),
        "");
    // A trash can declared at (420, 60) stores its layout offset as (10, -9).
    EXPECT_EQ(layout.mTrashCan->mLayoutPos.dx, 10);
    EXPECT_EQ(layout.mTrashCan->mLayoutPos.dy, -9);
    ASSERT_NE(mBoard.mTreatStation.get(), nullptr);
    // A tray declared at (550, 280) is drawn at (550, 274).
    EXPECT_EQ(mBoard.mTreatStation->GetTrayPos(), PlixVector2(550, 274));
    EXPECT_EQ(mBoard.mTreatStation->mBelt, mBoard.mConveyorBelt.get()) << "the stand draws the belt's items";
    // The treat station draws the belt's items, and the belt itself does not.
    EXPECT_FALSE(mBoard.mConveyorBelt->mDrawItemsOn);
}

TEST_F(LayoutReaderTest, TheBeltAndItsMachine)
{
    LayoutParser layout(&mBoard);
    // The spacing attribute sets ConveyorBelt's class-wide item spacing.
    ASSERT_EQ(Parse("<ConveyorBelt x=\"12\" y=\"140\" spacing=\"60\">belt.pts</ConveyorBelt>", layout), "");
    EXPECT_EQ(ConveyorBelt::GetItemSpacing(), 60);
    // The spacing is static, so it is set back to 50 here; otherwise it would outlive this board
    // into later tests.
    ConveyorBelt::SetItemSpacing(50);
    RezeriTron* machine = mBoard.mRezeriTron.get();
    EXPECT_EQ(machine->mX, 12);
    EXPECT_EQ(machine->mY, 140);
    // The ground lies 30 below the machine's y of 140.
    EXPECT_EQ(machine->GetGroundY(), 170);
    // The belt starts at the second control point.
    PlixVector2 start = mBoard.mConveyorBelt->GetPath().GetPoint(0);
    // A tolerance of 2 pixels allows for where the path is sampled.
    EXPECT_NEAR(start.x, 170, 2);
    EXPECT_NEAR(start.y, 152, 2);
}

// Each damaged layout must fail with its message, and that message must name layout.xml.
TEST_F(LayoutReaderTest, DamagedLayoutsFailWithTheirMessage)
{
    // Only two points, for the "at least three points" case.
    WritePoints("two.pts", {{0, 0}, {100, 0}});
    // A file that exists but does not hold points, so it fails like a missing file.
    mDir.Write("levels/junk.pts", "not a points file");
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"<WorkStation id=\"workstation\"/>", "Need <ConveyorBelt>"},
        {"", "Need <ConveyorBelt>"},
        {"<ConveyorBelt x=\"0\" y=\"0\">belt.pts</ConveyorBelt><ConveyorBelt x=\"0\" y=\"0\">belt.pts</ConveyorBelt>",
         "Only one conveyor belt allowed"},
        {"<Fountain/>", "Unexpected element: Fountain"},
        {"<ConveyorBelt y=\"0\">belt.pts</ConveyorBelt>", "x parameter required"},
        {"<ConveyorBelt x=\"left\" y=\"0\">belt.pts</ConveyorBelt>", "Integer expected"},
        {"<ConveyorBelt x=\"0\" y=\"0\"/>", "Expecting element text"},
        {"<ConveyorBelt x=\"0\" y=\"0\">gone.pts</ConveyorBelt>", "Cannot read spline file: gone.pts"},
        {"<ConveyorBelt x=\"0\" y=\"0\">junk.pts</ConveyorBelt>", "Cannot read spline file: junk.pts"},
        {"<ConveyorBelt x=\"0\" y=\"0\">two.pts</ConveyorBelt>", "Need at least three points in spline."},
        {"<ConveyorBelt x=\"0\" y=\"0\">../levels/belt.pts</ConveyorBelt>", "Invalid file name: ../levels/belt.pts"},
        {"<ConveyorBelt x=\"0\" y=\"0\">/etc/passwd</ConveyorBelt>", "Invalid file name: /etc/passwd"},
        {"<ConveyorBelt x=\"0\" y=\"0\" image=\"../x.png\">belt.pts</ConveyorBelt>", "Invalid file name: ../x.png"},
        {"<Image image=\"a/../../b.png\"/>", "Invalid file name: a/../../b.png"},
        {"<Image x=\"1\"/>", "image parameter required"},
        {"<TipMeter/><TipMeter/>", "Only one tip meter allowed."},
        {"<IceCreamMachine type=\"mint\"/>", "Invalid ice cream type: mint"},
        {"<SodaMachine type=\"beer\"/>", "Invalid soda type: beer"},
        {"<SidesMachine type=\"salad\"/>", "Invalid sides type: salad"},
        {"<ToppingMachine type=\"caramel\"/>", "Invalid topping type: caramel"},
        {"<CondimentMachine type=\"salt\"/>", "Invalid condiment type: salt"},
        {"<SodaMachine/>", "type parameter required"},
        {"<GenStation type=\"Gold\">(1,2)</GenStation>", "Unknown item type: Gold"},
        {"<GenStation type=\"Cheese\">(1 2)</GenStation>", "Expecting ,"},
        {"<GenStation type=\"Cheese\">(1,2</GenStation>", "Expecting )"},
        {"<GenStation type=\"Cheese\">(a,2)</GenStation>", "Integer expected"},
        {"<GenStation type=\"Cheese\">none</GenStation>", "Need to specify item positions for GenStation"},
        {"<ActiveList>x</ActiveList>", "id parameter required"},
        {"<Trans x=\"1\"/>", "y parameter required"},
        {"<Toaster x=\"1\" y=\"2\"><Extra/></Toaster>", "Expecting end element"},
        {"<WorkStation", "layout.xml"},
    };
    for (const Case& c : cases) {
        Board board;
        LayoutParser layout(&board);
        std::string text = c.text;
        // The belt is prepended unless the case writes its own belt or expects the missing-belt
        // message. For example, "<Fountain/>" becomes kBelt + "<Fountain/>", so the error concerns
        // the Fountain and not the belt. The empty case is parsed as it stands.
        if (text.find("ConveyorBelt") == std::string::npos && std::string(c.message) != "Need <ConveyorBelt>")
            text = std::string(kBelt) + text;
        std::string error = Parse(text, layout);
        EXPECT_THAT(error, HasSubstr(c.message)) << c.text;
        // The unclosed "<WorkStation" case checks only this part, since its message text is not
        // fixed.
        EXPECT_THAT(error, HasSubstr("layout.xml")) << c.text << ": the message names the file";
    }
}

} // namespace
