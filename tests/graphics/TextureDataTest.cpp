// How images are cut into texture pieces (sizes, grid, texture coordinates),
// the driver limits, the extension check, the polygon clipping of the OpenGL
// renderer and the batching of triangle strips. None of this needs a GL
// context; drawing on a real one is in GL3DInterfaceTest.
#include <gtest/gtest.h>

#include <vector>

#include "framework/graphics/GL3DInterface.h"
#include "framework/graphics/GLTextureData.h"
#include "framework/graphics/GLVertex.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/SDLDisplay.h"
#include "framework/graphics/TriVertex.h"
#include "support/GfxTestImages.h"

using namespace Plix;

namespace {

// Saves the texture limits and restores them, so that each case starts from
// the limits it sets.
class TextureLimitsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order of these six values fixes the indices that TearDown reads back: 0 and 1 are
        // the minima, 2 and 3 the maxima, 4 the aspect ratio and 5 the pixel format mask.
        mSaved = {TextureData::mMinTextureWidth,       TextureData::mMinTextureHeight,
                  TextureData::mMaxTextureWidth,       TextureData::mMaxTextureHeight,
                  TextureData::mMaxTextureAspectRatio, TextureData::mSupportedPixelFormats};
        // The power-of-two flag is a bool, so it is kept outside the int vector.
        mSavedPow2 = TextureData::mTextureSizeMustBePow2;
    }
    // gtest runs TearDown even after failed expectations, so a failing case cannot leave its
    // limits in the statics for the next case.
    void TearDown() override
    {
        TextureData::mMinTextureWidth = mSaved[0];
        TextureData::mMinTextureHeight = mSaved[1];
        TextureData::mMaxTextureWidth = mSaved[2];
        TextureData::mMaxTextureHeight = mSaved[3];
        TextureData::mMaxTextureAspectRatio = mSaved[4];
        TextureData::mSupportedPixelFormats = mSaved[5];
        TextureData::mTextureSizeMustBePow2 = mSavedPow2;
    }

    // The limits of a driver with a large maximum (capped at 1024, minimum 1).
    static void LargeDriver() { GL3DInterface::SetTextureLimits(16384); }

    // Holds the whole result of one cut so that a case can state the grid size, the nominal piece
    // size and every piece's real size in one table row.
    struct Layout {
        int across, down;
        int pieceWidth, pieceHeight;
        std::vector<std::pair<int, int>> sizes; // row-major
    };
    // Builds an opaque image of the given size and lets CreateTextureDimensions cut it under the
    // current static limits. It then copies out the grid counts and each piece's size in the order
    // mTextures holds them.
    static Layout LayoutOf(int width, int height, int flags = 0)
    {
        std::unique_ptr<MemoryImage> image = GfxTest::MakeFilled(width, height, 0xFF000000);
        // The flags must be on the image before CreateTextureDimensions runs, because the flag 1
        // and flag 2 layouts below differ only by this value.
        image->mTextureFlags = flags;
        GLTextureData data;
        data.CreateTextureDimensions(image.get());
        Layout layout{data.mTexVecWidth, data.mTexVecHeight, data.mTexPieceWidth, data.mTexPieceHeight, {}};
        for (const GLTextureDataPiece& piece : data.mTextures)
            layout.sizes.push_back({piece.mWidth, piece.mHeight});
        return layout;
    }

    // Empty until SetUp fills it; TearDown indexes it directly.
    std::vector<int> mSaved;
    bool mSavedPow2 = true;
};

// A plain TEST without the fixture: it reads only the members of a fresh instance and changes no
// static limits.
TEST(TextureDataTest, DefaultsBeforeTheRendererStarts)
{
    TextureData data;
    EXPECT_EQ(data.mWidth, 0);
    EXPECT_EQ(data.mTexPieceWidth, 64);
    EXPECT_EQ(data.mTexPieceHeight, 64);
    EXPECT_EQ(data.mCreated, 0);
    EXPECT_EQ(data.mTexMemSize, 0);
}

