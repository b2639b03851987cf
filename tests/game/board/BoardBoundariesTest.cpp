// The edges of the play field's rules on levels of the real career, played
// through the board's own mouse operations: which customer a right click
// serves, a level won on its goal exactly, the end of a challenge round
// after its time, the first annoying customer, the closed slot's cone.
#include "BoardTestKit.h"

using namespace Plix;
using namespace BoardTestKit;

namespace {

class BoardBoundariesTest : public BoardLevelFixture {
protected:
    // Seats a customer ordering `type` at counter place `slot` and lets it walk in.
    Customer* Seat(size_t slot, ItemType type, int kind = CUSTOMER_STANDARD)
    {
        SmartPtr<Customer> c(new Customer());
        c->mCustomerId = kind;
        c->AddItem(new Item(type), false);
        c->InitLevel(mBoard.get());
        CustomerSlot& place = mBoard->mCustomerSlots.at(slot);
        place.RemoveCustomer();
        place.AddCustomer(c.get());
        return place.mCustomer.get();
    }

    // A level with its own customers only: nobody else comes.
    // Rounds that end without the robot count towards its reminder banner,
    // which would hold the next round's drops: each round starts afresh.
    void StartEmpty(int level)
    {
        mProfile.SetNoUseBBCount(0);
        Start(level);
        mBoard->mCustomersToCome.clear();
        mBoard->mArrivalCountdown = 0;
        CustomerSlot::mWaitMin = 1000000;
    }

