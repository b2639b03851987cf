// Pixel-exact tests of the display-format blitters where 32-bit rows are
// drawn four pixels at a time: blits of every width from 1 to 9 with runs of
// every alpha class at every place of a four-pixel block, rows cut by the
// image edges so that they start at odd offsets, every partial alpha under
// translucent tints, and additive blits through the display's saturation
// tables, plain and edited. Expected pixels are worked out here channel by
// channel from the blend rules, for every pixel of the destination (those
// outside the blit must keep their values).
#include <SDL.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/graphics/NativeImage.h"
#include "framework/graphics/SDLImage.h"
#include "support/NativeDisplayTestSupport.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// ---- The display's channels as the rules read them ----

struct Channel {
    int shift;
    int bits;
    uint32_t Max() const { return (1u << bits) - 1; }
    uint32_t Of(uint32_t v) const { return (v >> shift) & Max(); }
};

// Channels in the order red, green, blue.
struct PixelLayout {
    int depth;
    Channel ch[3];
    bool spreadable; // 16-bit 565 or 555
};

PixelLayout LayoutOf(Format format)
{
    switch (format) {
    case Format::RGB565: return {16, {{11, 5}, {5, 6}, {0, 5}}, true};
    case Format::RGB555: return {16, {{10, 5}, {5, 5}, {0, 5}}, true};
    case Format::RGB888: return {32, {{16, 8}, {8, 8}, {0, 8}}, false};
    case Format::BGR888: return {32, {{0, 8}, {8, 8}, {16, 8}}, false};
    }
    return {};
}

// The premultiplied native value of a straight ARGB pixel: each channel
// scaled by (A + 1) / 256, cut to the channel's width; A in bits 24-31.
uint32_t NativeOf(const PixelLayout& l, uint32_t p)
{
    const uint32_t a = p >> 24;
    uint32_t out = a << 24;
    for (int c = 0; c < 3; ++c) {
        uint32_t straight = (p >> (16 - 8 * c)) & 255;
        out |= (((straight * (a + 1)) >> 8) >> (8 - l.ch[c].bits)) << l.ch[c].shift;
    }
    return out;
}

// The colour's tint factors: multipliers per channel (red, green, blue).
struct TintOf {
    uint32_t ca;
    uint32_t t[3];
    bool white, grey;
    explicit TintOf(const Color& c)
        : ca(static_cast<uint32_t>(c.mAlpha)), t{ca * static_cast<uint32_t>(c.mRed) / 255,
                                                 ca * static_cast<uint32_t>(c.mGreen) / 255,
                                                 ca * static_cast<uint32_t>(c.mBlue) / 255},
          white(c == Color::White), grey(t[0] == t[1] && t[1] == t[2])
    {}
};

// One table per channel (red, green, blue): entry i for the channel sum i.
struct SatTables {
    std::vector<uint32_t> sat[3];
};

SatTables ClampTables(const PixelLayout& l)
{
    SatTables t;
    for (int c = 0; c < 3; ++c)
        for (uint32_t i = 0; i <= 2 * l.ch[c].Max(); ++i)
            t.sat[c].push_back(i < l.ch[c].Max() ? i : l.ch[c].Max());
    return t;
}

// Writes the tables into the display's own.
void InstallTables(NativeDisplay* display, const SatTables& t)
{
    int* tables[3] = {display->mRedAddTable, display->mGreenAddTable, display->mBlueAddTable};
    for (int c = 0; c < 3; ++c)
        for (size_t i = 0; i < t.sat[c].size(); ++i)
            tables[c][i] = static_cast<int>(t.sat[c][i]);
}

// ---- The rules, channel by channel ----

