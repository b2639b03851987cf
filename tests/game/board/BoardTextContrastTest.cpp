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
#include "support/TextContrastKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Plix;
using namespace BoardTestKit;
using namespace PlixTest;

namespace {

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
        const LetterRim rim = MeasureLetterRim(&grey, &shot);
        EXPECT_GT(rim.rim, 50) << "the text drew no letters";
        return rim.contrast;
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