TEST(TextureDataTest, GoodSizesLeaveSmallOrPowerOfTwoRests)
{
    struct Case {
        int size, good;
    } cases[] = {
        {0, 1},                                                 // nothing still needs one texel
        {1, 1},       {64, 64},     {65, 128},    {100, 128},   // 128 - 100 = 28 wastes at most 64
        {480, 512},                                             // 512 - 480 = 32
        {640, 512},                                             // 1024 wastes 384; 640 mod 512 = 128, a power of two
        {700, 128},                                             // 512 and 256 leave 188; 128 leaves 60
        {600, 64},                                              // 512, 256 and 128 leave 88; 64 leaves 24
        {300, 256},                                             // 300 mod 256 = 44
        {1000, 1024}, {1023, 1024}, {1024, 1024}, {1500, 2048}, // beyond the table: the power of two at least the size
    };
    // All rows share one assertion, so the streamed size names the row that failed.
    for (const Case& c : cases)
        EXPECT_EQ(TextureData::GetGoodTextureSize(c.size), c.good) << "size " << c.size;
}

// Each row calls SetTextureLimits again, so later rows do not depend on what earlier rows left.
// Both 2048 and 16384 end at 1024, 512 is kept, and 0 gives a fixed 64 x 64 with aspect ratio 1.
TEST_F(TextureLimitsTest, DriverMaximumIsCappedAndZeroFallsBackTo64)
{
    struct Case {
        int driverMax;
        int minSide, maxSide, ratio;
    } cases[] = {
        {2048, 1, 1024, 65536},
        {16384, 1, 1024, 65536},
        {512, 1, 512, 65536},
        {0, 64, 64, 1},
    };
    for (const Case& c : cases) {
        GL3DInterface::SetTextureLimits(c.driverMax);
        EXPECT_EQ(TextureData::mMaxTextureWidth, c.maxSide) << c.driverMax;
        EXPECT_EQ(TextureData::mMaxTextureHeight, c.maxSide) << c.driverMax;
        EXPECT_EQ(TextureData::mMinTextureWidth, c.minSide) << c.driverMax;
        EXPECT_EQ(TextureData::mMinTextureHeight, c.minSide) << c.driverMax;
        EXPECT_EQ(TextureData::mMaxTextureAspectRatio, c.ratio) << c.driverMax;
        // Whatever the driver reports, the sizes must be powers of two and the format mask is 5.
        EXPECT_TRUE(TextureData::mTextureSizeMustBePow2);
        EXPECT_EQ(TextureData::mSupportedPixelFormats, 5);
    }
}

// Both 0 and -3 are raised to 1. The maximum 4096 drops to the 1024 cap, while 256 is already
// below it and stays.
TEST_F(TextureLimitsTest, ClampRaisesEmptyMinimaAndCapsMaxima)
{
    TextureData::mMinTextureWidth = 0;
    TextureData::mMinTextureHeight = -3;
    TextureData::mMaxTextureWidth = 4096;
    TextureData::mMaxTextureHeight = 256;
    TextureData::ClampTextureSizes();
    EXPECT_EQ(TextureData::mMinTextureWidth, 1);
    EXPECT_EQ(TextureData::mMinTextureHeight, 1);
    EXPECT_EQ(TextureData::mMaxTextureWidth, 1024);
    EXPECT_EQ(TextureData::mMaxTextureHeight, 256);
}

