// The drawing context: state, clipping, shapes, image draws, polygon fills,
// nine-patch boxes and colour-coded, word-wrapped text.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "framework/foundation/Transform.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "support/FontTestKit.h"

using namespace Plix;
using namespace Plix::FontTestKit;

namespace {

// Which pixels of an image differ from the background, as rows of '#' and '.'.
std::string CoverageMap(MemoryImage* image, uint32_t background)
{
    // The map is built row by row with x inner, so the string reads like the picture. A 10 x 8
    // image gives eight lines of ten characters, each ending in '\n'.
    std::string map;
    for (int y = 0; y < image->mHeight; y++) {
        for (int x = 0; x < image->mWidth; x++)
            map += PixelAt(image, x, y) == background ? '.' : '#';
        map += '\n';
    }
    return map;
}

} // namespace

// ---------------------------------------------------------------------------
// State

TEST(GraphicsStateTest, NewContextDrawsOnWholeImageInOpaqueBlack)
{
    RecordingImage image(40, 30);
    // mIs3D is set on the image before the context is built, because the context is expected to
    // report the image's value (checked below).
    image.mIs3D = true;
    Graphics g(&image);
    EXPECT_EQ(g.mDestImage, &image);
    ExpectRect(g.mClipRect, 0, 0, 40, 30);
    EXPECT_EQ(g.mColor, Color(0, 0, 0, 255));
    EXPECT_EQ(g.mFont, nullptr);
    EXPECT_EQ(g.mDrawMode, 0);
    EXPECT_FALSE(g.mColorizeImages);
    EXPECT_FALSE(g.mFastStretch);
    EXPECT_TRUE(g.mWriteColoredString);
    EXPECT_FALSE(g.mLinearBlend);
    EXPECT_TRUE(g.mIs3D);
    EXPECT_EQ(g.mScaleX, 1.0f);

    // A null destination falls back to GraphicsState::mStaticImage with an empty 0 x 0 clip
    // rectangle and mIs3D false.
    Graphics none(nullptr);
    EXPECT_EQ(none.mDestImage, &GraphicsState::mStaticImage);
    ExpectRect(none.mClipRect, 0, 0, 0, 0);
    EXPECT_FALSE(none.mIs3D);
}

TEST(GraphicsStateTest, PopStateRestoresEveryFieldAndIgnoresEmptyStack)
{
    RecordingImage first(40, 30);
    RecordingImage second(10, 10);
    RecordingFont font;
    Graphics g(&first);

    g.PopState(); // empty stack: nothing changes
    EXPECT_EQ(g.mDestImage, &first);
    ExpectRect(g.mClipRect, 0, 0, 40, 30);

    g.Translate(3, 4);
    g.SetColor(Color(1, 2, 3, 4));
    g.SetFont(&font);
    // The snapshot is taken after the translation (3, 4), colour and font are set. Every change
    // made between here and PopState must be undone by it, including mDestImage, which is swapped
    // by writing the field directly.
    g.PushState();
    g.mDestImage = &second;
    g.Translate(10, 10);
    g.SetColor(Color::White);
    g.SetFont(nullptr);
    g.SetDrawMode(1);
    g.SetColorizeImages(true);
    g.SetFastStretch(true);
    g.SetLinearBlend(true);
    // The clip rectangle shrinks to 1 x 1 here; PopState must bring back the full 0, 0, 40, 30.
    g.ClipRect(0, 0, 1, 1);
    g.PopState();

    EXPECT_EQ(g.mDestImage, &first);
    EXPECT_EQ(g.mTransX, 3.0f);
    EXPECT_EQ(g.mTransY, 4.0f);
    EXPECT_EQ(g.mColor, Color(1, 2, 3, 4));
    EXPECT_EQ(g.mFont, &font);
    EXPECT_EQ(g.mDrawMode, 0);
    EXPECT_FALSE(g.mColorizeImages);
    EXPECT_FALSE(g.mFastStretch);
    EXPECT_FALSE(g.mLinearBlend);
    ExpectRect(g.mClipRect, 0, 0, 40, 30);
    // Push and pop balance, so the stack is empty again.
    EXPECT_TRUE(g.mStateStack.empty());
}

TEST(GraphicsStateTest, CopyLeavesTheStackBehindAssignmentTakesIt)
{
    RecordingImage image(40, 30);
    Graphics g(&image);
    g.Translate(5, 6);
    // The stack holds one entry before copying. Copy construction is expected to start with an
    // empty stack, while assignment carries the entry over.
    g.PushState();

    Graphics copy(g);
    EXPECT_EQ(copy.mTransX, 5.0f);
    EXPECT_TRUE(copy.mStateStack.empty());

    Graphics assigned(nullptr);
    assigned = g;
    EXPECT_EQ(assigned.mDestImage, &image);
    EXPECT_EQ(assigned.mStateStack.size(), 1u);

    // Create returns a heap copy carrying the translation; unique_ptr owns it and deletes it at
    // the end of the test.
    std::unique_ptr<Graphics> created(g.Create());
    EXPECT_EQ(created->mTransY, 6.0f);
}

TEST(GraphicsStateTest, ClipRectsAreTranslatedAndKeptInsideTheImage)
{
    RecordingImage image(40, 30);
    Graphics g(&image);
    g.Translate(5, 5);
    // With the translation (5, 5) the rectangle becomes (-5, 5, 20, 100). Cut to the 40 x 30
    // image, that gives x 0 to 15 (width 15) and y 5 to 30 (height 25).
    g.SetClipRect(-10, 0, 20, 100);
    ExpectRect(g.mClipRect, 0, 5, 15, 25);
    // (0, 0, 100, 100) translated to (5, 5, ...) is intersected with the current (0, 5, 15, 25),
    // giving x 5 to 15. That is width 10, with height 25 kept.
    g.ClipRect(0, 0, 100, 100); // only ever shrinks
    ExpectRect(g.mClipRect, 5, 5, 10, 25);
    // Clearing ignores the translation and goes back to the whole image.
    g.ClearClipRect();
    ExpectRect(g.mClipRect, 0, 0, 40, 30);

    // The scale origin gets the translation added: 10 + 5 = 15 and 20 + 5 = 25.
    g.SetScale(2.0f, 3.0f, 10.0f, 20.0f);
    EXPECT_EQ(g.mScaleOrigX, 15.0f);
    EXPECT_EQ(g.mScaleOrigY, 25.0f);
    // EndScale puts the scale back to 1 and the origin back to 0.
    g.EndScale();
    EXPECT_EQ(g.mScaleX, 1.0f);
    EXPECT_EQ(g.mScaleOrigX, 0.0f);
}

// ---------------------------------------------------------------------------
// Shapes

