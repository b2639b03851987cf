// The hall of fame as a player sees it: a won trophy stands on its shelf,
// the others are shadows that still tell apart, though the table gives whole
// rows of them one shape; the statistics' titles stand on bands that follow
// their lines as the lists scroll, the values keep their own colour and a
// count of 0 is quiet.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ScreenTestKit.h"
#include "support/TextContrastKit.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/WidgetHelpers.h"
#include "framework/widgets/WidgetManager.h"
#include "game/items/ItemCatalogue.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "game/rules/TrophyMgr.h"
#include "game/screens/FameScreen.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// The recorder, with the application's trophies and high scores.
class FameServices : public RecordingServices {
public:
    TrophyMgr* GetTrophyMgr() override { return mApp->GetTrophyMgr(); }
    HighScoreMgr* GetHighScoreMgr() override { return mApp->GetHighScoreMgr(); }
};

class FameLooksTest : public ::testing::Test {
protected:
    GameScreenKit mKit;
    FameServices mServices;

    void SetUp() override
    {
        ASSERT_TRUE(mKit.mLoaded);
        mServices.mApp = mKit.mApp.get();
        TrophyMgr* trophies = mKit.mApp->GetTrophyMgr();
        ASSERT_NE(nullptr, trophies);
        if (trophies->trophies.empty()) {
            ASSERT_TRUE(trophies->InitTrophies()) << trophies->errorText;
        }
    }

    std::unique_ptr<FameScreen> mScreen;

    // The hall of fame at 800x600 on the given page (its first trophy page,
    // its statistics at the top), taken off the widget manager at the end
    // even when a test stops early.
    FameScreen& Show(decltype(FameScreen::mPage) page)
    {
        FameScreen::mPage = page;
        FameScreen::mTrophyPage = 0;
        FameScreen::mStatsScrollPos = 0;
        mScreen.reset(new FameScreen(&mServices));
        mScreen->Resize(0, 0, 800, 600);
        mKit.mApp->mWidgetManager->AddWidget(mScreen.get());
        return *mScreen;
    }

    void TearDown() override
    {
        if (mScreen)
            mKit.mApp->mWidgetManager->RemoveWidget(mScreen.get());
    }

    // A trophy slot drawn alone on a blank picture.
    // The whole screen as the player sees it: the page, its widgets, the
    // overlay.
    static std::unique_ptr<MemoryImage> DrawPage(FameScreen& screen)
    {
        std::unique_ptr<MemoryImage> page(new MemoryImage());
        page->Create(800, 600);
        Graphics g(page.get());
        screen.Draw(&g);
        DrawChildren(g, screen);
        screen.DrawOverlay(&g);
        return page;
    }

    static std::unique_ptr<MemoryImage> DrawSlot(FameScreen& screen, int slot)
    {
        std::unique_ptr<MemoryImage> target(new MemoryImage());
        target->Create(kSize, kSize);
        Graphics g(target.get());
        screen.DrawTrophyInfo(&g, screen.mTrophies[slot].get(), 0, 0, false, slot);
        SaveScreenPicture(*target, "fame_trophy_slot" + std::to_string(slot));
        return target;
    }

    // Pixels that differ between two pictures in the rows above the titles.
    static int Difference(MemoryImage& a, MemoryImage& b)
    {
        int differ = 0;
        for (int y = 0; y < 105; ++y)
            for (int x = 0; x < kSize; ++x)
                if (a.GetBits()[y * kSize + x] != b.GetBits()[y * kSize + x])
                    ++differ;
        return differ;
    }

    static const int kSize = 200;
};

TEST_F(FameLooksTest, TrophiesNotYetWonOfOneShapeStillLookDifferent)
{
    FameScreen& screen = Show(FameScreen::PAGE_TROPHIES);
    // The whole page, to be looked at.
    SaveScreenPicture(*DrawPage(screen), "fame_trophy_page");
    // The first page: the customer count trophies, all of one shape in three
    // metals; the seventh has a laurel as well.
    for (int slot : {0, 3, 6})
        ASSERT_NE(nullptr, screen.mTrophies[slot].get()) << slot;
    ASSERT_EQ(screen.mTrophies[0]->shape, screen.mTrophies[3]->shape);
    ASSERT_EQ(screen.mTrophies[0]->shape, screen.mTrophies[6]->shape);
    for (int slot : {0, 3, 6})
        ASSERT_FALSE(screen.IsTrophyWon(slot)) << slot;
    std::unique_ptr<MemoryImage> bronze = DrawSlot(screen, 0);
    std::unique_ptr<MemoryImage> silver = DrawSlot(screen, 3);
    std::unique_ptr<MemoryImage> laurel = DrawSlot(screen, 6);
    EXPECT_GT(Difference(*bronze, *silver), 500);
    EXPECT_GT(Difference(*silver, *laurel), 500);
}