// A source with partial alpha, or any tinted source, drawn by alpha class.
uint32_t NormalRule(const PixelLayout& l, bool opt, const TintOf& tint, uint32_t d, uint32_t n)
{
    const uint32_t A = n >> 24;
    if (A == 0)
        return d;
    const bool opaque = A == 255 && tint.ca == 255;
    if (tint.white) {
        if (opaque)
            return n;
        // d's channels scaled by (256 - A) / 256 (in 32nds with the 565/555
        // spread form) and n added whole.
        const bool spread = opt && l.spreadable;
        uint32_t out = n;
        for (const Channel& ch : l.ch) {
            uint32_t dc = ch.Of(d);
            out += (spread ? (dc * ((256 - A) >> 3)) >> 5 : (dc * (256 - A)) >> 8) << ch.shift;
        }
        return out;
    }
    if (tint.grey && tint.ca == 255 && l.spreadable) {
        // Grey tint on 565/555: in 32nds, k5 = k / 8.
        const uint32_t k5 = tint.t[0] >> 3, ia5 = opaque ? 0 : (256 - A) >> 3;
        uint32_t out = 0;
        for (const Channel& ch : l.ch)
            out |= ((ch.Of(d) * ia5 + ch.Of(n) * k5) >> 5) << ch.shift;
        return out;
    }
    // Any other tint: the destination keeps 256 - A x ca / 255 of itself;
    // each channel keeps bits 8 and up of its sum, cut to the channel.
    const uint32_t iat = opaque ? 0 : 256 - A * tint.ca / 255;
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
        const Channel& ch = l.ch[c];
        out |= (((ch.Of(d) * iat + ch.Of(n) * tint.t[c]) >> 8) & ch.Max()) << ch.shift;
    }
    return out;
}

// Additive: black native values leave d; others add each channel (scaled by
// the tint) through the channel's table. The top byte becomes 0.
uint32_t AddRule(const PixelLayout& l, const TintOf& tint, const SatTables& tables, uint32_t d, uint32_t n)
{
    if ((n & 0xFFFFFF) == 0)
        return d;
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
        const Channel& ch = l.ch[c];
        uint32_t add = tint.white ? ch.Of(n) : (ch.Of(n) * tint.t[c]) >> 8;
        out |= tables.sat[c][ch.Of(d) + add] << ch.shift;
    }
    return out;
}

// ---- Pixels ----

