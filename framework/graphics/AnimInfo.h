// How an animated image's cels follow each other in time (in update ticks).
#pragma once

#include <vector>

namespace Plix {

enum AnimType { AnimType_None = 0, AnimType_Once = 1, AnimType_PingPong = 2, AnimType_Loop = 3 };

class AnimInfo {
public:
    int mAnimType;
    int mFrameDelay;                 // ticks per cel when no per-frame delays are given
    int mNumCels;                    // number of frames of the animation
    std::vector<int> mPerFrameDelay; // delay of each frame; empty when all use mFrameDelay
    std::vector<int> mFrameMap;      // frame number to cel number; empty when frame n shows cel n
    int mTotalAnimTime;              // length of one pass in ticks

public:
    AnimInfo();

    // Grows the per-frame delays with zeros to frame + 1 entries when needed, then stores the delay.
    void SetPerFrameDelay(int frame, int delay);
    // Settles counts, the ping-pong map, per-frame delays and the total time;
    // run once after the attributes are set.
    void Compute(int numCels, int beginFrameTime = 0, int endFrameTime = 0);

    // The first frame at which the running sum of per-frame delays exceeds time.
    int GetPerFrameCel(int time) const;
    // The cel shown at a time in ticks.
    int GetCel(int time) const;
};

} // namespace Plix
