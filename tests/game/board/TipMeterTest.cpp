// The tip meter and its robot: tips fill it, it drains, it activates 20
// ticks after it is full, the robot rises and is picked up, put back or sent
// out, and comes home to a meter that fills again.
#include "../rules/RulesTestEnv.h"

#include "game/board/Board.h"
#include "game/board/ConveyorBelt.h"
#include "game/board/Customer.h"
#include "game/board/CustomerSlot.h"
#include "game/board/TipMeter.h"
#include "game/rules/LevelSettings.h"

#include <gtest/gtest.h>

using namespace Plix;

namespace {

// Each test gets a fresh Board and a TipMeter bound to it at (20, 270). The tests read and set the
// meter's fields directly and drive time only through Run, so every count below is in meter Update
// calls.
class TipMeterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rules environment is set up before the meter is built, so the meter's constructor
        // already finds it in place.
        PlixTest::InitRulesEnv();
        mMeter = new TipMeter(&mBoard);
        mMeter->SetPos(20, 270);
    }

    // Only the two meter fields of a default LevelSettings are set, and calling Init again
    // re-reads them into the same meter.
    void Init(int full, int dec)
    {
        LevelSettings settings;
        settings.mTipMeterFull = full;
        settings.mTipMeterDec = dec;
        mMeter->InitFromLevelSettings(&settings);
    }

    void Run(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            mMeter->Update();
    }

    // Fills the meter and lets the robot rise.
    void FillAndRise()
    {
        // Adding exactly mTipsToFill tips takes mFill to 1.0 in one call, whatever the level's
        // fill is.
        mMeter->AddTip(static_cast<int>(mMeter->mTipsToFill));
        // The shown fill climbs 0.01 a tick (see TipsFillTheMeter), so 100 ticks take it from 0 to
        // full; then come the 20-tick activation delay and RISE_TIME ticks of rising.
        Run(100 + 20 + RISE_TIME);
    }

    Board mBoard;
    SmartPtr<TipMeter> mMeter;
};

TEST_F(TipMeterTest, TipsFillTheMeter)
{
    Init(200, 0);
    // 50 of 200 tips gives 0.25 at once; only mShownFill lags behind.
    mMeter->AddTip(50);
    EXPECT_FLOAT_EQ(mMeter->mFill, 0.25f);
    EXPECT_FLOAT_EQ(mMeter->mShownFill, 0.0f);
    Run(10);
    // 10 ticks at 0.01 a tick gives 0.10.
    EXPECT_NEAR(mMeter->mShownFill, 0.10f, 1e-4);
    Run(20);
    EXPECT_FLOAT_EQ(mMeter->mShownFill, 0.25f) << "the shown fill stops at the fill";
    // 30 ticks would take the shown fill to 0.30, but it is capped at the current 0.25.
    mMeter->AddTip(1000);
    EXPECT_FLOAT_EQ(mMeter->mFill, 1.0f) << "an overfilling tip stops at full";
    // These 200 ticks take the meter through activation, and a tip added after that changes
    // nothing.
    Run(200);
    mMeter->AddTip(100);
    EXPECT_FLOAT_EQ(mMeter->mFill, 1.0f);
    // A level that names no fill keeps the default of 1000.
    Init(0, 0);
    EXPECT_FLOAT_EQ(mMeter->mTipsToFill, 200.0f);
}

TEST_F(TipMeterTest, TheMeterDrainsOverTheLevelsTime)
{
    Init(1000, 60);
    mMeter->SetPercentFull(0.5f);
    // 0.25 drained in 1500 ticks is a rate of 1/6000 a tick, so half a meter needs 3000 ticks.
    Run(1500);
    EXPECT_NEAR(mMeter->mFill, 0.25f, 0.001f);
    // After 2990 ticks of the 3000 some fill is left; the next 20 ticks finish the drain, and the
    // fill then stays at 0 rather than going below it.
    Run(1490);
    EXPECT_GT(mMeter->mFill, 0.0f);
    Run(20);
    EXPECT_FLOAT_EQ(mMeter->mFill, 0.0f) << "half a meter drains in 3000 ticks";

    // A full meter never drains.
    mMeter->Activate(false);
    // Activate(false) has just set the fill to 1.0, and a full meter is kept at full.
    Run(5000);
    EXPECT_FLOAT_EQ(mMeter->mFill, 1.0f);
}

