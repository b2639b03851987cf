// The trash can and the treat station on their own: what they take, how an
// item sinks into the can, the can's bulge, and the tray's treats, single
// pick-up and flight home.
#include "../rules/RulesTestEnv.h"

#include "game/board/Board.h"
#include "game/board/TrashCan.h"
#include "game/board/TreatStation.h"
#include "game/effects/ParticleMgr.h"
#include "game/items/RobotItem.h"
#include "game/items/ItemServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Plix;

namespace {

// The can stands at (410, 69), and each test gets a fresh Board and can.
class TrashCanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlixTest::InitRulesEnv();
        mCan = new TrashCan(&mBoard);
        mCan->SetPos(410, 69);
    }

    // Ticks until the can holds nothing; the number of ticks.
    int RunUntilEmpty(int limit = 500)
    {
        // The loop stops at limit so a can that never empties still ends; the count returned is
        // then limit.
        int ticks = 0;
        while (!mCan->IsEmpty() && ticks < limit) {
            mCan->Update();
            ++ticks;
        }
        return ticks;
    }

    Board mBoard;
    SmartPtr<TrashCan> mCan;
};

TEST_F(TrashCanTest, WhatTheCanTakes)
{
    // The cases mark the can's edges. x from 385 to 434 is taken, and 384 and 435 are not; y 40
    // and 60 are taken, and 110 and -30 are not.
    struct Case {
        float x, y;
        bool taken;
    } cases[] = {
        {410, 40, true},  {385, 40, true},   {434, 60, true},   {435, 40, false},
        {384, 40, false}, {410, 110, false}, {410, -30, false},
    };
    for (const Case& c : cases) {
        SmartPtr<Item> item(new Item(IT_Cheese));
        item->SetPos(c.x, c.y);
        float dist = -1;
        EXPECT_EQ(mCan->CheckDrop(item.get(), dist), c.taken) << c.x << "," << c.y;
        if (c.taken) {
            // dist is the squared distance from the can at (410, 69). For example, (434, 60) gives
            // 24*24 + 9*9 = 657.
            EXPECT_FLOAT_EQ(dist, (c.x - 410) * (c.x - 410) + (c.y - 69) * (c.y - 69));
        }
    }
    SmartPtr<Item> tray(new SamplerItem(&mBoard));
    tray->SetPos(410, 40);
    float dist = 0;
    EXPECT_FALSE(mCan->CheckDrop(tray.get(), dist)) << "the treat tray is not thrown away";
    EXPECT_FALSE(mCan->DropItem(tray.get(), false, nullptr));
}

TEST_F(TrashCanTest, AnItemDroppedBelowTheMouthRisesThenFallsIn)
{
    SmartPtr<Item> item(new Item(IT_Cheese));
    item->SetPos(400, 80);
    SmartPtr<Item> out;
    // Cheese at (400, 80) is below the can's mouth. A test drop reports that it is taken but puts
    // nothing in.
    ASSERT_TRUE(mCan->DropItem(item.get(), true, &out));
    EXPECT_TRUE(mCan->IsEmpty()) << "a test drop changes nothing";
    ASSERT_TRUE(mCan->DropItem(item.get(), false, &out));
    EXPECT_EQ(out.get(), nullptr) << "the hand is empty";
    ASSERT_EQ(mCan->mItems.size(), 1u);
    // Phase 0 is the rise toward the mouth for an item dropped below it.
    EXPECT_EQ(mCan->mItems.front().mPhase, 0);
    float lowest = item->mPos.y;
    bool fell = false;
    for (int i = 0; i < 100 && !mCan->IsEmpty(); ++i) {
        mCan->Update();
        if (mCan->IsEmpty())
            break;
        // The item enters phase 1, the fall, exactly at the mouth at (410, 59), 10 above the can.
        if (mCan->mItems.front().mPhase == 1 && !fell) {
            fell = true;
            EXPECT_FLOAT_EQ(item->mPos.x, 410) << "it reaches the mouth";
            EXPECT_FLOAT_EQ(item->mPos.y, 59);
        }
        lowest = std::min(lowest, item->mPos.y);
    }
    EXPECT_TRUE(fell);
    EXPECT_TRUE(mCan->IsEmpty()) << "the item sank";
    EXPECT_LE(lowest, 60.0f);
    // Sinking the item starts the bulge at 1. It counts up to 47 and goes back to 0 on the next
    // tick.
    EXPECT_EQ(mCan->mBulge, 1);
    // The bulge runs 47 ticks.
    for (int i = 0; i < 46; ++i)
        mCan->Update();
    EXPECT_EQ(mCan->mBulge, 47);
    mCan->Update();
    EXPECT_EQ(mCan->mBulge, 0);
}