struct Lcg {
    uint32_t state;
    uint32_t Next()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

// Source rows from class letters: T transparent, O opaque, K opaque black,
// B partial alpha. Colours and partial alphas vary pixel by pixel and
// include the extremes.
std::vector<uint32_t> PixelsOfClasses(const std::vector<std::string>& rows, uint32_t seed)
{
    static const uint32_t kEdgeAlphas[] = {1, 254, 128, 127, 2};
    static const uint32_t kEdgeColours[] = {0xFFFFFF, 0x000000, 0xFF00FF, 0x00FF00, 0x010101};
    Lcg lcg{seed};
    std::vector<uint32_t> pixels;
    for (const std::string& row : rows) {
        for (char cls : row) {
            uint32_t r = lcg.Next();
            uint32_t colour = r % 5 == 0 ? kEdgeColours[(r / 5) % 5] : lcg.Next() & 0xFFFFFF;
            uint32_t alpha = 1 + lcg.Next() % 254;
            if (lcg.Next() % 4 == 0)
                alpha = kEdgeAlphas[lcg.Next() % 5];
            switch (cls) {
            case 'T': pixels.push_back(colour); break;
            case 'O': pixels.push_back(0xFF000000 | colour); break;
            case 'K': pixels.push_back(0xFF000000); break;
            default: pixels.push_back((alpha << 24) | colour); break;
            }
        }
    }
    return pixels;
}

// 16-pixel rows whose runs start and end at every place of a four-pixel
// block: whole rows of one class, alternations, runs of 2 to 7, and rows
// drawn at random.
std::vector<std::string> ClassRows()
{
    std::vector<std::string> rows = {
        "OOOOOOOOOOOOOOOO", "BBBBBBBBBBBBBBBB", "TTTTTTTTTTTTTTTT", "KKKKKKKKKKKKKKKK", "OBOBOBOBOBOBOBOB",
        "BTBTBTBTBTBTBTBT", "OOBBTTOOBBTTKKBB", "BBBOOOTTTKKKBBBO", "OOOOOBBBBBTTTTTO", "BBBBBBOOOOOOKKKK",
        "TOOOOOOOBBBBBBBT", "OTTTTTTTBBBBBBBB", "BKBKOOOOOOOBBBBB",
    };
    Lcg lcg{2024};
    const char kClasses[] = "TOKB";
    for (int r = 0; r < 6; ++r) {
        std::string row;
        while (row.size() < 16)
            row.append(1 + lcg.Next() % 7, kClasses[lcg.Next() % 4]);
        rows.push_back(row.substr(0, 16));
    }
    return rows;
}

// Destination surface values: everything at random (the top bits too, which
// the rules drop), with all ones and zero sprinkled in.
std::vector<uint32_t> SurfaceValues(const PixelLayout& l, size_t count, uint32_t seed)
{
    Lcg lcg{seed};
    std::vector<uint32_t> values;
    for (size_t i = 0; i < count; ++i) {
        uint32_t v = (lcg.Next() << 8) ^ lcg.Next();
        if (i % 7 == 3)
            v = 0xFFFFFFFF;
        if (i % 11 == 5)
            v = 0;
        values.push_back(l.depth == 16 ? v & 0xFFFF : v);
    }
    return values;
}

const Color kTintOpaque(255, 128, 64, 255);     // four-pixel tinted form with opaque runs
const Color kTintTranslucent(10, 200, 90, 180); // four-pixel tinted form, every run blended
const Color kTintNearWhite(255, 255, 254, 255); // not grey: the byte-channel tinted form
const Color kGreyOpaque(128, 128, 128, 255);
const Color kGreyTranslucent(200, 200, 200, 100);

// One blit and what it runs on.
struct Scene {
    Format format = Format::RGB888;
    bool opt = false;
    Color color = Color::White;
    int mode = 0;
    bool mirror = false;
    int srcW = 0, srcH = 0;
    const std::vector<uint32_t>* src = nullptr;
    TRect<int> rect;
    int x = 0, y = 0;
    int destW = 0, destH = 0;
    const SatTables* tables = nullptr; // the display's tables (additive only)
};

class NativeBlitSpanTest : public DisplayFixture {
protected:
    void TearDown() override
    {
        gOptimizeSoftwareDrawing = false;
        DisplayFixture::TearDown();
    }

    // A destination whose surface holds `values` (rows from the top).
    SDLImage* MakeSurface(int width, int height, const std::vector<uint32_t>& values)
    {
        SDLImage* dest = MakeImage(width, height, std::vector<uint32_t>(values.size(), 0xFF000000));
        EXPECT_TRUE(dest->GenerateDDSurface());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                SetSurfacePixel(dest, x, y, values[static_cast<size_t>(y * width + x)]);
        dest->DeleteAllNonSurfaceData();
        return dest;
    }

    // Address of the surface pixel (x, y) of a 32-bit destination.
    static uintptr_t PixelAddress(SDLImage* image, int x, int y)
    {
        SDL_Surface* s = image->mSurface;
        return reinterpret_cast<uintptr_t>(static_cast<unsigned char*>(s->pixels) + y * s->pitch) +
               static_cast<uintptr_t>(x) * 4;
    }

