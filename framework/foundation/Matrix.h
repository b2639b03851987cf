// 3x3 float matrix and its 2D affine-transform form.
#pragma once

#include "framework/foundation/Vector.h"

namespace Plix {

// m[row][column]. A 2D point (x, y) maps to
// (m[0][0] x + m[0][1] y + m[0][2], m[1][0] x + m[1][1] y + m[1][2]);
// the last row is not used for points (no perspective divide).
class PlixMatrix3 {
public:
    float m[3][3];

    // Leaves the values undefined, like a plain array.
    PlixMatrix3() {}

    void ZeroMatrix();
    void LoadIdentity();

    PlixVector2 operator*(const PlixVector2& v) const;
    PlixVector3 operator*(const PlixVector3& v) const;
    PlixMatrix3 operator*(const PlixMatrix3& other) const;
    const PlixMatrix3& operator*=(const PlixMatrix3& other);
};

// Each operation builds an elementary matrix E and replaces the matrix M by
// E x M, so the new step acts on points after the existing transform.
class PlixTransform2D : public PlixMatrix3 {
public:
    PlixTransform2D() { LoadIdentity(); }
    // Identity when true; values left undefined when false.
    explicit PlixTransform2D(bool loadIdentity)
    {
        if (loadIdentity)
            LoadIdentity();
    }
    PlixTransform2D(const PlixMatrix3& theMatrix) : PlixMatrix3(theMatrix) {}

    const PlixTransform2D& operator=(const PlixMatrix3& theMatrix)
    {
        PlixMatrix3::operator=(theMatrix);
        return *this;
    }

    void Translate(float tx, float ty);
    void RotateRad(float rot);
    void RotateDeg(float rot);
    void Scale(float sx, float sy);
};

} // namespace Plix
