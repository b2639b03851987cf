// The scripted tutorials: which one a level starts, the gates of each state,
// the board's notifications that move the script on, scripted customers and
// belt items, banners, and the end of a tutorial.
#include "../rules/RulesTestEnv.h"

#include "game/board/Board.h"
#include "game/board/ConveyorBelt.h"
#include "game/board/RezeriTron.h"
#include "game/board/TipMeter.h"
#include "game/board/TreatStation.h"
#include "game/items/ComplexItem.h"
#include "game/items/ItemHelpers.h"
#include "game/rules/ActiveLayout.h"
#include "game/players/FlipwickProfile.h"

#include <array>
#include "game/board/TutorialMgr2.h"

#include <gmock/gmock.h>

using namespace Plix;

namespace {

// A station of the layout known by its id and machine only.
SmartPtr<Station> NamedStation(const std::string& id, int machine)
{
    SmartPtr<Station> station(new Station());
    station->mId = id;
    station->SetMachineType(static_cast<MachineType>(machine));
    return station;
}

class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlixTest::InitRulesEnv();
        gDoNewMachineBlink = false;
        mBoard.mProfile = &mProfile;
        mBoard.mActive = true;
        mProfile.mNeedRightClickTut = true;
        mBoard.mRezeriTron = SmartPtr<RezeriTron>(&mBelt);
        mBoard.mTipMeter = SmartPtr<TipMeter>(&mTipMeter);
        mBoard.mTreatStation = SmartPtr<TreatStation>(&mTreats);
        mTreats.SetNumTreats(0);
        mConveyor = new ConveyorBelt(&mBoard);
        for (int i = 0; i < 400; ++i)
            mConveyor->GetPath().mPoints.push_back(PlixVector2(static_cast<float>(200 + i), 150.0f));
        mBoard.mConveyorBelt = mConveyor;
        mBoard.GenerateCustomerSlots(3, CustomerSlot::mWaitMin);
        for (const char* id : {"belt", "workstation", "trash", "oven2", "toaster", "tipmeter", "samples"})
            mBoard.mStations.push_back(NamedStation(id, 0));
        mTutorial.reset(new TutorialMgr2(&mBoard));
        TutorialMgr2::Host& host = mTutorial->mHost;
        host.gameMode = [this] { return mMode; };
        host.storyIndex = [this] { return mStory; };
        host.levelNum = [this] { return mLevel; };
        host.choiceForLevel = [this](int) { return mChoice; };
        host.bubbleText = [](int id, int variant) {
            TutorialMgr2::BubbleSpec spec;
            spec.text = StrFormat("text %d/%d", id, variant);
            spec.x = 100;
            spec.y = 50;
            return spec;
        };
        host.showDialog = [this](int text, int title, int flag) { mDialogs.push_back({text, title, flag}); };
        host.showBanner = [this](int id) { mBanners.push_back(id); };
    }

    void Tick(int n)
    {
        for (int i = 0; i < n; ++i) {
            ++mBoard.mLevelTicks;
            mTutorial->Update();
        }
    }
    Station* St(const char* id) { return mBoard.GetStationById(id); }
    void Hold(Item* item)
    {
        mBoard.mDragItem = item;
        mTutorial->NotifyDragItemChange();
    }
    int SeatedCustomers() const
    {
        int n = 0;
        for (const auto& slot : mBoard.mCustomerSlots)
            n += slot.IsEmpty() ? 0 : 1;
        return n;
    }

    Board mBoard;
    FlipwickProfile mProfile;
    RezeriTron& mBelt = *new RezeriTron(&mBoard);
    TipMeter& mTipMeter = *new TipMeter(&mBoard);
    TreatStation& mTreats = *new TreatStation(&mBoard);
    SmartPtr<ConveyorBelt> mConveyor;
    std::unique_ptr<TutorialMgr2> mTutorial;
    int mMode = 0;
    int mStory = 0;
    int mLevel = 0;
    int mChoice = 0;
    std::vector<std::array<int, 3>> mDialogs;
    std::vector<int> mBanners;
};