TEST_F(TipMeterTest, SavedFillsNeverRestoreAFullMeter)
{
    const std::pair<float, float> cases[] = {{-1, 0}, {0, 0}, {0.4f, 0.4f}, {0.99f, 0.99f}, {1.0f, 0.99f}, {3, 0.99f}};
    for (auto c : cases) {
        // SetPercentFull sets both the fill and the shown fill, clamped into 0..0.99. For example,
        // -1 gives 0, while 1.0 and 3 give 0.99, so a restored meter never starts full or
        // activated.
        mMeter->SetPercentFull(c.first);
        EXPECT_FLOAT_EQ(mMeter->mFill, c.second) << c.first;
        EXPECT_FLOAT_EQ(mMeter->mShownFill, c.second) << c.first;
    }
}

TEST_F(TipMeterTest, AFullMeterActivatesAndTheRobotRises)
{
    Init(100, 0);
    // A fresh meter holds a parked robot that is still dormant.
    RobotItem* robot = mMeter->GetParkedRobot();
    ASSERT_NE(robot, nullptr);
    EXPECT_FALSE(robot->mRobotFlag);
    robot->SetPos(40, 192);
    // This is a real grab (test flag false) near the robot, and it returns nothing while the meter
    // is not active.
    EXPECT_EQ(mMeter->GrabItem(40, 180, false).get(), nullptr) << "a dormant robot cannot be taken";

    mMeter->AddTip(100);
    Run(99);
    // At 99 ticks the shown fill is at 0.99, so the activation countdown has not started.
    EXPECT_EQ(mMeter->mActivateDelay, 0);
    Run(1); // the shown fill reaches full in 100 ticks
    // When the shown fill reaches full, the delay is set to 20 and the flash to 199 in the same
    // tick.
    EXPECT_EQ(mMeter->mActivateDelay, 20);
    EXPECT_EQ(mMeter->mFullFlash, 199);
    Run(19);
    EXPECT_FALSE(robot->mRobotFlag);
    Run(1);
    EXPECT_TRUE(robot->mRobotFlag);
    // 20 ticks after the countdown starts, the robot turns active and its rise starts at 2.
    EXPECT_EQ(mMeter->mRise, 2) << "activated at 1, risen by 1 in the same tick";
    EXPECT_FALSE(mMeter->IsFullyRisen());
    // 2 + (RISE_TIME - 3) is one short of RISE_TIME; the next tick reaches it and sets mRiseFlash
    // to 5.
    Run(RISE_TIME - 3);
    EXPECT_FALSE(mMeter->IsFullyRisen());
    Run(1);
    EXPECT_TRUE(mMeter->IsFullyRisen());
    EXPECT_EQ(mMeter->mRiseFlash, 5);
}

TEST_F(TipMeterTest, TheRobotIsTakenAndPutBack)
{
    FillAndRise();
    TRect<int> r = mMeter->GetParkedRobot()->GetBoundingRect();
    const int x = r.mX + r.mWidth / 2;
    const int y = r.mY + r.mHeight / 2;
    // Grabbing at the centre of the robot's bounding rect hits the robot. With the test flag true
    // it only reports the hit.
    SmartPtr<Item> robot = mMeter->GrabItem(x, y, true);
    ASSERT_NE(robot.get(), nullptr);
    EXPECT_NE(mMeter->GetParkedRobot(), nullptr) << "a test grab leaves the robot parked";
    robot = mMeter->GrabItem(x, y, false);
    ASSERT_NE(robot.get(), nullptr);
    EXPECT_EQ(mMeter->GetParkedRobot(), nullptr);

    // Only the robot is taken back, near the meter, and only to an empty place.
    float dist = 0;
    SmartPtr<Item> cheese(new Item(IT_Cheese));
    cheese->SetPos(20, 270);
    // Only the robot is taken: cheese dropped right on the meter is refused by both the check and
    // the drop.
    EXPECT_FALSE(mMeter->CheckDrop(cheese.get(), dist));
    EXPECT_FALSE(mMeter->DropItem(cheese.get(), false, nullptr));
    robot->SetPos(400, 270);
    EXPECT_FALSE(mMeter->CheckDrop(robot.get(), dist));
    robot->SetPos(60, 300);
    EXPECT_TRUE(mMeter->CheckDrop(robot.get(), dist));
    // dist is the squared distance from the meter at (20, 270) to (60, 300): 40*40 + 30*30 = 2500.
    EXPECT_FLOAT_EQ(dist, 40 * 40 + 30 * 30);
    ASSERT_TRUE(mMeter->DropItem(robot.get(), false, nullptr));
    EXPECT_EQ(mMeter->GetParkedRobot(), robot.get());
    EXPECT_TRUE(static_cast<RobotItem*>(robot.get())->mRobotFlag) << "put back unused, it stays active";
    EXPECT_FLOAT_EQ(mMeter->mFill, 1.0f);
    // The robot comes back with the fill left full, and the drop starts the idle count at 1.
    EXPECT_EQ(mMeter->mIdleTicks, 1);
    EXPECT_FALSE(mMeter->DropItem(robot.get(), true, nullptr)) << "one robot at a time";
}

