// One full game frame drawn by the software paths, against SDL's own blitter
// drawing the same pixels, and against a plain copy of the frame's bytes
// (1.92 MB of 32-bit pixels, half that for the 16-bit frames):
//   - an opaque 800x600 background,
//   - 60 sprites of 64x64 with soft alpha edges (40 plain, 10 tinted, 5
//     additive, 5 additive and tinted, as the game's coloured sparkles are),
//   - four lines of text in a bitmap font made here (two white, two coloured).
// Ours: into a 32-bit software image, and into display-format images of
// 32 bits (8888) and 16 bits (565) whose sprites and glyphs are display-format
// images too. The text goes through the drawing context and the font.
// SDL: the same frame with SDL_BlitSurface and per-pixel-alpha ARGB surfaces
// into a surface of 32 or 16 bits. SDL 1.2 has neither tinting nor additive
// blits: its tinted sprites and coloured glyphs are surfaces coloured
// beforehand, and its additive sprites are plain alpha blits.
// Ours is run with every form of the span kernels this processor has (the
// best one under the plain names, the others named by their form). The
// _InTurns runs give the best form's frames against the 32-bit copy taken in
// turns with it (frame_per_copy), the figure that holds on a busy machine.
#include "BenchRatio.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/AppGraphicsServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageFont.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/SDLImage.h"
#include "framework/graphics/detail/PixelKernels.h"

namespace {

const int kFrameWidth = 800;
const int kFrameHeight = 600;
const int kSprite = 64;
const int kSprites = 60;

// ---- The scene's pixels ----

std::vector<uint32_t> BackgroundPixels()
{
    std::vector<uint32_t> pixels(static_cast<size_t>(kFrameWidth) * kFrameHeight);
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x)
            pixels[static_cast<size_t>(y) * kFrameWidth + x] =
                0xFF000000 | (static_cast<uint32_t>(x * 255 / kFrameWidth) << 16) |
                (static_cast<uint32_t>(y * 255 / kFrameHeight) << 8) | 0x40;
    return pixels;
}

// A disc: opaque inside, a soft ramp of a few pixels at its rim, transparent corners.
std::vector<uint32_t> SpritePixels(uint32_t rgb)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(kSprite) * kSprite);
    for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) {
            double dx = x + 0.5 - kSprite / 2.0, dy = y + 0.5 - kSprite / 2.0;
            double edge = (kSprite / 2.0 - std::sqrt(dx * dx + dy * dy)) / 4.0;
            double alpha = edge <= 0 ? 0.0 : (edge >= 1 ? 1.0 : edge);
            pixels[static_cast<size_t>(y) * kSprite + x] = (static_cast<uint32_t>(alpha * 255.0) << 24) | rgb;
        }
    return pixels;
}

const uint32_t kSpriteRGB = 0x3080E0;

struct Placement {
    int x, y;
};

std::vector<Placement> Placements()
{
    std::vector<Placement> places;
    uint32_t seed = 12345;
    for (int i = 0; i < kSprites; ++i) {
        seed = seed * 1103515245u + 12345u;
        int x = static_cast<int>((seed >> 8) % (kFrameWidth - kSprite));
        seed = seed * 1103515245u + 12345u;
        int y = static_cast<int>((seed >> 8) % (kFrameHeight - kSprite));
        places.push_back({x, y});
    }
    return places;
}

// Sprite i: 0-39 plain, 40-49 tinted, 50-54 additive, 55-59 additive and tinted.
enum SpriteKind { Plain, Tinted, Additive, TintedAdditive };
SpriteKind KindOf(int i)
{
    return i < 40 ? Plain : (i < 50 ? Tinted : (i < 55 ? Additive : TintedAdditive));
}

const Plix::Color kTint(255, 160, 64, 200);

// The colour SDL's tinted sprite is given beforehand: each channel multiplied
// by the tint's component (alpha by the tint's alpha).
uint32_t TintedPixel(uint32_t argb, const Plix::Color& c)
{
    uint32_t a = (argb >> 24) * static_cast<uint32_t>(c.mAlpha) / 255;
    uint32_t r = ((argb >> 16) & 0xFF) * static_cast<uint32_t>(c.mRed) >> 8;
    uint32_t g = ((argb >> 8) & 0xFF) * static_cast<uint32_t>(c.mGreen) >> 8;
    uint32_t b = (argb & 0xFF) * static_cast<uint32_t>(c.mBlue) >> 8;
    return a << 24 | r << 16 | g << 8 | b;
}

