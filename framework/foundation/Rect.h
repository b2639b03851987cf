// Axis-aligned rectangle template (used with int and double): position of the
// top-left corner and a size. The right edge is mX + mWidth, the bottom edge
// mY + mHeight.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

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
    // Integer edges are worked out in 64 bits, so that rectangles near the
    // ends of the int range cannot overflow; a length that does not fit back
    // is held at the type's limit.
    typedef typename std::conditional<std::is_integral<T>::value, int64_t, T>::type Wide;

    static T Narrow(Wide value)
    {
        if (std::is_integral<T>::value) {
            if (value > static_cast<Wide>(std::numeric_limits<T>::max()))
                return std::numeric_limits<T>::max();
            if (value < static_cast<Wide>(std::numeric_limits<T>::lowest()))
                return std::numeric_limits<T>::lowest();
        }
        return static_cast<T>(value);
    }

    // One axis of Intersection: from the larger start to the smaller end;
    // false when that length is negative.
    static bool Overlap(T start1, T len1, T start2, T len2, T& start, T& len)
    {
        Wide end1 = static_cast<Wide>(start1) + static_cast<Wide>(len1);
        Wide end2 = static_cast<Wide>(start2) + static_cast<Wide>(len2);
        start = start1 > start2 ? start1 : start2;
        Wide wideLen = (end1 < end2 ? end1 : end2) - static_cast<Wide>(start);
        len = Narrow(wideLen);
        return !(wideLen < 0);
    }

    // One axis of Union: from the smaller start to the larger end.
    static void Span(T start1, T len1, T start2, T len2, T& start, T& len)
    {
        Wide end1 = static_cast<Wide>(start1) + static_cast<Wide>(len1);
        Wide end2 = static_cast<Wide>(start2) + static_cast<Wide>(len2);
        start = start1 < start2 ? start1 : start2;
        len = Narrow((end1 > end2 ? end1 : end2) - static_cast<Wide>(start));
    }
};

} // namespace Plix