// A won trophy stands on a wooden shelf across its slot, its white caption
// on the shelf's front where it reads; one not yet won is a shadow of
// itself, much darker than the same trophy won, with no shelf.
TEST_F(FameLooksTest, WonTrophiesStandOnAShelfAndTheOthersAreTheirShadows)
{
    FameScreen& screen = Show(FameScreen::PAGE_TROPHIES);
    ASSERT_NE(nullptr, screen.mTrophies[1].get());
    ASSERT_FALSE(screen.IsTrophyWon(1));
    gDebugTrophies = 1 << 1;
    ASSERT_TRUE(screen.IsTrophyWon(1));
    SaveScreenPicture(*DrawPage(screen), "fame_trophy_page_won");
    std::unique_ptr<MemoryImage> won = DrawSlot(screen, 1);
    gDebugTrophies = 0;
    std::unique_ptr<MemoryImage> shadow = DrawSlot(screen, 1);
    MemoryImage frame;
    frame.Create(kSize, kSize);
    {
        Graphics g(&frame);
        g.DrawImage(IMAGE_FAME_TROPHY_BORDER_COMPLETE, 0, 0);
    }
    auto luma = [](MemoryImage& picture, int x, int y) {
        return Luminance(GetPixelFromImage(&picture, x, y) & 0xFFFFFF);
    };
    // The shelf's front, at both ends of the slot's inner area, dark enough
    // for white letters; the same place of the shadow's slot is the bare frame.
    for (int x : {14, 155})
        for (int y : {125, 140, 150}) {
            EXPECT_GE(Contrast(1.0, luma(*won, x, y)), 4.5) << "no dark shelf at " << x << "," << y;
            EXPECT_EQ(GetPixelFromImage(&frame, x, y), GetPixelFromImage(shadow.get(), x, y))
                << "the trophy not yet won has a shelf at " << x << "," << y;
        }
    // The caption's white letters lie on the shelf's front.
    int white = 0;
    for (int y = 117; y < 158; ++y)
        for (int x = 12; x < 158; ++x)
            white += luma(*won, x, y) > 0.9;
    EXPECT_GT(white, 40) << "no caption on the shelf";
    // The trophy's own pixels (where the slot differs from the bare frame,
    // above the shelf's place) against the won trophy's picture: the shadow
    // is a dark shape on the light slot, not a faded one, and its metal is
    // drained of colour.
    struct Tone {
        double lightness = 0, colour = 0;
        int count = 0;
        void Add(uint32_t pixel)
        {
            const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
            lightness += (r * 30 + g * 59 + b * 11) / 25500.0;
            colour += (std::max({r, g, b}) - std::min({r, g, b})) / 255.0;
            ++count;
        }
    };
    Tone shadowTone, wonTone;
    for (int y = 12; y < 105; ++y)
        for (int x = 12; x < 158; ++x)
            if (GetPixelFromImage(shadow.get(), x, y) != GetPixelFromImage(&frame, x, y))
                shadowTone.Add(GetPixelFromImage(shadow.get(), x, y));
    TrophyInfo* trophy = screen.mTrophies[1].get();
    ASSERT_TRUE(trophy->image);
    for (int y = 0; y < trophy->trophyHeight; ++y)
        for (int x = 0; x < trophy->image->GetWidth(); ++x) {
            const uint32_t pixel = GetPixelFromImage(trophy->image.get(), x, y);
            if ((pixel >> 24) > 200)
                wonTone.Add(pixel);
        }
    ASSERT_GT(shadowTone.count, 500);
    ASSERT_GT(wonTone.count, 500);
    Tone slot; // the slot's own light inside
    slot.Add(GetPixelFromImage(&frame, 85, 30));
    const double back = slot.lightness;
    EXPECT_LT(shadowTone.lightness / shadowTone.count, back - 0.3) << "the trophy not yet won is faded out, no shadow";
    EXPECT_LT(shadowTone.colour / shadowTone.count, 0.5 * wonTone.colour / wonTone.count)
        << "the trophy not yet won keeps its metal's colour";
}