// w and h go in as the part's size and come out as the texture size. For example, the inner 640 x
// 480 part takes the good size of each side: 640 gives 512 and 480 gives 512. The edge 100 x 36
// part instead rounds each side up to 128 x 64.
TEST_F(TextureLimitsTest, BestDimensionsFollowEdgeFlagsAndLimits)
{
    struct Case {
        const char* what;
        int width, height;
        bool isEdge, usePow2;
        int flags;
        int wantWidth, wantHeight;
    } cases[] = {
        {"inner part takes good sizes", 640, 480, false, true, 0, 512, 512},
        {"inner part at the maximum", 3000, 1024, false, true, 0, 1024, 1024},
        {"edge part rounds up", 100, 36, true, true, 0, 128, 64},
        {"edge part past the maximum", 1500, 5, true, true, 0, 1024, 8},
        {"fewer pieces flag rounds up like an edge", 700, 600, false, true, TextureData::FLAG_MIN_SUBDIVISIONS, 1024,
         1024},
        {"flag 2 forces 64 x 64", 640, 480, false, true, TextureData::FLAG_FORCE_64, 64, 64},
        {"flag 2 also for edges", 3, 1000, true, true, TextureData::FLAG_FORCE_64, 64, 64},
        {"without powers of two only the maximum cuts", 700, 3000, false, false, 0, 700, 1024},
    };
    // With the large driver, neither the 1024 cap nor the 65536 aspect ratio gets in the way of
    // the rounding rules under test.
    LargeDriver();
    for (const Case& c : cases) {
        int w = c.width, h = c.height;
        // Copies are passed because the call overwrites its first two arguments, and the case
        // table must stay intact for the messages.
        TextureData::GetBestTextureDimensions(w, h, c.isEdge, c.usePow2, c.flags);
        EXPECT_EQ(w, c.wantWidth) << c.what;
        EXPECT_EQ(h, c.wantHeight) << c.what;
    }
}

// With driver 0 the only legal size is 64 x 64, so even a 10 x 3 edge part grows to it.
TEST_F(TextureLimitsTest, BestDimensionsRaiseToTheMinimumAndKeepTheAspectRatio)
{
    GL3DInterface::SetTextureLimits(0); // 64 x 64 only, ratio 1
    int w = 10, h = 3;
    TextureData::GetBestTextureDimensions(w, h, true, true, 0);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 64);

    LargeDriver();
    // This must come after LargeDriver, which resets the ratio to 65536. With ratio 4, height 8
    // doubles through 16, 32 and 64 to 128, where 512 / 128 = 4.
    TextureData::mMaxTextureAspectRatio = 4;
    w = 512;
    h = 8;
    TextureData::GetBestTextureDimensions(w, h, true, true, 0);
    EXPECT_EQ(w, 512);
    EXPECT_EQ(h, 128) << "the short side doubles until the ratio holds";
    w = 2;
    h = 256;
    TextureData::GetBestTextureDimensions(w, h, true, true, 0);
    // The short side is 2 against 256, and 256 / 4 = 64 is the smallest width the ratio allows.
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 256);
}

// Each remainder column becomes a piece of the smallest power of two covering it. For 700 x 100,
// the good width is 128; five full columns cover 640, and the rest 60 gets a 64-wide piece. For
// 2000 x 10, the width is capped at 1024, so 2000 - 1024 = 976 rounds back up to 1024.
TEST_F(TextureLimitsTest, PieceLayouts)
{
    LargeDriver();
    struct Case {
        const char* what;
        int width, height, flags;
        Layout want;
    } cases[] = {
        {"640 x 480: one full piece and a narrow corner piece",
         640,
         480,
         0,
         {2, 1, 512, 512, {{512, 512}, {128, 512}}}},
        {"100 x 100: one padded piece", 100, 100, 0, {1, 1, 128, 128, {{128, 128}}}},
        {"700 x 100: 128-wide columns, the last one 64 wide",
         700,
         100,
         0,
         {6, 1, 128, 128, {{128, 128}, {128, 128}, {128, 128}, {128, 128}, {128, 128}, {64, 128}}}},
        {"300 x 200: a 64-wide right column", 300, 200, 0, {2, 1, 256, 256, {{256, 256}, {64, 256}}}},
        {"flag 2: 64 x 64 pieces",
         100,
         100,
         TextureData::FLAG_FORCE_64,
         {2, 2, 64, 64, {{64, 64}, {64, 64}, {64, 64}, {64, 64}}}},
        {"flag 1: one piece rounded up",
         700,
         100,
         TextureData::FLAG_MIN_SUBDIVISIONS,
         {1, 1, 1024, 128, {{1024, 128}}}},
        {"2000 x 10: maximum-wide pieces", 2000, 10, 0, {2, 1, 1024, 16, {{1024, 16}, {1024, 16}}}},
        {"0 x 0: no pieces", 0, 0, 0, {0, 0, 1, 1, {}}},
    };
    // The fields are compared one by one so that a failure names the part of the layout that
    // differs.
    for (const Case& c : cases) {
        Layout got = LayoutOf(c.width, c.height, c.flags);
        EXPECT_EQ(got.across, c.want.across) << c.what;
        EXPECT_EQ(got.down, c.want.down) << c.what;
        EXPECT_EQ(got.pieceWidth, c.want.pieceWidth) << c.what;
        EXPECT_EQ(got.pieceHeight, c.want.pieceHeight) << c.what;
        EXPECT_EQ(got.sizes, c.want.sizes) << c.what;
    }
}