TEST_F(TrashCanTest, AnItemDroppedAboveFallsAtOnceAtLeastFourPixelsATick)
{
    SmartPtr<Item> item(new Item(IT_Cheese));
    item->SetPos(412, 20);
    ASSERT_TRUE(mCan->DropItem(item.get(), false, nullptr));
    // An item dropped above the mouth skips the rise and starts in phase 1.
    EXPECT_EQ(mCan->mItems.front().mPhase, 1);
    float y = item->mPos.y;
    mCan->Update();
    EXPECT_GE(item->mPos.y - y, 4.0f);
    EXPECT_LT(RunUntilEmpty(), 30);
}

TEST_F(TrashCanTest, ItemsFlyToTheCanInTenTicks)
{
    SmartPtr<Item> item(new Item(IT_Cheese));
    item->SetPos(110, 339);
    // A flying item is drawn in the overlay until it lands.
    ASSERT_TRUE(mCan->AddItemFly(item.get()));
    EXPECT_TRUE(mCan->NeedDrawOverlay());
    for (int i = 0; i < 5; ++i)
        mCan->Update();
    // After 5 of the 10 ticks, the item has moved 150 pixels on each axis, from (110, 339) to
    // (260, 189).
    EXPECT_FLOAT_EQ(item->mPos.x, 260);
    EXPECT_FLOAT_EQ(item->mPos.y, 189);
    for (int i = 0; i < 5; ++i)
        mCan->Update();
    EXPECT_FALSE(mCan->NeedDrawOverlay());
    // On landing, the item joins the can's items and then sinks as a dropped item does.
    ASSERT_EQ(mCan->mItems.size(), 1u);
    EXPECT_LT(RunUntilEmpty(), 30);
    SmartPtr<Item> robot(new RobotItem());
    // The robot is refused by the can, even in flight.
    EXPECT_FALSE(mCan->AddItemFly(robot.get()));
    mCan->AddItemFly(item.get());
    // Clear empties the can while an item is still flying to it.
    mCan->Clear();
    EXPECT_TRUE(mCan->IsEmpty());
}

// ---------------------------------------------------------------- treats

class TreatStationTest : public ::testing::Test {
protected:
    // The layout and last positions are set to the same point before SetPos and
    // TranslateFromOldPos, so the station's parts are laid out around (553, 272).
    void SetUp() override
    {
        PlixTest::InitRulesEnv();
        mStation = new TreatStation(&mBoard);
        mStation->mLayoutPos.x = mStation->mLastPos.x = 553;
        mStation->mLayoutPos.y = mStation->mLastPos.y = 272;
        mStation->SetPos(553, 272);
        mStation->TranslateFromOldPos();
    }

    // A point on the tray.
    TPoint<int> OnTray() const
    {
        // The centre of the tray's bounding rect is a point the station counts as on the tray.
        TRect<int> r = mStation->mTray->GetBoundingRect();
        return TPoint<int>(r.mX + r.mWidth / 2, r.mY + r.mHeight / 2);
    }

    Board mBoard;
    SmartPtr<TreatStation> mStation;
};

TEST_F(TreatStationTest, TheWholeTrayIsTakenAndPutBack)
{
    EXPECT_EQ(mStation->GetNumTreats(), 4);
    // The tray sits 6 pixels above the station's y.
    EXPECT_EQ(mStation->mTray->mPos, PlixVector2(553, 266));
    TPoint<int> p = OnTray();
    // A test grab returns the tray but leaves it on the stand; the real grab below takes it off.
    SmartPtr<Item> tray = mStation->GrabItem(p.mX, p.mY, true);
    ASSERT_NE(tray.get(), nullptr);
    EXPECT_TRUE(mStation->HasTray());
    tray = mStation->GrabItem(p.mX, p.mY, false);
    ASSERT_NE(tray.get(), nullptr);
    EXPECT_FALSE(mStation->HasTray());
    EXPECT_EQ(mStation->GetNumTreats(), 4) << "the count stays readable while the tray is away";

    tray->SetPos(560, 280);
    float dist = 0;
    EXPECT_TRUE(mStation->CheckDrop(tray.get(), dist));
    ASSERT_TRUE(mStation->DropItem(tray.get(), false, nullptr));
    EXPECT_TRUE(mStation->HasTray());
    // A tray dropped near the stand snaps back to its home position of (553, 266).
    EXPECT_EQ(tray->mPos, PlixVector2(553, 266));
    SmartPtr<Item> second(new SamplerItem(&mBoard));
    second->SetPos(553, 272);
    EXPECT_FALSE(mStation->DropItem(second.get(), true, nullptr)) << "a stand holds one tray";
    // With the stand's tray at home, a second tray can neither be dropped nor flown in.
    EXPECT_FALSE(mStation->SetItemFly(second.get()));
    SmartPtr<Item> cheese(new Item(IT_Cheese));
    cheese->SetPos(553, 272);
    EXPECT_FALSE(mStation->CheckDrop(cheese.get(), dist));
}