// The statistics page at the top and scrolled by whole and half lines:
// every title line (a section, a customer, the page's own) is drawn on a dark
// band across both lists, with white letters that read on it; no other line
// carries a band.
TEST_F(FameLooksTest, StatisticsTitlesStandOnBandsThatFollowTheirLines)
{
    FameScreen& screen = Show(FameScreen::PAGE_STATS);
    ListWidget* labels = screen.mStatsLists[0];
    ListWidget* values = screen.mStatsLists[1];
    ASSERT_TRUE(labels && values);
    const int count = labels->GetLineCount();
    ASSERT_GT(count, 40);
    const int itemHeight = labels->mItemHeight > 0 ? labels->mItemHeight : labels->mFont->GetHeight();
    int titlesSeen = 0;
    // The top, the item groups by whole and half lines, and the customers at the end.
    for (double position : {0.0, 17.0, 40.5, count - 30.0}) {
        labels->mPosition = values->mPosition = position;
        std::unique_ptr<MemoryImage> shown = DrawPage(screen);
        MemoryImage& page = *shown;
        SaveScreenPicture(page, "fame_stats_" + std::to_string(static_cast<int>(position * 10)));
        for (int i = static_cast<int>(position); i < count; ++i) {
            const int y = labels->mY + 4 + static_cast<int>((i - position) * itemHeight);
            if (y < labels->mY + 4)
                continue;
            if (y + itemHeight > labels->mY + labels->mHeight - 4)
                break;
            const std::string label = labels->GetStringAt(i);
            const bool title = !label.empty() && values->GetStringAt(i).empty();
            const int middle = y + itemHeight / 2;
            // The row's ends: the left list's left edge, the right list's right edge.
            for (int x : {labels->mX + 2, values->mX + values->mWidth - 3}) {
                const double back = Luminance(GetPixelFromImage(&page, x, middle) & 0xFFFFFF);
                if (title) {
                    EXPECT_GE(Contrast(1.0, back), 4.5)
                        << "the title \"" << label << "\" (line " << i << ", scrolled to " << position
                        << ") has no dark band under its white letters at x " << x;
                } else {
                    EXPECT_GT(back, 0.6) << "line " << i << " \"" << label << "\" (scrolled to " << position
                                         << ") lies on a dark band at x " << x;
                    // Its letters read on the stripe, quiet or not.
                    if (i < static_cast<int>(labels->mLineColors.size())) {
                        EXPECT_GE(Contrast(Luminance(labels->mLineColors[static_cast<size_t>(i)].ToInt() & 0xFFFFFF),
                                           back),
                                  4.5)
                            << "line " << i << " \"" << label << "\" is too faint on its stripe at x " << x;
                    }
                }
            }
            if (!title) {
                // A value reads apart from its label: the values' own colour;
                // a count of 0 is quiet, label and value alike.
                const std::string value = values->GetStringAt(i);
                if (!value.empty() && value != "-") {
                    const bool zero = value == "0" || value.compare(0, 2, "0 ") == 0;
                    const int valueColour = values->mLineColors[static_cast<size_t>(i)].ToInt() & 0xFFFFFF;
                    const int labelColour = labels->mLineColors[static_cast<size_t>(i)].ToInt() & 0xFFFFFF;
                    const int ownColour = values->GetColor(ListWidget::COLOR_TEXT).ToInt() & 0xFFFFFF;
                    EXPECT_EQ(zero ? FameScreen::kStatsQuietColor : ownColour, valueColour)
                        << "the value of \"" << label << "\" (" << value << ") takes another colour";
                    if (zero) {
                        EXPECT_EQ(FameScreen::kStatsQuietColor, labelColour)
                            << "the label of \"" << label << "\" with a count of 0 is not quiet";
                    } else {
                        EXPECT_NE(FameScreen::kStatsQuietColor, labelColour)
                            << "the label of \"" << label << "\" (" << value << ") is quiet";
                    }
                }
                continue;
            }
            ++titlesSeen;
            int white = 0;
            for (int yy = y; yy < y + itemHeight; ++yy)
                for (int x = labels->mX; x < values->mX + values->mWidth; ++x)
                    white += Luminance(GetPixelFromImage(&page, x, yy) & 0xFFFFFF) > 0.8;
            EXPECT_GT(white, 10) << "the title \"" << label << "\" shows no white letters";
        }
    }
    EXPECT_GT(titlesSeen, 5);
}