    // Draws the scene onto `dest` (holding `before`) with the given source
    // and checks every destination pixel against the rules; returns the
    // number of mismatches.
    int DrawAndCompare(const Scene& s, SDLImage* dest, SDLImage* src, const std::vector<uint32_t>& before)
    {
        const PixelLayout l = LayoutOf(s.format);
        const TintOf tint(s.color);
        bool hasAlpha = false, hasTrans = false;
        for (uint32_t p : *s.src) {
            hasAlpha |= (p >> 24) != 0 && (p >> 24) != 255;
            hasTrans |= (p >> 24) == 0;
        }
        gOptimizeSoftwareDrawing = s.opt;
        if (s.mirror)
            dest->BltMirror(src, s.x, s.y, s.rect, s.color, s.mode);
        else
            dest->Blt(src, s.x, s.y, s.rect, s.color, s.mode);
        EXPECT_EQ(dest->mLockCount, 0);

        int mismatches = 0;
        for (int y = 0; y < s.destH; ++y) {
            for (int x = 0; x < s.destW; ++x) {
                const uint32_t d = before[static_cast<size_t>(y * s.destW + x)];
                uint32_t expected = d;
                // The source pixel that lands here, if any: the source's
                // left column lands at x, or at x + width - 1 when mirrored.
                const int col = s.mirror ? s.rect.mX + (s.x + s.rect.mWidth - 1 - x) : s.rect.mX + (x - s.x);
                const int row = s.rect.mY + (y - s.y);
                const bool inside = col >= s.rect.mX && col < s.rect.mX + s.rect.mWidth && col >= 0 && col < s.srcW &&
                                    row >= s.rect.mY && row < s.rect.mY + s.rect.mHeight && row >= 0 && row < s.srcH;
                if (inside) {
                    const uint32_t p = (*s.src)[static_cast<size_t>(row * s.srcW + col)];
                    const uint32_t n = NativeOf(l, p);
                    if (s.mode == 1)
                        expected = AddRule(l, tint, *s.tables, d, n);
                    else if (!hasAlpha && tint.white)
                        expected = hasTrans && (p >> 24) == 0 ? d : n; // plain copy
                    else
                        expected = NormalRule(l, s.opt, tint, d, n);
                    if (l.depth == 16)
                        expected &= 0xFFFF;
                }
                const uint32_t actual = SurfacePixel(dest, x, y);
                if (actual != expected && ++mismatches <= 4)
                    ADD_FAILURE() << "at (" << x << "," << y << ") expected 0x" << std::hex << expected << " got 0x"
                                  << actual << " over 0x" << d;
            }
        }
        return mismatches;
    }

    // A fresh destination of the scene's size with seeded surface values.
    int Run(const Scene& s, SDLImage* src, uint32_t seed)
    {
        const std::vector<uint32_t> before =
            SurfaceValues(LayoutOf(s.format), static_cast<size_t>(s.destW * s.destH), seed);
        SDLImage* dest = MakeSurface(s.destW, s.destH, before);
        return DrawAndCompare(s, dest, src, before);
    }
};

std::string Describe(const Scene& s)
{
    std::ostringstream out;
    out << FormatName(s.format) << " opt " << s.opt << " colour " << s.color.mRed << "," << s.color.mGreen << ","
        << s.color.mBlue << "," << s.color.mAlpha << " mode " << s.mode << " mirror " << s.mirror << " rect "
        << s.rect.mX << "," << s.rect.mY << " " << s.rect.mWidth << "x" << s.rect.mHeight << " at " << s.x << ","
        << s.y;
    return out.str();
}

// Caps every channel sum at 200.
void CapAt200(SatTables& t)
{
    for (auto& table : t.sat)
        for (uint32_t& v : table)
            v = v < 200 ? v : 200;
}

} // namespace