TEST_F(TipMeterTest, TipsEarnedWhileTheRobotIsOutRestartTheMeterAtMostNineTenths)
{
    Init(100, 0);
    FillAndRise();
    SmartPtr<RobotItem> robot(mMeter->GetParkedRobot());
    // Setting mDeliverRobot marks the robot as out, so the tips go into mPendingFill (250/100 =
    // 2.5) instead of the fill.
    mMeter->mDeliverRobot = robot;
    mMeter->AddTip(250);
    EXPECT_FLOAT_EQ(mMeter->mPendingFill, 2.5f);
    mMeter->mDeliverRobot = SmartPtr<RobotItem>();
    robot->mRobotFlag = false;
    // On return, a pending fill of 2.5 is cut to 0.9 and becomes the fill, and the pending fill is
    // cleared. The dormant robot starts fully risen, at RISE_TIME.
    mMeter->ReturnRobot(robot.get());
    EXPECT_FLOAT_EQ(mMeter->mFill, 0.9f);
    EXPECT_FLOAT_EQ(mMeter->mPendingFill, 0.0f);
    EXPECT_EQ(mMeter->mRise, RISE_TIME);
    // The dormant robot sinks back into the meter.
    Run(RISE_TIME);
    EXPECT_EQ(mMeter->mRise, 0);
}

TEST_F(TipMeterTest, SwitchingOff)
{
    FillAndRise();
    // It returns true only while the meter is active; the second call finds nothing to switch off.
    EXPECT_TRUE(mMeter->ImmediateDeactivate());
    EXPECT_FLOAT_EQ(mMeter->mFill, 0.0f);
    EXPECT_EQ(mMeter->mRise, 0);
    EXPECT_FALSE(mMeter->GetParkedRobot()->mRobotFlag);
    EXPECT_FALSE(mMeter->ImmediateDeactivate());

    // DebugActivate toggles the meter: the first call activates it and the second switches it off
    // again.
    mMeter->DebugActivate();
    EXPECT_TRUE(mMeter->GetParkedRobot()->mRobotFlag);
    mMeter->DebugActivate();
    EXPECT_FALSE(mMeter->GetParkedRobot()->mRobotFlag);

    // The fill is set to full at once, but the robot turns active only after the given 5 ticks.
    mMeter->DelayActivate(5);
    EXPECT_FLOAT_EQ(mMeter->mFill, 1.0f);
    Run(5);
    EXPECT_TRUE(mMeter->GetParkedRobot()->mRobotFlag);
}

