// Image fonts: active layers, measuring with kerning, and drawing in layer
// order through the shared draw-item pool.
#include <gtest/gtest.h>

#include <memory>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageFont.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/SysFont.h"
#include "support/FontTestKit.h"

using namespace Plix;
using namespace Plix::FontTestKit;

namespace {

class ImageFontTest : public ::testing::Test {
protected:
    TestGraphicsServices mServices;
    TempDir mDir;
    std::unique_ptr<MemoryImage> mGlyphs{MakeGlyphImage()};

    void SetUp() override { mServices.mImages["glyphs.png"] = mGlyphs.get(); }

    // The test font with extra statements appended to its descriptor.
    std::unique_ptr<ImageFont> LoadFont(const std::string& extra = "")
    {
        // The extra text goes after the base descriptor, so its statements act on layers the base
        // has already made, such as Main in the tests below.
        std::string path = mDir.Write("font.txt", std::string(kTestFontDescriptor) + extra);
        // The font is owned at once, so it is freed even when an ASSERT leaves the test early.
        return std::unique_ptr<ImageFont>(new ImageFont(FakeApp(), path));
    }

    // Draws through a recording image and returns its blits.
    std::vector<DrawCall> DrawRecorded(ImageFont* font, const std::string& text, const Color& color, int x = 2,
                                       int y = 10)
    {
        // The recording image keeps each blit instead of pixels; its call list is returned by
        // value so the image can go out of scope here.
        RecordingImage image(200, 100);
        Graphics g(&image);
        // Drawing through the font rather than the Graphics passes the colour and the whole clip
        // rectangle directly.
        font->DrawString(&g, x, y, text, color, g.mClipRect);
        return image.mCalls;
    }
};

} // namespace