TEST(GraphicsShapeTest, FillRectIsTranslatedClippedAndSkippedWhenTransparent)
{
    // The image starts filled with 0, whose opaque form 0xFF000000 is the background passed to
    // CoverageMap.
    std::unique_ptr<MemoryImage> image(MakeOpaqueImage(10, 8, 0));
    Graphics g(image.get());
    g.Translate(2, 1);
    g.ClipRect(0, 0, 5, 3);
    g.SetColor(Color(10, 20, 30));
    // The clip (0, 0, 5, 3) becomes (2, 1, 5, 3) after translation, and the fill (-1, -1, 10, 10)
    // becomes (1, 0, 10, 10). Their overlap is columns 2 to 6 and rows 1 to 3, which is what the
    // map shows.
    g.FillRect(-1, -1, 10, 10);
    EXPECT_EQ(CoverageMap(image.get(), 0xFF000000), "..........\n"
                                                    "..#####...\n"
                                                    "..#####...\n"
                                                    "..#####...\n"
                                                    "..........\n"
                                                    "..........\n"
                                                    "..........\n"
                                                    "..........\n");
    // Colour (10, 20, 30) is stored as opaque alpha followed by 0x0A, 0x14, 0x1E.
    EXPECT_EQ(PixelAt(image.get(), 2, 1), 0xFF0A141Eu);

    RecordingImage recorder(10, 10);
    Graphics r(&recorder);
    // Alpha 0 makes both FillRect and DrawRect record nothing.
    r.SetColor(Color(10, 20, 30, 0));
    r.FillRect(0, 0, 5, 5);
    r.DrawRect(0, 0, 5, 5);
    EXPECT_TRUE(recorder.mCalls.empty());
    // (-2, 1, 5, 5) clipped to the 10-wide image starts at x 0 with width 3.
    r.ClearRect(-2, 1, 5, 5); // clearing has no alpha test
    ASSERT_EQ(recorder.mCalls.size(), 1u);
    EXPECT_EQ(recorder.mCalls[0].mOp, "ClearRect");
    ExpectRect(recorder.mCalls[0].mDest, 0, 1, 3, 5);
}

TEST(GraphicsShapeTest, DrawRectCoversWidthPlusOneByHeightPlusOne)
{
    std::unique_ptr<MemoryImage> image(MakeOpaqueImage(13, 8, 0));
    Graphics g(image.get());
    g.SetColor(Color(1, 2, 3));
    // The outline spans columns 0 to 10 and rows 0 to 5, so it is 11 x 6 pixels for a 10 x 5
    // request.
    g.DrawRect(0, 0, 10, 5);
    EXPECT_EQ(CoverageMap(image.get(), 0xFF000000), "###########..\n"
                                                    "#.........#..\n"
                                                    "#.........#..\n"
                                                    "#.........#..\n"
                                                    "#.........#..\n"
                                                    "###########..\n"
                                                    ".............\n"
                                                    ".............\n");
}

TEST(GraphicsShapeTest, DrawRectInsideClipIsOneCallElseFourClippedFills)
{
    RecordingImage image(40, 30);
    Graphics g(&image);
    g.SetColor(Color::White);
    // Columns 29 to 39 fit inside the 40-wide clip, so the outline goes to the image as a single
    // DrawRect.
    g.DrawRect(29, 0, 10, 5);
    ASSERT_EQ(image.mCalls.size(), 1u);
    EXPECT_EQ(image.mCalls[0].mOp, "DrawRect");
    ExpectRect(image.mCalls[0].mDest, 29, 0, 10, 5);

    image.mCalls.clear();
    // Here the outline falls back to four FillRect calls, recorded already clipped. The top and
    // bottom end at column 39, the left edge runs down rows 1 to 4, and the right edge at column
    // 40 is cut to zero width.
    g.DrawRect(30, 0, 10, 5); // the right edge would be column 40
    std::vector<DrawCall> fills = image.CallsOf("FillRect");
    ASSERT_EQ(fills.size(), 4u);
    // No DrawRect is recorded beside the four fills.
    EXPECT_EQ(image.mCalls.size(), 4u);
    ExpectRect(fills[0].mDest, 30, 0, 10, 1);
    ExpectRect(fills[1].mDest, 30, 5, 10, 1);
    ExpectRect(fills[2].mDest, 30, 1, 1, 4);
    EXPECT_EQ(fills[3].mDest.mWidth, 0);
}

// Each case holds the endpoints in, whether any part is visible, and the endpoints expected after
// clipping. The last four are read only when the line is visible.
struct LineClipCase {
    double x1, y1, x2, y2;
    bool visible;
    double ex1, ey1, ex2, ey2;
};

TEST(GraphicsShapeTest, LineClipHelperCutsToTheClipRectangle)
{
    // The 10 x 10 clip covers 0 to 9 inclusive, so (5, 5)-(15, 5) stops at x 9 and a line at x 10
    // is not visible. The reversed diagonal (15, 15)-(-5, -5) is expected back as (0, 0)-(9, 9),
    // so the first point does not always stay first.
    const LineClipCase cases[] = {
        {1, 1, 5, 5, true, 1, 1, 5, 5},     {-5, 5, 5, 5, true, 0, 5, 5, 5},   {5, 5, 15, 5, true, 5, 5, 9, 5},
        {20, 0, 30, 5, false, 0, 0, 0, 0},  {5, -10, 5, 20, true, 5, 0, 5, 9}, {-5, -5, 15, 15, true, 0, 0, 9, 9},
        {15, 15, -5, -5, true, 0, 0, 9, 9}, {0, 12, 9, 30, false, 0, 0, 0, 0}, {10, 0, 10, 9, false, 0, 0, 0, 0},
    };
    RecordingImage image(10, 10);
    Graphics g(&image);
    for (const LineClipCase& c : cases) {
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        // The helper rewrites the four values in place through the pointers; the streamed start
        // point names a failing case.
        EXPECT_EQ(g.DrawLineClipHelper(&x1, &y1, &x2, &y2), c.visible) << c.x1 << "," << c.y1;
        if (!c.visible)
            continue;
        EXPECT_DOUBLE_EQ(x1, c.ex1);
        EXPECT_DOUBLE_EQ(y1, c.ey1);
        EXPECT_DOUBLE_EQ(x2, c.ex2);
        EXPECT_DOUBLE_EQ(y2, c.ey2);
    }
}

TEST(GraphicsShapeTest, LinesAreTranslatedClippedAndUseTheContextColour)
{
    RecordingImage image(10, 10);
    Graphics g(&image);
    g.Translate(1, 0);
    g.SetColor(Color(9, 8, 7));
    g.SetColorizeImages(false);
    g.SetDrawMode(1);
    // After the translation (1, 0) the line runs from (-4, 5) to (4, 5), and clipping at x 0
    // leaves 0 to 4.
    g.DrawLine(-5, 5, 3, 5);
    // The translated line runs from 21 to 31, wholly right of the 10-wide clip, so it records
    // nothing.
    g.DrawLineAA(20, 0, 30, 0); // wholly outside
    ASSERT_EQ(image.mCalls.size(), 1u);
    const DrawCall& call = image.mCalls[0];
    EXPECT_EQ(call.mOp, "DrawLine");
    EXPECT_DOUBLE_EQ(call.mX, 0);
    EXPECT_DOUBLE_EQ(call.mX2, 4);
    EXPECT_DOUBLE_EQ(call.mY, 5);
    EXPECT_EQ(call.mColor, Color(9, 8, 7));
    // Lines take the context colour and draw mode whatever the colorize setting is.
    EXPECT_EQ(call.mDrawMode, 1);
}

// ---------------------------------------------------------------------------
// Images

TEST(GraphicsImageTest, DrawImageBlitsTheVisiblePartInTheImageColour)
{
    RecordingImage dest(40, 30);
    RecordingImage source(8, 6);
    Graphics g(&dest);
    g.Translate(-3, 2);
    g.SetColor(Color(10, 20, 30, 40));
    // The image lands at (-3, 2). The clip cuts three source columns, so the blit starts at x 0
    // with source (3, 0, 5, 6). With colorize off the colour sent is white, not the context
    // colour.
    g.DrawImage(&source, 0, 0);
    ASSERT_EQ(dest.mCalls.size(), 1u);
    EXPECT_EQ(dest.mCalls[0].mOp, "Blt");
    EXPECT_EQ(dest.mCalls[0].mSource, &source);
    EXPECT_EQ(dest.mCalls[0].mX, 0);
    EXPECT_EQ(dest.mCalls[0].mY, 2);
    ExpectRect(dest.mCalls[0].mSrc, 3, 0, 5, 6);
    EXPECT_EQ(dest.mCalls[0].mColor, Color::White);

    g.SetColorizeImages(true);
    // (5, 0) translates to (2, 2); the source part is wholly visible and passes unchanged, now in
    // the context colour.
    g.DrawImage(&source, 5, 0, TRect<int>(2, 1, 4, 3));
    ASSERT_EQ(dest.mCalls.size(), 2u);
    EXPECT_EQ(dest.mCalls[1].mX, 2);
    ExpectRect(dest.mCalls[1].mSrc, 2, 1, 4, 3);
    EXPECT_EQ(dest.mCalls[1].mColor, Color(10, 20, 30, 40));

    // Fractional translations are truncated toward zero.
    Graphics f(&dest);
    f.TranslateF(0.7f, 0.3f);
    // 1 + 0.7 and 1 + 0.3 both truncate to 1.
    f.DrawImage(&source, 1, 1);
    ASSERT_EQ(dest.mCalls.size(), 3u);
    EXPECT_EQ(dest.mCalls[2].mX, 1);
    EXPECT_EQ(dest.mCalls[2].mY, 1);
}

