// An image placed at a point whose cels (stacked vertically) play over a
// given time, optionally with a loop section that repeats to fill the time.
// The stations and the tip meter build their animated parts from it.
#pragma once

#include "framework/foundation/Rect.h"
#include "framework/foundation/RefCount.h"

namespace Plix {

class Graphics;
class Image;

class ImageInfo : public RefCount {
public:
    Image* mImage; // not owned
    int mX;
    int mY;
    int mNumCels;
    int mLoopStart; // -1: no loop
    int mLoopEnd;
    int mCelsPerSecond;
    int mHideTail;    // ticks at the end of the span during which nothing shows
    bool mFlag;       // kept for the owning station
    bool mAlignToEnd; // the cels run at their own speed and end with the span

    // Sets the image's cel rows to numCels. A loop start without an end
    // loops to the last cel; an end not after the start means no loop.
    ImageInfo(Image* image, int x, int y, int numCels = 1, int loopStart = -1, int loopEnd = -1, bool flag = false);

    // The cel for tick t of an animation that ends at tick span; -1 when
    // nothing is drawn (also for a span of 0 or less).
    int GetAnimCel(int t, int span) const;
    // The cel for a fraction 0 to 1 of the animation; -1 when nothing is drawn.
    int GetFractionCel(float fraction) const;

    void Draw(Graphics* g);
    void DrawCel(Graphics* g, int cel);
    void DrawAnim(Graphics* g, float fraction);
    void DrawAnim(Graphics* g, int t, int span);
    // Cel 0's rectangle at (x, y) replaces r when r's width is negative,
    // else is united with it.
    void DoUnion(TRect<int>& r) const;
};

} // namespace Plix