TEST_F(ImageFontTest, MeasuresAdvancesWithKerning)
{
    std::unique_ptr<ImageFont> font = LoadFont();
    // The descriptor loads without raising any popup.
    ASSERT_TRUE(mServices.mPopups.empty());
    struct Case {
        const char* text;
        int width;
    };
    // "AB" is 10 but "BA" is 11: A then B loses a pixel to kerning, B then A does not. "ABC" 17 =
    // 6 + 4 + 7 and "A B" 14 leaves 3 for the space. The empty string and an unmapped 'z' both
    // give 0.
    const Case cases[] = {{"", 0}, {"A", 6}, {"AB", 10}, {"BA", 11}, {"ABC", 17}, {"A B", 14}, {"z", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(font->StringWidth(c.text), c.width) << c.text;
    EXPECT_EQ(font->CharWidth('B'), 5);
    // This is B's advance after A, 5 minus the one kerning pixel; it adds to A's 6 to give the 10
    // of "AB".
    EXPECT_EQ(font->CharWidthKern('B', 'A'), 4);
    EXPECT_EQ(font->GetAscent(), 7);
    // Height 10 is ascent 7 plus descent 3.
    EXPECT_EQ(font->GetHeight(), 10);
    EXPECT_EQ(font->GetDescent(), 3);
    EXPECT_EQ(font->GetLineSpacing(), 10);
    EXPECT_EQ(font->GetPointSize(), 10);
    EXPECT_EQ(font->GetDefaultPointSize(), 10);
}

TEST_F(ImageFontTest, DrawsGlyphPixelsAboveTheBaseline)
{
    std::unique_ptr<ImageFont> font = LoadFont();
    std::unique_ptr<MemoryImage> dest(MakeOpaqueImage(24, 12, 0));
    Graphics g(dest.get());
    g.SetFont(font.get());
    g.SetColor(Color::White);
    // Baseline 10 minus ascent 7 puts the glyph tops at row 3. A takes glyph columns 0-4 at x 2-6
    // and B columns 5-8 at x 7-10, so x 2-10 is one unbroken copy of glyph columns 0-8.
    g.DrawString("AB", 2, 10);
    // A at (2, 3) from glyph columns 0-4, B at (7, 3) from columns 5-8.
    for (int y = 0; y < 12; y++) {
        for (int x = 0; x < 24; x++) {
            // Outside the glyph box the destination keeps its opaque black fill.
            uint32_t expected = 0xFF000000;
            if (y >= 3 && y < 11 && x >= 2 && x < 11)
                expected = GlyphPixel(x - 2, y - 3);
            ASSERT_EQ(PixelAt(dest.get(), x, y), expected) << x << "," << y;
        }
    }
    // Drawing a string leaves the Graphics colour and colorize flag as they were.
    EXPECT_EQ(g.mColor, Color::White);
    EXPECT_FALSE(g.mColorizeImages);
}

TEST_F(ImageFontTest, DrawReportsItemRectanglesAndTheAdvance)
{
    std::unique_ptr<ImageFont> font = LoadFont();
    RecordingImage image(100, 100);
    Graphics g(&image);
    // The list starts with a stray rectangle and ends with exactly three, so DrawStringEx clears
    // it before adding one rectangle per item. The width starts at -1 so that writing it shows.
    std::list<TRect<int>> rects{TRect<int>(9, 9, 9, 9)};
    int width = -1;
    font->DrawStringEx(&g, 2, 10, "ABC", Color::White, nullptr, &rects, &width);
    ASSERT_EQ(rects.size(), 3u);
    auto it = rects.begin();
    ExpectRect(*it++, 2, 3, 5, 8);
    ExpectRect(*it++, 7, 3, 4, 8);
    // C starts at 12 = 2 + 6 + 4. The rectangles have glyph widths (5, 4, 6), not advances, and y
    // 3 = 10 - 7.
    ExpectRect(*it++, 12, 3, 6, 8);
    EXPECT_EQ(width, 17);
    EXPECT_EQ(width, font->StringWidth("ABC"));
    ASSERT_EQ(image.mCalls.size(), 3u);
    // Without scaling, the blit source is the layer's own glyph image.
    EXPECT_EQ(image.mCalls[0].mSource, mGlyphs.get()); // unscaled: the layer's own image
    ExpectRect(image.mCalls[1].mSrc, 5, 0, 4, 8);
}

TEST_F(ImageFontTest, LayersDrawInOrderAcrossTheWholeString)
{
    // Outline is a copy of Main drawn black, moved by (1, 1), with base order -1.
    std::unique_ptr<ImageFont> font = LoadFont("CreateLayerFrom Outline Main;\n"
                                               "LayerSetBaseOrder Outline -1;\n"
                                               "LayerSetOffset Outline (1 1);\n"
                                               "LayerSetColorMult Outline 0xFF000000;\n");
    ASSERT_TRUE(mServices.mPopups.empty());
    std::vector<DrawCall> calls = DrawRecorded(font.get(), "AB", Color::White);
    // Two characters on two layers give four items.
    ASSERT_EQ(calls.size(), 4u);
    // Every outline glyph (black, moved by 1, 1) before any face glyph.
    EXPECT_EQ(calls[0].mColor, Color(0, 0, 0, 255));
    // (3, 4) is A's face position (2, 3) moved by the outline's offset.
    EXPECT_EQ(calls[0].mX, 3);
    EXPECT_EQ(calls[0].mY, 4);
    EXPECT_EQ(calls[1].mColor, Color(0, 0, 0, 255));
    EXPECT_EQ(calls[1].mX, 8);
    // The face items start only after every outline item, so the order holds across the whole
    // string, not per character.
    EXPECT_EQ(calls[2].mColor, Color::White);
    EXPECT_EQ(calls[2].mX, 2);
    EXPECT_EQ(calls[3].mColor, Color::White);
    EXPECT_EQ(calls[3].mX, 7);
}

TEST_F(ImageFontTest, OrdersAreClampedIntoTheBuckets)
{
    // Orders 300 and -200 lie outside the buckets and are clamped to 255 and 0.
    std::unique_ptr<ImageFont> font = LoadFont("CreateLayerFrom Outline Main;\n"
                                               "LayerSetBaseOrder Outline -1;\n"
                                               "LayerSetCharOrders Main ('A' 'B') (300 -200);\n");
    std::vector<DrawCall> calls = DrawRecorded(font.get(), "AB", Color::White);
    ASSERT_EQ(calls.size(), 4u);
    // Main B (-200: bucket 0), Outline A and B (bucket 127), Main A (300: bucket 255).
    EXPECT_EQ(calls[0].mX, 7);
    EXPECT_EQ(calls[1].mX, 2);
    EXPECT_EQ(calls[2].mX, 7);
    EXPECT_EQ(calls[3].mX, 2);
    // The source rectangles confirm that the first item is B (columns 5-8) and the last is A
    // (columns 0-4).
    ExpectRect(calls[0].mSrc, 5, 0, 4, 8);
    ExpectRect(calls[3].mSrc, 0, 0, 5, 8);
}

TEST_F(ImageFontTest, LayerColoursMultiplyAddAndSaturate)
{
    // The multiplier halves red and the adder adds 0.2 of full blue. The layer also draws with
    // mode 1.
    std::unique_ptr<ImageFont> font = LoadFont("LayerSetColorMult Main (0.5 1 1 1);\n"
                                               "LayerSetColorAdd Main (0 0 0.2 0);\n"
                                               "LayerSetDrawMode Main 1;\n");
    RecordingImage image(100, 100);
    Graphics g(&image);
    // The Graphics mode is set to 0 so the check after drawing shows the layer's mode 1 was not
    // left behind.
    g.SetDrawMode(0);
    font->DrawString(&g, 0, 10, "A", Color(200, 100, 250, 255), g.mClipRect);
    ASSERT_EQ(image.mCalls.size(), 1u);
    EXPECT_EQ(image.mCalls[0].mColor, Color(99, 100, 255, 255)); // 200 x 127 / 255; 250 + 51 held at 255
    // The blit uses the layer's mode, and the Graphics gets its own mode back afterwards.
    EXPECT_EQ(image.mCalls[0].mDrawMode, 1);
    EXPECT_EQ(g.mDrawMode, 0);

    // A colour of alpha 0 draws nothing, though the item is still placed.
    image.mCalls.clear();
    std::list<TRect<int>> rects;
    // Both items are still placed and reported, so a zero alpha skips only the blit.
    font->DrawStringEx(&g, 0, 10, "AB", Color(255, 255, 255, 0), nullptr, &rects, nullptr);
    EXPECT_TRUE(image.mCalls.empty());
    EXPECT_EQ(rects.size(), 2u);
}

TEST_F(ImageFontTest, PerFontColourOverridesLastUntilTheLayersAreRebuilt)
{
    std::unique_ptr<ImageFont> font = LoadFont();
    // An all-zero multiplier, alpha included, leaves nothing to draw.
    font->SetLayerColorMult("main", Color(0, 0, 0, 0));
    EXPECT_TRUE(DrawRecorded(font.get(), "A", Color::White).empty());

    // Layer names match whatever their case: "main", "MAIN" and "Main" all reach the same layer.
    font->SetLayerColorMult("MAIN", Color(255, 255, 255, 255));
    font->SetLayerColor("Main", Color(10, 0, 0, 0));
    // An unknown layer name changes nothing.
    font->SetLayerColor("Nope", Color(99, 99, 99, 99));
    std::vector<DrawCall> calls = DrawRecorded(font.get(), "A", Color(100, 100, 100, 255));
    ASSERT_EQ(calls.size(), 1u);
    // Red is 100 + 10 from the Main adder. The multiplier was set back to full white just before.
    EXPECT_EQ(calls[0].mColor, Color(110, 100, 100, 255));

    font->SetLayerColorMult("Main", Color(0, 0, 0, 0));
    // The rebuild drops the zero multiplier set just before, so the text colour comes through
    // unchanged.
    font->SetPointSize(12); // a rebuild drops the overrides
    calls = DrawRecorded(font.get(), "A", Color(100, 100, 100, 255));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].mColor, Color(100, 100, 100, 255));
}