TEST(GraphicsImageTest, PositionsNearTheEndsOfTheIntRangeDrawNothing)
{
    RecordingImage dest(40, 30);
    RecordingImage source(8, 6);
    Graphics g(&dest);
    const int big = INT_MAX;
    const int small = INT_MIN;
    // Each position would place the right or bottom edge past INT_MAX, or start at INT_MIN. Every
    // one is expected to record nothing rather than wrap round into view.
    g.DrawImage(&source, big, 0);
    g.DrawImage(&source, big - 3, big - 3);
    g.DrawImage(&source, 0, big);
    g.DrawImage(&source, small, small);
    g.DrawImage(&source, big - 2, 0, TRect<int>(0, 0, 8, 6));
    g.DrawImageMirror(&source, big - 2, 0, true);
    EXPECT_TRUE(dest.mCalls.empty());

    // The same through a translation that pushes a near position past the end.
    g.Translate(10, 0);
    // INT_MAX - 5 plus the translation of 10 passes INT_MAX; the draw at (0, 0) shows the context
    // still draws, at x 10.
    g.DrawImage(&source, big - 5, 0);
    EXPECT_TRUE(dest.mCalls.empty());
    g.DrawImage(&source, 0, 0);
    ASSERT_EQ(dest.mCalls.size(), 1u);
    EXPECT_EQ(dest.mCalls[0].mX, 10);
}

TEST(GraphicsImageTest, SourcesOutsideTheImageAndHiddenDrawsDrawNothing)
{
    RecordingImage dest(40, 30);
    RecordingImage source(8, 6);
    Graphics g(&dest);
    // Source parts must lie inside the 8 x 6 image: (1, 0, 8, 6) would need column 8, and (0, 1,
    // 8, 6) would need row 6.
    g.DrawImage(&source, 0, 0, TRect<int>(1, 0, 8, 6));  // past the right edge
    g.DrawImage(&source, 0, 0, TRect<int>(0, 1, 8, 6));  // past the bottom
    g.DrawImage(&source, 0, 0, TRect<int>(-1, 0, 4, 4)); // before the left edge
    g.DrawImage(&source, 0, 0, TRect<int>(0, -2, 4, 4)); // above the top
    // x 40 starts just past the 40-wide clip, and x -8 ends at column -1.
    g.DrawImage(&source, 40, 0);                         // outside the clip
    g.DrawImage(&source, -8, 0);
    // The stretched draw asks for source width 9 from an 8-wide image, and the float draw asks for
    // height 7 from a 6-high one.
    g.DrawImage(&source, TRect<int>(0, 0, 10, 10), TRect<int>(0, 0, 9, 6));
    g.DrawImageF(&source, 0, 0, TRect<int>(0, 0, 8, 7));
    EXPECT_TRUE(dest.mCalls.empty());
}

TEST(GraphicsImageTest, ScaledImageCoversTwiceItsSizeAroundTheOrigin)
{
    // Pixel-exact with the fast stretch: a 10 x 10 image at (110, 110) with
    // scale 2 about (100, 100) covers 20 x 20 pixels from (120, 120).
    std::unique_ptr<MemoryImage> dest(MakeOpaqueImage(150, 150, 0));
    std::unique_ptr<MemoryImage> source(MakeOpaqueImage(10, 10, 0x336699));
    Graphics g(dest.get());
    g.SetFastStretch(true);
    g.SetScale(2.0f, 2.0f, 100.0f, 100.0f);
    // x = 100 + (110 - 100) x 2 = 120 and width = 10 x 2 = 20, so the image covers 120 to 139 on
    // both axes.
    g.DrawImage(source.get(), 110, 110);
    int covered = 0;
    for (int y = 0; y < 150; y++)
        for (int x = 0; x < 150; x++)
            if (PixelAt(dest.get(), x, y) != 0xFF000000) {
                covered++;
                EXPECT_TRUE(x >= 120 && x < 140 && y >= 120 && y < 140) << x << "," << y;
            }
    EXPECT_EQ(covered, 400);
    // The stretch blends even opaque samples: each channel x 255 >> 8.
    EXPECT_EQ(PixelAt(dest.get(), 120, 120), 0xFF326598u);
    EXPECT_EQ(PixelAt(dest.get(), 139, 139), 0xFF326598u);

    RecordingImage recorder(300, 300);
    RecordingImage small(10, 10);
    Graphics r(&recorder);
    r.Translate(5, 0);
    r.SetScale(2.0f, 3.0f, 95.0f, 100.0f); // origin stored as (100, 100)
    // x: 105 + 5 = 110, then 100 + 10 x 2 = 120. y: 100 + 10 x 3 = 130. Size: 5 x 2 = 10 by 3 x 3
    // = 9. mFlag is false because fast stretch was never turned on; the next test turns it on and
    // expects true.
    r.DrawImage(&small, 105, 110, TRect<int>(0, 0, 5, 3));
    ASSERT_EQ(recorder.mCalls.size(), 1u);
    EXPECT_EQ(recorder.mCalls[0].mOp, "StretchBlt");
    ExpectRect(recorder.mCalls[0].mDest, 120, 130, 10, 9);
    ExpectRect(recorder.mCalls[0].mSrc, 0, 0, 5, 3);
    EXPECT_FALSE(recorder.mCalls[0].mFlag);
}

TEST(GraphicsImageTest, StretchingDrawsUseTheTranslatedDestination)
{
    RecordingImage dest(100, 100);
    RecordingImage source(8, 6);
    Graphics g(&dest);
    g.Translate(3, 4);
    g.SetFastStretch(true);
    // The destination (1, 2) translates to (4, 6). The whole 8 x 6 source is stretched to 30 x 40.
    g.DrawImage(&source, 1, 2, 30, 40);
    // The destination rectangle moves by the translation to (13, 24). The clip sent along is the
    // full 100 x 100.
    g.DrawImage(&source, TRect<int>(10, 20, 5, 6), TRect<int>(1, 1, 2, 2));
    ASSERT_EQ(dest.mCalls.size(), 2u);
    ExpectRect(dest.mCalls[0].mDest, 4, 6, 30, 40);
    ExpectRect(dest.mCalls[0].mSrc, 0, 0, 8, 6);
    EXPECT_TRUE(dest.mCalls[0].mFlag);
    ExpectRect(dest.mCalls[1].mDest, 13, 24, 5, 6);
    ExpectRect(dest.mCalls[1].mSrc, 1, 1, 2, 2);
    ExpectRect(dest.mCalls[1].mClip, 0, 0, 100, 100);

    // The float draw keeps fractions: 1.25 + 3 = 4.25 and 2.5 + 4 = 6.5.
    g.DrawImageF(&source, 1.25f, 2.5f);
    ASSERT_EQ(dest.mCalls.size(), 3u);
    EXPECT_EQ(dest.mCalls[2].mOp, "BltF");
    EXPECT_DOUBLE_EQ(dest.mCalls[2].mX, 4.25);
    EXPECT_DOUBLE_EQ(dest.mCalls[2].mY, 6.5);
}

