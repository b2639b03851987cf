// Font data: the font descriptor commands, their error messages and the
// legacy width files.
#include <gtest/gtest.h>

#include <memory>

#include "framework/graphics/FontData.h"
#include "framework/graphics/MemoryImage.h"
#include "support/FontTestKit.h"

using namespace Plix;
using namespace Plix::FontTestKit;

namespace {

// A character as a table index.
int C(char c)
{
    // Casting through unsigned char turns characters above 127, such as 0xE9, into indices 128 to
    // 255 instead of negative ones, so they address the per-character tables the tests read.
    return (unsigned char)c;
}

// Each test gets a fresh fixture, so no test sees another test's layers, defines, popups or
// initialised state.
class FontDataTest : public ::testing::Test {
protected:
    // The fake services that font loading goes through. Tests fill mImages to decide which image
    // names load, and read mPopups for the errors shown and mRequestedPaths for the image paths
    // asked for.
    TestGraphicsServices mServices;
    TempDir mDir;
    // The tests treat this glyph image as 20 pixels wide and 10 high. A rectangle at x 15 of width
    // 5 fits, width 6 does not, and a legacy layer takes height 10.
    std::unique_ptr<MemoryImage> mGlyphs{MakeGlyphImage()};
    // Load refuses to run twice on one object, so every test needs its own FontData.
    std::unique_ptr<FontData> mData{new FontData()};

    // Registering the image under its bare name lets LayerSetImage 'glyphs.png' find it. Any other
    // name, such as 'missing.png', fails to load.
    void SetUp() override { mServices.mImages["glyphs.png"] = mGlyphs.get(); }

    // A data object with an application (so errors pop up), a source file in
    // the scratch folder and a layer "Main" showing the glyph image.
    void PrepareMain()
    {
        // Setting an application makes failing commands show popups. Without one the error is only
        // kept in mError, as WithoutAnApplicationNothingPopsUp shows.
        mData->mApp = FakeApp();
        // Image names are looked up beside the source file, as the Load test shows with glyphs.png
        // requested from the scratch folder.
        mData->mSourceFile = mDir.Path() + "/font.txt";
        ASSERT_TRUE(Run("CreateLayer Main"));
        ASSERT_TRUE(Run("LayerSetImage Main 'glyphs.png'"));
        // Setup leaves no popups behind, so each test compares only the messages of its own
        // statements.
        mServices.mPopups.clear();
    }

    // Runs one statement without its trailing semicolon and returns false when the command fails.
    bool Run(const std::string& statement) { return mData->ParseDescriptorLine(statement); }

    // at() throws for an unknown name, so a missing layer ends the test. Layers are stored under
    // upper-cased names, which is why callers pass "MAIN" or "SHADOW".
    FontLayer& Layer(const std::string& name) { return *mData->mFontLayerMap.at(name); }
};

} // namespace

TEST_F(FontDataTest, LoadRunsTheDescriptorWithImagesBesideIt)
{
    std::string path = mDir.Write("font.txt", kTestFontDescriptor);
    ASSERT_TRUE(mData->Load(FakeApp(), path));
    EXPECT_TRUE(mData->mInitialized);
    EXPECT_TRUE(mServices.mPopups.empty());
    // Exactly one image is requested: the descriptor's image name joined to the descriptor's own
    // folder.
    ASSERT_EQ(mServices.mRequestedPaths.size(), 1u);
    EXPECT_EQ(mServices.mRequestedPaths[0], mDir.Path() + "/glyphs.png");
    EXPECT_EQ(mData->mSourceFile, path);
    EXPECT_EQ(mData->mDefaultPointSize, 10);

    ASSERT_EQ(mData->mFontLayerList.size(), 1u);
    // The descriptor names the layer Main. It is stored upper-cased, and the list holds only this
    // one layer.
    FontLayer& main = Layer("MAIN");
    EXPECT_EQ(main.mLayerName, "MAIN");
    EXPECT_EQ(main.GetImage(), mGlyphs.get());
    EXPECT_NE(mGlyphs->mColorTable, nullptr); // a newly loaded image is palettised
    ExpectRect(main.mCharData[C('A')].mImageRect, 0, 0, 5, 8);
    ExpectRect(main.mCharData[C('C')].mImageRect, 9, 0, 6, 8);
    EXPECT_EQ(main.mCharData[C('B')].mWidth, 5);
    EXPECT_EQ(main.mCharData[C(' ')].mWidth, 3);
    // Kerning is stored on the first character of the pair, indexed by the second.
    EXPECT_EQ(main.mCharData[C('A')].mKerningOffsets[C('B')], -1);
    EXPECT_EQ(main.mAscent, 7);
    EXPECT_EQ(main.mHeight, 10);
    EXPECT_EQ(main.mDefaultHeight, 8);
    EXPECT_EQ(main.mDrawMode, -1);
    EXPECT_EQ(main.mColorMult, Color::White);
    EXPECT_EQ(main.mColorAdd, Color(0, 0, 0, 0));

    // A second load of the same data is refused.
    EXPECT_FALSE(mData->Load(FakeApp(), path));
}