TEST_F(TutorialTest, LevelPicksItsTutorial)
{
    struct Case {
        int level, choice;
        uint32_t flag;
        int variant;
        StateType state; // after start (pending start states run on the next ticks)
    } cases[] = {
        {0, 0, TUTORIAL_FIRST_LEVEL, 0, 2}, {1, 52, TUTORIAL_MACHINE, 0, 16},
        {1, 56, TUTORIAL_MACHINE, 0, 16},   {2, 109, TUTORIAL_SAMPLES, 0, 72},
        {2, 108, TUTORIAL_TIPMETER, 0, 57}, {2, 110, TUTORIAL_TIPMETER_BONUS, 0, 63},
        {3, 23, TUTORIAL_TOASTER, 1, 38},   {3, 26, TUTORIAL_TOASTER, 0, 38},
        {3, 24, TUTORIAL_TOASTER, 0, 38},   {2, 94, TUTORIAL_GRILL, 1, 28},
        {2, 95, TUTORIAL_GRILL, 0, 28},     {5, 60, TUTORIAL_RIGHT_CLICK, 0, 52},
        {3, 60, TUTORIAL_NONE, 0, 0},       {20, 60, TUTORIAL_NONE, 0, 0},
        {4, 60, TUTORIAL_RIGHT_CLICK, 0, 52}, {19, 60, TUTORIAL_RIGHT_CLICK, 0, 52},
    };
    for (const Case& c : cases) {
        mLevel = c.level;
        mChoice = c.choice;
        mTutorial->InitLevel();
        EXPECT_EQ(mTutorial->mTutorialFlag, c.flag) << c.level << "/" << c.choice;
        EXPECT_EQ(mTutorial->mState, c.state) << c.level << "/" << c.choice;
        EXPECT_EQ(mTutorial->mVariant, c.variant) << c.level << "/" << c.choice;
    }
    // Outside the normal career's adventure nothing starts.
    mLevel = 0;
    mMode = 1;
    mTutorial->InitLevel();
    EXPECT_FALSE(mTutorial->IsActive());
    mMode = 0;
    mStory = 1;
    mTutorial->InitLevel();
    EXPECT_FALSE(mTutorial->IsActive());
}

TEST_F(TutorialTest, FinishedTutorialsNeverStartAgain)
{
    mProfile.AddTutorialFlag(TUTORIAL_FIRST_LEVEL | TUTORIAL_MACHINE);
    mLevel = 0;
    mTutorial->InitLevel();
    EXPECT_FALSE(mTutorial->IsActive());
    mLevel = 1;
    mChoice = 52;
    mTutorial->InitLevel();
    EXPECT_FALSE(mTutorial->IsActive());
    // The right-click tutorial comes back on levels 4 to 19 until it is done.
    mLevel = 6;
    mTutorial->InitLevel();
    EXPECT_EQ(mTutorial->mTutorialFlag, TUTORIAL_RIGHT_CLICK);
    mProfile.SetNeedRightClickTut(false);
    mTutorial->InitLevel();
    EXPECT_FALSE(mTutorial->IsActive());
}

