// Texts the board floats over its art must read against what lies behind
// them: the money a served customer pays ("+$7", white in the first font)
// rises from above the customer over the room's counter and props and over
// the order bubbles, in every restaurant's rooms. Each text is drawn as the
// game draws it over the real room pictures; the pixels right around the
// letters (its shadow or edge, else the picture) must be dark enough that
// the white letters stand out. The worst places are written to
// <build>/board-pictures/text-contrast.png for a look.
#include "BoardPicturesKit.h"

#include "framework/graphics/MemoryImage.h"
#include "game/effects/FloatingText.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Plix;
using namespace BoardTestKit;

namespace {

// Relative luminance of 0xRRGGBB (sRGB).
double Luminance(uint32_t rgb)
{
    auto lin = [](uint32_t c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin((rgb >> 16) & 0xFF) + 0.7152 * lin((rgb >> 8) & 0xFF) + 0.0722 * lin(rgb & 0xFF);
}

// The contrast ratio of two luminances (1 to 21).
double Contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

class BoardTextContrastTest : public BoardPicturesFixture {
protected:
    // The text as the board floats a customer's pay: white, the first font,
    // centred on (x, y).
    static void DrawPay(Graphics* g, int x, int y)
    {
        FloatingText ft;
        ft.mText = "+$77";
        ft.mX = static_cast<float>(x);
        ft.mY = static_cast<float>(y);
        ft.mLifetime = 100;
        ft.mColor = 0xFFFFFF;
        ft.mFontId = 0;
        ft.Draw(g);
    }

    // The contrast between the white of the letters and the mean of the
    // pixels around them (within two pixels), the text drawn at (x, y) over
    // `back`; `shot` keeps the drawn picture.
    static double PayContrast(Image* back, int x, int y, MemoryImage& shot)
    {
        const int w = 120;
        const int h = 60;
        const int x0 = x - w / 2;
        const int y0 = y - h / 2;
        // Where the letters' own white lies: the text over a mid grey.
        MemoryImage grey;
        grey.Create(w, h);
        {
            Graphics g(&grey);
            g.SetColor(Color(128, 128, 128));
            g.FillRect(0, 0, w, h);
            DrawPay(&g, w / 2, h / 2);
        }
        shot.Create(w, h);
        {
            Graphics g(&shot);
            g.DrawImage(back, -x0, -y0);
            DrawPay(&g, w / 2, h / 2);
        }
        std::vector<char> core(static_cast<size_t>(w * h), 0);
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px)
                core[static_cast<size_t>(py * w + px)] = Luminance(GetPixelFromImage(&grey, px, py) & 0xFFFFFF) > 0.8;
        double sum = 0;
        int n = 0;
        for (int py = 2; py < h - 2; ++py)
            for (int px = 2; px < w - 2; ++px) {
                if (core[static_cast<size_t>(py * w + px)])
                    continue;
                bool near = false;
                for (int dy = -2; dy <= 2 && !near; ++dy)
                    for (int dx = -2; dx <= 2 && !near; ++dx)
                        near = core[static_cast<size_t>((py + dy) * w + px + dx)] != 0;
                if (near) {
                    sum += Luminance(GetPixelFromImage(&shot, px, py) & 0xFFFFFF);
                    ++n;
                }
            }
        EXPECT_GT(n, 50) << "the text drew no letters";
        return n > 0 ? Contrast(1.0, sum / n) : 0.0;
    }
};

// Over every room of every restaurant, at the heights where a paid amount
// rises (from 50 above the counter place's customer, 30 pixels up), across
// the counter; and over the white of an order bubble.
TEST_F(BoardTextContrastTest, PaidAmountsReadOverTheRoomsAndTheBubbles)
{
    ASSERT_NE(GetFontById(0), nullptr);
    const char* const restaurants[] = {"diner", "boardwalk", "saloon", "deli", "circus", "sportsbar", "beachhut", "pagoda"};
    const double kMinContrast = 3.0;
    double worst = 100.0;
    std::string worstAt;
    MemoryImage worstShot;
    int places = 0;
    for (const char* r : restaurants)
        for (const char* meal : {"_b", "_l", "_d"}) {
            const std::string name = std::string(r) + meal;
            std::unique_ptr<NativeImage> room(
                mResServices->GetImage(std::string(FLIPWICK_RESOURCE_DIR) + "/images/diners/" + name + ".png", true));
            ASSERT_NE(room, nullptr) << name;
            for (int y = 380; y <= 410; y += 15)
                for (int x = 80; x <= 720; x += 40) {
                    MemoryImage shot;
                    const double c = PayContrast(room.get(), x, y, shot);
                    ++places;
                    EXPECT_GE(c, kMinContrast) << "+$77 over " << name << " at " << x << "," << y;
                    if (c < worst) {
                        worst = c;
                        worstAt = name + " at " + std::to_string(x) + "," + std::to_string(y);
                        worstShot.Create(shot.mWidth, shot.mHeight);
                        Graphics g(&worstShot);
                        g.DrawImage(&shot, 0, 0);
                    }
                }
        }
    ASSERT_NE(IMAGE_SPEECHBUBBLE_PERFECT, nullptr);
    MemoryImage shot;
    EXPECT_GE(PayContrast(IMAGE_SPEECHBUBBLE_PERFECT, 80, 40, shot), kMinContrast) << "+$77 over an order bubble";
    EXPECT_EQ(places, 24 * 3 * 17);
    Save(mOut + "text-contrast.png", &worstShot);
    RecordProperty("worst", worstAt);
    std::printf("lowest contrast %.2f, %s\n", worst, worstAt.c_str());
}

} // namespace
