// The scripted tutorials: which one a level starts, the gates of each state,
// the board's notifications that move the script on, scripted customers and
// belt items, banners, and the end of a tutorial. The texts are the game's own
// string table; the lesson dialogs go to the board's services.
#include "../rules/RulesTestEnv.h"

#include "game/board/BBExit.h"
#include "game/board/Board.h"
#include "game/board/BoardServices.h"
#include "game/board/ConveyorBelt.h"
#include "game/board/RezeriTron.h"
#include "game/board/TipMeter.h"
#include "game/board/TreatStation.h"
#include "game/items/ComplexItem.h"
#include "game/effects/ParticleMgr.h"
#include "game/items/ItemHelpers.h"
#include "game/players/GameStrings.h"
#include "game/rules/ActiveLayout.h"
#include "game/players/FlipwickProfile.h"

#include <array>
#include <regex>
#include "game/board/TutorialMgr2.h"

#include <gmock/gmock.h>

using namespace Plix;

namespace {

// The application's side of the lesson dialogs, recorded.
struct DialogShown {
    std::string title;
    std::string text;
    bool again;
    DialogListener* listener;
};
class RecordingServices : public BoardServices {
public:
    void ShowTutorialDialog(const std::string& title, const std::string& text, bool again,
                            DialogListener* listener) override
    {
        mDialogs.push_back({title, text, again, listener});
    }
    std::vector<DialogShown> mDialogs;
};

// The game's string table, read once for the program.
void LoadGameStrings()
{
    static bool loaded = [] {
        std::string error;
        const bool ok = StrTryLoadData(std::string(FLIPWICK_RESOURCE_DIR) + "/properties/strings.xml", &error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }();
    ASSERT_TRUE(loaded);
}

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
        LoadGameStrings();
        mOldServices = SetBoardServices(&mServices);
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
        // The board's own manager (the stations and effects notify it), made
        // again now that the board has its player.
        mBoard.mTutorialMgr.reset(new TutorialMgr2(&mBoard));
        mTutorial = mBoard.GetTutorialMgr();
    }
    void TearDown() override { SetBoardServices(mOldServices); }

    // The level the board starts: its mode, number and the menu choice made
    // for it.
    void StartLevel(int level, int choice = -1, int mode = GAMEMODE_ADVENTURE)
    {
        mBoard.mLevelSettings->mMode = static_cast<GameMode>(mode);
        mBoard.mLevelNum = level;
        if (choice >= 0)
            mProfile.ChooseItem(choice, level);
        mTutorial->InitLevel();
    }
    // The bubble's text as the string table has it.
    std::string BubbleText() const { return mTutorial->mBubble.get() ? mTutorial->mBubble->mText : "<none>"; }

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

    RecordingServices mServices;
    BoardServices* mOldServices = nullptr;
    Board mBoard;
    FlipwickProfile mProfile;
    RezeriTron& mBelt = *new RezeriTron(&mBoard);
    TipMeter& mTipMeter = *new TipMeter(&mBoard);
    TreatStation& mTreats = *new TreatStation(&mBoard);
    SmartPtr<ConveyorBelt> mConveyor;
    TutorialMgr2* mTutorial = nullptr; // the board's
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
        StartLevel(c.level, c.choice);
        EXPECT_EQ(mTutorial->mTutorialFlag, c.flag) << c.level << "/" << c.choice;
        EXPECT_EQ(mTutorial->mState, c.state) << c.level << "/" << c.choice;
        EXPECT_EQ(mTutorial->mVariant, c.variant) << c.level << "/" << c.choice;
    }
    // Outside the normal career's adventure nothing starts.
    for (int mode : {GAMEMODE_CHALLENGE, GAMEMODE_RELAX, GAMEMODE_TEST}) {
        StartLevel(0, -1, mode);
        EXPECT_FALSE(mTutorial->IsActive()) << mode;
    }
    mProfile.mStoryIndex = 1;
    StartLevel(0);
    EXPECT_FALSE(mTutorial->IsActive());
}

