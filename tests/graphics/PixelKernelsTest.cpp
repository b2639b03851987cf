// The vector span kernels against the plain ones: each kernel over random
// pixels of every length up to a few vectors, at odd starting offsets, and
// whole scenes drawn through the public drawing calls once per kernel form
// (software images and 32- and 16-bit display-format images; random images,
// clip rectangles reaching past the edges, odd widths, every draw mode,
// tints and fills). Every byte must be the plain form's.
#include <SDL.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/Matrix.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/SDLImage.h"
#include "framework/graphics/detail/BlendOps.h"
#include "framework/graphics/detail/PixelKernels.h"
#include "support/ChildProcessKit.h"
#include "support/NativeDisplayTestSupport.h"

using namespace Plix;
using namespace PlixTest;
namespace PK = Plix::PixelKernels;

namespace {

uint32_t Next(std::mt19937& rng)
{
    return static_cast<uint32_t>(rng());
}

// The vector forms this processor runs, with their names.
std::vector<std::pair<PK::Level, const PK::Table*>> VectorForms()
{
    std::vector<std::pair<PK::Level, const PK::Table*>> forms;
    if (PK::BestLevel() >= PK::kSSE2 && PK::SSE2Table())
        forms.push_back({PK::kSSE2, PK::SSE2Table()});
    if (PK::BestLevel() >= PK::kAVX2 && PK::AVX2Table())
        forms.push_back({PK::kAVX2, PK::AVX2Table()});
    if (PK::BestLevel() >= PK::kAVX512 && PK::AVX512Table())
        forms.push_back({PK::kAVX512, PK::AVX512Table()});
    return forms;
}

const char* LevelName(PK::Level level)
{
    switch (level) {
    case PK::kAVX512: return "AVX-512";
    case PK::kAVX2: return "AVX2";
    case PK::kSSE2: return "SSE2";
    default: return "plain";
    }
}

// A pixel whose alpha is often one of the classes the blitters treat apart.
uint32_t RandomPixel(std::mt19937& rng)
{
    uint32_t p = Next(rng);
    switch (Next(rng) % 5) {
    case 0: return p & 0x00FFFFFF;
    case 1: return p | 0xFF000000;
    case 2: return (p & 0x00FFFFFF) | ((1 + Next(rng) % 2) << 24) | (Next(rng) % 2 ? 0xFE000000 : 0);
    default: return p;
    }
}

// Runs of equal alpha class, as pictures have them, with random colours.
std::vector<uint32_t> RandomImage(std::mt19937& rng, size_t count)
{
    std::vector<uint32_t> pixels(count);
    size_t i = 0;
    while (i < count) {
        size_t run = 1 + Next(rng) % 12;
        uint32_t kind = Next(rng) % 4;
        for (size_t k = 0; k < run && i < count; ++k, ++i) {
            uint32_t colour = Next(rng) & 0x00FFFFFF;
            uint32_t alpha = kind == 0 ? 0 : (kind == 1 ? 255 : 1 + Next(rng) % 254);
            pixels[i] = (alpha << 24) | colour;
        }
    }
    return pixels;
}

PK::SoftTint RandomSoftTint(std::mt19937& rng, int which)
{
    switch (which) {
    case 0: return {true, 255, 255, 255, 255};
    case 1: return {false, 255, 255, 255, 255}; // white in value, not in name: still tinted
    case 2: return {false, Next(rng) % 256, Next(rng) % 256, Next(rng) % 256, 255};
    default: return {false, Next(rng) % 256, Next(rng) % 256, Next(rng) % 256, Next(rng) % 256};
    }
}

PK::NativeTint RandomNativeTint(std::mt19937& rng, int which)
{
    uint32_t ca = which == 0 ? 255 : Next(rng) % 256;
    return {ca * (Next(rng) % 256) / 255, ca * (Next(rng) % 256) / 255, ca * (Next(rng) % 256) / 255, ca};
}

const int kGuard = 9;     // untouched pixels around every span
// Above two steps of the widest form's 16-bit kernels (32 pixels a step),
// so that every form meets spans shorter than one vector, spans of whole
// vectors and spans with a last vector that overlaps the one before.
const int kMaxLength = 70;

// Runs kernel(table, destination, source, count) on copies of the same
// random data with the plain table and with `vector`, for every length and
// starting offset, and compares the whole buffers (guards included).
template <class D, class Kernel>
void CompareSpans(const PK::Table* vector, std::mt19937& rng, bool translucentDest, Kernel kernel,
                  const std::string& what)
{
    for (int length = 0; length <= kMaxLength; ++length) {
        for (int offset = 0; offset < 3; ++offset) {
            const size_t size = static_cast<size_t>(length + 2 * kGuard);
            std::vector<D> dest(size);
            std::vector<uint32_t> source(size);
            for (size_t i = 0; i < size; ++i) {
                uint32_t d = translucentDest ? RandomPixel(rng) : (Next(rng) | 0xFF000000);
                dest[i] = static_cast<D>(d);
                source[i] = RandomPixel(rng);
            }
            std::vector<D> plain = dest, vec = dest;
            const size_t at = static_cast<size_t>(kGuard - offset);
            kernel(PK::PlainTable(), plain.data() + at, source.data() + at, length);
            kernel(vector, vec.data() + at, source.data() + at, length);
            for (size_t i = 0; i < size; ++i) {
                if (plain[i] != vec[i]) {
                    ADD_FAILURE() << what << " length " << length << " offset " << offset << " pixel " << i
                                  << ": plain 0x" << std::hex << plain[i] << ", vector 0x" << vec[i] << " (dest 0x"
                                  << dest[i] << ", source 0x" << source[i] << ")";
                    return;
                }
            }
        }
    }
}

} // namespace

