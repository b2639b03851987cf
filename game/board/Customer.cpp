// A customer's order lines, arrival, waiting and leaving, and its side of
// serving: where drops land, matching, pay and tip.
#include "game/board/Customer.h"

#include "framework/foundation/MTRand.h"
#include "framework/graphics/AnimInfo.h"
#include "game/board/Board.h"
#include "game/board/CustomerAnim.h"
#include "game/board/ItemParticle.h"
#include "framework/foundation/Vector.h"
#include "game/board/TipMeter.h"
#include "game/board/TutorialMgr2.h"
#include "game/effects/Particle.h"
#include "game/effects/ParticleMgr.h"
#include "game/effects/SoundMgr.h"
#include "game/items/AvailableItems.h"
#include "game/items/ComplexItem.h"
#include "game/items/GameHelpers.h"
#include "game/items/SamplerItem.h"
#include "game/items/SnackItem.h"
#include "game/players/FlipwickProfile.h"
#include "game/resources/Resources.h"
#include "game/rules/CustomerOrder.h"
#include "game/rules/LevelSettings.h"

#include <algorithm>

namespace Plix {

namespace {

// The restricted categories, in the order of mHas.
enum { CAT_SODA, CAT_SHAKE, CAT_SUNDAE, CAT_SIDE, CAT_SNACK, CAT_NONE };
// The switches, in the order of mRestrict.
enum { SW_SHAKE_SUNDAE, SW_SODA_SHAKE, SW_SIDE_SNACK };

// Both bounds are inclusive, so InRange(97, 92, 97) is true.
bool InRange(int t, int lo, int hi)
{
    return t >= lo && t <= hi;
}

} // namespace

// Patience thresholds default to 1000 through 3600 ticks. mStartWait and mMinWait start at -300,
// so a fresh customer has 300 extra ticks before the wait climbs past zero. Every restriction
// switch starts on and no category is recorded yet.
Customer::Customer()
    : mBoard(nullptr), mNextOrderTimer(0), mNextOrderDelay(500), mWalkTimer(30), mLeaveTimer(0), mLeaveDelay(150),
      mStartWait(-300), mWait(0), mAge(0), mRandPhase(0), mAngryTimer(0), mHappyTimer(0), mHappyDelay(0),
      mAngryStart(0), mTreatTimer(0), mMinWait(-300), mNeverLeave(false), mRelax(false), mChallenge(false),
      mPatienceRuns(true), mOnBoard(false), mShakeX(0), mShakeY(0), mRemove(false), mPrice(0), mTip(0), mTipPoints(0),
      mPaid(false), mPriceCache(0), mCustomerId(0), mRobotServing(false), mRobotFillAll(false), mComplete(false),
      mArrived(false), mNeedsShirt(false), mGotExtra(false), mPatience{1000, 1800, 2400, 3000, 3600}, mItemDec(800),
      mNumStars(5), mAnnoyedTime(0), mMoveTimer(0), mAllHappyTimer(0), mHas{false, false, false, false, false},
      mRestrict{true, true, true, true}, mDefinition(nullptr)
{
    mId = "customer";
    mMachineType = MACHINE_CUSTOMER;
    // mRandPhase falls in [0, 100000) and mCustomerId in 0..2; FromOrder or InitLevel may replace
    // the id later.
    mRandPhase = static_cast<int>(Rand() % 100000);
    mCustomerId = static_cast<int>(Rand() % 3);
}

Customer::~Customer()
{
    DeleteAnims();
}

// The four restriction switches are copied before any item is added, because AddItem checks every
// item against them as it goes.
SmartPtr<Customer> Customer::FromOrder(const CustomerOrder& order)
{
    SmartPtr<Customer> c(new Customer());
    c->mDefinition = order.mChanceNode;
    c->mRestrict[SW_SHAKE_SUNDAE] = order.mSundaeShakeRestriction;
    c->mRestrict[SW_SODA_SHAKE] = order.mShakeDrinkRestriction;
    c->mRestrict[SW_SIDE_SNACK] = order.mSideSnackRestriction;
    c->mRestrict[3] = order.mSnackFlairRestriction;
    // Each order line of count n becomes n separate AddItem calls: the first passes the line's own
    // item and the rest pass duplicates. AddToItemInfo then folds equal items back into one line
    // with a count.
    for (int row = 0; row < 2; ++row)
        for (const CustomerOrder::OrderLine& line : order.mOrder[row])
            for (int n = 0; n < line.count; ++n)
                c->AddItem(n == 0 ? line.item.get() : line.item->Duplicate(), line.forced);
    // Patience is set from the order's anger time here; AddedToBoard later scales it by the
    // board's multiplier.
    c->SetAngerTime(order.mAngerTime, order.mDecWait);
    // A star count of zero or less and a negative image keep the customer's defaults.
    if (order.mNumStars > 0)
        c->SetNumStars(order.mNumStars);
    if (order.mImage >= 0)
        c->mCustomerId = order.mImage;
    return c;
}

// ---- Order building ----

void Customer::AddItem(Item* item, bool force)
{
    // A null item is ignored.
    if (item == nullptr)
        return;
    // The order owns what it keeps; an item merged into a line or barred goes.
    SmartPtr<Item> keep(item);
    // A nonzero mReserved1 routes the item to the second order (mNextItems) instead of the current
    // one. The restriction check is always on for items added this way.
    AddToItemInfo(item->mReserved1 != 0 ? mNextItems : mItems, item, force, true);
}

namespace {

// Complex sundae and fry items are classified by their base ingredient rather than their own type.
// Each category is a fixed range of type numbers. A snack counts only when the side/snack switch
// is on and the snack has a side; anything else is CAT_NONE and is never restricted.
int CategoryOf(Item* item, bool sideSnackOn)
{
    int type = item->mType;
    if (item->IsComplex() && (type == IT_SundaeItem || type == IT_FryItem))
        type = item->GetBaseIngredient();
    if (InRange(type, 92, 97))
        return CAT_SODA;
    if (InRange(type, 98, 99) || InRange(type, 112, 117))
        return CAT_SHAKE;
    if (InRange(type, 118, 123))
        return CAT_SUNDAE;
    if (InRange(type, 100, 105))
        return CAT_SIDE;
    if (type == IT_Snack && sideSnackOn && static_cast<SnackItem*>(item)->HasSide())
        return CAT_SNACK;
    return CAT_NONE;
}

} // namespace

// Returns true when the item's category clashes with one already present under an enabled switch.
// Otherwise it records the category as present, so the call has a side effect on success. Example:
// with the soda/shake switch on and a soda already taken, a shake is barred and mHas is left
// unchanged.
bool Customer::CheckAddRestricted(Item* item)
{
    const int cat = CategoryOf(item, mRestrict[SW_SIDE_SNACK]);
    if (cat == CAT_NONE)
        return false;
    bool barred = false;
    switch (cat) {
    case CAT_SODA: barred = mRestrict[SW_SODA_SHAKE] && mHas[CAT_SHAKE]; break;
    case CAT_SHAKE:
        barred = (mRestrict[SW_SODA_SHAKE] && mHas[CAT_SODA]) || (mRestrict[SW_SHAKE_SUNDAE] && mHas[CAT_SUNDAE]);
        break;
    case CAT_SUNDAE: barred = mRestrict[SW_SHAKE_SUNDAE] && mHas[CAT_SHAKE]; break;
    case CAT_SIDE: barred = mRestrict[SW_SIDE_SNACK] && mHas[CAT_SNACK]; break;
    case CAT_SNACK: barred = mRestrict[SW_SIDE_SNACK] && mHas[CAT_SIDE]; break;
    default: break;
    }
    if (!barred)
        mHas[cat] = true;
    return barred;
}

void Customer::ResetRestrictionFlags()
{
    for (bool& h : mHas)
        h = false;
}

void Customer::RemoveRestrictions()
{
    for (bool& r : mRestrict)
        r = false;
}

// A barred item is dropped unless it is forced, in which case it displaces the conflicting lines
// instead. An item joins an existing line only when the two are equal and both have mBoardFlag2
// set. Complex dishes holding a small entree plate or pizza dough always get their own line. A
// merged line becomes forced if any item in it was forced.
void Customer::AddToItemInfo(std::vector<ItemInfo>& lines, Item* item, bool force, bool checkRestricted)
{
    if (checkRestricted && CheckAddRestricted(item)) {
        if (force)
            AddRestrictedForceItem(lines, item);
        return;
    }
    for (ItemInfo& line : lines) {
        if (!line.mItem->IsEqual(item) || !line.mItem->mBoardFlag2 || !item->mBoardFlag2)
            continue;
        if (item->IsComplex()) {
            ComplexItem* dish = static_cast<ComplexItem*>(item);
            if (dish->GetCount(IT_PlateEntreeSmall) != 0 || dish->GetCount(IT_PizzaDough) != 0)
                continue;
        }
        ++line.mCount;
        line.mForced = line.mForced || force;
        return;
    }
    // A new line starts unhighlighted and takes shared ownership of the item.
    item->mHilite = false;
    ItemInfo line;
    line.mItem = SmartPtr<Item>(item);
    line.mForced = force;
    lines.push_back(line);
}

// The forced item wins. The flags are cleared, its category is recorded first, and then every
// existing line of both orders is re-checked in order; lines that now conflict are erased. The
// item is then added, and its own check passes because no clashing category remains. If the
// current order was emptied, it is filled with a copy of the second order's lines, and mNextItems
// keeps its own.
void Customer::AddRestrictedForceItem(std::vector<ItemInfo>& lines, Item* item)
{
    ResetRestrictionFlags();
    CheckAddRestricted(item);
    DoAddRestrictedForceItem(mItems);
    DoAddRestrictedForceItem(mNextItems);
    AddToItemInfo(lines, item, false, true);
    if (mItems.empty())
        mItems = mNextItems;
}

void Customer::DoAddRestrictedForceItem(std::vector<ItemInfo>& lines)
{
    // The index only advances when nothing is erased, so the line that slides into slot i is
    // checked too.
    for (size_t i = 0; i < lines.size();) {
        if (CheckAddRestricted(lines[i].mItem.get()))
            lines.erase(lines.begin() + static_cast<long>(i));
        else
            ++i;
    }
}

// The five thresholds are evenly spaced multiples of total / 5, using integer division. Example:
// 3000 gives 600, 1200, 1800, 2400, 3000; 2999 gives 599 through 2995.
void Customer::SetAngerTime(int total, int itemDec)
{
    for (int k = 1; k <= 5; ++k)
        mPatience[k - 1] = k * (total / 5);
    mItemDec = itemDec;
}

// Copying from itself or from null does nothing. mNextOrderDelay and the recorded categories are
// copied, but the restriction switches are not.
void Customer::CopyOrderFrom(Customer* other)
{
    if (other == nullptr || other == this)
        return;
    mItems = other->mItems;
    mNextItems = other->mNextItems;
    mNextOrderDelay = other->mNextOrderDelay;
    // For a dog-bag source, the last current line is dropped. That is the line CheckDrop and
    // CompleteItem treat specially for that customer type.
    if (other->mCustomerId == CUSTOMER_DOGBAG && !mItems.empty())
        mItems.pop_back();
    for (int i = 0; i < 5; ++i)
        mHas[i] = other->mHas[i];
    // Every copied line gets its own duplicate item, so the two customers do not share item
    // objects. In-flight deliveries are not carried over.
    for (std::vector<ItemInfo>* lines : {&mItems, &mNextItems})
        for (ItemInfo& line : *lines) {
            line.mItem = SmartPtr<Item>(line.mItem->Duplicate());
            line.mFlies.clear();
        }
}

// A nonzero second selects the second order; the count is of lines, not of units.
int Customer::GetNumUniqueItems(int second) const
{
    return static_cast<int>((second != 0 ? mNextItems : mItems).size());
}

Item* Customer::GetItemByIndex(int index, int second) const
{
    const std::vector<ItemInfo>& lines = second != 0 ? mNextItems : mItems;
    // An out-of-range index yields null here, 0 in GetNumDupsByIndex and false in IsForcedByIndex.
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return nullptr;
    return lines[static_cast<size_t>(index)].mItem.get();
}

int Customer::GetNumDupsByIndex(int index, int second) const
{
    const std::vector<ItemInfo>& lines = second != 0 ? mNextItems : mItems;
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return 0;
    return lines[static_cast<size_t>(index)].mCount;
}

bool Customer::IsForcedByIndex(int index, int second) const
{
    const std::vector<ItemInfo>& lines = second != 0 ? mNextItems : mItems;
    return index >= 0 && index < static_cast<int>(lines.size()) && lines[static_cast<size_t>(index)].mForced;
}

// Counts undelivered units: each line's count minus its delivered count, optionally including the
// second order.
int Customer::GetNumItemsLeft(bool withSecond) const
{
    int left = 0;
    for (const ItemInfo& line : mItems)
        left += line.mCount - line.mDelivered;
    if (withSecond)
        for (const ItemInfo& line : mNextItems)
            left += line.mCount - line.mDelivered;
    return left;
}

// ---- Board life ----

void Customer::InitLevel(Board* /*board*/)
{
    // The annoying customer type must be given a shirt before its order is complete (see
    // CheckExtraItems and DoPacifyDrop).
    if (mCustomerId == CUSTOMER_ANNOYING)
        mNeedsShirt = true;
}

void Customer::AddedToBoard(Board* board)
{
    // 1.
    mBoard = board;
    // The board must be set before CalcPatienceLevels, which reads its patience multiplier.
    mOnBoard = true;
    ArrangeItems();
    CalcAnimInfo();
    // 2.
    const LevelSettings* settings = board != nullptr ? board->mLevelSettings.get() : nullptr;
    if (settings != nullptr) {
        // Relax mode customers never leave. A level without a minimum patience sets the floor to 0
        // instead of the default -300.
        mNeverLeave = mRelax = settings->mMode == GAMEMODE_RELAX;
        mChallenge = settings->mMode == GAMEMODE_CHALLENGE;
        mMinWait = settings->mMinPatience > 0 ? -settings->mMinPatience : 0;
    }
    // 3.
    if (mChallenge)
        mStartWait = 0;
    // 4.
    if (board != nullptr && board->IsTutorial2Active()) {
        // In the tutorial, the wait never grows and the customer never leaves.
        mPatienceRuns = false;
        mNeverLeave = true;
    }
    // 5.
    CalcPatienceLevels();
    // Patience is scaled once, then the wait starts at mStartWait. That is -300 by default, or 0
    // in challenge mode, where there is no head start.
    mWait = mStartWait;
    // 6.
    for (std::vector<ItemInfo>* lines : {&mItems, &mNextItems})
        for (ItemInfo& line : *lines) {
            // Bubbles are created for both orders, so the second order is ready to show when it is
            // promoted.
            line.mItem->CreateBubbles();
            line.mItem->mHilite = false;
        }
}

void Customer::RemovedFromBoard()
{
    // Only the flag is cleared; mBoard keeps its value.
    mOnBoard = false;
}

namespace {

// A multiplier written as a decimal ("1.3") is held as the nearest float, a
// hair off: the product is taken in double and nudged by a millionth before
// truncating, so that 3000 x 1.3 is 3900 as written, not 3899.
int ScaleTicks(int ticks, double mult)
{
    return static_cast<int>(static_cast<double>(ticks) * mult * (1.0 + 1e-6));
}

} // namespace

// The board's multiplier is raised, if needed, so that the last threshold is at least 800 ticks.
// Example: 3000 × 0.2 would give 600, so m becomes 800 / 3000 and the last threshold lands on 800.
// The thresholds are scaled in place, so they must be reset before another call, as
// DoDogTreatComplete does.
void Customer::CalcPatienceLevels()
{
    double m = mBoard != nullptr ? static_cast<double>(mBoard->GetPatienceMult()) : 1.0;
    if (mPatience[4] > 0 && static_cast<double>(mPatience[4]) * m < 800.0)
        m = 800.0 / static_cast<double>(mPatience[4]);
    for (int& p : mPatience)
        p = ScaleTicks(p, m);
    // Anger begins halfway between the third and fourth thresholds in challenge mode. Otherwise it
    // begins 800 ticks before the last threshold, but not below 0; the default thresholds give
    // 2800.
    if (mChallenge)
        mAngryStart = (mPatience[2] + mPatience[3]) / 2;
    else
        mAngryStart = std::max(mPatience[4] - 800, 0);
}

void Customer::DoDogTreatComplete()
{
    // Keeps the share of patience already used, installs larger thresholds with six stars, and
    // puts the wait back at the same share. Example: a wait of 1800 against 3600 is 0.5, and with
    // a multiplier of 1 the new last threshold is 4800, so the wait becomes 2400. The result is
    // never below mStartWait.
    const float f = mPatience[4] > 0 ? static_cast<float>(mWait) / static_cast<float>(mPatience[4]) : 0.0f;
    mNumStars = 6;
    const int values[5] = {960, 1920, 2880, 3840, 4800};
    for (int i = 0; i < 5; ++i)
        mPatience[i] = values[i];
    CalcPatienceLevels();
    mWait = std::max(static_cast<int>(f * static_cast<float>(mPatience[4])), mStartWait);
}

void Customer::SetPos(int x, int y)
{
    Station::SetPos(x, y);
}

// Update glides the customer from its current position to (x, y) over 40 ticks.
void Customer::MoveTo(int x, int y)
{
    mMoveFrom = PlixVector2(static_cast<float>(mX), static_cast<float>(mY));
    mMoveTo = PlixVector2(static_cast<float>(x), static_cast<float>(y));
    mMoveTimer = 40;
}

int Customer::GetCenterY() const
{
    // While a non-ninja walks, it is drawn 4 pixels lower per remaining walk tick; a walk timer of
    // 30 puts it 120 pixels down.
    if (mWalkTimer != 0 && mCustomerId != CUSTOMER_NINJA)
        return mY + 4 * mWalkTimer;
    return mY;
}

int Customer::GetAlpha() const
{
    // Only a ninja that is walking fades. Alpha falls linearly with the walk timer over 50 ticks
    // when leaving and 30 otherwise. Example: leaving at tick 25 gives 255 - 127 = 128.
    if (mCustomerId != CUSTOMER_NINJA || mWalkTimer < 1)
        return 255;
    const int d = IsLeaving() ? 50 : 30;
    if (mWalkTimer >= d)
        return 255;
    return 255 - mWalkTimer * 255 / d;
}

int Customer::GetImageNumForMiniDisp() const
{
    // A shirted customer is shown with the annoying customer's image.
    return mCustomerId == CUSTOMER_SHIRTED ? CUSTOMER_ANNOYING : mCustomerId;
}

int Customer::GetMinPatience() const
{
    // Outside challenge mode the floor is mMinWait as set. In challenge mode it is scaled, and its
    // magnitude is capped at 200 ticks. Example: -300 at a multiplier of 1 scales to 300, so the
    // floor is -200.
    if (!mChallenge)
        return mMinWait;
    const double mult = mBoard != nullptr ? static_cast<double>(mBoard->GetPatienceMult()) : 1.0;
    const int t = ScaleTicks(-mMinWait, mult);
    return -std::min(t, 200);
}

bool Customer::IsGettingAnnoyed() const
{
    // Annoyance needs at least one annoying customer on the board. The annoying, shirted and sumo
    // customers are immune to it, as are customers still walking in during their first 100 ticks
    // and customers whose order is complete.
    if (mBoard == nullptr || mBoard->mAnnoyingCount < 1)
        return false;
    if (mCustomerId == CUSTOMER_SUMO || mCustomerId == CUSTOMER_ANNOYING || mCustomerId == CUSTOMER_SHIRTED)
        return false;
    if (IsWalkingIn() && mAge <= 99)
        return false;
    return !mComplete;
}

// The counter runs only while patience is not frozen, and it plays the mad sound exactly when it
// reaches 100. When the cause ends, the counter resets and the happy animation restarts.
void Customer::CheckAnnoyed()
{
    const bool frozen = mBoard != nullptr && mBoard->IsPatienceFrozen();
    if (IsGettingAnnoyed()) {
        if (!frozen) {
            ++mAnnoyedTime;
            if (mAnnoyedTime == 100 && mBoard != nullptr)
                mBoard->mSoundMgr->AddSound(SOUND_ANNOYING_MAD, 5);
        }
    } else if (mAnnoyedTime != 0) {
        mAnnoyedTime = 0;
        mHappyTimer = 1;
    }
}

bool Customer::IsAnnoyed(bool any) const
{
    // Annoyance shows only after 100 ticks. With any set, the walking-in and completion checks are
    // skipped.
    if (mAnnoyedTime <= 99)
        return false;
    if (any)
        return true;
    if (IsWalkingIn() && mAge <= 99)
        return false;
    return !mComplete;
}

void Customer::StopLeaving()
{
    // Does nothing unless leaving has started. A ninja also stops walking out.
    if (mLeaveTimer < 1)
        return;
    mLeaveTimer = 0;
    if (mCustomerId == CUSTOMER_NINJA)
        mWalkTimer = 0;
}

void Customer::Update()
{
    SoundMgr* sounds = mBoard != nullptr ? mBoard->mSoundMgr.get() : nullptr;
    const bool frozen = mBoard != nullptr && mBoard->IsPatienceFrozen();
    // 1.
    Station::Update();
    // mAge counts ticks since construction; the entrance sounds key on it being 1.
    ++mAge;
    CheckAnnoyed();
    // 2.
    if (mNextOrderTimer > 0) {
        // When the countdown reaches 0, the second order replaces the current one. The old chap
        // speaks 20 ticks before that.
        --mNextOrderTimer;
        if (mNextOrderTimer == 20 && mCustomerId == CUSTOMER_OLDCHAP)
            PlaySound(SOUND_OLDCHAP_MENU2);
        if (mNextOrderTimer == 0) {
            mItems = mNextItems;
            mNextItems.clear();
            PlaySound(SOUND_NEW_CUSTOMER);
            ArrangeItems();
        }
    }
    // 3.
    if (mAllHappyTimer > 0)
        --mAllHappyTimer;
    // A right-clicked dog treat sets this timer to 10, so the patience reset happens when the
    // treat lands.
    if (mTreatTimer > 0) {
        --mTreatTimer;
        if (mTreatTimer == 0)
            DoDogTreatComplete();
    }
    // 4.
    if (mMoveTimer > 0) {
        // t falls from 39/40 to 0, so the position moves from mMoveFrom to mMoveTo and ends
        // exactly on it.
        --mMoveTimer;
        const float t = static_cast<float>(mMoveTimer) / 40.0f;
        SetPos(static_cast<int>(t * mMoveFrom.x + (1 - t) * mMoveTo.x),
               static_cast<int>(t * mMoveFrom.y + (1 - t) * mMoveTo.y));
    }
    // 5.
    if (mHappyTimer > 0) {
        // After the delay the happy timer counts up. For an incomplete customer it clears after
        // 100 ticks, while a complete one keeps counting.
        if (mHappyDelay > 0) {
            --mHappyDelay;
        } else {
            ++mHappyTimer;
            if (!mComplete && mHappyTimer >= 101)
                mHappyTimer = 0;
        }
    }
    // 6.
    int a = mAngryStart;
    // An annoyed customer who is standing and incomplete gets angry sooner, at three quarters of
    // the usual point, and its wait grows by 2 per tick. Example: an anger point of 2800 becomes
    // 2100.
    int step = 1;
    if (mAnnoyedTime > 99 && !IsWalkingIn() && !mComplete) {
        a = mAngryStart * 3 / 4;
        step = 2;
    }
    // 7.
    if (mAngryTimer > 0) {
        // While patience is frozen, anger is held at its first tick and the shake stops.
        if (frozen) {
            mAngryTimer = 1;
            mShakeX = mShakeY = 0;
        } else if (a <= mWait) {
            if (mWalkTimer <= 0) {
                // Anger repeats in 250-tick cycles: the sound plays on the first tick of each
                // cycle, and the shake runs for the first 100 ticks. Every 8 ticks mShakeY swaps
                // between -3 and 6. The timer does not advance while the customer is walking.
                const int p = mAngryTimer % 250;
                if (p == 1 && sounds != nullptr)
                    sounds->AddSound(SOUND_CUSTOMER_ANGRY, 5);
                if (p >= 100) {
                    mShakeX = mShakeY = 0;
                } else if (p % 8 == 0) {
                    mShakeY = mShakeY > 0 ? -3 : 6;
                }
                ++mAngryTimer;
            }
        } else {
            // A wait back below the anger point ends the anger.
            mAngryTimer = 0;
        }
    }
    // Anger starts once the wait reaches the anger point, but never for a customer who never
    // leaves.
    if (mAngryTimer == 0 && a <= mWait && !mNeverLeave)
        mAngryTimer = 1;
    // 8.
    if (mLeaveTimer >= 1 && mWalkTimer > 0) {
        // Walking out counts the walk timer up, and the customer is flagged for removal at 50.
        if (mCustomerId == CUSTOMER_NINJA && mWalkTimer == 1)
            PlaySound(SOUND_NINJALEAVE);
        ++mWalkTimer;
        if (mWalkTimer >= 50)
            mRemove = true;
    } else if (mLeaveTimer >= 1) {
        // A leaving customer first stands for mLeaveDelay ticks, 150 by default, then starts
        // walking out. DoAllComplete enters this path with the walk timer at 0.
        ++mLeaveTimer;
        if (mLeaveTimer > mLeaveDelay) {
            mAngryTimer = 0;
            mWalkTimer = 1;
        }
    } else if (mWalkTimer > 0) {
        // Walking in counts the walk timer down; arrival is handled once, when it reaches 0.
        --mWalkTimer;
        if (mAge == 1) {
            if (mCustomerId == CUSTOMER_NINJA)
                PlaySound(SOUND_NINJAENTER);
            else if (mCustomerId == CUSTOMER_DOGBAG && sounds != nullptr)
                sounds->AddSoundDelay(SOUND_DOG_MAD, 50, 5);
        }
        if (mWalkTimer == 0 && !mArrived) {
            mArrived = true;
            if (mCustomerId != CUSTOMER_NINJA)
                PlaySound(SOUND_NEW_CUSTOMER);
            if (mBoard != nullptr)
                mBoard->CalcCustomerTypes();
        }
    } else if (!frozen && !mRobotServing && mNextOrderTimer <= 0) {
        // Patience grows only while the customer stands waiting, patience is not frozen, no robot
        // is serving and no second order is pending.
        if (mPatienceRuns)
            mWait += step;
        // Past the last threshold, a never-leaving customer is held there. Any other customer
        // starts walking out at once, skipping the standing delay.
        if (mWait > mPatience[4]) {
            if (mNeverLeave) {
                mWait = mPatience[4];
            } else {
                mLeaveTimer = 1;
                mWalkTimer = 1;
            }
        }
    }
    // 9.
    for (ItemInfo& line : mItems) {
        // Only lines with undelivered units are animated.
        if (line.mDelivered < line.mCount)
            line.mItem->Update();
        // A line with a hide timer is hidden when the timer runs out; dog-bag treats use 50 or 60
        // ticks.
        if (line.mHideTimer > 0) {
            --line.mHideTimer;
            if (line.mHideTimer == 0)
                line.mShow = false;
        }
        // Each delivered item flies over 10 ticks from where it was dropped, taken relative to the
        // customer, to its line's bubble position. It is dropped from the list on landing.
        for (auto it = line.mFlies.begin(); it != line.mFlies.end();) {
            --it->mTicks;
            const float t = static_cast<float>(it->mTicks) / 10.0f;
            it->mItem->SetPos((1 - t) * it->mToX + t * (it->mFromX - static_cast<float>(mX)),
                              (1 - t) * it->mToY + t * (it->mFromY - static_cast<float>(mY)));
            if (it->mTicks <= 0)
                it = line.mFlies.erase(it);
            else
                ++it;
        }
    }
}

void Customer::SetAllHappy(const PlixVector2& pos)
{
    // A complete customer only gets the effect. Others stop leaving, and their wait is pulled back
    // to the last threshold.
    mHappyPos = pos;
    mAllHappyTimer = 50;
    if (mComplete)
        return;
    StopLeaving();
    mWait = std::min(mWait, mPatience[4]);
}

void Customer::DoIndiHappyPowerup(bool flag)
{
    // Reduces the wait by exactly the distance to the floor, so it lands on GetMinPatience. This
    // also cancels leaving for an incomplete order.
    DecWaitTime(mWait - GetMinPatience());
    if (mBoard == nullptr)
        return;
    Particle* smiley = new Particle(PARTICLE_BIG_SMILEY);
    smiley->pos = PlixVector2(static_cast<float>(mX), static_cast<float>(mY));
    smiley->lifetime = 70;
    smiley->fadeTicks = 40;
    smiley->phase = flag ? -10 : 0;
    mBoard->mParticleMgr->AddParticle(smiley);
}

bool Customer::IsAbleToFillOrderFromAvailableItems(AvailableItems& a)
{
    // With a robot filling the whole order, nothing more is needed.
    if (mRobotServing && mRobotFillAll)
        return true;
    bool ok = true;
    // The availability call comes first in each && so that it runs for every open unit even after
    // one has failed.
    for (ItemInfo& line : mItems)
        for (int n = 0; n < line.UnitsOpen(); ++n)
            ok = a.IsCompletelyAvailable(line.mItem.get()) && ok;
    ok = CheckExtraItems(a) && ok;
    for (ItemInfo& line : mNextItems)
        for (int n = 0; n < line.mCount - line.mDelivered; ++n)
            ok = a.IsCompletelyAvailable(line.mItem.get()) && ok;
    return ok;
}

bool Customer::CheckExtraItems(AvailableItems& a)
{
    // The shirt counts only while the order is incomplete and the shirt is still needed. The shirt
    // item used for the check is created once and then reused.
    if (mComplete || !mNeedsShirt)
        return true;
    if (!mShirtItem.get())
        mShirtItem = SmartPtr<Item>(new Item(IT_Shirt));
    return a.IsCompletelyAvailable(mShirtItem.get());
}

bool Customer::GetAvailableItemsForRobot(AvailableItems& a)
{
    bool ok = true;
    for (ItemInfo& line : mItems) {
        if (line.mCount - line.mDelivered <= 0)
            continue;
        // When a robot serves a single line, only the reserved line is checked, and for one unit
        // only.
        if (!mRobotFillAll) {
            if (!line.mRobotReserved)
                continue;
            ok = a.IsCompletelyAvailable(line.mItem.get()) && ok;
            continue;
        }
        for (int n = 0; n < line.mCount - line.mDelivered; ++n)
            ok = a.IsCompletelyAvailable(line.mItem.get()) && ok;
    }
    return CheckExtraItems(a) && ok;
}

// ---- Delivery, pay and tip ----

bool Customer::CheckDrop(Item* item, float& dist)
{
    // A null item never drops here.
    if (item == nullptr)
        return false;
    const int drawnY = GetCenterY();
    const PlixVector2 p = item->mPos;
    // The figure: around the head and down the body.
    const PlixVector2 head = GetHeadPos(false);
    // The figure area is 100 pixels wide around the head and runs from 25 pixels above it down
    // 1000 pixels. A shirt is tested by its point alone, not its bounding rectangle.
    const int figureLeft = static_cast<int>(head.x) - 50, figureRight = figureLeft + 100;
    const int figureTop = static_cast<int>(head.y) - 25, figureBottom = figureTop + 1000;
    if (item->mType == IT_Shirt)
        return p.x >= static_cast<float>(figureLeft) && p.x < static_cast<float>(figureRight) &&
               p.y >= static_cast<float>(figureTop) && p.y < static_cast<float>(figureBottom);
    const TRect<int> r = item->GetBoundingRect();
    // Rectangle edges only touching do not count as overlap.
    auto overlaps = [&](int x0, int x1, int y0, int y1) {
        return r.mX < x1 && r.mX + r.mWidth > x0 && r.mY < y1 && r.mY + r.mHeight > y0;
    };
    // A dog-bag customer accepts an item equal to its last line in a separate area to the lower
    // left. Distance is measured from a point near that area.
    if (mCustomerId == CUSTOMER_DOGBAG && !mItems.empty() && mItems.back().mItem->IsEqual(item) &&
        overlaps(mX - 107, mX - 45, drawnY + 75, drawnY + 125)) {
        dist = DistSquared(static_cast<float>(mX - 121), static_cast<float>(drawnY + 75), p.x, p.y);
        return true;
    }
    // The order bubble, and the figure itself: the figure stands left of the
    // bubble, mostly outside the bubble's area, and a player hands an item to
    // the person as often as to the bubble.
    if (!overlaps(mX - 75, mX + 75, drawnY - 48, drawnY + 48) &&
        !overlaps(figureLeft, figureRight, figureTop, figureBottom))
        return false;
    // Distance is measured squared from the bubble's centre, so callers can compare candidate
    // stations.
    dist = DistSquared(static_cast<float>(mX), static_cast<float>(drawnY), p.x, p.y);
    return true;
}

bool Customer::DropItem(Item* item, bool testOnly, SmartPtr<Item>* out)
{
    if (item == nullptr)
        return false;
    // Robots, sampler trays and shirts are handled before any order line is matched.
    if (item->mType == IT_Robot)
        return CheckRobotDrop(item, testOnly);
    if (item->mType == IT_Sampler)
        return CheckSamplerDrop(item, testOnly, out);
    if (DoPacifyDrop(item, testOnly, false))
        return true;
    // While a robot fills the whole order, hand drops are refused.
    if (mRobotFillAll)
        return false;
    for (ItemInfo& line : mItems) {
        if (!line.IsOpen() || !line.mItem->IsEqual(item))
            continue;
        // A test drop passes back the line's own item, not the dropped one.
        if (testOnly) {
            if (out != nullptr)
                *out = line.mItem;
            return true;
        }
        CompleteItem(line, item, false);
        return true;
    }
    // A real drop that matched nothing flashes what is missing.
    if (!testOnly)
        CheckErrorFlash(item, true);
    return false;
}

bool Customer::IsPartOfOrder(Item* item)
{
    if (DoPacifyDrop(item, true, false))
        return true;
    bool anyOpen = false;
    for (ItemInfo& line : mItems) {
        if (!line.IsOpen())
            continue;
        anyOpen = true;
        if (line.mItem->IsEqual(item))
            return true;
    }
    // A treat counts as part of any order that still has an open line.
    return item->mType == IT_Treat && anyOpen;
}

bool Customer::CompletePartOfOrder(Item* item, bool testOnly)
{
    // The right-click path uses the same matching as DropItem, but it flies the item in and delays
    // effects by 10 ticks.
    if (DoPacifyDrop(item, testOnly, true))
        return true;
    for (ItemInfo& line : mItems) {
        if (!line.IsOpen() || !line.mItem->IsEqual(item))
            continue;
        if (testOnly)
            return true;
        PlaySound(SOUND_RIGHTCLICK_COMPLETE);
        // Holds a reference to the item while completion and the fly run.
        SmartPtr<Item> keep(item);
        CompleteItem(line, item, true);
        DoFly(line, item);
        return true;
    }
    return false;
}

void Customer::CompleteItem(ItemInfo& line, Item* item, bool rightClick)
{
    // Right-clicked deliveries delay sounds and happy effects by 10 ticks.
    const int d = rightClick ? 10 : 0;
    const bool tutorial = mBoard != nullptr && mBoard->IsTutorial2Active();
    FlipwickProfile* profile = mBoard != nullptr ? mBoard->mProfile : nullptr;
    SoundMgr* sounds = mBoard != nullptr ? mBoard->mSoundMgr.get() : nullptr;
    // 1.
    if (!tutorial && profile != nullptr && item != nullptr)
        profile->IncItemsServed(item);
    // 2.
    if (line.mDelivered < line.mCount)
        ++line.mDelivered;
    // 3.
    if (!line.mRequired) {
        mGotExtra = true;
        mHappyTimer = 1;
        mHappyDelay = d;
    }
    // 4.
    line.mItem->mHilite = false;
    line.mItem->ClearErrorFlash();
    // 5.
    const bool nextWasEmpty = mNextItems.empty();
    const bool isLastLine = !mItems.empty() && &line == &mItems.back();
    const bool complete = AllComplete(d);
    // 6.
    if (mCustomerId == CUSTOMER_DOGBAG && isLastLine) {
        if (sounds != nullptr)
            sounds->AddSoundDelay(SOUND_EAT_COOKIE, d, 5);
        if (rightClick)
            mTreatTimer = 10;
        else
            DoDogTreatComplete();
        line.mHideTimer = rightClick ? 60 : 50;
    }
    // 7.
    if (item != nullptr && mBoard != nullptr)
        mBoard->NotifyItemDelivered(this, item, d, rightClick);
    // 8.
    if (complete) {
        // A finished order skips the wait reduction and goes straight to pay and tip.
        DoAllComplete(d);
        return;
    }
    // 9.
    int r = mItemDec + (rightClick ? 0 : 100);
    const float mult = item != nullptr ? item->GetAngerDecMult() : 1.0f;
    if (mult != 1.0f && mult >= 0.0f)
        r = static_cast<int>(static_cast<float>(r) * mult);
    DecWaitTime(r);
    // 10.
    if (mNextOrderTimer > 0) {
        // While the second order is being read, the wait is held at or below the midpoint of the
        // second and third thresholds. It is also kept below the anger point, so the customer
        // stays calm.
        mWait = std::min(mWait, (mPatience[1] + mPatience[2]) / 2);
        if (mWait >= mAngryStart)
            mWait = mAngryStart - 1;
    }
    // 11.
    if (sounds != nullptr) {
        // The old chap's reading sound plays only when a second order existed before this delivery
        // and is now counting down.
        const bool reading = mCustomerId == CUSTOMER_OLDCHAP && !nextWasEmpty && mNextOrderTimer > 0;
        sounds->AddSoundDelay(reading ? SOUND_OLDCHAP_MENU : SOUND_ITEM_DELIVERED, d, 5);
    }
}

bool Customer::AllComplete(int delay)
{
    // While a second order is pending, nothing counts as complete.
    if (mNextOrderTimer > 0)
        return false;
    for (const ItemInfo& line : mItems)
        if (line.mRequired && line.mDelivered < line.mCount)
            return false;
    // With no second order left, optional lines are marked delivered and hidden, and the order is
    // complete. Otherwise the countdown to the second order starts after this delivery's delay.
    if (mNextItems.empty()) {
        for (ItemInfo& line : mItems) {
            if (!line.mRequired) {
                line.mDelivered = line.mCount;
                line.mShow = false;
            }
        }
        mComplete = true;
        return true;
    }
    if (mNextOrderTimer <= 0)
        mNextOrderTimer = delay + mNextOrderDelay;
    return false;
}

int Customer::GetTipPercent(int points)
{
    // Maps tip points to a percentage: 5 gives 50, 4 gives 35, 3 gives 20, 2 gives 10, and
    // anything else 0.
    switch (points) {
    case 5: return 50;
    case 4: return 35;
    case 3: return 20;
    case 2: return 10;
    default: return 0;
    }
}

int Customer::CalcTipPoints() const
{
    // Each threshold passed costs one point, down to a minimum of 1. Example: with thresholds 1000
    // and 1800, a wait of 1500 gives 4.
    if (mWait < mPatience[0])
        return 5;
    if (mWait < mPatience[1])
        return 4;
    if (mWait < mPatience[2])
        return 3;
    if (mWait < mPatience[3])
        return 2;
    return 1;
}

void Customer::DoAllComplete(int d)
{
    // 1.
    mComplete = true;
    // A complete customer stands for mLeaveDelay ticks and then walks out, as handled in Update.
    mLeaveTimer = 1;
    mWalkTimer = 0;
    mAngryTimer = 0;
    mShakeX = mShakeY = 0;
    mHappyTimer = 1;
    mHappyDelay = d;
    // 2.
    CheckFinishOrderTolerance();
    // 3.
    mPrice = GetPriceOfAllItems();
    // 4.
    mTipPoints = CalcTipPoints();
    // 5.
    if (mTipPoints == 5)
        PopulateHeartList(d);
    // 6.
    mTip = (GetTipPercent(mTipPoints) * mPrice + 50) / 100;
    // 7.
    if (mBoard != nullptr)
        mBoard->NotifyCustomerComplete(this, d);
    // 8.
    if (mBoard != nullptr) {
        const int sound = mTipPoints == 5   ? SOUND_CUSTOMER_FINISHED_HIGH
                          : mTipPoints >= 3 ? SOUND_CUSTOMER_FINISHED_MID
                                            : SOUND_CUSTOMER_FINISHED_LOW;
        mBoard->mSoundMgr->AddSoundDelay(sound, d, 5);
    }
}

void Customer::CheckFinishOrderTolerance()
{
    // A wait up to 29 ticks past a threshold is pulled back just below it, which earns one more
    // tip point. Example: thresholds 1000 and 1800 with a wait of 1815 become 1799, giving 4
    // points instead of 3. A wait at or past the last threshold is clamped just below it.
    int& w = mWait;
    if (w < mPatience[0])
        return;
    if (w >= mPatience[4]) {
        w = mPatience[4] - 1;
        return;
    }
    for (int k = 3; k >= 0; --k) {
        if (w >= mPatience[k]) {
            if (w < mPatience[k] + 30)
                w = mPatience[k] - 1;
            return;
        }
    }
}

int Customer::GetPriceOfAllItems(std::vector<ItemInfo>& lines)
{
    int price = 0;
    // Every line is priced at its full count, including optional and already delivered units.
    for (ItemInfo& line : lines)
        price += line.mItem->GetPrice() * line.mCount;
    return price;
}

int Customer::GetPriceOfAllItems()
{
    // The price is cached after the first call that yields a positive total; a total of 0 is
    // recomputed on each call.
    if (mPriceCache < 1) {
        mPriceCache = GetPriceOfAllItems(mItems);
        if (!mNextItems.empty())
            mPriceCache += GetPriceOfAllItems(mNextItems);
    }
    return mPriceCache;
}

void Customer::DecWaitTime(int ticks)
{
    mWait -= ticks;
    // The wait is never pushed below the floor from GetMinPatience.
    mWait = std::max(mWait, GetMinPatience());
    // Any leaving customer whose order is still incomplete is called back and stops walking out.
    // AllComplete can itself mark the order complete or start the second-order countdown.
    if (mLeaveTimer >= 1 && !AllComplete(0)) {
        mLeaveTimer = 0;
        if (mCustomerId == CUSTOMER_NINJA)
            mWalkTimer = 0;
        else if (mWalkTimer > 0)
            mWalkTimer = 0;
    }
}

bool Customer::CheckRobotDrop(Item* robot, bool testOnly)
{
    // A robot is refused while a second order is pending.
    if (!mNextItems.empty())
        return false;
    if (testOnly)
        return true;
    if (mBoard == nullptr || !mBoard->mTipMeter.get())
        return false;
    // Fill-all mode is switched on before FillOrder so that the customer is already in robot mode
    // during the call; it is switched off again if FillOrder fails.
    mRobotServing = mRobotFillAll = true;
    if (!mBoard->mTipMeter->FillOrder(this, robot, false)) {
        mRobotServing = mRobotFillAll = false;
        return false;
    }
    StopLeaving();
    if (mCustomerId == CUSTOMER_NINJA)
        mWalkTimer = 0;
    mWait = std::min(mWait, mPatience[4]);
    CheckFinishOrderTolerance();
    return true;
}

bool Customer::CheckSamplerDrop(Item* tray, bool testOnly, SmartPtr<Item>* out)
{
    // A test drop always succeeds, even for a complete customer.
    if (testOnly)
        return true;
    SamplerItem* sampler = static_cast<SamplerItem*>(tray);
    if (mComplete || sampler->mTreatType == IT_None)
        return false;
    const ItemType treat = sampler->mTreatType;
    // An empty tray or an unset treat type fails without changing the wait.
    if (!sampler->DecNumItems())
        return false;
    // A treat tray reduces the wait by the level's sample tray amount. Other trays reduce it by 0,
    // which still applies the floor and calls back a leaving customer.
    if (treat == IT_Treat && mBoard != nullptr)
        DecWaitTime(mBoard->mLevelSettings->mSampleTrayLevel);
    else
        DecWaitTime(0);
    if (out != nullptr)
        *out = SmartPtr<Item>(tray);
    PlaySound(SOUND_EAT_COOKIE);
    if (mBoard != nullptr && !mBoard->IsTutorial2Active() && mBoard->mProfile != nullptr)
        mBoard->mProfile->IncItemsServedType(treat);
    return true;
}

bool Customer::DoPacifyDrop(Item* item, bool testOnly, bool rightClick)
{
    // Only a shirt counts, and only while one is needed.
    if (item == nullptr || item->mType != IT_Shirt || !mNeedsShirt)
        return false;
    if (testOnly)
        return true;
    SoundMgr* sounds = mBoard != nullptr ? mBoard->mSoundMgr.get() : nullptr;
    if (sounds != nullptr)
        sounds->AddSoundDelay(SOUND_SHIRT_ON, rightClick ? 10 : 0, 5);
    mNeedsShirt = false;
    if (mBoard != nullptr && !mBoard->IsTutorial2Active() && mBoard->mProfile != nullptr)
        mBoard->mProfile->IncItemsServedType(IT_Shirt);
    // A right-clicked shirt flies to the head first and goes on when it lands.
    if (rightClick && mBoard != nullptr && mBoard->mParticleMgr) {
        PlixVector2 head = GetHeadPos(false);
        head.y += 50.0f;
        mBoard->mParticleMgr->AddParticle(new ItemParticle(item, this, item->mPos, head, 10));
        PlaySound(SOUND_RIGHTCLICK_COMPLETE);
        return true;
    }
    FinishPacifyDrop();
    return true;
}

void Customer::FinishPacifyDrop()
{
    // Switching to the shirted id changes the customer's image and makes it immune to annoyance.
    mCustomerId = CUSTOMER_SHIRTED;
    CalcAnimInfo();
    if (mBoard != nullptr)
        mBoard->CalcCustomerTypes();
}

bool Customer::StartSingleRobotComplete(bool testOnly)
{
    // Only one robot serves a customer at a time.
    if (mRobotServing)
        return false;
    // The robot reserves the first line with undelivered units; the line is completed later in
    // CompleteAllItems.
    ItemInfo* first = nullptr;
    for (ItemInfo& line : mItems)
        if (line.mCount - line.mDelivered > 0) {
            first = &line;
            break;
        }
    if (first == nullptr)
        return false;
    if (testOnly)
        return true;
    mRobotServing = true;
    mRobotFillAll = false;
    first->mRobotReserved = true;
    StopLeaving();
    mWait = std::min(mWait, mPatience[4]);
    return true;
}

void Customer::CompleteAllItems()
{
    const bool tutorial = mBoard != nullptr && mBoard->IsTutorial2Active();
    FlipwickProfile* profile = mBoard != nullptr ? mBoard->mProfile : nullptr;
    // Fill-all marks every open unit delivered directly, without CompleteItem, so there are no
    // per-item wait reductions or sounds. A single-line robot goes through CompleteItem with a
    // null item.
    const bool fillAll = mRobotFillAll;
    for (size_t i = 0; i < mItems.size(); ++i) {
        ItemInfo& line = mItems[i];
        if (fillAll) {
            if (line.mCount - line.mDelivered <= 0)
                continue;
            line.mItem->ClearErrorFlash();
            line.mItem->mHilite = false;
            if (!tutorial && profile != nullptr)
                for (int n = line.mDelivered; n < line.mCount; ++n)
                    profile->IncItemsServed(line.mItem.get());
            line.mDelivered = line.mCount;
        } else if (line.mRobotReserved) {
            line.mRobotReserved = false;
            if (line.mCount - line.mDelivered > 0) {
                CompleteItem(line, nullptr, false);
                // mBoard is not null here, because tutorial is only true when it is set.
                if (tutorial && mBoard->GetTutorialMgr() != nullptr)
                    mBoard->GetTutorialMgr()->NotifyItemDelivered(line.mItem.get(), false);
            }
        }
    }
    mGotExtra = true;
    // Only fill-all checks for a finished order here; the single-line path finishes inside
    // CompleteItem.
    if (fillAll && !mComplete) {
        if (AllComplete(0))
            DoAllComplete(0);
    }
    // Robot mode always ends here, whatever happened above.
    mRobotServing = mRobotFillAll = false;
}

void Customer::CheckErrorFlash(Item* item, bool flash)
{
    bool flashed = false;
    for (ItemInfo& line : mItems) {
        if (!line.IsOpen())
            continue;
        Item* order = line.mItem.get();
        // Comparability is always tested from the complex side. Each comparable complex line
        // flashes its missing ingredients, and the item itself flashes only when no line did.
        const bool comparable =
            item->IsComplex() ? item->CanCompareForErrorFlash(order) : order->CanCompareForErrorFlash(item);
        if (comparable && order->IsComplex()) {
            static_cast<ComplexItem*>(order)->FlashMissingIngredient(order, item);
            flashed = true;
        }
    }
    if (!flashed && flash)
        item->DoErrorFlash();
}

void Customer::DoFly(ItemInfo& line, Item* item)
{
    ItemFly fly;
    fly.mItem = SmartPtr<Item>(item);
    fly.mFromX = item->mPos.x;
    fly.mFromY = item->mPos.y;
    fly.mToX = line.mItem->mPos.x;
    fly.mToY = line.mItem->mPos.y;
    fly.mTicks = 10;
    // The item's position becomes relative to the customer, matching the relative positions Update
    // interpolates over the 10 ticks.
    item->SetPos(item->mPos.x - static_cast<float>(mX), item->mPos.y - static_cast<float>(mY));
    line.mFlies.push_back(fly);
}

} // namespace Plix
