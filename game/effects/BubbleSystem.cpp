/*
 * Keeps a list of bubbles that rise through a rectangle and are replaced at its bottom edge once
 * they leave at the top. Generate makes one bubble with a random column, speed, wobble phase and
 * grey level, and counts it as small or large. FillUp calls Generate until both counts reach the
 * wanted numbers. Update moves, wobbles and retires bubbles, then refills.
 */
#include "game/effects/BubbleSystem.h"

#include "framework/graphics/Graphics.h"
#include "game/effects/UiFunctions.h"
#include "game/resources/Resources.h"

#include <cmath>
#include <cstdlib>

namespace Plix {

namespace {

// rand() modulo n; 0 for an empty range.
int RandBelow(int n)
{
    return n > 0 ? std::rand() % n : 0;
}

} // namespace

BubbleSystem::BubbleSystem(int x, int y, int width, int height, int numSmall, int numLarge, float speedBase,
                           float speedRange, int brightBase, int brightRange)
    : mX(x), mY(y), mWidth(width), mHeight(height), mWantSmall(numSmall), mWantLarge(numLarge), mNumSmall(0),
      mNumLarge(0), mBrightBase(brightBase), mBrightRange(brightRange), mSpeedBase(speedBase), mSpeedRange(speedRange)
{
    // Spread placement fills the whole height at once, while later refills start on the bottom
    // row.
    FillUp(true);
}

void BubbleSystem::Generate(bool large, bool spread)
{
    Bubble b;
    b.mX = static_cast<float>(mX + RandBelow(mWidth));
    // Speed is minus (base plus range times a random fraction in steps of 0.001): base 0.5, range
    // 1 and a draw of 250 give -0.75 per tick.
    b.mSpeed = mSpeedRange * (-static_cast<float>(RandBelow(1000)) / 1000.0f) - mSpeedBase;
    b.mPhase = RandBelow(10000);
    b.mBrightness = mBrightBase + RandBelow(mBrightRange);
    b.mY = static_cast<float>(spread ? mY + RandBelow(mHeight) : mY + mHeight - 1);
    b.mLarge = large ? 1 : 0;
    mBubbles.push_back(b);
    if (large)
        ++mNumLarge;
    else
        ++mNumSmall;
}

void BubbleSystem::FillUp(bool spread)
{
    while (mNumSmall < mWantSmall)
        Generate(false, spread);
    while (mNumLarge < mWantLarge)
        Generate(true, spread);
}

void BubbleSystem::Update()
{
    const float kDegrees = 3.14159265f / 180.0f;
    for (auto it = mBubbles.begin(); it != mBubbles.end();) {
        it->mY += it->mSpeed;
        // Sideways drift is 0.03 times the sine of phase plus level time in degrees, so the
        // bubbles sway out of step; x is then clamped inside the rectangle.
        it->mX += 0.03f * std::sin(static_cast<float>(it->mPhase + gLevelTime) * kDegrees);
        if (it->mX < static_cast<float>(mX))
            it->mX = static_cast<float>(mX);
        if (it->mX > static_cast<float>(mX + mWidth))
            it->mX = static_cast<float>(mX + mWidth);
        if (it->mY <= static_cast<float>(mY)) {
            if (it->mLarge)
                --mNumLarge;
            else
                --mNumSmall;
            // The matching count is lowered before a bubble at or above the top edge is erased, so
            // the FillUp below replaces exactly the bubbles lost.
            it = mBubbles.erase(it);
        } else {
            ++it;
        }
    }
    FillUp(false);
}

void BubbleSystem::Draw(Graphics* g)
{
    if (mBubbles.empty())
        return;
    g->PushState();
    g->SetDrawMode(1);
    g->SetColorizeImages(true);
    for (const Bubble& b : mBubbles) {
        g->SetColor(Color(b.mBrightness, b.mBrightness, b.mBrightness, 255));
        if (g->mIs3D && IMAGE_SIMPLEBUBBLES != nullptr) {
            TRect<int> src = b.mLarge ? TRect<int>(1, 3, 2, 2) : TRect<int>(1, 1, 1, 1);
            g->DrawImageF(IMAGE_SIMPLEBUBBLES, b.mX, b.mY, src);
        } else {
            int s = b.mLarge ? 2 : 1;
            // Integer s / 2 is 0 for a small dot, so its corner sits on the bubble's position,
            // while a 2-pixel dot is centred on it.
            g->FillRect(static_cast<int>(b.mX - static_cast<float>(s / 2)),
                        static_cast<int>(b.mY - static_cast<float>(s / 2)), s, s);
        }
    }
    g->PopState();
}

void BubbleSystem::Translate(int dx, int dy)
{
    mX += dx;
    mY += dy;
    for (Bubble& b : mBubbles) {
        b.mX += static_cast<float>(dx);
        b.mY += static_cast<float>(dy);
    }
}

} // namespace Plix
