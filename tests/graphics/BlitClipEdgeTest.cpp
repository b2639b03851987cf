// Blits at the edges: an image overhanging each side of the source, of the
// destination and of the clip rectangle by nothing, by one pixel and by its
// whole size, plain and mirrored. Each case is held against the pixels a
// blit must touch, worked out one pixel at a time.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/detail/BlendOps.h"
#include "support/GfxTestImages.h"

using namespace Plix;
using GfxTest::AllPixels;
using GfxTest::MakeFilled;
using GfxTest::MakeImage;

namespace {

const int kSrcW = 5, kSrcH = 4;
const int kDestW = 9, kDestH = 8;
const uint32_t kBackground = 0xFF000000;

enum Side { LEFT, RIGHT, TOP, BOTTOM };
const char* const kSideNames[] = {"left", "right", "top", "bottom"};

// Destination pixel (x, y) -> source pixel (x, y).
typedef std::map<std::pair<int, int>, std::pair<int, int>> PixelMap;

// What a blit of `srcRect` drawn at (x, y) must copy: every source pixel that
// lies in the rectangle and in the source, landing inside the destination.
// Mirrored, the rectangle's left column lands at x + width - 1.
PixelMap Expected(int x, int y, const TRect<int>& srcRect, int srcW, int srcH, int destW, int destH, bool mirror)
{
    PixelMap map;
    for (int sy = srcRect.mY; sy < srcRect.mY + srcRect.mHeight; ++sy)
        for (int sx = srcRect.mX; sx < srcRect.mX + srcRect.mWidth; ++sx) {
            if (sx < 0 || sy < 0 || sx >= srcW || sy >= srcH)
                continue;
            int dx = mirror ? x + (srcRect.mX + srcRect.mWidth - 1 - sx) : x + (sx - srcRect.mX);
            int dy = y + (sy - srcRect.mY);
            if (dx >= 0 && dy >= 0 && dx < destW && dy < destH)
                map[{dx, dy}] = {sx, sy};
        }
    return map;
}

// What the clipped position and rectangle copy, read the same way.
PixelMap Clipped(int x, int y, const TRect<int>& r, bool mirror)
{
    PixelMap map;
    for (int row = 0; row < r.mHeight; ++row)
        for (int col = 0; col < r.mWidth; ++col)
            map[{x + (mirror ? r.mWidth - 1 - col : col), y + row}] = {r.mX + col, r.mY + row};
    return map;
}

// Cuts a blit of the kSrcW x kSrcH source with ClipBlit and holds what is
// left against what the blit must copy.
void ExpectClipBlit(int x, int y, const TRect<int>& srcRect, int destW, int destH, bool mirror)
{
    PixelMap expected = Expected(x, y, srcRect, kSrcW, kSrcH, destW, destH, mirror);
    TRect<int> r = srcRect;
    bool drawn = BlendOps::ClipBlit(x, y, r, kSrcW, kSrcH, destW, destH, mirror);
    EXPECT_EQ(drawn, !expected.empty());
    if (drawn) {
        EXPECT_EQ(Clipped(x, y, r, mirror), expected);
    }
}

// One overhang: a position (or source rectangle) that puts `over` pixels of
// the image past `side`.
struct Overhang {
    Side side;
    int over;
};

std::vector<Overhang> Overhangs(int width, int height)
{
    std::vector<Overhang> all;
    for (Side side : {LEFT, RIGHT, TOP, BOTTOM}) {
        int full = side == LEFT || side == RIGHT ? width : height;
        for (int over : {0, 1, full - 1, full})
            all.push_back({side, over});
    }
    return all;
}

std::string Describe(const Overhang& o)
{
    return std::string(kSideNames[o.side]) + " by " + std::to_string(o.over);
}

// The position of a width x height image overhanging the area (ax, ay, aw, ah)
// as `o` says, centred along the other axis.
void PlaceOver(const Overhang& o, int ax, int ay, int aw, int ah, int width, int height, int* x, int* y)
{
    *x = ax + (aw - width) / 2;
    *y = ay + (ah - height) / 2;
    if (o.side == LEFT)
        *x = ax - o.over;
    if (o.side == RIGHT)
        *x = ax + aw - width + o.over;
    if (o.side == TOP)
        *y = ay - o.over;
    if (o.side == BOTTOM)
        *y = ay + ah - height + o.over;
}

std::vector<uint32_t> NumberedPixels(int width, int height)
{
    std::vector<uint32_t> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.push_back(0xFF000000 | (uint32_t)(0x010203 * (i + 1)));
    return pixels;
}

// The destination after copying the pixels of `map` from an opaque source.
std::vector<uint32_t> Painted(const PixelMap& map, const std::vector<uint32_t>& src, int srcW, int destW, int destH)
{
    std::vector<uint32_t> dest((size_t)destW * destH, kBackground);
    for (const auto& entry : map)
        dest[(size_t)entry.first.second * destW + entry.first.first] =
            src[(size_t)entry.second.second * srcW + entry.second.first];
    return dest;
}

} // namespace