// A font is shared: whoever colours its layers for a while holds a scope, and
// the layers have their earlier colours again when it ends, nested scopes
// each their own; a layer without an override before has none after, also
// when the layers were rebuilt meanwhile.
TEST_F(ImageFontTest, AColourScopeGivesTheLayersTheirEarlierColoursBack)
{
    std::unique_ptr<ImageFont> font = LoadFont("CreateLayerFrom Outline Main;\n"
                                               "LayerSetBaseOrder Outline -1;\n"
                                               "LayerSetColorMult Outline 0xFF000000;\n");
    const Color text(100, 100, 100, 255);
    // The outline's colour and the face's, as drawn.
    auto drawn = [&]() {
        // Each call draws "A" once: the outline item, bucket -1, comes before the face. On a wrong
        // count the pair is white, so the test goes on and the EXPECT records the failure.
        std::vector<DrawCall> calls = DrawRecorded(font.get(), "A", text);
        EXPECT_EQ(calls.size(), 2u);
        return calls.size() == 2 ? std::make_pair(calls[0].mColor, calls[1].mColor)
                                 : std::make_pair(Color::White, Color::White);
    };
    const std::pair<Color, Color> own = drawn();
    EXPECT_EQ(own.first, Color(0, 0, 0, 255));
    EXPECT_EQ(own.second, text);

    // An override set before any scope makes "before" differ from "own", so the scope must bring
    // back an existing override, not just clear all of them.
    font->SetLayerColor("Main", Color(10, 0, 0, 0));
    const std::pair<Color, Color> before = drawn();
    EXPECT_EQ(before.second, Color(110, 100, 100, 255));
    {
        FontLayerColorScope outer(font.get());
        font->SetLayerColor("Outline", Color(200, 0, 0, 0));
        // The zero multiplier removes the text colour, leaving only Main's earlier +10 red, as the
        // next check shows.
        font->SetLayerColorMult("Main", Color(0, 0, 0, 255));
        const std::pair<Color, Color> changed = drawn();
        EXPECT_EQ(changed.first, Color(200, 0, 0, 255));
        EXPECT_EQ(changed.second, Color(10, 0, 0, 255));
        {
            // The inner scope saves the outer scope's colours, including Outline's red add, and
            // restores them when it ends.
            FontLayerColorScope inner(font.get());
            font->SetLayerColor("Outline", Color(0, 200, 0, 0));
            EXPECT_EQ(drawn().first, Color(0, 200, 0, 255));
        }
        EXPECT_EQ(drawn(), changed) << "the inner scope gives back the outer one's colours";
    }
    EXPECT_EQ(drawn(), before);

    font->SetLayerColor("Main", Color(0, 0, 0, -1));
    {
        FontLayerColorScope scope(font.get());
        // SetPointSize rebuilds the layers inside the scope. When the scope ends, both layers draw
        // as they did with no overrides at all.
        font->SetPointSize(12); // the layers are made again
        font->Prepare();
        font->SetLayerColor("Outline", Color(0, 0, 200, 0));
        EXPECT_EQ(drawn().first, Color(0, 0, 200, 255));
    }
    EXPECT_EQ(drawn(), own);

    // A font without layers and no font at all keep nothing and fail nothing.
    SysFont placeholder("Any", 10);
    // A SysFont reports no layers, so a scope over it has nothing to save or restore.
    EXPECT_TRUE(placeholder.GetLayerColors().mLayers.empty());
    // reset destroys the previous scope before taking the next, so both the SysFont scope and the
    // null scope run their constructor and destructor.
    std::unique_ptr<FontLayerColorScope> scope(new FontLayerColorScope(&placeholder));
    scope.reset(new FontLayerColorScope(nullptr));
    scope.reset();
}