TEST_F(TipMeterTest, TheUpgradeButton)
{
    FillAndRise();
    EXPECT_FALSE(mMeter->CanClick(10, 205)) << "no upgrade";
    mMeter->SetIs20(true);
    // The upgrade moves where the robot is parked, to (40, 172).
    EXPECT_EQ(mMeter->GetRobotPos(), PlixVector2(40, 172));
    // When the button image is not loaded, there is no button to click, so the test ends there.
    if (IMAGE_DUDIZIZUD_20_BUTTON == nullptr) {
        EXPECT_FALSE(mMeter->CanClick(10, 205));
        return;
    }
    EXPECT_TRUE(mMeter->CanClick(10, 205));
    // Points just left of and just above the clicked point fall outside the button.
    EXPECT_FALSE(mMeter->CanClick(3, 205));
    EXPECT_FALSE(mMeter->CanClick(10, 198));
}

// ---------------------------------------------------------------- the robot at work

class RobotServiceTest : public TipMeterTest {
protected:
    // SetUp builds a running board: a belt whose path is 600 points along y = 200, from x 100 to
    // 699, with the belt and the meter registered both as the board's named parts and as stations,
    // and two customer slots. FillAndRise comes last, so each test starts with an active, fully
    // risen robot.
    void SetUp() override
    {
        TipMeterTest::SetUp();
        mBoard.mActive = true;
        mBelt = new ConveyorBelt(&mBoard);
        for (int i = 0; i < 600; ++i)
            mBelt->GetPath().mPoints.push_back(PlixVector2(static_cast<float>(100 + i), 200.0f));
        mBoard.mConveyorBelt = mBelt;
        mBoard.mTipMeter = mMeter;
        mBoard.mStations.push_back(SmartPtr<Station>(mBelt.get()));
        mBoard.mStations.push_back(SmartPtr<Station>(mMeter.get()));
        mBoard.GenerateCustomerSlots(2, 300);
        FillAndRise();
    }

    // An item on the belt, `index` points along it.
    SmartPtr<Item> OnBelt(ItemType type, int steps)
    {
        // The item is put at the belt's start and the belt is then updated `steps` times, so an
        // item added earlier with more steps stands further along.
        SmartPtr<Item> item(new Item(type));
        mBelt->AddItemToStart(item.get());
        for (int i = 0; i < steps; ++i)
            mBelt->Update();
        return item;
    }

    SmartPtr<Customer> Seat(int slot, std::initializer_list<ItemType> order)
    {
        SmartPtr<Customer> customer(new Customer());
        // The true flag adds each type to the customer's order.
        for (ItemType type : order)
            customer->AddItem(new Item(type), true);
        mBoard.mCustomerSlots[static_cast<size_t>(slot)].AddCustomer(customer.get());
        return customer;
    }

    SmartPtr<RobotItem> TakeRobot()
    {
        SmartPtr<RobotItem> robot(mMeter->GetParkedRobot());
        TRect<int> r = robot->GetBoundingRect();
        // A real grab at the centre of the robot's rect must return the parked robot itself, which
        // leaves the meter without one.
        EXPECT_EQ(mMeter->GrabItem(r.mX + r.mWidth / 2, r.mY + r.mHeight / 2, false).get(), robot.get());
        return robot;
    }

    SmartPtr<ConveyorBelt> mBelt;
};

