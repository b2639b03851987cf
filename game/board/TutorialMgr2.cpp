/*
 * Runs the scripted adventure-mode lessons and the banner run on top of normal play. InitLevel or
 * TestTutorial picks a lesson and enters its first numbered state through SetState. That state's
 * case in EnterState sets the bubble text, the station ids the player may grab from, drop on or
 * click, and which events advance it. The board reports drags, deliveries, fills and item removal
 * through the Notify methods, and asks the Allow gates before each action; these move the state
 * on, often through a pending state that Update fires after a delay. EndTutorial records the
 * lesson in the profile, resets the board and returns to state 0.
 */
#include "game/board/TutorialMgr2.h"

#include <algorithm>

#include "framework/app/PlixAppBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/board/BBExit.h"
#include "game/board/Board.h"
#include "game/board/BoardServices.h"
#include "game/board/RezeriTron.h"
#include "game/board/TipMeter.h"
#include "game/board/TreatStation.h"
#include "game/effects/ParticleMgr.h"
#include "game/items/ComplexItem.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemHelpers.h"
#include "game/items/SamplerItem.h"
#include "game/items/SandwichItem.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "game/resources/ResourceTables.h"
#include "game/rules/ActiveLayout.h"
#include "game/rules/ItemChooser.h"

namespace Plix {

namespace {
// Placeholder that SetState puts in the grab, drop and click slots it resets; the gates compare
// station ids to these slots as plain strings.
const char* const INVALID_ID = "invalid";
} // namespace

// Reaches the manager through the current board; gives null when no board is current.
TutorialMgr2* GetTutorialMgr2()
{
    Board* board = GetCurBoard();
    return board != nullptr ? board->GetTutorialMgr() : nullptr;
}

// State 0 means idle, so a null manager or state 0 both give false.
bool IsTutorialActive()
{
    TutorialMgr2* mgr = GetTutorialMgr2();
    return mgr != nullptr && mgr->mState != 0;
}

// Every field gets a neutral value before Clear runs; the profile read here is read again in
// InitLevel.
TutorialMgr2::TutorialMgr2(Board* board)
    : mBoard(board), mProfile(board != nullptr ? board->GetCurProfile() : nullptr), mCustomerDelay(0),
      mMachineVariant(false), mForcedMachine(0), mContainerType(IT_None), mProductType(IT_None), mBannerStrId(-1),
      mRightMouseX(0), mRightMouseY(0), mDeliverCount(0), mRestoreTipMeter(false), mDialogTitleStrId(-1),
      mDialogTextStrId(-1), mDialogFlag(0), mVariant(0), mRawType(IT_None), mCookedType(IT_None), mGrabId(INVALID_ID),
      mGrabId2(INVALID_ID), mDropId(INVALID_ID), mDropId2(INVALID_ID), mDropId3(INVALID_ID), mClickId(INVALID_ID),
      mAllowRightClickDeliver(false), mAllowNonRightClick(true), mAdvanceOnPickUp(false), mAdvanceOnPutDown(false),
      mAdvanceOnDeliver(false), mAdvanceOnItemGone(false), mAdvanceOnClick(false), mAllowBeltEmpty(false),
      mAllowRobotHilite(true), mIncStateDelay(0), mBeltType(IT_None), mTutorialFlag(0), mState(0), mPendingState(0),
      mPendingDelay(0), mBlinkDelay(0), mBubbleStrId(-1)
{
    Clear();
}

TutorialMgr2::~TutorialMgr2() {}

// Returns to idle and drops the bubble, queued customers, pending step, delayed blink and lesson
// flag. Gate slots, advance flags and the banner id are left as they are, which has no effect
// while the state is 0 because every gate then allows everything.
void TutorialMgr2::Clear()
{
    mState = 0;
    mBubble = SmartPtr<BubbleText>();
    mBubbleStrId = -1;
    mExitingBubbles.clear();
    mDialogTitleStrId = -1;
    mDialogTextStrId = -1;
    mDialogFlag = 0;
    mPendingCustomers.clear();
    mCustomerDelay = 0;
    mPendingState = 0;
    mPendingDelay = 0;
    mBlinkId.clear();
    mBlinkDelay = 0;
    mTutorialFlag = 0;
    mForcedMachine = 0;
    mVariant = 0;
    mRawType = IT_None;
    mCookedType = IT_None;
    mRestoreTipMeter = false;
}

// ---- texts ----

int TutorialMgr2::TextIdForVariant(int strId, int variant)
{
    // Variant 0 or a negative id keeps the base text.
    if (variant < 1 || strId < 0)
        return strId;
    const std::string name = StrGetStrName(strId);
    if (name.empty())
        return strId;
    // For a base name N and variant 2 this looks for a string named N_alt2.
    const std::string alt = StrFormat("%s_alt%d", name.c_str(), variant);
    const int count = static_cast<int>(StrGetLocalizer()->GetNumStrings());
    // The scan starts right after the base id and stops at the first id whose name no longer
    // begins with the base name. The alternates must therefore be stored directly after their
    // base. If none matches, the base id comes back.
    for (int id = strId + 1; id < count; ++id) {
        const std::string other = StrGetStrName(id);
        if (other.compare(0, name.size(), name) != 0)
            break;
        if (other == alt)
            return id;
    }
    return strId;
}

TutorialMgr2::BubbleSpec TutorialMgr2::BubbleTextOf(int strId, int variant)
{
    // The spec keeps its own x, y and width when the string has no such fields, since they are
    // passed as fallbacks.
    BubbleSpec spec;
    const int id = TextIdForVariant(strId, variant);
    // A negative id leaves the text empty, which InitText treats as no bubble.
    if (id < 0)
        return spec;
    spec.text = StrLookup(id);
    spec.x = StrGetIntByName(id, "x", spec.x);
    spec.y = StrGetIntByName(id, "y", spec.y);
    spec.width = StrGetIntByName(id, "width", spec.width);
    // An anchor of 1 makes x or y the right or bottom edge in LayOutBubble. rx and ry place the
    // right-mouse picture.
    spec.xAnchor = StrGetIntByName(id, "xanchor", 0);
    spec.yAnchor = StrGetIntByName(id, "yanchor", 0);
    spec.rx = StrGetIntByName(id, "rx", 0);
    spec.ry = StrGetIntByName(id, "ry", 0);
    return spec;
}

void TutorialMgr2::ShowIntroDialog(bool again)
{
    // Only the text follows the variant, not the title. again is passed through so the dialog can
    // be shown again after a string reload.
    GetBoardServices().ShowTutorialDialog(StrLookup(mDialogTitleStrId),
                                          StrLookup(TextIdForVariant(mDialogTextStrId, mVariant)), again, mBoard);
}

// ---- choosing a tutorial ----

void TutorialMgr2::InitLevel()
{
    // The lesson state is cleared first, so a level that qualifies for nothing runs with no
    // lesson.
    Clear();
    // The board takes the application's current player when it sets up a
    // level (after this manager was made).
    if (mBoard != nullptr)
        mProfile = mBoard->GetCurProfile();
    if (mProfile == nullptr || mBoard == nullptr)
        return;
    // Lessons run only in adventure mode, and only when mStoryIndex is 0.
    if (mBoard->GetGameMode() != GAMEMODE_ADVENTURE || mProfile->mStoryIndex != 0)
        return;
    const int level = mBoard->mLevelNum;
    // Level 0 always begins the first lesson. Other levels choose by the profile's item choice for
    // that level.
    if (level == 0) {
        BeginTutorial(TUTORIAL_FIRST_LEVEL);
    } else {
        int id = mProfile->GetItemChoice(level);
        const ItemChooseInfo* info = gItemChooser.GetInfoById(id);
        if (info != nullptr) {
            ItemType type = info->mItemType;
            // The machine check comes before the choose types. A level whose item is LargeCola or
            // LargeFries gets the machine lesson whatever its choose type.
            if (type == IT_LargeCola || type == GetItemTypeByName("LargeFries")) {
                BeginTutorial(TUTORIAL_MACHINE);
            } else if (info->mChooseType == 2) {
                BeginTutorial(TUTORIAL_SAMPLES);
            } else if (info->mChooseType == 1) {
                BeginTutorial(TUTORIAL_TIPMETER);
            } else if (info->mChooseType == 3) {
                BeginTutorial(TUTORIAL_TIPMETER_BONUS);
            } else if (type == GetItemTypeByName("Toast")) {
                // Variant 1 switches the toaster states to bread and toast, and through
                // TextIdForVariant to the _alt1 texts.
                mVariant = 1;
                BeginTutorial(TUTORIAL_TOASTER);
            } else if (type == GetItemTypeByName("Waffle") || type == GetItemTypeByName("EnglishMuffin")) {
                BeginTutorial(TUTORIAL_TOASTER);
            } else if (type == GetItemTypeByName("ChickenGrilled")) {
                mVariant = 1;
                BeginTutorial(TUTORIAL_GRILL);
            } else if (type == GetItemTypeByName("SteakGrilled")) {
                BeginTutorial(TUTORIAL_GRILL);
            }
        }
    }
    // The right-click lesson is a fallback. It starts only when nothing else began, the player's
    // max level is under 20, this level is 4 to 19, and the profile still asks for it.
    if (mState == 0 && mProfile->GetCurMaxLevel() < 20 && level >= 4 && level <= 19 && mProfile->mNeedRightClickTut)
        BeginTutorial(TUTORIAL_RIGHT_CLICK);
    // With no lesson running, the variant is reset and the banner check may start state 81
    // instead.
    if (mState == 0) {
        mVariant = 0;
        CheckDudiziZudBanner();
    }
}

// A lesson already recorded in the profile is skipped and the state stays 0. Each known flag maps
// to its entry state; an unknown flag does nothing.
void TutorialMgr2::BeginTutorial(uint32_t flag)
{
    if (mProfile != nullptr && mProfile->HasDoneTutorial(static_cast<int>(flag)))
        return;
    StateType start = 0;
    switch (flag) {
    case TUTORIAL_FIRST_LEVEL: start = 2; break;
    case TUTORIAL_MACHINE: start = 16; break;
    case TUTORIAL_TIPMETER: start = 57; break;
    case TUTORIAL_SAMPLES: start = 72; break;
    case TUTORIAL_RIGHT_CLICK: start = 52; break;
    case TUTORIAL_GRILL: start = 28; break;
    case TUTORIAL_TOASTER: start = 38; break;
    case TUTORIAL_TIPMETER_BONUS: start = 62; break;
    default: return;
    }
    // Stored so that EndTutorial can record the lesson.
    mTutorialFlag = flag;
    SetState(start);
}

// Jumps into a lesson by number without checking the profile. Clear leaves mTutorialFlag at 0, so
// EndTutorial records nothing. For example, 5 gives variant 1 and state 28, which makes state 28
// pick the chicken types.
void TutorialMgr2::TestTutorial(int which)
{
    Clear();
    switch (which) {
    case 1: SetState(2); break;
    case 2:
        mForcedMachine = 1;
        SetState(16);
        break;
    case 3:
        mForcedMachine = 2;
        SetState(16);
        break;
    case 4:
    case 5:
        mVariant = which - 4;
        SetState(28);
        break;
    case 6:
    case 7:
        mVariant = which - 6;
        SetState(38);
        break;
    case 8: SetState(57); break;
    case 9: SetState(62); break;
    case 10: SetState(72); break;
    case 11: SetState(52); break;
    case 12:
        mBannerStrId = 1610;
        SetState(81);
        break;
    default: break;
    }
}

bool TutorialMgr2::CheckDudiziZudBanner()
{
    // Skipped while the banner is already out (state 82).
    if (mState == 82 || mProfile == nullptr || mBoard == nullptr)
        return false;
    // Looks for a customer with the given mCustomerId among the seated slots and the customers
    // still to come.
    auto onBoard = [this](int image) {
        for (const CustomerSlot& slot : mBoard->mCustomerSlots)
            if (!slot.IsEmpty() && slot.mCustomer->mCustomerId == image)
                return true;
        for (const SmartPtr<Customer>& c : mBoard->mCustomersToCome)
            if (c->mCustomerId == image)
                return true;
        return false;
    };
    int banner = -1;
    // The first matching rule wins: mFlag4 with customer 18, then mFlag3 with customer 20, then an
    // mNoUseBBCount of 2 or more.
    if (mProfile->mFlag4 && onBoard(18))
        banner = 1611;
    else if (mProfile->mFlag3 && onBoard(20))
        banner = 1612;
    else if (mProfile->mNoUseBBCount >= 2)
        banner = 1610;
    if (banner < 0)
        return false;
    // Drops any lesson in progress before the banner starts. NotifyDudiziZudBack later clears the
    // profile field that chose this banner.
    Clear();
    mBannerStrId = banner;
    SetState(81);
    return true;
}

// ---- states ----

int TutorialMgr2::StartDelay() const
{
    // Ticks before a lesson's first real step. Entry states 16, 28, 38, 52, 57, 72 and 81 wait
    // this long.
    return gDoNewMachineBlink ? 150 : 2;
}

void TutorialMgr2::ExitBubble()
{
    // The bubble is not dropped at once. It plays its exit while Update and Draw keep it in
    // mExitingBubbles until IsFinished.
    if (mBubble.get() != nullptr) {
        mBubble->DoExit();
        mExitingBubbles.push_back(mBubble);
        mBubble = SmartPtr<BubbleText>();
    }
}

// Update counts the delay down, and only a delay of at least 1 ever fires. While mPendingState is
// nonzero, the notifications ignore events and the grab, drop and click gates refuse everything.
void TutorialMgr2::SetPending(StateType s, int delay)
{
    mPendingState = s;
    mPendingDelay = delay;
    ExitBubble();
}

void TutorialMgr2::IncState()
{
    // With mIncStateDelay set, the bubble exits now and the next state follows that many ticks
    // later, for example 100 after the oven drop in state 30. Otherwise the next state is entered
    // at once.
    if (mIncStateDelay >= 1) {
        ExitBubble();
        mPendingState = mState + 1;
        mPendingDelay = mIncStateDelay;
    } else {
        SetState(mState + 1);
    }
}

void TutorialMgr2::InitText(int strId)
{
    // The id is stored even when there is no bubble. An empty text clears the bubble's text, and
    // SetState then drops the bubble.
    mBubbleStrId = strId;
    if (mBubble.get() == nullptr)
        return;
    const BubbleSpec spec = BubbleTextOf(strId, mVariant);
    if (spec.text.empty()) {
        mBubble->mText.clear();
        return;
    }
    int mouseX = 0;
    int mouseY = 0;
    LayOutBubble(*mBubble, spec, &mouseX, &mouseY);
    // Only a spec with rx shows the right-mouse picture. Otherwise mRightMouseX stays at the 0
    // SetState gave it, and Draw reads that as no picture.
    if (spec.rx != 0) {
        mRightMouseX = spec.rx;
        mRightMouseY = mouseY;
    }
}

void TutorialMgr2::LayOutBubble(BubbleText& bubble, const BubbleSpec& spec, int* mouseX, int* mouseY)
{
    // Example: a 32-pixel-wide picture with rx 10 reserves 32 + 10 + 4 - 18 = 28 pixels of text
    // room.
    const int mouseWidth = IMAGE_RIGHTMOUSE != nullptr ? IMAGE_RIGHTMOUSE->GetWidth() : 0;
    // The text column ends 18 pixels inside the bubble; the picture stands
    // `rx` from the bubble's right edge, with 4 pixels of air before it.
    bubble.mTextRightRoom = spec.rx != 0 ? std::max(0, mouseWidth + spec.rx + 4 - 18) : 0;
    bubble.Init(spec.text, spec.x, spec.y, spec.width, 0);
    // The room is set only around Init, so it shapes this layout alone.
    bubble.mTextRightRoom = 0;
    // Anchor 1 turns x into the right edge and y into the bottom. An x of 600 with a 200-wide
    // bubble puts the corner at 400. The bubble moves only if a corner changed.
    int x = spec.xAnchor == 1 ? spec.x - bubble.mWidth : spec.x;
    int y = spec.yAnchor == 1 ? spec.y - bubble.mHeight : spec.y;
    if (x != spec.x || y != spec.y)
        bubble.MoveCorner(x, y);
    *mouseX = 0;
    *mouseY = 0;
    if (spec.rx != 0) {
        *mouseX = bubble.mWidth - mouseWidth - spec.rx;
        *mouseY = spec.ry;
        // A negative ry counts up from the bottom. With height 120, ry -10 and a 30-high picture,
        // y is 80.
        if (spec.ry < 0 && IMAGE_RIGHTMOUSE != nullptr)
            *mouseY = bubble.mHeight + spec.ry - IMAGE_RIGHTMOUSE->GetHeight();
    }
}

void TutorialMgr2::BubbleIntro(int delay)
{
    if (mBubble.get() != nullptr)
        mBubble->DoIntro(delay);
}

void TutorialMgr2::WhiteText()
{
    if (mBubble.get() != nullptr)
        mBubble->mTextColor = -1;
}

void TutorialMgr2::DoAttentionBlink(const std::string& id, int delay)
{
    // A delay of 0 or less blinks the station now with 10000. A positive delay is stored, and
    // Update blinks the station when the count reaches zero, as state 73 does with 70.
    if (delay < 1) {
        // A station the layout lacks is ignored.
        Station* station = mBoard != nullptr ? mBoard->GetStationById(id) : nullptr;
        if (station != nullptr)
            station->DoAttentionBlink(10000);
    } else {
        mBlinkId = id;
        mBlinkDelay = delay;
    }
}

void TutorialMgr2::DoIntroDialog(int text, int title, int flag)
{
    // The ids are kept so that StringsReloaded can show the dialog again in new texts.
    mDialogTextStrId = text;
    mDialogTitleStrId = title;
    mDialogFlag = flag;
    ShowIntroDialog(false);
}

void TutorialMgr2::AddCustomer(std::initializer_list<Item*> items, int delay)
{
    // Every tutorial customer gets the same id, anger times and star count, and its items in list
    // order.
    SmartPtr<Customer> customer(new Customer());
    customer->mCustomerId = 9;
    customer->SetAngerTime(4800, 800);
    customer->SetNumStars(6);
    for (Item* item : items)
        customer->AddItem(item, false);
    mPendingCustomers.push_back(customer);
    // A positive delay replaces any running countdown, and Update seats the queue later. Zero or
    // less tries to seat everyone now.
    if (delay > 0)
        mCustomerDelay = delay;
    else
        SeatPendingCustomers();
}

void TutorialMgr2::SeatPendingCustomers()
{
    // A customer waits while every place is taken.
    while (!mPendingCustomers.empty() && mBoard != nullptr && mBoard->SeatCustomer(mPendingCustomers.front()))
        mPendingCustomers.pop_front();
}

void TutorialMgr2::AddItem(Item* item)
{
    SmartPtr<Item> keep(item);
    // Gives the item its bubbles and queues it as the RezeriTron's next item. Nothing is queued
    // when the board has no RezeriTron.
    item->CreateBubbles();
    if (mBoard != nullptr && mBoard->mRezeriTron.get() != nullptr)
        mBoard->mRezeriTron->AddNextItem(item);
}

void TutorialMgr2::AddItemType(ItemType type)
{
    AddItem(new Item(type));
}

void TutorialMgr2::AddIngredientsOf(Item* item)
{
    SmartPtr<Item> keep(item);
    // A complex item feeds one new plain item per part type, in part order. A simple item feeds
    // one item of its own type.
    if (item->IsComplex()) {
        for (SmartPtr<Item>& part : static_cast<ComplexItem*>(item)->mItems)
            AddItemType(part->mType);
    } else {
        AddItemType(item->mType);
    }
}

void TutorialMgr2::PauseMachine()
{
    // EndTutorial makes the same PauseItemGen(2) call when the lesson ends.
    if (mBoard != nullptr && mBoard->mRezeriTron.get() != nullptr)
        mBoard->mRezeriTron->PauseItemGen(2);
}

bool TutorialMgr2::HeldIsComplexWithParts(int minParts, int exactParts) const
{
    // Gives false when nothing is held or the held item is simple.
    if (mBoard == nullptr || mBoard->mDragItem.get() == nullptr || !mBoard->mDragItem->IsComplex())
        return false;
    int parts = static_cast<ComplexItem*>(mBoard->mDragItem.get())->GetNumItems();
    // An exactParts above 0 asks for exactly that many parts, otherwise at least minParts. (0, 4)
    // needs four parts; (2, 0) needs two or more.
    return exactParts > 0 ? parts == exactParts : parts >= minParts;
}

void TutorialMgr2::SetState(StateType s, bool refresh)
{
    // STATE_END ends the lesson instead of entering a state.
    if (s == STATE_END) {
        EndTutorial();
        return;
    }
    // While the board is inactive, the manager parks in state 1 with the target pending one tick
    // ahead. Update then retries each tick until the board is active.
    if (mBoard != nullptr && !mBoard->mActive) {
        mState = 1;
        mPendingState = s;
        mPendingDelay = 1;
        return;
    }
    // Every state starts from the same defaults: the listed slots go to INVALID_ID,
    // non-right-click delivery is allowed, robot highlight is on, there is no belt-type filter and
    // no IncState delay. EnterState then sets only what differs.
    mState = s;
    mPendingState = 0;
    mRightMouseX = mRightMouseY = mDeliverCount = 0;
    mGrabId = mDropId = mDropId2 = mDropId3 = mClickId = INVALID_ID;
    mAllowRightClickDeliver = false;
    mAllowNonRightClick = true;
    mAdvanceOnPickUp = mAdvanceOnPutDown = mAdvanceOnDeliver = mAdvanceOnItemGone = mAdvanceOnClick = false;
    mAllowBeltEmpty = false;
    mAllowRobotHilite = true;
    mIncStateDelay = 0;
    mBeltType = IT_None;
    mBlinkId.clear();
    mBlinkDelay = 0;
    // A refresh keeps the current bubble, so only its text is laid out again.
    if (!refresh) {
        ExitBubble();
        mBubbleStrId = -1;
    }
    // Only states 1 to 82 get a bubble. If the bubble's text is still empty after EnterState, it
    // is dropped, so a state that calls no InitText shows none.
    if (s >= 1 && s <= 82) {
        if (mBubble.get() == nullptr) {
            mBubble = new BubbleText();
            mBubble->mSmallFont = true;
        }
        EnterState(s, refresh);
        if (mBubble.get() != nullptr && mBubble->mText.empty()) {
            mBubble = SmartPtr<BubbleText>();
        }
    }
}

void TutorialMgr2::EnterState(StateType s, bool refresh)
{
    // Work under isNew (dialogs, items, customers, pending steps) runs only on a real entry, never
    // on a refresh.
    const bool isNew = !refresh;
    const int d = StartDelay();
    const ItemType plate = GetItemTypeByName("PlateEntreeSmall");
    // Picks the first id for the cola machine and the second for fries, by the mMachineVariant
    // chosen in state 16.
    auto machineText = [this](int cola, int fries) { InitText(mMachineVariant ? cola : fries); };
    switch (s) {
    case 2:
        InitText(1620);
        // The first steps allow only the belt. NotifyDragItemChange moves 2 to 3 to 4 to 5 as the
        // held dish grows.
        mGrabId = mDropId = "belt";
        if (isNew) {
            DoIntroDialog(1619, 1613, 0);
            // The dish's ingredients go on the belt, and the finished dish is what the customer
            // orders, seated 100 ticks later.
            SmartPtr<Item> dish = CreateFromIngredients(plate, IT_EggFried, IT_Bacon, IT_EggFried);
            AddIngredientsOf(dish);
            BubbleIntro(120);
            AddCustomer({dish}, 100);
        }
        break;
    case 3:
        InitText(1621);
        mGrabId = mDropId = "belt";
        break;
    case 4:
        InitText(1622);
        mGrabId = mDropId = "belt";
        break;
    case 5:
        InitText(1623);
        // The first state that accepts a drop on a customer. Delivering moves to 6, which waits 80
        // ticks for 7.
        mDropId = "customer";
        mAllowRightClickDeliver = true;
        break;
    case 6:
        if (isNew)
            SetPending(7, 80);
        break;
    case 7:
        InitText(1624);
        mGrabId = "belt";
        mAllowRightClickDeliver = true;
        if (isNew) {
            SmartPtr<Item> dish = CreateFromIngredients(plate, IT_SausagePatty, IT_SausagePatty);
            AddItem(dish);
            // The dish goes on the belt and a duplicate goes into the order, so they are separate
            // items.
            AddCustomer({dish->Duplicate()}, 100);
            BubbleIntro(120);
        }
        break;
    case 8:
        InitText(1625);
        mAllowRightClickDeliver = true;
        WhiteText();
        break;
    case 9:
        InitText(1627);
        mGrabId = "belt";
        if (isNew) {
            DoIntroDialog(1626, 1614, 0);
            BubbleIntro(120);
            AddItemType(plate);
        }
        break;
    case 10:
        InitText(1628);
        mDropId = "workstation";
        mAdvanceOnPutDown = true;
        DoAttentionBlink("workstation", 0);
        break;
    case 11:
        InitText(1629);
        mGrabId = "workstation";
        mAdvanceOnPickUp = true;
        break;
    case 12:
        InitText(1630);
        mDropId = "belt";
        mAdvanceOnPutDown = true;
        mAllowBeltEmpty = true;
        DoAttentionBlink("belt", 0);
        break;
    case 13:
        InitText(1631);
        mGrabId = "belt";
        mAdvanceOnPickUp = true;
        break;
    case 14:
        InitText(1632);
        mDropId = "trash";
        DoAttentionBlink("trash", 0);
        break;
    case 15:
    case 27:
    case 37:
    case 51:
    case 56:
    case 61:
    case 71:
    case 79:
        if (isNew) {
            // Maps each closing state to its text id. Every case label here has a row.
            static const int texts[][2] = {{15, 1633}, {27, 1655}, {37, 1673}, {51, 1699},
                                           {56, 1704}, {61, 1708}, {71, 1712}, {79, 1720}};
            int text = 0;
            for (const auto& t : texts)
                if (t[0] == s)
                    text = t[1];
            // States 51 and 71 pass -1 to the dialog, the rest pass 0. State 79 leads to 80 for
            // the treats; the others end 10 ticks later.
            DoIntroDialog(text, 1615, s == 51 || s == 71 ? -1 : 0);
            SetPending(s == 79 ? 80 : STATE_END, 10);
            // Finishing the right-click lesson clears the profile's right-click need and marks the
            // profile dirty.
            if (s == 56 && mProfile != nullptr) {
                mProfile->SetNeedRightClickTut(false);
                mProfile->mDirty = true;
            }
        }
        break;
    case 16: {
        // The cola machine is used when the layout has a station with id "cola", unless
        // TestTutorial forced 1 (cola) or 2 (fries). The container, product and machine id for
        // states 17 to 26 follow from this choice.
        bool cola = mBoard != nullptr && mBoard->GetStationById("cola") != nullptr;
        if (mForcedMachine != 0)
            cola = mForcedMachine == 1;
        mMachineVariant = cola;
        mContainerType = GetItemTypeByName(cola ? "LargeDrinkCont" : "LargeSideCont");
        mProductType = cola ? IT_LargeCola : GetItemTypeByName("LargeFries");
        mMachineId = cola ? "cola" : "fries";
        if (isNew)
            SetPending(17, d);
        break;
    }
    case 17:
        machineText(1635, 1636);
        mGrabId = "belt";
        if (isNew) {
            DoIntroDialog(1634, 1613, 0);
            // Three containers go on the belt, and the machine is paused before the customer
            // comes.
            for (int i = 0; i < 3; ++i)
                AddItemType(mContainerType);
            BubbleIntro(120);
            PauseMachine();
            AddCustomer({new Item(mProductType)}, 100);
        }
        break;
    case 18:
        machineText(1637, 1638);
        // State 18 advances when filling ends (NotifyEndFill), not on the drop itself.
        mDropId = mMachineId;
        DoAttentionBlink(mMachineId, 0);
        break;
    case 19:
        machineText(1639, 1640);
        mGrabId = mMachineId;
        mDropId = "customer";
        mAllowRightClickDeliver = true;
        break;
    case 20:
        machineText(1641, 1642);
        mGrabId = "belt";
        mDropId = mMachineId;
        if (isNew) {
            // Two more customers, seated at once.
            AddCustomer({new Item(mProductType)}, 0);
            AddCustomer({new Item(mProductType)}, 0);
            BubbleIntro(30);
        }
        break;
    case 21:
        machineText(1643, 1644);
        mGrabId = "belt";
        break;
    case 22:
        machineText(1645, 1646);
        mDropId = mMachineId;
        break;
    case 23:
        machineText(1647, 1648);
        mAllowRightClickDeliver = true;
        WhiteText();
        break;
    case 24:
        machineText(1649, 1650);
        mGrabId = mMachineId;
        break;
    case 25:
        machineText(1651, 1652);
        mDropId = mMachineId;
        break;
    case 26:
        machineText(1653, 1654);
        mGrabId = mMachineId;
        mAllowRightClickDeliver = true;
        mAllowNonRightClick = false;
        WhiteText();
        break;
    case 28:
        // Variant 1 is chicken and 0 is steak; states 29 to 36 use these types.
        mRawType = GetItemTypeByName(mVariant >= 1 ? "ChickenRaw" : "SteakRaw");
        mCookedType = GetItemTypeByName(mVariant >= 1 ? "ChickenGrilled" : "SteakGrilled");
        if (isNew)
            SetPending(29, d);
        break;
    case 38:
        // Variant 1 is bread to toast and 0 is waffle; states 39 to 50 use these types.
        mRawType = GetItemTypeByName(mVariant >= 1 ? "Bread" : "WaffleRaw");
        mCookedType = GetItemTypeByName(mVariant >= 1 ? "Toast" : "Waffle");
        if (isNew)
            SetPending(39, d);
        break;
    case 29:
    case 39:
        // The grill and toaster lessons share their first steps and differ in text ids and machine
        // id.
        InitText(s == 29 ? 1657 : 1675);
        mGrabId = "belt";
        mAdvanceOnPickUp = true;
        mAllowRightClickDeliver = true;
        // Setting mBeltType makes IsAllowedBeltPickup refuse every other type on the belt.
        mBeltType = mRawType;
        PauseMachine();
        if (isNew) {
            DoIntroDialog(s == 29 ? 1656 : 1674, 1613, 0);
            AddItemType(plate);
            AddItemType(mRawType);
            BubbleIntro(120);
            // The order is the plate with the cooked type, so the raw item must go through the
            // machine first.
            AddCustomer({CreateFromIngredients(plate, mCookedType)}, 100);
            PauseMachine();
        }
        break;
    case 30:
    case 40: {
        const char* machine = s == 30 ? "oven2" : "toaster";
        InitText(s == 30 ? 1659 : 1677);
        mDropId = machine;
        mAdvanceOnPutDown = true;
        mAllowRightClickDeliver = true;
        // After the drop, the next state comes 100 ticks later.
        mIncStateDelay = 100;
        DoAttentionBlink(machine, 0);
        break;
    }
    case 31:
        InitText(1661);
        mGrabId = "oven2";
        mAdvanceOnPickUp = true;
        break;
    case 32:
        InitText(1663);
        mDropId = "belt";
        mAdvanceOnPickUp = true;
        break;
    case 33:
        InitText(1665);
        mDropId = "customer";
        mAdvanceOnPutDown = true;
        mAllowRightClickDeliver = true;
        break;
    case 34:
        InitText(1667);
        mGrabId = "belt";
        mDropId = "oven2";
        mAllowRightClickDeliver = true;
        // Only right-click delivery counts here.
        mAllowNonRightClick = false;
        mAdvanceOnPutDown = true;
        mIncStateDelay = 100;
        WhiteText();
        if (isNew) {
            BubbleIntro(120);
            AddItemType(mRawType);
        }
        break;
    case 35:
        InitText(1669);
        mGrabId = "oven2";
        mAdvanceOnPickUp = true;
        break;
    case 36:
        InitText(1671);
        mDropId = "trash";
        // Advances when the item is gone (NotifyItemGone), rather than on the drop.
        mAdvanceOnItemGone = true;
        mIncStateDelay = 100;
        DoAttentionBlink("trash", 0);
        break;
    // Several grab and drop targets are open at once, and any delivery advances.
    case 41:
        InitText(1679);
        mGrabId = "toaster";
        mGrabId2 = "belt";
        mDropId = "customer";
        mDropId2 = "belt";
        mDropId3 = "toaster";
        mAdvanceOnDeliver = true;
        mAllowRightClickDeliver = true;
        break;
    case 42:
    case 45:
        InitText(s == 42 ? 1681 : 1687);
        mGrabId = "belt";
        // State 42 advances on pick-up. State 45 allows dropping back on the belt and advances
        // once the held item has exactly two parts.
        if (s == 42)
            mAdvanceOnPickUp = true;
        else
            mDropId = "belt";
        mBeltType = mRawType;
        if (isNew) {
            AddItemType(plate);
            AddItemType(mRawType);
            AddItemType(mRawType);
            // The customer is seated 100 ticks later for 42 and 50 ticks later for 45.
            AddCustomer({CreateFromIngredients(plate, mCookedType, mCookedType)}, s == 42 ? 100 : 50);
            if (s == 42)
                BubbleIntro(120);
        }
        break;
    case 43:
        InitText(1683);
        mDropId = "belt";
        mAdvanceOnPickUp = true;
        mBeltType = mRawType;
        break;
    case 44:
        InitText(1685);
        mDropId = "toaster";
        mAdvanceOnPutDown = true;
        mAllowRightClickDeliver = true;
        DoAttentionBlink("toaster", 0);
        break;
    case 46:
        InitText(1689);
        mGrabId = mDropId = "toaster";
        mAdvanceOnPickUp = true;
        DoAttentionBlink("toaster", 0);
        break;
    case 47:
        InitText(1691);
        mDropId = "customer";
        mDropId2 = "belt";
        mAdvanceOnDeliver = true;
        mAllowRightClickDeliver = true;
        mIncStateDelay = 100;
        break;
    case 48:
    case 50:
        InitText(s == 48 ? 1693 : 1697);
        mGrabId = "toaster";
        mGrabId2 = "belt";
        mDropId = "customer";
        mDropId2 = "toaster";
        mDropId3 = "belt";
        mAdvanceOnDeliver = true;
        mAllowRightClickDeliver = true;
        mIncStateDelay = 100;
        break;
    case 49:
        InitText(1695);
        mGrabId = mDropId = "belt";
        mAllowRightClickDeliver = true;
        mAllowNonRightClick = false;
        mAdvanceOnPutDown = true;
        mBeltType = mRawType;
        mIncStateDelay = 100;
        WhiteText();
        if (isNew) {
            AddItemType(plate);
            AddItemType(mRawType);
            AddCustomer({CreateFromIngredients(plate, mCookedType)}, 50);
            BubbleIntro(120);
        }
        break;
    case 52:
    case 57:
    case 72:
    case 81:
        // Entry states that only wait StartDelay before their first real step.
        if (isNew)
            SetPending(s + 1, d);
        break;
    case 53:
        InitText(1701);
        mGrabId = "belt";
        PauseMachine();
        if (isNew) {
            DoIntroDialog(1700, 1613, 0);
            for (int i = 0; i < 3; ++i)
                AddItem(CreateSandwich("bc").get());
            BubbleIntro(120);
            // The machine is paused again after the belt items and the customer are queued.
            AddCustomer({CreateSandwich("bc").get()}, 100);
            PauseMachine();
        }
        break;
    case 54:
        InitText(1702);
        mGrabId = "belt";
        mAllowRightClickDeliver = true;
        WhiteText();
        break;
    case 55:
        InitText(1703);
        mGrabId = "belt";
        mAllowRightClickDeliver = true;
        WhiteText();
        if (isNew) {
            // State 55 waits for two deliveries in NotifyItemDelivered.
            AddCustomer({CreateSandwich("bc").get()}, 0);
            AddCustomer({CreateSandwich("bc").get()}, 0);
            BubbleIntro(0);
        }
        break;
    case 58:
        if (isNew) {
            SetPending(59, 150);
            DoIntroDialog(1705, 1613, 0);
            // One customer with four items. The nine ingredients follow onto the belt in list
            // order.
            AddCustomer({new Item(IT_LargeCola), new Item(GetItemTypeByName("LargeFries")), CreateSandwich("b").get(),
                         CreateSandwich("bc").get()},
                        100);
            for (const char* name : {"BottomBun", "TopBun", "BeefPatty", "LargeDrinkCont", "BeefPatty", "TopBun",
                                     "LargeSideCont", "Cheese", "BottomBun"})
                AddItemType(GetItemTypeByName(name));
            PauseMachine();
        }
        break;
    case 59:
    case 64:
        InitText(s == 59 ? 1706 : 1710);
        // State 59 lets the tip meter be grabbed. State 64 only allows a click on it, which
        // advances, and turns off the robot highlight. A new entry delays the meter's activation
        // by 20.
        if (s == 59) {
            mGrabId = "tipmeter";
        } else {
            mClickId = "tipmeter";
            mAdvanceOnClick = true;
            mAllowRobotHilite = false;
        }
        DoAttentionBlink("tipmeter", 0);
        if (isNew && mBoard != nullptr && mBoard->mTipMeter.get() != nullptr) {
            mBoard->mTipMeter->DelayActivate(20);
            mBoard->mTipMeter->mSkipFlash = true;
        }
        break;
    case 60:
        InitText(1707);
        mDropId = "customer";
        break;
    case 62:
        // Turns the tip meter off at once and remembers whether that returned true, so EndTutorial
        // switches it back on. The state then goes straight on to 63 with the same refresh flag.
        mRestoreTipMeter =
            mBoard != nullptr && mBoard->mTipMeter.get() != nullptr && mBoard->mTipMeter->ImmediateDeactivate();
        SetState(63, refresh);
        break;
    case 63:
        if (isNew) {
            SetPending(64, 150);
            DoIntroDialog(1709, 1613, 0);
            // The sandwiches are kept so that their ingredients can be queued after the orders are
            // made.
            SmartPtr<Item> first(CreateSandwich("bcl").get());
            SmartPtr<Item> second(CreateSandwich("kla").get());
            SmartPtr<Item> third(CreateSandwich("bcbcl").get());
            AddCustomer({first, new Item(IT_LargeCola)}, 100);
            AddCustomer({second, new Item(GetItemTypeByName("LargeFries"))}, 100);
            AddCustomer({third, new Item(IT_LargeVanillaSundae)}, 100);
            AddIngredientsOf(first);
            AddIngredientsOf(second);
            AddIngredientsOf(third);
            AddItemType(IT_LargeCola);
            AddItemType(IT_LargeVanillaSundae);
            AddItemType(GetItemTypeByName("LargeFries"));
            PauseMachine();
        }
        break;
    case 65:
    // Each delivery advances one step; after 67 the next state waits 40 ticks.
    case 66: mAdvanceOnDeliver = true; break;
    case 67:
        mAdvanceOnDeliver = true;
        mIncStateDelay = 40;
        break;
    case 68:
    case 69:
    case 70:
        // Only 68 sets a text. On 69 and 70 the new bubble stays empty, and SetState drops it.
        if (s == 68)
            InitText(1711);
        mGrabId = "belt";
        mDropId = "customer";
        mAllowRightClickDeliver = true;
        mAdvanceOnDeliver = true;
        if (s == 70)
            mIncStateDelay = 80;
        break;
    case 73:
        InitText(1714);
        mGrabId = "samples";
        // The samples station blinks 70 ticks after entry, matching the bubble intro.
        DoAttentionBlink("samples", 70);
        if (isNew) {
            DoIntroDialog(1713, 1613, 0);
            // Built by hand rather than through AddCustomer, to get a shorter anger time and
            // mStartWait 2500. Update seats the customer 10 ticks later.
            SmartPtr<Customer> customer(new Customer());
            customer->mCustomerId = 9;
            customer->SetAngerTime(3000, 800);
            customer->SetNumStars(6);
            customer->mStartWait = 2500;
            customer->AddItem(CreateSandwich("b").get(), false);
            mPendingCustomers.push_back(customer);
            mCustomerDelay = 10;
            BubbleIntro(70);
        }
        break;
    case 74:
        InitText(1715);
        mDropId = "customer";
        break;
    case 75:
        InitText(1716);
        mDropId = "samples";
        mAllowRightClickDeliver = true;
        DoAttentionBlink("samples", 0);
        break;
    case 76:
        InitText(1717);
        mGrabId = "samples";
        mDropId = "customer";
        break;
    case 77:
        InitText(1718);
        mAllowRightClickDeliver = true;
        WhiteText();
        break;
    case 78:
        InitText(1719);
        mGrabId = "belt";
        mDropId = "customer";
        mAllowRightClickDeliver = true;
        if (isNew) {
            AddItem(CreateSandwich("b").get());
            BubbleIntro(100);
        }
        break;
    case 80:
        if (isNew) {
            // Adds three treats straight to the stand with no source item, then ends the lesson at
            // once.
            if (mBoard != nullptr && mBoard->mTreatStation.get() != nullptr)
                mBoard->mTreatStation->AddTreat(nullptr, 3);
            SetState(STATE_END);
        }
        break;
    case 82:
        // The robot flies off, the plane tows the banner across and the
        // robot's return (NotifyDudiziZudBack) ends the state.
        if (isNew && mBoard != nullptr && mBoard->mParticleMgr)
            mBoard->mParticleMgr->AddParticle(new BBExit(mBoard, StrLookup(mBannerStrId), true));
        break;
    default: break;
    }
}

void TutorialMgr2::EndTutorial()
{
    // A TestTutorial run leaves mTutorialFlag at 0 and records nothing.
    if (mProfile != nullptr && mTutorialFlag != 0) {
        mProfile->AddTutorialFlag(static_cast<int>(mTutorialFlag));
    }
    if (mBoard != nullptr) {
        // Board customers and items are cleared, and the RezeriTron's progress is reset.
        mBoard->DebugClearCustomers();
        mBoard->DebugClearItems();
        if (mBoard->mRezeriTron.get() != nullptr) {
            mBoard->mRezeriTron->PauseItemGen(2);
            mBoard->mRezeriTron->mProgress = 0;
        }
        // Regenerates as many customer slots as there were and sets the arrival countdown to 500,
        // so normal play resumes from a clean board.
        mBoard->GenerateCustomerSlots(static_cast<int>(mBoard->mCustomerSlots.size()), CustomerSlot::mWaitMin);
        mBoard->mArrivalCountdown = 500;
        if (mRestoreTipMeter && mBoard->mTipMeter.get() != nullptr)
            mBoard->mTipMeter->Activate(false);
    }
    // Clear runs last, so the state ends at 0 and every gate opens.
    Clear();
}

// ---- running ----

void TutorialMgr2::Update()
{
    // While idle, nothing counts down.
    if (mState == 0)
        return;
    // Counts the delayed blink down; at zero the station blinks now.
    if (mBlinkDelay > 0 && --mBlinkDelay == 0)
        DoAttentionBlink(mBlinkId, 0);
    if (!mPendingCustomers.empty()) {
        if (mCustomerDelay > 0)
            --mCustomerDelay;
        // Once the delay is out, seating is retried every tick until the board takes the whole
        // queue.
        if (mCustomerDelay <= 0)
            SeatPendingCustomers();
    }
    // A pending state fires when its countdown reaches zero, and SetState then clears
    // mPendingState.
    if (mPendingState != 0 && mPendingDelay > 0 && --mPendingDelay == 0)
        SetState(mPendingState);
    if (mBubble.get() != nullptr)
        mBubble->Update();
    // Exiting bubbles are updated and erased once finished.
    for (auto it = mExitingBubbles.begin(); it != mExitingBubbles.end();) {
        (*it)->Update();
        if ((*it)->IsFinished())
            it = mExitingBubbles.erase(it);
        else
            ++it;
    }
}

void TutorialMgr2::Draw(Graphics* g)
{
    if (mBubble.get() != nullptr) {
        mBubble->Draw(g);
        // The picture appears only once the bubble is past 14 ticks old and has not begun to exit.
        // x mirrors LayOutBubble, counting rx in from the right edge.
        if (mRightMouseX > 0 && mBubble->mAge > 14 && mBubble->mExitTime < 1 && IMAGE_RIGHTMOUSE != nullptr) {
            int x = mBubble->mX + mBubble->mWidth - IMAGE_RIGHTMOUSE->GetWidth() - mRightMouseX;
            int y = mBubble->mY + mRightMouseY;
            g->DrawImage(IMAGE_RIGHTMOUSE, x, y);
            int time = mBoard != nullptr ? mBoard->mLevelTicks : 0;
            // The lit overlay flashes: on for 30 level ticks, off for 30.
            if ((time / 30) % 2 == 0 && IMAGE_RIGHTMOUSE_ON != nullptr)
                g->DrawImage(IMAGE_RIGHTMOUSE_ON, x, y);
        }
    }
    for (SmartPtr<BubbleText>& bubble : mExitingBubbles)
        bubble->Draw(g);
}

void TutorialMgr2::StringsReloaded()
{
    // Re-enters the current state as a refresh. The gates are reset and the text is laid out
    // again, without repeating the state's customers, items or dialog.
    SetState(mState, true);
    // The lesson dialog still open is shown again in the new texts.
    if (mDialogTitleStrId >= 0 && gPlixAppBase != nullptr &&
        gPlixAppBase->GetDialog(BOARD_DIALOG_PARTICLES) != nullptr)
        ShowIntroDialog(true);
}

// ---- notifications ----

void TutorialMgr2::NotifyDragItemChange()
{
    // Ignored when idle or while a state is pending.
    if (mState == 0 || mPendingState != 0)
        return;
    bool holding = mBoard != nullptr && mBoard->mDragItem.get() != nullptr;
    // The generic advance flags are checked before the per-state cases.
    if (mAdvanceOnPickUp && holding) {
        IncState();
        return;
    }
    if (mAdvanceOnPutDown && !holding) {
        IncState();
        return;
    }
    switch (mState) {
    // Any drag change in state 2 moves on.
    case 2: SetState(3); break;
    case 3:
        if (HeldIsComplexWithParts(2, 0))
            SetState(4);
        break;
    case 4:
        if (HeldIsComplexWithParts(0, 4))
            SetState(5);
        break;
    case 7:
    case 9:
    case 17:
    case 21:
    case 24:
        if (holding)
            SetState(mState + 1);
        break;
    case 25:
    case 53:
    case 59:
    case 73:
    case 74:
    case 75:
    case 77: SetState(mState + 1); break;
    case 45:
        if (HeldIsComplexWithParts(0, 2))
            SetState(46);
        break;
    // In state 60 the bubble exits on any drag change; the state itself waits for
    // NotifyCustomerLeft.
    case 60: ExitBubble(); break;
    case 76:
        // holding is checked first, which ensures mBoard is non-null. State 76 moves on once the
        // held sampler has one treat or none.
        if (holding && mBoard->mDragItem->mType == IT_Sampler &&
            static_cast<SamplerItem*>(mBoard->mDragItem.get())->mNumTreats <= 1)
            SetState(77);
        break;
    default: break;
    }
}

void TutorialMgr2::NotifyItemDelivered(Item* /*item*/, bool /*flag*/)
{
    if (mState == 0 || mPendingState != 0)
        return;
    if (mAdvanceOnDeliver) {
        IncState();
        return;
    }
    switch (mState) {
    case 5: SetState(6); break;
    case 23: SetState(24); break;
    case 7:
    // A delivery in 7 or 8 leads to 9 after 80 ticks.
    case 8: SetPending(9, 80); break;
    case 19:
    case 26:
    case 54:
    case 78: SetPending(mState + 1, 80); break;
    case 55:
        // SetState zeroes mDeliverCount, so this counts deliveries within state 55 only.
        if (++mDeliverCount >= 2)
            SetPending(56, 80);
        break;
    default: break;
    }
}

void TutorialMgr2::NotifyItemGone(Item* /*item*/)
{
    if (mState == 0 || mPendingState != 0)
        return;
    // State 14's drop in the trash closes the first lesson through 15, 100 ticks later.
    if (mAdvanceOnItemGone)
        IncState();
    else if (mState == 14)
        SetPending(15, 100);
}

void TutorialMgr2::NotifyBeginFill()
{
    if (mState == 0 || mPendingState != 0)
        return;
    // Starting a fill moves 20 to 21 and 22 to 23. In 18 it only removes the bubble, and
    // NotifyEndFill moves on.
    if (mState == 20)
        SetState(21);
    else if (mState == 22)
        SetState(23);
    else if (mState == 18)
        ExitBubble();
}

void TutorialMgr2::NotifyEndFill()
{
    if (mState == 18 && mPendingState == 0)
        SetState(19);
}

void TutorialMgr2::NotifyCustomerLeft()
{
    if (mState == 60 && mPendingState == 0)
        SetState(61);
}

void TutorialMgr2::NotifyDudiziZudBack()
{
    if (mState != 82 || mPendingState != 0)
        return;
    // Clears whichever profile field chose the banner, matched by its text id, then ends 30 ticks
    // later.
    if (mProfile != nullptr) {
        if (mBannerStrId == 1611)
            mProfile->mFlag4 = false;
        else if (mBannerStrId == 1612)
            mProfile->mFlag3 = false;
        else if (mBannerStrId == 1610)
            mProfile->SetNoUseBBCount(0);
        mProfile->mDirty = true;
    }
    SetPending(STATE_END, 30);
}

// ---- gates ----

bool TutorialMgr2::AllowGrabItem(Station* station, Item* /*item*/) const
{
    // With no lesson everything is allowed; during a pending pause nothing is.
    if (mState == 0)
        return true;
    if (mPendingState != 0)
        return false;
    // A null station compares as an empty id.
    const std::string id = station != nullptr ? station->mId : std::string();
    return id == mGrabId || id == mGrabId2;
}

bool TutorialMgr2::AllowDropItem(Station* station, Item* /*item*/) const
{
    if (mState == 0)
        return true;
    if (mPendingState != 0)
        return false;
    const std::string id = station != nullptr ? station->mId : std::string();
    return id == mDropId || id == mDropId2 || id == mDropId3;
}

bool TutorialMgr2::AllowClick(Station* station)
{
    if (mState == 0)
        return true;
    // Unlike the other gates, this one can change the state: a matching click advances when
    // mAdvanceOnClick is set.
    if (mPendingState != 0 || station == nullptr || station->mId != mClickId)
        return false;
    if (mAdvanceOnClick)
        IncState();
    return true;
}

bool TutorialMgr2::IsAllowedBeltPickup(ItemType type) const
{
    if (mState == 0)
        return true;
    // An empty belt pick is allowed only where mAllowBeltEmpty is set. Otherwise any type passes
    // unless mBeltType limits it.
    if (type == IT_None)
        return mAllowBeltEmpty;
    return mBeltType == IT_None || mBeltType == type;
}

} // namespace Plix
