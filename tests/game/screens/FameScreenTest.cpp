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

} // namespace