TEST_F(TutorialTest, FirstLevelScript)
{
    mLevel = 0;
    mTutorial->InitLevel();
    ASSERT_EQ(mTutorial->mState, 2);
    ASSERT_EQ(mDialogs.size(), 1u);
    EXPECT_EQ(mDialogs[0], (std::array<int, 3>{1619, 1613, 0}));
    EXPECT_GE(mBelt.mNextItems.size(), 3u); // the plate's parts
    EXPECT_EQ(mTutorial->mBubbleStrId, 1620);
    ASSERT_NE(mTutorial->mBubble.get(), nullptr);
    EXPECT_EQ(mTutorial->mBubble->mText, "text 1620/0");
    EXPECT_TRUE(mTutorial->AllowGrabItem(St("belt"), nullptr));
    EXPECT_FALSE(mTutorial->AllowGrabItem(St("workstation"), nullptr));
    EXPECT_TRUE(mTutorial->AllowDropItem(St("belt"), nullptr));
    EXPECT_FALSE(mTutorial->AllowRightClickDeliver());

    // The plate's customer arrives after 100 ticks.
    Tick(99);
    EXPECT_EQ(SeatedCustomers(), 0);
    Tick(1);
    EXPECT_EQ(SeatedCustomers(), 1);

    Hold(new Item(IT_EggFried));
    EXPECT_EQ(mTutorial->mState, 3);
    Hold(new Item(IT_Bacon)); // not a dish yet
    EXPECT_EQ(mTutorial->mState, 3);
    SmartPtr<Item> two = CreateFromIngredients(GetItemTypeByName("PlateEntreeSmall"), IT_EggFried);
    Hold(two);
    EXPECT_EQ(mTutorial->mState, 4);
    Hold(two);
    EXPECT_EQ(mTutorial->mState, 4);
    SmartPtr<Item> four =
        CreateFromIngredients(GetItemTypeByName("PlateEntreeSmall"), IT_EggFried, IT_Bacon, IT_EggFried);
    ASSERT_EQ(static_cast<ComplexItem*>(four.get())->GetNumItems(), 4);
    Hold(four);
    EXPECT_EQ(mTutorial->mState, 5);
    EXPECT_TRUE(mTutorial->AllowRightClickDeliver());
    SmartPtr<Station> customer = NamedStation("customer", 0);
    EXPECT_TRUE(mTutorial->AllowDropItem(customer.get(), four));
    EXPECT_FALSE(mTutorial->AllowDropItem(St("belt"), four));
    mTutorial->NotifyItemDelivered(four, false);
    EXPECT_EQ(mTutorial->mState, 6);
    // State 6 waits 80 ticks; meanwhile every gate is shut.
    EXPECT_EQ(mTutorial->mPendingState, 7);
    EXPECT_FALSE(mTutorial->AllowGrabItem(St("belt"), nullptr));
    EXPECT_FALSE(mTutorial->AllowNonRightClick());
    Tick(80);
    EXPECT_EQ(mTutorial->mState, 7);
    EXPECT_TRUE(mTutorial->AllowGrabItem(St("belt"), nullptr));
}

TEST_F(TutorialTest, AdvanceOnPutDownPickUpAndItemGone)
{
    mTutorial->SetState(10);
    EXPECT_TRUE(mTutorial->AllowDropItem(St("workstation"), nullptr));
    EXPECT_EQ(St("workstation")->mAttentionBlink, 10000 * 40 - 1); // 10000 blinks of 40 ticks
    mBoard.mDragItem = SmartPtr<Item>();
    mTutorial->NotifyDragItemChange();
    EXPECT_EQ(mTutorial->mState, 11);
    Hold(new Item(GetItemTypeByName("PlateEntreeSmall")));
    EXPECT_EQ(mTutorial->mState, 12);
    EXPECT_TRUE(mTutorial->IsAllowedBeltPickup(IT_None)); // an empty belt pick-up is allowed here
    mBoard.mDragItem = SmartPtr<Item>();
    mTutorial->NotifyDragItemChange();
    EXPECT_EQ(mTutorial->mState, 13);
    EXPECT_FALSE(mTutorial->IsAllowedBeltPickup(IT_None));
    Hold(new Item(GetItemTypeByName("PlateEntreeSmall")));
    EXPECT_EQ(mTutorial->mState, 14);
    mTutorial->NotifyItemGone(nullptr);
    EXPECT_EQ(mTutorial->mPendingState, 15);
    Tick(100);
    EXPECT_EQ(mTutorial->mState, 15);
    Tick(10);
    EXPECT_FALSE(mTutorial->IsActive()); // 83 ends the tutorial
}

