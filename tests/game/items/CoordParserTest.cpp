// Reading the item geometry file: records, sub-items, display types, errors.
#include "ItemTestEnv.h"


#include <gmock/gmock.h>
#include <sys/stat.h>

using namespace Plix;
using ::testing::HasSubstr;

namespace {

std::string DataFile(const std::string& name)
{
    // Builds the path of a coordinate file under the test data directory's game/coords folder.
    return std::string(PLIX_TEST_DATA_DIR) + "/game/coords/" + name;
}

class CoordParserTest : public ::testing::Test {
protected:
    // Fetching the item environment sets it up before any parse.
    void SetUp() override { PlixTest::ItemEnv::Get(); }
    CoordParser mParser;
};

TEST_F(CoordParserTest, ReadsEveryAttributeOfAnItem)
{
    // basic.xml gives each attribute of the bottom bun a distinct value, so every field that is
    // read is checked on its own.
    ASSERT_TRUE(mParser.Parse(DataFile("basic.xml"))) << mParser.GetError();
    const ItemInfo& bun = mParser.mItemInfo[IT_BottomBun];
    EXPECT_TRUE(bun.mDefined);
    EXPECT_EQ(bun.mOX, 10);
    EXPECT_EQ(bun.mOY, 20);
    EXPECT_EQ(bun.mHotX, 15); // 25 made relative to the origin
    EXPECT_EQ(bun.mHotY, 0);  // not given: the origin
    EXPECT_EQ(bun.mLayer, 3);
    EXPECT_EQ(bun.mHeight, 6);
    EXPECT_EQ(bun.mPrice, 2);
    EXPECT_EQ(bun.mAdjustX, 1);
    EXPECT_EQ(bun.mAdjustY, -2);
    EXPECT_EQ(bun.mPUX, 4);
    EXPECT_EQ(bun.mPUY, 5);
    EXPECT_EQ(bun.mMaskDX, 6);
    EXPECT_EQ(bun.mMaskDY, 7);
    EXPECT_EQ(bun.mCondimentX, 8);
    EXPECT_EQ(bun.mCondimentY, 9);
    EXPECT_EQ(bun.mCondimentIconX, 10);
    EXPECT_EQ(bun.mCondimentIconY, 11);
    EXPECT_EQ(bun.mIdX, 12);
    EXPECT_EQ(bun.mIdY, 13);
    EXPECT_EQ(bun.mBrightness, 90);
    EXPECT_EQ(bun.mDupExtraHeight, 14);
    EXPECT_FLOAT_EQ(bun.mAngerDecMult, 0.5f);
    EXPECT_FALSE(bun.mConveyor);
    EXPECT_TRUE(bun.mIcon);
    EXPECT_FALSE(bun.mAllowPowerup);
    EXPECT_FALSE(bun.mAllowRightClick);
    EXPECT_EQ(bun.mId, "own");
    EXPECT_EQ(bun.mAbsX, 30);
    EXPECT_EQ(bun.mAbsY, 31);
    // There are three sub-records: two nested in the item, then a top-level SubItem appended after
    // them. Side leaves its absolute x at ITEM_POS_UNSET.
    ASSERT_EQ(bun.mSubInfos.size(), 3u);
    EXPECT_EQ(bun.mSubInfos[0].mId, "Top");
    EXPECT_EQ(bun.mSubInfos[0].mAbsX, 1);
    EXPECT_EQ(bun.mSubInfos[0].mAbsY, 2);
    EXPECT_EQ(bun.mSubInfos[0].mAdjustX, 3);
    EXPECT_EQ(bun.mSubInfos[0].mAdjustY, 4);
    EXPECT_EQ(bun.mSubInfos[0].mLayer, 5);
    EXPECT_EQ(bun.mSubInfos[0].mHeight, 6);
    EXPECT_EQ(bun.mSubInfos[1].mId, "Side");
    EXPECT_EQ(bun.mSubInfos[1].mAbsX, ITEM_POS_UNSET);
    EXPECT_EQ(bun.mSubInfos[2].mId, "Late"); // a top-level SubItem appends in file order
    EXPECT_EQ(bun.mSubInfos[2].mLayer, 9);
}

TEST_F(CoordParserTest, CopyTakesTheWholeRecordAndDropsSubItemsUnlessAsked)
{
    ASSERT_TRUE(mParser.Parse(DataFile("basic.xml"))) << mParser.GetError();
    // The top bun takes the bottom bun's record (origin, hot spot, conveyor flag), sets its own
    // price 5 and gets no sub-items. Cheese is copied with sub-items, and Extra ends up fourth.
    const ItemInfo& top = mParser.mItemInfo[IT_TopBun];
    EXPECT_EQ(top.mOX, 10);
    EXPECT_EQ(top.mHotX, 15);
    EXPECT_EQ(top.mPrice, 5);
    EXPECT_FALSE(top.mConveyor);
    EXPECT_TRUE(top.mSubInfos.empty());
    const ItemInfo& cheese = mParser.mItemInfo[IT_Cheese];
    ASSERT_EQ(cheese.mSubInfos.size(), 4u);
    EXPECT_EQ(cheese.mSubInfos[0].mId, "Top");
    EXPECT_EQ(cheese.mSubInfos[3].mId, "Extra");
}

TEST_F(CoordParserTest, UntouchedTypesKeepTheirDefaults)
{
    ASSERT_TRUE(mParser.Parse(DataFile("basic.xml"))) << mParser.GetError();
    const ItemInfo& lettuce = mParser.mItemInfo[IT_Lettuce]; // only inside a skipped IfDef
    // An undefined type keeps its defaults: zero price and hot spot, but -3 condiment y, -20 icon
    // y, brightness 64 and conveyor on.
    EXPECT_FALSE(lettuce.mDefined);
    EXPECT_EQ(lettuce.mPrice, 0);
    EXPECT_EQ(lettuce.mHotX, 0);
    EXPECT_EQ(lettuce.mHotY, 0);
    EXPECT_EQ(lettuce.mCondimentY, -3);
    EXPECT_EQ(lettuce.mCondimentIconY, -20);
    EXPECT_EQ(lettuce.mBrightness, 64);
    EXPECT_TRUE(lettuce.mConveyor);
    // Tomato is defined even though its recipe text is only validated.
    EXPECT_TRUE(mParser.mItemInfo[IT_Tomato].mDefined); // its recipe text is only checked
}

TEST_F(CoordParserTest, DisplayTypesKeyOnTheExactMachineWordAndKeepTheFirst)
{
    ASSERT_TRUE(mParser.Parse(DataFile("basic.xml"))) << mParser.GetError();
    // The file yields two display mappings. "toaster" and "oven" both map bread to IT_BreadSide. A
    // capitalised word, or a type with no mapping, gets back the type passed in.
    EXPECT_EQ(mParser.mDisplayTypes.size(), 2u);
    EXPECT_EQ(mParser.GetDisplayType("toaster", IT_Bread), IT_BreadSide);
    EXPECT_EQ(mParser.GetDisplayType("oven", IT_Bread), IT_BreadSide);
    EXPECT_EQ(mParser.GetDisplayType("Toaster", IT_Bread), IT_Bread);
    EXPECT_EQ(mParser.GetDisplayType("toaster", IT_Toast), IT_Toast);
}

TEST_F(CoordParserTest, ParsingTwiceGivesTheSameResult)
{
    // A second Parse of the same file must not double the sub-items or display types.
    ASSERT_TRUE(mParser.Parse(DataFile("basic.xml")));
    ASSERT_TRUE(mParser.Parse(DataFile("basic.xml")));
    EXPECT_EQ(mParser.mItemInfo[IT_BottomBun].mSubInfos.size(), 3u);
    EXPECT_EQ(mParser.mItemInfo[IT_BottomBun].mHotX, 15);
    EXPECT_EQ(mParser.mDisplayTypes.size(), 2u);
}

TEST_F(CoordParserTest, IncludedFilesAreRead)
{
    // Records from the included files are read: tomato's x origin 8 and lettuce's y origin 4 come
    // from them.
    ASSERT_TRUE(mParser.Parse(DataFile("include_main.xml"))) << mParser.GetError();
    EXPECT_EQ(mParser.mItemInfo[IT_Tomato].mOX, 8);
    EXPECT_EQ(mParser.mItemInfo[IT_Lettuce].mOY, 4);
}

// Pairs a damaged data file with a substring its error must contain. An empty message only
// requires the error to be non-empty.
struct ErrorCase {
    const char* file;
    const char* message;
};

TEST_F(CoordParserTest, DamagedFilesFailWithTheirMessage)
{
    const ErrorCase cases[] = {
        {"unexpected.xml", "Unexpected element: Items"},
        {"unknown_type.xml", "Unknown type: Cheeseburger"},
        {"unknown_copy.xml", "Unknown copy type: Cheeseburger"},
        {"unknown_recipe.xml", "Unknown item type: Pickles"},
        {"unknown_display.xml", "Unknown type: Nothing"},
        {"missing_type.xml", "type parameter required"},
        {"bad_int.xml", "Integer expected"},
        {"text_at_top.xml", "Expecting start element"},
        {"display_without_text.xml", "Expecting element text"},
        {"child_not_subitem.xml", "Unexpected element: Item"},
        {"after_text.xml", "Expecting end element"},
        {"truncated.xml", ""},
        {"no_such_file.xml", ""},
    };
    for (const ErrorCase& c : cases) {
        // A fresh parser for each case keeps errors and state from carrying between files.
        CoordParser parser;
        EXPECT_FALSE(parser.Parse(DataFile(c.file))) << c.file;
        EXPECT_FALSE(parser.GetError().empty()) << c.file;
        EXPECT_THAT(parser.GetError(), HasSubstr(c.message)) << c.file;
    }
}

TEST_F(CoordParserTest, ErrorNamesTheFileAndLine)
{
    CoordParser parser;
    ASSERT_FALSE(parser.Parse(DataFile("unexpected.xml")));
    EXPECT_THAT(parser.GetError(), HasSubstr("unexpected.xml"));
    // The error text names the file and the line of the fault as ":2".
    EXPECT_THAT(parser.GetError(), HasSubstr(":2"));
}

TEST_F(CoordParserTest, AFailedParseKeepsWhatWasReadBefore)
{
    CoordParser parser;
    ASSERT_FALSE(parser.Parse(DataFile("unexpected.xml")));
    // Records read before the failure stay in place: the bottom bun is defined, with x origin 1.
    EXPECT_EQ(parser.mItemInfo[IT_BottomBun].mOX, 1);
    EXPECT_TRUE(parser.mItemInfo[IT_BottomBun].mDefined);
}

TEST_F(CoordParserTest, DisplayTypeForMachineUsesTheApplicationsParser)
{
    CoordParser* saved = gCoordParser;
    ASSERT_TRUE(mParser.Parse(DataFile("basic.xml")));
    gCoordParser = &mParser;
    // GetDisplayTypeForMachine consults the global parser. With none set, it returns the type
    // unchanged.
    EXPECT_EQ(GetDisplayTypeForMachine("toaster", IT_Bread), IT_BreadSide);
    gCoordParser = nullptr;
    EXPECT_EQ(GetDisplayTypeForMachine("toaster", IT_Bread), IT_Bread);
    // Restores the global so later tests see the parser they had before.
    gCoordParser = saved;
}

// The game's own geometry file: every type that the game draws or arranges
// has its record, and the named placement points the dishes look up exist.
TEST_F(CoordParserTest, RealGeometryFileHoldsEveryTypeTheGameNeeds)
{
    std::string path = std::string(PLIX_TEST_DATA_DIR) + "/../../resources/levels/Coords.xml";
    struct stat st;
    // The test is skipped when the game's geometry file is not present in the tree.
    if (stat(path.c_str(), &st) != 0)
        GTEST_SKIP() << "no resources/levels/Coords.xml in this tree yet";
    CoordParser parser;
    ASSERT_TRUE(parser.Parse(path)) << parser.GetError();
    for (int t = 0; t < ITEM_TYPE_COUNT; ++t) {
        // Only types selected by this condition, plus type 263, must have a defined record. Types
        // outside it may be absent from the file.
        bool drawn = t <= 243 && t != 91 && t != 153;
        if (t == 263)
            drawn = true;
        if (drawn) {
            EXPECT_TRUE(parser.mItemInfo[t].mDefined) << "type " << t << " " << GetItemTypeName(t);
        }
    }
    // Named placement points that the dishes look up with the required flag must exist on the big
    // plate, the fruits, the cherry and the sprinkles.
    EXPECT_NE(parser.mItemInfo[IT_PlateEntreeBig].GetSubInfoRequired("Breakfast1", true), nullptr);
    EXPECT_NE(parser.mItemInfo[IT_PlateEntreeBig].GetSubInfoRequired("Breakfast2", true), nullptr);
    EXPECT_NE(parser.mItemInfo[IT_PlateEntreeBig].GetSubInfoRequired("Breakfast1b", true), nullptr);
    EXPECT_NE(parser.mItemInfo[IT_PlateEntreeBig].GetSubInfoRequired("Breakfast3b", true), nullptr);
    for (ItemType fruit : {IT_Apples, IT_Blueberries, IT_Strawberries})
        EXPECT_NE(parser.mItemInfo[fruit].GetSubInfoRequired("Cereal", true), nullptr) << fruit;
    for (const char* point : {"Large", "Small", "LargeWithTopping", "SmallWithTopping"})
        EXPECT_NE(parser.mItemInfo[IT_Cherry].GetSubInfoRequired(point, true), nullptr) << point;
    for (const char* point : {"Large", "Small", "LargeFudge", "SmallFudge"})
        EXPECT_NE(parser.mItemInfo[IT_Sprinkles].GetSubInfoRequired(point, true), nullptr) << point;
    EXPECT_EQ(parser.GetDisplayType("toaster", IT_Bread), IT_BreadSide);
}

} // namespace