TEST(GraphicsImageTest, MirroredDrawTakesTheClippedLeftFromTheSourceRight)
{
    RecordingImage dest(40, 30);
    RecordingImage source(8, 6);
    Graphics g(&dest);
    // The clip is columns 5 to 39.
    g.SetClipRect(5, 0, 35, 30);
    // Columns 2 to 9 lose 2 to 4 on the left. Mirrored, the destination's left edge shows the
    // source's right side, so the kept source is columns 0 to 4 (width 5), drawn from x 5.
    g.DrawImageMirror(&source, 2, 0, TRect<int>(0, 0, 8, 6), true);
    // Columns 36 to 43 keep 36 to 39. The cut right side of the destination is the source's left
    // side, so the source starts at column 4 with width 4.
    g.DrawImageMirror(&source, 36, 0, TRect<int>(0, 0, 8, 6), true);
    // Passing false for the mirror flag gives a plain Blt.
    g.DrawImageMirror(&source, 10, 0, false);
    ASSERT_EQ(dest.mCalls.size(), 3u);
    EXPECT_EQ(dest.mCalls[0].mOp, "BltMirror");
    EXPECT_EQ(dest.mCalls[0].mX, 5);
    ExpectRect(dest.mCalls[0].mSrc, 0, 0, 5, 6);
    EXPECT_EQ(dest.mCalls[1].mX, 36);
    ExpectRect(dest.mCalls[1].mSrc, 4, 0, 4, 6);
    EXPECT_EQ(dest.mCalls[2].mOp, "Blt");

    g.DrawImageMirror(&source, TRect<int>(10, 0, 16, 12), TRect<int>(0, 0, 8, 6), true);
    ASSERT_EQ(dest.mCalls.size(), 4u);
    EXPECT_EQ(dest.mCalls[3].mOp, "StretchBltMirror");
    ExpectRect(dest.mCalls[3].mDest, 10, 0, 16, 12);
}

TEST(GraphicsImageTest, CelsOutsideTheGridDrawNothing)
{
    RecordingImage dest(100, 100);
    RecordingImage strip(40, 10);
    // Four columns across 40 pixels make each cel 10 wide. Row 1 draws nothing, so the strip has a
    // single row of cels.
    strip.mNumCols = 4;
    Graphics g(&dest);
    g.DrawImageCel(&strip, 0, 0, 4, 0);
    g.DrawImageCel(&strip, 0, 0, 0, 1);
    g.DrawImageCel(&strip, 0, 0, -1, 0);
    g.DrawImageCel(&strip, 0, 0, -1);
    EXPECT_TRUE(dest.mCalls.empty());

    // Cel column 2 reads source x 20 to 29 and draws at (5, 6).
    g.DrawImageCel(&strip, 5, 6, 2, 0);
    g.DrawImageCel(&strip, 0, 0, 3);
    g.DrawImageAnim(&strip, 0, 0, 1000); // no animation: cel 0
    // The stretched cel form picks source x 10 and is recorded as a StretchBlt.
    g.DrawImageCel(&strip, TRect<int>(0, 0, 20, 20), 1);
    ASSERT_EQ(dest.mCalls.size(), 4u);
    ExpectRect(dest.mCalls[0].mSrc, 20, 0, 10, 10);
    EXPECT_EQ(dest.mCalls[0].mX, 5);
    ExpectRect(dest.mCalls[1].mSrc, 30, 0, 10, 10);
    ExpectRect(dest.mCalls[2].mSrc, 0, 0, 10, 10);
    EXPECT_EQ(dest.mCalls[3].mOp, "StretchBlt");
    ExpectRect(dest.mCalls[3].mSrc, 10, 0, 10, 10);
}

TEST(GraphicsImageTest, RotatedDrawsPassTheCentreAndTranslatedPosition)
{
    RecordingImage dest(100, 100);
    RecordingImage source(9, 7);
    Graphics g(&dest);
    g.Translate(1, 2);
    // The position translates to (11, 22). The default centre is half the 9 x 7 source, which is
    // (4, 3) in the integer form and (4.5, 3.5) in the float form.
    g.DrawImageRotated(&source, 10, 20, 0.5);
    g.DrawImageRotatedF(&source, 10.5f, 20, 0.25);
    TRect<int> part(1, 1, 4, 4);
    // The explicit centre (3, 1) and the source part (1, 1, 4, 4) are passed through as given.
    g.DrawImageRotatedF(&source, 0, 0, 1.0, 3.0f, 1.0f, &part);
    ASSERT_EQ(dest.mCalls.size(), 3u);
    EXPECT_DOUBLE_EQ(dest.mCalls[0].mX, 11);
    EXPECT_DOUBLE_EQ(dest.mCalls[0].mY, 22);
    EXPECT_DOUBLE_EQ(dest.mCalls[0].mCenterX, 4);
    EXPECT_DOUBLE_EQ(dest.mCalls[0].mCenterY, 3);
    EXPECT_DOUBLE_EQ(dest.mCalls[0].mAngle, 0.5);
    EXPECT_DOUBLE_EQ(dest.mCalls[1].mX, 11.5);
    EXPECT_DOUBLE_EQ(dest.mCalls[1].mCenterX, 4.5);
    EXPECT_DOUBLE_EQ(dest.mCalls[1].mCenterY, 3.5);
    ExpectRect(dest.mCalls[2].mSrc, 1, 1, 4, 4);
    EXPECT_DOUBLE_EQ(dest.mCalls[2].mCenterX, 3);
}

