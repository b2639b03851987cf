// Colours, the image base's cel arithmetic and animation timing.
#include <gtest/gtest.h>

#include <vector>

#include "framework/graphics/AnimInfo.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"

using namespace Plix;

namespace {

// Checks each of the four components on its own, so a failure names the one that differs rather
// than a whole colour.
void ExpectColor(const Color& c, int r, int g, int b, int a)
{
    EXPECT_EQ(c.mRed, r);
    EXPECT_EQ(c.mGreen, g);
    EXPECT_EQ(c.mBlue, b);
    EXPECT_EQ(c.mAlpha, a);
}

} // namespace

TEST(ColorTest, ConstructorsFillComponents)
{
    ExpectColor(Color(), 0, 0, 0, 255);
    ExpectColor(Color(1, 2, 3), 1, 2, 3, 255);
    ExpectColor(Color(1, 2, 3, 4), 1, 2, 3, 4);
    // A plain 0xRRGGBB is opaque; a top byte gives the alpha.
    ExpectColor(Color(0x123456), 0x12, 0x34, 0x56, 255);
    ExpectColor(Color(static_cast<int>(0x80123456u)), 0x12, 0x34, 0x56, 0x80);
    // An alpha byte of 0xFF with zero colour bits still reads as opaque black.
    ExpectColor(Color(static_cast<int>(0xFF000000u)), 0, 0, 0, 255);
    // An explicit alpha argument is used even when it is 0, making the colour fully transparent.
    ExpectColor(Color(0x123456, 0), 0x12, 0x34, 0x56, 0);
    // The explicit 200 replaces the 0x7F held in the top byte.
    ExpectColor(Color(static_cast<int>(0x7F123456u), 200), 0x12, 0x34, 0x56, 200);

    // Each field gets a distinct value, so the check shows the constructor maps r, g and b to red,
    // green and blue by name, not by position.
    PlixRGBA rgba;
    rgba.b = 1;
    rgba.g = 2;
    rgba.r = 3;
    rgba.a = 4;
    ExpectColor(Color(rgba), 3, 2, 1, 4);

    const unsigned char bytes[3] = {10, 20, 30};
    ExpectColor(Color(bytes), 10, 20, 30, 255);
    // The int-array constructor keeps -1 and 300 as they are, with no clamping to 0..255.
    const int values[3] = {-1, 300, 7};
    ExpectColor(Color(values), -1, 300, 7, 255);
}

TEST(ColorTest, StaticsAndComparison)
{
    ExpectColor(Color::Black, 0, 0, 0, 255);
    ExpectColor(Color::White, 255, 255, 255, 255);
    EXPECT_TRUE(Color(255, 255, 255) == Color::White);
    // Equality compares alpha too: an alpha of 254 alone makes the colours differ.
    EXPECT_TRUE(Color(255, 255, 255, 254) != Color::White);
    EXPECT_FALSE(Color(0, 0, 1) == Color::Black);
}

TEST(ColorTest, PackingKeepsUnmaskedComponents)
{
    // ToInt packs as 0xAARRGGBB: alpha 0x78 on top, then 0x12, 0x34, 0x56.
    EXPECT_EQ(Color(0x12, 0x34, 0x56, 0x78).ToInt(), 0x78123456u);
    // The out-of-range green spills into the red byte.
    EXPECT_EQ(Color(0, 300, 0).ToInt(), 0xFF012C00u);
    // ToRGBA keeps only the low byte of 300 (0x12C), giving green 0x2C, and red stays 0. In the
    // packed integer, 0x12C shifted left by 8 leaves 0x01 in the red byte.
    PlixRGBA rgba = Color(0, 300, 0).ToRGBA();
    EXPECT_EQ(rgba.r, 0);
    EXPECT_EQ(rgba.g, 0x2C);
    EXPECT_EQ(rgba.b, 0);
    EXPECT_EQ(rgba.a, 255);
    // In memory the struct is the packed value stored little-endian.
    PlixRGBA in = Color(0x11, 0x22, 0x33, 0x44).ToRGBA();
    // The byte order blue, green, red, alpha holds only on a little-endian machine.
    const unsigned char* raw = reinterpret_cast<const unsigned char*>(&in);
    EXPECT_EQ(raw[0], 0x33);
    EXPECT_EQ(raw[1], 0x22);
    EXPECT_EQ(raw[2], 0x11);
    EXPECT_EQ(raw[3], 0x44);
}

TEST(ColorTest, IndexingReachesComponentsAndScratch)
{
    Color c(1, 2, 3, 4);
    c[0] = 10;
    c[1] = 20;
    c[2] = 30;
    c[3] = 40;
    ExpectColor(c, 10, 20, 30, 40);
    // Out-of-range indexes never touch the components.
    c[4] = 99;
    c[-1] = 98;
    ExpectColor(c, 10, 20, 30, 40);
    const Color& constant = c;
    EXPECT_EQ(constant[2], 30);
    // Reading out of range through the const reference gives 0 on either side of the range.
    EXPECT_EQ(constant[7], 0);
    EXPECT_EQ(constant[-3], 0);
}

