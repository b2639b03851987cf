/*
 * Plays one image's cels at a fixed spot, run after run with random pauses between. InitImage
 * stores the image and its cel count, and InitAnimInfo must come after it because it builds the
 * timing in a new AnimInfo sized by that count. Update is called once a tick: while a pause counts
 * down nothing is shown, otherwise the frame counter picks the cel until the run's total time ends
 * and the next pause starts. Draw shows the current cel only when it lies inside the image.
 */
#include "game/screens/AnimHelper.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <strings.h>

#include "framework/foundation/Common.h"
#include "framework/graphics/AnimInfo.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"

namespace Plix {

AnimHelper::AnimHelper()
    : mImage(nullptr), mAnimInfo(new AnimInfo()), mCurCel(-1), mNumCels(0), mX(0), mY(0), mFrameDelay(8),
      mFrameCount(0), mPauseCountdown(0), mPauseBase(0), mPauseRange(0)
{}

AnimHelper::~AnimHelper() {}

void AnimHelper::InitImage(Image* image, int x, int y)
{
    mImage = image;
    mNumCels = image != nullptr ? image->GetNumCels() : 0;
    mX = x;
    mY = y;
}

void AnimHelper::StartPause()
{
    // A range below 1 gives exactly the base, so base 30 and range 0 always pause 30 ticks.
    mPauseCountdown = mPauseBase + (mPauseRange >= 1 ? Rand() % mPauseRange : 0);
}

void AnimHelper::InitAnimInfo(const char* desc, int pauseBase, int pauseRange, int frameDelay)
{
    mPauseBase = pauseBase;
    mPauseRange = pauseRange;
    if (frameDelay > 0)
        mFrameDelay = frameDelay;
    // A fresh AnimInfo each call keeps an earlier call's frame list from piling up.
    mAnimInfo.reset(new AnimInfo());
    mAnimInfo->mFrameDelay = mFrameDelay;
    const std::string text = desc != nullptr ? desc : "";
    if (strcasecmp(text.c_str(), "pingpong") == 0) {
        mAnimInfo->mAnimType = AnimType_PingPong;
    } else {
        mAnimInfo->mAnimType = AnimType_Once;
        if (strcasecmp(text.c_str(), "once") != 0) {
            std::stringstream pieces(text);
            std::string piece;
            int frame = 0;
            // "3:10,5" gives cel 2 with hold 10, then cel 4 with hold 0; a piece that does not
            // start with a number is skipped and takes no frame slot.
            while (std::getline(pieces, piece, ',')) {
                int cel = 0;
                int hold = 0;
                if (std::sscanf(piece.c_str(), "%d:%d", &cel, &hold) < 1)
                    continue;
                mAnimInfo->mFrameMap.push_back(cel - 1);
                mAnimInfo->SetPerFrameDelay(frame++, hold);
            }
        }
    }
    mAnimInfo->Compute(mNumCels);
    StartPause();
    mFrameCount = 0;
    // When a pause has just begun, the first tick shows nothing rather than cel 0.
    mCurCel = mPauseCountdown > 0 ? -1 : mAnimInfo->GetCel(0);
}

bool AnimHelper::Update()
{
    const int before = mCurCel;
    if (mPauseCountdown > 0) {
        --mPauseCountdown;
        mCurCel = -1;
        // True only on the tick the pause hides a cel that was showing.
        return before != mCurCel;
    }
    ++mFrameCount;
    // A run that ends starts the next pause, or else goes straight back to its first cel.
    if (mFrameCount >= mAnimInfo->mTotalAnimTime) {
        mFrameCount = 0;
        StartPause();
        mCurCel = mPauseCountdown > 0 ? -1 : mAnimInfo->GetCel(0);
    } else {
        mCurCel = mAnimInfo->GetCel(mFrameCount);
    }
    return before != mCurCel;
}

void AnimHelper::Draw(Graphics* g)
{
    if (mImage != nullptr && mCurCel >= 0 && mCurCel < mNumCels)
        g->DrawImageCel(mImage, mX, mY, mCurCel);
}

} // namespace Plix
