// Point template (used with int and double).
#pragma once

namespace Plix {

// Two-coordinate value whose members default to zero; it compares equal only when both coordinates
// match, and adds or subtracts coordinate by coordinate into a new point.
template <class T> class TPoint {
public:
    T mX;
    T mY;

    TPoint() : mX(0), mY(0) {}
    TPoint(T x, T y) : mX(x), mY(y) {}

    bool operator==(const TPoint<T>& p) const { return mX == p.mX && mY == p.mY; }
    bool operator!=(const TPoint<T>& p) const { return !(*this == p); }
    TPoint<T> operator+(const TPoint<T>& p) const { return TPoint<T>(mX + p.mX, mY + p.mY); }
    TPoint<T> operator-(const TPoint<T>& p) const { return TPoint<T>(mX - p.mX, mY - p.mY); }
};

} // namespace Plix