// Every width from 1 to 9, cut from 16-pixel rows at several starts (so runs
// are entered in their middle and cut at the blit's end), on each layout,
// each tint and both directions. Four-pixel loops with their one-by-one rest
// must give what the rules give pixel by pixel and write nothing beyond the
// row.
TEST_F(NativeBlitSpanTest, NarrowBlitsOfEveryWidthFollowTheRules)
{
    const std::vector<std::string> classes = ClassRows();
    const int srcW = 16, srcH = static_cast<int>(classes.size());
    const std::vector<uint32_t> pixels = PixelsOfClasses(classes, 5);
    // Rows without partial alpha: drawn by runs only when tinted.
    const std::vector<uint32_t> noPartial = PixelsOfClasses({"OOOOTTTOOOOOKKTO", "TOTOOOOOOOTTTTOO"}, 9);

    for (Format format : {Format::RGB888, Format::BGR888, Format::RGB565, Format::RGB555}) {
        UseDisplay(format);
        const PixelLayout l = LayoutOf(format);
        const SatTables clamp = ClampTables(l);
        SDLImage* src = MakeImage(srcW, srcH, pixels);
        SDLImage* plain = MakeImage(srcW, 2, noPartial);
        ASSERT_TRUE(src->mHasAlpha);
        ASSERT_FALSE(plain->mHasAlpha);
        for (int w = 1; w <= 9; ++w) {
            for (int sx : {0, 1, 2, 3, 5, srcW - w}) {
                for (bool mirror : {false, true}) {
                    Scene s;
                    s.format = format;
                    s.mirror = mirror;
                    s.srcW = srcW;
                    s.rect = TRect<int>(sx, 0, w, srcH);
                    s.x = 1 + sx % 4;
                    s.y = 1;
                    s.destW = 16;
                    s.destH = srcH + 2;
                    s.tables = &clamp;
                    const uint32_t seed = static_cast<uint32_t>(w * 100 + sx);
                    for (const Color& color :
                         {Color::White, kTintOpaque, kTintTranslucent, kTintNearWhite, kGreyOpaque, kGreyTranslucent}) {
                        s.color = color;
                        for (bool opt : {false, true}) {
                            s.opt = opt;
                            s.mode = 0;
                            s.src = &pixels;
                            s.srcH = srcH;
                            s.rect.mHeight = srcH;
                            SCOPED_TRACE(Describe(s));
                            EXPECT_EQ(Run(s, src, seed), 0);
                        }
                        s.opt = false;
                        s.mode = 1;
                        {
                            SCOPED_TRACE(Describe(s));
                            EXPECT_EQ(Run(s, src, seed + 1), 0);
                        }
                        s.mode = 0;
                        s.src = &noPartial;
                        s.srcH = 2;
                        s.rect.mHeight = 2;
                        SCOPED_TRACE(Describe(s) + " no partial alpha");
                        EXPECT_EQ(Run(s, plain, seed + 2), 0);
                    }
                }
            }
        }
    }
}

// Rows cut at the destination's left and right edges, and drawn at offsets
// 1 to 3 of a 16-byte block: the four-pixel loads and stores start at
// addresses that are not 16-byte aligned and end at the image's edge.
TEST_F(NativeBlitSpanTest, RowsCutAtTheEdgesAndAtOddOffsetsFollowTheRules)
{
    const std::vector<std::string> classes = {"BBBBBBBBBBBBB", "OOOOOOOOOOOOO", "OBBBBBOOOOOBB",
                                              "BBBBBBBBBTTTO", "BOOOOOOOBBBBB", "KKKBBBBBOOOOO"};
    const int srcW = 13, srcH = static_cast<int>(classes.size()), destW = 32;
    const std::vector<uint32_t> pixels = PixelsOfClasses(classes, 77);

    for (Format format : {Format::RGB888, Format::RGB565}) {
        UseDisplay(format);
        const SatTables clamp = ClampTables(LayoutOf(format));
        SDLImage* src = MakeImage(srcW, srcH, pixels);
        std::set<uintptr_t> startResidues;
        for (int x : {-3, -2, -1, 0, 1, 2, 3, 5, destW - srcW + 1, destW - srcW + 2, destW - srcW + 3, destW - 6,
                      destW - 3, destW - 1}) {
            for (bool mirror : {false, true}) {
                for (int mode : {0, 1}) {
                    for (const Color& color : {Color::White, kTintTranslucent}) {
                        Scene s;
                        s.format = format;
                        s.mirror = mirror;
                        s.mode = mode;
                        s.color = color;
                        s.srcW = srcW;
                        s.srcH = srcH;
                        s.src = &pixels;
                        s.rect = TRect<int>(0, 0, srcW, srcH);
                        s.x = x;
                        s.y = 0;
                        s.destW = destW;
                        s.destH = srcH;
                        s.tables = &clamp;
                        const std::vector<uint32_t> before = SurfaceValues(
                            LayoutOf(format), static_cast<size_t>(destW * srcH), static_cast<uint32_t>(x + 40));
                        SDLImage* dest = MakeSurface(destW, srcH, before);
                        if (format == Format::RGB888) {
                            ASSERT_EQ(dest->mSurface->pitch % 16, 0);
                            const int first = x < 0 ? 0 : x;
                            startResidues.insert(PixelAddress(dest, first, 0) % 16);
                        }
                        SCOPED_TRACE(Describe(s));
                        EXPECT_EQ(DrawAndCompare(s, dest, src, before), 0);
                    }
                }
            }
        }
        if (format == Format::RGB888) {
            // The blits above start at every place of a 16-byte block.
            EXPECT_EQ(startResidues.size(), 4u);
        }
    }
}