TEST_F(FontDataTest, ErrorNamesTheFileTheLineAndTheStatement)
{
    // The failing statement is on the third line, counting the blank line, and has leading spaces.
    // Draw mode 2 is refused, since only 0 and 1 are accepted in the tests below.
    std::string path = mDir.Write("bad.txt", "CreateLayer Main;\n\n  LayerSetDrawMode Main 2;\nCreateLayer Next;\n");
    // Load still returns true when a statement fails. The failure shows as mInitialized staying
    // false and a single popup.
    EXPECT_TRUE(mData->Load(FakeApp(), path));
    EXPECT_FALSE(mData->mInitialized);
    ASSERT_EQ(mServices.mPopups.size(), 1u);
    // The message gives the file path, the error with its line number, and then the statement with
    // its spaces and semicolon stripped, with CRLF line breaks throughout.
    EXPECT_EQ(mServices.mPopups[0], "Font Descriptor Error in " + path +
                                        "\r\nInvalid Paramater Type on Line 3:\r\n\r\nLayerSetDrawMode Main 2");
    // The load stops at the failing statement.
    EXPECT_EQ(mData->mFontLayerMap.count("NEXT"), 0u);
}

TEST_F(FontDataTest, FailingCommandsReportTheirMessages)
{
    PrepareMain();
    ASSERT_TRUE(Run("CreateLayer Bare"));
    // Each case lists the popups in the order they appear. The last one is also the message left
    // in mError, as the loop checks.
    struct Case {
        const char* statement;
        std::vector<std::string> popups;
    };
    // An undefined layer or an unknown name adds its own popup before the general type error. A
    // failing bounds or image check shows only its own message.
    const Case cases[] = {
        {"Bogus 1", {"Unknown Command"}},
        {"CreateLayer", {"Invalid Number of Parameters"}},
        {"LayerSetAscent Main 1 2", {"Invalid Number of Parameters"}},
        {"LayerSetAscent Nope 3", {"Undefined Layer", "Invalid Paramater Type"}},
        {"LayerSetAscent (Main) 3", {"Invalid Paramater Type"}},
        {"LayerSetAscent Main x", {"Invalid Paramater Type"}},
        {"LayerSetAscent Main (3)", {"Invalid Paramater Type"}},
        {"LayerSetDrawMode Main 2", {"Invalid Paramater Type"}},
        {"LayerSetCharWidths Main ('a' 'b') (1)", {"List Size Mismatch"}},
        {"SetCharMap ('a' 'b') ('c')", {"List Size Mismatch"}},
        {"LayerSetImageMap Bare ('a') ((0 0 1 1))", {"Layer image not set"}},
        {"LayerSetImageMap Main ('A') ((16 0 5 8))", {"Image rectangle out of bounds"}},
        {"LayerSetImageMap Main ('A' 'B') (1 2)", {"Invalid Paramater Type"}},
        {"LayerSetImage Main 'missing.png'", {"Failed to Load Image"}},
        {"LayerSetOffset Main (1 2 3)", {"Invalid Paramater Type"}},
        {"LayerSetColorMult Main (1 1 1)", {"Invalid Paramater Type"}},
        {"LayerSetColorMult Main red", {"Invalid Paramater Type"}},
        {"LayerSetSpacingMult Main 1.5x", {"Invalid Paramater Type"}},
        {"Define 5 (1)", {"Invalid Paramater Type"}},
        {"Define 'name' 1", {"Invalid Paramater Type"}},
        {"LayerSetCharWidths Main Nothing (1)", {"Unable to Dereference \"Nothing\"", "Invalid Paramater Type"}},
        {"LayerSetCharWidths Main ('a' 'bc') (1 2)", {"Invalid Paramater Type"}},
        {"CreateHorzSpanRectList R (0 0 1) (1)", {"Invalid Paramater Type"}},
    };
    // The popups are cleared before each statement so one case's messages never reach the next
    // comparison.
    for (const Case& c : cases) {
        mServices.mPopups.clear();
        EXPECT_FALSE(Run(c.statement)) << c.statement;
        EXPECT_EQ(mServices.mPopups, c.popups) << c.statement;
        EXPECT_EQ(mData->mError, c.popups.back()) << c.statement;
    }
}

