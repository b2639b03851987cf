/*
 * The machine at the head of the conveyor belt. Each Update advances a progress counter by the
 * belt's speed, and one item cycle lasts one belt spacing. A cycle starts only after any pause has
 * run out and the belt has room at its start; it takes a queued item or picks one the customers
 * need. While progress rises, the item follows the path inside the machine, and when progress
 * reaches the spacing the item goes onto the belt. Update makes nothing until SetBelt has given
 * the machine a belt.
 */
#include "game/board/RezeriTron.h"

#include "framework/foundation/Common.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/board/Board.h"
#include "game/board/ConveyorBelt.h"
#include "game/board/Customer.h"
#include "game/board/CustomerSlot.h"
#include "game/effects/ImageInfo.h"
#include "game/effects/UiFunctions.h"
#include "game/items/AvailableItems.h"
#include "game/items/GameHelpers.h"
#include "game/resources/Resources.h"

#include <algorithm>

namespace Plix {

namespace {

// Where the machine's mouth takes (and refuses) dropped items.
const float kMouthX = 138.0f;
const float kMouthY = 78.0f;
// The eye cels' place in the machine's picture.
const int kEyesX = 26;
const int kEyesY = 58;

} // namespace

RezeriTron::RezeriTron(Board* board)
    : mBoard(board), mProgress(0), mPauseTicks(0), mSoundStarted(false), mEyeFrame(16), mEyeTarget(16), mAngerTicks(0),
      mExpression(REZERITRON_NORMAL), mGroundY(0), mEyes(new ImageInfo(IMAGE_REZERITRONEYES, kEyesX, kEyesY, 5))
{
    mId = "rezeritron";
}

RezeriTron::~RezeriTron() {}

void RezeriTron::SetBelt(ConveyorBelt* belt)
{
    mBelt = SmartPtr<ConveyorBelt>(belt);
    mExitPath.Clear();
    if (belt == nullptr)
        return;
    PointPath& path = belt->GetPath();
    // split is the index where the belt's second curve starts, capped at the number of points.
    int split = std::min(path.GetFirstPointOfCurve(1), static_cast<int>(path.mPoints.size()));
    // The points inside the machine, all but the last; the belt starts there.
    if (split > 1)
        mExitPath.mPoints.assign(path.mPoints.begin(), path.mPoints.begin() + (split - 1));
    // The first split points are removed from the belt, and the curve starts are shifted down by
    // split, with 0 as the floor: with split 5, starts 0, 5 and 12 become 0, 0 and 7.
    path.mPoints.erase(path.mPoints.begin(), path.mPoints.begin() + split);
    for (int& start : path.mCurveStarts)
        start = std::max(start - split, 0);
    belt->SetRezeriTron(this);
}

void RezeriTron::SetPos(int x, int y)
{
    Station::SetPos(x, y);
    // The ground line keeps the belt's fixed offset from the machine's position.
    mGroundY = y - ConveyorBelt::ORIG_Y + ConveyorBelt::GROUND_Y;
}

void RezeriTron::SetImage(Image* image)
{
    mImage.reset(image);
}

void RezeriTron::AddNextItem(Item* item)
{
    if (item == nullptr)
        return;
    mNextItems.push_back(SmartPtr<Item>(item));
    // Clearing the pause lets the queued item come out at the next cycle start.
    mPauseTicks = 0;
}

void RezeriTron::AddAnger(int ticks)
{
    // The longer of the current and the new anger is kept, and the eyes head for frame 0.
    mAngerTicks = std::max(mAngerTicks, ticks);
    mEyeTarget = 0;
    mExpression = REZERITRON_ANGRY;
}

void RezeriTron::SetExpression(RezeriTronExpr expr, bool now)
{
    // Eye targets: normal 16, third 40, angry 0. DrawEyes shows frame / 4, so normal is cel 4.
    int frame = expr == REZERITRON_NORMAL ? 16 : expr == REZERITRON_THIRD ? 40 : 0;
    mEyeTarget = frame;
    if (now)
        mEyeFrame = frame;
    mExpression = expr;
}

void RezeriTron::Update()
{
    Station::Update();
    // When the anger count reaches zero, the face goes back to normal; a count already at zero is
    // left alone.
    if (mAngerTicks > 0 && --mAngerTicks == 0) {
        mEyeTarget = 16;
        mExpression = REZERITRON_NORMAL;
    }
    // The eyes move one frame per update, so going from angry back to normal (0 to 16) takes 16
    // updates.
    if (mEyeFrame < mEyeTarget)
        ++mEyeFrame;
    else if (mEyeFrame > mEyeTarget)
        --mEyeFrame;

    if (mBelt.get() == nullptr)
        return;
    if (mProgress == 0) {
        if (mPauseTicks > 0) {
            --mPauseTicks;
            return;
        }
        if (!mBelt->HasRoomAtStart())
            return;
        // If nothing is made, this cycle still runs to its end empty, and the pause that
        // GenerateItem sets is waited out before the next one.
        GenerateItem();
    }
    mProgress += mBelt->mSpeed;
    if (mProgress >= static_cast<float>(ConveyorBelt::BELT_SPACING)) {
        // A cycle that made nothing ends without an item.
        if (mCurItem.get() != nullptr)
            mBelt->AddItemToStart(mCurItem.get());
        mCurItem = SmartPtr<Item>();
        mProgress = 0;
        return;
    }
    if (mCurItem.get() != nullptr) {
        mCurItem->Update();
        int n = static_cast<int>(mExitPath.mPoints.size());
        // Progress is mapped to a point index: with 10 points, a spacing of 100 and progress 45,
        // the item sits at point 4.
        PlixVector2 p = mExitPath.GetPoint(
            static_cast<int>(mProgress * static_cast<float>(n) / static_cast<float>(ConveyorBelt::BELT_SPACING)));
        mCurItem->SetPos(p.x, p.y);
    }
}

void RezeriTron::MakeItem(ItemType type)
{
    mCurItem = SmartPtr<Item>(new Item(type));
}

void RezeriTron::GenerateItem()
{
    if (!mNextItems.empty()) {
        // Queued items come out first, oldest first.
        mCurItem = mNextItems.front();
        mNextItems.pop_front();
    } else if (mBoard == nullptr || !mBoard->IsTutorial2Active()) {
        GenerateItemFromCustomers();
    }
    if (mCurItem.get() == nullptr) {
        // With nothing to make, the machine waits BELT_SPACING ticks before trying again.
        mPauseTicks = ConveyorBelt::BELT_SPACING;
        return;
    }
    mCurItem->SetOwnerId("belt", "");
    // The conveyor sound starts with the first item made and is never started again.
    if (!mSoundStarted) {
        PlaySound(SOUND_CONVEYOR);
        mSoundStarted = true;
    }
}

bool RezeriTron::CheckForPriorityItem(AvailableItems& items)
{
    // In the order menu, shirt, dog biscuit, the first type that is needed and not already on the
    // belt is made. Without a belt, every needed type counts as not on it.
    for (ItemType type : {IT_Menu, IT_Shirt, IT_DogBiscuit}) {
        if (items.IsItemNeeded(type) && (mBelt.get() == nullptr || !mBelt->HasType(type))) {
            MakeItem(type);
            return true;
        }
    }
    return false;
}

void RezeriTron::GenerateItemFromCustomers()
{
    if (mBoard == nullptr)
        return;
    AvailableItems items(mBoard);
    mBoard->GetAvailableItems(items, true);

    // Counts the seated customers whose order cannot be filled from the items available.
    int unfillable = 0;
    for (CustomerSlot& slot : mBoard->mCustomerSlots) {
        Customer* customer = slot.mCustomer.get();
        if (customer != nullptr && !customer->IsAbleToFillOrderFromAvailableItems(items))
            ++unfillable;
    }
    if (CheckForPriorityItem(items))
        return;

    ItemType type = IT_None;
    bool chosen = false;
    // Three or more such customers always get the needed item. One or two get it 65 times in 100,
    // since Rand() % 100 takes 65 of its 100 values from 0 to 64.
    if (unfillable >= 3 || (unfillable >= 1 && Rand() % 100 <= 64)) {
        type = items.GetNeededItem();
        chosen = true;
    } else {
        bool lookedAtAny = false;
        // Waiting customers are counted up to three, and priority items are checked again after
        // the first of them.
        for (SmartPtr<Customer>& customer : mBoard->mCustomersToCome) {
            if (unfillable >= 3)
                break;
            if (!customer->IsAbleToFillOrderFromAvailableItems(items))
                ++unfillable;
            if (!lookedAtAny) {
                lookedAtAny = true;
                if (CheckForPriorityItem(items))
                    return;
            }
        }
        if (!lookedAtAny && !mBoard->mCustomersToCome.empty()) {
            mBoard->mCustomersToCome.front()->IsAbleToFillOrderFromAvailableItems(items);
            if (CheckForPriorityItem(items))
                return;
        }
    }
    // Both paths end with the needed item; the pass over waiting customers can only return early
    // with a priority item.
    if (!chosen)
        type = items.GetNeededItem();
    // IT_None leaves no item, which GenerateItem turns into a pause.
    if (type != IT_None)
        MakeItem(type);
}

void RezeriTron::GetAvailableItems(AvailableItems& items)
{
    // The item in the mouth is reported as available along with the rest.
    if (mCurItem.get() != nullptr)
        items.AddItem(mCurItem.get(), IT_None, nullptr);
}

bool RezeriTron::CheckDrop(Item* item, float& dist)
{
    if (item == nullptr)
        return false;
    float d = DistSquared(kMouthX, kMouthY, item->mPos.x, item->mPos.y);
    // Only a drop within 50 units of the mouth (2500 squared) is a candidate.
    if (d >= 2500.0f)
        return false;
    dist = d;
    return true;
}

void RezeriTron::DrawEyes(Graphics* g)
{
    // Frame 16 shows cel 4; frame 40 would be cel 10, so it is capped to the last cel when the
    // image has fewer.
    if (mEyes.get() != nullptr && mEyes->mImage != nullptr)
        mEyes->DrawCel(g, std::min(std::max(mEyeFrame / 4, 0), mEyes->mNumCels - 1));
}

void RezeriTron::DrawStaticBackground(Graphics* g)
{
    // A picture from the layout replaces the whole drawn machine, eyes included.
    if (mImage) {
        g->DrawImage(mImage.get(), mX, mY);
        return;
    }
    DrawShadow(g, IMAGE_REZERITRON_SHADOW, 0, 220, 0);
    if (IMAGE_REZERITRON_LEFT != nullptr)
        g->DrawImage(IMAGE_REZERITRON_LEFT, 0, 0);
    if (IMAGE_REZERITRON_RIGHT != nullptr)
        g->DrawImage(IMAGE_REZERITRON_RIGHT, 227, 149);
    DrawEyes(g);
}

void RezeriTron::DrawItems(Graphics* g)
{
    // The item in the mouth hides under the pause veil of a running level,
    // as the belt's items do.
    if (mCurItem.get() != nullptr && !BoardIsPausedAndPlaying())
        mCurItem->Draw(g);
}

void RezeriTron::Draw(Graphics* g)
{
    // The static background is drawn only when flagged, and the flag is then cleared.
    if (mRedrawStatic) {
        DrawStaticBackground(g);
        mRedrawStatic = false;
    }
    // Frames 16 to 19 all show cel 4, the normal eyes, which the static background already holds;
    // other frames are drawn on top.
    if (!mImage && (mEyeFrame < 16 || mEyeFrame > 19))
        DrawEyes(g);
    DrawItems(g);
}

void RezeriTron::DebugClearItems()
{
    // Pause and belt are left as they are, so the next update starts a fresh cycle.
    mCurItem = SmartPtr<Item>();
    mNextItems.clear();
    mProgress = 0;
}

} // namespace Plix