// Under driver 0, the remainders 36 (100 - 64) and 6 (70 - 64) still get full 64 x 64 pieces,
// because 64 is also the minimum.
TEST_F(TextureLimitsTest, PieceLayoutOfADriverWithoutASize)
{
    GL3DInterface::SetTextureLimits(0);
    Layout got = LayoutOf(100, 70);
    EXPECT_EQ(got.across, 2);
    EXPECT_EQ(got.down, 2);
    EXPECT_EQ(got.sizes, (std::vector<std::pair<int, int>>{{64, 64}, {64, 64}, {64, 64}, {64, 64}}));
}

// The totals are in piece units: 640 / 512 = 1.25 columns across and 480 / 512 of a row down.
TEST_F(TextureLimitsTest, TotalsAndTextureCoordinatesOfParts)
{
    LargeDriver();
    std::unique_ptr<MemoryImage> image = GfxTest::MakeFilled(640, 480, 0xFF000000);
    GLTextureData data;
    data.CreateTextureDimensions(image.get());
    EXPECT_FLOAT_EQ(data.mMaxTotalU, 1.25f);
    EXPECT_FLOAT_EQ(data.mMaxTotalV, 480.0f / 512.0f);

    struct Case {
        int x, y, width, height;
        int piece;
        int wantWidth, wantHeight;
        float uLeft, vTop, uRight, vBottom;
    } cases[] = {
        // A part crossing into the second column stops at the first one's edge.
        {500, 10, 100, 50, 0, 12, 50, 500 / 512.0f, 10 / 512.0f, 1.0f, 60 / 512.0f},
        // In the narrow corner piece coordinates are fractions of its 128 texels.
        {512, 0, 128, 480, 1, 128, 480, 0.0f, 0.0f, 1.0f, 480 / 512.0f},
        {600, 100, 30, 20, 1, 30, 20, 88 / 128.0f, 100 / 512.0f, 118 / 128.0f, 120 / 512.0f},
    };
    for (const Case& c : cases) {
        int w = c.width, h = c.height;
        float u1, v1, u2, v2;
        // GetTexture picks the piece holding (x, y), narrows w and h to what fits inside it, and
        // returns the corner coordinates in that piece's own 0..1 range. Comparing addresses
        // checks that the returned reference is the stored piece itself.
        GLTextureDataPiece& piece = data.GetTexture(c.x, c.y, w, h, u1, v1, u2, v2);
        EXPECT_EQ(&piece, &data.mTextures[c.piece]) << c.x << "," << c.y;
        EXPECT_EQ(w, c.wantWidth) << c.x << "," << c.y;
        EXPECT_EQ(h, c.wantHeight) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(u1, c.uLeft);
        EXPECT_FLOAT_EQ(v1, c.vTop);
        EXPECT_FLOAT_EQ(u2, c.uRight);
        EXPECT_FLOAT_EQ(v2, c.vBottom);
    }
}