// PrepareMain is not called here, so mApp is unset and the error reaches only mError.
TEST_F(FontDataTest, WithoutAnApplicationNothingPopsUp)
{
    EXPECT_FALSE(Run("Bogus"));
    EXPECT_TRUE(mServices.mPopups.empty());
    EXPECT_EQ(mData->mError, "Unknown Command");
}

TEST_F(FontDataTest, LayerValuesAreStoredAsGiven)
{
    PrepareMain();
    const char* statements[] = {
        "layersetdrawmode main 1", // names of commands and layers in any case
        "LayerSetColorMult Main (1 0.5 0 1)",
        "LayerSetColorAdd Main 0x80FF0000",
        "LayerSetOffset Main (-2 3)",
        "LayerSetCharOffsets Main ('A' 'B') ((1 2) (-3 -4))",
        "LayerSetCharOrders Main ('A') (7)",
        "LayerSetBaseOrder Main -1",
        "LayerPointRange Main 8 16",
        "LayerSetPointSize Main 12",
        "LayerSetAscentPadding Main 2",
        "LayerSetLineSpacingOffset Main -3",
        "LayerSetSpacing Main 4",
        "LayerRequireTags Main ('bold' 'Big')",
        "LayerExcludeTags Main ('small')",
        "SetCharMap ('a' 'b') ('A' 'B')",
        "LayerSetKerningPairs Main ('xy' 'yz') (200 -3)",
        "LayerSetCharWidths Main ('\xE9') (9)",
    };
    for (const char* statement : statements)
        EXPECT_TRUE(Run(statement)) << statement;
    EXPECT_TRUE(mServices.mPopups.empty());

    FontLayer& main = Layer("MAIN");
    EXPECT_EQ(main.mDrawMode, 1);
    // Colour factors from 0 to 1 are scaled by 255 and truncated, so 0.5 becomes 127 (from 127.5),
    // not 128.
    EXPECT_EQ(main.mColorMult, Color(255, 127, 0, 255));
    // The hex value is read with alpha in the top byte: 0x80 gives alpha 128 and 0xFF gives red
    // 255.
    EXPECT_EQ(main.mColorAdd, Color(255, 0, 0, 128));
    EXPECT_EQ(main.mOffset, TPoint<int>(-2, 3));
    EXPECT_EQ(main.mCharData[C('A')].mOffset, TPoint<int>(1, 2));
    EXPECT_EQ(main.mCharData[C('B')].mOffset, TPoint<int>(-3, -4));
    EXPECT_EQ(main.mCharData[C('A')].mOrder, 7);
    EXPECT_EQ(main.mBaseOrder, -1);
    EXPECT_EQ(main.mMinPointSize, 8);
    EXPECT_EQ(main.mMaxPointSize, 16);
    EXPECT_EQ(main.mPointSize, 12);
    EXPECT_EQ(main.mAscentPadding, 2);
    EXPECT_EQ(main.mLineSpacingOffset, -3);
    EXPECT_EQ(main.mSpacing, 4);
    // Tags are upper-cased like names, so 'bold' and 'Big' become "BOLD" and "BIG".
    EXPECT_EQ(main.mRequiredTags, (std::vector<std::string>{"BOLD", "BIG"}));
    EXPECT_EQ(main.mExcludedTags, std::vector<std::string>{"SMALL"});
    EXPECT_EQ(mData->mCharMap[(unsigned char)'a'], 'A');
    EXPECT_EQ(mData->mCharMap[(unsigned char)'b'], 'B');
    // A character that no SetCharMap mentions maps to itself.
    EXPECT_EQ(mData->mCharMap[(unsigned char)'c'], 'c');
    EXPECT_EQ(main.mCharData[C('x')].mKerningOffsets[C('y')], -56); // 200 kept in 8 signed bits
    EXPECT_EQ(main.mCharData[C('y')].mKerningOffsets[C('z')], -3);
    // A byte above 127 in a quoted character is accepted, and its width is stored at index 0xE9.
    EXPECT_EQ(main.mCharData[0xE9].mWidth, 9);

    ASSERT_TRUE(Run("LayerSetColorAdd Main 0x00FF00"));
    EXPECT_EQ(main.mColorAdd, Color(0, 255, 0, 255)); // no alpha byte: opaque
    ASSERT_TRUE(Run("LayerSetDrawMode Main 0"));
    EXPECT_EQ(main.mDrawMode, 0);
}

