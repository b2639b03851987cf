// The conveyor belt and its item machine: items ride at the belt's speed and
// queue at its end 50 points apart; drops, combines and refusals on the belt;
// the machine's cycle, its pauses and its choice of what to make.
#include "../rules/RulesTestEnv.h"

#include "game/board/Board.h"
#include "game/board/ConveyorBelt.h"
#include "game/board/Customer.h"
#include "game/board/CustomerSlot.h"
#include "game/board/RezeriTron.h"

#include <gtest/gtest.h>

using namespace Plix;

namespace {

// A straight belt along y = 200: point i lies at (100 + i, 200).
constexpr int kPoints = 600;

// Tests of ConveyorBelt and RezeriTron that add items at the belt's start, tick Update and read
// back each belt item's index along the path. The fixture lays a straight 600-point path at x =
// 100 + index, so an item's x is checked as 100 plus its index. Tests that call SetUp again get a
// fresh, empty belt over the same Board, since the base SetUp leaves mBoard alone. RezeriTronTest
// prepends a 20-point first curve that SetBelt splits off as the machine's exit path.
// MachineChoiceTest also registers belt, machine and two customer slots on the Board, so NextMade
// can read the machine's choice.
class ConveyorBeltTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlixTest::InitRulesEnv();
        // Assigning a new belt replaces the previous one, which is what lets a test reset the
        // fixture by calling SetUp again.
        mBelt = new ConveyorBelt(&mBoard);
        // Point i sits at x = 100 + i on y = 200, so a belt index converts to an x position by
        // adding 100, as Place and the drop cases rely on.
        for (int i = 0; i < kPoints; ++i)
            mBelt->GetPath().mPoints.push_back(PlixVector2(static_cast<float>(100 + i), 200.0f));
    }

    // The test keeps its own SmartPtr to the item, so it can still follow the item by pointer
    // through GrabItem and GetItemIndex.
    SmartPtr<Item> AddAtStart(ItemType type = IT_Cheese)
    {
        SmartPtr<Item> item(new Item(type));
        mBelt->AddItemToStart(item.get());
        return item;
    }

    // Items already on the belt at these indexes (ascending).
    void Place(const std::vector<float>& indexes)
    {
        // Walked from the largest index down because each AddItemToStart puts the new item at the
        // front of GetBeltItems. For {10, 500}, 500 is added and set first, then 10 goes in front
        // of it, leaving the list ascending as Indexes reports it.
        for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
            AddAtStart();
            // GetBeltItems hands out a const list; the cast lets the test set the index directly,
            // skipping the ticks it would take to move there.
            ConveyorBelt::BeltItem& b = const_cast<ConveyorBelt::BeltItem&>(mBelt->GetBeltItems().front());
            b.mIndex = *it;
            // Keeps the item's position matching its new index, the way Update moves x along with
            // the index.
            b.mItem->SetPos(100 + *it, 200);
        }
    }

    // Indexes in list order, front first, which after Place or steady queuing is ascending along
    // the path.
    std::vector<float> Indexes() const
    {
        std::vector<float> out;
        for (const ConveyorBelt::BeltItem& b : mBelt->GetBeltItems())
            out.push_back(b.mIndex);
        return out;
    }

    void Run(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            mBelt->Update();
    }

    Board mBoard;
    SmartPtr<ConveyorBelt> mBelt;
};

TEST_F(ConveyorBeltTest, ItemsRideAtEightPointsATickAndQueueAtTheEnd)
{
    // An item on the belt carries owner id "belt"; GrabItem clears it again.
    SmartPtr<Item> first = AddAtStart();
    EXPECT_EQ(first->mOwnerId, "belt");
    Run(1);
    // One tick moves it 8 points: index 8, x 108.
    EXPECT_EQ(Indexes(), std::vector<float>({8}));
    EXPECT_FLOAT_EQ(first->mPos.x, 108);
    // 100 ticks would carry it 800 points, but it halts at 600 - 50 = 550.
    Run(100);
    // The end item stops 50 points before the end of the path.
    EXPECT_EQ(Indexes(), std::vector<float>({kPoints - 50}));

    // Each later item gets 200 ticks, 1600 points of travel, far more than it needs to reach the
    // back of the queue, so the three settle 50 apart at 450, 500 and 550.
    AddAtStart();
    Run(200);
    AddAtStart();
    Run(200);
    EXPECT_EQ(Indexes(), std::vector<float>({kPoints - 150, kPoints - 100, kPoints - 50}));
    // Three queued items do not yet set mFull.
    EXPECT_FALSE(mBelt->mFull);

    // A fourth closes up at 8 points a tick and stops at N - 200.
    AddAtStart();
    // 10 ticks at 8 points give index 80, still short of the queue.
    Run(10);
    EXPECT_EQ(Indexes().front(), 80);
    Run(100);
    EXPECT_EQ(Indexes(), std::vector<float>({kPoints - 200, kPoints - 150, kPoints - 100, kPoints - 50}));
    // With four queued the belt reports IsAlmostFull.
    EXPECT_TRUE(mBelt->IsAlmostFull());
}