TEST_F(ImageFontTest, PoolLimitsAStringTo4096Items)
{
    std::unique_ptr<ImageFont> font = LoadFont();
    // 4096 items of advance 6 reach x 24576, inside this 30000-wide image, so no blit is lost to
    // clipping and the count shows the pool limit alone.
    RecordingImage image(30000, 20);
    Graphics g(&image);
    std::string text(4097, 'A');
    std::list<TRect<int>> rects;
    int width = 0;
    font->DrawStringEx(&g, 0, 10, text, Color::White, nullptr, &rects, &width);
    EXPECT_EQ(rects.size(), 4096u);
    // The width still counts all 4097 advances: only placing and drawing stop at the pool limit.
    EXPECT_EQ(width, 4097 * 6);
    EXPECT_EQ(image.mCalls.size(), 4096u);
}

TEST_F(ImageFontTest, ScaleTwoDoublesGlyphsOffsetsAndAdvances)
{
    std::unique_ptr<ImageFont> font = LoadFont("LayerSetCharOffsets Main ('B') ((1 -1));\n");
    font->SetScale(2.0);
    // Scale 2 doubles each advance and the kerning: 2 × 6 + 2 × 5 - 2 × 1.
    EXPECT_EQ(font->StringWidth("AB"), 20); // 12 + 10 - 2
    EXPECT_EQ(font->GetAscent(), 14);
    EXPECT_EQ(font->GetHeight(), 20);

    ASSERT_EQ(font->mActiveLayerList.size(), 1u);
    MemoryImage* scaled = font->mActiveLayerList.front().mScaledImage.get();
    ASSERT_NE(scaled, nullptr);
    EXPECT_NE(scaled, mGlyphs.get());
    // The scaled glyph image is a separate image, twice the glyph image's 15 × 8.
    EXPECT_EQ(scaled->mWidth, 30); // twice the 15 columns of glyphs
    EXPECT_EQ(scaled->mHeight, 16);
    // B's source rectangle (5, 0, 4, 8) doubled.
    ExpectRect(font->mActiveLayerList.front().mScaledCharImageRects[(unsigned char)'B'], 10, 0, 8, 16);

    RecordingImage image(100, 100);
    Graphics g(&image);
    std::list<TRect<int>> rects;
    int width = 0;
    font->DrawStringEx(&g, 2, 20, "AB", Color::White, nullptr, &rects, &width);
    EXPECT_EQ(width, 20);
    ASSERT_EQ(rects.size(), 2u);
    // A's top is baseline 20 minus the doubled ascent 14.
    ExpectRect(rects.front(), 2, 6, 10, 16);
    ExpectRect(rects.back(), 14, 4, 8, 16); // 2 + 12 - 2 + 2 x 1; 20 - 2 x (7 + 1)
    EXPECT_EQ(image.mCalls[0].mSource, scaled);
}