TEST_F(FontDataTest, SpacingMultRoundsAndSpacingAddTruncates)
{
    PrepareMain();
    ASSERT_TRUE(Run("CreateLayer Add"));
    // The multiplier changes the widths already stored instead of being kept for later, so the
    // widths are set first. 'b' is given width 0 to show that zero stays zero.
    ASSERT_TRUE(Run("LayerSetCharWidths Main ('a' 'b') (5 0)"));
    ASSERT_TRUE(Run("LayerSetCharWidths Add ('a') (5)"));
    ASSERT_TRUE(Run("LayerSetSpacingMult Main 1.5"));
    // The additive change works on the Add layer's widths: 5 - 0.5 gives 4.5, and the unset 'b'
    // gives 0 - 0.5. Both are then truncated.
    ASSERT_TRUE(Run("LayerSetSpacingAdd Add -0.5"));
    EXPECT_EQ(Layer("MAIN").mCharData[C('a')].mWidth, 8); // 7.5 + 0.5 truncated
    EXPECT_EQ(Layer("MAIN").mCharData[C('b')].mWidth, 0);
    EXPECT_EQ(Layer("ADD").mCharData[C('a')].mWidth, 4); // 4.5 truncated
    EXPECT_EQ(Layer("ADD").mCharData[C('b')].mWidth, 0); // -0.5 truncated toward zero
}

TEST_F(FontDataTest, ImageMapChecksEveryRectangleAgainstTheImage)
{
    PrepareMain();
    // Ending exactly at the right edge (x 15 + 5 = width 20) is accepted.
    EXPECT_TRUE(Run("LayerSetImageMap Main ('x') ((15 0 5 10))"));
    ExpectRect(Layer("MAIN").mCharData[C('x')].mImageRect, 15, 0, 5, 10);
    // After this map the layer's default height reads 10, the height of the rectangle just mapped.
    EXPECT_EQ(Layer("MAIN").mDefaultHeight, 10);

    // One pixel past it fails and ends the command; earlier entries stay.
    EXPECT_FALSE(Run("LayerSetImageMap Main ('y' 'z' 'w') ((0 0 1 1) (15 0 6 8) (0 0 2 2))"));
    ExpectRect(Layer("MAIN").mCharData[C('y')].mImageRect, 0, 0, 1, 1);
    ExpectRect(Layer("MAIN").mCharData[C('w')].mImageRect, 0, 0, 0, 0);

    // Negative positions and sizes fail the same check. With x at 2147483647 the right edge goes
    // past the int range, and the rectangle is still refused.
    const char* bad[] = {
        "LayerSetImageMap Main ('q') ((0 3 1 8))", // past the bottom
        "LayerSetImageMap Main ('q') ((-1 0 1 1))", "LayerSetImageMap Main ('q') ((0 -1 1 1))",
        "LayerSetImageMap Main ('q') ((5 0 -2 1))", // negative sizes are out of bounds too
        "LayerSetImageMap Main ('q') ((0 5 1 -3))", "LayerSetImageMap Main ('q') ((2147483647 0 1 1))",
    };
    for (const char* statement : bad) {
        mServices.mPopups.clear();
        EXPECT_FALSE(Run(statement)) << statement;
        EXPECT_EQ(mServices.mPopups, std::vector<std::string>{"Image rectangle out of bounds"}) << statement;
    }
    // No refused rectangle reached 'q', so its rectangle is still all zeros.
    ExpectRect(Layer("MAIN").mCharData[C('q')].mImageRect, 0, 0, 0, 0);

    // Badly shaped entries are skipped, the rest applied, then the command fails.
    mServices.mPopups.clear();
    // 'st' is two characters and (3 3 1) has three numbers, so those entries are skipped. 'r' is
    // stored, and the command then fails with one type error.
    EXPECT_FALSE(Run("LayerSetImageMap Main ('r' 'st' 'u') ((1 1 2 2) (0 0 1 1) (3 3 1))"));
    ExpectRect(Layer("MAIN").mCharData[C('r')].mImageRect, 1, 1, 2, 2);
    ExpectRect(Layer("MAIN").mCharData[C('u')].mImageRect, 0, 0, 0, 0);
    EXPECT_EQ(mServices.mPopups, std::vector<std::string>{"Invalid Paramater Type"});
}