TEST_F(TutorialTest, StateBeforeSetUpWaits)
{
    mBoard.mActive = false;
    mTutorial->SetState(10);
    EXPECT_EQ(mTutorial->mState, 1);
    EXPECT_FALSE(mTutorial->AllowDropItem(St("workstation"), nullptr));
    Tick(1);
    EXPECT_EQ(mTutorial->mState, 1); // still not set up: waits again
    mBoard.mActive = true;
    Tick(1);
    EXPECT_EQ(mTutorial->mState, 10);
}

TEST_F(TutorialTest, SecondGrabIdStaysAllowed)
{
    mTutorial->mRawType = GetItemTypeByName("Bread");
    mTutorial->SetState(41);
    EXPECT_TRUE(mTutorial->AllowGrabItem(St("belt"), nullptr));
    EXPECT_TRUE(mTutorial->AllowDropItem(St("toaster"), nullptr));
    mTutorial->NotifyItemDelivered(nullptr, false);
    EXPECT_EQ(mTutorial->mState, 42);
    EXPECT_TRUE(mTutorial->AllowGrabItem(St("belt"), nullptr));
    mTutorial->SetState(44);
    EXPECT_TRUE(mTutorial->AllowGrabItem(St("belt"), nullptr)); // grabId2 kept
    EXPECT_FALSE(mTutorial->AllowGrabItem(St("workstation"), nullptr));
}

TEST_F(TutorialTest, ScriptedCustomerWaitsForAFreePlace)
{
    for (auto& slot : mBoard.mCustomerSlots)
        slot.AddCustomer(new Customer());
    mTutorial->mTutorialFlag = TUTORIAL_MACHINE;
    mTutorial->mForcedMachine = 1;
    mTutorial->SetState(16);
    mTutorial->SetState(20); // two customers at once
    EXPECT_EQ(mTutorial->mPendingCustomers.size(), 2u);
    Tick(5);
    EXPECT_EQ(mTutorial->mPendingCustomers.size(), 2u);
    mBoard.mCustomerSlots[1].mCustomer = SmartPtr<Customer>();
    Tick(1);
    EXPECT_EQ(mTutorial->mPendingCustomers.size(), 1u);
    ASSERT_FALSE(mBoard.mCustomerSlots[1].IsEmpty());
    Customer* seated = mBoard.mCustomerSlots[1].mCustomer;
    EXPECT_EQ(seated->mCustomerId, 9);
    EXPECT_EQ(seated->mPatience[4], 4800);
    EXPECT_EQ(seated->mNumStars, 6);
    ASSERT_EQ(seated->GetNumUniqueItems(0), 1);
    EXPECT_EQ(seated->GetItemByIndex(0, 0)->mType, IT_LargeCola);
}

TEST_F(TutorialTest, MachineTutorialFollowsTheFills)
{
    // No cola machine on the board: the fries variant.
    mLevel = 1;
    mChoice = 56;
    mTutorial->InitLevel();
    Tick(2);
    ASSERT_EQ(mTutorial->mState, 17);
    EXPECT_EQ(mTutorial->mMachineId, "fries");
    EXPECT_EQ(mTutorial->mBubbleStrId, 1636);
    EXPECT_EQ(mBelt.mNextItems.size(), 3u);
    EXPECT_EQ(mBelt.mNextItems.front()->mType, GetItemTypeByName("LargeSideCont"));
    EXPECT_EQ(mBelt.mPauseTicks, 2);
    Hold(new Item(GetItemTypeByName("LargeSideCont")));
    EXPECT_EQ(mTutorial->mState, 18);
    mTutorial->NotifyBeginFill();
    EXPECT_EQ(mTutorial->mBubble.get(), nullptr); // the bubble leaves
    EXPECT_EQ(mTutorial->mState, 18);
    mTutorial->NotifyEndFill();
    EXPECT_EQ(mTutorial->mState, 19);

    // With a cola machine, the cola variant and its texts.
    mBoard.mStations.push_back(NamedStation("cola", 7));
    mTutorial->InitLevel();
    Tick(2);
    EXPECT_EQ(mTutorial->mMachineId, "cola");
    EXPECT_EQ(mTutorial->mBubbleStrId, 1635);
}

