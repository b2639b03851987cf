#include "framework/foundation/Spline.h"

#include "framework/foundation/Buffer.h"
#include "framework/foundation/DataSync.h"
#include "framework/foundation/FoundationServices.h"
#include "framework/foundation/UvoException.h"

#include <algorithm>
#include <cmath>

namespace Plix {

namespace {

// Deepest halving of the adaptive integration. Belt curves settle within 2
// levels and curves tens of thousands of units long within 12; the limit
// only bounds the work for absurd coefficients, which never meet the
// absolute tolerance.
const int kMaxQuadratureDepth = 16;

// Bisection steps of FindArcLengthPiece; a float t cannot be refined further.
const int kMaxArcLengthSteps = 64;

// Fewest parameter steps per unit of t when sampling a point path, so that a
// curve of absurd length cannot make the walk endless.
const float kMinPathStep = 1.0f / (1 << 20);

// Longest curve a point file may describe. The game's paths are screen-sized
// (a few thousand units at most); a file beyond this is damaged.
const double kMaxArcLength = 1e6;

bool IsFinite(float f)
{
    return std::isfinite(f);
}

// An upper bound of the arc length of one curve: the speed of a cubic on
// [0, 1] never exceeds the sum of its derivative's coefficient magnitudes.
double ArcLengthBound(const SplineCoef& x, const SplineCoef& y)
{
    double dx = 3 * std::fabs((double)x.k3) + 2 * std::fabs((double)x.k2) + std::fabs((double)x.k1);
    double dy = 3 * std::fabs((double)y.k3) + 2 * std::fabs((double)y.k2) + std::fabs((double)y.k1);
    return std::sqrt(dx * dx + dy * dy);
}

// Whether every curve of the points (as natural cubics) has a finite arc
// length within kMaxArcLength. Works on a copy: loading computes no
// coefficients of its own spline.
bool HasSaneArcLengths(const Spline2& spline)
{
    Spline2 copy;
    copy.mX.mPoints = spline.mX.mPoints;
    copy.mY.mPoints = spline.mY.mPoints;
    copy.CalcCoef();
    size_t curves = std::min(copy.mX.mCoefs.size(), copy.mY.mCoefs.size());
    for (size_t i = 0; i + 1 < curves; i++) {
        double bound = ArcLengthBound(copy.mX.mCoefs[i], copy.mY.mCoefs[i]);
        if (!(bound <= kMaxArcLength))
            return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- Spline1

void Spline1::AddPoint(float value, int index)
{
    if (index >= 0 && index < GetNumPoints())
        mPoints.insert(mPoints.begin() + index, value);
    else
        mPoints.push_back(value);
}

void Spline1::RemovePoint(int index)
{
    if (index >= 0 && index < GetNumPoints())
        mPoints.erase(mPoints.begin() + index);
    else if (!mPoints.empty())
        mPoints.pop_back();
}

void Spline1::SetPoint(int index, float value)
{
    if (index >= 0 && index < GetNumPoints())
        mPoints[index] = value;
}

float Spline1::GetPoint(int index) const
{
    if (index >= 0 && index < GetNumPoints())
        return mPoints[index];
    return 0;
}

void Spline1::Clear()
{
    mPoints.clear();
    mCoefs.clear();
}

void Spline1::CalcCoefNaturalCubic()
{
    int n = GetNumPoints() - 1;
    if (n < 1)
        return;
    const std::vector<float>& x = mPoints;

    // Tridiagonal system for the derivatives D at the points, with the
    // second derivative zero at both ends; all in single precision.
    std::vector<float> gamma(n + 1), delta(n + 1), d(n + 1);
    gamma[0] = 0.5f;
    delta[0] = 3.0f * (x[1] - x[0]) * gamma[0];
    for (int i = 1; i < n; i++) {
        gamma[i] = 1.0f / (4.0f - gamma[i - 1]);
        delta[i] = (3.0f * (x[i + 1] - x[i - 1]) - delta[i - 1]) * gamma[i];
    }
    gamma[n] = 1.0f / (2.0f - gamma[n - 1]);
    delta[n] = (3.0f * (x[n] - x[n - 1]) - delta[n - 1]) * gamma[n];

    d[n] = delta[n];
    for (int i = n - 1; i >= 0; i--)
        d[i] = delta[i] - gamma[i] * d[i + 1];

    mCoefs.resize(n + 1);
    for (int i = 0; i < n; i++) {
        SplineCoef& c = mCoefs[i];
        c.k3 = 2.0f * (x[i] - x[i + 1]) + d[i] + d[i + 1];
        c.k2 = 3.0f * (x[i + 1] - x[i]) - 2.0f * d[i] - d[i + 1];
        c.k1 = d[i];
        c.k0 = x[i];
    }
    mCoefs[n] = SplineCoef{0, 0, 0, x[n]};
}

void Spline1::CalcCoefCubicBezier()
{
    // Curves of four points sharing their end points: p0..p3, p3..p6, ...
    int m = (GetNumPoints() - 1) / 3;
    if (m < 1)
        return;
    mCoefs.resize(m + 1);
    for (int c = 0; c < m; c++) {
        float p0 = mPoints[3 * c];
        float p1 = mPoints[3 * c + 1];
        float p2 = mPoints[3 * c + 2];
        float p3 = mPoints[3 * c + 3];
        SplineCoef& k = mCoefs[c];
        k.k3 = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
        k.k2 = 3.0f * p0 - 6.0f * p1 + 3.0f * p2;
        k.k1 = -3.0f * p0 + 3.0f * p1;
        k.k0 = p0;
    }
    mCoefs[m] = SplineCoef{0, 0, 0, mPoints[3 * m]};
}

float Spline1::GetValue(int curve, float t) const
{
    if (mCoefs.empty())
        return 0;
    // A curve outside the records is taken as the nearest one.
    if (curve < 0)
        curve = 0;
    else if (curve >= static_cast<int>(mCoefs.size()))
        curve = static_cast<int>(mCoefs.size()) - 1;
    const SplineCoef& c = mCoefs[curve];
    return ((c.k3 * t + c.k2) * t + c.k1) * t + c.k0;
}

float Spline1::GetValue(float f) const
{
    int curve = static_cast<int>(f);
    return GetValue(curve, f - static_cast<float>(curve));
}

float Spline1::GetValuePercent(float p) const
{
    if (mCoefs.empty())
        return 0;
    if (p <= 0)
        return GetValue(0, 0.0f);
    if (p >= 1) {
        const SplineCoef& c = mCoefs.back();
        return c.k3 + c.k2 + c.k1 + c.k0;
    }
    return GetValue(static_cast<float>(GetNumCurves()) * p);
}

void Spline1::SyncPoints(DataSync& sync)
{
    DataSync_SyncSTLVectorImpl(mPoints, sync, DataSyncFunc_SyncFloat());
    if (sync.IsReading()) {
        for (float v : mPoints)
            if (!IsFinite(v))
                ThrowUvoException("Spline: point value is not a finite number.");
    }
}

// ---------------------------------------------------------------- arc length

ArcLengthFunc::ArcLengthFunc(const SplineCoef& x, const SplineCoef& y)
{
    mX[0] = x.k3;
    mX[1] = x.k2;
    mX[2] = x.k1;
    mX[3] = x.k0;
    mY[0] = y.k3;
    mY[1] = y.k2;
    mY[2] = y.k1;
    mY[3] = y.k0;
}

double ArcLengthFunc::operator()(double t) const
{
    double dx = 3 * mX[0] * t * t + 2 * mX[1] * t + mX[2];
    double dy = 3 * mY[0] * t * t + 2 * mY[1] * t + mY[2];
    return std::sqrt(dx * dx + dy * dy);
}

static double AdaptiveQuadritureStep(double a, double b, const ArcLengthFunc& f, int depth)
{
    double m = (a + b) / 2;
    double fa = f(a);
    double fm = f(m);
    double fb = f(b);
    double s2 = (b - a) / 12 * (fa + 4 * f((a + m) / 2) + 2 * fm + 4 * f((m + b) / 2) + fb);
    double s1 = (b - a) / 6 * (fa + 4 * fm + fb);
    double diff = s2 - s1;
    // A difference that is not a number never settles by halving: the result
    // is not a number either way, so it ends here instead of recursing.
    if (std::fabs(diff) <= 0.001 || std::isnan(diff) || depth >= kMaxQuadratureDepth)
        return s2 + diff / 15;
    return AdaptiveQuadritureStep(a, m, f, depth + 1) + AdaptiveQuadritureStep(m, b, f, depth + 1);
}

double AdaptiveQuadriture(double a, double b, const ArcLengthFunc& f)
{
    return AdaptiveQuadritureStep(a, b, f, 0);
}

// ---------------------------------------------------------------- Spline2

void Spline2::AddPoint(float x, float y, int index)
{
    mX.AddPoint(x, index);
    mY.AddPoint(y, index);
}

void Spline2::RemovePoint(int index)
{
    mX.RemovePoint(index);
    mY.RemovePoint(index);
}

void Spline2::SetPoint(int index, float x, float y)
{
    mX.SetPoint(index, x);
    mY.SetPoint(index, y);
}

PlixVector2 Spline2::GetPoint(int index) const
{
    return PlixVector2(mX.GetPoint(index), mY.GetPoint(index));
}

void Spline2::Clear()
{
    mX.Clear();
    mY.Clear();
    mArcLengths.clear();
}

void Spline2::CalcCoef()
{
    mX.CalcCoefNaturalCubic();
    mY.CalcCoefNaturalCubic();
}

void Spline2::CalcArcLengths()
{
    int curves = GetNumCurves();
    mArcLengths.assign(curves, 0.0f);
    // Curves without coefficients (none calculated yet) count as length 0.
    int withCoefs = static_cast<int>(std::min(mX.mCoefs.size(), mY.mCoefs.size()));
    for (int i = 0; i < curves && i < withCoefs; i++) {
        ArcLengthFunc f(mX.mCoefs[i], mY.mCoefs[i]);
        mArcLengths[i] = static_cast<float>(AdaptiveQuadriture(0.0, 1.0, f));
    }
}

float Spline2::GetArcLength(int curve) const
{
    if (curve < 0 || curve >= static_cast<int>(mArcLengths.size()))
        return 0;
    return mArcLengths[curve];
}

PlixVector2 Spline2::GetValue(int curve, float t) const
{
    return PlixVector2(mX.GetValue(curve, t), mY.GetValue(curve, t));
}

PlixVector2 Spline2::GetValue(float f) const
{
    return PlixVector2(mX.GetValue(f), mY.GetValue(f));
}

PlixVector2 Spline2::GetValuePercent(float p) const
{
    return PlixVector2(mX.GetValuePercent(p), mY.GetValuePercent(p));
}

float Spline2::FindArcLengthPiece(int curve, float length, float tStart, float tEnd) const
{
    if (curve < 0 || curve >= static_cast<int>(mX.mCoefs.size()) || curve >= static_cast<int>(mY.mCoefs.size()))
        return -1;
    ArcLengthFunc f(mX.mCoefs[curve], mY.mCoefs[curve]);

    float lower = tStart;
    float upper = tEnd;
    float t = tEnd;
    for (int step = 0; step < kMaxArcLengthSteps; step++) {
        double diff = AdaptiveQuadriture(tStart, t, f) - length;
        if (std::fabs(diff) < 0.01)
            return t;
        if (diff > 0) {
            // Too long: look below t.
            upper = t;
            t = (lower + t) / 2;
        } else {
            // Too short. At the first step the whole range falls short: fail.
            // Later, t only reaches the upper bound once float precision is
            // exhausted, and that is the best answer there is.
            if (t == upper)
                return step == 0 ? -1.0f : t;
            lower = t;
            t = (t + upper) / 2;
        }
    }
    return t;
}

void Spline2::ArcLengthParameterize(int count)
{
    int curves = GetNumCurves();
    if (count < 1 || curves < 1)
        return;
    CalcCoef();
    CalcArcLengths();

    float total = 0;
    for (float len : mArcLengths)
        total += len;
    float step = total / static_cast<float>(count);

    std::vector<float> params;
    params.reserve(count > 1 ? count - 1 : 0);
    int curve = 0;
    float remaining = mArcLengths[0];
    float start = 0;
    for (int i = 1; i < count; i++) {
        float needed = step;
        // Rounding may leave a sliver beyond the last curve: stay on it.
        while (needed > remaining && curve + 1 < curves) {
            needed -= remaining;
            curve++;
            remaining = mArcLengths[curve];
            start = 0;
        }
        float t = FindArcLengthPiece(curve, needed, start, 1.0f);
        // The curve ended before the length (rounding of the lengths
        // walked so far): its end is the nearest point there is.
        if (t < 0)
            t = 1.0f;
        params.push_back(static_cast<float>(curve) + t);
        remaining -= needed;
        start = t;
    }

    std::vector<PlixVector2> points;
    points.reserve(params.size() + 2);
    points.push_back(GetPoint(0));
    for (float f : params)
        points.push_back(GetValue(f));
    points.push_back(GetPoint(GetNumPoints() - 1));

    Clear();
    for (const PlixVector2& p : points)
        AddPoint(p.x, p.y);
    CalcCoef();
}

void Spline2::SyncPoints(DataSync& sync)
{
    mX.SyncPoints(sync);
    mY.SyncPoints(sync);
    if (sync.IsReading() && mX.GetNumPoints() != mY.GetNumPoints())
        ThrowUvoException("Spline: x and y point counts differ (%d, %d).", mX.GetNumPoints(), mY.GetNumPoints());
}

bool Spline2::LoadPoints(const std::string& file)
{
    Clear();
    Buffer buffer;
    if (!GetFoundationServices().ReadBufferFromFile(file, &buffer, false))
        return false;
    DataSync sync;
    sync.OpenReader(buffer);
    try {
        SyncPoints(sync);
    } catch (const UvoException&) {
        Clear();
        return false;
    }
    // Curves of absurd or non-finite length would make every walk along the
    // spline endless or huge.
    if (!HasSaneArcLengths(*this)) {
        Clear();
        return false;
    }
    return true;
}

static bool WriteSyncedBytes(const std::string& file, DataSync& sync)
{
    return GetFoundationServices().WriteBytesToFile(file, sync.mWriter->mData.get(),
                                                    static_cast<uint32_t>(sync.mWriter->mDataLen));
}

bool Spline2::SavePoints(const std::string& file)
{
    DataSync sync;
    sync.OpenWriter(1024);
    SyncPoints(sync);
    return WriteSyncedBytes(file, sync);
}

// ---------------------------------------------------------------- PointPath

void PointPath::CalcFromSpline(Spline2& spline)
{
    Clear();
    spline.CalcArcLengths();
    PlixVector2 prev = spline.GetValue(0, 0.0f);
    mPoints.push_back(prev);

    // The distance walked carries over from one curve to the next, so the
    // samples stay evenly spaced across curve joins.
    float walked = 0;
    int curves = spline.GetNumCurves();
    for (int curve = 0; curve < curves; curve++) {
        mCurveStarts.push_back(static_cast<int>(mPoints.size()));
        // A full path samples no further; the later curves start at its end.
        if (mPoints.size() >= static_cast<size_t>(kMaxPoints))
            continue;
        float step = 1.0f / (spline.GetArcLength(curve) * 10.0f);
        if (!(step >= kMinPathStep))
            step = std::isnan(step) ? 1.0f : kMinPathStep;
        for (float t = 0; t < 1.0f; t += step) {
            PlixVector2 sample = spline.GetValue(curve, t);
            walked += std::sqrt(DistSquared(prev.x, prev.y, sample.x, sample.y));
            prev = sample;
            if (walked >= 1.0f) {
                mPoints.push_back(sample);
                walked = 0;
                if (mPoints.size() >= static_cast<size_t>(kMaxPoints))
                    break;
            }
        }
    }
}

PlixVector2 PointPath::GetPoint(int index) const
{
    if (mPoints.empty())
        return PlixVector2();
    if (index < 0)
        index = 0;
    else if (index >= static_cast<int>(mPoints.size()))
        index = static_cast<int>(mPoints.size()) - 1;
    return mPoints[index];
}

PlixVector2 PointPath::GetPointF(float f) const
{
    float whole = std::floor(f);
    // Clamp before converting, so that absurd or non-finite indexes stay
    // within int range.
    if (!(whole >= -1.0f))
        whole = -1.0f;
    else if (whole > static_cast<float>(mPoints.size()))
        whole = static_cast<float>(mPoints.size());
    int i = static_cast<int>(whole);
    float frac = f - std::floor(f);
    if (!IsFinite(frac))
        frac = 0;
    return GetPoint(i).LinearCombine(GetPoint(i + 1), frac);
}

int PointPath::GetFirstPointOfCurve(int curve) const
{
    if (curve < 0)
        return 0;
    if (curve >= static_cast<int>(mCurveStarts.size()))
        return static_cast<int>(mPoints.size());
    return mCurveStarts[curve];
}

void PointPath::Clear()
{
    mPoints.clear();
    mCurveStarts.clear();
}

void PointPath::SyncState(DataSync& sync)
{
    DataSync_SyncSTLVectorImpl(mPoints, sync, DataSyncFunc_SyncPlixVector2());
    DataSync_SyncSTLVectorImpl(mCurveStarts, sync, DataSyncFunc_SyncInt());
}

bool PointPath::SavePoints(const std::string& file)
{
    DataSync sync;
    sync.OpenWriter(1024);
    SyncState(sync);
    return WriteSyncedBytes(file, sync);
}

} // namespace Plix