TEST_F(FontDataTest, DefinesResolveNamesAndSpanListsDefineRectangles)
{
    PrepareMain();
    ASSERT_TRUE(Run("Define Letters ('A' 'B')"));
    // A define may name another define: Alias takes the list Letters holds.
    ASSERT_TRUE(Run("Define Alias Letters"));
    ASSERT_TRUE(Run("Define Word 'a b'"));
    ASSERT_TRUE(Run("Define Nested (Letters (1 2))"));
    // Names are looked up in any case, as "alias" and "WORD" show. Lists print as comma-separated
    // items in parentheses, quoted strings keep their quotes, and characters print bare.
    EXPECT_EQ(mData->DataElementToString(mData->Dereference("alias")), "(A, B)");
    EXPECT_EQ(mData->DataElementToString(mData->Dereference("WORD")), "'a b'");
    EXPECT_EQ(mData->DataElementToString(mData->Dereference("Nested")), "((A, B), (1, 2))");

    // A failing list value ends the command with the parser's message only.
    EXPECT_FALSE(Run("Define Broken (1 Missing)"));
    // Only the parser's message appears, not the trailing type error that LayerSetCharWidths adds
    // for an unknown name.
    EXPECT_EQ(mServices.mPopups, std::vector<std::string>{"Unable to Dereference \"Missing\""});
    EXPECT_EQ(mData->Dereference("BROKEN"), nullptr);

    // Defining an existing name replaces its value: Word was the string 'a b' and is now 2.
    ASSERT_TRUE(Run("Define Word 2"));
    EXPECT_EQ(mData->DataElementToString(mData->Dereference("WORD")), "2");

    // With 0 as the third value, each rectangle starts where the last one ended: x 1, then 1 + 3 =
    // 4, then 4 + 4 = 8, all at y 2 and height 8, with widths 3, 4 and 5 from the second list.
    ASSERT_TRUE(Run("CreateHorzSpanRectList Spans (1 2 0 8) (3 4 5)"));
    EXPECT_EQ(mData->DataElementToString(mData->Dereference("SPANS")), "((1, 2, 3, 8), (4, 2, 4, 8), (8, 2, 5, 8))");
    ASSERT_TRUE(Run("LayerSetImageMap Main ('a' 'b' 'c') Spans"));
    ExpectRect(Layer("MAIN").mCharData[C('b')].mImageRect, 4, 2, 4, 8);
    // A define can stand in for a list or for one element. Word is 2 here, so 'A' gets width 2 and
    // 'B' gets 3.
    ASSERT_TRUE(Run("LayerSetCharWidths Main Letters (Word 3)"));
    EXPECT_EQ(Layer("MAIN").mCharData[C('A')].mWidth, 2);
}

TEST_F(FontDataTest, LayersOfTheSameNameAllDrawButTheFirstIsNamed)
{
    PrepareMain();
    ASSERT_TRUE(Run("LayerSetAscent Main 5"));
    // A duplicate name still adds a second layer and the statement succeeds, but a popup reports
    // it.
    EXPECT_TRUE(Run("CreateLayer main"));
    EXPECT_EQ(mServices.mPopups, std::vector<std::string>{"Layer Already Exists"});
    ASSERT_EQ(mData->mFontLayerList.size(), 2u);
    // Looking up a name finds the first layer of that name, so only the front of the list takes
    // this ascent.
    ASSERT_TRUE(Run("LayerSetAscent Main 9"));
    EXPECT_EQ(mData->mFontLayerList.front().mAscent, 9);
    EXPECT_EQ(mData->mFontLayerList.back().mAscent, 0);

    // A copy takes every field, the image included.
    ASSERT_TRUE(Run("LayerSetCharWidths Main ('A') (6)"));
    // CreateLayerFrom copies the named layer under a new name. The copy is separate, as the later
    // change to Shadow leaving Main at 9 shows.
    ASSERT_TRUE(Run("CreateLayerFrom Shadow Main"));
    FontLayer& shadow = Layer("SHADOW");
    EXPECT_EQ(shadow.mLayerName, "SHADOW");
    EXPECT_EQ(shadow.mAscent, 9);
    EXPECT_EQ(shadow.mCharData[C('A')].mWidth, 6);
    EXPECT_EQ(shadow.GetImage(), mGlyphs.get());
    ASSERT_TRUE(Run("LayerSetAscent Shadow 1"));
    EXPECT_EQ(Layer("MAIN").mAscent, 9);
}

