/*
 * Row-major 3x3 products plus the 2D transform builders. Each builder goes through PreMultiply, so
 * each call is applied to points after the transform built so far. Translate(5, 0) followed by
 * Scale(2, 2) sends (1, 0) first to (6, 0) and then to (12, 0).
 */
#include "framework/foundation/Matrix.h"

#include <cmath>

namespace Plix {

void PlixMatrix3::ZeroMatrix()
{
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            m[i][j] = 0;
}

void PlixMatrix3::LoadIdentity()
{
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            m[i][j] = (i == j) ? 1.0f : 0.0f;
}

PlixVector2 PlixMatrix3::operator*(const PlixVector2& v) const
{
    // The point is treated as (x, y, 1): the third column adds the translation and the third row
    // is ignored.
    return PlixVector2(m[0][0] * v.x + m[0][1] * v.y + m[0][2], m[1][0] * v.x + m[1][1] * v.y + m[1][2]);
}

PlixVector3 PlixMatrix3::operator*(const PlixVector3& v) const
{
    return PlixVector3(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                       m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z);
}

PlixMatrix3 PlixMatrix3::operator*(const PlixMatrix3& other) const
{
    PlixMatrix3 result;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            float sum = 0;
            // result[i][j] is the sum over k of m[i][k] * other.m[k][j], row of this times column
            // of other.
            for (int k = 0; k < 3; k++)
                sum += m[i][k] * other.m[k][j];
            result.m[i][j] = sum;
        }
    return result;
}

const PlixMatrix3& PlixMatrix3::operator*=(const PlixMatrix3& other)
{
    *this = *this * other;
    return *this;
}

// Replaces the matrix by E x M (the new step acts after the existing ones),
// E having the given top two rows and (0, 0, 1) as its last.
static void PreMultiply(PlixMatrix3& matrix, float e00, float e01, float e02, float e10, float e11, float e12)
{
    PlixMatrix3 e;
    e.LoadIdentity();
    e.m[0][0] = e00;
    e.m[0][1] = e01;
    e.m[0][2] = e02;
    e.m[1][0] = e10;
    e.m[1][1] = e11;
    e.m[1][2] = e12;
    matrix = e * matrix;
}

void PlixTransform2D::Translate(float tx, float ty)
{
    PreMultiply(*this, 1, 0, tx, 0, 1, ty);
}

void PlixTransform2D::RotateRad(float rot)
{
    float c = cosf(rot);
    float s = sinf(rot);
    // With these rows (1, 0) goes to (cos, -sin): RotateRad of pi/2 sends (1, 0) to about (0, -1).
    PreMultiply(*this, c, s, 0, -s, c, 0);
}

void PlixTransform2D::RotateDeg(float rot)
{
    // Degrees to radians with a float pi: 90 becomes about 1.5708.
    RotateRad(3.1415927f * rot / 180.0f);
}

void PlixTransform2D::Scale(float sx, float sy)
{
    // Scales about the origin of the transform so far: Scale(2, 3) sends (1, 1) to (2, 3).
    PreMultiply(*this, sx, 0, 0, 0, sy, 0);
}

} // namespace Plix