TEST_F(TreatStationTest, SingleTreatsUntilTheTrayIsEmpty)
{
    // In single pick-up mode, the tray is not drawn, and each grab takes one treat while the tray
    // stays.
    mStation->SetSampleTraySinglePickup(true);
    EXPECT_FALSE(mStation->mTray->mShowTray);
    TPoint<int> p = OnTray();
    for (int i = 0; i < 4; ++i) {
        SmartPtr<Item> treat = mStation->GrabItem(p.mX, p.mY, false);
        ASSERT_NE(treat.get(), nullptr) << i;
        EXPECT_EQ(treat->mType, IT_Treat);
        EXPECT_TRUE(mStation->HasTray());
    }
    EXPECT_EQ(mStation->GetNumTreats(), 0);
    // After the four treats are taken, the grab returns nothing.
    EXPECT_EQ(mStation->GrabItem(p.mX, p.mY, false).get(), nullptr) << "an empty tray cannot be taken";
}

TEST_F(TreatStationTest, TreatsAndTheFlightHome)
{
    // Two adds of 3 take the count from 4 to 8. After the first add, at 7, the tray is not yet
    // full; at 8 it is.
    mStation->AddTreat(nullptr, 3);
    EXPECT_FALSE(mStation->IsFull());
    mStation->AddTreat(nullptr, 3);
    EXPECT_EQ(mStation->GetNumTreats(), 8);
    EXPECT_TRUE(mStation->IsFull());

    TPoint<int> p = OnTray();
    SmartPtr<Item> tray = mStation->GrabItem(p.mX, p.mY, false);
    tray->SetPos(153, 466);
    // The flight home is 400 pixels in x and -200 in y from (153, 466) to (553, 266), and takes 20
    // ticks.
    ASSERT_TRUE(mStation->SetItemFly(tray.get()));
    EXPECT_TRUE(mStation->NeedDrawOverlay());
    for (int i = 0; i < 10; ++i)
        mStation->Update();
    // After 10 ticks, the tray is halfway, at (353, 366). It counts as home only when it lands.
    EXPECT_EQ(tray->mPos, PlixVector2(353, 366));
    EXPECT_FALSE(mStation->HasTray());
    for (int i = 0; i < 10; ++i)
        mStation->Update();
    EXPECT_TRUE(mStation->HasTray());
    EXPECT_EQ(tray->mPos, PlixVector2(553, 266));
    EXPECT_FALSE(mStation->NeedDrawOverlay());
}

// ---------------------------------------------------------------- through the board's input

class BoardInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlixTest::InitRulesEnv();
        // The board is set active and both stations are registered with it, so the Board's mouse
        // input reaches them.
        mBoard.mActive = true;
        mCan = new TrashCan(&mBoard);
        Place(mCan.get(), 410, 69);
        mTray = new TreatStation(&mBoard);
        Place(mTray.get(), 553, 272);
        mBoard.mTreatStation = mTray;
        mBoard.mStations.push_back(SmartPtr<Station>(mCan.get()));
        mBoard.mStations.push_back(SmartPtr<Station>(mTray.get()));
    }

    static void Place(Station* station, int x, int y)
    {
        // Place repeats the station layout from TreatStationTest.SetUp for any station.
        station->mLayoutPos.x = station->mLastPos.x = x;
        station->mLayoutPos.y = station->mLastPos.y = y;
        station->SetPos(x, y);
        station->TranslateFromOldPos();
    }

    void Click(int x, int y)
    {
        // The mouse is moved to the point first, so the press at (x, y) with button 1 acts there.
        mBoard.MouseMove(x, y);
        mBoard.MouseDown(x, y, 1);
    }

    bool OnBoard(Item* item)
    {
        std::vector<Item*> items;
        // The true flag is passed through to GetAvailableItems, and the item is looked up in the
        // list returned.
        mBoard.GetAvailableItems(items, true);
        return std::find(items.begin(), items.end(), item) != items.end();
    }

    Board mBoard;
    SmartPtr<TrashCan> mCan;
    SmartPtr<TreatStation> mTray;
};