TEST_F(FontDataTest, OversizedValuesAndLayerCountsAreRefused)
{
    PrepareMain();
    std::string ones;
    // 2000 repetitions make Half a list of 2000 ones.
    for (int i = 0; i < 2000; i++)
        ones += "1 ";
    ASSERT_TRUE(Run("Define Half (" + ones + ")"));
    // Each use of a define counts its elements: three halves are too many,
    // and the check comes before anything is built.
    EXPECT_FALSE(Run("Define Whole (Half Half Half)"));
    // Three halves would be 6000 elements and are refused. Two halves, 4000 elements, are accepted
    // below, so the limit lies between these sizes.
    EXPECT_EQ(mServices.mPopups, std::vector<std::string>{"Value Too Large"});
    EXPECT_EQ(mData->Dereference("WHOLE"), nullptr);
    // Elements are counted the same way inside the lists of other commands and in span lists.
    EXPECT_FALSE(Run("LayerSetCharWidths Main (Half Half Half) (1)"));
    EXPECT_FALSE(Run("CreateHorzSpanRectList Spans (0 0 1 1) Half"));
    EXPECT_EQ(mServices.mPopups.back(), "Value Too Large");
    ASSERT_TRUE(Run("Define Pair (Half Half)"));

    mServices.mPopups.clear();
    // Main plus 255 more layers make 256. Creating one more, even as a copy, is refused.
    for (int i = 1; i < 256; i++)
        ASSERT_TRUE(Run("CreateLayer L" + std::to_string(i)));
    EXPECT_FALSE(Run("CreateLayerFrom Extra Main"));
    EXPECT_EQ(mServices.mPopups, std::vector<std::string>{"Too Many Layers"});
    EXPECT_EQ(mData->mFontLayerList.size(), 256u);
}

TEST_F(FontDataTest, SizesAndPositionsBeyondAnyFontAreRefused)
{
    PrepareMain();
    ASSERT_TRUE(Run("LayerSetCharWidths Main ('a') (7)"));
    // Each statement puts a size or position past the accepted range. The spacing multiplier fails
    // because 7 × 1000000 is out of range, and the additive amounts fail by taking width 7 past
    // the int limits.
    const char* const statements[] = {
        "LayerSetSpacing Main 2147483647",
        "LayerSetAscent Main -2147483648",
        "LayerSetAscentPadding Main 40000",
        "LayerSetLineSpacingOffset Main -40000",
        "LayerSetHeight Main 2147483647",
        "LayerSetOffset Main (0 2147483647)",
        "LayerSetOffset Main (-2147483648 0)",
        "LayerSetCharWidths Main ('a' 'b') (3 2147483647)",
        "LayerSetCharOffsets Main ('a') ((2147483647 0))",
        "LayerSetSpacingMult Main 1000000.0",
        "LayerSetSpacingAdd Main 2147483000",
        "LayerSetSpacingAdd Main -2147480000.5",
    };
    for (const char* statement : statements) {
        mServices.mPopups.clear();
        EXPECT_FALSE(Run(statement)) << statement;
        EXPECT_EQ(mServices.mPopups, std::vector<std::string>{"Value Out of Range"}) << statement;
    }
    // Nothing of a refused statement is kept.
    EXPECT_EQ(Layer("MAIN").mSpacing, 0);
    // The refused width list ('a' 3, 'b' 2147483647) left 'a' at 7 and 'b' at 0, so none of its
    // entries was stored.
    EXPECT_EQ(Layer("MAIN").mCharData[C('a')].mWidth, 7);
    EXPECT_EQ(Layer("MAIN").mCharData[C('b')].mWidth, 0);
    EXPECT_EQ(Layer("MAIN").mOffset.mX, 0);
    EXPECT_EQ(Layer("MAIN").mOffset.mY, 0);

    // The range holds every real font, to its ends.
    EXPECT_TRUE(Run("LayerSetSpacing Main 32768"));
    // Both ends of the range are accepted: 32768 for spacing and width, -32768 for the ascent.
    EXPECT_TRUE(Run("LayerSetAscent Main -32768"));
    EXPECT_TRUE(Run("LayerSetOffset Main (-300 300)"));
    EXPECT_TRUE(Run("LayerSetCharWidths Main ('a') (32768)"));
    EXPECT_EQ(Layer("MAIN").mSpacing, 32768);
    EXPECT_EQ(Layer("MAIN").mAscent, -32768);
    EXPECT_EQ(Layer("MAIN").mCharData[C('a')].mWidth, 32768);
    // The point size and orders are no sizes on the screen.
    EXPECT_TRUE(Run("LayerSetPointSize Main 100000"));
    // Point sizes and orders are not range-checked, so 100000 is accepted.
    EXPECT_TRUE(Run("LayerSetBaseOrder Main 100000"));
}