namespace {

// With the game's own geometry, dishes built through the combiner stack
// their parts upward in drawing order.
TEST(RealGeometryTest, DishesStackUpwardInDrawingOrder)
{
    std::string path = std::string(PLIX_TEST_DATA_DIR) + "/../../resources/levels/Coords.xml";
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        GTEST_SKIP() << "no resources/levels/Coords.xml in this tree yet";
    PlixTest::ItemEnv::Get();
    // The parser is static, so its item table, which gItemInfo points at below, stays alive beyond
    // the test body.
    static CoordParser parser;
    ASSERT_TRUE(parser.Parse(path)) << parser.GetError();
    ItemInfo* savedInfo = gItemInfo;
    CoordParser* savedParser = gCoordParser;
    // Points the globals at the real geometry and reinitialises the combiner so combining uses it.
    gItemInfo = parser.mItemInfo;
    gCoordParser = &parser;
    gItemCombiner.Init();

    SmartPtr<Item> dish = new Item(IT_BottomBun);
    // Each part is combined onto the dish, starting from a bottom bun, and the result becomes the
    // new dish. The combiner must turn the stack into a sandwich.
    for (ItemType t : {IT_TopBun, IT_Tomato, IT_Cheese, IT_BeefPatty, IT_Lettuce}) {
        SmartPtr<Item> part = new Item(t);
        SmartPtr<Item> out;
        ASSERT_TRUE(CombineItems(part.get(), dish.get(), false, &out)) << t;
        dish = out;
    }
    ComplexItem* s = static_cast<ComplexItem*>(dish.get());
    ASSERT_EQ(s->mType, IT_Sandwich);
    EXPECT_EQ(s->mItems.front()->mType, IT_BottomBun);
    EXPECT_EQ(s->mItems.back()->mType, IT_TopBun);
    // Each part's layer is no lower than the one before it, and its y is at or above (no larger
    // than) the previous part's.
    for (size_t i = 1; i < s->mItems.size(); ++i) {
        EXPECT_LE(s->mItems[i - 1]->mInternalLayer, s->mItems[i]->mInternalLayer);
        EXPECT_LE(s->mItems[i]->mPos.y, s->mItems[i - 1]->mPos.y) << i;
    }
    EXPECT_GT(s->GetHeightFromOrigin(), 0);

    // Restores both globals and reinitialises the combiner so later tests use the test geometry
    // again.
    gItemInfo = savedInfo;
    gCoordParser = savedParser;
    gItemCombiner.Init();
}

} // namespace