// A match needs the full name bounded by the list's start or end, or by whitespace (space, tab or
// newline). An empty or null list never matches.
TEST(GLExtensionTest, OnlyWholeWordsCount)
{
    struct Case {
        const char* list;
        bool found;
    } cases[] = {
        {"GL_EXT_bgra", true},
        {"GL_ARB_multitexture GL_EXT_bgra GL_EXT_abgr", true},
        {"GL_ARB_multitexture\tGL_EXT_bgra\n", true},
        {"GL_EXT_bgra_extended GL_ARB_x", false}, // the name only as the front of a longer word
        {"XGL_EXT_bgra GL_ARB_x", false},         // a letter glued before it
        {"GL_EXT_bgraX GL_EXT_bgra", true},       // a later whole occurrence still counts
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckExtension(c.list, "GL_EXT_bgra"), c.found) << (c.list ? c.list : "(null)");
}

// Only the first call returns true and prints; the second call's text must not appear, so the
// captured output is exactly one line.
TEST(GLExtensionTest, OpenGLBeingUnavailableIsToldOnce)
{
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(ReportOpenGLUnavailable("no GLX"));
    EXPECT_FALSE(ReportOpenGLUnavailable("still no GLX"));
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "OpenGL cannot be used (no GLX); drawing in software instead.\n");
}

// Init fails in two cases: on a display that is not an SDL one, and on an SDL display that has no
// video mode yet.
TEST(GLExtensionTest, RendererStartsOnlyOnAnSDLDisplayWithAnOpenGLMode)
{
    // A display of another kind has no OpenGL context to offer.
    struct OtherDisplay : NativeDisplay {
        // Returns null because this display serves only as a non-SDL kind for Init to reject.
        NativeImage* GetScreenImage() override { return nullptr; }
    } other;
    GL3DInterface onOther(&other);
    EXPECT_FALSE(onOther.Init());
    // An SDL display without a video mode yet.
    SDLDisplay display(nullptr);
    GL3DInterface* gl = dynamic_cast<GL3DInterface*>(display.m3DInterface);
    ASSERT_NE(gl, nullptr) << "the SDL display draws 3D through the OpenGL renderer";
    // A known old value shows that the failing Init wrote its own message, rather than one left
    // from an earlier test.
    X3DInterface::mErrorString = "old";
    EXPECT_FALSE(gl->Init());
    EXPECT_EQ(X3DInterface::mErrorString, "no OpenGL context");
}

// ---- Polygon clipping ----

VertexList Square(float x0, float y0, float x1, float y1)
{
    // The texture coordinates run from 0 to 1 across the square, so for Square(0, 0, 100, 100)
    // every point has u = x / 100 and v = y / 100. The clip tests rely on this.
    VertexList list;
    list.push_back(GLVertex(x0, y0, 0, 0, 0xFF0000FF));
    list.push_back(GLVertex(x1, y0, 1, 0, 0xFF0000FF));
    list.push_back(GLVertex(x1, y1, 1, 1, 0xFF0000FF));
    list.push_back(GLVertex(x0, y1, 0, 1, 0xFF0000FF));
    return list;
}

void Bounds(const VertexList& list, float& minX, float& minY, float& maxX, float& maxY)
{
    // The extreme starting values are replaced by the first vertex; on an empty list they stay as
    // they are.
    minX = minY = 1e9f;
    maxX = maxY = -1e9f;
    for (int i = 0; i < list.size(); ++i) {
        minX = std::min(minX, list[i].x);
        maxX = std::max(maxX, list[i].x);
        minY = std::min(minY, list[i].y);
        maxY = std::max(maxY, list[i].y);
    }
}

