// The credits page as the player reads it, with the real strings, fonts and
// pictures: its big titles stand out from the page (their letters carry a
// dark edge), the red bar under the cast's title lies below the letters, not
// through them, and the texts stand on cards. With PLIX_FRAME_DIR set the page is
// drawn there as pictures at a few points of its scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "ScreenTestKit.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "game/app/MyDialogSkin.h"
#include "game/resources/Resources.h"
#include "game/screens/CreditsScreen.h"
#include "framework/widgets/WidgetHelpers.h"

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
    for (CreditsScreen::CreditInfo& info : screen.mCredits) {
        if (info.mFont != FONT_TITLE || info.mText.empty())
            continue;
        ++titles;
        // The title 100 pixels below the top of the window, and the same
        // page without it: the pixels that differ are its letters (with
        // their edge) and its bar.
        std::unique_ptr<MemoryImage> picture = Draw(screen, info.mY - 100, "credits_title_" + std::to_string(titles));
        const std::string text = info.mText;
        info.mText.clear();
        std::unique_ptr<MemoryImage> bare = Draw(screen, info.mY - 100, "credits_untitled");
        info.mText = text;
        const uint32_t* bits = picture->GetBits();
        const uint32_t* under = bare->GetBits();
        int dark = 0;
        int inked = 0;
        int lowestInk = -1;
        int barTop = -1;
        // The title's rows and a little below them, where a bar may stand.
        for (int y = 100; y < 100 + info.mHeight + 12; ++y) {
            int barPixels = 0;
            for (int x = std::max(info.mX, 0); x < std::min(info.mX + info.mWidth, 800); ++x) {
                const uint32_t pixel = bits[y * 800 + x] & 0xFFFFFF;
                if (pixel == (under[y * 800 + x] & 0xFFFFFF))
                    continue;
                if (pixel == 0xC00000) {
                    ++barPixels;
                    continue;
                }
                ++inked;
                if (Luma(pixel) < 100)
                    ++dark;
                lowestInk = y;
            }
            if (barTop < 0 && barPixels > 40)
                barTop = y;
        }
        EXPECT_GT(inked, 0) << info.mText;
        // Readable on the light page and on the bands: a third of the
        // letters' pixels or more are dark.
        EXPECT_GT(dark * 3, inked) << "\"" << info.mText << "\" has no dark edge: " << dark << " dark of " << inked;
        if (info.mUnderline) {
            ASSERT_GE(barTop, 0) << "no bar under \"" << info.mText << "\"";
            EXPECT_LT(lowestInk, barTop) << "the bar runs through \"" << info.mText << "\"";
        } else {
            EXPECT_LT(barTop, 0) << "a bar under \"" << info.mText << "\"";
        }
    }
    EXPECT_GE(titles, 3);
}