TEST(BlitClipEdgeTest, ClipBlitAtEachEdgeOfTheDestination)
{
    for (bool mirror : {false, true})
        for (const Overhang& o : Overhangs(kSrcW, kSrcH)) {
            SCOPED_TRACE(Describe(o) + (mirror ? ", mirrored" : ""));
            int x, y;
            PlaceOver(o, 0, 0, kDestW, kDestH, kSrcW, kSrcH, &x, &y);
            ExpectClipBlit(x, y, TRect<int>(0, 0, kSrcW, kSrcH), kDestW, kDestH, mirror);
        }
}

TEST(BlitClipEdgeTest, ClipBlitAtEachEdgeOfTheSource)
{
    // A source rectangle the size of the source, shifted past one of its
    // edges, drawn in the middle of a destination large enough for all of it.
    const int destW = 3 * kSrcW, destH = 3 * kSrcH;
    for (bool mirror : {false, true})
        for (const Overhang& o : Overhangs(kSrcW, kSrcH)) {
            SCOPED_TRACE(Describe(o) + (mirror ? ", mirrored" : ""));
            int rx, ry;
            PlaceOver(o, 0, 0, kSrcW, kSrcH, kSrcW, kSrcH, &rx, &ry);
            ExpectClipBlit(kSrcW, kSrcH, TRect<int>(rx, ry, kSrcW, kSrcH), destW, destH, mirror);
        }
}

TEST(BlitClipEdgeTest, BltAtEachEdgeOfTheDestination)
{
    const std::vector<uint32_t> pixels = NumberedPixels(kSrcW, kSrcH);
    auto source = MakeImage(kSrcW, kSrcH, pixels);
    for (const Overhang& o : Overhangs(kSrcW, kSrcH)) {
        SCOPED_TRACE(Describe(o));
        int x, y;
        PlaceOver(o, 0, 0, kDestW, kDestH, kSrcW, kSrcH, &x, &y);
        const TRect<int> whole(0, 0, kSrcW, kSrcH);
        auto dest = MakeFilled(kDestW, kDestH, kBackground);
        dest->Blt(source.get(), x, y, whole, Color::White, 0);
        PixelMap expected = Expected(x, y, whole, kSrcW, kSrcH, kDestW, kDestH, false);
        EXPECT_EQ(AllPixels(*dest), Painted(expected, pixels, kSrcW, kDestW, kDestH));
    }
}

TEST(BlitClipEdgeTest, DrawImageAtEachEdgeOfTheClipRectangle)
{
    const std::vector<uint32_t> pixels = NumberedPixels(kSrcW, kSrcH);
    auto source = MakeImage(kSrcW, kSrcH, pixels);
    const int destW = 3 * kSrcW, destH = 3 * kSrcH;
    const TRect<int> clip(3, 2, 7, 6);
    for (const Overhang& o : Overhangs(kSrcW, kSrcH)) {
        SCOPED_TRACE(Describe(o));
        int x, y;
        PlaceOver(o, clip.mX, clip.mY, clip.mWidth, clip.mHeight, kSrcW, kSrcH, &x, &y);
        auto dest = MakeFilled(destW, destH, kBackground);
        Graphics g(dest.get());
        g.SetClipRect(clip.mX, clip.mY, clip.mWidth, clip.mHeight);
        g.DrawImage(source.get(), x, y);
        // The clip rectangle acts as a destination of its own size at its corner.
        PixelMap inClip = Expected(x - clip.mX, y - clip.mY, TRect<int>(0, 0, kSrcW, kSrcH), kSrcW, kSrcH,
                                   clip.mWidth, clip.mHeight, false);
        PixelMap expected;
        for (const auto& entry : inClip)
            expected[{entry.first.first + clip.mX, entry.first.second + clip.mY}] = entry.second;
        EXPECT_EQ(AllPixels(*dest), Painted(expected, pixels, kSrcW, destW, destH));
    }
}