TEST_F(ConveyorBeltTest, AGapClosesAndTheBeltStandsWhileStopped)
{
    AddAtStart();
    // The first item settles at 550.
    Run(100);
    SmartPtr<Item> middle = AddAtStart();
    // 20 ticks put the middle item at 160; the back one reaches 16 after its 2 ticks.
    Run(20);
    SmartPtr<Item> back = AddAtStart();
    Run(2);
    // Taking the middle item leaves a gap that the one behind closes.
    float before = mBelt->GetItemIndex(back.get());
    // GrabItem by pointer returns the item it removed and clears its owner id; a removed item's
    // index reads as -1.
    ASSERT_EQ(mBelt->GrabItem(middle.get()).get(), middle.get());
    EXPECT_EQ(middle->mOwnerId, "");
    EXPECT_EQ(mBelt->GetItemIndex(middle.get()), -1.0f);
    Run(1);
    EXPECT_EQ(mBelt->GetItemIndex(back.get()), before + 8);

    // While mStopTicks is above zero the belt holds still and HasRoomAtStart reports no room. Each
    // Update spends one stop tick, so after three the fourth Update moves items 8 points again.
    mBelt->mStopTicks = 3;
    EXPECT_FALSE(mBelt->HasRoomAtStart());
    Run(3);
    EXPECT_EQ(mBelt->GetItemIndex(back.get()), before + 8);
    Run(1);
    EXPECT_EQ(mBelt->GetItemIndex(back.get()), before + 16);
}

TEST_F(ConveyorBeltTest, RoomAtTheStart)
{
    EXPECT_TRUE(mBelt->HasRoomAtStart());
    AddAtStart();
    EXPECT_TRUE(mBelt->HasRoomAtStart()) << "an item near the start, but the queue moves on";
    Place({10, kPoints - 110});
    EXPECT_TRUE(mBelt->HasRoomAtStart());
    // SetUp again gives an empty belt, so each placement below is judged on its own.
    SetUp();
    // With the end item at N - 110 above there was room; here, with the front item at 10 and the
    // end at N - 100, there is none, while a front item at 50, below, leaves room again.
    Place({10, kPoints - 100});
    EXPECT_FALSE(mBelt->HasRoomAtStart()) << "near the start, and the queue's end in the end zone";
    SetUp();
    Place({50, kPoints - 100});
    EXPECT_TRUE(mBelt->HasRoomAtStart());
    SetUp();
    // A queue packed up to the start: no room; the belt reports itself full.
    for (int i = 0; i < 20; ++i) {
        if (mBelt->HasRoomAtStart())
            AddAtStart();
        Run(7);
    }
    Run(100);
    // 600 / 50 = 12 items fill every slot from 0 to 550.
    EXPECT_EQ(mBelt->GetBeltItems().size(), static_cast<size_t>(kPoints / 50));
    EXPECT_TRUE(mBelt->mFull);
    EXPECT_FALSE(mBelt->HasRoomAtStart());
}