// The rectangle starts at (25, 10) and is 50 wide, so x is cut to 25..75; its bottom at 210 lies
// past the square, so y stops at 100. New corners get u and v interpolated along the cut edges, so
// u = x / 100 still holds there.
TEST(GLPolygonClipTest, RectangleClipCutsEdgesAndInterpolatesTextureCoordinates)
{
    VertexList poly = Square(0, 0, 100, 100);
    ClipPolyToRect(TRect<int>(25, 10, 50, 200), poly);
    ASSERT_EQ(poly.size(), 4);
    float minX, minY, maxX, maxY;
    Bounds(poly, minX, minY, maxX, maxY);
    EXPECT_FLOAT_EQ(minX, 25);
    EXPECT_FLOAT_EQ(maxX, 75);
    EXPECT_FLOAT_EQ(minY, 10);
    EXPECT_FLOAT_EQ(maxY, 100);
    for (int i = 0; i < poly.size(); ++i) {
        EXPECT_FLOAT_EQ(poly[i].u, poly[i].x / 100.0f) << i;
        EXPECT_FLOAT_EQ(poly[i].v, poly[i].y / 100.0f) << i;
        EXPECT_EQ(poly[i].color, 0xFF0000FFu);
    }
}

// A square beginning exactly at the right edge x = 100 keeps fewer than three vertices, which is
// no drawable polygon. A square on the left and top edges at 0 keeps all four.
TEST(GLPolygonClipTest, PolygonOutsideOrOnTheFarEdgeVanishes)
{
    VertexList outside = Square(200, 200, 300, 300);
    ClipPolyToRect(TRect<int>(0, 0, 100, 100), outside);
    EXPECT_EQ(outside.size(), 0);
    // Right and bottom sides keep only points short of them.
    VertexList onEdge = Square(100, 0, 150, 50);
    ClipPolyToRect(TRect<int>(0, 0, 100, 100), onEdge);
    EXPECT_LT(onEdge.size(), 3);
    // Left and top sides keep points on them.
    VertexList touching = Square(0, 0, 50, 50);
    ClipPolyToRect(TRect<int>(0, 0, 100, 100), touching);
    EXPECT_EQ(touching.size(), 4);
}

// The triangle sticks out past the left, top, right and bottom sides; cutting off the corners adds
// vertices, so at least five remain. Only the bounds are checked, not exact positions.
TEST(GLPolygonClipTest, TriangleCornerClippedGivesAPentagon)
{
    VertexList poly;
    poly.push_back(GLVertex(-10, 50, 0, 0, 0));
    poly.push_back(GLVertex(50, -10, 0, 0, 0));
    poly.push_back(GLVertex(110, 110, 0, 0, 0));
    ClipPolyToRect(TRect<int>(0, 0, 100, 100), poly);
    EXPECT_GE(poly.size(), 5);
    for (int i = 0; i < poly.size(); ++i) {
        EXPECT_GE(poly[i].x, 0.0f);
        EXPECT_LE(poly[i].x, 100.0f);
        EXPECT_GE(poly[i].y, 0.0f);
        EXPECT_LE(poly[i].y, 100.0f);
    }
}

// The clip works on u and v instead of x and y. Points keep their linear relation, x = (u + 0.5) *
// 200, because u runs from -0.5 at x 0 to 1.0 at x 300.
TEST(GLPolygonClipTest, UnitSquareClipKeepsOnePiecesShare)
{
    VertexList poly;
    // Texture coordinates in piece units: the triangle spans 1.5 pieces across.
    poly.push_back(GLVertex(0, 0, -0.5f, 0.0f, 0));
    poly.push_back(GLVertex(300, 0, 1.0f, 0.0f, 0));
    poly.push_back(GLVertex(0, 100, -0.5f, 0.5f, 0));
    ClipPolyToUnitSquare(poly);
    ASSERT_GE(poly.size(), 3);
    for (int i = 0; i < poly.size(); ++i) {
        EXPECT_GE(poly[i].u, 0.0f);
        EXPECT_LE(poly[i].u, 1.0f);
        // Positions follow the texture coordinates: u = -0.5 + x / 200.
        EXPECT_NEAR(poly[i].x, (poly[i].u + 0.5f) * 200.0f, 1e-3f);
    }
}