TEST_F(ImageFontTest, ScaledGlyphImagesCanBeForcedWhite)
{
    std::unique_ptr<ImageFont> font = LoadFont();
    // The flag is set before SetScale and Prepare, the calls that make the scaled image checked
    // here.
    font->mForceScaledImagesWhite = true;
    font->SetScale(2.0);
    font->Prepare();
    MemoryImage* scaled = font->mActiveLayerList.front().mScaledImage.get();
    ASSERT_NE(scaled, nullptr);
    uint32_t* bits = scaled->GetBits();
    int opaque = 0;
    for (int i = 0; i < scaled->mWidth * scaled->mHeight; i++) {
        // Every pixel's colour is white; only alpha varies, and some pixels are fully opaque.
        EXPECT_EQ(bits[i] & 0x00FFFFFFu, 0x00FFFFFFu);
        if ((bits[i] >> 24) == 0xFF)
            opaque++;
    }
    EXPECT_GT(opaque, 0);
}

TEST_F(ImageFontTest, LayerPointSizesScaleWidthsAndSelectLayers)
{
    std::unique_ptr<ImageFont> font = LoadFont("LayerSetPointSize Main 10;\n");
    // Font size 20 over the layer's size 10 scales by 2: A advances 12, "AB" gives 12 + 8 = 20,
    // and the ascent is 14.
    font->SetPointSize(20);
    EXPECT_EQ(font->CharWidth('A'), 12);
    EXPECT_EQ(font->StringWidth("AB"), 20);
    EXPECT_EQ(font->GetAscent(), 14);

    // Main covers sizes 0-12, and Big covers 13 upward (-1 as the upper end), with A 20 wide.
    std::unique_ptr<ImageFont> ranged = LoadFont("LayerPointRange Main 0 12;\n"
                                                 "CreateLayerFrom Big Main;\n"
                                                 "LayerPointRange Big 13 -1;\n"
                                                 "LayerSetCharWidths Big ('A') (20);\n");
    // At the default size of 10 only Main is in range.
    EXPECT_EQ(ranged->CharWidth('A'), 6);
    ranged->SetPointSize(13);
    EXPECT_EQ(ranged->CharWidth('A'), 20);
    ranged->SetPointSize(500);
    // An upper end of -1 leaves Big in range at 500.
    EXPECT_EQ(ranged->CharWidth('A'), 20);
    ranged->SetPointSize(-1);
    EXPECT_EQ(ranged->CharWidth('A'), 0); // below every range: no layer
}

