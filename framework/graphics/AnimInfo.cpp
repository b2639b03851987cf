/*
 * Turns an image's animation attributes into timing: Compute fixes the cel count, builds the
 * ping-pong frame map, fills the per-frame delays and sums one pass, and GetCel then maps a tick
 * time to a cel. Compute must run before GetCel.
 */
#include "framework/graphics/AnimInfo.h"

#include <cstddef>

namespace Plix {

AnimInfo::AnimInfo() : mAnimType(AnimType_None), mFrameDelay(1), mNumCels(1), mTotalAnimTime(0) {}

void AnimInfo::SetPerFrameDelay(int frame, int delay)
{
    if (frame < 0)
        return;
    // New entries are 0; Compute later replaces any delay below 1 with mFrameDelay.
    if (static_cast<int>(mPerFrameDelay.size()) <= frame)
        mPerFrameDelay.resize(static_cast<size_t>(frame) + 1, 0);
    mPerFrameDelay[static_cast<size_t>(frame)] = delay;
}

void AnimInfo::Compute(int numCels, int beginFrameTime, int endFrameTime)
{
    mNumCels = numCels < 1 ? 1 : numCels;
    if (mFrameDelay < 1)
        mFrameDelay = 1;

    // Ping-pong runs forward then back, repeating neither end.
    if (mAnimType == AnimType_PingPong && mNumCels >= 2) {
        // Example: 4 cels give the map 0,1,2,3,2,1, so mNumCels becomes 6 frames.
        mFrameMap.clear();
        for (int i = 0; i < mNumCels; ++i)
            mFrameMap.push_back(i);
        for (int i = mNumCels - 2; i >= 1; --i)
            mFrameMap.push_back(i);
    }
    if (!mFrameMap.empty())
        mNumCels = static_cast<int>(mFrameMap.size());

    if (beginFrameTime > 0)
        SetPerFrameDelay(0, beginFrameTime);
    // This is the last frame after the map is applied; in ping-pong that frame shows cel 1.
    if (endFrameTime > 0)
        SetPerFrameDelay(mNumCels - 1, endFrameTime);

    if (!mPerFrameDelay.empty()) {
        // Trims or pads the delays to exactly one per frame.
        mPerFrameDelay.resize(static_cast<size_t>(mNumCels), 0);
        mTotalAnimTime = 0;
        for (int& delay : mPerFrameDelay) {
            if (delay < 1)
                delay = mFrameDelay;
            mTotalAnimTime += delay;
        }
    } else {
        mTotalAnimTime = mFrameDelay * mNumCels;
    }

    if (!mFrameMap.empty())
        mFrameMap.resize(static_cast<size_t>(mNumCels), 0);
}

int AnimInfo::GetPerFrameCel(int time) const
{
    int sum = 0;
    for (size_t i = 0; i < mPerFrameDelay.size(); ++i) {
        sum += mPerFrameDelay[i];
        if (sum > time)
            return static_cast<int>(i);
    }
    return mNumCels - 1;
}

int AnimInfo::GetCel(int time) const
{
    // A one-shot animation holds its final cel once a pass has ended.
    if (mAnimType == AnimType_Once && time >= mTotalAnimTime) {
        if (!mFrameMap.empty())
            return mFrameMap.back();
        return mNumCels - 1;
    }
    // A zero total (an animation never computed) would divide by zero: show cel 0's frame.
    int t = mTotalAnimTime > 0 ? time % mTotalAnimTime : 0;

    int frame;
    if (mPerFrameDelay.empty()) {
        int delay = mFrameDelay > 0 ? mFrameDelay : 1;
        int cels = mNumCels > 0 ? mNumCels : 1;
        // Example: delay 3 and 4 cels at t = 7 give frame 2.
        frame = (t / delay) % cels;
    } else {
        frame = mNumCels - 1;
        // Example: delays 2,5 at t = 4 give 2 after frame 0, then -3 at frame 1, so the result is
        // frame 1.
        for (size_t i = 0; i < mPerFrameDelay.size(); ++i) {
            t -= mPerFrameDelay[i];
            if (t < 0) {
                frame = static_cast<int>(i);
                break;
            }
        }
    }

    if (!mFrameMap.empty() && frame >= 0 && frame < static_cast<int>(mFrameMap.size()))
        return mFrameMap[static_cast<size_t>(frame)];
    return frame;
}

} // namespace Plix
