// A 2D transform kept as parameters (translate, then rotate or scale, then
// translate) for as long as possible, so that the drawing code can take a fast
// path; it becomes a general matrix ("complex") only when the steps no longer
// fit that form.
#pragma once

#include "framework/foundation/Matrix.h"

namespace Plix {

class Transform {
public:
    // Cache of the parameters while simple; the truth once complex.
    mutable PlixTransform2D mMatrix;
    mutable bool mNeedCalcMatrix;
    bool mComplex;
    bool mHaveRot;
    bool mHaveScale;
    float mTransX1;
    float mTransY1;
    float mTransX2;
    float mTransY2;
    float mScaleX;
    float mScaleY;
    float mRot; // radians

    Transform();

    void Reset();
    void Translate(float tx, float ty);
    void RotateRad(float rot);
    void RotateDeg(float rot);
    void Scale(float sx, float sy);

    // Rebuilds the matrix from the parameters when they changed.
    void CalcMatrix() const;
    const PlixTransform2D& GetMatrix() const;
    void MakeComplex();
};

} // namespace Plix