TEST(PixelKernels, TheBestFormIsInUseAndLowerOnesCanBeChosen)
{
    const PK::Level best = PK::BestLevel();
    EXPECT_EQ(PK::ActiveLevel(), best);
#if defined(__x86_64__)
    EXPECT_GE(best, PK::kSSE2) << "SSE2 is part of every x86-64 processor";
#endif
    EXPECT_EQ(PK::UseLevel(PK::kPlain), PK::kPlain);
    EXPECT_EQ(&PK::Active(), PK::PlainTable());
    // Every form up to the best one can be chosen, and is the active table then.
    for (const auto& form : VectorForms()) {
        EXPECT_EQ(PK::UseLevel(form.first), form.first) << LevelName(form.first);
        EXPECT_EQ(&PK::Active(), form.second) << LevelName(form.first);
    }
    // A form above the best one is not used: the best one is.
    EXPECT_EQ(PK::UseLevel(PK::kAVX512), best);
    EXPECT_EQ(PK::ActiveLevel(), best);
}

TEST(PixelKernels, TheAVX512FormIsUsedWhereTheProcessorHasIt)
{
#if defined(__x86_64__)
    const bool hasIt = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                       __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl");
    if (!PK::AVX512Table())
        GTEST_SKIP() << "this build has no AVX-512 form (configured with PLIX_AVX512=OFF or a compiler without it)";
    if (!hasIt)
        GTEST_SKIP() << "this processor has no AVX-512: its form is not run here";
    EXPECT_EQ(PK::BestLevel(), PK::kAVX512);
#else
    GTEST_SKIP() << "AVX-512 is an x86-64 form";
#endif
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLIX_TEST_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PLIX_TEST_UNDER_ASAN 1
#endif

// The wider forms' code must not run before the processor has been asked
// for it: their tables are constants, not made by code of their instruction
// set at start-up, which stops the program on a processor without it.
// Valgrind's processor has no AVX-512: under it this program must start and
// choose a lower form.
TEST(PixelKernels, AProcessorWithoutTheWidestFormStartsTheProgram)
{
#if defined(PLIX_TEST_UNDER_ASAN)
    GTEST_SKIP() << "the address sanitizer's program does not run under valgrind";
#else
    const char* const valgrind = "/usr/bin/valgrind";
    if (access(valgrind, X_OK) != 0)
        GTEST_SKIP() << "valgrind is not installed";
    char self[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(length, 0);
    const std::string log = testing::TempDir() + "pixel-kernels-valgrind.log";
    PlixTest::ChildProcess child;
    const std::string filter = "--gtest_filter=PixelKernels.TheBestFormIsInUseAndLowerOnesCanBeChosen";
    ASSERT_TRUE(child.Start(valgrind, {"--tool=none", self, filter}, log));
    const int status = child.WaitExit(120000);
    const std::string output = PlixTest::ReadTextFile(log);
    EXPECT_EQ(output.find("Unrecognised instruction"), std::string::npos) << output;
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
#endif
}

TEST(PixelKernels, EveryVectorKernelGivesThePlainBytes)
{
    typedef std::function<void(const PK::Table*, uint32_t*, const uint32_t*, int)> Kernel32;
    typedef std::function<void(const PK::Table*, uint16_t*, const uint32_t*, int)> Kernel16;
    std::mt19937 rng(20261213);
    for (const auto& form : VectorForms()) {
        for (int which = 0; which < 4; ++which) {
            const PK::SoftTint st = RandomSoftTint(rng, which);
            const PK::NativeTint nt = RandomNativeTint(rng, which % 2);
            // The resampling blits' rule: values of alpha 255 blended too.
            PK::NativeTint blended = nt;
            blended.mOpaqueForm = false;
            // Told that the destination is opaque (only compared over opaque ones).
            PK::SoftTint ontoOpaque = st;
            ontoOpaque.mOpaqueDest = true;
            const uint32_t q = Next(rng), a = Next(rng) % 255;
            const std::pair<const char*, Kernel32> kernels32[] = {
                {"Over", [&](const PK::Table* t, uint32_t* d, const uint32_t* s, int n) { t->mOver(d, s, n, st); }},
                {"Add", [&](const PK::Table* t, uint32_t* d, const uint32_t* s, int n) { t->mAdd(d, s, n, st); }},
                {"OverExact",
                 [&](const PK::Table* t, uint32_t* d, const uint32_t* s, int n) { t->mOverExact(d, s, n); }},
                {"OverEach", [&](const PK::Table* t, uint32_t* d, const uint32_t* s, int n) { t->mOverEach(d, s, n); }},
                {"OverOpaqueDest",
                 [&](const PK::Table* t, uint32_t* d, const uint32_t* s, int n) { t->mOverOpaqueDest(d, s, n); }},
                {"FillOver",
                 [&](const PK::Table* t, uint32_t* d, const uint32_t*, int n) { t->mFillOver(d, n, q, a); }},
                {"Fill8888",
                 [&](const PK::Table* t, uint32_t* d, const uint32_t*, int n) { t->mFill8888(d, n, 256 - a, q); }},
                {"Blend8888",
                 [&](const PK::Table* t, uint32_t* d, const uint32_t* s, int n) { t->mBlend8888(d, s, n); }},
                {"Tint8888",
                 [&](const PK::Table* t, uint32_t* d, const uint32_t* s, int n) { t->mTint8888(d, s, n, nt); }},
                {"Tint8888Blended",
                 [&](const PK::Table* t, uint32_t* d, const uint32_t* s, int n) { t->mTint8888(d, s, n, blended); }},
                {"AddSat8888",
                 [&](const PK::Table* t, uint32_t* d, const uint32_t* s, int n) { t->mAddSat8888(d, s, n); }},
                {"AddSatTint8888",
                 [&](const PK::Table* t, uint32_t* d, const uint32_t* s, int n) { t->mAddSatTint8888(d, s, n, nt); }},
            };
            const std::pair<const char*, Kernel16> kernels16[] = {
                {"Blend565", [&](const PK::Table* t, uint16_t* d, const uint32_t* s, int n) { t->mBlend565(d, s, n); }},
                {"Tint565",
                 [&](const PK::Table* t, uint16_t* d, const uint32_t* s, int n) { t->mTint565(d, s, n, nt); }},
                {"Tint565Blended",
                 [&](const PK::Table* t, uint16_t* d, const uint32_t* s, int n) { t->mTint565(d, s, n, blended); }},
                {"AddSat565",
                 [&](const PK::Table* t, uint16_t* d, const uint32_t* s, int n) { t->mAddSat565(d, s, n); }},
                {"AddSatTint565",
                 [&](const PK::Table* t, uint16_t* d, const uint32_t* s, int n) { t->mAddSatTint565(d, s, n, nt); }},
            };
            for (bool translucent : {false, true}) {
                const std::string what = std::string(LevelName(form.first)) + " tint " + std::to_string(which) +
                                         (translucent ? " translucent " : " opaque ");
                for (const auto& k : kernels32)
                    CompareSpans<uint32_t>(form.second, rng, translucent, k.second, what + k.first);
                if (!translucent)
                    CompareSpans<uint32_t>(
                        form.second, rng, false,
                        [&](const PK::Table* t, uint32_t* d, const uint32_t* s, int n) { t->mOver(d, s, n, ontoOpaque); },
                        what + "OverOntoOpaque");
                for (const auto& k : kernels16)
                    CompareSpans<uint16_t>(form.second, rng, translucent, k.second, what + k.first);
            }
        }
    }
}

// Each rows kernel of every vector form against the plain one over random
// rectangles: rows of random spans (empty ones, whole rows, spans shorter
// than a vector), destination rows a pitch apart with untouched pixels
// between them, every count of rows up to past the kernels' look-ahead.
TEST(PixelKernels, EveryRowsKernelGivesThePlainBytes)
{
    typedef std::function<void(const PK::Table*, const PK::Rows&)> RowsKernel;
    std::mt19937 rng(1213);
    for (const auto& form : VectorForms()) {
        for (int which = 0; which < 4; ++which) {
            const PK::SoftTint st = RandomSoftTint(rng, which);
            PK::SoftTint ontoOpaque = st; // the destinations here are opaque
            ontoOpaque.mOpaqueDest = true;
            const PK::NativeTint nt = RandomNativeTint(rng, which % 2);
            const std::pair<const char*, RowsKernel> kernels32[] = {
                {"OverOpaqueDestRows", [&](const PK::Table* t, const PK::Rows& r) { t->mOverOpaqueDestRows(r); }},
                {"OverRows", [&](const PK::Table* t, const PK::Rows& r) { t->mOverRows(r, st); }},
                {"OverRowsOntoOpaque", [&](const PK::Table* t, const PK::Rows& r) { t->mOverRows(r, ontoOpaque); }},
                {"AddRows", [&](const PK::Table* t, const PK::Rows& r) { t->mAddRows(r, st); }},
                {"Blend8888Rows", [&](const PK::Table* t, const PK::Rows& r) { t->mBlend8888Rows(r); }},
                {"Tint8888Rows", [&](const PK::Table* t, const PK::Rows& r) { t->mTint8888Rows(r, nt); }},
                {"AddSat8888Rows", [&](const PK::Table* t, const PK::Rows& r) { t->mAddSat8888Rows(r); }},
                {"AddSatTint8888Rows", [&](const PK::Table* t, const PK::Rows& r) { t->mAddSatTint8888Rows(r, nt); }},
            };
            const std::pair<const char*, RowsKernel> kernels16[] = {
                {"Blend565Rows", [&](const PK::Table* t, const PK::Rows& r) { t->mBlend565Rows(r); }},
                {"Tint565Rows", [&](const PK::Table* t, const PK::Rows& r) { t->mTint565Rows(r, nt); }},
                {"AddSat565Rows", [&](const PK::Table* t, const PK::Rows& r) { t->mAddSat565Rows(r); }},
                {"AddSatTint565Rows", [&](const PK::Table* t, const PK::Rows& r) { t->mAddSatTint565Rows(r, nt); }},
            };
            for (int count = 0; count <= 9; ++count) {
                const int width = 1 + static_cast<int>(Next(rng) % 70);
                const int pitchPixels = width + static_cast<int>(Next(rng) % 5);
                std::vector<PK::RowSpan> spans;
                for (int r = 0; r < count; ++r) {
                    const int a = static_cast<int>(Next(rng) % static_cast<uint32_t>(width + 1));
                    const int b = static_cast<int>(Next(rng) % static_cast<uint32_t>(width + 1));
                    spans.push_back(Next(rng) % 4 == 0 ? PK::RowSpan{0, width}
                                                       : PK::RowSpan{a < b ? a : b, a < b ? b : a});
                }
                const std::vector<uint32_t> source = RandomImage(rng, static_cast<size_t>(width * (count + 1)));
                std::vector<uint32_t> dest32(static_cast<size_t>(pitchPixels * (count + 1)));
                std::vector<uint16_t> dest16(dest32.size());
                for (size_t i = 0; i < dest32.size(); ++i) {
                    dest32[i] = Next(rng) | 0xFF000000;
                    dest16[i] = static_cast<uint16_t>(Next(rng));
                }
                const std::string what = std::string(LevelName(form.first)) + " tint " + std::to_string(which) +
                                         " rows " + std::to_string(count) + " width " + std::to_string(width) + " ";
                auto compare = [&](auto start, const std::pair<const char*, RowsKernel>& k) {
                    auto plain = start, vec = start;
                    typedef typename decltype(start)::value_type D;
                    const ptrdiff_t pitch = static_cast<ptrdiff_t>(pitchPixels * sizeof(D));
                    k.second(PK::PlainTable(), PK::Rows{plain.data(), pitch, source.data(), width, spans.data(), count});
                    k.second(form.second, PK::Rows{vec.data(), pitch, source.data(), width, spans.data(), count});
                    EXPECT_EQ(plain, vec) << what << k.first;
                    // Nothing outside the rows' spans is drawn.
                    for (size_t i = 0; i < start.size(); ++i) {
                        const int row = static_cast<int>(i) / pitchPixels, col = static_cast<int>(i) % pitchPixels;
                        if (row >= count || col < spans[static_cast<size_t>(row)].mFirst ||
                            col >= spans[static_cast<size_t>(row)].mEnd) {
                            ASSERT_EQ(vec[i], start[i]) << what << k.first << " pixel " << i;
                        }
                    }
                };
                for (const auto& k : kernels32)
                    compare(dest32, k);
                for (const auto& k : kernels16)
                    compare(dest16, k);
            }
        }
    }
}

// The end of a span less its transparent last pixels, against a walk of one
// pixel at a time: spans of every length up to a few vectors, every count of
// transparent last pixels, transparent pixels before them (which must not
// be trimmed past the last visible one), and every start.
TEST(PixelKernels, TrimmingTransparentEndsStopsAtTheLastVisiblePixel)
{
    std::mt19937 rng(77);
    for (int length = 0; length <= 40; ++length) {
        for (int tail = 0; tail <= length; ++tail) {
            std::vector<uint32_t> pixels(static_cast<size_t>(length));
            for (int i = 0; i < length; ++i) {
                const bool inTail = i >= length - tail;
                // Visible pixels of every alpha; inside, some transparent ones too.
                uint32_t a = inTail ? 0 : (Next(rng) % 3 == 0 ? 0 : 1 + Next(rng) % 255);
                if (!inTail && i == length - tail - 1)
                    a = 1 + Next(rng) % 255;
                pixels[static_cast<size_t>(i)] = (a << 24) | (Next(rng) & 0x00FFFFFF);
            }
            for (int first = 0; first <= length; ++first) {
                int expected = length;
                while (expected > first && (pixels[static_cast<size_t>(expected - 1)] >> 24) == 0)
                    --expected;
                ASSERT_EQ(BlendOps::TrimTransparentEnd(pixels.data(), first, length), expected)
                    << "length " << length << " tail " << tail << " first " << first;
            }
        }
    }
}

namespace {

// One drawing call of a scene.
struct Draw {
    int source; // index of the source image
    int x, y;
    TRect<int> rect;
    Color color;
    int mode;
    bool fill; // a FillRect of `rect` in `color` instead of a blit
};

const Color kColours[] = {Color::White, Color(255, 160, 64, 200), Color(90, 200, 255, 255), Color(128, 128, 128, 255),
                          Color(255, 255, 254, 255), Color(30, 40, 50, 17)};

std::vector<Draw> RandomScene(std::mt19937& rng, int sources, int destW, int destH)
{
    std::vector<Draw> draws;
    for (int i = 0; i < 40; ++i) {
        Draw d;
        d.source = static_cast<int>(Next(rng) % static_cast<uint32_t>(sources));
        d.x = static_cast<int>(Next(rng) % static_cast<uint32_t>(destW + 20)) - 10;
        d.y = static_cast<int>(Next(rng) % static_cast<uint32_t>(destH + 20)) - 10;
        // Source rectangles may reach past the source's edges: the blit cuts them.
        d.rect = TRect<int>(static_cast<int>(Next(rng) % 9) - 3, static_cast<int>(Next(rng) % 9) - 3,
                            1 + static_cast<int>(Next(rng) % 40), 1 + static_cast<int>(Next(rng) % 30));
        d.color = kColours[Next(rng) % (sizeof(kColours) / sizeof(kColours[0]))];
        d.mode = static_cast<int>(Next(rng) % 2);
        d.fill = Next(rng) % 8 == 0;
        draws.push_back(d);
    }
    return draws;
}

struct SceneSources {
    std::vector<std::vector<uint32_t>> pixels;
    std::vector<std::pair<int, int>> sizes;
};

SceneSources RandomSources(std::mt19937& rng)
{
    SceneSources s;
    for (int i = 0; i < 4; ++i) {
        int w = 1 + static_cast<int>(Next(rng) % 37), h = 1 + static_cast<int>(Next(rng) % 23);
        s.sizes.push_back({w, h});
        s.pixels.push_back(RandomImage(rng, static_cast<size_t>(w * h)));
    }
    // An opaque one too: drawn by copying.
    s.sizes.push_back({33, 17});
    std::vector<uint32_t> opaque(33 * 17);
    for (uint32_t& p : opaque)
        p = Next(rng) | 0xFF000000;
    s.pixels.push_back(opaque);
    return s;
}

template <class Image> void Play(Image* dest, const std::vector<std::unique_ptr<Image>>& sources,
                                 const std::vector<Draw>& draws)
{
    for (const Draw& d : draws) {
        if (d.fill)
            dest->FillRect(TRect<int>(d.x, d.y, d.rect.mWidth, d.rect.mHeight), d.color, 0);
        else
            dest->Blt(sources[static_cast<size_t>(d.source)].get(), d.x, d.y, d.rect, d.color, d.mode);
    }
}

// One resampling drawing call: a stretch (nearest samples or filtered,
// mirrored or not), a rotation, a fractional position or a matrix.
enum class Resample { Nearest, Filtered, Rotated, Fractional, Matrix };

struct ResampleDraw {
    Resample kind;
    int source;
    TRect<int> rect; // source rectangle
    TRect<int> dest; // stretch target
    TRect<int> clip;
    Color color;
    int mode;
    bool mirror;
    float x, y;
    double angle;
    float centerX, centerY;
    bool blend; // filtered matrix samples
};

int Below(std::mt19937& rng, int n)
{
    return static_cast<int>(Next(rng) % static_cast<uint32_t>(n));
}

std::vector<ResampleDraw> RandomResampledScene(std::mt19937& rng, const SceneSources& sources, int destW, int destH)
{
    const double kPi = 3.14159265358979323846;
    const double angles[] = {0.0, kPi / 2, kPi, 0.3, -1.1, 2.5};
    std::vector<ResampleDraw> draws;
    for (int i = 0; i < 30; ++i) {
        ResampleDraw d;
        d.kind = static_cast<Resample>(Below(rng, 5));
        d.source = Below(rng, static_cast<int>(sources.sizes.size()));
        const int sw = sources.sizes[static_cast<size_t>(d.source)].first;
        const int sh = sources.sizes[static_cast<size_t>(d.source)].second;
        // Rotations take rectangles inside the source; stretches may reach past its edges.
        if (d.kind == Resample::Nearest || d.kind == Resample::Filtered) {
            d.rect = TRect<int>(Below(rng, sw + 4) - 2, Below(rng, sh + 4) - 2, 1 + Below(rng, sw + 2),
                                1 + Below(rng, sh + 2));
        } else {
            const int rx = Below(rng, sw), ry = Below(rng, sh);
            d.rect = TRect<int>(rx, ry, 1 + Below(rng, sw - rx), 1 + Below(rng, sh - ry));
        }
        // Scales from a fifth to four times, odd widths among them.
        d.dest = TRect<int>(Below(rng, destW + 20) - 10, Below(rng, destH + 20) - 10,
                            1 + Below(rng, 4 * d.rect.mWidth + 6), 1 + Below(rng, 4 * d.rect.mHeight + 6));
        d.clip = Below(rng, 3) == 0 ? TRect<int>(-5, -5, destW + 10, destH + 10)
                                    : TRect<int>(Below(rng, destW) - 4, Below(rng, destH) - 4, 4 + Below(rng, destW),
                                                 4 + Below(rng, destH));
        d.color = kColours[static_cast<size_t>(Below(rng, static_cast<int>(sizeof(kColours) / sizeof(kColours[0]))))];
        d.mode = Below(rng, 2);
        d.mirror = Below(rng, 3) == 0;
        d.x = static_cast<float>(Below(rng, destW + 20) - 10) + static_cast<float>(Below(rng, 8)) / 8.0f;
        d.y = static_cast<float>(Below(rng, destH + 20) - 10) + static_cast<float>(Below(rng, 8)) / 8.0f;
        d.angle = Below(rng, 2) == 0 ? angles[Below(rng, 6)] : (Next(rng) % 6283) / 1000.0;
        d.centerX = static_cast<float>(Below(rng, d.rect.mWidth + 1));
        d.centerY = static_cast<float>(Below(rng, d.rect.mHeight + 1));
        d.blend = Below(rng, 2) == 0;
        draws.push_back(d);
    }
    return draws;
}

template <class Image>
void Play(Image* dest, const std::vector<std::unique_ptr<Image>>& sources, const std::vector<ResampleDraw>& draws)
{
    for (const ResampleDraw& d : draws) {
        Plix::Image* src = sources[static_cast<size_t>(d.source)].get();
        switch (d.kind) {
        case Resample::Nearest:
        case Resample::Filtered: {
            const bool fast = d.kind == Resample::Nearest;
            if (d.mirror)
                dest->StretchBltMirror(src, d.dest, d.rect, d.clip, d.color, d.mode, fast);
            else
                dest->StretchBlt(src, d.dest, d.rect, d.clip, d.color, d.mode, fast);
            break;
        }
        case Resample::Rotated:
            dest->BltRotated(src, d.x, d.y, d.rect, d.clip, d.color, d.mode, d.angle, d.centerX, d.centerY);
            break;
        case Resample::Fractional: dest->BltF(src, d.x, d.y, d.rect, d.clip, d.color, d.mode); break;
        case Resample::Matrix: {
            PlixMatrix3 m;
            const double scale = 0.5 + d.centerX / 8.0;
            m.m[0][0] = static_cast<float>(std::cos(d.angle) * scale);
            m.m[0][1] = static_cast<float>(-std::sin(d.angle) * scale);
            m.m[1][0] = static_cast<float>(std::sin(d.angle));
            m.m[1][1] = static_cast<float>(std::cos(d.angle));
            m.m[0][2] = 0.25f;
            m.m[1][2] = -0.5f;
            m.m[2][0] = m.m[2][1] = 0.0f;
            m.m[2][2] = 1.0f;
            dest->BltMatrix(src, d.x, d.y, m, d.clip, d.color, d.mode, d.rect, d.blend);
            break;
        }
        }
    }
}

int CountDifferences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, const std::string& what)
{
    int differences = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i] && ++differences <= 3)
            ADD_FAILURE() << what << ": pixel " << i << " plain 0x" << std::hex << a[i] << ", vector 0x" << b[i];
    return differences + static_cast<int>(a.size() != b.size());
}