std::vector<uint32_t> TintedPixels(std::vector<uint32_t> pixels, const Plix::Color& c)
{
    for (uint32_t& p : pixels)
        p = TintedPixel(p, c);
    return pixels;
}

// ---- The font: white glyphs side by side, each a 5x7 grid of 2x2 dots
// drawn from a hash of the character, with a faint fringe round the dots ----

const char kGlyphChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,:!?'-$";
const int kGlyphCount = static_cast<int>(sizeof(kGlyphChars)) - 1;
const int kGlyphWidth = 12;
const int kGlyphHeight = 18;
const int kGlyphAscent = 15;

bool GlyphDot(int glyph, int col, int row)
{
    uint32_t h = static_cast<uint32_t>(glyph + 1) * 2654435761u;
    h ^= static_cast<uint32_t>(col * 7 + row * 131) * 40503u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return (h & 3) != 0;
}

std::vector<uint32_t> GlyphSheetPixels()
{
    const int width = kGlyphWidth * kGlyphCount;
    std::vector<uint32_t> alpha(static_cast<size_t>(width) * kGlyphHeight, 0);
    auto at = [&](int x, int y) -> uint32_t& { return alpha[static_cast<size_t>(y) * width + x]; };
    for (int g = 0; g < kGlyphCount; ++g)
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col) {
                if (!GlyphDot(g, col, row))
                    continue;
                int x0 = g * kGlyphWidth + 1 + col * 2, y0 = 1 + row * 2;
                for (int y = y0 - 1; y <= y0 + 2; ++y)
                    for (int x = x0 - 1; x <= x0 + 2; ++x) {
                        bool inside = x >= x0 && x < x0 + 2 && y >= y0 && y < y0 + 2;
                        uint32_t a = inside ? 255 : 90;
                        if (at(x, y) < a)
                            at(x, y) = a;
                    }
            }
    for (uint32_t& p : alpha)
        p = p << 24 | 0xFFFFFF;
    return alpha;
}

// The legacy width file of the glyph sheet: space width and ascent, then each glyph and its width.
std::string GlyphWidthsText()
{
    std::string text = std::to_string(kGlyphWidth / 2) + " " + std::to_string(kGlyphAscent) + "\n";
    for (int g = 0; g < kGlyphCount; ++g)
        text += std::string(1, kGlyphChars[g]) + " " + std::to_string(kGlyphWidth) + "\n";
    return text;
}

struct TextLine {
    int x, y; // baseline
    const char* text;
    Plix::Color color;
};

const TextLine kTextLines[] = {
    {16, 24, "Order up! Two burgers, fries and a shake.", Plix::Color::White},
    {16, 46, "Score: 12,450   Tips: $38   Day 7 - 1:25 left", Plix::Color(255, 230, 80, 255)},
    {16, 560, "Table 4 is waiting: seat them quickly!", Plix::Color::White},
    {16, 582, "Combo x3 - keep the line moving.", Plix::Color(150, 200, 255, 255)},
};

// A font read from the glyph sheet image (not owned) through a width file
// written for the occasion.
std::unique_ptr<Plix::ImageFont> MakeFont(Plix::Image* glyphSheet)
{
    char path[] = "/tmp/plix-frame-font-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0)
        return nullptr;
    std::string text = GlyphWidthsText();
    bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    std::unique_ptr<Plix::ImageFont> font;
    if (written)
        font.reset(new Plix::ImageFont(glyphSheet, path));
    unlink(path);
    return font;
}

// ---- Our frames ----

// Draws the scene into frame: the sources may be software or display-format images.
struct OurScene {
    Plix::MemoryImage* mFrame = nullptr;
    Plix::MemoryImage* mBackground = nullptr;
    Plix::MemoryImage* mSprite = nullptr;
    std::unique_ptr<Plix::ImageFont> mFont;
    std::vector<Placement> mPlaces = Placements();

