// Read access to a software image's pixels in either form (32-bit pixels or
// palette indexes with their table), and the filtered sampling shared by the
// resampling blitters (used only inside framework/graphics).
#pragma once

#include <cmath>
#include <cstdint>

#include "framework/graphics/MemoryImage.h"

namespace Plix {
namespace BlendOps {

struct SourceView {
    const uint32_t* mBits = nullptr;
    const unsigned char* mIndices = nullptr;
    const uint32_t* mTable = nullptr;
    int mWidth = 0;
    int mHeight = 0;

    // Palette-form images are read through their table and stay in that form.
    explicit SourceView(MemoryImage* image) : mWidth(image->mWidth), mHeight(image->mHeight)
    {
        if (!image->mBits && image->mColorTable && image->mColorIndices) {
            mIndices = image->mColorIndices;
            mTable = image->mColorTable;
        } else {
            mBits = image->GetBits();
        }
    }

    bool IsPalette() const { return mBits == nullptr; }

    inline uint32_t At(int x, int y) const
    {
        size_t i = static_cast<size_t>(y) * static_cast<size_t>(mWidth) + static_cast<size_t>(x);
        return mBits ? mBits[i] : mTable[mIndices[i]];
    }
};

// Marks the source drawn; the software image to read, or null when the
// source is none or the draw mode is neither normal (0) nor additive (1).
inline MemoryImage* ResamplingSource(Image* source, int drawMode)
{
    if (!source)
        return nullptr;
    source->mDrawn = true;
    if (drawMode != 0 && drawMode != 1)
        return nullptr;
    return dynamic_cast<MemoryImage*>(source);
}

// The sampling window: pixels inside [mLeft, mRight) x [mTop, mBottom).
// Neighbours outside are either clamped to the edge (stretching) or count as
// transparent (rotation and transforms, which gives soft edges).
struct SampleBounds {
    int mLeft, mTop, mRight, mBottom;
    bool mClampEdges;
};

// The window of srcRect inside the source image.
inline SampleBounds SourceBounds(const TRect<int>& srcRect, const MemoryImage* src, bool clampEdges)
{
    TRect<int> r = srcRect.Intersection(TRect<int>(0, 0, src->mWidth, src->mHeight));
    SampleBounds b;
    b.mLeft = r.mX;
    b.mTop = r.mY;
    b.mRight = r.mX + r.mWidth;
    b.mBottom = r.mY + r.mHeight;
    b.mClampEdges = clampEdges;
    return b;
}

// Bilinear sample of straight-alpha pixels at the continuous position (u, v)
// in pixel units (pixel i covers [i, i + 1)). Colours are weighted by their
// alphas, so transparent neighbours do not darken the result. A position on a
// pixel centre returns that pixel exactly.
inline uint32_t SampleBilinear(const SourceView& view, double u, double v, const SampleBounds& b)
{
    double fu = u - 0.5, fv = v - 0.5;
    // Far-off or undefined positions (a degenerate transform) sample nothing.
    if (!(fu > -1e9 && fu < 1e9 && fv > -1e9 && fv < 1e9))
        return 0;
    // Positions within rounding noise of a pixel centre (rotations by right
    // angles, identity matrices) take that pixel exactly.
    double roundU = std::round(fu), roundV = std::round(fv);
    if (std::fabs(fu - roundU) < 1e-7)
        fu = roundU;
    if (std::fabs(fv - roundV) < 1e-7)
        fv = roundV;
    double flU = std::floor(fu), flV = std::floor(fv);
    int x0 = static_cast<int>(flU), y0 = static_cast<int>(flV);
    uint32_t fx = static_cast<uint32_t>((fu - flU) * 256.0);
    uint32_t fy = static_cast<uint32_t>((fv - flV) * 256.0);
    if (fx > 255)
        fx = 255;
    if (fy > 255)
        fy = 255;

    uint32_t weights[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy, fx * fy};
    int xs[4] = {x0, x0 + 1, x0, x0 + 1};
    int ys[4] = {y0, y0, y0 + 1, y0 + 1};
    uint64_t sumA = 0, sumR = 0, sumG = 0, sumB = 0;
    for (int i = 0; i < 4; ++i) {
        if (weights[i] == 0)
            continue;
        int x = xs[i], y = ys[i];
        if (b.mClampEdges) {
            x = x < b.mLeft ? b.mLeft : (x >= b.mRight ? b.mRight - 1 : x);
            y = y < b.mTop ? b.mTop : (y >= b.mBottom ? b.mBottom - 1 : y);
        } else if (x < b.mLeft || x >= b.mRight || y < b.mTop || y >= b.mBottom) {
            continue;
        }
        uint32_t p = view.At(x, y);
        uint64_t wa = static_cast<uint64_t>(weights[i]) * (p >> 24);
        if (wa == 0)
            continue;
        sumA += wa;
        sumR += wa * ((p >> 16) & 0xFF);
        sumG += wa * ((p >> 8) & 0xFF);
        sumB += wa * (p & 0xFF);
    }
    uint32_t a = static_cast<uint32_t>((sumA + 32768) >> 16);
    if (a == 0)
        return 0;
    uint64_t half = sumA / 2;
    uint32_t r = static_cast<uint32_t>((sumR + half) / sumA);
    uint32_t g = static_cast<uint32_t>((sumG + half) / sumA);
    uint32_t bl = static_cast<uint32_t>((sumB + half) / sumA);
    return (a << 24) | (r << 16) | (g << 8) | bl;
}

// Nearest sample at (u, v); transparent outside the window.
inline uint32_t SampleNearest(const SourceView& view, double u, double v, const SampleBounds& b)
{
    if (!(u > -1e9 && u < 1e9 && v > -1e9 && v < 1e9))
        return 0;
    double flU = std::floor(u + 1e-7), flV = std::floor(v + 1e-7);
    if (flU < b.mLeft || flV < b.mTop || flU >= b.mRight || flV >= b.mBottom)
        return 0;
    return view.At(static_cast<int>(flU), static_cast<int>(flV));
}

} // namespace BlendOps
} // namespace Plix
