#include "game/effects/ImageInfo.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/WidgetHelpers.h"

namespace Plix {

ImageInfo::ImageInfo(Image* image, int x, int y, int numCels, int loopStart, int loopEnd, bool flag)
    : mImage(image), mX(x), mY(y), mNumCels(numCels), mLoopStart(loopStart), mLoopEnd(loopEnd), mCelsPerSecond(60),
      mHideTail(0), mFlag(flag), mAlignToEnd(false)
{
    if (mImage && numCels >= 1)
        mImage->mNumRows = numCels;
    if (mLoopStart != -1 && mLoopEnd == -1)
        mLoopEnd = mNumCels;
    if (mLoopEnd <= mLoopStart) {
        mLoopStart = -1;
        mLoopEnd = -1;
    }
}

int ImageInfo::GetFractionCel(float fraction) const
{
    int cel = static_cast<int>(mNumCels * fraction);
    if (cel > mNumCels - 1)
        cel = mNumCels - 1;
    return cel >= 0 && cel < mNumCels ? cel : -1;
}

int ImageInfo::GetAnimCel(int t, int span) const
{
    if (span <= 0 || mNumCels <= 0)
        return -1;
    int cel;
    if (mLoopStart == -1 || span < mNumCels) {
        if (mHideTail > 0 && t >= span - mHideTail)
            return -1;
        if (!mAlignToEnd)
            cel = static_cast<int>(static_cast<long long>(mNumCels) * t / span);
        else
            cel = mNumCels - 1 - (span * mCelsPerSecond / 100 - t * mCelsPerSecond / 100);
        return cel >= 0 && cel < mNumCels ? cel : -1;
    }
    const int n = t * mCelsPerSecond / 100;
    const int end = span * mCelsPerSecond / 100;
    if (n < mLoopStart)
        return n < mNumCels ? n : -1;
    const int tail = mNumCels - mLoopEnd;
    const int remaining = end - n;
    if (remaining > tail) {
        const int loopLen = mLoopEnd - mLoopStart;
        const int s = end - mLoopStart - tail;
        if (s <= 0)
            return mLoopStart;
        const int loops = (s + loopLen - 1) / loopLen;
        const int k = LinearCombine(n - mLoopStart, 0, loops * loopLen, s);
        return mLoopStart + k % loopLen;
    }
    cel = mNumCels - remaining;
    return std::min(std::max(cel, 0), mNumCels - 1);
}

void ImageInfo::Draw(Graphics* g)
{
    if (!mImage)
        return;
    if (mImage->GetNumCels() >= 2)
        g->DrawImageCel(mImage, mX, mY, 0);
    else
        g->DrawImage(mImage, mX, mY);
}

void ImageInfo::DrawCel(Graphics* g, int cel)
{
    if (mImage && cel >= 0 && cel < mNumCels)
        g->DrawImageCel(mImage, mX, mY, cel);
}

void ImageInfo::DrawAnim(Graphics* g, float fraction)
{
    DrawCel(g, GetFractionCel(fraction));
}

void ImageInfo::DrawAnim(Graphics* g, int t, int span)
{
    DrawCel(g, GetAnimCel(t, span));
}

void ImageInfo::DoUnion(TRect<int>& r) const
{
    if (!mImage)
        return;
    const TRect<int> cel(mX, mY, mImage->GetCelWidth(), mImage->GetCelHeight());
    if (r.mWidth < 0) {
        r = cel;
        return;
    }
    const int left = std::min(r.mX, cel.mX);
    const int top = std::min(r.mY, cel.mY);
    const int right = std::max(r.mX + r.mWidth, cel.mX + cel.mWidth);
    const int bottom = std::max(r.mY + r.mHeight, cel.mY + cel.mHeight);
    r = TRect<int>(left, top, right - left, bottom - top);
}

} // namespace Plix