TEST_F(ConveyorBeltTest, DropsOnTheBelt)
{
    // A drop at x maps to index x - 100, and y 200 lies on the line. (300, 200) is index 200;
    // (311, 205), index 211, is expected at 220. A gap from 300 to 400 takes a drop at 340 into
    // its middle, 350. A front item at 100 takes a drop at 80 by placing it 50 behind, at 50,
    // while a front item at 30 leaves no room for that.
    struct Case {
        const char* what;
        std::vector<float> queue; // indexes of the items already on the belt
        float dropX;
        float dropY;
        bool taken;
        float index; // where the item lands
    } cases[] = {
        {"empty belt, on a path point", {}, 300, 200, true, 200},
        {"empty belt, between sampled points", {}, 311, 205, true, 220},
        {"too far from the path", {}, 300, 240, false, 0},
        {"within 30 points of the end", {}, 100 + kPoints - 10, 200, false, 0},
        {"behind a packed queue", {kPoints - 100, kPoints - 50}, 100 + kPoints - 140, 200, true, kPoints - 150},
        {"a gap under 100 points", {300, 380}, 440, 200, false, 0},
        {"a gap of 100 points", {300, 400}, 440, 200, true, 350},
        {"before the first item, pushed back", {100}, 180, 200, true, 50},
        {"before the first item, no room", {30}, 110, 200, false, 0},
    };
    // Each case starts from a fresh belt with its queue placed by index.
    for (const Case& c : cases) {
        SetUp();
        Place(c.queue);
        SmartPtr<Item> item(new Item(IT_Treat));
        item->SetPos(c.dropX, c.dropY);
        // CheckDrop's nearness is asserted only for cases the belt takes; dist itself is not
        // checked.
        float dist = -1;
        bool near = mBelt->CheckDrop(item.get(), dist);
        // A test drop answers whether the belt would take the item without placing it; the real
        // drop must give the same answer and, with nothing to combine, leaves the hand empty.
        EXPECT_EQ(mBelt->DropItem(item.get(), true, nullptr), c.taken) << c.what;
        EXPECT_EQ(mBelt->GetItemIndex(item.get()), -1.0f) << c.what << ": a test drop changes nothing";
        SmartPtr<Item> out;
        EXPECT_EQ(mBelt->DropItem(item.get(), false, &out), c.taken) << c.what;
        EXPECT_EQ(out.get(), nullptr) << c.what;
        if (c.taken) {
            EXPECT_TRUE(near) << c.what;
            EXPECT_EQ(mBelt->GetItemIndex(item.get()), c.index) << c.what;
            EXPECT_EQ(item->mOwnerId, "belt") << c.what;
            EXPECT_FLOAT_EQ(item->mPos.x, 100 + c.index) << c.what;
        } else {
            EXPECT_EQ(mBelt->GetItemIndex(item.get()), -1.0f) << c.what;
        }
    }
}

TEST_F(ConveyorBeltTest, AnIngredientDroppedOnABeltItemCombinesIntoTheHand)
{
    SmartPtr<Item> bowl = AddAtStart(IT_Bowl);
    Run(20);
    SmartPtr<Item> lettuce(new Item(IT_Lettuce));
    lettuce->SetPos(bowl->mPos.x + 5, bowl->mPos.y);

    // Testing reports the belt item and changes nothing.
    SmartPtr<Item> out;
    // A test drop over a belt item it can combine with returns that belt item in out and leaves
    // the belt as it was.
    ASSERT_TRUE(mBelt->DropItem(lettuce.get(), true, &out));
    EXPECT_EQ(out.get(), bowl.get());
    EXPECT_EQ(mBelt->GetBeltItems().size(), 1u);

    // Stop ticks are set so the real drop can be seen to clear them.
    mBelt->mStopTicks = 10;
    out = SmartPtr<Item>();
    // With a hand given, the salad goes into out and the bowl's belt entry is removed.
    ASSERT_TRUE(mBelt->DropItem(lettuce.get(), false, &out));
    ASSERT_NE(out.get(), nullptr);
    EXPECT_EQ(out->mType, IT_Salad);
    EXPECT_TRUE(mBelt->GetBeltItems().empty()) << "the combined item leaves the belt";
    EXPECT_EQ(mBelt->mStopTicks, 0);

    // Without a hand to take it, the combined item stays in the belt item's place.
    SmartPtr<Item> bowl2 = AddAtStart(IT_Bowl);
    Run(20);
    float index = mBelt->GetItemIndex(bowl2.get());
    SmartPtr<Item> tomato(new Item(IT_Tomato));
    tomato->SetPos(bowl2->mPos.x, bowl2->mPos.y);
    ASSERT_TRUE(mBelt->DropItem(tomato.get(), false, nullptr));
    ASSERT_EQ(mBelt->GetBeltItems().size(), 1u);
    Item* salad = mBelt->GetBeltItems().front().mItem.get();
    EXPECT_EQ(salad->mType, IT_Salad);
    // The salad keeps the bowl's index and takes the belt as its owner.
    EXPECT_EQ(mBelt->GetItemIndex(salad), index);
    EXPECT_EQ(salad->mOwnerId, "belt");
}

