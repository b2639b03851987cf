// Axis-aligned rectangle template (used with int and double): position of the
// top-left corner and a size. The right edge is mX + mWidth, the bottom edge
// mY + mHeight.
#pragma once

namespace Plix {

template <class T> class TRect {
public:
    T mX;
    T mY;
    T mWidth;
    T mHeight;

    TRect() : mX(0), mY(0), mWidth(0), mHeight(0) {}
    TRect(T x, T y, T width, T height) : mX(x), mY(y), mWidth(width), mHeight(height) {}

    // Overlap of the two rectangles. Rectangles that only touch give a width
    // or height of 0 at the touching edge; rectangles apart give all zero.
    TRect<T> Intersection(const TRect<T>& other) const
    {
        TRect<T> r;
        if (!Overlap(mX, mWidth, other.mX, other.mWidth, r.mX, r.mWidth) ||
            !Overlap(mY, mHeight, other.mY, other.mHeight, r.mY, r.mHeight))
            return TRect<T>();
        return r;
    }

    // Smallest rectangle holding both. An empty rectangle is not special: a
    // zero rectangle at the origin still widens the result to the origin.
    TRect<T> Union(const TRect<T>& other) const
    {
        TRect<T> r;
        Span(mX, mWidth, other.mX, other.mWidth, r.mX, r.mWidth);
        Span(mY, mHeight, other.mY, other.mHeight, r.mY, r.mHeight);
        return r;
    }

    bool operator==(const TRect<T>& other) const
    {
        return mX == other.mX && mY == other.mY && mWidth == other.mWidth && mHeight == other.mHeight;
    }
    bool operator!=(const TRect<T>& other) const { return !(*this == other); }

private:
    // One axis of Intersection: from the larger start to the smaller end;
    // false when that length is negative.
    static bool Overlap(T start1, T len1, T start2, T len2, T& start, T& len)
    {
        T end1 = start1 + len1;
        T end2 = start2 + len2;
        start = start1 > start2 ? start1 : start2;
        len = (end1 < end2 ? end1 : end2) - start;
        return !(len < 0);
    }

    // One axis of Union: from the smaller start to the larger end.
    static void Span(T start1, T len1, T start2, T len2, T& start, T& len)
    {
        T end1 = start1 + len1;
        T end2 = start2 + len2;
        start = start1 < start2 ? start1 : start2;
        len = (end1 > end2 ? end1 : end2) - start;
    }
};

} // namespace Plix
