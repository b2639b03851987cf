// Milk and hot chocolate on the first breakfasts of the beach hut and the
// pagoda, played on the real level: while a customer waits for the drink the
// belt's item machine brings its empty glass or mug, and the level's own milk
// and hot fudge machines turn that into the drink the customer ordered.
#include "BoardTestKit.h"

#include "game/board/ConveyorBelt.h"
#include "game/board/FillingStation.h"
#include "game/board/RezeriTron.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Plix;

namespace {

struct DrinkCase {
    const char* level;
    ItemType drink;
    // What the item machine brings for it, and the machines it goes through.
    ItemType container;
    std::vector<int> machines;
};

void PrintTo(const DrinkCase& c, std::ostream* os)
{
    *os << c.level << " " << GetItemTypeName(c.drink);
}

class BreakfastDrinksTest : public ::testing::TestWithParam<DrinkCase> {
protected:
    static void SetUpTestSuite() { BoardTestKit::LoadGameData(); }

    void SetUp() override
    {
        mParser.mLevelsDir = BoardTestKit::ResourceDir() + "levels/";
        ASSERT_TRUE(mParser.ParseLevels(mParser.mLevelsDir + "Game.xml")) << mParser.GetError();
        mServices.mProfile = &mProfile;
        mServices.mParser = &mParser;
        SetBoardServices(&mServices);
    }
    void TearDown() override { SetBoardServices(nullptr); }

    int FindLevel(const std::string& name)
    {
        for (int i = 0; i < mParser.GetNumLevels(); ++i)
            if (mParser.GetLevelByIndex(i)->mName == name)
                return i;
        return -1;
    }

    // The open order line of a seated customer that asks for `drink`.
    Customer::ItemInfo* WaitingFor(ItemType drink)
    {
        for (CustomerSlot& slot : mBoard->mCustomerSlots) {
            Customer* c = slot.mCustomer.get();
            if (c == nullptr || c->mComplete || c->IsWalkingIn())
                continue;
            for (Customer::ItemInfo& line : c->mItems)
                if (line.IsOpen() && line.mItem->mType == drink)
                    return &line;
        }
        return nullptr;
    }

    FillingStation* Machine(int type)
    {
        for (const SmartPtr<Station>& st : mBoard->mStations)
            if (st->mMachineType == type)
                return dynamic_cast<FillingStation*>(st.get());
        return nullptr;
    }

    // One play of the level from a fresh board: the first waiting order line
    // for the drink, and the container the machine makes while one waits.
    void Play(uint32_t seed, const DrinkCase& c, SmartPtr<Item>& line, SmartPtr<Item>& brought)
    {
        SRand(seed);
        mServices.mEnds = 0;
        mBoard.reset(new Board());
        mBoard->Reset();
        ASSERT_TRUE(mBoard->mActive) << mParser.GetError();
        ASSERT_TRUE(mBoard->mRezeriTron.get() != nullptr && mBoard->mConveyorBelt.get() != nullptr);
        Item* last = nullptr;
        for (int tick = 0; tick < 60000 && brought.get() == nullptr && mServices.mEnds == 0; ++tick) {
            mBoard->Update();
            Customer::ItemInfo* waiting = WaitingFor(c.drink);
            if (waiting != nullptr && line.get() == nullptr)
                line = SmartPtr<Item>(waiting->mItem->Duplicate());
            Item* made = mBoard->mRezeriTron->GetCurItem();
            if (waiting != nullptr && made != nullptr && made != last && made->mType == c.container)
                brought = SmartPtr<Item>(new Item(made->mType));
            last = made;
            if (mBoard->mConveyorBelt->IsAlmostFull())
                mBoard->mConveyorBelt->RemoveItem(mBoard->mConveyorBelt->GetBeltItems().back().mItem.get(), false);
        }
    }

    LevelParser mParser;
    BoardTestKit::TestServices mServices;
    FlipwickProfile mProfile;
    std::unique_ptr<Board> mBoard;
};

TEST_P(BreakfastDrinksTest, TheBeltBringsTheContainerAndTheLevelsMachinesMakeTheDrink)
{
    const DrinkCase& c = GetParam();
    const int level = FindLevel(c.level);
    ASSERT_GE(level, 0) << c.level;

    // A player who has put milk and hot chocolate on the menu by then.
    SRand(4321);
    gItemChooser.MakeRandomChoices(&mProfile, mParser.GetNumLevels());
    const std::vector<uint8_t> menu(mProfile.mItemChoices.begin(), mProfile.mItemChoices.begin() + level + 1);
    for (int id : {19, 21})
        ASSERT_NE(std::find(menu.begin(), menu.end(), id), menu.end()) << "menu choice " << id << " not taken";
    mProfile.mUseModeChoices = false;
    mProfile.CurStory().mCurMaxLevel = level;
    mProfile.mPlayLevel = level;
    mProfile.mPlayRound = 0;
    // The level plays on; the player takes from the belt's end what reaches it
    // and gives nothing. Watch what the machine makes while the drink waits.
    // The customers' draw follows the seed: a few plays find one who orders it.
    SmartPtr<Item> line;
    SmartPtr<Item> brought;
    for (uint32_t seed = 1; seed <= 8 && line.get() == nullptr; ++seed)
        Play(seed, c, line, brought);
    ASSERT_TRUE(line.get() != nullptr) << "no customer ordered " << GetItemTypeName(c.drink);
    ASSERT_TRUE(brought.get() != nullptr) << "the item machine never brought a " << GetItemTypeName(c.container)
                                          << " for a waiting " << GetItemTypeName(c.drink);


    // Through the level's own machines, as a player drops it on each in turn.
    SmartPtr<Item> held = brought;
    for (int type : c.machines) {
        FillingStation* machine = Machine(type);
        ASSERT_NE(machine, nullptr) << "machine " << type << " is not on " << c.level;
        ASSERT_EQ(machine->GetItem(), nullptr);
        SmartPtr<Item> out;
        ASSERT_TRUE(machine->DropItem(held.get(), false, &out))
            << "machine " << type << " refuses " << GetItemTypeName(held->mType);
        for (int t = 0; t < 5000 && !machine->IsFillComplete(); ++t)
            machine->Update();
        ASSERT_TRUE(machine->IsFillComplete());
        held = machine->GrabItem(machine->GetItem());
        ASSERT_TRUE(held.get() != nullptr);
    }
    EXPECT_EQ(held->mType, c.drink) << GetItemTypeName(held->mType);
    EXPECT_TRUE(line->IsEqual(held.get())) << "the made drink is not what the customer ordered";
}

// Machine types: 12 milk, 3 hot fudge.
INSTANTIATE_TEST_SUITE_P(FirstBreakfasts, BreakfastDrinksTest,
                         ::testing::Values(DrinkCase{"R7-01", IT_MilkGlass, IT_Glass, {12}},
                                           DrinkCase{"R7-01", IT_HotChocolate, IT_CoffeeMug, {12, 3}},
                                           DrinkCase{"R8-01", IT_MilkGlass, IT_Glass, {12}},
                                           DrinkCase{"R8-01", IT_HotChocolate, IT_CoffeeMug, {12, 3}}));

} // namespace