// Each colour byte is interpolated on its own and the result is truncated, not rounded.
TEST(GLPolygonClipTest, InterpolateColoursBytewiseAndTruncates)
{
    GLVertex a(0, 0, 0, 0, 0x00FF0010);
    GLVertex b(10, 20, 1, 2, 0xFF000011);
    GLVertex mid = Interpolate(a, b, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 5);
    EXPECT_FLOAT_EQ(mid.y, 10);
    EXPECT_FLOAT_EQ(mid.u, 0.5f);
    EXPECT_FLOAT_EQ(mid.v, 1.0f);
    // alpha 0 -> 255: 127.5 -> 127; red 255 -> 0: 127.5 -> 127; blue 16 -> 17: 16.5 -> 16.
    EXPECT_EQ(mid.color, 0x7F7F0010u);
    // When both ends share a colour, every byte stays the same for any factor, here 0.3.
    GLVertex same = Interpolate(GLVertex(0, 0, 0, 0, 0x12345678), GLVertex(1, 1, 1, 1, 0x12345678), 0.3f);
    EXPECT_EQ(same.color, 0x12345678u);
}

// 250 vertices push the list past its in-place storage; the copy must carry every one. Assigning a
// one-vertex list afterwards must shrink the copy's size to 1.
TEST(GLPolygonClipTest, VertexListGrowsPastItsInPlaceStorageAndCopies)
{
    VertexList list;
    for (int i = 0; i < 250; ++i)
        list.push_back(GLVertex(static_cast<float>(i), 0, 0, 0, static_cast<uint32_t>(i)));
    VertexList copy = list;
    ASSERT_EQ(copy.size(), 250);
    for (int i = 0; i < 250; ++i)
        EXPECT_EQ(copy[i].color, static_cast<uint32_t>(i));
    VertexList small;
    small.push_back(GLVertex(1, 2, 3, 4, 5));
    copy = small;
    ASSERT_EQ(copy.size(), 1);
    EXPECT_FLOAT_EQ(copy[0].v, 4);
}

// ---- Triangle strips ----

// Records the batches a strip is sent in instead of drawing them.
class StripRecorder : public GL3DInterface {
public:
    // The base renderer gets no display. Only DrawTrianglesTex is replaced, so the strip call's
    // own batching reaches the recorder unchanged.
    StripRecorder() : GL3DInterface(nullptr) {}
    std::vector<int> mBatches;
    std::vector<float> mFirstX; // x of each triangle's three vertices, in order
    void DrawTrianglesTex(const TriVertex (*vertices)[3], int count, const Color&, int, Image*, float, float,
                          bool) override
    {
        mBatches.push_back(count);
        for (int t = 0; t < count; ++t)
            for (int i = 0; i < 3; ++i)
                mFirstX.push_back(vertices[t][i].x);
    }
};

// A strip of n triangles needs n + 2 vertices, hence 252. Each vertex's x equals its index, so the
// recorded x values show which vertices formed each triangle.
TEST(GLStripTest, StripOf250TrianglesGoesInBatchesOf100)
{
    std::vector<TriVertex> strip;
    for (int i = 0; i < 252; ++i)
        strip.push_back(TriVertex(static_cast<float>(i), 0, 0, 0));
    StripRecorder recorder;
    recorder.DrawTrianglesTexStrip(strip.data(), 250, Color::White, 0, nullptr, 0, 0, false);
    EXPECT_EQ(recorder.mBatches, (std::vector<int>{100, 100, 50}));
    // Triangle k is vertices k, k + 1, k + 2, also across batch boundaries.
    ASSERT_EQ(recorder.mFirstX.size(), 750u);
    for (int k = 0; k < 250; ++k)
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(recorder.mFirstX[k * 3 + i], static_cast<float>(k + i)) << "triangle " << k;
}

// The count is 0, yet a valid three-vertex array is passed, so the only thing tested is that no
// batch is sent.
TEST(GLStripTest, EmptyStripSendsNothing)
{
    StripRecorder recorder;
    TriVertex one[3];
    recorder.DrawTrianglesTexStrip(one, 0, Color::White, 0, nullptr, 0, 0, false);
    EXPECT_TRUE(recorder.mBatches.empty());
}

} // namespace
