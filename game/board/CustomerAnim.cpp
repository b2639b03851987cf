/*
 * Builds and plays the cel sequences of a single customer figure that is drawn apart from the
 * Customer's own figure. Init turns an image id into the figure number (the id minus 311, which
 * GetImage adds back) and fills all six sequences. Only figure 22, which Customer::CalcAnimInfo
 * creates from id 333 as the DogBag's extra figure, gets real sequences and an offset; every other
 * figure gets a one-cel sequence. Draw asks PickCel for a cel each frame from the owning
 * Customer's public counters, so this object keeps no clock of its own.
 */
#include "game/board/CustomerAnim.h"

#include "framework/graphics/AnimInfo.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/board/Customer.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameHelpers.h"
#include "game/resources/Resources.h"

namespace Plix {

namespace {

// Parses the sequence text, sets its play type and frame delay, then runs Compute over the parsed
// frame count; the caller takes ownership by storing the result in a unique_ptr.
AnimInfo* MakeSeq(const char* text, int type, int frameDelay)
{
    AnimInfo* info = GetAnimInfoFromString(text, -1, 0, nullptr);
    info->mAnimType = type;
    info->mFrameDelay = frameDelay;
    info->Compute(static_cast<int>(info->mFrameMap.size()));
    return info;
}

} // namespace

CustomerAnim::CustomerAnim(int imageId) : mCustomerNum(0), mOffsetX(0), mOffsetY(0)
{
    Init(imageId);
}

CustomerAnim::~CustomerAnim() {}

void CustomerAnim::Init(int imageId)
{
    mCustomerNum = imageId - 311;
    if (mCustomerNum == 22) {
        // Calling Init again replaces the earlier sequences, because reset frees the old ones.
        mSeq[SEQ_ANGRY].reset(MakeSeq("1:20,2,1,2,1:500", AnimType_Loop, 8));
        mSeq[SEQ_HAPPY].reset(MakeSeq("1:40,11,12,13,14,15,14,13,12,11,12,13,14,15", AnimType_Once, 8));
        mSeq[SEQ_IDLE].reset(MakeSeq("2,3,4:20,5,6,7:100,8,9,10,11,12,13,14,15,2:100", AnimType_Loop, 8));
        mSeq[SEQ_INTRO].reset(MakeSeq("2:50,1:25,2", AnimType_Once, 8));
        mSeq[SEQ_ANGRY_TRANS].reset(MakeSeq("1", AnimType_Loop, 8));
        mSeq[SEQ_SECONDARY].reset(MakeSeq("1", AnimType_Once, 4));
        // These offsets are added to the owner's drawing position, which Customer::Draw passes in
        // with its shake already applied.
        mOffsetX = -5;
        mOffsetY = 62;
        return;
    }
    // Other figures still get every sequence, so PickCel and DrawNormalFrame can use any slot
    // without checking it.
    for (int i = 0; i < SEQ_COUNT; ++i)
        mSeq[i].reset(MakeSeq("1", AnimType_Once, 8));
    mOffsetX = 0;
    mOffsetY = 0;
}

Image* CustomerAnim::GetImage() const
{
    return GetImageById(mCustomerNum + 311);
}

int CustomerAnim::PickCel(const Customer* c) const
{
    // Only the DogBag's dog has an intro (the others' is one still cel).
    if (mCustomerNum == 22 && c->mAge < mSeq[SEQ_INTRO]->mTotalAnimTime)
        return mSeq[SEQ_INTRO]->GetCel(c->mAge);
    // While the owner reads a second order (its window from the timer's
    // start to the delay), the angry transition runs.
    if (c->mNextOrderTimer > 0 && c->mNextOrderTimer <= c->mNextOrderDelay)
        return mSeq[SEQ_ANGRY_TRANS]->GetCel(c->mNextOrderDelay - c->mNextOrderTimer);
    if (c->mHappyTimer < 1) {
        const int p = c->mAngryTimer;
        if (p >= 1 && !c->IsLeaving()) {
            // The angry counter repeats every 250 ticks: the first 100 show the secondary sequence
            // and the rest show the angry loop. For example, 370 gives phase 120, which is angry
            // cel 20.
            const int phase = p % 250;
            if (phase > 99)
                return mSeq[SEQ_ANGRY]->GetCel(phase - 100);
            return mSeq[SEQ_SECONDARY]->GetCel(p);
        }
        // An angry customer that is leaving holds cel 0.
        if (p >= 1)
            return 0;
        return mSeq[SEQ_IDLE]->GetCel(c->mAge);
    }
    if (c->mHappyDelay < 1 && c->mHappyTimer < mSeq[SEQ_HAPPY]->mTotalAnimTime)
        return mSeq[SEQ_HAPPY]->GetCel(c->mHappyTimer);
    if (c->mHappyDelay < 1)
        return 0;
    return mSeq[SEQ_IDLE]->GetCel(c->mAge);
}

void CustomerAnim::DrawNormalFrame(Graphics* g, int x, int y)
{
    Image* image = GetImage();
    if (image == nullptr)
        return;
    const int cel = mSeq[SEQ_IDLE]->GetCel(0);
    if (cel >= 0 && cel < image->GetNumCels())
        g->DrawImageCel(image, x + mOffsetX, y + mOffsetY, cel);
}

void CustomerAnim::Draw(Graphics* g, Customer* customer, int x, int y)
{
    Image* image = GetImage();
    if (image == nullptr)
        return;
    const int cel = PickCel(customer);
    // A cel outside the image's range draws nothing.
    if (cel < 0 || cel >= image->GetNumCels())
        return;
    DrawImageHilite(g, image, x + mOffsetX, y + mOffsetY, image->GetCelRect(cel), 64, customer->mHilite);
}

} // namespace Plix