// Every partial alpha 1..254 in one run, under tints whose alpha sits at the
// edges of A x ca / 255: the four-pixel forms must divide exactly.
TEST_F(NativeBlitSpanTest, EveryPartialAlphaUnderEveryTintAlphaFollowsTheRules)
{
    const int srcW = 254;
    std::vector<uint32_t> pixels;
    Lcg lcg{31};
    for (int row = 0; row < 3; ++row) {
        for (uint32_t a = 1; a <= 254; ++a) {
            const uint32_t alpha = row == 1 ? 255 - a : a;
            const uint32_t colour = row == 0 ? 0xFFFFFF : lcg.Next() & 0xFFFFFF;
            pixels.push_back((alpha << 24) | colour);
        }
    }
    for (Format format : {Format::RGB888, Format::BGR888}) {
        UseDisplay(format);
        const SatTables clamp = ClampTables(LayoutOf(format));
        SDLImage* src = MakeImage(srcW, 3, pixels);
        for (int ca : {255, 254, 200, 129, 128, 127, 3, 2, 1, 0}) {
            for (const Color& rgb : {Color(255, 128, 64), Color(255, 255, 254), Color(1, 0, 255)}) {
                for (bool mirror : {false, true}) {
                    Scene s;
                    s.format = format;
                    s.color = Color(rgb.mRed, rgb.mGreen, rgb.mBlue, ca);
                    s.mirror = mirror;
                    s.srcW = srcW;
                    s.srcH = 3;
                    s.src = &pixels;
                    s.rect = TRect<int>(0, 0, srcW, 3);
                    s.x = 1;
                    s.destW = srcW + 2;
                    s.destH = 3;
                    s.tables = &clamp;
                    SCOPED_TRACE(Describe(s));
                    EXPECT_EQ(Run(s, src, static_cast<uint32_t>(ca)), 0);
                }
            }
        }
        // No tint, and additive, over the same runs.
        for (int mode : {0, 1}) {
            Scene s;
            s.format = format;
            s.mode = mode;
            s.srcW = srcW;
            s.srcH = 3;
            s.src = &pixels;
            s.rect = TRect<int>(0, 0, srcW, 3);
            s.x = 2;
            s.destW = srcW + 4;
            s.destH = 3;
            s.tables = &clamp;
            SCOPED_TRACE(Describe(s));
            EXPECT_EQ(Run(s, src, 3), 0);
        }
    }
}

// ---- Additive blits through the display's saturation tables ----

// Edits of the 32-bit tables that the additive blit must follow: a cap
// below 255, and single entries changed in one channel only, below 255,
// above it and at the last entry.
struct TableEdit {
    const char* name;
    void (*apply)(SatTables&);
};

const TableEdit kTableEdits[] = {
    {"every channel capped at 200", CapAt200},
    {"every entry halved",
     [](SatTables& t) {
         for (auto& table : t.sat)
             for (uint32_t& v : table)
                 v /= 2;
     }},
    {"blue entry 300 only", [](SatTables& t) { t.sat[2][300] = 77; }},
    {"green entry 10 only", [](SatTables& t) { t.sat[1][10] = 11; }},
    {"red entry 510 only", [](SatTables& t) { t.sat[0][510] = 254; }},
    {"blue entry 0 only", [](SatTables& t) { t.sat[2][0] = 1; }},
};

