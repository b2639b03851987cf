// Rising carbonation bubbles inside a rectangle (drinks on the counter and
// the drink stations).
#pragma once

#include "framework/foundation/RefCount.h"

#include <list>

namespace Plix {

class Graphics;

// One bubble, in the same coordinates as the system's rectangle; Translate shifts both together.
struct Bubble {
    float mX;
    float mY;
    float mSpeed; // negative: upward
    // 1 for a large bubble, 0 for a small one; this decides which count is lowered when the bubble
    // leaves.
    int mLarge;
    int mBrightness;
    // Degree offset into the sideways sine wobble, random from 0 to 9999.
    int mPhase;
};

class BubbleSystem : public RefCount {
public:
    BubbleSystem(int x, int y, int width, int height, int numSmall, int numLarge, float speedBase, float speedRange,
                 int brightBase, int brightRange);
    ~BubbleSystem() override {}

    virtual void Draw(Graphics* g);
    virtual void Update();
    void Translate(int dx, int dy);

    int mX;
    int mY;
    int mWidth;
    int mHeight;
    std::list<Bubble> mBubbles;
    int mWantSmall;
    int mWantLarge;
    // Live counts per kind, kept in step with the list by Generate and Update.
    int mNumSmall;
    int mNumLarge;
    int mBrightBase;
    int mBrightRange;
    float mSpeedBase;
    float mSpeedRange;

private:
    void Generate(bool large, bool spread);
    void FillUp(bool spread);
};

} // namespace Plix
