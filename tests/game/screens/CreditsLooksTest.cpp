// The credits page as the player reads it, with the real strings, fonts and
// pictures: its big titles stand out from the page (their letters carry a
// dark edge on the light grey), and the red bar under the cast's title lies
// below the letters, not through them. With PLIX_FRAME_DIR set the page is
// drawn there as pictures at a few points of its scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ScreenTestKit.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "game/app/MyDialogSkin.h"
#include "game/resources/Resources.h"
#include "game/screens/CreditsScreen.h"

using namespace Plix;
using namespace PlixTest;

namespace {

class CreditsLooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mKit.mLoaded) << "the start-up resource groups of the built resource folder";
        DialogSkin::mDefSkin = new MyDialogSkin();
    }
    void TearDown() override { DialogSkin::StaticDestroy(); }

    // The screen drawn with its page scrolled to y.
    std::unique_ptr<MemoryImage> Draw(CreditsScreen& screen, int y, const std::string& name)
    {
        std::unique_ptr<MemoryImage> target(new MemoryImage(mKit.mApp.get()));
        target->Create(800, 600);
        screen.mScrollY = static_cast<float>(y);
        Graphics g(target.get());
        screen.Draw(&g);
        SaveScreenPicture(*target, name);
        return target;
    }

    static int Luma(uint32_t pixel)
    {
        return (((pixel >> 16) & 0xFF) * 30 + ((pixel >> 8) & 0xFF) * 59 + (pixel & 0xFF) * 11) / 100;
    }

    GameScreenKit mKit;
};

TEST_F(CreditsLooksTest, BigTitlesStandOutAndTheirBarLiesBelowTheLetters)
{
    CreditsScreen screen(&mKit.mServices);
    screen.Resize(0, 0, 800, 600);
    ASSERT_FALSE(screen.mCredits.empty());
    int titles = 0;
    for (const CreditsScreen::CreditInfo& info : screen.mCredits) {
        if (info.mFont != FONT_TITLE || info.mText.empty())
            continue;
        ++titles;
        // The title 100 pixels below the top of the window.
        std::unique_ptr<MemoryImage> picture = Draw(screen, info.mY - 100, "credits_title_" + std::to_string(titles));
        const uint32_t* bits = picture->GetBits();
        int dark = 0;
        int inked = 0;
        int lowestInk = -1;
        int barTop = -1;
        // The title's rows and a little below them, where a bar may stand.
        for (int y = 100; y < 100 + info.mHeight + 12; ++y) {
            int barPixels = 0;
            for (int x = std::max(info.mX, 0); x < std::min(info.mX + info.mWidth, 800); ++x) {
                const uint32_t pixel = bits[y * 800 + x] & 0xFFFFFF;
                if (pixel == 0xC00000) {
                    ++barPixels;
                    continue;
                }
                if (pixel == 0xEEEEEE)
                    continue;
                ++inked;
                if (Luma(pixel) < 100)
                    ++dark;
                lowestInk = y;
            }
            if (barTop < 0 && barPixels > 40)
                barTop = y;
        }
        EXPECT_GT(inked, 0) << info.mText;
        // Readable on light grey: a third of the letters' pixels or more are dark.
        EXPECT_GT(dark * 3, inked) << "\"" << info.mText << "\" is light on the light page: " << dark << " dark of " << inked;
        if (info.mUnderline) {
            ASSERT_GE(barTop, 0) << "no bar under \"" << info.mText << "\"";
            EXPECT_LT(lowestInk, barTop) << "the bar runs through \"" << info.mText << "\"";
        } else {
            EXPECT_LT(barTop, 0) << "a bar under \"" << info.mText << "\"";
        }
    }
    EXPECT_GE(titles, 3);
}

} // namespace