TEST_F(TutorialTest, GrillTutorialLimitsTheBelt)
{
    mLevel = 2;
    mChoice = 94;
    mTutorial->InitLevel();
    Tick(2);
    ASSERT_EQ(mTutorial->mState, 29);
    EXPECT_EQ(mTutorial->mRawType, GetItemTypeByName("ChickenRaw"));
    EXPECT_TRUE(mTutorial->IsAllowedBeltPickup(GetItemTypeByName("ChickenRaw")));
    EXPECT_FALSE(mTutorial->IsAllowedBeltPickup(GetItemTypeByName("PlateEntreeSmall")));
    EXPECT_EQ(mTutorial->mBubble->mText, "text 1657/1"); // the variant's text
    Hold(new Item(GetItemTypeByName("ChickenRaw")));
    EXPECT_EQ(mTutorial->mState, 30);
    // Putting it in the oven moves on after the state's delay.
    mBoard.mDragItem = SmartPtr<Item>();
    mTutorial->NotifyDragItemChange();
    EXPECT_EQ(mTutorial->mState, 30);
    EXPECT_EQ(mTutorial->mPendingState, 31);
    EXPECT_FALSE(mTutorial->AllowGrabItem(St("oven2"), nullptr));
    Tick(100);
    EXPECT_EQ(mTutorial->mState, 31);
    EXPECT_TRUE(mTutorial->AllowGrabItem(St("oven2"), nullptr));
}

TEST_F(TutorialTest, TipMeterClickAdvances)
{
    mTutorial->SetState(64);
    EXPECT_FALSE(mTutorial->AllowRobotHilite());
    EXPECT_EQ(mTipMeter.mActivateDelay, 20);
    EXPECT_FALSE(mTutorial->AllowClick(St("belt")));
    EXPECT_TRUE(mTutorial->AllowClick(St("tipmeter")));
    EXPECT_EQ(mTutorial->mState, 65);
    mTutorial->NotifyItemDelivered(nullptr, false);
    EXPECT_EQ(mTutorial->mState, 66);
    mTutorial->NotifyItemDelivered(nullptr, false);
    EXPECT_EQ(mTutorial->mState, 67);
    mTutorial->NotifyItemDelivered(nullptr, false);
    EXPECT_EQ(mTutorial->mPendingState, 68);
    Tick(40);
    EXPECT_EQ(mTutorial->mState, 68);
}

TEST_F(TutorialTest, TipMeterBonusRestoresTheMeterAtTheEnd)
{
    mTipMeter.Activate(false);
    mLevel = 2;
    mChoice = 110;
    mTutorial->InitLevel();
    EXPECT_EQ(mTutorial->mState, 63);
    EXPECT_FALSE(mTipMeter.IsFull());
    EXPECT_TRUE(mTutorial->mRestoreTipMeter);
    EXPECT_EQ(mTutorial->mPendingCustomers.size(), 3u);
    mTutorial->EndTutorial();
    EXPECT_TRUE(mTipMeter.IsFull());
    EXPECT_TRUE(mTipMeter.GetParkedRobot()->mRobotFlag);
    EXPECT_TRUE(mProfile.HasDoneTutorial(TUTORIAL_TIPMETER_BONUS));
}