TEST(GraphicsImageTest, TransformsPickTheFastPathsTheyAllow)
{
    RecordingImage dest(100, 100);
    RecordingImage source(8, 6);
    Graphics g(&dest);

    Transform moved;
    moved.Translate(3, 4);
    // The image is centred on the transformed point: 10 + 3 - 4 + 0.5 truncates to 9, and 20 + 4 -
    // 3 + 0.5 truncates to 21. The float form keeps 9.5 and 21.5.
    g.DrawImageTransform(&source, moved, 10, 20);
    g.DrawImageTransformF(&source, moved, 10, 20);

    Transform mirrored;
    mirrored.Scale(-1, 1);
    // A pure x mirror takes the mirror blit at 10 - 4 = 6 and 20 - 3 = 17.
    g.DrawImageTransform(&source, mirrored, 10, 20);

    Transform scaled;
    scaled.Scale(2, 3);
    // Scale (2, 3) stretches 8 x 6 to 16 x 18, centred at (10, 20): x 10 - 8 = 2 and y 20 - 9 =
    // 11.
    g.DrawImageTransform(&source, scaled, 10, 20);

    Transform rotated;
    rotated.Translate(2, 1);
    rotated.RotateRad(0.5f);
    // Rotation goes to BltRotated. The centre is half the size less the transform's translation:
    // (4 - 2, 3 - 1) = (2, 2). The position is (10 - 2, 20 - 2) = (8, 18).
    g.DrawImageTransform(&source, rotated, 10, 20);

    Transform complex;
    complex.Scale(-2, 1);
    // Scale (-2, 1) is neither a plain mirror nor a plain stretch, so it takes the general matrix
    // path.
    g.DrawImageTransform(&source, complex, 10, 20);

    ASSERT_EQ(dest.mCalls.size(), 6u);
    EXPECT_EQ(dest.mCalls[0].mOp, "Blt");
    EXPECT_EQ(dest.mCalls[0].mX, 9); // 10 + 3 - 4 + 0.5, truncated
    EXPECT_EQ(dest.mCalls[0].mY, 21);
    EXPECT_EQ(dest.mCalls[1].mOp, "BltF");
    EXPECT_DOUBLE_EQ(dest.mCalls[1].mX, 9.5);
    EXPECT_DOUBLE_EQ(dest.mCalls[1].mY, 21.5);
    EXPECT_EQ(dest.mCalls[2].mOp, "BltMirror");
    EXPECT_EQ(dest.mCalls[2].mX, 6);
    EXPECT_EQ(dest.mCalls[2].mY, 17);
    EXPECT_EQ(dest.mCalls[3].mOp, "StretchBlt");
    ExpectRect(dest.mCalls[3].mDest, 2, 11, 16, 18);
    EXPECT_EQ(dest.mCalls[4].mOp, "BltRotated");
    EXPECT_DOUBLE_EQ(dest.mCalls[4].mX, 8);
    EXPECT_DOUBLE_EQ(dest.mCalls[4].mY, 18);
    EXPECT_DOUBLE_EQ(dest.mCalls[4].mCenterX, 2);
    EXPECT_DOUBLE_EQ(dest.mCalls[4].mCenterY, 2);
    EXPECT_NEAR(dest.mCalls[4].mAngle, 0.5, 1e-6);
    EXPECT_EQ(dest.mCalls[5].mOp, "BltMatrix");
    EXPECT_DOUBLE_EQ(dest.mCalls[5].mX, 10);

    // A 3D destination draws float transforms through the matrix.
    RecordingImage dest3D(100, 100);
    dest3D.mIs3D = true;
    Graphics g3(&dest3D);
    // On a 3D image only the float form switches to the matrix path; the integer form still blits.
    g3.DrawImageTransformF(&source, moved, 10, 20);
    g3.DrawImageTransform(&source, moved, 10, 20);
    ASSERT_EQ(dest3D.mCalls.size(), 2u);
    EXPECT_EQ(dest3D.mCalls[0].mOp, "BltMatrix");
    EXPECT_EQ(dest3D.mCalls[1].mOp, "Blt");
}

TEST(GraphicsImageTest, TexturedTrianglesGetTheTranslationAndBlendFlag)
{
    RecordingImage dest(100, 100);
    RecordingImage texture(8, 8);
    Graphics g(&dest);
    g.TranslateF(1.5f, 2.5f);
    g.SetLinearBlend(true);
    g.SetDrawMode(1);
    // One triangle is passed on together with the float translation, the linear-blend flag (as
    // mFlag) and the draw mode.
    g.DrawTriangleTex(&texture, TriVertex(0, 0, 0, 0), TriVertex(8, 0, 1, 0), TriVertex(0, 8, 0, 1));
    ASSERT_EQ(dest.mCalls.size(), 1u);
    EXPECT_EQ(dest.mCalls[0].mOp, "BltTrianglesTex");
    EXPECT_EQ(dest.mCalls[0].mCount, 1);
    EXPECT_DOUBLE_EQ(dest.mCalls[0].mX, 1.5);
    EXPECT_DOUBLE_EQ(dest.mCalls[0].mY, 2.5);
    EXPECT_TRUE(dest.mCalls[0].mFlag);
    EXPECT_EQ(dest.mCalls[0].mDrawMode, 1);
}

// ---------------------------------------------------------------------------
// Nine-patch boxes

namespace {

// A 9 x 9 source whose every pixel tells its own position.
uint32_t SourcePixel(int sx, int sy)
{
    // Red carries sx and green carries sy, with the other bits fixed, so every pixel of the 9 x 9
    // source differs and a wrong source column or row shows up in the colour.
    return 0xFF000055u | ((uint32_t)sx << 16) | ((uint32_t)sy << 8);
}

MemoryImage* MakePatchSource()
{
    // All 81 pixels are written straight into GetBits, and BitsChanged is called once after they
    // are all set.
    MemoryImage* image = MakeImage(9, 9, 0);
    for (int y = 0; y < 9; y++)
        for (int x = 0; x < 9; x++)
            image->GetBits()[y * 9 + x] = SourcePixel(x, y);
    image->BitsChanged();
    return image;
}

// The source column of a destination column of a box: the first `left`
// columns, the last `right` columns, and the middle strip repeated between.
int PatchSource(int d, int destSize, int left, int right, int sourceSize)
{
    // Example: destSize 14, left and right 3, source 9. Columns 0 to 2 map to 0 to 2, and 11 to 13
    // map to 6 + (d - 11), that is 6 to 8. The middle 3 to 10 cycle as 3 + (d - 3) % 3: 3, 4, 5,
    // 3, 4, 5, 3, 4. The middle branch is reached only when destSize > left + right.
    if (d < left)
        return d;
    if (d >= destSize - right)
        return sourceSize - right + (d - (destSize - right));
    return left + (d - left) % (sourceSize - left - right);
}

void ExpectBox(MemoryImage* dest, int boxX, int boxY, int boxWidth, int boxHeight, int left, int right, int top,
               int bottom)
{
    // Every pixel of the image is checked, so anything drawn outside the box fails against the
    // background too. ASSERT_EQ leaves this helper at the first mismatch.
    for (int y = 0; y < dest->mHeight; y++) {
        for (int x = 0; x < dest->mWidth; x++) {
            bool inside = x >= boxX && x < boxX + boxWidth && y >= boxY && y < boxY + boxHeight;
            uint32_t expected = 0xFF000000;
            if (inside)
                expected = SourcePixel(PatchSource(x - boxX, boxWidth, left, right, 9),
                                       PatchSource(y - boxY, boxHeight, top, bottom, 9));
            ASSERT_EQ(PixelAt(dest, x, y), expected) << "pixel " << x << "," << y;
        }
    }
}

} // namespace

TEST(GraphicsBoxTest, BoxOfEqualThirdsTilesEdgesAndCentre)
{
    std::unique_ptr<MemoryImage> source(MakePatchSource());
    std::unique_ptr<MemoryImage> dest(MakeOpaqueImage(18, 14, 0));
    Graphics g(dest.get());
    g.Translate(1, 0);
    // The translation (1, 0) puts the 14 x 11 box at (2, 1). The 9-pixel source is split into
    // equal thirds of 3 on every side.
    g.DrawImageBox(TRect<int>(1, 1, 14, 11), source.get());
    ExpectBox(dest.get(), 2, 1, 14, 11, 3, 3, 3, 3);
}

TEST(GraphicsBoxTest, SmallBoxCutsCornersToHalfTheDestination)
{
    std::unique_ptr<MemoryImage> source(MakePatchSource());
    std::unique_ptr<MemoryImage> dest(MakeOpaqueImage(6, 6, 0));
    Graphics g(dest.get());
    g.DrawImageBox(TRect<int>(0, 0, 4, 5), TRect<int>(0, 0, 9, 9), source.get());
    // Corners 2 wide (half of 4) and 2 high (half of 5); no inner columns,
    // one inner row taken from the start of the 5-pixel middle strip.
    ExpectBox(dest.get(), 0, 0, 4, 5, 2, 2, 2, 2);
}