TEST_F(ImageFontTest, HugeScalesGetNoGlyphImageButStillMeasure)
{
    std::unique_ptr<ImageFont> font = LoadFont("LayerSetPointSize Main 1;\n");
    font->SetPointSize(100000);
    // Layer size 1 at size 100000 scales A's 6 to 600000.
    EXPECT_EQ(font->CharWidth('A'), 600000);
    ASSERT_EQ(font->mActiveLayerList.size(), 1u);
    // The scale is too large for a glyph image to be made, so the layer has none.
    EXPECT_EQ(font->mActiveLayerList.front().mScaledImage.get(), nullptr);
    std::list<TRect<int>> rects;
    RecordingImage image(100, 100);
    Graphics g(&image);
    font->DrawStringEx(&g, 0, 0, "AB", Color::White, nullptr, &rects, nullptr);
    // Items are still placed without a glyph image, but nothing is blitted.
    EXPECT_EQ(rects.size(), 2u);
    EXPECT_TRUE(image.mCalls.empty());
}

TEST_F(ImageFontTest, TagsSelectLayersAndAreStoredUpperCase)
{
    // Bold needs the tag and Main is excluded by it, so exactly one of them is active at a time.
    std::unique_ptr<ImageFont> font = LoadFont("CreateLayerFrom Bold Main;\n"
                                               "LayerRequireTags Bold ('bold');\n"
                                               "LayerSetCharWidths Bold ('A') (9);\n"
                                               "LayerExcludeTags Main ('Bold');\n");
    EXPECT_EQ(font->CharWidth('A'), 6);
    EXPECT_TRUE(font->AddTag("bold"));
    // Tags are stored upper-case and HasTag compares as given, so only "BOLD" is found.
    EXPECT_FALSE(font->HasTag("bold"));
    EXPECT_TRUE(font->HasTag("BOLD"));
    // Adding the same tag in another case is refused as a duplicate.
    EXPECT_FALSE(font->AddTag("Bold"));
    EXPECT_EQ(font->CharWidth('A'), 9);
    ASSERT_EQ(font->mActiveLayerList.size(), 1u);
    // The layer name is upper-cased too.
    EXPECT_EQ(font->mActiveLayerList.front().mBaseFontLayer->mLayerName, "BOLD");
    // RemoveTag upper-cases its argument. The second removal finds nothing left to remove.
    EXPECT_TRUE(font->RemoveTag("bOLD"));
    EXPECT_FALSE(font->RemoveTag("bold"));
    EXPECT_EQ(font->CharWidth('A'), 6);
}

TEST_F(ImageFontTest, MetricsCombineTheActiveLayers)
{
    std::unique_ptr<ImageFont> font = LoadFont("LayerSetAscentPadding Main 4;\n"
                                               "LayerSetLineSpacingOffset Main -5;\n"
                                               "CreateLayer Second;\n"
                                               "LayerSetAscent Second 9;\n"
                                               "LayerSetAscentPadding Second 2;\n"
                                               "LayerSetLineSpacingOffset Second -3;\n"
                                               "LayerSetImage Second 'glyphs.png';\n"
                                               "LayerSetImageMap Second ('A') ((0 0 5 10));\n");
    // The ascent is the larger of Main's 7 and Second's 9.
    EXPECT_EQ(font->GetAscent(), 9);
    EXPECT_EQ(font->GetHeight(), 10); // Main's height 10; Second's default height 10
    // Padding (Main 4, Second 2) and offset (Main -5, Second -3) both come out as Second's values.
    EXPECT_EQ(font->GetAscentPadding(), 2);
    EXPECT_EQ(font->GetLineSpacingOffset(), -3);
    // Line spacing 7 is height 10 plus offset -3.
    EXPECT_EQ(font->GetLineSpacing(), 7);
}

TEST_F(ImageFontTest, DuplicateSharesDataAndOutlivesTheOriginal)
{
    std::unique_ptr<ImageFont> font = LoadFont();
    font->SetScale(2.0);
    font->AddTag("x");
    font->Prepare();
    std::unique_ptr<Font> copy(font->Duplicate());
    ImageFont* duplicate = dynamic_cast<ImageFont*>(copy.get());
    ASSERT_NE(duplicate, nullptr);
    // The duplicate shares the font data and raises its count to 2. It also copies the active
    // list, its scaled image, and the tags.
    EXPECT_EQ(duplicate->mFontData, font->mFontData);
    EXPECT_EQ(font->mFontData->mRefCount, 2);
    EXPECT_TRUE(duplicate->mActiveListValid);
    EXPECT_EQ(duplicate->mActiveLayerList.front().mScaledImage.get(),
              font->mActiveLayerList.front().mScaledImage.get());
    EXPECT_TRUE(duplicate->HasTag("X"));
    font.reset();
    // Destroying the original drops the count to 1. The duplicate still measures and draws at
    // scale 2: "AB" is 20 wide.
    EXPECT_EQ(duplicate->mFontData->mRefCount, 1);
    EXPECT_EQ(duplicate->StringWidth("AB"), 20);
    EXPECT_EQ(DrawRecorded(duplicate, "AB", Color::White).size(), 2u);
}