TEST_F(ConveyorBeltTest, PickUpTakesTheLowerOfTwoItemsUnderTheMouse)
{
    SmartPtr<Item> a = AddAtStart();
    Run(3);
    SmartPtr<Item> b = AddAtStart();
    // Both 40-pixel boxes hold (110, 200): b at x 100, a at x 124. Neither has
    // pixels to hit, so the greater y wins, and the first on a tie.
    EXPECT_EQ(mBelt->GrabItem(110, 200, true).get(), b.get());
    // One pixel lower, a now wins the tie-break on y.
    a->SetPos(a->mPos.x, 201);
    EXPECT_EQ(mBelt->GrabItem(110, 200, true).get(), a.get());
    EXPECT_EQ(mBelt->GetBeltItems().size(), 2u) << "a test grab leaves the item";
    // A real grab away from any item finds nothing.
    EXPECT_EQ(mBelt->GrabItem(500, 200, false).get(), nullptr);
    // A real grab clears the stop ticks, removes the item and clears its owner id.
    mBelt->mStopTicks = 5;
    EXPECT_EQ(mBelt->GrabItem(130, 200, false).get(), a.get());
    EXPECT_EQ(mBelt->GetBeltItems().size(), 1u);
    EXPECT_EQ(mBelt->mStopTicks, 0);
    EXPECT_EQ(a->mOwnerId, "");
}

TEST_F(ConveyorBeltTest, AMoneyPowerupNeedsTenItems)
{
    // Cheese must allow power-ups for the belt to place them; the flag lives in shared item info
    // and is reset at the end.
    PlixTest::ItemEnv::Get().Info(IT_Cheese).mAllowPowerup = true;
    for (int i = 0; i < 9; ++i) {
        AddAtStart();
        Run(7);
    }
    // With nine items on the belt the money power-up is refused while speed is accepted; the tenth
    // item lets money through.
    EXPECT_FALSE(mBelt->GivePowerup(POWERUP_MONEY, 500));
    EXPECT_TRUE(mBelt->GivePowerup(POWERUP_SPEED, 500));
    AddAtStart();
    EXPECT_TRUE(mBelt->GivePowerup(POWERUP_MONEY, 500));
    // Each accepted GivePowerup here adds one power-up, two in all.
    int powered = 0;
    for (const ConveyorBelt::BeltItem& b : mBelt->GetBeltItems())
        powered += b.mItem->mNumPowerups;
    EXPECT_EQ(powered, 2);
    PlixTest::ItemEnv::Get().Info(IT_Cheese).mAllowPowerup = false;
    // A belt with no items accepts no power-up.
    SmartPtr<ConveyorBelt> empty(new ConveyorBelt(&mBoard));
    EXPECT_FALSE(empty->GivePowerup(POWERUP_SPEED, 10));
}

// ---------------------------------------------------------------- the machine

class RezeriTronTest : public ConveyorBeltTest {
protected:
    void SetUp() override
    {
        ConveyorBeltTest::SetUp();
        // 20 points inside the machine come first, as the spline's first curve.
        PointPath& path = mBelt->GetPath();
        // Twenty points at x 0 to 19 on y 100 go in front, making 620. mCurveStarts marks them as
        // curve 0, so SetBelt can cut them off, leaving the 600-point belt the base tests use and
        // an exit path of 19 points.
        for (int i = 0; i < 20; ++i)
            path.mPoints.insert(path.mPoints.begin() + i, PlixVector2(static_cast<float>(i), 100.0f));
        path.mCurveStarts = {0, 20, 300};
        mMachine = new RezeriTron(&mBoard);
        mMachine->SetBelt(mBelt.get());
        ASSERT_EQ(mBelt->GetNumPoints(), kPoints);
        ASSERT_EQ(mMachine->GetExitPath().mPoints.size(), 19u);
    }

    SmartPtr<RezeriTron> mMachine;
};

