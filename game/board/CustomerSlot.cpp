/*
 * Each slot holds at most one customer. AddCustomer fills it from the caller or from the front of
 * the board's queue of customers to come. Update counts unfinished customers as waiting and, once
 * a customer is flagged for removal, detaches it and charges the board for any order left
 * incomplete. SetClosedTime closes the slot: a cone drops in over 30 ticks and blinks in its last
 * 200, and the board is told when the slot frees. On sliding levels, an add at any slot but the
 * first shifts the line right and refills slot 0.
 */
#include "game/board/CustomerSlot.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/board/Board.h"
#include "game/effects/Particle.h"
#include "game/effects/ParticleMgr.h"
#include "game/effects/SoundMgr.h"
#include "game/items/GameHelpers.h"
#include "game/players/FlipwickProfile.h"
#include "game/resources/Resources.h"

#include <algorithm>

namespace Plix {

int CustomerSlot::mWaitMin = 300;

CustomerSlot::CustomerSlot()
    : mBoard(nullptr), mX(0), mY(0), mIndex(0), mEmptyTicks(0), mClosedTime(0), mClosedTicks(0)
{}

void CustomerSlot::Init(Board* board, int index, int x, int y)
{
    mBoard = board;
    mIndex = index;
    mX = x;
    mY = y;
    mCustomer = SmartPtr<Customer>();
    mEmptyTicks = mClosedTime = mClosedTicks = 0;
}

void CustomerSlot::AddCustomer(Customer* customer)
{
    // An occupied slot or one without a board takes no one.
    if (mCustomer.get() || mBoard == nullptr)
        return;
    SmartPtr<Customer> keep(customer);
    // With no customer given, the queue must be non-empty and the board must allow another
    // arrival.
    if (customer == nullptr && (mBoard->mCustomersToCome.empty() || !mBoard->AllowAddCustomer()))
        return;
    // In sliding mode customers enter only at slot 0: the line shifts right, then the add re-runs
    // on slot 0, which takes the branch below because its index is 0.
    if (mBoard->mLevelSettings->mSlideCustomersRight && mIndex != 0) {
        SlideCustomersOver();
        if (!mBoard->mCustomerSlots.empty())
            mBoard->mCustomerSlots[0].AddCustomer(nullptr);
        return;
    }
    // The queue is popped only after every refusal check, so a refused add leaves it unchanged.
    if (!keep.get()) {
        keep = mBoard->mCustomersToCome.front();
        mBoard->mCustomersToCome.pop_front();
    }
    mCustomer = keep;
    keep->SetPos(mX, mY);
    mBoard->AddCustomer(keep.get());
}

void CustomerSlot::MoveCustomerHere(Customer* customer)
{
    if (customer == nullptr)
        return;
    // This only takes the customer; the slot it came from must clear its own pointer, as
    // SlideCustomersOver does.
    mCustomer = SmartPtr<Customer>(customer);
    customer->MoveTo(mX, mY);
}

void CustomerSlot::SlideCustomersOver()
{
    if (mBoard == nullptr)
        return;
    std::vector<CustomerSlot>& slots = mBoard->mCustomerSlots;
    // j is the first empty slot left of this one, or this slot when all are full. E.g. index 3
    // with slot 1 empty gives j = 1: slot 0's customer moves to 1 and slot 0 empties.
    int j = mIndex;
    for (int k = 0; k < mIndex; ++k) {
        if (slots[static_cast<size_t>(k)].IsEmpty()) {
            j = k;
            break;
        }
    }
    // Walking down from j moves each customer into a slot already vacated; slot 0 always ends
    // empty.
    for (int k = j; k >= 1; --k) {
        CustomerSlot& to = slots[static_cast<size_t>(k)];
        CustomerSlot& from = slots[static_cast<size_t>(k - 1)];
        to.MoveCustomerHere(from.mCustomer.get());
        from.mCustomer = SmartPtr<Customer>();
    }
}

void CustomerSlot::Update()
{
    if (mBoard == nullptr)
        return;
    // 1.
    if (mClosedTime > 0 && (IsEmpty() || mClosedTicks < 30)) {
        ++mClosedTicks;
        if (mClosedTicks > mClosedTime) {
            mClosedTime = mClosedTicks = 0;
            mBoard->NotifyCustomerSlotFree();
        }
    }
    if (mClosedTime > 0 && IsEmpty()) {
        ++mEmptyTicks;
        return;
    }
    if (mCustomer.get()) {
        // 2.
        if (!mCustomer->mRemove) {
            if (!mCustomer->mComplete)
                ++mBoard->mCustomersWaiting;
            return;
        }
        // 3.
        SmartPtr<Customer> gone = mCustomer;
        // An incomplete departure costs 200 anger and a lost customer, logs zero service in
        // adventure mode, and plays a sound.
        if (!gone->mComplete) {
            mBoard->AddAnger(200);
            ++mBoard->mCustomersLost;
            if (mBoard->mLevelSettings->mMode == GAMEMODE_ADVENTURE && mBoard->mProfile != nullptr)
                mBoard->mProfile->IncCustomerService(gone->GetImageNumForMiniDisp(), 0);
            PlaySound(SOUND_CUSTOMER_LOST);
        }
        mCustomer = SmartPtr<Customer>();
        mBoard->RemoveCustomer(gone.get());
        mEmptyTicks = 0;
        mBoard->CheckNoCustomersVisible();
        return;
    }
    // 4.
    ++mEmptyTicks;
}

void CustomerSlot::RemoveCustomer()
{
    if (!mCustomer.get())
        return;
    SmartPtr<Customer> gone = mCustomer;
    mCustomer = SmartPtr<Customer>();
    if (mBoard != nullptr)
        mBoard->RemoveCustomer(gone.get());
}

void CustomerSlot::SetClosedTime(int ticks)
{
    mClosedTime = ticks;
    mClosedTicks = 0;
    if (ticks < 1 || mBoard == nullptr)
        return;
    PlaySound(SOUND_CONE_DROP);
    mBoard->mSoundMgr->AddSoundDelay(SOUND_CONE_LAND, 15, 5);
    const int h = IMAGE_TRAFFIC_CONE != nullptr ? IMAGE_TRAFFIC_CONE->mHeight : 60;
    const float fromY = static_cast<float>(-h);
    const float toY = static_cast<float>(mY + 70 - h);
    // One particle per 5 pixels of fall, at least one. E.g. h = 60 and mY = 200 give fromY = -60,
    // toY = 210, n = 54.
    const int n = std::max(static_cast<int>((toY - fromY) / 5.0f), 1);
    for (int i = 0; i < n; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(n);
        Particle* p = new Particle(PARTICLE_CUSTOM);
        p->pos = PlixVector2(static_cast<float>(mX - 40 + Rand() % 20 - 10), fromY + f * f * (toY - fromY));
        p->color = 0xFF8800;
        p->lifetime = 20;
        p->age = -(30 * i) / n;
        mBoard->mParticleMgr->AddParticle(p);
    }
}

void CustomerSlot::ExpireCloseTime()
{
    // Cuts a closure down to its last 200 ticks, where the cone blinks; a shorter remainder stays
    // as is.
    if (mClosedTime >= 1 && mClosedTicks < mClosedTime - 200)
        mClosedTicks = mClosedTime - 200;
}

bool CustomerSlot::HasUnfinishedCustomer() const
{
    return mCustomer.get() && !mCustomer->AllComplete(0);
}

void CustomerSlot::DrawCustomer(Graphics* g)
{
    if (mClosedTicks > 0 && IMAGE_TRAFFIC_CONE != nullptr) {
        Image* cone = IMAGE_TRAFFIC_CONE;
        const int h = cone->mHeight;
        int y = mY + 70 - h;
        // During the first 30 ticks the cone drops with s = (t/30)^2; t = 15 gives s = 0.25, a
        // quarter of the way.
        if (mClosedTicks < 30) {
            const float s = (static_cast<float>(mClosedTicks) / 30.0f) * (static_cast<float>(mClosedTicks) / 30.0f);
            y = static_cast<int>((1 - s) * static_cast<float>(-h) + s * static_cast<float>(mY + 70 - h));
        }
        const int left = mClosedTime - mClosedTicks;
        // In the last 200 ticks the cone is hidden on odd 20-tick blocks: left = 170 (block 8)
        // shows, left = 150 (block 7) hides.
        const bool hidden = left < 200 && (left / 20) % 2 == 1;
        if (!hidden)
            g->DrawImage(cone, mX - 40 - cone->mWidth / 2, y);
    }
    if (mCustomer.get())
        mCustomer->Draw(g);
}

void CustomerSlot::DrawOrder(Graphics* g)
{
    if (mCustomer.get())
        mCustomer->DrawOrder(g);
}

void CustomerSlot::DrawBubbleBar(Graphics* g)
{
    if (mCustomer.get())
        mCustomer->DrawStarBar(g);
}

} // namespace Plix
