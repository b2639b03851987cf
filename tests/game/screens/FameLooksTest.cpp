// The hall of fame as a player sees it: every trophy of a page looks its
// own and stays inside its slot; a won trophy stands on its shelf, the
// others are its shadows; the pager stands clear of the slots; the score
// tables stand on a card with readable stripes; the statistics' titles stand
// on bands that follow their lines as the lists scroll, the values keep
// their own colour and a count of 0 is quiet.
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
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/DialogSkin.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/WidgetHelpers.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/MyDialogSkin.h"
#include "game/items/ItemCatalogue.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "game/resources/Resources.h"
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
        // The game's own skin, as its loading sets it up: the arrows, the
        // restaurant buttons and the statistics lists are made by it.
        DialogSkin::mDefSkin = new MyDialogSkin();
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
        mScreen.reset();
        DialogSkin::StaticDestroy();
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

    static constexpr int kSize = 200;
};

// Every page of trophies, as a new player sees it: no two trophies of a page
// look alike (the shadows differ by shape, metal or flair in more than a few
// pixels), and no trophy, won or not, leaves its slot's light inner area:
// the frame's 12-pixel rim stays as drawn, and a shadow ends above its
// caption.
TEST_F(FameLooksTest, EveryTrophyLooksItsOwnAndStaysInsideItsSlot)
{
    FameScreen& screen = Show(FameScreen::PAGE_TROPHIES);
    SaveScreenPicture(*DrawPage(screen), "fame_trophy_page");
    Image* border = IMAGE_FAME_TROPHY_BORDER_COMPLETE;
    ASSERT_NE(nullptr, border);
    const int bw = border->GetWidth(), bh = border->GetHeight();
    ASSERT_LE(bw, kSize);
    ASSERT_LE(bh, kSize);
    MemoryImage frame;
    frame.Create(kSize, kSize);
    {
        Graphics g(&frame);
        g.DrawImage(border, 0, 0);
    }
    // A slot's picture keeps the bare frame outside the inner area, and a
    // shadow keeps it from its caption (at 109) down as well.
    auto outside = [&](MemoryImage& slot, bool won) {
        int count = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const bool inner = x >= 12 && x < bw - 12 && y >= 12 && y < bh - 12;
                const bool belowShadow = !won && y >= 107 && y < 109;
                if ((!inner || belowShadow) && GetPixelFromImage(&slot, x, y) != GetPixelFromImage(&frame, x, y))
                    ++count;
            }
        return count;
    };
    const int pages = mKit.mApp->GetTrophyMgr()->GetNumPages();
    ASSERT_EQ(15, pages);
    for (int page = 0; page < pages; ++page) {
        screen.SetTrophyPage(page);
        if (page == 1)
            SaveScreenPicture(*DrawPage(screen), "fame_trophy_page2");
        if (page == 9) {
            // Long titles, all won, to be looked at.
            gDebugTrophies = 0xFF;
            SaveScreenPicture(*DrawPage(screen), "fame_trophy_page10_won");
            gDebugTrophies = 0;
        }
        std::unique_ptr<MemoryImage> shadows[FameScreen::NUM_SLOTS];
        for (int slot = 0; slot < FameScreen::NUM_SLOTS; ++slot) {
            TrophyInfo* trophy = screen.mTrophies[slot].get();
            ASSERT_NE(nullptr, trophy) << "page " << page + 1 << " slot " << slot;
            ASSERT_FALSE(screen.IsTrophyWon(slot));
            shadows[slot] = DrawSlot(screen, slot);
            EXPECT_EQ(0, outside(*shadows[slot], false))
                << "\"" << trophy->name << "\" not yet won leaves its slot or runs into its caption";
            gDebugTrophies = 1 << slot;
            std::unique_ptr<MemoryImage> won = DrawSlot(screen, slot);
            gDebugTrophies = 0;
            EXPECT_EQ(0, outside(*won, true)) << "\"" << trophy->name << "\" won leaves its slot";
            for (int other = 0; other < slot; ++other)
                EXPECT_GT(Difference(*shadows[other], *shadows[slot]), 500)
                    << "\"" << screen.mTrophies[other]->name << "\" and \"" << trophy->name << "\" (page " << page + 1
                    << ") look alike";
        }
    }
}