// Every customer's name and line stand on a card beside the picture, the
// card as tall as its lines: no empty half under a short line; the ending
// and the people stand on cards of their own; no two cards meet. Jumping to
// the people keeps only the cards below them.
TEST_F(CreditsLooksTest, CardsHoldTheCustomersTheEndingAndThePeople)
{
    CreditsScreen screen(&mKit.mServices);
    screen.Resize(0, 0, 800, 600);
    auto inside = [](const TRect<int>& in, const TRect<int>& out) {
        return in.mX >= out.mX && in.mY >= out.mY && in.mX + in.mWidth <= out.mX + out.mWidth &&
               in.mY + in.mHeight <= out.mY + out.mHeight;
    };
    auto cardOf = [&screen, &inside](const TRect<int>& r) -> const CreditsScreen::Card* {
        for (const CreditsScreen::Card& card : screen.mCards)
            if (inside(r, card.mRect))
                return &card;
        return nullptr;
    };
    int customers = 0;
    for (size_t i = 0; i < screen.mCredits.size(); ++i) {
        const CreditsScreen::CreditInfo& info = screen.mCredits[i];
        const TRect<int> text(info.mX, info.mY, info.mWidth, info.mHeight);
        const bool bigTitle = info.mFont == FONT_TITLE && info.mX == 0 && info.mWidth == 800;
        if (bigTitle || info.mText.empty())
            continue;
        const CreditsScreen::Card* card = cardOf(text);
        EXPECT_NE(nullptr, card) << "\"" << info.mText << "\" stands on the bare page";
        // Every one of the cast, the places and the robot too, has a picture
        // beside its card.
        if (info.mFont == FONT_TITLE) {
            EXPECT_NE(nullptr, info.mImage) << "\"" << info.mText << "\" has no picture beside its card";
        }
        if (!card || !info.mImage)
            continue;
        ++customers;
        // A customer: the name on the card's band, its line below the band,
        // and the card ending a little below the line, however short the
        // line and however tall the picture beside it.
        EXPECT_LE(info.mY + info.mHeight, card->mRect.mY + card->mBandHeight) << info.mText;
        ASSERT_LT(i + 1, screen.mCredits.size());
        const CreditsScreen::CreditInfo& line = screen.mCredits[i + 1];
        EXPECT_GE(line.mY, card->mRect.mY + card->mBandHeight) << info.mText;
        const int below = card->mRect.mY + card->mRect.mHeight - (line.mY + line.mHeight);
        EXPECT_GE(below, 6) << info.mText;
        EXPECT_LE(below, 24) << "the card of \"" << info.mText << "\" runs on " << below << " pixels under its line";
    }
    EXPECT_GE(customers, 27);
    for (size_t a = 0; a < screen.mCards.size(); ++a)
        for (size_t b = a + 1; b < screen.mCards.size(); ++b) {
            const TRect<int>& r = screen.mCards[a].mRect;
            const TRect<int>& q = screen.mCards[b].mRect;
            EXPECT_FALSE(r.mY < q.mY + q.mHeight + 8 && q.mY < r.mY + r.mHeight + 8)
                << "cards " << a << " and " << b << " meet";
        }
    Draw(screen, screen.mCredits[1].mY - 120, "credits_ending");

    screen.JumpToPeople();
    ASSERT_FALSE(screen.mCards.empty());
    for (const CreditsScreen::Card& card : screen.mCards)
        EXPECT_GE(card.mRect.mY, screen.mPeopleY) << "a card of the cast is left above the people";
    Draw(screen, static_cast<int>(screen.mScrollY), "credits_people");
}

TEST_F(CreditsLooksTest, PicturesStandInTheMiddleOfTheirFrames)
{
    // Each picture of the cast drawn on the page: what is drawn inside its
    // white frame leaves about as much white on its left as on its right,
    // though a customer's figure stands in one side of its cel.
    CreditsScreen screen(&mKit.mServices);
    screen.Resize(0, 0, 800, 600);
    int pictures = 0;
    for (const CreditsScreen::CreditInfo& info : screen.mCredits) {
        if (!info.mImage)
            continue;
        ++pictures;
        const bool whole = info.mSrcRect.mWidth < 1;
        const int w = whole ? info.mImage->GetCelWidth() : info.mSrcRect.mWidth;
        const int h = std::min(whole ? info.mImage->GetCelHeight() : info.mSrcRect.mHeight, 400);
        const int top = 100;
        std::unique_ptr<MemoryImage> shot = Draw(screen, info.mImageY - top, "credits_picture_" + std::to_string(pictures));
        int first = w;
        int last = -1;
        for (int x = 0; x < w; ++x)
            for (int y = top; y < top + h; ++y) {
                const uint32_t p = GetPixelFromImage(shot.get(), info.mImageX + x, y);
                if (((p >> 16) & 0xFF) < 240 || ((p >> 8) & 0xFF) < 240 || (p & 0xFF) < 240) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                    break;
                }
            }
        ASSERT_LE(first, last) << "nothing drawn in the frame beside \"" << info.mText << "\"";
        const int left = first;
        const int right = w - 1 - last;
        EXPECT_LE(std::abs(left - right), 6) << "the picture beside \"" << info.mText << "\" leaves " << left
                                             << " white pixels on its left and " << right << " on its right";
    }
    EXPECT_GE(pictures, 21);
}

} // namespace