// The board makes its manager before it knows its player: the level start
// takes the board's player, whose record the end of a lesson marks.
TEST_F(TutorialTest, LevelStartTakesTheBoardsPlayer)
{
    FlipwickProfile other;
    mBoard.mProfile = nullptr;
    TutorialMgr2 lesson(&mBoard);
    EXPECT_EQ(lesson.mProfile, nullptr);
    mBoard.mProfile = &other;
    mBoard.mLevelNum = 0;
    lesson.InitLevel();
    EXPECT_EQ(lesson.mProfile, &other);
    ASSERT_EQ(lesson.mTutorialFlag, TUTORIAL_FIRST_LEVEL);
    lesson.EndTutorial();
    EXPECT_TRUE(other.HasDoneTutorial(TUTORIAL_FIRST_LEVEL));
    EXPECT_TRUE(other.mDirty);
    EXPECT_FALSE(mProfile.HasDoneTutorial(TUTORIAL_FIRST_LEVEL));
    // No player: nothing starts.
    mBoard.mProfile = nullptr;
    lesson.InitLevel();
    EXPECT_FALSE(lesson.IsActive());
}

TEST_F(TutorialTest, FinishedTutorialsNeverStartAgain)
{
    mProfile.AddTutorialFlag(TUTORIAL_FIRST_LEVEL | TUTORIAL_MACHINE);
    StartLevel(0);
    EXPECT_FALSE(mTutorial->IsActive());
    StartLevel(1, 52);
    EXPECT_FALSE(mTutorial->IsActive());
    EXPECT_TRUE(mServices.mDialogs.empty());
    // The right-click tutorial comes back on levels 4 to 19 until it is done.
    StartLevel(6, 52);
    EXPECT_EQ(mTutorial->mTutorialFlag, TUTORIAL_RIGHT_CLICK);
    mProfile.SetNeedRightClickTut(false);
    mTutorial->InitLevel();
    EXPECT_FALSE(mTutorial->IsActive());
}