// ---- Image base ----

namespace {

// Records each rectangle passed to FillRect instead of drawing it, so the tests can see which
// fills the base class's drawing methods produce.
class PlainImage : public Image {
public:
    std::vector<TRect<int>> mFills;
    void FillRect(const TRect<int>& rect, const Color&, int) override { mFills.push_back(rect); }
};

} // namespace

TEST(ImageTest, NewImageDefaults)
{
    PlainImage image;
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_EQ(image.GetHeight(), 0);
    EXPECT_EQ(image.mNumRows, 1);
    EXPECT_EQ(image.mNumCols, 1);
    EXPECT_EQ(image.mAnimInfo, nullptr);
    EXPECT_FALSE(image.mDrawn);
    EXPECT_FALSE(image.Is3D());
    // With no 3D support, PolyFill3D returns false even when given null arguments.
    EXPECT_FALSE(image.PolyFill3D(nullptr, 0, nullptr, Color::White, 0, 0, 0, true));
}

TEST(ImageTest, CelCountsAndRectangles)
{
    PlainImage image;
    image.mWidth = 40;
    image.mHeight = 30;
    image.mNumCols = 4;
    // With one row, the cel count is the column count: 40 / 4 gives cels 10 wide, and cel 2 starts
    // at x = 20.
    EXPECT_EQ(image.GetNumCels(), 4);
    EXPECT_EQ(image.GetCelWidth(), 10);
    EXPECT_EQ(image.GetCelRect(2), TRect<int>(20, 0, 10, 30));
    // Three rows and four columns report the rows, never the product.
    image.mNumRows = 3;
    EXPECT_EQ(image.GetNumCels(), 3);
    EXPECT_EQ(image.GetCelHeight(), 10);
    // With four columns, cel 5 is column 5 % 4 = 1 and row 5 / 4 = 1, giving (10, 10). The
    // two-argument form takes column 3 and row 2, giving (30, 20).
    EXPECT_EQ(image.GetCelRect(5), TRect<int>(10, 10, 10, 10));
    EXPECT_EQ(image.GetCelRect(3, 2), TRect<int>(30, 20, 10, 10));
    // Integer division of uneven sizes.
    image.mWidth = 43;
    // 43 / 4 rounds down to 10.
    EXPECT_EQ(image.GetCelWidth(), 10);
}

TEST(ImageTest, AnimCelRectFollowsTheGridDirection)
{
    PlainImage image;
    image.mWidth = 20;
    image.mHeight = 60;
    image.mNumRows = 3;
    // No animation: cel 0.
    EXPECT_EQ(image.GetAnimCel(55), 0);
    EXPECT_EQ(image.GetAnimCelRect(55), TRect<int>(0, 0, 20, 20));

    image.mAnimInfo = new AnimInfo();
    image.mAnimInfo->mAnimType = AnimType_Loop;
    image.mAnimInfo->mFrameDelay = 5;
    image.mAnimInfo->Compute(3);
    EXPECT_EQ(image.GetAnimCel(11), 2);
    // Loop with delay 5 over 3 cels lasts 15. Time 11 gives 11 / 5 = cel 2, which is row 2 of cels
    // 60 / 3 = 20 high, so y = 40.
    EXPECT_EQ(image.GetAnimCelRect(11), TRect<int>(0, 40, 20, 20));

    // Columns: the cel moves across.
    image.mNumRows = 1;
    image.mNumCols = 2;
    image.mWidth = 60;
    image.mHeight = 20;
    // The animation info still has 3 cels and delay 5, so time 5 gives cel 1. With two columns 30
    // wide, cel 1 sits at x = 30.
    EXPECT_EQ(image.GetAnimCelRect(5), TRect<int>(30, 0, 30, 20));
}