TEST(GraphicsBoxTest, SkinUsesTheGivenInsets)
{
    std::unique_ptr<MemoryImage> source(MakePatchSource());
    std::unique_ptr<MemoryImage> dest(MakeOpaqueImage(12, 10, 0));
    Graphics g(dest.get());
    // The four insets are given in the same order ExpectBox takes them: left 2, right 1, top 1,
    // bottom 3. For the 12-wide box, column 11 reads source column 8 and columns 2 to 10 cycle
    // through source 2 to 7.
    g.DrawImageBoxSkin(TRect<int>(0, 0, 12, 10), source.get(), 2, 1, 1, 3);
    ExpectBox(dest.get(), 0, 0, 12, 10, 2, 1, 1, 3);

    RecordingImage recorder(20, 20);
    Graphics r(&recorder);
    // A source part of zero width, or a source of zero height, draws nothing.
    TRect<int> empty(0, 0, 0, 5);
    r.DrawImageBoxSkin(TRect<int>(0, 0, 12, 10), source.get(), 2, 1, 1, 3, &empty);
    r.DrawImageBox(TRect<int>(0, 0, 12, 10), TRect<int>(0, 0, 9, 0), source.get());
    EXPECT_TRUE(recorder.mCalls.empty());
}

// ---------------------------------------------------------------------------
// Polygon fills

TEST(GraphicsPolyTest, ScanConversionSamplesPixelCentres)
{
    struct Case {
        const char* name;
        std::vector<TPoint<int>> points;
        const char* map;
    };
    // Only pixels whose centres lie inside fill. The square (2, 2)-(8, 6) covers columns 2 to 7
    // and rows 2 to 5. The triangle's row y gets 8 - y pixels. The concave shape's notch leaves
    // columns 3 to 5 empty in rows 3 to 7, and column 9 stays empty because the right edge is at x
    // 9.
    const Case cases[] = {
        {"square",
         {{2, 2}, {8, 2}, {8, 6}, {2, 6}},
         "..........\n..........\n..######..\n..######..\n..######..\n..######..\n..........\n..........\n"},
        {"triangle",
         {{0, 0}, {8, 0}, {0, 8}},
         "########..\n#######...\n######....\n#####.....\n####......\n###.......\n##........\n#.........\n"},
        {"concave",
         {{0, 0}, {9, 0}, {9, 8}, {6, 8}, {6, 3}, {3, 3}, {3, 8}, {0, 8}},
         "#########.\n#########.\n#########.\n###...###.\n###...###.\n###...###.\n###...###.\n###...###.\n"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<MemoryImage> image(MakeOpaqueImage(10, 8, 0));
        Graphics g(image.get());
        g.SetColor(Color(200, 100, 50));
        g.PolyFill(c.points.data(), (int)c.points.size());
        EXPECT_EQ(CoverageMap(image.get(), 0xFF000000), c.map) << c.name;
    }
}

TEST(GraphicsPolyTest, FillIsTranslatedClippedAndMadeInOneCall)
{
    const TPoint<int> square[] = {{2, 2}, {8, 2}, {8, 6}, {2, 6}};
    RecordingImage image(20, 20);
    Graphics g(&image);
    g.Translate(1, 1);
    g.ClipRect(0, 0, 5, 3);
    g.SetColor(Color(1, 2, 3));
    // Translated by (1, 1), the square spans (3, 3) to (9, 7) and the clip becomes (1, 1, 5, 3).
    // On row 3 the span from 3 is cut at the clip's right edge, 6, giving width 3.
    g.PolyFill(square, 4, false);
    ASSERT_EQ(image.mCalls.size(), 1u);
    const DrawCall& call = image.mCalls[0];
    EXPECT_EQ(call.mOp, "FillScanLines");
    ASSERT_EQ(call.mCount, 1); // only row 3 lies inside clip rows 1..3
    EXPECT_EQ(call.mSpans[0].mY, 3);
    EXPECT_EQ(call.mSpans[0].mX, 3);
    EXPECT_EQ(call.mSpans[0].mWidth, 3);
    EXPECT_EQ(call.mColor, Color(1, 2, 3));

    // A convex polygon is first offered to the image's own fill.
    image.mCalls.clear();
    image.mAccept3DFill = true;
    // mX 1 is the translation handed to the image. mCalls holds just this one call, so when the
    // image accepts the fill there is no scanline fallback.
    g.PolyFill(square, 4, true);
    ASSERT_EQ(image.mCalls.size(), 1u);
    EXPECT_EQ(image.mCalls[0].mOp, "PolyFill3D");
    EXPECT_EQ(image.mCalls[0].mX, 1);
    EXPECT_TRUE(image.mCalls[0].mFlag);
}

TEST(GraphicsPolyTest, SpansBeyondTheBufferAreDropped)
{
    const TPoint<int> tall[] = {{0, 0}, {2, 0}, {2, 9000}, {0, 9000}};
    RecordingImage image(4, 9000);
    Graphics g(&image);
    // Although rows 0 to 8999 are covered, one call carries at most 8192 spans, ending with row
    // 8191.
    g.PolyFill(tall, 4);
    ASSERT_EQ(image.mCalls.size(), 1u);
    ASSERT_EQ(image.mCalls[0].mCount, 8192);
    EXPECT_EQ(image.mCalls[0].mSpans.back().mY, 8191);
}

TEST(GraphicsPolyTest, AntiAliasedFillWeighsEdgePixelsByCoverage)
{
    const TPoint<int> square[] = {{2, 2}, {8, 2}, {8, 6}, {2, 6}};
    RecordingImage image(20, 20);
    Graphics g(&image);
    g.TranslateF(0.5f, 0.0f);
    // A half-pixel shift puts the edges at x 2.5 and 8.5. Columns 2 and 8 are half covered and get
    // 128 of 255. The cover rectangle spans columns 2 to 8 (7 wide) and rows 2 to 5.
    g.PolyFillAA(square, 4);
    ASSERT_EQ(image.mCalls.size(), 1u);
    const DrawCall& call = image.mCalls[0];
    EXPECT_EQ(call.mOp, "FillScanLinesWithCoverage");
    ExpectRect(call.mCoverRect, 2, 2, 7, 4);
    ASSERT_EQ(call.mCount, 4);
    EXPECT_EQ(call.mSpans[0].mX, 2);
    EXPECT_EQ(call.mSpans[0].mWidth, 7);
    // Coverage is stored row by row, 7 bytes per row, starting at the cover rectangle's corner.
    auto coverageAt = [&](int x, int y) { return call.mCoverage[(y - 2) * 7 + (x - 2)]; };
    EXPECT_EQ(coverageAt(2, 3), 128); // half covered on the left
    EXPECT_EQ(coverageAt(5, 3), 255);
    EXPECT_EQ(coverageAt(8, 5), 128); // half covered on the right

    // Whole-pixel edges fill exactly like the plain fill.
    std::unique_ptr<MemoryImage> plain(MakeOpaqueImage(10, 8, 0));
    std::unique_ptr<MemoryImage> smooth(MakeOpaqueImage(10, 8, 0));
    Graphics a(plain.get());
    Graphics b(smooth.get());
    a.SetColor(Color(200, 100, 50));
    b.SetColor(Color(200, 100, 50));
    a.PolyFill(square, 4);
    b.PolyFillAA(square, 4);
    // 80 = 10 x 8, so every pixel is compared.
    for (int i = 0; i < 80; i++)
        ASSERT_EQ(plain->GetBits()[i], smooth->GetBits()[i]) << i;
}

// ---------------------------------------------------------------------------
// Text

class GraphicsTextTest : public ::testing::Test {
protected:
    RecordingImage mImage{200, 200};
    RecordingFont mFont;
    Graphics mG{&mImage};

    void SetUp() override { mG.SetFont(&mFont); }

    std::vector<std::string> DrawnTexts() const
    {
        std::vector<std::string> texts;
        for (const RecordingFont::Drawn& d : mFont.mDrawn)
            texts.push_back(d.mText);
        return texts;
    }
};

TEST_F(GraphicsTextTest, ColourCodesSwitchColourAndOldColourReturns)
{
    mG.SetColor(Color(1, 2, 3, 200));
    // ^FF0000^ switches to red but keeps the current alpha 200, and ^oldclr^ returns to the colour
    // in force before. Codes take no width: 7 letters x 10 = 70, and "back" starts at 5 + 30 = 35.
    int width = mG.WriteString("^FF0000^red^oldclr^back", 5, 20);
    EXPECT_EQ(width, 70);
    ASSERT_EQ(mFont.mDrawn.size(), 2u);
    EXPECT_EQ(mFont.mDrawn[0].mText, "red");
    EXPECT_EQ(mFont.mDrawn[0].mX, 5);
    EXPECT_EQ(mFont.mDrawn[0].mY, 20);
    EXPECT_EQ(mFont.mDrawn[0].mColor, Color(255, 0, 0, 200));
    EXPECT_EQ(mFont.mDrawn[1].mText, "back");
    EXPECT_EQ(mFont.mDrawn[1].mX, 35);
    EXPECT_EQ(mFont.mDrawn[1].mColor, Color(1, 2, 3, 200));
}

TEST_F(GraphicsTextTest, CaretsAndBadCodes)
{
    struct Case {
        const char* text;
        int oldColor;
        std::vector<std::string> drawn;
        Color lastColor;
        int width;
    };
    const Color start(9, 9, 9, 100);
    // "^^" draws one caret. A code cut short at the end is dropped. Non-hex or misspelled codes
    // give black with the alpha kept. The character after six hex digits is consumed whatever it
    // is, and lower case is accepted. A lone code draws nothing and has width 0.
    const Case cases[] = {
        {"a^^b", -1, {"a^b"}, start, 30},
        {"ab^12", -1, {"ab"}, start, 20},
        {"^zzzzzz^x", -1, {"x"}, Color(0, 0, 0, 100), 10},
        {"^oldxxx^y", -1, {"y"}, Color(0, 0, 0, 100), 10},
        {"^oldclr^z", 0x00123456, {"z"}, Color(0x12, 0x34, 0x56, 100), 10},
        {"^ff8000?w", -1, {"w"}, Color(255, 128, 0, 100), 10},
        {"^AbCdEf^", -1, {}, start, 0},
    };
    for (const Case& c : cases) {
        mFont.mDrawn.clear();
        mG.SetColor(start);
        // The last argument supplies the colour that ^oldclr^ goes back to, as the 0x00123456 case
        // shows.
        int width = mG.WriteString(c.text, 0, 0, -1, -1, true, 0, -1, c.oldColor);
        EXPECT_EQ(width, c.width) << c.text;
        EXPECT_EQ(DrawnTexts(), c.drawn) << c.text;
        if (!mFont.mDrawn.empty()) {
            EXPECT_EQ(mFont.mDrawn.back().mColor, c.lastColor) << c.text;
        }
    }
}

TEST_F(GraphicsTextTest, CodesAreTextWhenColouredWritingIsOff)
{
    mG.mWriteColoredString = false;
    // With coloured writing off, the nine code characters are drawn and measured as text: 9 x 10 =
    // 90.
    EXPECT_EQ(mG.WriteString("^FF0000^r", 0, 0), 90);
    EXPECT_EQ(DrawnTexts(), std::vector<std::string>{"^FF0000^r"});
}

TEST_F(GraphicsTextTest, JustificationMovesTheTextWithinTheWidth)
{
    // "abc" is 30 wide. Justification 0 centres it at (100 - 30) / 2 = 35, 1 right-aligns it at
    // 70, and -1 leaves it at x.
    mG.WriteString("abc", 0, 0, 100, 0);
    mG.WriteString("abc", 0, 0, 100, 1);
    mG.WriteString("abc", 7, 0, 100, -1);
    // Offset 1 and length 3 select "bcd", which is right-aligned at 2 + 100 - 30 = 72.
    mG.WriteString("abcdef", 2, 0, 100, 1, true, 1, 3); // "bcd" only
    ASSERT_EQ(mFont.mDrawn.size(), 4u);
    EXPECT_EQ(mFont.mDrawn[0].mX, 35);
    EXPECT_EQ(mFont.mDrawn[1].mX, 70);
    EXPECT_EQ(mFont.mDrawn[2].mX, 7);
    EXPECT_EQ(mFont.mDrawn[3].mText, "bcd");
    EXPECT_EQ(mFont.mDrawn[3].mX, 72);
}

TEST_F(GraphicsTextTest, DrawStringColorRestoresTheColour)
{
    mG.SetColor(Color(9, 9, 9));
    // The code colours the drawn text only; the context colour is restored afterwards.
    EXPECT_EQ(mG.DrawStringColor("^00FF00^ab", 1, 2), 20);
    EXPECT_EQ(mG.mColor, Color(9, 9, 9));
    ASSERT_EQ(mFont.mDrawn.size(), 1u);
    EXPECT_EQ(mFont.mDrawn[0].mColor, Color(0, 255, 0));
    // The three letters plus the one caret left from "^^" give 4 x 10 = 40.
    EXPECT_EQ(mG.GetColorStringWidth("^FF0000^abc^^"), 40);
}

TEST_F(GraphicsTextTest, WordWrapBreaksAtSpacesAndNewlines)
{
    int maxWidth = 0;
    // "aaa bbb" is 70 and fits in 75, while adding " ccc" would make 110. Two lines at 12 each
    // give a height of 24, and the widest line is 70.
    int height = mG.WriteWordWrapped(TRect<int>(0, 0, 75, 0), "aaa bbb ccc", -1, -1, &maxWidth);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"aaa bbb", "ccc"}));
    EXPECT_EQ(mFont.mDrawn[0].mY, 8);
    EXPECT_EQ(mFont.mDrawn[1].mY, 20);
    EXPECT_EQ(height, 24);
    EXPECT_EQ(maxWidth, 70);

    mFont.mDrawn.clear();
    int lastWidth = 0;
    height = mG.WriteWordWrapped(TRect<int>(0, 0, 1000, 0), "ab\ncd\n", -1, -1, nullptr, -1, &lastWidth);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_EQ(height, 36); // two lines and the empty one after the last newline
    // The last line is the empty one after the final newline, so its width is 0.
    EXPECT_EQ(lastWidth, 0);

    mFont.mDrawn.clear();
    // In 25 pixels "aa" fits. The run of spaces at the break is not drawn, and "bb" starts the
    // next line.
    mG.WriteWordWrapped(TRect<int>(0, 0, 25, 0), "aa   bb");
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"aa", "bb"}));
}