TEST_F(TutorialTest, FirstLevelScript)
{
    StartLevel(0);
    ASSERT_EQ(mTutorial->mState, 2);
    ASSERT_EQ(mServices.mDialogs.size(), 1u);
    EXPECT_EQ(mServices.mDialogs[0].title, "Quick Lesson");
    EXPECT_EQ(mServices.mDialogs[0].text, StrLookup(1619));
    EXPECT_FALSE(mServices.mDialogs[0].again);
    EXPECT_EQ(mServices.mDialogs[0].listener, &mBoard);
    EXPECT_GE(mBelt.mNextItems.size(), 3u); // the plate's parts
    EXPECT_EQ(mTutorial->mBubbleStrId, 1620);
    ASSERT_NE(mTutorial->mBubble.get(), nullptr);
    EXPECT_EQ(BubbleText(), "Click a fried egg on the belt to pick it up, then click the plate to put it there.");
    // Placed by the entry's parameters.
    EXPECT_EQ(mTutorial->mBubble->mX, 220);
    EXPECT_EQ(mTutorial->mBubble->mY, 210);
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

// The first lesson's bubbles as the player meets them: each step is entered
// when the hand changes, so its words must fit what the hand then holds and
// what the step still lets the player do.
TEST_F(TutorialTest, FirstLevelBubblesFitWhatIsInTheHand)
{
    using ::testing::HasSubstr;
    using ::testing::Not;
    StartLevel(0);
    const ItemType plate = GetItemTypeByName("PlateEntreeSmall");

    // A loose egg in the hand, the plate still on the belt: the next click is
    // the plate's.
    Hold(new Item(IT_EggFried));
    ASSERT_EQ(mTutorial->mState, 3);
    EXPECT_THAT(BubbleText(), HasSubstr("click the plate"));

    // The plate in the hand with one of its three parts: two are still to come,
    // so the step cannot speak of a last one.
    SmartPtr<Item> two = CreateFromIngredients(plate, IT_EggFried);
    Hold(two);
    ASSERT_EQ(mTutorial->mState, 4);
    EXPECT_THAT(BubbleText(), Not(HasSubstr("last part")));
    EXPECT_THAT(BubbleText(), HasSubstr("parts"));

    // The second order's plate picked up from the belt: a left click on the
    // customer is refused in this step and only a right click hands it over,
    // so the tip must speak of the plate in the hand, not only of the belt.
    mTutorial->SetState(7);
    SmartPtr<Item> sausages = CreateFromIngredients(plate, IT_SausagePatty, IT_SausagePatty);
    Hold(sausages);
    ASSERT_EQ(mTutorial->mState, 8);
    SmartPtr<Station> customer = NamedStation("customer", 0);
    EXPECT_FALSE(mTutorial->AllowDropItem(customer.get(), sausages));
    EXPECT_TRUE(mTutorial->AllowRightClickDeliver());
    EXPECT_THAT(BubbleText(), HasSubstr("right-click"));
    EXPECT_THAT(BubbleText(), HasSubstr("in your hand"));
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
    StartLevel(1, 56);
    Tick(2);
    ASSERT_EQ(mTutorial->mState, 17);
    EXPECT_EQ(mTutorial->mMachineId, "fries");
    EXPECT_EQ(mTutorial->mBubbleStrId, 1636);
    EXPECT_EQ(BubbleText(), "Pick up an empty fry box from the belt.");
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
    EXPECT_EQ(BubbleText(), "Pick up an empty cup from the belt.");
}

// The step after the second full container is picked up from the machine: the
// belt is closed and empty (its three containers are all used), the only move
// left is putting the one in the hand back on the machine, and the bubble
// must ask for that, not for a fresh container the player cannot find.
TEST_F(TutorialTest, MachineLessonAsksToPutTheHeldContainerBack)
{
    using ::testing::HasSubstr;
    using ::testing::Not;
    struct Case {
        int forced;
        const char* machineId;
        const char* product;
    };
    for (const Case& c : {Case{1, "cola", "LargeCola"}, Case{2, "fries", "LargeFries"}}) {
        SCOPED_TRACE(c.machineId);
        mBoard.mStations.push_back(NamedStation(c.machineId, 7));
        mTutorial->mTutorialFlag = TUTORIAL_MACHINE;
        mTutorial->mForcedMachine = c.forced;
        mTutorial->SetState(16);
        mTutorial->SetState(24);
        SmartPtr<Item> full(new Item(GetItemTypeByName(c.product)));
        Hold(full);
        ASSERT_EQ(mTutorial->mState, 25);
        EXPECT_FALSE(mTutorial->AllowGrabItem(St("belt"), nullptr));
        EXPECT_TRUE(mTutorial->AllowDropItem(St(c.machineId), full));
        EXPECT_THAT(BubbleText(), HasSubstr("back on"));
        EXPECT_THAT(BubbleText(), Not(HasSubstr("fresh")));
    }
}

TEST_F(TutorialTest, GrillTutorialLimitsTheBelt)
{
    StartLevel(2, 94);
    Tick(2);
    ASSERT_EQ(mTutorial->mState, 29);
    EXPECT_EQ(mTutorial->mRawType, GetItemTypeByName("ChickenRaw"));
    EXPECT_TRUE(mTutorial->IsAllowedBeltPickup(GetItemTypeByName("ChickenRaw")));
    EXPECT_FALSE(mTutorial->IsAllowedBeltPickup(GetItemTypeByName("PlateEntreeSmall")));
    EXPECT_EQ(BubbleText(), "Pick up the raw chicken from the belt."); // the variant's text
    ASSERT_FALSE(mServices.mDialogs.empty());
    EXPECT_EQ(mServices.mDialogs.back().text, StrLookup(1656));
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

// A step that refuses ordinary clicks (a left click only sounds the error)
// leaves the player one way on: the right mouse button. Its bubble must say
// so, in every lesson and in each of its versions (steak or chicken, waffle
// or toast, cola or fries), or a player who does what it says is stuck. The
// other way round, a bubble that asks for a right click stands in a step
// where a right click does something. The steps are found by running the
// script: each lesson (and version) from its start, every state after it
// entered in turn until the lesson closes.
TEST_F(TutorialTest, EveryStepThatTakesOnlyARightClickSaysSo)
{
    const std::regex rightClick("right[- ]click", std::regex::icase);
    std::vector<std::string> refusing; // the steps found
    int entered = 0;
    for (int lesson = 1; lesson <= 12; ++lesson) {
        mTutorial->TestTutorial(lesson);
        ASSERT_TRUE(mTutorial->IsActive()) << lesson;
        const std::string version =
            "lesson " + std::to_string(lesson) + " (variant " + std::to_string(mTutorial->mVariant) + ")";
        for (StateType state = mTutorial->mState; state < TutorialMgr2::STATE_END; ++state) {
            mTutorial->SetState(state);
            if (mTutorial->mState != state || mTutorial->mPendingState == TutorialMgr2::STATE_END)
                break; // the lesson closed
            ++entered;
            // A pause before the next step asks nothing of the player.
            if (mTutorial->mPendingState != 0)
                continue;
            const std::string where = version + ", state " + std::to_string(state);
            const bool shown = mTutorial->mBubble.get() != nullptr;
            const std::string text = shown ? mTutorial->mBubble->mText : "";
            if (shown && std::regex_search(text, rightClick)) {
                EXPECT_TRUE(mTutorial->AllowRightClickDeliver())
                    << where << ": \"" << text << "\" asks for a right click, which this step refuses";
            }
            if (mTutorial->AllowNonRightClick())
                continue;
            refusing.push_back(where);
            ASSERT_TRUE(shown) << where << " refuses ordinary clicks and shows no bubble";
            EXPECT_TRUE(std::regex_search(text, rightClick))
                << where << " refuses ordinary clicks, but its bubble does not say to right-click: \"" << text
                << "\"";
            EXPECT_TRUE(mTutorial->AllowRightClickDeliver()) << where;
            EXPECT_NE(mTutorial->mRightMouseX, 0) << where << ": the bubble shows no right mouse button";
        }
    }
    // The walk reached the lessons' steps, and some refuse ordinary clicks:
    // were there none, the checks above would hold of nothing.
    EXPECT_GT(entered, 60);
    EXPECT_FALSE(refusing.empty());
    RecordProperty("right_click_only", ::testing::PrintToString(refusing));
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
    StartLevel(2, 110);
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
        mBoard.mParticleMgr->Clear();
        StartLevel(25, 60);
        if (c.banner < 0) {
            EXPECT_FALSE(mTutorial->IsActive());
            continue;
        }
        EXPECT_EQ(mTutorial->mBannerStrId, c.banner);
        Tick(2);
        ASSERT_EQ(mTutorial->mState, 82);
        // The robot leaves with the banner's text; the plane tows it across
        // and the robot's return ends the lesson.
        ASSERT_EQ(mBoard.mParticleMgr->mParticles.size(), 1u);
        BBExit* exit = dynamic_cast<BBExit*>(mBoard.mParticleMgr->mParticles[0].get());
        ASSERT_NE(exit, nullptr);
        EXPECT_TRUE(exit->mLeaving);
        EXPECT_EQ(exit->mBannerText, StrLookup(c.banner));
        int updates = 0;
        while (!mBoard.mParticleMgr->mParticles.empty() && updates < 5000) {
            mBoard.mParticleMgr->Update();
            ++updates;
        }
        EXPECT_LT(updates, 5000);
        EXPECT_EQ(mTutorial->mPendingState, TutorialMgr2::STATE_END);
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
    StartLevel(1, 52);
    Tick(149);
    EXPECT_EQ(mTutorial->mState, 16);
    Tick(1);
    EXPECT_EQ(mTutorial->mState, 17);
}

// An entry of the string table replaced for one test.
class StringOverride {
public:
    StringOverride(int id, const std::string& text, std::vector<Localizer::IntInfo> params)
        : mId(static_cast<size_t>(id)), mOld(gLocalizer.mStrings.at(mId))
    {
        SmartPtr<Localizer::StrInfo> entry(new Localizer::StrInfo());
        entry->mName = mOld->mName;
        entry->mString = text;
        entry->mInts = new std::vector<Localizer::IntInfo>(std::move(params));
        gLocalizer.mStrings[mId] = entry;
    }
    ~StringOverride() { gLocalizer.mStrings[mId] = mOld; }
    StringOverride(const StringOverride&) = delete;
    StringOverride& operator=(const StringOverride&) = delete;

private:
    size_t mId;
    SmartPtr<Localizer::StrInfo> mOld;
};

TEST_F(TutorialTest, BubblesWithoutTextAreDroppedAndAnchorsPlaceThem)
{
    StringOverride empty(1628, "", {});
    StringOverride anchored(1629, "pick it up",
                            {{"x", "300", 300}, {"y", "400", 400}, {"width", "120", 120}, {"xanchor", "1", 1},
                             {"yanchor", "1", 1}});
    mTutorial->SetState(10);
    EXPECT_EQ(mTutorial->mBubble.get(), nullptr);
    mTutorial->SetState(11);
    ASSERT_NE(mTutorial->mBubble.get(), nullptr);
    EXPECT_EQ(mTutorial->mBubble->mText, "pick it up");
    // Anchored at its right and bottom edges.
    EXPECT_EQ(mTutorial->mBubble->mX + mTutorial->mBubble->mWidth, 300);
    EXPECT_EQ(mTutorial->mBubble->mY + mTutorial->mBubble->mHeight, 400);
    // A reload keeps the state and rebuilds the text without the entry actions.
    size_t items = mBelt.mNextItems.size();
    mTutorial->StringsReloaded();
    EXPECT_EQ(mTutorial->mState, 11);
    EXPECT_EQ(mBelt.mNextItems.size(), items);
}

TEST_F(TutorialTest, VariantTextsFromTheTable)
{
    struct Case {
        int id, variant;
        const char* name; // of the entry chosen
    } cases[] = {
        {1657, 0, "TutGrill_S29"},      {1657, 1, "TutGrill_S29_alt1"}, {1657, 2, "TutGrill_S29"},
        {1675, 1, "TutToaster_S39_alt1"}, {1620, 1, "TutFirst_S2"},     {1699, 1, "TutToaster_Close"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrGetStrName(TutorialMgr2::TextIdForVariant(c.id, c.variant)), c.name) << c.id << "/" << c.variant;
    const TutorialMgr2::BubbleSpec spec = TutorialMgr2::BubbleTextOf(1623, 0);
    EXPECT_EQ(spec.text, "The plate is ready. Click the customer to hand it over.");
    EXPECT_EQ(spec.width, 320);
    EXPECT_EQ(spec.rx, 10);
    EXPECT_EQ(spec.ry, -4);
    // An id past the table: no text, so no bubble.
    EXPECT_TRUE(TutorialMgr2::BubbleTextOf(100000, 0).text.empty());
}

// Every text the scripts show is in the table, and every bubble fits the
// screen.
TEST_F(TutorialTest, EveryLessonTextIsInTheTable)
{
    for (int id = 1610; id <= 1720; ++id) {
        const std::string name = StrGetStrName(id);
        if (name.compare(0, 6, "Unused") == 0)
            continue;
        EXPECT_FALSE(StrLookup(id).empty()) << id << " " << name;
        for (int variant : {0, 1}) {
            const TutorialMgr2::BubbleSpec spec = TutorialMgr2::BubbleTextOf(id, variant);
            if (StrGetIntByName(id, "width", 0) == 0)
                continue;
            EXPECT_GE(spec.x, 0) << name;
            EXPECT_LE(spec.x + spec.width, 800) << name;
            EXPECT_GE(spec.y, 0) << name;
            EXPECT_LT(spec.y, 560) << name;
        }
    }
}

} // namespace