TEST_F(BoardInputTest, AnItemThrownAwayLeavesTheBoard)
{
    SmartPtr<Item> cheese(new Item(IT_Cheese));
    cheese->SetPos(410, 40);
    mBoard.SetDragItem(cheese.get());
    EXPECT_TRUE(OnBoard(cheese.get()));
    // A click over the can drops the held cheese into it.
    Click(410, 40);
    EXPECT_EQ(mBoard.GetDragItem(), nullptr) << "the hand is empty";
    EXPECT_FALSE(mCan->IsEmpty());
    for (int i = 0; i < 100 && !mCan->IsEmpty(); ++i)
        mCan->Update();
    EXPECT_TRUE(mCan->IsEmpty());
    EXPECT_FALSE(OnBoard(cheese.get()));
    // A ref count of 1 is only the test's own pointer, so the board and the can hold no reference.
    EXPECT_EQ(cheese->GetRefCount(), 1) << "nothing holds the item any more";
}

TEST_F(BoardInputTest, TheTrayIsTakenAndPutBackByClicks)
{
    TRect<int> r = mTray->mTray->GetBoundingRect();
    // Clicking the tray's centre with an empty hand picks up the whole tray, of type IT_Sampler.
    Click(r.mX + r.mWidth / 2, r.mY + r.mHeight / 2);
    ASSERT_NE(mBoard.GetDragItem(), nullptr);
    EXPECT_EQ(mBoard.GetDragItem()->mType, IT_Sampler);
    EXPECT_FALSE(mTray->HasTray());
    // Dropped on the trash can, the tray is refused and stays in the hand.
    Click(410, 40);
    EXPECT_NE(mBoard.GetDragItem(), nullptr);
    EXPECT_TRUE(mCan->IsEmpty());
    // (556, 275) is near the stand, so the tray goes back with its 4 treats.
    Click(556, 275);
    EXPECT_EQ(mBoard.GetDragItem(), nullptr);
    EXPECT_TRUE(mTray->HasTray());
    EXPECT_EQ(mTray->GetNumTreats(), 4);
}

// The play field's particle manager as the items reach it.
class SparkleServices : public ItemServices {
public:
    // The override hands items this test's own particle manager, so the test can count and read
    // the particles they make.
    ParticleMgr* GetParticleMgr() override { return &mParticles; }
    ParticleMgr mParticles;
};

TEST_F(TreatStationTest, TreatsFlyInAlongASparkleTrailAndSparklesRiseWhileTheyBlink)
{
    SparkleServices services;
    // The previous services are kept so they can be put back at the end of the test.
    ItemServices* before = SetItemServices(&services);
    SmartPtr<Item> from(new Item(IT_Treat));
    from->SetPos(153, 266);
    mStation->AddTreat(from.get(), 2);
    // The trail runs from the item to the tray, a sparkle every 5 pixels.
    PlixVector2 d = mStation->mTray->GetTreatFlyPos(0) - from->mPos;
    // There is one trail sparkle for every 5 pixels between the item and the tray's first fly-to
    // spot, with the count truncated.
    size_t trail = services.mParticles.mParticles.size();
    EXPECT_EQ(trail, static_cast<size_t>(std::sqrt(d.x * d.x + d.y * d.y) / 5.0f));
    EXPECT_EQ(services.mParticles.mParticles.front()->color, 0xFF8888);
    // Start ages are staggered over about 20 ticks, counting down from 0. For example, with 40
    // sparkles, the last gets -(39 * 20) / 40 = -19.
    EXPECT_EQ(services.mParticles.mParticles.back()->age,
              -(static_cast<int>(trail) - 1) * 20 / static_cast<int>(trail));
    // Clearing the trail here leaves only the rising sparkles to be counted below.
    services.mParticles.Clear();
    for (int i = 0; i < 20; ++i)
        mStation->Update();
    EXPECT_EQ(mStation->GetNumTreats(), 6) << "the treats landed";
    // After 20 ticks, the two treats have landed and the sparkle time stands at 139.
    EXPECT_EQ(mStation->mTray->mSparkleTime, 139);
    // While the sparkle time runs from 139 down to 101, every other tick a sparkle rises.
    for (int i = 0; i < 38; ++i)
        mStation->Update();
    EXPECT_EQ(mStation->mTray->mSparkleTime, 101);
    // 38 ticks at one sparkle every other tick gives 19 sparkles. Each lives 50 ticks and rises at
    // between 0.19 and 0.41 pixels a tick.
    ASSERT_EQ(services.mParticles.mParticles.size(), 19u);
    Particle* sparkle = services.mParticles.mParticles.front().get();
    EXPECT_EQ(sparkle->lifetime, 50);
    EXPECT_LT(sparkle->vel.y, -0.19f);
    EXPECT_GT(sparkle->vel.y, -0.41f);
    for (int i = 0; i < 10; ++i)
        mStation->Update();
    EXPECT_EQ(services.mParticles.mParticles.size(), 19u) << "no more below 101";
    SetItemServices(before);
}

} // namespace