TEST_F(GraphicsTextTest, WordLongerThanTheLineIsBrokenInside)
{
    // A word wider than the line is cut at as many characters as fit: two in 25 pixels.
    mG.WriteWordWrapped(TRect<int>(0, 0, 25, 0), "abcdefgh");
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"ab", "cd", "ef", "gh"}));

    mFont.mDrawn.clear();
    // Even when no character fits in 5 pixels, one is written per line so the text still advances.
    // Three lines give 3 x 12 = 36.
    int height = mG.WriteWordWrapped(TRect<int>(0, 0, 5, 0), "abc");
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(height, 36);
}

TEST_F(GraphicsTextTest, WordWrapContinuesALineAndLimitsCharacters)
{
    int lastWidth = 40;
    // The first line starts at x 40, leaving 35 pixels. "aa" (20) fits, but " bbb" would end at
    // 100, so "bbb" wraps to x 0. lastWidth comes back as 30, that line's width.
    mG.WriteWordWrapped(TRect<int>(0, 0, 75, 0), "aa bbb", -1, -1, nullptr, -1, &lastWidth);
    ASSERT_EQ(mFont.mDrawn.size(), 2u);
    EXPECT_EQ(mFont.mDrawn[0].mText, "aa");
    EXPECT_EQ(mFont.mDrawn[0].mX, 40);
    EXPECT_EQ(mFont.mDrawn[1].mText, "bbb");
    EXPECT_EQ(mFont.mDrawn[1].mX, 0);
    EXPECT_EQ(lastWidth, 30);

    mFont.mDrawn.clear();
    // The character limit counts the space, so five characters give "aaa b".
    mG.WriteWordWrapped(TRect<int>(0, 0, 75, 0), "aaa bbb ccc", -1, -1, nullptr, 5);
    EXPECT_EQ(DrawnTexts(), std::vector<std::string>{"aaa b"});
}