    void Compose()
    {
        mFrame->Blt(mBackground, 0, 0, Plix::TRect<int>(0, 0, kFrameWidth, kFrameHeight), Plix::Color::White, 0);
        Plix::TRect<int> spriteRect(0, 0, kSprite, kSprite);
        for (int i = 0; i < kSprites; ++i) {
            const Placement& p = mPlaces[static_cast<size_t>(i)];
            switch (KindOf(i)) {
            case Plain: mFrame->Blt(mSprite, p.x, p.y, spriteRect, Plix::Color::White, 0); break;
            case Tinted: mFrame->Blt(mSprite, p.x, p.y, spriteRect, kTint, 0); break;
            case Additive: mFrame->Blt(mSprite, p.x, p.y, spriteRect, Plix::Color::White, 1); break;
            case TintedAdditive: mFrame->Blt(mSprite, p.x, p.y, spriteRect, kTint, 1); break;
            }
        }
        Plix::Graphics g(mFrame);
        g.SetFont(mFont.get());
        for (const TextLine& line : kTextLines) {
            g.SetColor(line.color);
            g.DrawString(line.text, line.x, line.y);
        }
    }
};

struct SoftwareFrame {
    std::unique_ptr<Plix::MemoryImage> mBackground, mFrame, mSprite, mGlyphs;
    OurScene mScene;

    SoftwareFrame()
    {
        std::vector<uint32_t> background = BackgroundPixels();
        mBackground.reset(new Plix::MemoryImage(nullptr));
        mBackground->SetBits(background.data(), kFrameWidth, kFrameHeight, true);
        mFrame.reset(new Plix::MemoryImage(nullptr));
        mFrame->SetBits(background.data(), kFrameWidth, kFrameHeight, true);
        std::vector<uint32_t> sprite = SpritePixels(kSpriteRGB);
        mSprite.reset(new Plix::MemoryImage(nullptr));
        mSprite->SetBits(sprite.data(), kSprite, kSprite, true);
        std::vector<uint32_t> glyphs = GlyphSheetPixels();
        mGlyphs.reset(new Plix::MemoryImage(nullptr));
        mGlyphs->SetBits(glyphs.data(), kGlyphWidth * kGlyphCount, kGlyphHeight, true);
        mScene.mFrame = mFrame.get();
        mScene.mBackground = mBackground.get();
        mScene.mSprite = mSprite.get();
        mScene.mFont = MakeFont(mGlyphs.get());
    }
};

class BenchDisplay : public Plix::NativeDisplay {
public:
    Plix::NativeImage* GetScreenImage() override { return nullptr; }
};

// Display-format images of a 32-bit (wide) or 16-bit 565 display, whose
// image services stay installed while it lives.
struct DisplayFrame {
    BenchDisplay mDisplay;
    Plix::AppGraphicsServices mServices;
    std::unique_ptr<Plix::SDLImage> mBackground, mFrame, mSprite, mGlyphs;
    OurScene mScene;

    explicit DisplayFrame(bool wide)
    {
        if (wide)
            mDisplay.SetPixelFormat(32, 0xFF0000, 0xFF00, 0xFF, 16, 8, 0);
        else
            mDisplay.SetPixelFormat(16, 0xF800, 0x7E0, 0x1F, 11, 5, 0);
        mDisplay.PostInit();
        mServices.mDisplay = &mDisplay;
        Plix::SetGraphicsServices(&mServices);
        std::vector<uint32_t> background = BackgroundPixels();
        mBackground.reset(new Plix::SDLImage(&mDisplay));
        mBackground->SetBits(background.data(), kFrameWidth, kFrameHeight, true);
        mBackground->GenerateDDSurface();
        mFrame.reset(new Plix::SDLImage(&mDisplay));
        mFrame->SetBits(background.data(), kFrameWidth, kFrameHeight, true);
        mFrame->GenerateDDSurface();
        std::vector<uint32_t> sprite = SpritePixels(kSpriteRGB);
        mSprite.reset(new Plix::SDLImage(&mDisplay));
        mSprite->SetBits(sprite.data(), kSprite, kSprite, true);
        std::vector<uint32_t> glyphs = GlyphSheetPixels();
        mGlyphs.reset(new Plix::SDLImage(&mDisplay));
        mGlyphs->SetBits(glyphs.data(), kGlyphWidth * kGlyphCount, kGlyphHeight, true);
        mScene.mFrame = mFrame.get();
        mScene.mBackground = mBackground.get();
        mScene.mSprite = mSprite.get();
        mScene.mFont = MakeFont(mGlyphs.get());
    }
    ~DisplayFrame()
    {
        mScene.mFont.reset();
        mGlyphs.reset();
        mSprite.reset();
        mFrame.reset();
        mBackground.reset();
        Plix::SetGraphicsServices(nullptr);
    }
};