TEST_F(TutorialTest, EndClearsTheBoard)
{
    mBoard.mCustomerSlots[0].AddCustomer(new Customer());
    mConveyor->AddItemToStart(new Item(IT_Cheese));
    mBoard.mLevelTicks = 1000;
    mTutorial->mTutorialFlag = TUTORIAL_SAMPLES;
    mTutorial->SetState(79);
    Tick(10);
    EXPECT_EQ(mTutorial->mState, 0);
    EXPECT_FALSE(mTutorial->IsActive());
    EXPECT_EQ(mTreats.GetNumTreats(), 3);
    EXPECT_TRUE(mProfile.HasDoneTutorial(TUTORIAL_SAMPLES));
    EXPECT_EQ(SeatedCustomers(), 0);
    EXPECT_EQ(mBoard.mCustomerSlots.size(), 3u);
    EXPECT_TRUE(mConveyor->GetBeltItems().empty());
    EXPECT_EQ(mBoard.mArrivalCountdown, 500);
    EXPECT_EQ(mBelt.mPauseTicks, 2);
}

TEST_F(TutorialTest, RobotBanners)
{
    struct Case {
        bool flag1, flag2;
        int without, image, banner;
    } cases[] = {
        {true, false, 0, 18, 1611}, {false, true, 0, 20, 1612}, {true, true, 0, 20, 1612},
        {false, false, 2, 9, 1610}, {false, false, 1, 18, -1},  {true, false, 0, 9, -1},
    };
    for (const Case& c : cases) {
        mProfile.Reset();
        mProfile.CurStory().mCurMaxLevel = 30;
        mProfile.mFlag4 = c.flag1;
        mProfile.mFlag3 = c.flag2;
        mProfile.mNoUseBBCount = c.without;
        mProfile.mDirty = false;
        mBoard.mCustomersToCome.clear();
        SmartPtr<Customer> customer(new Customer());
        customer->mCustomerId = c.image;
        mBoard.mCustomersToCome.push_back(customer);
        mBanners.clear();
        mLevel = 25;
        mChoice = 60;
        mTutorial->InitLevel();
        if (c.banner < 0) {
            EXPECT_FALSE(mTutorial->IsActive());
            continue;
        }
        EXPECT_EQ(mTutorial->mBannerStrId, c.banner);
        Tick(2);
        ASSERT_EQ(mTutorial->mState, 82);
        EXPECT_EQ(mBanners, (std::vector<int>{c.banner}));
        mTutorial->NotifyDudiziZudBack();
        Tick(30);
        EXPECT_FALSE(mTutorial->IsActive());
        EXPECT_TRUE(mProfile.mDirty);
        if (c.banner == 1611) {
            EXPECT_FALSE(mProfile.mFlag4);
        }
        if (c.banner == 1612) {
            EXPECT_FALSE(mProfile.mFlag3);
        }
        if (c.banner == 1610) {
            EXPECT_EQ(mProfile.mNoUseBBCount, 0);
        }
    }
}

TEST_F(TutorialTest, NewMachineBlinkDelaysTheStart)
{
    gDoNewMachineBlink = true;
    mLevel = 1;
    mChoice = 52;
    mTutorial->InitLevel();
    Tick(149);
    EXPECT_EQ(mTutorial->mState, 16);
    Tick(1);
    EXPECT_EQ(mTutorial->mState, 17);
}

TEST_F(TutorialTest, BubblesWithoutTextAreDropped)
{
    mTutorial->mHost.bubbleText = [](int id, int) {
        TutorialMgr2::BubbleSpec spec;
        if (id == 1629)
            spec.text = "pick it up";
        spec.x = 300;
        spec.width = 120;
        spec.xAnchor = 1;
        return spec;
    };
    mTutorial->SetState(10);
    EXPECT_EQ(mTutorial->mBubble.get(), nullptr);
    mTutorial->SetState(11);
    ASSERT_NE(mTutorial->mBubble.get(), nullptr);
    EXPECT_EQ(mTutorial->mBubble->mText, "pick it up");
    EXPECT_LE(mTutorial->mBubble->mX + mTutorial->mBubble->mWidth, 300 + 1); // anchored at its right edge
    // A reload keeps the state and rebuilds the text without the entry actions.
    size_t items = mBelt.mNextItems.size();
    mTutorial->StringsReloaded();
    EXPECT_EQ(mTutorial->mState, 11);
    EXPECT_EQ(mBelt.mNextItems.size(), items);
}

} // namespace