TEST_F(GraphicsTextTest, WordWrapCentresLinesAndCarriesColours)
{
    mG.SetColor(Color(5, 5, 5));
    // Centring in x 10 to 60 puts "aaa" at 10 + (50 - 30) / 2 = 20 and "bb" at 10 + 15 = 25. The
    // red code still holds on the second line.
    mG.WriteWordWrapped(TRect<int>(10, 0, 50, 0), "^FF0000^aaa bb", -1, 0);
    ASSERT_EQ(mFont.mDrawn.size(), 2u);
    EXPECT_EQ(mFont.mDrawn[0].mText, "aaa");
    EXPECT_EQ(mFont.mDrawn[0].mX, 20);
    EXPECT_EQ(mFont.mDrawn[0].mColor, Color(255, 0, 0));
    EXPECT_EQ(mFont.mDrawn[1].mText, "bb");
    EXPECT_EQ(mFont.mDrawn[1].mX, 25);
    EXPECT_EQ(mFont.mDrawn[1].mColor, Color(255, 0, 0));
    EXPECT_EQ(mG.mColor, Color(5, 5, 5));
}

TEST_F(GraphicsTextTest, LinesBelowTheClipAreMeasuredNotDrawn)
{
    mG.SetClipRect(0, 0, 200, 20);
    int maxWidth = 0;
    // Five lines at 12 each give a height of 60. The widest line is 20.
    int height = mG.WriteWordWrapped(TRect<int>(0, 0, 25, 0), "aa aa a aaaa", -1, -1, &maxWidth);
    // Lines at baselines 8, 20 and 32 end at spaces; the one at 32 lies
    // past the clip bottom plus a line; a broken word and the last line are
    // always written.
    std::vector<int> baselines;
    for (const RecordingFont::Drawn& d : mFont.mDrawn)
        baselines.push_back(d.mY);
    EXPECT_EQ(baselines, (std::vector<int>{8, 20, 44, 56}));
    EXPECT_EQ(height, 60);
    EXPECT_EQ(maxWidth, 20);

    int measuredWidth = 0;
    EXPECT_EQ(mG.GetWordWrappedHeight(75, "aaa bbb ccc", -1, &measuredWidth), 24);
    EXPECT_EQ(measuredWidth, 70);

    mFont.mDrawn.clear();
    // Unlike a rectangle top, the y given here is used as the first baseline itself.
    mG.DrawStringWordWrapped("ab", 3, 30, 100);
    ASSERT_EQ(mFont.mDrawn.size(), 1u);
    EXPECT_EQ(mFont.mDrawn[0].mX, 3);
    EXPECT_EQ(mFont.mDrawn[0].mY, 30);
}

TEST(GraphicsTextNoFontTest, TextWithoutAFontDoesNothing)
{
    RecordingImage image(10, 10);
    Graphics g(&image);
    g.DrawString("abc", 0, 0);
    // With no font set, width and height are 0 and the image records no calls.
    EXPECT_EQ(g.StringWidth("abc"), 0);
    EXPECT_EQ(g.WriteString("abc", 0, 0), 0);
    EXPECT_EQ(g.WriteWordWrapped(TRect<int>(0, 0, 10, 0), "abc"), 0);
    EXPECT_TRUE(image.mCalls.empty());
}

// Glyphs handed over together land as DrawImage puts each: translated, cut
// by the clip rectangle (wholly clipped ones and source rectangles outside
// the image left out), in the context's colour and mode, scaled contexts too.
TEST(GraphicsImageTest, GlyphsLandAsEachDrawnAlone)
{
    // Every third pixel is 0 and the rest are built from a fixed mix of alpha and colour bits, so
    // the glyphs include transparent and partly transparent pixels.
    std::vector<uint32_t> sheetPixels;
    for (int i = 0; i < 40 * 9; ++i)
        sheetPixels.push_back(i % 3 == 0 ? 0u : (static_cast<uint32_t>(i * 37 % 256) << 24) | (i * 2654435761u >> 8));
    MemoryImage sheet;
    sheet.SetBits(sheetPixels.data(), 40, 9, true);
    // The list covers a glyph hanging off the left, one above the top, a partial source part, one
    // wholly past the 48-wide image, one whose source runs past the 40-wide sheet, and one source
    // part spanning neighbouring glyphs.
    const std::vector<GlyphBlit> glyphs = {
        {-6, 2, TRect<int>(0, 0, 10, 9)},  {3, -4, TRect<int>(10, 0, 10, 9)}, {9, 1, TRect<int>(20, 1, 7, 8)},
        {14, 3, TRect<int>(30, 0, 10, 9)}, {60, 2, TRect<int>(0, 0, 10, 9)},  {20, 2, TRect<int>(35, 0, 10, 9)},
        {22, 5, TRect<int>(5, 2, 12, 6)}};
    struct Case {
        int tx, ty;
        TRect<int> clip;
        Color color;
        bool colorize;
        int mode;
        float scale;
    };
    // The four cases cover plain drawing, a translated and colorized draw with a narrower clip,
    // draw mode 1, and scale 2 about the origin.
    const Case cases[] = {
        {0, 0, TRect<int>(0, 0, 48, 20), Color::White, false, 0, 1.0f},
        {4, 3, TRect<int>(2, 2, 30, 12), Color(255, 128, 0, 200), true, 0, 1.0f},
        {-2, 1, TRect<int>(5, 0, 40, 20), Color(90, 200, 255), true, 1, 1.0f},
        {1, 1, TRect<int>(0, 0, 48, 20), Color::White, false, 0, 2.0f},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> start;
        // The destination starts with varied opaque pixels, so a blend onto a wrong pixel changes
        // the result.
        for (int i = 0; i < 48 * 20; ++i)
            start.push_back(0xFF000000u | (static_cast<uint32_t>(i) * 2246822519u >> 8));
        MemoryImage together, alone;
        together.SetBits(start.data(), 48, 20, true);
        alone.SetBits(start.data(), 48, 20, true);
        // Both images get identical context settings; only the drawing path differs.
        for (MemoryImage* image : {&together, &alone}) {
            Graphics g(image);
            g.Translate(c.tx, c.ty);
            g.SetClipRect(c.clip);
            g.SetColor(c.color);
            g.SetColorizeImages(c.colorize);
            g.SetDrawMode(c.mode);
            if (c.scale != 1.0f)
                g.SetScale(c.scale, c.scale, 0, 0);
            if (image == &together) {
                g.DrawGlyphs(&sheet, glyphs.data(), static_cast<int>(glyphs.size()));
            } else {
                for (const GlyphBlit& glyph : glyphs)
                    g.DrawImage(&sheet, glyph.mX, glyph.mY, glyph.mSrcRect);
            }
        }
        const std::vector<uint32_t> a(together.GetBits(), together.GetBits() + 48 * 20);
        const std::vector<uint32_t> b(alone.GetBits(), alone.GetBits() + 48 * 20);
        // This guards against both paths passing by drawing nothing.
        EXPECT_NE(b, start) << "the glyphs draw something";
        EXPECT_EQ(a, b) << "translate " << c.tx << "," << c.ty << " mode " << c.mode << " scale " << c.scale;
    }
}