std::vector<Draw> RandomBlitScene(std::mt19937& rng, const SceneSources& sources, int destW, int destH)
{
    return RandomScene(rng, static_cast<int>(sources.pixels.size()), destW, destH);
}

class PixelKernelsSceneTest : public DisplayFixture {
protected:
    void TearDown() override
    {
        PK::UseLevel(PK::BestLevel());
        DisplayFixture::TearDown();
    }

    // The software image's pixels after the scene, drawn with the given form.
    template <class Draws>
    std::vector<uint32_t> SoftwareScene(PK::Level level, const SceneSources& s, const std::vector<uint32_t>& start,
                                        int w, int h, const Draws& draws)
    {
        PK::UseLevel(level);
        std::vector<std::unique_ptr<MemoryImage>> sources;
        for (size_t i = 0; i < s.pixels.size(); ++i) {
            sources.emplace_back(new MemoryImage(nullptr));
            sources.back()->SetBits(s.pixels[i].data(), s.sizes[i].first, s.sizes[i].second, true);
        }
        MemoryImage dest(nullptr);
        dest.SetBits(start.data(), w, h, true);
        Play(&dest, sources, draws);
        const uint32_t* bits = dest.GetBits();
        return std::vector<uint32_t>(bits, bits + static_cast<size_t>(w * h));
    }