TEST_F(RezeriTronTest, QueuedItemsSlideOutInSevenTicks)
{
    SmartPtr<Item> first(new Item(IT_Cheese));
    SmartPtr<Item> second(new Item(IT_Tomato));
    // A pause of 40 is set so AddNextItem can be seen to clear it.
    mMachine->PauseItemGen(40);
    mMachine->AddNextItem(first.get());
    EXPECT_EQ(mMachine->mPauseTicks, 0) << "a queued item ends the pause";
    mMachine->AddNextItem(second.get());
    // Six updates leave the first item inside the machine; the seventh hands it to the belt and
    // resets mProgress.
    for (int i = 0; i < 6; ++i)
        mMachine->Update();
    EXPECT_EQ(mMachine->GetCurItem(), first.get());
    EXPECT_TRUE(mBelt->GetBeltItems().empty());
    mMachine->Update();
    ASSERT_EQ(mBelt->GetBeltItems().size(), 1u);
    EXPECT_EQ(mBelt->GetBeltItems().front().mItem.get(), first.get());
    EXPECT_EQ(mMachine->mProgress, 0);
    // The belt's queue moves on, so the next one starts at once.
    mMachine->Update();
    EXPECT_EQ(mMachine->GetCurItem(), second.get());
    // Six paired ticks move the first item 48 points, 6 times 8, while the second has just been
    // placed at 0.
    for (int i = 0; i < 6; ++i) {
        mBelt->Update();
        mMachine->Update();
    }
    EXPECT_EQ(Indexes(), std::vector<float>({0, 48}));
}

TEST_F(RezeriTronTest, TheMachineWaitsWhileTheQueueReachesBackToTheStart)
{
    // Front item at 10 and the queue's end at N - 90, past N - 100: as in RoomAtTheStart the belt
    // has no room, so the machine does not start its queued item.
    Place({10, kPoints - 90});
    SmartPtr<Item> next(new Item(IT_Cheese));
    mMachine->AddNextItem(next.get());
    mMachine->Update();
    EXPECT_EQ(mMachine->GetCurItem(), nullptr);
    EXPECT_EQ(mMachine->mProgress, 0);
    // Once the first item is 50 points along, there is room.
    const_cast<ConveyorBelt::BeltItem&>(mBelt->GetBeltItems().front()).mIndex = 50;
    mMachine->Update();
    EXPECT_EQ(mMachine->GetCurItem(), next.get());
}

TEST_F(RezeriTronTest, SetBeltSplitsOffThePathInsideTheMachine)
{
    SmartPtr<ConveyorBelt> belt(new ConveyorBelt(&mBoard));
    Spline2 spline;
    spline.AddPoint(0, 0);
    spline.AddPoint(100, 0);
    spline.AddPoint(400, 0);
    spline.CalcCoef();
    belt->GetPath().CalcFromSpline(spline);
    int whole = belt->GetNumPoints();
    // second is the first point of the spline's second curve, which begins at the control point
    // (100, 0).
    int second = belt->GetPath().GetFirstPointOfCurve(1);
    SmartPtr<RezeriTron> machine(new RezeriTron(&mBoard));
    machine->SetBelt(belt.get());
    // SetBelt moves the first curve into the exit path, one point fewer than the curve's start
    // index, and the belt keeps the rest, starting near x 100.
    EXPECT_EQ(static_cast<int>(machine->GetExitPath().mPoints.size()), second - 1);
    EXPECT_EQ(belt->GetNumPoints(), whole - second);
    EXPECT_NEAR(belt->GetPath().GetPoint(0).x, 100, 2);
    EXPECT_EQ(belt->mRezeriTron, machine.get());
}

TEST_F(RezeriTronTest, NothingNeededRunsOneEmptyCycleThenWaitsFifty)
{
    for (int i = 0; i < 7; ++i) {
        // The first Update starts an empty cycle and sets a 50-tick pause, which stays at 50 while
        // the 7-tick cycle runs.
        EXPECT_EQ(mMachine->mPauseTicks, i == 0 ? 0 : 50);
        mMachine->Update();
    }
    EXPECT_EQ(mMachine->mProgress, 0);
    EXPECT_TRUE(mBelt->GetBeltItems().empty());
    // Only after the cycle does the pause count down, one per Update, from 50 to 0, with no
    // progress.
    for (int i = 0; i < 50; ++i)
        mMachine->Update();
    EXPECT_EQ(mMachine->mPauseTicks, 0);
    EXPECT_EQ(mMachine->mProgress, 0);
    mMachine->Update();
    EXPECT_EQ(mMachine->mProgress, 8) << "the next cycle starts";
}