// ---- SDL's frame ----

// A 32-bit surface of the pixels; with alpha it blends by its per-pixel alpha.
SDL_Surface* ArgbSurface(const std::vector<uint32_t>& pixels, int width, int height, bool alpha)
{
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0x00FF0000, 0x0000FF00, 0x000000FF,
                                                alpha ? 0xFF000000 : 0);
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<char*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                    pixels.data() + static_cast<size_t>(y) * width, static_cast<size_t>(width) * 4);
    SDL_UnlockSurface(surface);
    if (alpha)
        SDL_SetAlpha(surface, SDL_SRCALPHA, 255);
    return surface;
}

// One glyph blit of SDL's text: the sheet (by colour index) and the rectangles.
struct GlyphBlit {
    size_t mSheet;
    SDL_Rect mFrom;
    SDL_Rect mTo;
};

struct SDLFrame {
    SDL_Surface* mBackground = nullptr;
    SDL_Surface* mFrame = nullptr;
    SDL_Surface* mSprite = nullptr;
    SDL_Surface* mTinted = nullptr;
    std::vector<SDL_Surface*> mSheets; // the glyph sheet in each line's colour
    std::vector<GlyphBlit> mGlyphs;
    std::vector<Placement> mPlaces = Placements();

    explicit SDLFrame(bool wide)
    {
        std::vector<uint32_t> background = BackgroundPixels();
        SDL_Surface* source = ArgbSurface(background, kFrameWidth, kFrameHeight, false);
        mBackground =
            wide ? SDL_CreateRGBSurface(SDL_SWSURFACE, kFrameWidth, kFrameHeight, 32, 0xFF0000, 0xFF00, 0xFF, 0)
                 : SDL_CreateRGBSurface(SDL_SWSURFACE, kFrameWidth, kFrameHeight, 16, 0xF800, 0x7E0, 0x1F, 0);
        mFrame =
            SDL_CreateRGBSurface(SDL_SWSURFACE, kFrameWidth, kFrameHeight, mBackground->format->BitsPerPixel,
                                 mBackground->format->Rmask, mBackground->format->Gmask, mBackground->format->Bmask, 0);
        SDL_BlitSurface(source, nullptr, mBackground, nullptr);
        SDL_BlitSurface(source, nullptr, mFrame, nullptr);
        SDL_FreeSurface(source);
        std::vector<uint32_t> sprite = SpritePixels(kSpriteRGB);
        mSprite = ArgbSurface(sprite, kSprite, kSprite, true);
        mTinted = ArgbSurface(TintedPixels(sprite, kTint), kSprite, kSprite, true);

        // The glyphs land where our font puts them: the font measures the lines.
        std::vector<uint32_t> sheet = GlyphSheetPixels();
        std::unique_ptr<Plix::MemoryImage> sheetImage(new Plix::MemoryImage(nullptr));
        sheetImage->SetBits(sheet.data(), kGlyphWidth * kGlyphCount, kGlyphHeight, true);
        std::unique_ptr<Plix::ImageFont> font = MakeFont(sheetImage.get());
        for (const TextLine& line : kTextLines) {
            mSheets.push_back(
                ArgbSurface(TintedPixels(sheet, line.color), kGlyphWidth * kGlyphCount, kGlyphHeight, true));
            if (!font || font->mActiveLayerList.empty())
                continue;
            std::list<Plix::TRect<int>> drawn;
            font->DrawStringEx(nullptr, line.x, line.y, line.text, line.color, nullptr, &drawn, nullptr);
            const Plix::ActiveFontLayer& layer = font->mActiveLayerList.front();
            auto rect = drawn.begin();
            for (const char* c = line.text; *c && rect != drawn.end(); ++c, ++rect) {
                unsigned char mapped = font->mFontData->mCharMap[static_cast<unsigned char>(*c)];
                const Plix::TRect<int>& from = layer.mScaledCharImageRects[mapped];
                if (from.mWidth <= 0 || from.mHeight <= 0)
                    continue;
                mGlyphs.push_back({mSheets.size() - 1,
                                   {static_cast<Sint16>(from.mX), static_cast<Sint16>(from.mY),
                                    static_cast<Uint16>(from.mWidth), static_cast<Uint16>(from.mHeight)},
                                   {static_cast<Sint16>(rect->mX), static_cast<Sint16>(rect->mY), 0, 0}});
            }
        }
    }
    ~SDLFrame()
    {
        for (SDL_Surface* s : mSheets)
            SDL_FreeSurface(s);
        SDL_FreeSurface(mBackground);
        SDL_FreeSurface(mFrame);
        SDL_FreeSurface(mSprite);
        SDL_FreeSurface(mTinted);
    }