    // The surface values of a display-format image after the scene.
    template <class Draws>
    std::vector<uint32_t> DisplayScene(PK::Level level, const SceneSources& s, const std::vector<uint32_t>& start,
                                       int w, int h, const Draws& draws)
    {
        PK::UseLevel(level);
        std::vector<std::unique_ptr<SDLImage>> sources;
        for (size_t i = 0; i < s.pixels.size(); ++i) {
            sources.emplace_back(new SDLImage(mDisplay.get()));
            sources.back()->SetBits(s.pixels[i].data(), s.sizes[i].first, s.sizes[i].second, true);
        }
        SDLImage* dest = MakeImage(w, h, start);
        EXPECT_TRUE(dest->GenerateDDSurface());
        Play(dest, sources, draws);
        std::vector<uint32_t> out;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.push_back(SurfacePixel(dest, x, y));
        return out;
    }

    // Random scenes made by makeDraws(rng, sources, width, height), drawn
    // onto software images by the plain form and by every vector form;
    // every pixel must match. Even scenes have opaque destinations (the
    // copying paths), odd ones translucent ones (the general paths).
    template <class MakeDraws>
    void CompareSoftwareScenes(uint32_t seed, int scenes, MakeDraws makeDraws, const std::string& name)
    {
        std::mt19937 rng(seed);
        for (int scene = 0; scene < scenes; ++scene) {
            const int w = 20 + Below(rng, 61), h = 10 + Below(rng, 31);
            const SceneSources sources = RandomSources(rng);
            std::vector<uint32_t> start(static_cast<size_t>(w * h));
            for (uint32_t& p : start)
                p = scene % 2 == 0 ? (Next(rng) | 0xFF000000) : RandomPixel(rng);
            const auto draws = makeDraws(rng, sources, w, h);
            const std::vector<uint32_t> plain = SoftwareScene(PK::kPlain, sources, start, w, h, draws);
            EXPECT_NE(plain, start) << "the scene draws something";
            for (const auto& form : VectorForms())
                EXPECT_EQ(
                    CountDifferences(plain, SoftwareScene(form.first, sources, start, w, h, draws),
                                     std::string(LevelName(form.first)) + " " + name + " " + std::to_string(scene)),
                    0);
        }
    }

