// The game's text helpers: money texts with and without the string table's
// formats, and the rank ladders, whose end is found even when the table runs
// out or the scores stop rising.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/effects/UiFunctions.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/Insets.h"
#include "framework/widgets/SimpleLabelButton.h"

using namespace Plix;

namespace {

// Fills the string table with the texts by id; entries with a score get a
// "score" parameter.
class StringTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mOldComma = gPlixCommaChar;
        gPlixCommaChar = ',';
        gLocalizer.Clear();
    }
    void TearDown() override
    {
        gLocalizer.Clear();
        gPlixCommaChar = mOldComma;
    }

    void Put(unsigned id, const std::string& text, int score = -1)
    {
        while (gLocalizer.mStrings.size() <= id)
            gLocalizer.mStrings.push_back(SmartPtr<Localizer::StrInfo>(new Localizer::StrInfo()));
        Localizer::StrInfo* info = gLocalizer.mStrings[id].get();
        info->mString = text;
        if (score >= 0) {
            info->mInts = new std::vector<Localizer::IntInfo>();
            info->mInts->push_back(Localizer::IntInfo{"score", std::to_string(score), score});
        }
    }

    char mOldComma = ',';
};

TEST_F(StringTableTest, MoneyTexts)
{
    EXPECT_EQ("-1,500", GetMoneyString(-1500, false));
    EXPECT_EQ("1,234,567", GetMoneyString(1234567, false));
    EXPECT_EQ("0", GetMoneyString(0, false));
    EXPECT_EQ("-2,147,483,648", GetMoneyString(-2147483647 - 1, false));
    Put(6, "$%s");
    Put(7, "-$%s (100%%)");
    EXPECT_EQ("$1,500", GetMoneyString(1500, true));
    EXPECT_EQ("-$20 (100%)", GetMoneyString(-20, true));
    // A format's other printf directives are text, never read as arguments.
    Put(6, "%d %s %n");
    EXPECT_EQ("%d 5 %n", GetMoneyString(5, true));
}

TEST_F(StringTableTest, RankLadderClimbsToTheReachedRank)
{
    Put(659, "Dishwasher", 0);
    Put(660, "Cook", 100);
    Put(661, "Chef", 500);
    Put(662, "Owner", 2000);
    Put(663, "After the ladder", 0); // lower than before: the ladder ended
    struct Case {
        int score;
        const char* rank;
        int next;
        const char* prev;
        int prevScore;
        int cur;
    };
    const Case cases[] = {
        {0, "Dishwasher", 100, "", 0, 0},         {99, "Dishwasher", 100, "", 0, 0},
        {100, "Cook", 500, "Dishwasher", 0, 100}, {1999, "Chef", 2000, "Cook", 100, 500},
        {2000, "Owner", -1, "Chef", 500, 2000},   {999999, "Owner", -1, "Chef", 500, 2000},
    };
    for (const Case& c : cases) {
        int next = -7;
        int prevScore = -7;
        int cur = -7;
        std::string prev = "unset";
        EXPECT_EQ(c.rank, GetRezeriRankEx(false, c.score, &next, &prev, &prevScore, &cur)) << c.score;
        EXPECT_EQ(c.next, next) << c.score;
        EXPECT_EQ(c.prev, prev) << c.score;
        EXPECT_EQ(c.prevScore, prevScore) << c.score;
        EXPECT_EQ(c.cur, cur) << c.score;
    }
    // The out values may all be left out.
    EXPECT_EQ("Cook", GetRezeriRankEx(false, 150, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(StringTableTest, RankLadderEndsWithTheTable)
{
    // The expert ladder is the last part of the table, its top rank the last
    // entry: a high score stops there instead of walking past the table.
    Put(697, "Apprentice", 0);
    Put(698, "Master", 300);
    int next = 0;
    EXPECT_EQ("Master", GetRezeriRankEx(true, 1000000, &next, nullptr, nullptr, nullptr));
    EXPECT_EQ(-1, next);

    // A ladder whose entries lack scores (all 0) stops at the end too.
    gLocalizer.Clear();
    Put(659, "First");
    Put(660, "Second");
    Put(661, "Third");
    EXPECT_EQ("Third", GetRezeriRankEx(false, 5, &next, nullptr, nullptr, nullptr));
    EXPECT_EQ(-1, next);
}

// The button factories: labels from the string table, the corner places of
// the menu buttons, the arrows' label offsets and widths, the label buttons'
// colours and the shadow alpha.
TEST_F(StringTableTest, ButtonFactories)
{
    Put(11, "Next");
    Put(12, "Back");
    Put(13, "Menu");
    Put(25, "Tiny");
    std::unique_ptr<DialogButton> tiny(CreateTinyMenuButton(3, nullptr));
    EXPECT_EQ("Tiny", tiny->mLabel);
    EXPECT_EQ(737, tiny->mX);
    EXPECT_EQ(1, tiny->mY);
    EXPECT_EQ(-1, tiny->mTextOffsetY);
    std::unique_ptr<DialogButton> small(CreateSmallMenuButton(4, nullptr));
    EXPECT_EQ("Menu", small->mLabel);
    EXPECT_EQ(708, small->mX);
    EXPECT_EQ(559, small->mY);
    EXPECT_EQ(1, small->mPressOffsetX);
    for (bool right : {true, false}) {
        std::unique_ptr<DialogButton> arrow(CreateArrowButton(1, nullptr, right));
        EXPECT_EQ(right ? "Next" : "Back", arrow->mLabel);
        EXPECT_EQ(right ? 5 : -5, arrow->mTextOffsetX);
        EXPECT_EQ(-2, arrow->mTextOffsetY);
        EXPECT_GE(arrow->mWidth, arrow->GetLabelWidth() + 50);
    }
    std::unique_ptr<SimpleLabelButton> label(CreateSmallLabelButton(nullptr, 7, nullptr, "Go", 20, 80));
    EXPECT_EQ(20, label->mWidth) << "no font: only the extra width";
    EXPECT_EQ("Outline", label->mLayerName);
    EXPECT_EQ("Shadow", label->mLayerMultName);
    EXPECT_EQ(80, label->mLayerMultColors[2].mAlpha);
    EXPECT_EQ(0xC0, label->mTextColors[2].mRed);
    EXPECT_EQ(0xB8, label->mLayerColors[1].mRed);
}

TEST(ImageExtentTest, GrowsToTakeInTheImage)
{
    Insets extent(0, 0, 10, 10);
    CalcImageExtent(nullptr, TPoint<int>(-50, -50), extent);
    EXPECT_EQ(0, extent.mLeft) << "no image: nothing";
    MemoryImage image;
    image.Create(20, 5);
    CalcImageExtent(&image, TPoint<int>(-4, 8), extent);
    EXPECT_EQ(-4, extent.mLeft);
    EXPECT_EQ(0, extent.mTop);
    EXPECT_EQ(16, extent.mRight);
    EXPECT_EQ(13, extent.mBottom);
}

} // namespace