TEST(ImageTest, CopiesAndAttributesAreDeep)
{
    PlainImage a;
    a.mWidth = 8;
    a.mHeight = 6;
    a.mNumCols = 2;
    a.mFilePath = "images/a.png";
    a.mAnimInfo = new AnimInfo();
    a.mAnimInfo->mFrameDelay = 7;

    // The copy takes the sizes and grid but leaves the file path empty. It gets its own AnimInfo
    // holding the same delay.
    Image copy(a);
    EXPECT_EQ(copy.mWidth, 8);
    EXPECT_EQ(copy.mHeight, 6);
    EXPECT_EQ(copy.mNumCols, 2);
    EXPECT_TRUE(copy.mFilePath.empty());
    ASSERT_NE(copy.mAnimInfo, nullptr);
    EXPECT_NE(copy.mAnimInfo, a.mAnimInfo);
    EXPECT_EQ(copy.mAnimInfo->mFrameDelay, 7);

    PlainImage b;
    b.mNumRows = 5;
    b.mAnimInfo = new AnimInfo();
    // CopyAttributes overwrites rows and columns and replaces the existing AnimInfo with a
    // separate copy of the source's.
    b.CopyAttributes(&a);
    EXPECT_EQ(b.mNumRows, 1);
    EXPECT_EQ(b.mNumCols, 2);
    ASSERT_NE(b.mAnimInfo, nullptr);
    EXPECT_NE(b.mAnimInfo, a.mAnimInfo);
    EXPECT_EQ(b.mAnimInfo->mFrameDelay, 7);

    PlainImage none;
    b.CopyAttributes(&none);
    // A source with no AnimInfo leaves the target with none.
    EXPECT_EQ(b.mAnimInfo, nullptr);
}

TEST(ImageTest, DrawRectAndScanLinesGoThroughFillRect)
{
    PlainImage image;
    image.DrawRect(TRect<int>(2, 3, 10, 5), Color::White, 0);
    // The outline covers width + 1 by height + 1 pixels: rows at y = 3 and y = 3 + 5 = 8 are 11
    // wide, and columns at x = 2 and x = 12 fill the 4 rows between them.
    std::vector<TRect<int>> expected = {TRect<int>(2, 3, 11, 1), TRect<int>(2, 8, 11, 1), TRect<int>(2, 4, 1, 4),
                                        TRect<int>(12, 4, 1, 4)};
    EXPECT_EQ(image.mFills, expected);

    image.mFills.clear();
    // Each span is read as y, x, width: {4, 1, 6} becomes a one-row fill at (1, 4) that is 6 wide.
    // A negative x is passed on unchanged.
    Span spans[2] = {{4, 1, 6}, {5, -2, 3}};
    image.FillScanLines(spans, 2, Color::White, 0);
    std::vector<TRect<int>> scan = {TRect<int>(1, 4, 6, 1), TRect<int>(-2, 5, 3, 1)};
    EXPECT_EQ(image.mFills, scan);
}

TEST(ImageTest, GetGraphicsDrawsOnTheImage)
{
    PlainImage image;
    image.mWidth = 10;
    image.mHeight = 10;
    // The caller owns the returned Graphics and deletes it. Its FillRect reaches the image's
    // FillRect with the rectangle as given.
    Graphics* g = image.GetGraphics();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->mDestImage, &image);
    g->SetColor(Color(1, 2, 3));
    g->FillRect(2, 3, 4, 5);
    delete g;
    ASSERT_EQ(image.mFills.size(), 1u);
    EXPECT_EQ(image.mFills[0], TRect<int>(2, 3, 4, 5));
}

// ---- Animation timing ----

TEST(AnimInfoTest, Defaults)
{
    AnimInfo info;
    EXPECT_EQ(info.mAnimType, AnimType_None);
    EXPECT_EQ(info.mFrameDelay, 1);
    EXPECT_EQ(info.mNumCels, 1);
    EXPECT_TRUE(info.mPerFrameDelay.empty());
    EXPECT_TRUE(info.mFrameMap.empty());
    // Pins the numeric values of two enumerators.
    EXPECT_EQ(AnimType_PingPong, 2);
    EXPECT_EQ(AnimType_Loop, 3);
}

TEST(AnimInfoTest, UncomputedAnimationShowsFirstCel)
{
    // Total time 0 (Compute never ran) must not divide by zero.
    AnimInfo info;
    info.mAnimType = AnimType_Loop;
    EXPECT_EQ(info.GetCel(17), 0);
    info.mFrameMap = {4, 2};
    // When no time has been computed, GetCel returns the frame map's first entry if there is one.
    EXPECT_EQ(info.GetCel(3), 4);
}

TEST(AnimInfoTest, PingPongRunsForwardThenBack)
{
    AnimInfo info;
    info.mAnimType = AnimType_PingPong;
    info.mFrameDelay = 10;
    info.Compute(4);
    // Ping-pong over 4 cels runs 0 1 2 3 2 1: 2 × 4 − 2 = 6 cels, 60 time units in all.
    EXPECT_EQ(info.mNumCels, 6);
    EXPECT_EQ(info.mTotalAnimTime, 60);
    std::vector<int> cels;
    for (int t = 0; t < 60; t += 10)
        cels.push_back(info.GetCel(t));
    EXPECT_EQ(cels, (std::vector<int>{0, 1, 2, 3, 2, 1}));
    // Times wrap: 65 % 60 = 5 falls in cel 0, and 59 is still in the sixth cel, 1.
    EXPECT_EQ(info.GetCel(65), 0);
    EXPECT_EQ(info.GetCel(59), 1);
}