    void TearDown() override
    {
        CustomerSlot::mWaitMin = 300;
        BoardLevelFixture::TearDown();
    }
};

// A right click hands the held item to the customer who has been at the
// counter longest among those who ordered it; a tie goes to the later place.
TEST_F(BoardBoundariesTest, RightClickServesTheLongestWaitingWhoNeedsIt)
{
    struct Case {
        const char* what;
        int ages[3];
        bool needs[3];
        int served; // the counter place
    } cases[] = {
        {"the oldest", {300, 500, 400}, {true, true, true}, 1},
        {"the oldest who needs it", {300, 500, 400}, {true, false, true}, 2},
        {"a tie: the later place", {400, 400, 100}, {true, true, true}, 1},
        {"a tie at the ends", {600, 100, 600}, {true, true, true}, 2},
        {"one older by a tick", {401, 400, 400}, {true, true, true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartEmpty(10);
        ASSERT_EQ(3u, mBoard->mCustomerSlots.size());
        Customer* seated[3];
        for (size_t i = 0; i < 3; ++i)
            seated[i] = Seat(i, c.needs[i] ? IT_SmallCola : IT_SmallFries);
        Tick(120);
        for (size_t i = 0; i < 3; ++i) {
            ASSERT_FALSE(seated[i]->IsWalkingIn());
            seated[i]->mAge = c.ages[i];
        }
        mBoard->SetDragItem(new Item(IT_SmallCola));
        mBoard->MouseMove(400, 300);
        mBoard->MouseDown(400, 300, -1);
        EXPECT_EQ(nullptr, mBoard->GetDragItem());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(i == c.served ? 1 : 0, seated[i]->mItems[0].mDelivered) << "place " << i;
    }
}

// An adventure level is won when the money reaches its goal, exactly
// reaching it included.
TEST_F(BoardBoundariesTest, LevelWonWhenTheMoneyMeetsTheGoalExactly)
{
    for (int over : {-1, 0, 1}) {
        SCOPED_TRACE(over);
        mServices.mEnds = 0;
        StartEmpty(1);
        Customer* c = Seat(0, IT_SmallCola);
        Tick(120);
        mBoard->mCustomersInLevel = 1;
        mBoard->SetDragItem(new Item(IT_SmallCola));
        mBoard->MouseMove(c->mX, c->GetCenterY());
        mBoard->MouseDown(c->mX, c->GetCenterY(), 1);
        ASSERT_TRUE(c->mComplete);
        mBoard->mEarningGoal = mBoard->mScore - over;
        // Let the score display catch up first: its goal banner delays the end.
        Tick(20000);
        ASSERT_EQ(1, mServices.mEnds);
        EXPECT_EQ(over >= 0, mServices.mWon);
        EXPECT_EQ(over >= 0, mServices.mAward > 0);
    }
}

// A challenge round whose time has run out ends once the counter is empty,
// not before; no one new comes meanwhile.
TEST_F(BoardBoundariesTest, ChallengeRoundAfterItsTimeEndsOnceTheCounterIsEmpty)
{
    Start(FindLevel(GAMEMODE_CHALLENGE));
    Customer* waiting = WaitForCustomerAt(0, 5000);
    ASSERT_NE(nullptr, waiting);
    mBoard->mChallengeTimer = 1;
    Tick(1);
    EXPECT_EQ(0, mBoard->mChallengeTimer);
    Tick(100);
    EXPECT_EQ(0, mServices.mEnds) << "a customer still stands at the counter";
    const int present = mBoard->mCustomersPresent;
    ASSERT_GT(present, 0);
    int lastPresentTick = -1;
    for (int t = 0; t < 20000 && mServices.mEnds == 0; ++t) {
        while (ServeOne()) {
        }
        if (mBoard->mCustomersPresent > 0)
            lastPresentTick = mBoard->mLevelTicks;
        Tick(1);
    }
    ASSERT_EQ(1, mServices.mEnds);
    EXPECT_TRUE(mServices.mWon);
    EXPECT_EQ(0, mBoard->mCustomersPresent);
    EXPECT_EQ(lastPresentTick + 1, mBoard->mLevelTicks) << "the round ends on the tick the counter empties";
    EXPECT_EQ(present, mBoard->mCustomersServed) << "nobody new came after the time";
}

// The annoying customer's effect begins with the first annoying customer
// at the counter: the others grow annoyed after 100 ticks and their
// patience runs twice as fast.
TEST_F(BoardBoundariesTest, FirstAnnoyingCustomerAnnoysTheOthers)
{
    for (int annoying : {0, 1}) {
        SCOPED_TRACE(annoying);
        StartEmpty(10);
        Customer* other = Seat(0, IT_SmallCola);
        if (annoying > 0)
            Seat(1, IT_SmallFries, CUSTOMER_ANNOYING);
        Tick(120);
        EXPECT_EQ(annoying, mBoard->mAnnoyingCount);
        const int before = other->mWait;
        Tick(150);
        EXPECT_EQ(annoying > 0, other->IsAnnoyed(false));
        EXPECT_GT(other->mWait - before, annoying > 0 ? 150 : 149) << "patience speed";
        EXPECT_LT(other->mWait - before, annoying > 0 ? 300 : 151);
    }
}

// A closed counter place's cone falls for 30 ticks even while a customer
// stands there; the rest of the closing waits until the place is empty.
TEST_F(BoardBoundariesTest, ClosedSlotConeFallsForItsThirtyTicks)
{
    StartEmpty(10);
    Customer* c = Seat(0, IT_SmallCola);
    Tick(120);
    CustomerSlot& place = mBoard->mCustomerSlots[0];
    place.SetClosedTime(500);
    std::vector<int> ticks;
    for (int t = 0; t < 40; ++t) {
        Tick(1);
        ticks.push_back(place.mClosedTicks);
    }
    for (int t = 0; t < 40; ++t)
        EXPECT_EQ(std::min(t + 1, 30), ticks[static_cast<size_t>(t)]) << "tick " << t + 1;
    // Served, the customer walks out; the closing then runs on.
    mBoard->SetDragItem(new Item(IT_SmallCola));
    mBoard->MouseMove(c->mX, c->GetCenterY());
    mBoard->MouseDown(c->mX, c->GetCenterY(), 1);
    for (int t = 0; t < 400 && !place.IsEmpty(); ++t)
        Tick(1);
    ASSERT_TRUE(place.IsEmpty());
    Tick(10);
    EXPECT_GT(place.mClosedTicks, 30);
}

} // namespace