// Opaque source pixels and destination values whose channel sums run
// through every table entry 0..510 of every channel, in one run per row
// (23 pixels: five blocks of four and three left over). `dest` is the
// destination surface, one pixel wider on the left than the source.
void SumSweep(std::vector<uint32_t>& src, std::vector<uint32_t>& dest, int srcW, int destW, int rows)
{
    src.assign(static_cast<size_t>(srcW * rows), 0);
    dest.assign(static_cast<size_t>(destW * rows), 0x12345678);
    for (int k = 0; k < srcW * rows; ++k) {
        uint32_t s = 0, d = 0x5A000000; // the destination's top byte must drop out
        for (int c = 0; c < 3; ++c) {
            const uint32_t sum = static_cast<uint32_t>(k + 170 * c) % 511;
            const uint32_t dc = sum / 2, sc = sum - dc;
            s |= sc << (16 - 8 * c);
            d |= dc << (16 - 8 * c);
        }
        src[static_cast<size_t>(k)] = 0xFF000000 | s;
        dest[static_cast<size_t>((k / srcW) * destW + 1 + k % srcW)] = d;
    }
}

TEST_F(NativeBlitSpanTest, AdditiveBlitFollowsPlainAndEditedSaturationTables)
{
    const int srcW = 23, rows = 23, destW = srcW + 3;
    std::vector<uint32_t> pixels, before;
    SumSweep(pixels, before, srcW, destW, rows);
    const PixelLayout l = LayoutOf(Format::RGB888);

    for (bool mirror : {false, true}) {
        for (const Color& color : {Color::White, kTintOpaque}) {
            // Plain clamping first, then each edit on a display of its own.
            std::vector<std::pair<std::string, SatTables>> cases = {{"plain clamp", ClampTables(l)}};
            for (const TableEdit& edit : kTableEdits) {
                SatTables t = ClampTables(l);
                edit.apply(t);
                cases.emplace_back(edit.name, t);
            }
            for (const auto& c : cases) {
                UseDisplay(Format::RGB888);
                InstallTables(mDisplay.get(), c.second);
                SDLImage* src = MakeImage(srcW, rows, pixels);
                Scene s;
                s.format = Format::RGB888;
                s.mode = 1;
                s.mirror = mirror;
                s.color = color;
                s.srcW = srcW;
                s.srcH = rows;
                s.src = &pixels;
                s.rect = TRect<int>(0, 0, srcW, rows);
                s.x = 1;
                s.destW = destW;
                s.destH = rows;
                s.tables = &c.second;
                SDLImage* dest = MakeSurface(destW, rows, before);
                SCOPED_TRACE(Describe(s) + " tables: " + c.first);
                EXPECT_EQ(DrawAndCompare(s, dest, src, before), 0);
            }
        }
    }
}

// The same display's tables edited between blits, and put back: each blit
// follows the tables as they are when it runs (nothing remembered from an
// earlier blit), narrow blits and runs broken by black pixels included.
TEST_F(NativeBlitSpanTest, AdditiveBlitFollowsTablesEditedBetweenBlits)
{
    UseDisplay(Format::RGB888);
    const PixelLayout l = LayoutOf(Format::RGB888);
    const std::vector<std::string> classes = ClassRows();
    const int srcW = 16, srcH = static_cast<int>(classes.size());
    const std::vector<uint32_t> pixels = PixelsOfClasses(classes, 13);
    SDLImage* src = MakeImage(srcW, srcH, pixels);
    const SatTables clamp = ClampTables(l);
    const SatTables capped = [&] {
        SatTables t = clamp;
        CapAt200(t);
        return t;
    }();

    int blit = 0;
    for (const SatTables* tables : {&clamp, &capped, &clamp, &capped}) {
        InstallTables(mDisplay.get(), *tables);
        for (int w : {1, 2, 3, 4, 5, 7, 9, 16}) {
            for (bool mirror : {false, true}) {
                Scene s;
                s.format = Format::RGB888;
                s.mode = 1;
                s.mirror = mirror;
                s.srcW = srcW;
                s.srcH = srcH;
                s.src = &pixels;
                s.rect = TRect<int>(srcW - w, 0, w, srcH);
                s.x = 3;
                s.destW = 24;
                s.destH = srcH;
                s.tables = tables;
                SCOPED_TRACE(Describe(s) + (tables == &clamp ? " plain tables" : " capped tables") + " blit " +
                             std::to_string(blit));
                EXPECT_EQ(Run(s, src, static_cast<uint32_t>(++blit)), 0);
            }
        }
    }
}
