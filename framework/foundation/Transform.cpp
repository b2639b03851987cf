/*
 * Holds a 2D transform as a first translation, then either a rotation or a scale, then a second
 * translation, for as long as the steps allow. CalcMatrix builds the matrix from these parameters
 * only when they have changed. Once a step no longer fits this form, MakeComplex builds the matrix
 * one last time, and every later step is applied to the matrix directly.
 */
#include "framework/foundation/Transform.h"

namespace Plix {

Transform::Transform() : mMatrix(false)
{
    Reset();
}

void Transform::Reset()
{
    mNeedCalcMatrix = true;
    mComplex = false;
    mHaveRot = false;
    mHaveScale = false;
    mTransX1 = mTransY1 = 0;
    mTransX2 = mTransY2 = 0;
    mScaleX = mScaleY = 1;
    mRot = 0;
}

void Transform::Translate(float tx, float ty)
{
    if (mComplex) {
        mMatrix.Translate(tx, ty);
        return;
    }
    mNeedCalcMatrix = true;
    // Translations made before any rotation or scale go into the first pair, later ones into the
    // second: Scale(2, 2) followed by Translate(3, 0) gives a second translation of (3, 0).
    if (!mHaveRot && !mHaveScale) {
        mTransX1 += tx;
        mTransY1 += ty;
    } else {
        mTransX2 += tx;
        mTransY2 += ty;
    }
}

void Transform::RotateRad(float rot)
{
    if (mComplex) {
        mMatrix.RotateRad(rot);
        return;
    }
    // Rotations add up: RotateDeg(90) done twice leaves mRot at about π.
    if (!mHaveScale) {
        mNeedCalcMatrix = true;
        mHaveRot = true;
        mRot += rot;
        return;
    }
    // A rotation after a scale does not fit the parameter form.
    MakeComplex();
    mMatrix.RotateRad(rot);
}

void Transform::RotateDeg(float rot)
{
    RotateRad(3.1415927f * rot / 180.0f);
}

void Transform::Scale(float sx, float sy)
{
    if (mComplex) {
        mMatrix.Scale(sx, sy);
        return;
    }
    // The parameter form holds a scale only about the origin, without a
    // rotation, and with no negative factor except a pure horizontal mirror.
    bool simple = !mHaveRot && mTransX1 == 0 && mTransY1 == 0 && sy >= 0 && (sx >= 0 || sx * mScaleX == -1);
    // A first mirror Scale(-1, 1) on mScaleX 1 stays simple because -1 * 1 == -1. A second one
    // gives 1 and goes to the matrix.
    if (simple) {
        mNeedCalcMatrix = true;
        mHaveScale = true;
        mScaleX *= sx;
        mScaleY *= sy;
        return;
    }
    MakeComplex();
    mMatrix.Scale(sx, sy);
}

void Transform::CalcMatrix() const
{
    // Once complex, nothing sets mNeedCalcMatrix again, so the matrix built by MakeComplex is
    // never overwritten.
    if (!mNeedCalcMatrix)
        return;
    mNeedCalcMatrix = false;
    mMatrix.LoadIdentity();
    mMatrix.m[0][2] = mTransX1;
    mMatrix.m[1][2] = mTransY1;
    // A rotation and a scale never both hold in the simple form, since each sends the other to the
    // matrix. The scale can go straight onto the diagonal because it stays simple only while the
    // first translation is zero.
    if (mHaveScale) {
        mMatrix.m[0][0] = mScaleX;
        mMatrix.m[1][1] = mScaleY;
    } else if (mHaveRot) {
        mMatrix.RotateRad(mRot);
    }
    if (mTransX2 != 0 || mTransY2 != 0)
        mMatrix.Translate(mTransX2, mTransY2);
}

const PlixTransform2D& Transform::GetMatrix() const
{
    CalcMatrix();
    return mMatrix;
}

void Transform::MakeComplex()
{
    if (!mComplex) {
        mComplex = true;
        // Later steps on mMatrix then apply on top of what the parameters had built.
        CalcMatrix();
    }
}

} // namespace Plix