// ---------------------------------------------------------------------------
// Legacy width files

TEST_F(FontDataTest, LegacyFileLaysGlyphsSideBySide)
{
    // The first line gives the space width (3) and the ascent (6). Each later line gives a
    // character and its width. Glyphs are placed left to right at the image's full height: A at x
    // 0 to 4, B at 4 to 9, c at 9 to 11.
    std::string path = mDir.Write("legacy.txt", "3 6\nA 4\nB 5\nc 2\n");
    ASSERT_TRUE(mData->LoadLegacy(mGlyphs.get(), path));
    EXPECT_TRUE(mData->mInitialized);
    EXPECT_EQ(mData->mSourceFile, path);
    // A legacy load makes one layer with an empty name.
    FontLayer& layer = Layer("");
    EXPECT_EQ(layer.GetImage(), mGlyphs.get());
    EXPECT_EQ(layer.mCharData[C(' ')].mWidth, 3);
    EXPECT_EQ(layer.mAscent, 6);
    EXPECT_EQ(layer.mDefaultHeight, 10);
    ExpectRect(layer.mCharData[C('A')].mImageRect, 0, 0, 4, 10);
    ExpectRect(layer.mCharData[C('B')].mImageRect, 4, 0, 5, 10);
    ExpectRect(layer.mCharData[C('c')].mImageRect, 9, 0, 2, 10);
    EXPECT_EQ(layer.mCharData[C('B')].mWidth, 5);
    // Letters of one case only stand in for the other case.
    EXPECT_EQ(mData->mCharMap[(unsigned char)'a'], 'A');
    EXPECT_EQ(mData->mCharMap[(unsigned char)'b'], 'B');
    EXPECT_EQ(mData->mCharMap[(unsigned char)'C'], 'c');
    // 'd' is not in the file, so it still maps to itself.
    EXPECT_EQ(mData->mCharMap[(unsigned char)'d'], 'd');

    EXPECT_FALSE(mData->LoadLegacy(mGlyphs.get(), path)); // already initialised
}

TEST_F(FontDataTest, LegacyGlyphsPastTheImageEndTheList)
{
    // A at width 15 fills x 0 to 15. B at width 6 would end at 21, past the width of 20, so B and
    // everything after it, even C of width 1, get width 0.
    std::string path = mDir.Write("legacy.txt", "3 6\nA 15\nB 6\nC 1\n");
    ASSERT_TRUE(mData->LoadLegacy(mGlyphs.get(), path));
    ExpectRect(Layer("").mCharData[C('A')].mImageRect, 0, 0, 15, 10);
    EXPECT_EQ(Layer("").mCharData[C('B')].mWidth, 0);
    EXPECT_EQ(Layer("").mCharData[C('C')].mWidth, 0);

    FontData missing;
    // A file that does not exist fails the load and leaves the object uninitialised.
    EXPECT_FALSE(missing.LoadLegacy(mGlyphs.get(), mDir.Path() + "/none.txt"));
    EXPECT_FALSE(missing.mInitialized);

    // A space width or ascent beyond any font's is damage.
    for (const char* text : {"2147483647 6\nA 4\n", "3 -2147483648\nA 4\n"}) {
        // A fresh object for each text, so each case starts uninitialised.
        FontData absurd;
        // Both texts are written to the same file name, each replacing the last.
        EXPECT_FALSE(absurd.LoadLegacy(mGlyphs.get(), mDir.Write("absurd.txt", text))) << text;
        EXPECT_FALSE(absurd.mInitialized) << text;
    }
}