TEST_F(RobotServiceTest, TheRobotCollectsAWholeOrderAndFliesHome)
{
    SmartPtr<Item> cheese = OnBelt(IT_Cheese, 30);
    SmartPtr<Item> cola = OnBelt(IT_SmallCola, 0);
    SmartPtr<Customer> customer = Seat(0, {IT_Cheese, IT_SmallCola});
    SmartPtr<RobotItem> robot = TakeRobot();
    // Dropping the robot on the customer sends it out to collect that customer's order from the
    // belt.
    ASSERT_TRUE(customer->CheckRobotDrop(robot.get(), false));
    EXPECT_TRUE(mMeter->IsRobotOut());
    // Both ordered items are on the belt, so both are listed for collection.
    EXPECT_EQ(mMeter->mDeliverItems.size(), 2u);
    EXPECT_TRUE(mBoard.mUsedRobot);

    Run(9);
    EXPECT_EQ(mBelt->GetBeltItems().size(), 2u);
    // Each item takes one 10-tick leg to reach, so the first leaves the belt at tick 10 and the
    // second at tick 20.
    Run(1); // one leg (10 ticks) an item
    EXPECT_EQ(mBelt->GetBeltItems().size(), 1u);
    Run(10);
    EXPECT_TRUE(mBelt->GetBeltItems().empty());
    EXPECT_GT(customer->GetNumItemsLeft(false), 0);
    // 20 more ticks bring the robot to the customer at tick 40, and both items are handed over.
    Run(20); // on to the customer
    EXPECT_EQ(customer->GetNumItemsLeft(false), 0) << "the whole order is complete";
    EXPECT_NEAR(robot->mPos.x, static_cast<float>(customer->mX), 1.0f);
    Run(30); // hovering
    EXPECT_NEAR(robot->mPos.x, static_cast<float>(customer->mX), 1.0f);
    EXPECT_TRUE(mMeter->IsRobotOut());
    // These tips arrive while the robot is still out, so they go to the pending fill.
    mMeter->AddTip(300);
    Run(30); // home
    EXPECT_FALSE(mMeter->IsRobotOut());
    EXPECT_EQ(mMeter->GetParkedRobot(), robot.get()) << "the robot is returned";
    EXPECT_FALSE(robot->mRobotFlag);
    EXPECT_EQ(robot->mPos, mMeter->GetRobotPos());
    // On landing, the pending fill from the 300 tips, which is under the 0.9 cap, becomes the new
    // fill.
    EXPECT_FLOAT_EQ(mMeter->mFill, 0.3f) << "tips earned on the way restart the meter";
}

TEST_F(RobotServiceTest, TheUpgradeServesOneItemToEveryWaitingCustomer)
{
    // The first customer also orders tomato, which is not on the belt, so its order can only be
    // partly served.
    SmartPtr<Customer> first = Seat(0, {IT_Cheese, IT_Tomato});
    SmartPtr<Customer> second = Seat(1, {IT_Lettuce});
    OnBelt(IT_Cheese, 30);
    OnBelt(IT_Lettuce, 0);
    SmartPtr<RobotItem> robot(mMeter->GetParkedRobot());
    // The second argument true makes it a test call, which only reports whether a run is possible
    // and is refused without the upgrade.
    EXPECT_FALSE(mMeter->DoSingleItemComplete(robot.get(), true)) << "without the upgrade";
    mMeter->SetIs20(true);
    ASSERT_TRUE(mMeter->DoSingleItemComplete(robot.get(), true));
    EXPECT_FALSE(first->mRobotServing) << "a test reserves nothing";
    SmartPtr<Item> notARobot(new Item(IT_Cheese));
    EXPECT_FALSE(mMeter->DoSingleItemComplete(notARobot.get(), true));

    // In the real call, each customer costs 30 ticks: a 10-tick leg to its item and 20 ticks on to
    // the customer.
    ASSERT_TRUE(mMeter->DoSingleItemComplete(robot.get(), false));
    // Each customer: one leg to its item, 20 ticks to the customer.
    Run(30);
    EXPECT_EQ(first->GetNumItemsLeft(false), 1) << "one item for the first customer";
    Run(30);
    EXPECT_EQ(second->GetNumItemsLeft(false), 0);
    EXPECT_EQ(first->GetNumItemsLeft(false), 1);
    EXPECT_TRUE(mMeter->IsRobotOut());
    // After the last customer, 30 more ticks bring the robot home and park it again.
    Run(30); // home after the last customer
    EXPECT_FALSE(mMeter->IsRobotOut());
    EXPECT_EQ(mMeter->GetParkedRobot(), robot.get());
}

TEST_F(RobotServiceTest, ARobotWithNothingToCollectFliesStraightToTheCustomer)
{
    SmartPtr<Customer> customer = Seat(1, {IT_Cheese});
    SmartPtr<RobotItem> robot = TakeRobot();
    ASSERT_TRUE(customer->CheckRobotDrop(robot.get(), false));
    // Nothing of the order is on the belt, so there is no leg to collect, and the robot reaches
    // the customer in 10 ticks.
    EXPECT_TRUE(mMeter->mDeliverItems.empty());
    Run(10);
    EXPECT_EQ(customer->GetNumItemsLeft(false), 0);
    // The order is already complete, so FillOrder reports nothing done.
    EXPECT_FALSE(mMeter->FillOrder(customer.get(), nullptr, false));
}

} // namespace