    // The same onto display-format images of every layout, six scenes each.
    template <class MakeDraws> void CompareDisplayScenes(uint32_t seed, MakeDraws makeDraws, const std::string& name)
    {
        std::mt19937 rng(seed);
        for (Format format : {Format::RGB888, Format::RGB565, Format::BGR888, Format::RGB555}) {
            UseDisplay(format);
            for (int scene = 0; scene < 6; ++scene) {
                const int w = 20 + Below(rng, 61), h = 10 + Below(rng, 31);
                const SceneSources sources = RandomSources(rng);
                std::vector<uint32_t> start(static_cast<size_t>(w * h));
                for (uint32_t& p : start)
                    p = Next(rng) | 0xFF000000;
                const auto draws = makeDraws(rng, sources, w, h);
                const std::vector<uint32_t> plain = DisplayScene(PK::kPlain, sources, start, w, h, draws);
                EXPECT_NE(plain, start) << "the scene draws something";
                for (const auto& form : VectorForms())
                    EXPECT_EQ(CountDifferences(plain, DisplayScene(form.first, sources, start, w, h, draws),
                                               std::string(FormatName(format)) + " " + LevelName(form.first) + " " +
                                                   name + " " + std::to_string(scene)),
                              0);
            }
        }
    }
};

} // namespace

TEST_F(PixelKernelsSceneTest, SoftwareImageScenesMatchThePlainForm)
{
    CompareSoftwareScenes(7, 12, RandomBlitScene, "scene");
}

TEST_F(PixelKernelsSceneTest, DisplayScenesMatchThePlainForm)
{
    CompareDisplayScenes(11, RandomBlitScene, "scene");
}

TEST_F(PixelKernelsSceneTest, ResampledSoftwareImageScenesMatchThePlainForm)
{
    CompareSoftwareScenes(29, 10, RandomResampledScene, "resampled scene");
}

TEST_F(PixelKernelsSceneTest, ResampledDisplayScenesMatchThePlainForm)
{
    CompareDisplayScenes(31, RandomResampledScene, "resampled scene");
}