TEST_F(ImageFontTest, DefinesAreReadBackAsText)
{
    std::unique_ptr<ImageFont> font = LoadFont("Define Face 'Test Face';\n");
    // The name is found whatever its case. The text comes back as written, quotes included, and an
    // unknown name gives "".
    EXPECT_EQ(font->GetDefine("letters"), "(A, B, C)");
    EXPECT_EQ(font->GetDefine("FACE"), "'Test Face'");
    EXPECT_EQ(font->GetDefine("nothing"), "");
}

TEST_F(ImageFontTest, AFailedDescriptorMeasuresNothingAndDrawsNothing)
{
    std::unique_ptr<ImageFont> missing(new ImageFont(FakeApp(), mDir.Path() + "/none.txt"));
    // A statement on an unknown layer makes the descriptor fail, as a missing file does.
    std::unique_ptr<ImageFont> broken = LoadFont("LayerSetAscent Nope 1;\n");
    for (ImageFont* font : {missing.get(), broken.get()}) {
        EXPECT_FALSE(font->mFontData->mInitialized);
        EXPECT_EQ(font->StringWidth("ABC"), 0);
        EXPECT_EQ(font->GetHeight(), 0);
        RecordingImage image(50, 50);
        Graphics g(&image);
        std::list<TRect<int>> rects;
        int width = -1;
        font->DrawStringEx(&g, 0, 0, "ABC", Color::White, nullptr, &rects, &width);
        // A failed font still writes width 0 and clears the rectangle list, even though it draws
        // nothing.
        EXPECT_EQ(width, 0);
        EXPECT_TRUE(rects.empty());
        EXPECT_TRUE(image.mCalls.empty());
    }
}

TEST_F(ImageFontTest, FontOfOneImageHasItsHeightAndNoGlyphs)
{
    ImageFont font(mGlyphs.get());
    // The active list is built lazily. The first measurement builds it.
    EXPECT_FALSE(font.mActiveListValid);
    EXPECT_EQ(font.GetPointSize(), 0);
    EXPECT_EQ(font.StringWidth("AB"), 0);
    EXPECT_TRUE(font.mActiveListValid);
    // With no descriptor, ascent and height are the image's height. No character has a glyph, so
    // every width is 0.
    EXPECT_EQ(font.GetAscent(), 10);
    EXPECT_EQ(font.GetHeight(), 10);
    ASSERT_EQ(font.mActiveLayerList.size(), 1u);
    EXPECT_EQ(font.mActiveLayerList.front().mScaledImage.get(), mGlyphs.get());
}

TEST_F(ImageFontTest, FloatDrawPlacesGlyphsAtFractions)
{
    std::unique_ptr<ImageFont> font = LoadFont();
    font->BeginFloatDraw(3.25f, -1.5f);
    // Only the fractional parts are kept, each keeping its sign: 3.25 gives 0.25 and -1.5 gives
    // -0.5.
    EXPECT_FLOAT_EQ(font->mFloatDrawX, 0.25f);
    EXPECT_FLOAT_EQ(font->mFloatDrawY, -0.5f);
    std::vector<DrawCall> calls = DrawRecorded(font.get(), "A", Color::White, 2, 10);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].mOp, "BltF");
    // x is 2 + 0.25. y is 10 - 7 = 3, then 3 - 0.5 = 2.5, drawn with the float blit.
    EXPECT_DOUBLE_EQ(calls[0].mX, 2.25);
    EXPECT_DOUBLE_EQ(calls[0].mY, 2.5);
    font->EndFloatDraw();
    calls = DrawRecorded(font.get(), "A", Color::White, 2, 10);
    ASSERT_EQ(calls.size(), 1u);
    // After EndFloatDraw, drawing goes back to integer blits.
    EXPECT_EQ(calls[0].mOp, "Blt");
}