TEST(AnimInfoTest, OnceStaysOnLastCelLoopRepeats)
{
    AnimInfo once;
    once.mAnimType = AnimType_Once;
    once.mFrameDelay = 3;
    once.Compute(4);
    EXPECT_EQ(once.mTotalAnimTime, 12);
    EXPECT_EQ(once.GetCel(11), 3);
    // At or past the total of 12, Once holds the last cel instead of wrapping.
    EXPECT_EQ(once.GetCel(12), 3);
    EXPECT_EQ(once.GetCel(1000), 3);

    AnimInfo loop;
    loop.mAnimType = AnimType_Loop;
    loop.mFrameDelay = 3;
    loop.Compute(4);
    EXPECT_EQ(loop.GetCel(24), 0);
    // 25 % 12 = 1, and 1 / 3 = 0, so still cel 0. Time 27 wraps to 3, which is cel 1.
    EXPECT_EQ(loop.GetCel(25), 0);
    EXPECT_EQ(loop.GetCel(27), 1);

    // A once ping-pong ends on the last entry of its map.
    AnimInfo oncePing;
    oncePing.mAnimType = AnimType_Once;
    oncePing.mFrameMap = {2, 0, 1};
    oncePing.Compute(5);
    // The map's length, 3, replaces the 5 passed to Compute.
    EXPECT_EQ(oncePing.mNumCels, 3);
    EXPECT_EQ(oncePing.GetCel(100), 1);

    // "None" repeats like a loop.
    AnimInfo none;
    none.Compute(2);
    // Default delay 1 over 2 cels: 3 % 2 = 1 gives cel 1.
    EXPECT_EQ(none.GetCel(3), 1);
}

TEST(AnimInfoTest, PerFrameDelaysFillGapsWithFrameDelay)
{
    AnimInfo info;
    info.mAnimType = AnimType_Loop;
    info.mFrameDelay = 4;
    info.SetPerFrameDelay(1, 10);
    info.SetPerFrameDelay(2, -5);
    // Setting index 2 before Compute pads the gap with 0 and keeps the negative value as given.
    EXPECT_EQ(info.mPerFrameDelay, (std::vector<int>{0, 10, -5}));
    info.Compute(4);
    // Compute replaces entries of 0 or less with the frame delay and pads to the cel count. The
    // total is 4 + 10 + 4 + 4 = 22.
    EXPECT_EQ(info.mPerFrameDelay, (std::vector<int>{4, 10, 4, 4}));
    EXPECT_EQ(info.mTotalAnimTime, 22);
    struct Case {
        int time;
        int cel;
    };
    // The cel changes at the running sums 4, 14, 18 and 22, and time 22 wraps back to cel 0.
    const Case cases[] = {{0, 0}, {3, 0}, {4, 1}, {13, 1}, {14, 2}, {17, 2}, {18, 3}, {21, 3}, {22, 0}, {26, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(info.GetCel(c.time), c.cel) << "time " << c.time;
    EXPECT_EQ(info.GetPerFrameCel(13), 1);
    // GetPerFrameCel does not wrap: 500 % 22 = 16 would be cel 2, but it reports the last cel, 3.
    EXPECT_EQ(info.GetPerFrameCel(500), 3);
}

TEST(AnimInfoTest, BeginAndEndTimesAndClamps)
{
    AnimInfo info;
    info.mAnimType = AnimType_Loop;
    info.mFrameDelay = 0;
    // The begin and end delays apply to the first and last frames.
    info.Compute(0, 7, 9);
    // At least one cel and a frame delay of at least 1.
    EXPECT_EQ(info.mNumCels, 1);
    EXPECT_EQ(info.mFrameDelay, 1);
    // Begin and end both name frame 0 of a one-frame animation: the end wins.
    EXPECT_EQ(info.mPerFrameDelay, (std::vector<int>{9}));

    AnimInfo three;
    three.mFrameDelay = 2;
    three.Compute(3, 5, 8);
    // The middle frame keeps the frame delay 2, so the total is 5 + 2 + 8 = 15. Cel 1 covers times
    // 5 and 6, and cel 2 starts at 7.
    EXPECT_EQ(three.mPerFrameDelay, (std::vector<int>{5, 2, 8}));
    EXPECT_EQ(three.mTotalAnimTime, 15);
    EXPECT_EQ(three.GetCel(6), 1);
    EXPECT_EQ(three.GetCel(7), 2);

    // A frame map longer than the cels is kept at its own length.
    AnimInfo mapped;
    mapped.mFrameMap = {3, 3, 1, 0, 2};
    mapped.Compute(4);
    EXPECT_EQ(mapped.mNumCels, 5);
    // The default delay is 1, so time 2 picks map entry 2, which is cel 1.
    EXPECT_EQ(mapped.GetCel(2), 1);
}
