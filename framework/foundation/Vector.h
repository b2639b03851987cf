// Two- and three-component float vectors and the point helpers used by the
// splines and the game's movement code.
#pragma once

namespace Plix {

class PlixVector2 {
public:
    float x;
    float y;

    PlixVector2() : x(0), y(0) {}
    PlixVector2(float theX, float theY) : x(theX), y(theY) {}

    PlixVector2 operator+(const PlixVector2& v) const { return PlixVector2(x + v.x, y + v.y); }
    PlixVector2 operator-(const PlixVector2& v) const { return PlixVector2(x - v.x, y - v.y); }
    PlixVector2 operator*(float f) const { return PlixVector2(x * f, y * f); }
    PlixVector2 operator/(float f) const { return PlixVector2(x / f, y / f); }
    PlixVector2& operator+=(const PlixVector2& v)
    {
        x += v.x;
        y += v.y;
        return *this;
    }
    PlixVector2& operator-=(const PlixVector2& v)
    {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    bool operator==(const PlixVector2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const PlixVector2& v) const { return !(*this == v); }

    // this + (other - this) * t
    PlixVector2 LinearCombine(const PlixVector2& other, float t) const
    {
        return PlixVector2(x + (other.x - x) * t, y + (other.y - y) * t);
    }

    // LinearCombine with t clamped to [0, 1].
    PlixVector2 ConvexCombine(const PlixVector2& other, float t) const
    {
        if (t < 0)
            t = 0;
        else if (t > 1)
            t = 1;
        return LinearCombine(other, t);
    }
};

class PlixVector3 {
public:
    float x;
    float y;
    float z;

    PlixVector3() : x(0), y(0), z(0) {}
    PlixVector3(float theX, float theY, float theZ) : x(theX), y(theY), z(theZ) {}
};

// Squared distance between (x1, y1) and (x2, y2).
inline float DistSquared(float x1, float y1, float x2, float y2)
{
    float dx = x2 - x1;
    float dy = y2 - y1;
    return dx * dx + dy * dy;
}

} // namespace Plix