// The trophy page's arrows end above the first row of slots, and the page
// count stands on its plate between them, clear of both.
TEST_F(FameLooksTest, TrophyPagerStandsClearOfTheSlots)
{
    FameScreen& screen = Show(FameScreen::PAGE_TROPHIES);
    ASSERT_TRUE(screen.mPrevArrow && screen.mNextArrow && screen.mTrophyButtons[0] && FONT_LABEL);
    for (DialogButton* arrow : {screen.mPrevArrow, screen.mNextArrow})
        EXPECT_LE(arrow->mY + arrow->mHeight + 2, screen.mTrophyButtons[0]->mY)
            << "an arrow reaches down onto the slots";
    for (int page : {0, 9, 14}) {
        screen.SetTrophyPage(page);
        const std::string caption = StrSub(123, std::to_string(page + 1), "15");
        const int left = screen.mPrevArrow->mX + screen.mPrevArrow->mWidth + 5;
        const int right = left + FONT_LABEL->StringWidth(caption);
        EXPECT_LE(right + 4, screen.mNextArrow->mX) << "\"" << caption << "\" runs into the next arrow";
        const TRect<int> plate = screen.PagerPlate();
        EXPECT_LE(plate.mY + plate.mHeight, screen.mTrophyButtons[0]->mY);
        std::unique_ptr<MemoryImage> shown = DrawPage(screen);
        // The caption's dark letters: inside the plate's light inside (3 in
        // from its edge), none above or below the plate.
        int inside = 0, out = 0;
        for (int y = plate.mY - 3; y < plate.mY + plate.mHeight + 3; ++y)
            for (int x = left; x < right; ++x) {
                const bool dark = Luminance(GetPixelFromImage(shown.get(), x, y) & 0xFFFFFF) < 0.2;
                if (y >= plate.mY + 3 && y < plate.mY + plate.mHeight - 3)
                    inside += dark;
                else if (y < plate.mY || y >= plate.mY + plate.mHeight)
                    out += dark;
            }
        EXPECT_GT(inside, 30) << "no caption on the plate";
        EXPECT_EQ(0, out) << "\"" << caption << "\" leaves its plate";
    }
    std::unique_ptr<MemoryImage> page = DrawPage(screen);
    SaveScreenPicture(*page, "fame_trophy_pager");
}

// The score tables stand on a card round their headers and rows; every row
// is written in red that reads on its stripe (a row of this run on its
// light mustard too), and the challenge page frames the button of the
// restaurant it shows, and that one only.
TEST_F(FameLooksTest, ScoreTablesStandOnACardWithReadableStripes)
{
    for (int page : {FameScreen::PAGE_STORY, FameScreen::PAGE_CHALLENGE}) {
        if (mScreen) {
            mKit.mApp->mWidgetManager->RemoveWidget(mScreen.get());
            mScreen.reset();
        }
        FameScreen::mChallengePage = 2;
        FameScreen& screen = Show(page);
        screen.mRowMarked[3] = true;
        std::unique_ptr<MemoryImage> shown = DrawPage(screen);
        SaveScreenPicture(*shown, "fame_table_" + std::to_string(page));
        const TRect<int> card = screen.TableCard();
        // The card holds the headers (centred at 233) and the last row.
        EXPECT_LT(card.mY, 233 - 20);
        EXPECT_GT(card.mY + card.mHeight, 265 + 9 * screen.mRowStep + 3);
        const double red = Luminance(0xBD4244);
        for (int r = 0; r < FameScreen::NUM_ROWS; ++r) {
            const TRect<int> band = screen.TableRowBand(r);
            // Inside the card's rim (a dark outline and 4 pixels of teal).
            EXPECT_LE(card.mY + 5, band.mY) << "row " << r + 1;
            EXPECT_GE(card.mY + card.mHeight - 5, band.mY + band.mHeight) << "row " << r + 1;
            EXPECT_LE(card.mX + 5, band.mX) << "row " << r + 1;
            EXPECT_GE(card.mX + card.mWidth - 5, band.mX + band.mWidth) << "row " << r + 1;
            // Left of the place numbers, where nothing is written.
            const uint32_t back = GetPixelFromImage(shown.get(), band.mX + 2, band.mY + band.mHeight / 2) & 0xFFFFFF;
            EXPECT_GE(Contrast(red, Luminance(back)), 4.5) << "row " << r + 1 << " on page " << page;
        }
        if (page != FameScreen::PAGE_CHALLENGE)
            continue;
        int framed = 0;
        for (int i = 0; i < 8; ++i) {
            ButtonWidget* button = nullptr;
            for (Widget* w : screen.mPageWidgets)
                if (auto* b = dynamic_cast<ButtonWidget*>(w))
                    if (b->mId == FameScreen::ID_DINER_FIRST + i)
                        button = b;
            ASSERT_NE(nullptr, button) << i;
            const bool mustard =
                (GetPixelFromImage(shown.get(), button->mX - 3, button->mY + button->mHeight / 2) & 0xFFFFFF) ==
                0xF2B632;
            EXPECT_EQ(i == 2, mustard) << "restaurant " << i;
            framed += mustard;
        }
        EXPECT_EQ(1, framed);
    }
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
// has none; a served line's coin at its left end is gold, the others empty.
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
    // The gold of the coin at a line's left end: its mustard pixels.
    auto coinOf = [&](int line) {
        labels->mPosition = values->mPosition = std::max(0, line - rows / 2);
        std::unique_ptr<MemoryImage> shown = DrawPage(screen);
        const int top = screen.StatsLineTop(line);
        int gold = 0;
        for (int y = top; y < top + itemHeight; ++y)
            for (int x = labels->mX; x < labels->mX + 40; ++x) {
                const int c = GetPixelFromImage(shown.get(), x, y) & 0xFFFFFF;
                const int r = c >> 16, gr = (c >> 8) & 0xFF, b = c & 0xFF;
                gold += r > 0xD8 && gr > 0x98 && gr < 0xD0 && b < 0x70;
            }
        return gold;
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
    // A served line earns its gold coin; a count of 0 shows an empty ring.
    EXPECT_GT(coinOf(small), 15) << "a served line has no gold coin";
    EXPECT_EQ(0, coinOf(large + 1)) << "a count of 0 shows a gold coin";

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