TEST_F(RezeriTronTest, AngerAndFace)
{
    mMachine->AddAnger(30);
    // The smaller second amount leaves the 30 ticks from the first call.
    mMachine->AddAnger(10);
    EXPECT_EQ(mMachine->mAngerTicks, 30);
    EXPECT_EQ(mMachine->mExpression, REZERITRON_ANGRY);
    // After 16 of the 30 anger ticks the eye frame reads 0.
    for (int i = 0; i < 16; ++i)
        mMachine->Update();
    EXPECT_EQ(mMachine->mEyeFrame, 0);
    // After all 30 the face returns to normal, with eye target 16.
    for (int i = 0; i < 14; ++i)
        mMachine->Update();
    EXPECT_EQ(mMachine->mExpression, REZERITRON_NORMAL);
    EXPECT_EQ(mMachine->mEyeTarget, 16);
    // Passing true moves the eye frame straight to 40.
    mMachine->SetExpression(REZERITRON_THIRD, true);
    EXPECT_EQ(mMachine->mEyeFrame, 40);

    SmartPtr<Item> item(new Item(IT_Cheese));
    item->SetPos(140, 80);
    float dist = 0;
    // A drop at (140, 80) counts as near the mouth at distance 8, yet DropItem still refuses it.
    EXPECT_TRUE(mMachine->CheckDrop(item.get(), dist));
    EXPECT_FLOAT_EQ(dist, 8);
    EXPECT_FALSE(mMachine->DropItem(item.get(), false, nullptr)) << "the mouth refuses every drop";
    mMachine->SetPos(10, 130);
    // Ground y is 30 below the y set here: 130 + 30 = 160.
    EXPECT_EQ(mMachine->GetGroundY(), 160);
}

class MachineChoiceTest : public RezeriTronTest {
protected:
    void SetUp() override
    {
        RezeriTronTest::SetUp();
        // Only these three types are marked as conveyor items; TearDown clears the flags again,
        // since they live in shared item info.
        for (ItemType t : {IT_Cheese, IT_Menu, IT_Tomato})
            PlixTest::ItemEnv::Get().Info(t).mConveyor = true;
        mBoard.mConveyorBelt = mBelt;
        mBoard.mRezeriTron = mMachine;
        // Belt and machine are registered as the Board's own members and in its station list
        // before the customer slots are generated.
        mBoard.mStations.push_back(SmartPtr<Station>(mMachine.get()));
        mBoard.mStations.push_back(SmartPtr<Station>(mBelt.get()));
        mBoard.GenerateCustomerSlots(2, 300);
    }
    void TearDown() override
    {
        for (ItemType t : {IT_Cheese, IT_Menu, IT_Tomato})
            PlixTest::ItemEnv::Get().Info(t).mConveyor = false;
    }

    void Seat(int slot, std::initializer_list<ItemType> order)
    {
        SmartPtr<Customer> customer(new Customer());
        // Each ItemType becomes an item in the customer's order, and the customer is seated in the
        // given slot.
        for (ItemType type : order)
            customer->AddItem(new Item(type), true);
        mBoard.mCustomerSlots[static_cast<size_t>(slot)].AddCustomer(customer.get());
    }

    // The type of the next item the machine starts on; 153 for none.
    ItemType NextMade()
    {
        // Belt and machine tick together for up to 200 ticks; the first item the machine starts on
        // is returned, and a pause that starts first means it chose nothing.
        for (int i = 0; i < 200; ++i) {
            mBelt->Update();
            mMachine->Update();
            if (mMachine->GetCurItem() != nullptr)
                return mMachine->GetCurItem()->mType;
            if (mMachine->mPauseTicks > 0)
                return IT_None;
        }
        return IT_None;
    }
};

TEST_F(MachineChoiceTest, TheMachineMakesWhatTheOrdersLackAndThenPauses)
{
    Seat(0, {IT_Cheese});
    EXPECT_EQ(NextMade(), IT_Cheese);
    // Seven updates carry the cheese out onto the belt.
    for (int i = 0; i < 7; ++i)
        mMachine->Update();
    ASSERT_EQ(mBelt->GetBeltItems().size(), 1u);
    // The cheese on the belt fills the order: nothing more is made.
    EXPECT_EQ(NextMade(), IT_None);
    EXPECT_EQ(mMachine->mPauseTicks, 50);
    // The cheese is still the only belt item, and a 50-tick pause has begun.
    EXPECT_EQ(mBelt->GetBeltItems().size(), 1u);
}

TEST_F(MachineChoiceTest, PriorityItemsComeFirst)
{
    Seat(0, {IT_Cheese, IT_Tomato});
    Seat(1, {IT_Menu});
    // The menu is chosen first, though its customer sits in the second slot.
    EXPECT_EQ(NextMade(), IT_Menu);
    for (int i = 0; i < 7; ++i)
        mMachine->Update();
    // Either remaining item of the first order may come next; the test accepts both.
    ItemType second = NextMade();
    EXPECT_TRUE(second == IT_Cheese || second == IT_Tomato) << second;
}

} // namespace