    void Compose()
    {
        SDL_BlitSurface(mBackground, nullptr, mFrame, nullptr);
        for (int i = 0; i < kSprites; ++i) {
            const Placement& p = mPlaces[static_cast<size_t>(i)];
            SDL_Rect dest = {static_cast<Sint16>(p.x), static_cast<Sint16>(p.y), 0, 0};
            const SpriteKind kind = KindOf(i);
            SDL_BlitSurface(kind == Tinted || kind == TintedAdditive ? mTinted : mSprite, nullptr, mFrame, &dest);
        }
        for (GlyphBlit& g : mGlyphs) {
            SDL_Rect to = g.mTo; // SDL writes the clipped size back
            SDL_BlitSurface(mSheets[g.mSheet], &g.mFrom, mFrame, &to);
        }
    }
};

// ---- The benchmarks ----

template <class Frame> void Run(benchmark::State& state, Frame& frame, void* pixels)
{
    for (auto _ : state) {
        frame.Compose();
        benchmark::DoNotOptimize(pixels);
        benchmark::ClobberMemory();
    }
}

// Runs ours with the given form of the span kernels, then goes back to the best one.
class KernelForm {
public:
    explicit KernelForm(Plix::PixelKernels::Level level) { Plix::PixelKernels::UseLevel(level); }
    ~KernelForm() { Plix::PixelKernels::UseLevel(Plix::PixelKernels::BestLevel()); }
    KernelForm(const KernelForm&) = delete;
    KernelForm& operator=(const KernelForm&) = delete;
};

void MemoryImageFrame(benchmark::State& state, Plix::PixelKernels::Level level)
{
    KernelForm form(level);
    SoftwareFrame frame;
    Run(state, frame.mScene, frame.mFrame->mBits);
}

void DisplayFrame8888(benchmark::State& state, Plix::PixelKernels::Level level)
{
    KernelForm form(level);
    DisplayFrame frame(true);
    Run(state, frame.mScene, frame.mFrame->mSurface->pixels);
}

void DisplayFrame565(benchmark::State& state, Plix::PixelKernels::Level level)
{
    KernelForm form(level);
    DisplayFrame frame(false);
    Run(state, frame.mScene, frame.mFrame->mSurface->pixels);
}

void BM_SDLFrame8888(benchmark::State& state)
{
    SDLFrame frame(true);
    Run(state, frame, frame.mFrame->pixels);
}
BENCHMARK(BM_SDLFrame8888);

void BM_SDLFrame565(benchmark::State& state)
{
    SDLFrame frame(false);
    Run(state, frame, frame.mFrame->pixels);
}
BENCHMARK(BM_SDLFrame565);

// A copy of the frame's bytes: 32-bit pixels, or 16-bit ones.
template <class Pixel> struct FrameCopy {
    std::vector<Pixel> mFrom, mTo;
    FrameCopy() : mFrom(static_cast<size_t>(kFrameWidth) * kFrameHeight), mTo(mFrom.size())
    {
        const std::vector<uint32_t> background = BackgroundPixels();
        for (size_t i = 0; i < mFrom.size(); ++i)
            mFrom[i] = static_cast<Pixel>(background[i]);
    }
    size_t Bytes() const { return mFrom.size() * sizeof(Pixel); }
    void Compose()
    {
        std::memcpy(mTo.data(), mFrom.data(), Bytes());
    }
};

template <class Pixel> void MemcpyFrame(benchmark::State& state)
{
    FrameCopy<Pixel> copy;
    Run(state, copy, copy.mTo.data());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(copy.Bytes()));
}

