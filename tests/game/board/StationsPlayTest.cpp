// A level played through the board's input: the customer orders a waffle
// with syrup and butter. The player takes a raw waffle from its generator,
// toasts it, has the syrup dispenser fill it, lays it on the work table,
// brings butter from its generator to combine on the table, and hands the
// dish to the customer, all by mouse moves and clicks on a headless board.
#include "StationPicturesKit.h"

#include "game/board/Board.h"
#include "game/board/Customer.h"
#include "game/board/GenStation.h"
#include "game/board/SandwichStation.h"
#include "game/board/StationFactory.h"
#include "game/items/ComplexItem.h"
#include "game/items/ItemHelpers.h"

#include <gtest/gtest.h>

using namespace Plix;
using namespace PlixTest;

namespace {

class StationsPlayTest : public StationPicturesFixture {
protected:
    void SetUp() override
    {
        StationPicturesFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        SRand(77);
        mEnv->mApp->mHasFocus = true; // the board takes input only with the focus
        mBoard.reset(new Board());
        mBoard->mActive = true;
        mBoard->GenerateCustomerSlots(1, 300);

        mWaffles = new GenStation(IT_WaffleRaw);
        mWaffles->mId = "waffles";
        mWaffles->SetPos(300, 560);
        mWaffles->AddItemPos(0, 0);
        mButter = new GenStation(IT_Butter);
        mButter->mId = "butter";
        mButter->SetPos(420, 560);
        mButter->AddItemPos(0, 0);
        mToaster = CreateToaster();
        mToaster->mId = "toaster";
        PlaceStation(mToaster.get(), 420, 250);
        mSyrup = CreateMachineAt(MACHINE_SYRUP, "syrup", 142, 347);
        mTable = new SandwichStation();
        mTable->mId = "workstation";
        mTable->mLayoutPos.x = 567;
        mTable->mLayoutPos.y = 370;
        mTable->mLastPos = mTable->mLayoutPos;
        PlaceStation(mTable.get(), 567, 370);
        for (Station* s : {static_cast<Station*>(mWaffles.get()), static_cast<Station*>(mButter.get()),
                           static_cast<Station*>(mToaster.get()), mSyrup.get(), static_cast<Station*>(mTable.get())})
            mBoard->mStations.push_back(SmartPtr<Station>(s));
        for (SmartPtr<Station>& s : mBoard->mStations)
            s->InitLevel(mBoard.get());

        mOrder = CreateFromIngredients(IT_Waffle, IT_Syrup, IT_Butter);
        SmartPtr<Customer> customer(new Customer());
        customer->AddItem(mOrder.get(), true);
        customer->SetAngerTime(100000, 0);
        mBoard->mCustomersToCome.push_back(customer);
        mBoard->mCustomersInLevel = 1;
        mCustomer = customer.get();
    }

    void TearDown() override
    {
        mBoard.reset();
        StationPicturesFixture::TearDown();
    }

    void Tick(int n)
    {
        for (int i = 0; i < n; ++i)
            mBoard->DoUpdate();
    }

    // Moves the mouse there, lets the board see it for a tick, and clicks.
    void ClickAt(float x, float y)
    {
        const int ix = static_cast<int>(x);
        const int iy = static_cast<int>(y);
        mBoard->MouseMove(ix, iy);
        Tick(1);
        mBoard->MouseDown(ix, iy, 1);
    }

    // Clicks the middle of an item as it is drawn.
    void ClickOn(Item* item)
    {
        const TRect<int> r = item->GetBoundingRect();
        ClickAt(static_cast<float>(r.mX + r.mWidth / 2), static_cast<float>(r.mY + r.mHeight / 2));
    }

    Item* Held() { return mBoard->GetDragItem(); }

    std::unique_ptr<Board> mBoard;
    SmartPtr<GenStation> mWaffles;
    SmartPtr<GenStation> mButter;
    SmartPtr<Toaster> mToaster;
    SmartPtr<Station> mSyrup;
    SmartPtr<SandwichStation> mTable;
    SmartPtr<Item> mOrder;
    Customer* mCustomer = nullptr;
};

TEST_F(StationsPlayTest, ToastedFilledAndCombinedDishIsDelivered)
{
    // The customer walks in and waits at the counter.
    for (int i = 0; i < 400 && mBoard->mCustomersPresent == 0; ++i)
        Tick(1);
    ASSERT_EQ(mBoard->mCustomersPresent, 1);
    Tick(40);

    // A raw waffle from its generator, into the toaster.
    Item* raw = mWaffles->mItemInfos[0].mItem.get();
    ASSERT_NE(raw, nullptr);
    ClickOn(raw);
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->mType, IT_WaffleRaw);
    ClickAt(static_cast<float>(mToaster->mX), static_cast<float>(mToaster->mY));
    ASSERT_EQ(Held(), nullptr) << "the toaster took the waffle";
    EXPECT_EQ(mToaster->mFreeSlots, 1);
    Tick(mToaster->mToastTime + 5);
    EXPECT_EQ(mToaster->mDoneSlots, 1);

    // The toasted waffle to the syrup dispenser.
    Item* waffle = mToaster->mSlotItems[0].get() != nullptr ? mToaster->mSlotItems[0].get() : mToaster->mSlotItems[1].get();
    ASSERT_NE(waffle, nullptr);
    EXPECT_EQ(waffle->mType, IT_Waffle);
    ClickOn(waffle);
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->mType, IT_Waffle);
    ClickAt(static_cast<float>(mSyrup->mX), static_cast<float>(mSyrup->mY));
    ASSERT_EQ(Held(), nullptr) << "the dispenser took the waffle";
    FillingStation* syrup = static_cast<FillingStation*>(mSyrup.get());
    Tick(syrup->GetFillTime() + 5);
    ASSERT_TRUE(syrup->IsFillComplete());

    // The filled waffle onto the work table.
    Item* filled = syrup->GetItem();
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(static_cast<ComplexItem*>(filled)->GetCount(IT_Syrup), 1);
    ClickOn(filled);
    ASSERT_EQ(Held(), filled);
    ClickAt(static_cast<float>(mTable->mX), static_cast<float>(mTable->mY));
    ASSERT_EQ(Held(), nullptr);
    EXPECT_EQ(mTable->mItem.get(), filled);

    // Butter from its generator, combined on the table: the dish comes back to the hand.
    Item* butter = mButter->mItemInfos[0].mItem.get();
    ASSERT_NE(butter, nullptr);
    ClickOn(butter);
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->mType, IT_Butter);
    ClickAt(static_cast<float>(mTable->mX), static_cast<float>(mTable->mY));
    ASSERT_NE(Held(), nullptr);
    EXPECT_TRUE(mOrder->IsEqual(Held())) << "the dish the customer ordered";
    EXPECT_EQ(mTable->mItem.get(), nullptr);

    // To the customer.
    const int served = mBoard->mCustomersServed;
    ClickAt(static_cast<float>(mCustomer->GetCenterX()), static_cast<float>(mCustomer->GetCenterY()));
    EXPECT_EQ(Held(), nullptr) << "the customer took the dish";
    EXPECT_EQ(mCustomer->GetNumItemsLeft(true), 0);
    Tick(300);
    EXPECT_EQ(mBoard->mCustomersServed, served + 1);
    EXPECT_GT(mBoard->mFoodMoney, 0);
}

} // namespace
