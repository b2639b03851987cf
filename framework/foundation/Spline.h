// Curves through control points: a one-dimensional piecewise cubic, a 2D
// spline made of two of them with arc lengths, and a polyline sampled from a
// 2D spline at about one unit of distance between points (the conveyor belt's
// path). Point files hold the x control values, then the y control values,
// each as a float vector of the data-sync stream.
#pragma once

#include "framework/foundation/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Plix {

class Buffer;
class DataSync;

// Point files are read and written through the application's
// FoundationServices (ReadBufferFromFile, WriteBytesToFile); without an
// application, loading and saving fail.

// One cubic piece: k3 t^3 + k2 t^2 + k1 t + k0 for t in [0, 1].
struct SplineCoef {
    float k3;
    float k2;
    float k1;
    float k0;
};

class Spline1 {
public:
    std::vector<float> mPoints;
    // One record per curve and a last record (0, 0, 0, last point).
    std::vector<SplineCoef> mCoefs;

    // Inserts before index when 0 <= index < count, else appends.
    void AddPoint(float value, int index = -1);
    // Removes that point; any other index removes the last point, if any.
    void RemovePoint(int index = -1);
    void SetPoint(int index, float value);
    float GetPoint(int index) const;
    int GetNumPoints() const { return static_cast<int>(mPoints.size()); }
    int GetNumCurves() const { return mPoints.empty() ? 0 : static_cast<int>(mPoints.size()) - 1; }
    void Clear();

    void CalcCoefNaturalCubic();
    void CalcCoefCubicBezier();

    float GetValue(int curve, float t) const;
    // Curve = integer part of f, t = the rest.
    float GetValue(float f) const;
    // 0 is the first point, 1 the last; in between curves x p.
    float GetValuePercent(float p) const;

    // The control values as a float vector. Reading rejects values that are
    // not finite numbers (UvoException).
    void SyncPoints(DataSync& sync);
};

// Speed along one curve of a 2D spline: the length of the derivative.
class ArcLengthFunc {
public:
    double mX[4]; // k3, k2, k1, k0 of x
    double mY[4]; // k3, k2, k1, k0 of y

    ArcLengthFunc(const SplineCoef& x, const SplineCoef& y);
    double operator()(double t) const;
};

// Adaptive Simpson integration of f over [a, b] to an absolute tolerance of
// 0.001 per panel.
double AdaptiveQuadriture(double a, double b, const ArcLengthFunc& f);

class Spline2 {
public:
    Spline1 mX;
    Spline1 mY;
    std::vector<float> mArcLengths; // one per curve

    void AddPoint(float x, float y, int index = -1);
    void RemovePoint(int index = -1);
    void SetPoint(int index, float x, float y);
    PlixVector2 GetPoint(int index) const;
    int GetNumPoints() const { return mX.GetNumPoints(); }
    int GetNumCurves() const { return mX.GetNumCurves(); }
    void Clear();

    // Natural cubic coefficients on both axes.
    void CalcCoef();
    void CalcArcLengths();
    float GetArcLength(int curve) const;

    PlixVector2 GetValue(int curve, float t) const;
    PlixVector2 GetValue(float f) const;
    PlixVector2 GetValuePercent(float p) const;

    // The t in [tStart, tEnd] at which the arc length from tStart is
    // `length` (within 0.01); -1 when the curve ends before that length.
    float FindArcLengthPiece(int curve, float length, float tStart, float tEnd) const;
    // Re-samples the spline into `count` pieces of equal arc length
    // (count + 1 control points) and calculates its coefficients.
    void ArcLengthParameterize(int count);

    // x control values, then y control values. Reading rejects x and y
    // counts that differ (UvoException).
    void SyncPoints(DataSync& sync);
    // Reads a point file; false (and an empty spline) when it cannot be read
    // or is damaged, which includes curves whose arc length is not finite or
    // absurdly long. Coefficients are not calculated.
    bool LoadPoints(const std::string& file);
    bool SavePoints(const std::string& file);
};

class PointPath {
public:
    // Most points a path holds (about one per unit of length); sampling
    // stops there.
    static constexpr int kMaxPoints = 1 << 18;

    std::vector<PlixVector2> mPoints;
    // For each curve of the source spline, the index of its first sample.
    std::vector<int> mCurveStarts;

    void CalcFromSpline(Spline2& spline);
    // Indexes outside the path give its first or last point; an empty path
    // gives (0, 0).
    PlixVector2 GetPoint(int index) const;
    PlixVector2 GetPointF(float f) const;
    int GetFirstPointOfCurve(int curve) const;
    void Clear();

    void SyncState(DataSync& sync);
    bool SavePoints(const std::string& file);
};

} // namespace Plix