TEST_F(ImageFontTest, HighBytesIndexTheTablesAsUnsigned)
{
    // The high byte is mapped to A, so it measures and draws as A. This works only if bytes index
    // the tables as unsigned.
    std::unique_ptr<ImageFont> font = LoadFont("SetCharMap ('\xE9') ('A');\n");
    EXPECT_EQ(font->StringWidth("\xE9"), 6);
    EXPECT_EQ(font->StringWidth("A\xE9"), 12);
    RecordingImage image(100, 100);
    Graphics g(&image);
    std::list<TRect<int>> rects;
    font->DrawStringEx(&g, 0, 10, "\xE9\xFF", Color::White, nullptr, &rects, nullptr);
    EXPECT_EQ(rects.size(), 2u); // 0xFF has an item with an empty glyph, which draws nothing
    ASSERT_EQ(image.mCalls.size(), 1u);
    ExpectRect(image.mCalls[0].mSrc, 0, 0, 5, 8);
}

TEST_F(ImageFontTest, LegacyFontDrawsLowerCaseWithUpperCaseGlyphs)
{
    std::string path = mDir.Write("legacy.txt", "3 7\nA 5\nB 4\n");
    ImageFont font(mGlyphs.get(), path);
    // Lower case is drawn with the upper-case glyphs, and "a b" leaves 3 for the space.
    EXPECT_EQ(font.StringWidth("ab"), 9);
    EXPECT_EQ(font.StringWidth("AB"), 9);
    EXPECT_EQ(font.StringWidth("a b"), 12);
    std::vector<DrawCall> calls = DrawRecorded(&font, "ab", Color::White, 0, 7);
    ASSERT_EQ(calls.size(), 2u);
    // Source rectangles take the whole image height of 10 rows.
    ExpectRect(calls[0].mSrc, 0, 0, 5, 10);
    ExpectRect(calls[1].mSrc, 5, 0, 4, 10);
    EXPECT_EQ(calls[1].mX, 5);
    // Drawn at baseline 7, the glyph tops are at row 0.
    EXPECT_EQ(calls[1].mY, 0);
}

TEST(SysFontTest, PlaceholderMeasuresTwentyHighAndDrawsNothing)
{
    SysFont font("Tahoma", 8, true, false, false, true);
    // The placeholder reports fixed metrics, ascent 10 and height 20, whatever size it was given,
    // and a width of 0 for any text.
    EXPECT_EQ(font.GetAscent(), 10);
    EXPECT_EQ(font.GetHeight(), 20);
    EXPECT_EQ(font.GetDescent(), 10);
    EXPECT_EQ(font.GetLineSpacing(), 20);
    EXPECT_EQ(font.StringWidth("Hello"), 0);
    EXPECT_EQ(font.CharWidthKern('H', 'e'), 0);
    EXPECT_EQ(font.mHFont, nullptr);
    // Both flags are false after this constructor whatever its boolean arguments.
    EXPECT_FALSE(font.mDrawShadow);
    EXPECT_FALSE(font.mSimulateBold);
    EXPECT_EQ(font.CreateImageFont(), nullptr);

    RecordingImage image(50, 50);
    Graphics g(&image);
    g.SetFont(&font);
    g.DrawString("Hello", 0, 10);
    // Drawing through the Graphics makes no blit.
    EXPECT_TRUE(image.mCalls.empty());

    font.mDrawShadow = true;
    std::unique_ptr<Font> copy(font.Duplicate());
    SysFont* sysCopy = dynamic_cast<SysFont*>(copy.get());
    ASSERT_NE(sysCopy, nullptr);
    // Duplicate keeps the shadow flag set after construction and the fixed height.
    EXPECT_TRUE(sysCopy->mDrawShadow);
    EXPECT_EQ(sysCopy->GetHeight(), 20);

    SysFont withApp(FakeApp(), "Arial", 12);
    // The app constructor keeps the app pointer and gives the same fixed ascent.
    EXPECT_EQ(withApp.mApp, FakeApp());
    EXPECT_EQ(withApp.GetAscent(), 10);
}
