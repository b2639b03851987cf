// What the board tests share: the real career's data loaded once, recorded
// application services, a station that hands out what a seated customer
// ordered, and a fixture that starts a level of the real career on a board.
#pragma once

#include "support/DiskFileServices.h"
#include "../rules/RulesTestEnv.h"

#include "game/board/Board.h"
#include "game/board/BoardServices.h"
#include "game/board/Customer.h"
#include "game/board/CustomerSlot.h"
#include "game/board/TutorialMgr2.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "game/items/CoordParser.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemCombiner.h"
#include "game/items/ItemInfo.h"
#include "game/players/FlipwickProfile.h"
#include "game/rules/EvalChance.h"
#include "game/rules/ItemChooser.h"
#include "game/rules/LevelParser.h"
#include "game/rules/LevelSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BoardTestKit {

using namespace Plix;

inline std::string ResourceDir()
{
    return std::string(FLIPWICK_RESOURCE_DIR) + "/";
}

// What the board asks of the application, recorded.
class TestServices : public BoardServices {
public:
    FlipwickProfile* GetCurProfile() override { return mProfile; }
    LevelParser* GetLevelParser() override { return mParser; }
    void ShowEndLevelScreen(bool won, int award) override
    {
        ++mEnds;
        mWon = won;
        mAward = award;
    }
    int LevelErrorBox(const std::string& text, const std::string& title) override
    {
        mErrors.push_back(title + ": " + text);
        return mOnError ? mOnError() : 2;
    }
    void Quit() override { ++mQuits; }
    bool IsLocalized() const override { return mLocalized; }
    void ShowModeIntroDialog(LevelSettings* level, DialogListener* listener) override
    {
        mModeIntros.push_back(level != nullptr ? level->mMode : -1);
        mIntroListener = listener;
    }

    void ShowTutorialDialog(const std::string& title, const std::string& text, bool /*again*/,
                            DialogListener* /*listener*/) override
    {
        mTutorialDialogs.push_back(title + ": " + text);
    }

    FlipwickProfile* mProfile = nullptr;
    LevelParser* mParser = nullptr;
    int mEnds = 0;
    bool mWon = false;
    int mAward = -1;
    int mQuits = 0;
    bool mLocalized = false;
    std::vector<std::string> mErrors;
    std::function<int()> mOnError;
    std::vector<int> mModeIntros; // the mode of each level introduced
    DialogListener* mIntroListener = nullptr;
    std::vector<std::string> mTutorialDialogs; // "title: text" of each lesson dialog
};

// A station that hands out a copy of what the longest-waiting seated
// customer still needs, when clicked within 30 pixels of it.
class OrderStation : public Station {
public:
    explicit OrderStation(Board* board) : mBoard(board)
    {
        mId = "orders";
        SetPos(400, 380);
    }
    SmartPtr<Item> GrabItem(int x, int y, bool /*testOnly*/) override
    {
        if (x < mX - 30 || x > mX + 30 || y < mY - 30 || y > mY + 30)
            return SmartPtr<Item>();
        Customer* best = nullptr;
        for (CustomerSlot& slot : mBoard->mCustomerSlots) {
            Customer* c = slot.mCustomer.get();
            if (c != nullptr && !c->mComplete && !c->IsWalkingIn() && (best == nullptr || c->mAge > best->mAge))
                best = c;
        }
        if (best == nullptr)
            return SmartPtr<Item>();
        for (Customer::ItemInfo& line : best->mItems) {
            if (!line.IsOpen())
                continue;
            SmartPtr<Item> copy(line.mItem->Duplicate());
            copy->SetPos(static_cast<float>(x), static_cast<float>(y));
            return copy;
        }
        return SmartPtr<Item>();
    }
    SmartPtr<Item> GrabItem(Item* item) override { return SmartPtr<Item>(item); }

    Board* mBoard;
};

// The game's own data the levels are set up from, read once: the item
// geometry, the string table, the complex items and the menu choices; the
// layouts' belt point files are read through the file services.
inline void LoadGameData()
{
    CommonInit();
    PlixTest::UseDiskFiles();
    static CoordParser coords;
    static Localizer strings;
    static LevelParser complex;
    static bool loaded = false;
    if (loaded)
        return;
    ASSERT_TRUE(coords.Parse(ResourceDir() + "levels/Coords.xml")) << coords.GetError();
    gItemInfo = coords.mItemInfo;
    gCoordParser = &coords;
    gItemCombiner.Init();
    ASSERT_TRUE(strings.Parse(ResourceDir() + "properties/strings.xml")) << strings.GetError();
    complex.mKeepDefList = true;
    ASSERT_TRUE(complex.Parse(ResourceDir() + "levels/ComplexItems.xml")) << complex.GetError();
    ItemChooser::StringLookup lookup;
    lookup.keyName = [](int id) { return strings.GetStringName(static_cast<unsigned>(id)); };
    lookup.text = [](int id) { return strings.GetString(static_cast<unsigned>(id)); };
    gItemChooser.Init(lookup, &complex);
    loaded = true;
}

class BoardLevelFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        LoadGameData();
    }

    void SetUp() override
    {
        mParser.mLevelsDir = ResourceDir() + "levels/";
        ASSERT_TRUE(mParser.ParseLevels(mParser.mLevelsDir + "Game.xml")) << mParser.GetError();
        mServices.mProfile = &mProfile;
        mServices.mParser = &mParser;
        SetBoardServices(&mServices);
        SRand(77);
        gItemChooser.MakeRandomChoices(&mProfile, mParser.GetNumLevels());
        mProfile.mUseModeChoices = false;
        // A player past every lesson: the levels play as they are (the
        // lessons' own tests start them).
        mProfile.AddTutorialFlag(TUTORIAL_FIRST_LEVEL | TUTORIAL_MACHINE | TUTORIAL_TIPMETER | TUTORIAL_SAMPLES |
                                 TUTORIAL_RIGHT_CLICK | TUTORIAL_GRILL | TUTORIAL_TOASTER | TUTORIAL_TIPMETER_BONUS);
    }
    void TearDown() override { SetBoardServices(nullptr); }

    int FindLevel(GameMode mode) const
    {
        for (int i = 0; i < mParser.GetNumLevels(); ++i)
            if (const_cast<LevelParser&>(mParser).GetLevelByIndex(i)->mMode == mode)
                return i;
        return -1;
    }

    // Starts level `index` on a new board with the test station added.
    void Start(int index)
    {
        mProfile.CurStory().mCurMaxLevel = std::max(index, 1);
        mProfile.mPlayLevel = index;
        mProfile.mPlayRound = 0;
        mProfile.mPlayMeal = 1;
        mBoard.reset(new Board());
        mBoard->Reset();
        ASSERT_TRUE(mBoard->mActive) << mParser.GetError();
        mStation = new OrderStation(mBoard.get());
        mBoard->mStations.insert(mBoard->mStations.begin(), SmartPtr<Station>(mStation));
    }

    void Tick(int n)
    {
        for (int i = 0; i < n && mServices.mEnds == 0; ++i)
            mBoard->Update();
    }

    // Ticks until a customer stands at the counter place `slot` (walked in);
    // null if none within `maxTicks`.
    Customer* WaitForCustomerAt(size_t slot, int maxTicks)
    {
        for (int t = 0; t < maxTicks; ++t) {
            Tick(1);
            Customer* c = mBoard->mCustomerSlots[slot].mCustomer.get();
            if (c != nullptr && !c->IsWalkingIn())
                return c;
        }
        return nullptr;
    }

    // One serving: click the station, then click the customer.
    bool ServeOne()
    {
        Customer* target = nullptr;
        for (CustomerSlot& slot : mBoard->mCustomerSlots) {
            Customer* c = slot.mCustomer.get();
            if (c != nullptr && !c->mComplete && !c->IsWalkingIn() && (target == nullptr || c->mAge > target->mAge))
                target = c;
        }
        if (target == nullptr)
            return false;
        mBoard->MouseMove(mStation->mX, mStation->mY);
        mBoard->MouseDown(mStation->mX, mStation->mY, 1);
        if (mBoard->GetDragItem() == nullptr)
            return false;
        mBoard->MouseMove(target->mX, target->GetCenterY());
        mBoard->MouseDown(target->mX, target->GetCenterY(), 1);
        return mBoard->GetDragItem() == nullptr;
    }

    // Plays until the level ends, serving whoever waits every `every` ticks.
    void PlayServing(int every, int maxTicks)
    {
        for (int t = 0; t < maxTicks && mServices.mEnds == 0; t += every) {
            Tick(every);
            while (mServices.mEnds == 0 && ServeOne()) {
            }
        }
    }

    LevelParser mParser;
    FlipwickProfile mProfile;
    TestServices mServices;
    std::unique_ptr<Board> mBoard;
    OrderStation* mStation = nullptr;
};


} // namespace BoardTestKit
