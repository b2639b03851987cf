// The hall of fame's statistics from a profile with known counts: sums,
// minus and plus items, unknown words.
#include "ScreenTestEnv.h"

#include "framework/app/ResourceManager.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/ImageLib.h"
#include "framework/widgets/ListWidget.h"
#include "game/items/ItemCatalogue.h"
#include "game/players/GameStrings.h"
#include "game/players/HighScoreMgr.h"
#include "game/rules/TrophyMgr.h"
#include "game/screens/FameScreen.h"

using namespace Plix;
using namespace PlixTest;

namespace {

class FameScreenTest : public ScreenTest {
protected:
    std::unique_ptr<FameScreen> mScreen;

    void SetUp() override
    {
        ScreenTest::SetUp();
        ImageLib::EnableAllDecoders();
        ASSERT_TRUE(mApp->mResourceManager->ParseResourcesFile("properties/resources.xml"));
    }
    void TearDown() override
    {
        if (mScreen && mScreen->mParent)
            mApp->mWidgetManager->RemoveWidget(mScreen.get());
        mScreen.reset();
        ScreenTest::TearDown();
    }
    FameScreen* Open(int page)
    {
        FameScreen::mPage = page;
        mScreen.reset(new FameScreen(mApp.get()));
        mScreen->Resize(0, 0, 800, 600);
        mApp->mWidgetManager->AddWidget(mScreen.get());
        return mScreen.get();
    }
    void Serve(const char* name, int n)
    {
        ItemType t = GetItemTypeByName(name);
        ASSERT_NE(IT_None, t) << name;
        for (int i = 0; i < n; ++i)
            mProfile->IncItemsServedType(t);
    }
    // The value beside the first statistics line with that label.
    std::string StatValue(FameScreen* screen, const std::string& label, int from = 0)
    {
        ListWidget* left = screen->mStatsLists[0];
        ListWidget* right = screen->mStatsLists[1];
        for (int i = from; i < left->GetLineCount(); ++i)
            if (left->GetStringAt(i) == label)
                return right->GetStringAt(i);
        return "<none>";
    }
};

TEST_F(FameScreenTest, StatisticCountsFromTheStringTable)
{
    Serve("SmallCola", 3);
    Serve("LargeStrawberryShake", 2);
    Serve("SmallFries", 4);
    Serve("LargeSideCont", 1);
    Serve("Salad", 5);
    EXPECT_EQ(5, GetStatsCount(mProfile, 1427, "@cups"));
    EXPECT_EQ(5, GetStatsCount(mProfile, 1427, "@CUPS"));
    EXPECT_EQ(5, GetStatsCount(mProfile, 1427, "@frypacks"));
    EXPECT_EQ(5, GetStatsCount(mProfile, 1427, "@bowls"));
    EXPECT_EQ(0, GetStatsCount(mProfile, 1427, "@nosuchword"));
    EXPECT_EQ(3, GetStatsCount(mProfile, 1427, "SmallCola"));
    // Every entry of the table adds its plus items and takes its minus items.
    for (int id = 1427; id <= 1592; ++id) {
        std::string type = StrGetParamByName(id, "type");
        if (type.empty() || type[0] == '@')
            continue;
        int plain = mProfile->GetItemsServed(GetItemTypeByName(type));
        EXPECT_EQ(plain - GetItemsServed(mProfile, id, "minus") + GetItemsServed(mProfile, id, "plus"),
                  GetStatsCount(mProfile, id, type))
            << id;
    }
}

// The index of the line with that label, from `from` on; -1 when none.
int FindLine(const std::vector<StatsLine>& lines, const std::string& label, int from = 0)
{
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[i].mLabel == label)
            return i;
    return -1;
}

TEST_F(FameScreenTest, StatisticsLinesFromAProfileWithKnownCounts)
{
    Serve("SmallCola", 7);
    // Customer 3: two five-star services and one lost customer.
    mProfile->IncCustomerService(3, 5);
    mProfile->IncCustomerService(3, 5);
    mProfile->IncCustomerService(3, 0);
    std::vector<StatsLine> lines = CollectStatsLines(mProfile);
    ASSERT_GT(lines.size(), 30u);
    EXPECT_EQ(StrLookup(1426), lines[0].mLabel);
    EXPECT_EQ("", lines[0].mValue);
    // Groups are sorted by name; within a group larger counts come first.
    std::vector<std::string> groupNames;
    for (size_t i = 2; i + 1 < lines.size(); ++i) {
        if (lines[i].mLabel == StrLookup(1594))
            break;
        if (!lines[i].mLabel.empty() && lines[i].mValue.empty())
            groupNames.push_back(lines[i].mLabel);
        else if (!lines[i].mValue.empty() && i + 1 < lines.size() && !lines[i + 1].mValue.empty() &&
                 !lines[i + 1].mLabel.empty()) {
            EXPECT_GE(atoi(lines[i].mValue.c_str()), atoi(lines[i + 1].mValue.c_str())) << lines[i].mLabel;
        }
    }
    ASSERT_GT(groupNames.size(), 2u);
    for (size_t i = 1; i < groupNames.size(); ++i)
        EXPECT_FALSE(StatsGroup::StatsGroupPred()(SmartPtr<StatsGroup>(new StatsGroup(groupNames[i])),
                                                  SmartPtr<StatsGroup>(new StatsGroup(groupNames[i - 1]))))
            << groupNames[i];
    // The forced line is black like a header.
    int forced = FindLine(lines, StrLookup(1594));
    ASSERT_GE(forced, 0);
    EXPECT_TRUE(lines[forced].mForce);
    EXPECT_EQ(StrLookup(1595), lines[forced].mValue);
    // Customer 3: 2 of 3 at five stars (67 %), 1 of 3 lost (33 %), 3 in all.
    int at = FindLine(lines, StrLookup(48 + 3 * 3), forced);
    ASSERT_GE(at, 0);
    EXPECT_EQ(StrLookup(1603), lines[at + 1].mLabel);
    EXPECT_EQ(StrSub(1597, "2", "67"), lines[at + 1].mValue);
    EXPECT_EQ(StrSub(1597, "1", "33"), lines[at + 6].mValue);
    EXPECT_EQ("3", lines[at + 7].mValue);
    // A customer never served shows every share as 0.
    int never = FindLine(lines, StrLookup(48 + 3 * 8), forced);
    ASSERT_GE(never, 0);
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(StrSub(1597, "0", "0"), lines[never + s].mValue) << s;
    // All customers together last.
    int all = FindLine(lines, StrLookup(1596), forced);
    ASSERT_GE(all, 0);
    EXPECT_EQ("3", lines[all + 7].mValue);
    EXPECT_EQ(static_cast<int>(lines.size()) - 1, all + 8);
}

} // namespace