// With items served and customers met, each line of a group carries a
// mustard bar as long as its count against the group's most served, and
// each service line one as long as its share of that customer's services;
// the bars stand right of the values, clear of their text, and a count of 0
// has none.
TEST_F(FameLooksTest, StatisticsBarsShowEachLinesShare)
{
    FlipwickProfile* profile = mKit.Profile();
    ASSERT_NE(nullptr, profile);
    const struct {
        const char* item;
        int count;
    } served[] = {{"SmallCola", 8}, {"LargeCola", 4}};
    for (const auto& s : served)
        for (int i = 0; i < s.count; ++i)
            profile->IncItemsServedType(GetItemTypeByName(s.item));
    for (int i = 0; i < 3; ++i)
        profile->IncCustomerService(3, 5);
    profile->IncCustomerService(3, 0);
    FameScreen& screen = Show(FameScreen::PAGE_STATS);
    ListWidget* labels = screen.mStatsLists[0];
    ListWidget* values = screen.mStatsLists[1];
    ASSERT_TRUE(labels && values && labels->mFont);
    const int itemHeight = labels->mItemHeight > 0 ? labels->mItemHeight : labels->mFont->GetHeight();
    const int rows = (labels->mHeight - 8) / itemHeight;

    // The drawn bar of a line: its mustard pixels along the bar's middle row,
    // with the line scrolled to the top of the lists.
    auto barOf = [&](int line, std::string* name) {
        labels->mPosition = values->mPosition = std::max(0, line - rows / 2);
        std::unique_ptr<MemoryImage> shown = DrawPage(screen);
        MemoryImage& page = *shown;
        if (name)
            SaveScreenPicture(page, *name);
        const TRect<int> area = screen.StatsBarArea(line);
        // The value's text ends left of the bar's place.
        EXPECT_LT(values->mX + 4 + values->mFont->StringWidth(values->GetStringAt(line)), area.mX)
            << "the bar of \"" << labels->GetStringAt(line) << "\" runs into its value";
        int length = 0;
        for (int x = values->mX; x < values->mX + values->mWidth; ++x)
            length += (GetPixelFromImage(&page, x, area.mY + area.mHeight / 2) & 0xFFFFFF) == 0xF2B632;
        return length;
    };
    auto lineOf = [&](const std::string& label, int from) {
        for (int i = from; i < labels->GetLineCount(); ++i)
            if (labels->GetStringAt(i) == label)
                return i;
        return -1;
    };
    // The statistics text that counts an item.
    auto labelOf = [](const std::string& item) {
        for (int id = 1427; id <= 1592; ++id)
            if (StrGetParamByName(id, "type") == item)
                return StrLookup(id);
        return std::string();
    };
    const int small = lineOf(labelOf("SmallCola"), 0);
    const int large = lineOf(labelOf("LargeCola"), 0);
    ASSERT_TRUE(small >= 0 && large >= 0);
    // The group's first line is its most served: here the sum of all cups (12).
    int first = small;
    while (first > 0 && !values->GetStringAt(first - 1).empty())
        --first;
    ASSERT_EQ("12", values->GetStringAt(first));
    std::string picture = "fame_stats_bars";
    const int most = barOf(first, &picture);
    EXPECT_GT(most, 100) << "the most served draws the whole bar";
    EXPECT_NEAR(most * 8 / 12.0, barOf(small, nullptr), 3);
    EXPECT_NEAR(most * 4 / 12.0, barOf(large, nullptr), 3);
    EXPECT_EQ(0, barOf(large + 1, nullptr)) << "a count of 0 draws a bar";

    // Customer 3: three of four at five stars, one lost, none between.
    const int customer = lineOf(StrLookup(48 + 3 * 3), lineOf(StrLookup(1594), 0));
    ASSERT_GE(customer, 0);
    std::string customerPicture = "fame_stats_customer_bars";
    const int five = barOf(customer + 1, &customerPicture);
    EXPECT_GT(five, 100);
    EXPECT_NEAR(five / 3.0, barOf(customer + 6, nullptr), 3) << "lost";
    EXPECT_EQ(0, barOf(customer + 2, nullptr)) << "a share of 0 draws a bar";
}

} // namespace