// A frame and the 32-bit copy taken in turns, a block of each at a time, so
// that on a busy machine both meet the same load (run one after the other,
// each meets its own): the counter frame_per_copy is the ratio of their
// summed times. A block is long enough for each to work with its own data
// in the caches, as when it runs alone.
template <class Frame> void InTurns(benchmark::State& state, Frame& frame, void* pixels)
{
    typedef std::chrono::steady_clock Clock;
    const int kBlock = 16;
    FrameCopy<uint32_t> copy;
    Clock::duration frameTime{}, copyTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (int k = 0; k < kBlock; ++k) {
            copy.Compose();
            benchmark::DoNotOptimize(copy.mTo.data());
            benchmark::ClobberMemory();
        }
        const Clock::time_point copied = Clock::now();
        for (int k = 0; k < kBlock; ++k) {
            frame.Compose();
            benchmark::DoNotOptimize(pixels);
            benchmark::ClobberMemory();
        }
        const Clock::time_point drawn = Clock::now();
        copyTime += copied - start;
        frameTime += drawn - copied;
    }
    if (copyTime.count() > 0)
        state.counters["frame_per_copy"] =
            std::chrono::duration<double>(frameTime).count() / std::chrono::duration<double>(copyTime).count();
}

void BM_MemoryImageFrame_InTurns(benchmark::State& state)
{
    SoftwareFrame frame;
    InTurns(state, frame.mScene, frame.mFrame->mBits);
}
BENCHMARK(BM_MemoryImageFrame_InTurns);

void BM_DisplayFrame8888_InTurns(benchmark::State& state)
{
    DisplayFrame frame(true);
    InTurns(state, frame.mScene, frame.mFrame->mSurface->pixels);
}
BENCHMARK(BM_DisplayFrame8888_InTurns);

void BM_DisplayFrame565_InTurns(benchmark::State& state)
{
    DisplayFrame frame(false);
    InTurns(state, frame.mScene, frame.mFrame->mSurface->pixels);
}
BENCHMARK(BM_DisplayFrame565_InTurns);

void BM_MemcpyFrame(benchmark::State& state)
{
    MemcpyFrame<uint32_t>(state);
}
BENCHMARK(BM_MemcpyFrame);

void BM_MemcpyFrame565(benchmark::State& state)
{
    MemcpyFrame<uint16_t>(state);
}
BENCHMARK(BM_MemcpyFrame565);

const char* FormName(Plix::PixelKernels::Level level)
{
    switch (level) {
    case Plix::PixelKernels::kPlain: return "plain";
    case Plix::PixelKernels::kSSE2: return "SSE2";
    case Plix::PixelKernels::kAVX2: return "AVX2";
    default: return "AVX512";
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Ours with every form this processor runs: the best one under the
    // plain names (compared with SDL and with the copy), the others after it.
    std::vector<std::pair<std::string, std::string>> pairs;
    const Plix::PixelKernels::Level best = Plix::PixelKernels::BestLevel();
    std::printf("span kernels: %s is the best form of this processor\n", FormName(best));
    for (int l = best; l >= Plix::PixelKernels::kPlain; --l) {
        const Plix::PixelKernels::Level level = static_cast<Plix::PixelKernels::Level>(l);
        const std::string suffix = level == best ? "" : std::string("_") + FormName(level);
        const struct {
            const char* name;
            void (*run)(benchmark::State&, Plix::PixelKernels::Level);
            const char* sdl;
            const char* copy;
        } frames[] = {{"BM_MemoryImageFrame", MemoryImageFrame, "BM_SDLFrame8888", "BM_MemcpyFrame"},
                      {"BM_DisplayFrame8888", DisplayFrame8888, "BM_SDLFrame8888", "BM_MemcpyFrame"},
                      {"BM_DisplayFrame565", DisplayFrame565, "BM_SDLFrame565", "BM_MemcpyFrame565"}};
        for (const auto& f : frames) {
            const std::string name = f.name + suffix;
            benchmark::RegisterBenchmark(name.c_str(), f.run, level);
            if (level == best)
                pairs.push_back({name, f.sdl});
            pairs.push_back({name, f.copy});
            // The 16-bit frame against the 32-bit copy too, the figure it was first given against.
            if (std::string(f.copy) != "BM_MemcpyFrame")
                pairs.push_back({name, "BM_MemcpyFrame"});
        }
    }
    return PlixBench::RunWithRatios(argc, argv, pairs);
}
