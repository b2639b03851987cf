// Splines, arc lengths, re-sampling, point paths and point files. Expected
// values come from independent formulations: the second-derivative form of the
// natural cubic spline solved in double precision, the Bernstein form of the
// Bezier curve, closed-form arc lengths, and dense polyline measurements.
#include "support/DiskFileServices.h"
#include "framework/foundation/Buffer.h"
#include "framework/foundation/FoundationServices.h"
#include "framework/foundation/DataSync.h"
#include "framework/foundation/Spline.h"
#include "framework/foundation/UvoException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Plix;

namespace {

// ---------------------------------------------------------------- references

// Natural cubic spline through y[0..n] at knots 0..n, written with the second
// derivatives M (M0 = Mn = 0) and evaluated at parameter s in [0, n].
class NaturalSplineRef {
public:
    // Keeps the samples and starts every second derivative at zero. With fewer than three samples
    // all of M stays zero, so two samples give the straight line between them. For 0, 1, 0 the
    // single interior equation is 4 M1 = 6 (0 - 2 + 0) = -12, so M1 = -3, the value the arch test
    // below relies on.
    explicit NaturalSplineRef(const std::vector<double>& y) : mY(y), mM(y.size(), 0.0)
    {
        int n = static_cast<int>(y.size()) - 1;
        if (n < 2)
            return;
        // Interior equations M[i-1] + 4 M[i] + M[i+1] = 6 (y[i-1] - 2 y[i] + y[i+1]),
        // solved by forward elimination and back substitution.
        int m = n - 1;
        // The tridiagonal system has 4 on the diagonal and 1 on both off-diagonals, so only the
        // diagonal and the right-hand side need storing. Unknown i of this system is M[i + 1].
        std::vector<double> diag(m, 4.0), rhs(m);
        for (int i = 0; i < m; i++)
            rhs[i] = 6.0 * (y[i] - 2.0 * y[i + 1] + y[i + 2]);
        // Forward elimination: because the sub-diagonal entry is 1, the multiplier for row i is 1
        // / diag[i - 1]. It also updates the diagonal, which stays at least 2 + sqrt(3) and never
        // reaches zero.
        for (int i = 1; i < m; i++) {
            double w = 1.0 / diag[i - 1];
            diag[i] -= w;
            rhs[i] -= w * rhs[i - 1];
        }
        std::vector<double> sol(m);
        // Back substitution starts from the last row, which has no upper neighbour left after
        // elimination.
        sol[m - 1] = rhs[m - 1] / diag[m - 1];
        for (int i = m - 2; i >= 0; i--)
            sol[i] = (rhs[i] - sol[i + 1]) / diag[i];
        // Only the interior entries are filled. M[0] and M[n] stay zero, which is the natural end
        // condition.
        for (int i = 0; i < m; i++)
            mM[i + 1] = sol[i];
    }

    // Evaluates at parameter s with unit knot spacing. The piece index is floor(s), clamped to the
    // last piece so that s = n evaluates piece n - 1 at t = 1. For example, s = 1.5 with n = 2
    // gives i = 1 and t = 0.5.
    double operator()(double s) const
    {
        int n = static_cast<int>(mY.size()) - 1;
        int i = static_cast<int>(std::floor(s));
        if (i >= n)
            i = n - 1;
        double t = s - i, u = 1.0 - t;
        // The first two terms interpolate the samples linearly. The M terms add the cubic bend and
        // vanish at t = 0 and t = 1, so the curve passes through every sample.
        return u * mY[i] + t * mY[i + 1] + ((u * u * u - u) * mM[i] + (t * t * t - t) * mM[i + 1]) / 6.0;
    }

private:
    std::vector<double> mY;
    std::vector<double> mM;
};

// Cubic Bezier in Bernstein form, with u = 1 - t weighting the earlier control values.
double BezierRef(double p0, double p1, double p2, double p3, double t)
{
    double u = 1.0 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The belt shape proposed for the game's own point file.
const float kBeltX[] = {100, 170, 300, 450, 600, 700, 740};
const float kBeltY[] = {110, 152, 160, 160, 165, 200, 250};

// Appends the points in order, pairing x[i] with y[i]. No coefficients are calculated.
Spline2 MakeSpline(const float* x, const float* y, int n)
{
    Spline2 s;
    for (int i = 0; i < n; i++)
        s.AddPoint(x[i], y[i]);
    return s;
}

Spline2 BeltSpline()
{
    // The seven belt points give six curves.
    return MakeSpline(kBeltX, kBeltY, 7);
}

// Length of the spline between parameters a and b, measured along a dense
// polyline of the reference spline.
double PolylineLength(const NaturalSplineRef& rx, const NaturalSplineRef& ry, double a, double b)
{
    // Sums 20000 chords of the reference spline. The chord sum lies slightly under the true length
    // and closes in on it as the steps shrink.
    const int steps = 20000;
    double len = 0;
    double px = rx(a), py = ry(a);
    for (int i = 1; i <= steps; i++) {
        // The fraction i / steps reaches exactly b on the last step, so the whole interval is
        // covered.
        double s = a + (b - a) * i / steps;
        double x = rx(s), y = ry(s);
        len += std::hypot(x - px, y - py);
        px = x;
        py = y;
    }
    return len;
}

// Widens float coordinates to double for the reference spline.
std::vector<double> ToDoubles(const float* v, int n)
{
    return std::vector<double>(v, v + n);
}

// ---------------------------------------------------------------- Spline1 editing

TEST(Spline1Test, AddRemoveAndCounts)
{
    Spline1 s;
    EXPECT_EQ(s.GetNumCurves(), 0);
    // On an empty spline, removing the last point leaves the count at zero.
    s.RemovePoint(-1); // nothing to remove: no effect
    EXPECT_EQ(s.GetNumPoints(), 0);
    s.AddPoint(1);
    EXPECT_EQ(s.GetNumCurves(), 0);
    s.AddPoint(3);
    // [1, 3] becomes [1, 2, 3]. The following inserts give [0, 1, 2, 3], then [0..4], then [0..5],
    // so point i equals i.
    s.AddPoint(2, 1);  // inserted before index 1
    s.AddPoint(0, 0);  // before the first
    s.AddPoint(4, 4);  // index == count: appended
    s.AddPoint(5, -7); // negative: appended
    ASSERT_EQ(s.GetNumPoints(), 6);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(s.GetPoint(i), static_cast<float>(i));
    // Curves always number one fewer than the points.
    EXPECT_EQ(s.GetNumCurves(), 5);

    // The points drop from [0..5] to [0..4]. Removing at 99 then gives [0..3], and removing at
    // index 0 gives [1, 2, 3].
    s.RemovePoint(-1); // removes the last point
    EXPECT_EQ(s.GetNumPoints(), 5);
    EXPECT_EQ(s.GetPoint(4), 4);
    s.RemovePoint(99); // out of range: also the last point
    EXPECT_EQ(s.GetNumPoints(), 4);
    EXPECT_EQ(s.GetPoint(3), 3);
    s.RemovePoint(0);
    EXPECT_EQ(s.GetPoint(0), 1);
    s.SetPoint(1, 7.5f);
    EXPECT_EQ(s.GetPoint(1), 7.5f);
    s.SetPoint(10, 9); // out of range: ignored
    EXPECT_EQ(s.GetNumPoints(), 3);
    // Reading outside the points gives 0 rather than failing.
    EXPECT_EQ(s.GetPoint(10), 0);

    // Three points yield coefficient records, which Clear must discard together with the points.
    s.CalcCoefNaturalCubic();
    EXPECT_FALSE(s.mCoefs.empty());
    s.Clear();
    EXPECT_EQ(s.GetNumPoints(), 0);
    EXPECT_TRUE(s.mCoefs.empty());
}

// ---------------------------------------------------------------- natural cubic

TEST(Spline1Test, TwoPointsGiveTheStraightLine)
{
    Spline1 s;
    s.AddPoint(2);
    s.AddPoint(10);
    s.CalcCoefNaturalCubic();
    // One record per point: one per curve plus a closing record.
    ASSERT_EQ(s.mCoefs.size(), 2u);
    EXPECT_EQ(s.GetValue(0, 0.0f), 2.0f);
    // For the line from 2 to 10, t = 0.25 gives 2 + 8 * 0.25 = 4.
    EXPECT_FLOAT_EQ(s.GetValue(0, 0.25f), 4.0f);
    EXPECT_FLOAT_EQ(s.GetValue(0, 1.0f), 10.0f);
    // The last record is (0, 0, 0, last point).
    EXPECT_EQ(s.mCoefs[1].k3, 0);
    EXPECT_EQ(s.mCoefs[1].k2, 0);
    EXPECT_EQ(s.mCoefs[1].k1, 0);
    EXPECT_EQ(s.mCoefs[1].k0, 10);
}

TEST(Spline1Test, ThreePointArchMatchesHandDerivedForm)
{
    // Points 0, 1, 0: M1 = -3, so curve 0 is 1.5 t - 0.5 t^3 and curve 1 its mirror.
    Spline1 s;
    s.AddPoint(0);
    s.AddPoint(1);
    s.AddPoint(0);
    s.CalcCoefNaturalCubic();
    // Curve 1 runs from 1 back to 0, so evaluating it at 1 - t mirrors curve 0 at t.
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        double expected = 1.5 * t - 0.5 * t * t * t;
        EXPECT_NEAR(s.GetValue(0, t), expected, 1e-6) << "t=" << t;
        EXPECT_NEAR(s.GetValue(1, 1.0f - t), expected, 1e-6) << "t=" << t;
    }
    // The single-argument form picks curve floor(f) and t = f - floor(f). Here that is curve 0 at
    // t = 0.5: 0.75 - 0.0625 = 0.6875.
    EXPECT_NEAR(s.GetValue(0.5f), 0.6875, 1e-6);
    EXPECT_NEAR(s.GetValue(1.5f), 0.6875, 1e-6);
}

TEST(Spline1Test, NaturalCubicMatchesSecondDerivativeForm)
{
    // The sets cover a short monotone run, the belt x and y values, and an irregular run with
    // repeats and sign changes.
    const std::vector<std::vector<float>> sets = {
        {0, 1, 3, 6},
        {100, 170, 300, 450, 600, 700, 740},
        {110, 152, 160, 160, 165, 200, 250},
        {5, -3, 8, 8, -2, 0, 4, 11, -6},
    };
    for (const std::vector<float>& pts : sets) {
        Spline1 s;
        for (float p : pts)
            s.AddPoint(p);
        s.CalcCoefNaturalCubic();
        ASSERT_EQ(s.mCoefs.size(), pts.size());
        NaturalSplineRef ref(std::vector<double>(pts.begin(), pts.end()));
        int n = static_cast<int>(pts.size()) - 1;
        // Samples every eighth of each curve up to and including the last point. The tolerance is
        // relative because the spline works in float and the reference in double.
        for (int k = 0; k <= n * 8; k++) {
            float f = k / 8.0f;
            double expected = ref(f);
            EXPECT_NEAR(s.GetValue(f), expected, 1e-4 * (1 + std::fabs(expected)))
                << "set starting " << pts[0] << ", f=" << f;
        }
        // The curve passes through every control point.
        for (int i = 0; i <= n; i++)
            EXPECT_NEAR(s.GetValue(i, 0.0f), pts[i], 1e-6);
    }
}

TEST(Spline1Test, NaturalEndsAndSmoothJoins)
{
    Spline1 s;
    for (float p : {5.0f, -3.0f, 8.0f, 8.0f, -2.0f})
        s.AddPoint(p);
    s.CalcCoefNaturalCubic();
    // Records hold k3 t^3 + k2 t^2 + k1 t + k0. The second derivative is 6 k3 t + 2 k2, and the
    // slope is 3 k3 t^2 + 2 k2 t + k1.
    const std::vector<SplineCoef>& c = s.mCoefs;
    // Second derivative 0 at both ends.
    EXPECT_NEAR(2 * c[0].k2, 0, 1e-4);
    // Five points give four curves, and c[3] is the last one, checked here at t = 1.
    EXPECT_NEAR(6 * c[3].k3 + 2 * c[3].k2, 0, 1e-4);
    for (int i = 0; i + 1 < 4; i++) {
        // Value, slope and curvature agree where curves meet.
        EXPECT_NEAR(c[i].k3 + c[i].k2 + c[i].k1 + c[i].k0, c[i + 1].k0, 1e-4);
        EXPECT_NEAR(3 * c[i].k3 + 2 * c[i].k2 + c[i].k1, c[i + 1].k1, 1e-4);
        EXPECT_NEAR(6 * c[i].k3 + 2 * c[i].k2, 2 * c[i + 1].k2, 1e-4);
    }
}

TEST(Spline1Test, FewerThanTwoPointsLeaveCoefficientsAlone)
{
    Spline1 s;
    s.AddPoint(4);
    s.CalcCoefNaturalCubic();
    EXPECT_TRUE(s.mCoefs.empty());
    // Without coefficients both lookups give 0.
    EXPECT_EQ(s.GetValue(0, 0.5f), 0);
    EXPECT_EQ(s.GetValuePercent(0.5f), 0);
}

TEST(Spline1Test, ValuePercent)
{
    Spline1 s;
    for (float p : {0.3f, 7.1f, -2.7f, 9.9f})
        s.AddPoint(p);
    s.CalcCoefNaturalCubic();
    // Four points give three curves. A percent of 1 or more answers the last point exactly, and 0
    // or less answers the first.
    EXPECT_EQ(s.GetValuePercent(1.0f), 9.9f); // the last point exactly
    EXPECT_EQ(s.GetValuePercent(2.5f), 9.9f);
    EXPECT_EQ(s.GetValuePercent(0.0f), 0.3f);
    EXPECT_EQ(s.GetValuePercent(-1.0f), 0.3f);
    // Inside: curves x p, here 3 x 0.5 = curve 1, t = 0.5.
    EXPECT_FLOAT_EQ(s.GetValuePercent(0.5f), s.GetValue(1, 0.5f));
    NaturalSplineRef ref({0.3, 7.1, -2.7, 9.9});
    EXPECT_NEAR(s.GetValuePercent(0.5f), ref(1.5), 1e-4);
}

TEST(Spline1Test, CurveOutsideTheRecordsTakesTheNearest)
{
    Spline1 s;
    for (float p : {1.0f, 2.0f, 4.0f})
        s.AddPoint(p);
    s.CalcCoefNaturalCubic();
    // A negative index takes the first record; at t = 0 that record gives its k0, the first point
    // 1.
    EXPECT_EQ(s.GetValue(-3, 0.0f), 1.0f);
    EXPECT_EQ(s.GetValue(2, 0.0f), 4.0f);  // the last record
    // An index past the records takes the constant closing record, so t does not matter.
    EXPECT_EQ(s.GetValue(50, 0.5f), 4.0f); // beyond: the last record again
}

// ---------------------------------------------------------------- Bezier

TEST(Spline1Test, CubicBezierMatchesBernsteinForm)
{
    // Consecutive curves share an end point, so each curve after the first takes three new points.
    // (8 - 1) / 3 rounds down to 2 curves, using points 0 to 6.
    const float p[] = {0, 10, -4, 6, 12, 1, 3, 99}; // 7 used (2 curves), the 8th ignored
    Spline1 s;
    for (float v : p)
        s.AddPoint(v);
    s.CalcCoefCubicBezier();
    ASSERT_EQ(s.mCoefs.size(), 3u);
    for (float t : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f}) {
        EXPECT_NEAR(s.GetValue(0, t), BezierRef(p[0], p[1], p[2], p[3], t), 1e-4) << "t=" << t;
        EXPECT_NEAR(s.GetValue(1, t), BezierRef(p[3], p[4], p[5], p[6], t), 1e-4) << "t=" << t;
    }
    // The closing record holds the end point of the last curve, p[6] = 3, with its other
    // coefficients zero.
    EXPECT_EQ(s.mCoefs[2].k0, 3.0f); // p3 of the last curve
    EXPECT_EQ(s.mCoefs[2].k3 + s.mCoefs[2].k2 + s.mCoefs[2].k1, 0.0f);

    Spline1 few;
    for (float v : {1.0f, 2.0f, 3.0f})
        few.AddPoint(v);
    // Fewer than four points give no curve and no records at all.
    few.CalcCoefCubicBezier(); // under four points: no curve
    EXPECT_TRUE(few.mCoefs.empty());
}

// ---------------------------------------------------------------- arc lengths

TEST(ArcLengthTest, QuadratureOfKnownCurves)
{
    // x = t, y = t^2: length sqrt(5)/2 + asinh(2)/4.
    const double parabola = std::sqrt(5.0) / 2 + std::asinh(2.0) / 4;
    // SplineCoef values list k3, k2, k1, k0, so {0, 0, 3, 0} is x = 3 t.
    struct Case {
        SplineCoef x, y;
        double expected;
        double tolerance;
    };
    // The third case is the unit parabola scaled by 100. Its constant offsets 7 and -3 do not
    // change the speed, so its length is 100 times the parabola's. The last case has only constant
    // terms, so its speed and length are 0.
    const Case cases[] = {
        {{0, 0, 3, 0}, {0, 0, 4, 0}, 5.0, 1e-9},      // straight line (3, 4)
        {{0, 0, 1, 0}, {0, 1, 0, 0}, parabola, 1e-4}, // unit parabola
        {{0, 0, 100, 7}, {0, 100, 0, -3}, 100 * parabola, 2e-3},
        {{0, 0, 0, 5}, {0, 0, 0, 5}, 0.0, 1e-12}, // a point does not move
    };
    for (const Case& c : cases) {
        ArcLengthFunc f(c.x, c.y);
        EXPECT_NEAR(AdaptiveQuadriture(0, 1, f), c.expected, c.tolerance) << "expected " << c.expected;
    }
    // Part of the parabola: from 0 to 0.5 the closed form gives
    // (sqrt(2)/2)/2 + asinh(1)/4.
    ArcLengthFunc f(SplineCoef{0, 0, 1, 0}, SplineCoef{0, 1, 0, 0});
    // The parabola length from 0 to a is (a / 2) sqrt(1 + 4 a^2) + asinh(2 a) / 4. With a = 0.5
    // this gives sqrt(2) / 4 + asinh(1) / 4.
    EXPECT_NEAR(AdaptiveQuadriture(0, 0.5, f), std::sqrt(2.0) / 4 + std::asinh(1.0) / 4, 1e-4);
    // The speed itself.
    EXPECT_DOUBLE_EQ(f(0.5), std::sqrt(2.0));

    // x = 10 t, y = 3 t^2 settles on the first panel (Simpson sums 6e-4
    // apart); only with the extrapolation term is the error below 1e-6.
    ArcLengthFunc g(SplineCoef{0, 0, 10, 0}, SplineCoef{0, 3, 0, 0});
    // The speed is sqrt(100 + 36 t^2) = 10 sqrt(1 + (u t)^2) with u = 0.6, which yields the closed
    // form below at t = 1.
    const double u = 0.6;
    EXPECT_NEAR(AdaptiveQuadriture(0, 1, g), 10 * (std::sqrt(1 + u * u) / 2 + std::asinh(u) / (2 * u)), 1e-6);
}

TEST(ArcLengthTest, CurveLengthsOfCollinearPoints)
{
    // x = 0, 1, 3 on a line: each natural cubic piece is monotonic (derived by
    // hand), so the lengths are the distances 1 and 2.
    const float x[] = {0, 1, 3};
    const float y[] = {0, 0, 0};
    Spline2 s = MakeSpline(x, y, 3);
    s.CalcCoef();
    s.CalcArcLengths();
    // One arc length per curve: two curves for three points.
    ASSERT_EQ(s.mArcLengths.size(), 2u);
    EXPECT_NEAR(s.GetArcLength(0), 1.0, 1e-3);
    EXPECT_NEAR(s.GetArcLength(1), 2.0, 1e-3);
    // Curve indices outside the stored lengths answer 0.
    EXPECT_EQ(s.GetArcLength(2), 0);
    EXPECT_EQ(s.GetArcLength(-1), 0);
}

TEST(ArcLengthTest, BeltCurveLengthsMatchDensePolyline)
{
    Spline2 s = BeltSpline();
    s.CalcCoef();
    s.CalcArcLengths();
    NaturalSplineRef rx(ToDoubles(kBeltX, 7)), ry(ToDoubles(kBeltY, 7));
    // Each of the six curves is checked against its own parameter interval [c, c + 1] of the
    // reference.
    for (int c = 0; c < 6; c++)
        EXPECT_NEAR(s.GetArcLength(c), PolylineLength(rx, ry, c, c + 1), 0.01) << "curve " << c;
}

TEST(ArcLengthTest, ArcLengthsWithoutCoefficientsAreZero)
{
    Spline2 s = BeltSpline();
    // Without CalcCoef the coefficient records are empty. Lengths are still sized one per curve
    // but stay zero.
    s.CalcArcLengths();
    ASSERT_EQ(s.mArcLengths.size(), 6u);
    for (float len : s.mArcLengths)
        EXPECT_EQ(len, 0);
}

TEST(ArcLengthTest, FindArcLengthPieceOnALine)
{
    const float x[] = {0, 10};
    const float y[] = {0, 0};
    Spline2 s = MakeSpline(x, y, 2);
    s.CalcCoef();
    // The line from 0 to 10 has x = 10 t, so walking a length L from t0 ends at t0 + L / 10: 0.25,
    // 0.75, and 0.1 + 0.73 = 0.83.
    EXPECT_NEAR(s.FindArcLengthPiece(0, 2.5f, 0.0f, 1.0f), 0.25, 1e-3);
    EXPECT_NEAR(s.FindArcLengthPiece(0, 2.5f, 0.5f, 1.0f), 0.75, 1e-3);
    EXPECT_NEAR(s.FindArcLengthPiece(0, 7.3f, 0.1f, 1.0f), 0.83, 1e-3);
    // Asking for the full length returns the end parameter exactly.
    EXPECT_EQ(s.FindArcLengthPiece(0, 10.0f, 0.0f, 1.0f), 1.0f);  // the whole curve at once
    EXPECT_EQ(s.FindArcLengthPiece(0, 12.0f, 0.0f, 1.0f), -1.0f); // the curve is too short
    EXPECT_EQ(s.FindArcLengthPiece(3, 1.0f, 0.0f, 1.0f), -1.0f);  // no such curve
}

TEST(ArcLengthTest, FindArcLengthPieceOnABeltCurve)
{
    Spline2 s = BeltSpline();
    s.CalcCoef();
    NaturalSplineRef rx(ToDoubles(kBeltX, 7)), ry(ToDoubles(kBeltY, 7));
    for (float target : {10.0f, 40.0f, 90.0f}) {
        // Searches along curve 1 from t = 0. The walked distance is then measured on the reference
        // from parameter 1 to 1 + t.
        float t = s.FindArcLengthPiece(1, target, 0.0f, 1.0f);
        ASSERT_GT(t, 0) << target;
        EXPECT_NEAR(PolylineLength(rx, ry, 1.0, 1.0 + t), target, 0.02) << target;
    }
}

// ---------------------------------------------------------------- re-sampling

TEST(ArcLengthParameterizeTest, UnevenPointsOnALineBecomeEven)
{
    // x = 0, 1, 3, 6: every natural cubic piece is monotonic (derived by
    // hand), so the line is 6 long and three pieces end at 2, 4 and 6.
    const float x[] = {0, 1, 3, 6};
    const float y[] = {0, 0, 0, 0};
    Spline2 s = MakeSpline(x, y, 4);
    // Three pieces of equal arc length give four points. The coefficients are calculated here,
    // without a prior CalcCoef.
    s.ArcLengthParameterize(3);
    ASSERT_EQ(s.GetNumPoints(), 4);
    const float expected[] = {0, 2, 4, 6};
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(s.GetPoint(i).x, expected[i], 0.02) << i;
        EXPECT_EQ(s.GetPoint(i).y, 0) << i;
    }
    // Coefficients of the new points are ready.
    ASSERT_EQ(s.mX.mCoefs.size(), 4u);
    // The new points are evenly spaced on a line, so curve 1 runs from 2 to 4 and its middle lies
    // near 3.
    EXPECT_NEAR(s.GetValue(1, 0.5f).x, 3.0, 0.05);
}

TEST(ArcLengthParameterizeTest, BeltPointsAtEqualArcLengths)
{
    NaturalSplineRef rx(ToDoubles(kBeltX, 7)), ry(ToDoubles(kBeltY, 7));
    // Reference: walk a dense polyline of the original spline and note where
    // each multiple of total / count is reached.
    const int count = 10;
    const int steps = 60000;
    // cum[i] is the polyline length up to sample i. The samples span all six curves, with s
    // running from 0 to 6.
    std::vector<double> cum(steps + 1, 0.0);
    std::vector<double> xs(steps + 1), ys(steps + 1);
    for (int i = 0; i <= steps; i++) {
        double s = 6.0 * i / steps;
        xs[i] = rx(s);
        ys[i] = ry(s);
        if (i > 0)
            cum[i] = cum[i - 1] + std::hypot(xs[i] - xs[i - 1], ys[i] - ys[i - 1]);
    }
    double total = cum[steps];

    Spline2 s = BeltSpline();
    s.ArcLengthParameterize(count);
    // count pieces need count + 1 points. The first and last points keep the original ends
    // exactly.
    ASSERT_EQ(s.GetNumPoints(), count + 1);
    EXPECT_EQ(s.GetPoint(0), PlixVector2(100, 110));
    EXPECT_EQ(s.GetPoint(count), PlixVector2(740, 250));
    int j = 0;
    // Interior points only. j only moves forward because each target is larger than the one
    // before, and it stops at the first sample whose length reaches the target.
    for (int k = 1; k < count; k++) {
        double want = total * k / count;
        while (cum[j] < want)
            j++;
        PlixVector2 p = s.GetPoint(k);
        EXPECT_NEAR(p.x, xs[j], 0.1) << "point " << k;
        EXPECT_NEAR(p.y, ys[j], 0.1) << "point " << k;
    }
}

TEST(ArcLengthParameterizeTest, NothingToDoWithoutCurvesOrPieces)
{
    Spline2 one;
    one.AddPoint(3, 4);
    // A single point has no curve to walk, so the spline is left as it is.
    one.ArcLengthParameterize(5);
    EXPECT_EQ(one.GetNumPoints(), 1);
    Spline2 s = BeltSpline();
    // Zero pieces also leave the points untouched.
    s.ArcLengthParameterize(0);
    EXPECT_EQ(s.GetNumPoints(), 7);
    EXPECT_EQ(s.GetPoint(3), PlixVector2(450, 160));
}

TEST(ArcLengthParameterizeTest, RepeatedPointsStayFinite)
{
    // A curve of length 0 between two equal points must be walked over.
    const float x[] = {0, 5, 5, 10};
    const float y[] = {0, 0, 0, 0};
    Spline2 s = MakeSpline(x, y, 4);
    // Four pieces over 0, 5, 5, 10 give five points. The checks require finite values and x that
    // never falls back by more than 0.05.
    s.ArcLengthParameterize(4);
    ASSERT_EQ(s.GetNumPoints(), 5);
    float last = -1;
    for (int i = 0; i < 5; i++) {
        PlixVector2 p = s.GetPoint(i);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << i;
        EXPECT_GE(p.x, last - 0.05f) << i;
        last = p.x;
    }
}

// ---------------------------------------------------------------- Spline2 values

TEST(Spline2Test, AxesFollowTheirOwnSplines)
{
    Spline2 s = BeltSpline();
    EXPECT_EQ(s.GetNumPoints(), 7);
    EXPECT_EQ(s.GetNumCurves(), 6);
    s.CalcCoef();
    NaturalSplineRef rx(ToDoubles(kBeltX, 7)), ry(ToDoubles(kBeltY, 7));
    for (float f : {0.0f, 0.4f, 2.5f, 5.75f}) {
        PlixVector2 v = s.GetValue(f);
        EXPECT_NEAR(v.x, rx(f), 1e-3) << f;
        EXPECT_NEAR(v.y, ry(f), 1e-3) << f;
        // The split form must match the single-parameter form exactly, not just approximately.
        PlixVector2 w = s.GetValue(static_cast<int>(f), f - std::floor(f));
        EXPECT_EQ(v, w);
    }
    EXPECT_EQ(s.GetValuePercent(1.0f), PlixVector2(740, 250));
    EXPECT_EQ(s.GetValuePercent(0.0f), PlixVector2(100, 110));

    s.SetPoint(2, 1, 2);
    EXPECT_EQ(s.GetPoint(2), PlixVector2(1, 2));
    // Inserting at 0 makes eight points. Removing the last point then drops (740, 250), so the old
    // point at index 5 now sits at index 6.
    s.AddPoint(-1, -2, 0);
    EXPECT_EQ(s.GetPoint(0), PlixVector2(-1, -2));
    s.RemovePoint(-1);
    EXPECT_EQ(s.GetNumPoints(), 7);
    EXPECT_EQ(s.GetPoint(6), PlixVector2(700, 200));
    // Lengths are filled so that Clear can be seen emptying them along with the points and
    // coefficients.
    s.CalcArcLengths();
    s.Clear();
    EXPECT_EQ(s.GetNumPoints(), 0);
    EXPECT_TRUE(s.mArcLengths.empty());
    EXPECT_TRUE(s.mX.mCoefs.empty());
}

// ---------------------------------------------------------------- PointPath

TEST(PointPathTest, StraightLineSampledAtUnitSpacing)
{
    const float x[] = {0, 10};
    const float y[] = {0, 0};
    Spline2 s = MakeSpline(x, y, 2);
    s.CalcCoef();
    PointPath path;
    // The path walks the spline with coefficients already calculated.
    path.CalcFromSpline(s);
    // The first point, then one sample each time a unit has been walked.
    ASSERT_GE(path.mPoints.size(), 10u);
    ASSERT_LE(path.mPoints.size(), 11u);
    EXPECT_EQ(path.mPoints[0], PlixVector2(0, 0));
    for (size_t i = 1; i < path.mPoints.size(); i++) {
        float gap = path.mPoints[i].x - path.mPoints[i - 1].x;
        EXPECT_GE(gap, 1.0f - 1e-4f) << i;
        EXPECT_LE(gap, 1.11f) << i;
        EXPECT_EQ(path.mPoints[i].y, 0);
    }
    ASSERT_EQ(path.mCurveStarts.size(), 1u);
    // Each curve start is the index of the first sample taken on that curve.
    EXPECT_EQ(path.mCurveStarts[0], 1); // recorded after the first point
}

TEST(PointPathTest, BeltPathIsEvenlySpacedAcrossCurveJoins)
{
    Spline2 s = BeltSpline();
    s.CalcCoef();
    PointPath path;
    path.CalcFromSpline(s);
    double total = 0;
    for (int c = 0; c < 6; c++)
        total += s.GetArcLength(c);
    // About one point per unit of arc length.
    EXPECT_NEAR(static_cast<double>(path.mPoints.size()), total, total * 0.1);
    for (size_t i = 1; i < path.mPoints.size(); i++) {
        const PlixVector2& a = path.mPoints[i - 1];
        const PlixVector2& b = path.mPoints[i];
        float gap = std::sqrt(DistSquared(a.x, a.y, b.x, b.y));
        EXPECT_GE(gap, 0.9f) << i;
        EXPECT_LE(gap, 1.15f) << i;
    }
    // Each curve starts near its control point.
    ASSERT_EQ(path.mCurveStarts.size(), 6u);
    for (int c = 0; c < 6; c++) {
        int start = path.GetFirstPointOfCurve(c);
        ASSERT_LT(start, static_cast<int>(path.mPoints.size()));
        PlixVector2 p = path.GetPoint(start);
        // The first sample of each curve must lie within 1.3 units of the control point where that
        // curve begins.
        EXPECT_LE(DistSquared(p.x, p.y, kBeltX[c], kBeltY[c]), 1.3f * 1.3f) << "curve " << c;
        if (c > 0) {
            EXPECT_GT(start, path.GetFirstPointOfCurve(c - 1));
        }
    }
}

TEST(PointPathTest, LookupsAndBounds)
{
    PointPath path;
    EXPECT_EQ(path.GetPoint(0), PlixVector2(0, 0));
    EXPECT_EQ(path.GetPointF(1.5f), PlixVector2(0, 0));
    // mPoints and mCurveStarts are filled by hand so that lookups can be checked without a spline.
    path.mPoints = {{0, 0}, {4, 0}, {4, 8}};
    path.mCurveStarts = {1, 2};
    // 1.25 lies a quarter of the way from point 1 (4, 0) to point 2 (4, 8), which gives (4, 2).
    PlixVector2 p = path.GetPointF(1.25f);
    EXPECT_FLOAT_EQ(p.x, 4);
    EXPECT_FLOAT_EQ(p.y, 2);
    p = path.GetPointF(0.5f);
    EXPECT_FLOAT_EQ(p.x, 2);
    EXPECT_EQ(path.GetPointF(2.0f), PlixVector2(4, 8));
    EXPECT_EQ(path.GetPointF(7.5f), PlixVector2(4, 8)); // beyond the end: the last point
    EXPECT_EQ(path.GetPointF(-3.5f), PlixVector2(0, 0));
    // NaN and out-of-range positions clamp to an end point instead of indexing outside the points.
    EXPECT_EQ(path.GetPointF(NAN), PlixVector2(0, 0));
    EXPECT_EQ(path.GetPointF(1e30f), PlixVector2(4, 8));
    EXPECT_EQ(path.GetPoint(-1), PlixVector2(0, 0));
    EXPECT_EQ(path.GetPoint(3), PlixVector2(4, 8));
    EXPECT_EQ(path.GetFirstPointOfCurve(-1), 0);
    EXPECT_EQ(path.GetFirstPointOfCurve(1), 2);
    // A curve past the recorded starts answers the point count, one past the last index.
    EXPECT_EQ(path.GetFirstPointOfCurve(2), 3); // no such curve: the number of points
    path.Clear();
    EXPECT_TRUE(path.mPoints.empty());
    EXPECT_TRUE(path.mCurveStarts.empty());
}

// ---------------------------------------------------------------- absurd values stay bounded

TEST(SplineRobustnessTest, HugeAndNonFiniteCoordinatesEndInTime)
{
    const float x[] = {0, 3e38f, -3e38f, 1e30f};
    const float y[] = {0, 1, 2, 3};
    Spline2 s = MakeSpline(x, y, 4);
    s.CalcCoef();
    // Coordinates near the float limit overflow during the calculations. Each step must still
    // finish and leave one curve start per curve: three for four points.
    s.CalcArcLengths(); // must return (inf - inf gives no number; no endless halving)
    PointPath path;
    path.CalcFromSpline(s);
    EXPECT_FALSE(path.mPoints.empty());
    EXPECT_EQ(path.mCurveStarts.size(), 3u);

    const float bx[] = {0, 1e7f, 0};
    const float by[] = {0, 1e7f, 2e7f};
    Spline2 big = MakeSpline(bx, by, 3);
    big.CalcCoef();
    big.CalcArcLengths();
    // Curve 0 runs from (0, 0) to (1e7, 1e7). Its length is at least the straight distance of
    // about 1.414e7.
    EXPECT_GT(big.GetArcLength(0), 1.4e7f);
    float t = big.FindArcLengthPiece(0, 1e6f, 0.0f, 1.0f);
    EXPECT_GT(t, 0.0f);
    EXPECT_LT(t, 1.0f);

    // Finite but far too long for the absolute tolerance: the halving stops
    // at its depth limit, and the path walk at its smallest step.
    const float hx[] = {0, 1e30f, 0};
    const float hy[] = {0, 0, 1e30f};
    Spline2 huge = MakeSpline(hx, hy, 3);
    huge.CalcCoef();
    huge.CalcArcLengths();
    EXPECT_GT(huge.GetArcLength(0), 1e30f);
    EXPECT_TRUE(std::isfinite(huge.GetArcLength(1)));
    path.CalcFromSpline(huge);
    // The point count must stay under this fixed bound even though the curves are about 1e30 long.
    EXPECT_LE(path.mPoints.size(), 2u * (1u << 20) + 3u);
}

TEST(SplineRobustnessTest, PointPathHoldsAtMostItsCap)
{
    // Twenty curves each about a million units long would give twenty million
    // points; the path stops at its cap and every curve still has a start.
    std::vector<float> x(21), y(21, 0);
    // Points alternate between x = 0 and x = 1e6, giving twenty curves that each run about a
    // million units.
    for (size_t i = 0; i < x.size(); i++)
        x[i] = (i % 2) ? 1e6f : 0.0f;
    Spline2 s = MakeSpline(x.data(), y.data(), static_cast<int>(x.size()));
    s.CalcCoef();
    PointPath path;
    path.CalcFromSpline(s);
    EXPECT_EQ(path.mPoints.size(), static_cast<size_t>(PointPath::kMaxPoints));
    ASSERT_EQ(path.mCurveStarts.size(), 20u);
    // Curves reached after the cap start at kMaxPoints, one past the last stored point.
    EXPECT_EQ(path.mCurveStarts.back(), PointPath::kMaxPoints);
    EXPECT_EQ(path.GetFirstPointOfCurve(19), PointPath::kMaxPoints);
    // A lookup past the cap clamps to the last stored point.
    EXPECT_EQ(path.GetPoint(PointPath::kMaxPoints + 5), path.mPoints.back());

    // A path below the cap is sampled whole.
    Spline2 belt = BeltSpline();
    belt.CalcCoef();
    // The same path object is recalculated. The results show it is rebuilt from the new spline
    // rather than added to.
    path.CalcFromSpline(belt);
    EXPECT_LT(path.mPoints.size(), static_cast<size_t>(PointPath::kMaxPoints));
    EXPECT_EQ(path.mCurveStarts.size(), 6u);
}

// ---------------------------------------------------------------- point files

// File services that keep files in memory.
class MemoryFiles : public FoundationServices {
public:
    // The map from path to file bytes, read and written by the overrides below.
    std::map<std::string, std::vector<uint8_t>> mFiles;
    // The value that WriteBytesToFile returns. The bytes are stored even when it is false.
    bool mWriteResult = true;

    // Unknown paths fail the read. Known paths replace the buffer contents with a copy of the
    // stored bytes. The third argument is ignored.
    bool ReadBufferFromFile(const std::string& path, Buffer* buffer, bool) override
    {
        auto it = mFiles.find(path);
        if (it == mFiles.end())
            return false;
        buffer->Clear();
        buffer->SetData(it->second);
        return true;
    }
    bool WriteBytesToFile(const std::string& path, const void* data, uint32_t size) override
    {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        mFiles[path].assign(p, p + size);
        return mWriteResult;
    }
};

// File services over real files.
using DiskFiles = PlixTest::DiskFileServices;

class PointFileTest : public ::testing::Test {
protected:
    // Installs the in-memory files for each test and keeps the previous services, which TearDown
    // puts back.
    void SetUp() override { mOld = SetFoundationServices(&mFiles); }
    void TearDown() override { SetFoundationServices(mOld); }

    // Writes v least significant byte first.
    static void PutLong(std::vector<uint8_t>& b, uint32_t v)
    {
        for (int i = 0; i < 4; i++)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    // Writes the float's bit pattern through PutLong, so it lands in the same byte order.
    static void PutFloat(std::vector<uint8_t>& b, float f)
    {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        PutLong(b, v);
    }
    // Encodes one axis the way the point files are written: count, then the marker word when there
    // are more than 50 values, then each value.
    static void PutVector(std::vector<uint8_t>& b, const std::vector<float>& v)
    {
        PutLong(b, static_cast<uint32_t>(v.size()));
        // This word lands in the file as the bytes T, C, E, V, which the marker test checks.
        if (v.size() > 50)
            PutLong(b, 0x56454354);
        for (float f : v)
            PutFloat(b, f);
    }

    MemoryFiles mFiles;
    FoundationServices* mOld = nullptr;
};

TEST_F(PointFileTest, SavedBytesAreTwoFloatVectors)
{
    Spline2 s;
    s.AddPoint(1.0f, 2.0f);
    s.AddPoint(3.0f, 4.0f);
    ASSERT_TRUE(s.SavePoints("levels/two.pts"));
    // x is written as a whole vector before y, not as interleaved pairs.
    const std::vector<uint8_t> expected = {
        0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x40, 0x40, // x: 1, 3
        0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x80, 0x40, // y: 2, 4
    };
    EXPECT_EQ(mFiles.mFiles["levels/two.pts"], expected);
}

TEST_F(PointFileTest, VectorMarkerFromFiftyOnePoints)
{
    for (int n : {50, 51}) {
        Spline2 s;
        for (int i = 0; i < n; i++)
            s.AddPoint(static_cast<float>(i), static_cast<float>(-i));
        std::string name = "n" + std::to_string(n);
        ASSERT_TRUE(s.SavePoints(name));
        const std::vector<uint8_t>& bytes = mFiles.mFiles[name];
        // Each axis takes a 4-byte count, a 4-byte marker only above 50 points, and 4 bytes per
        // value. For 51 points that is 4 + 4 + 204 = 212 bytes.
        size_t axis = 4 + (n > 50 ? 4 : 0) + 4 * n;
        ASSERT_EQ(bytes.size(), 2 * axis) << n;
        for (size_t start : {size_t(0), axis}) {
            // Comparing only the first byte works because the count is under 256 and its low byte
            // comes first.
            EXPECT_EQ(bytes[start], n) << n;
            bool marker = bytes[start + 4] == 'T' && bytes[start + 5] == 'C' && bytes[start + 6] == 'E' &&
                          bytes[start + 7] == 'V';
            EXPECT_EQ(marker, n > 50) << n;
        }
        Spline2 back;
        ASSERT_TRUE(back.LoadPoints(name)) << n;
        ASSERT_EQ(back.GetNumPoints(), n);
        // The last point is (n - 1, -(n - 1)), which confirms the marker is skipped on load.
        EXPECT_EQ(back.GetPoint(n - 1), PlixVector2(n - 1.0f, 1.0f - n));
    }
}

TEST_F(PointFileTest, CurvesOfAbsurdOrNonFiniteLengthAreLoadErrors)
{
    struct Case {
        const char* name;
        std::vector<float> x, y;
    } cases[] = {
        {"two curves near 1e30", {0, 1e30f, 0}, {0, 0, 1e30f}},
        {"twenty curves near 1e30", std::vector<float>(21, 0), std::vector<float>(21, 0)},
        {"curves that overflow to infinity", {-3e38f, 3e38f, -3e38f}, {0, 1, 2}},
        {"one curve far beyond a screen", {0, 5e6f}, {0, 0}},
    };
    // The twenty-curve case is filled here with values alternating between -1e30 and 1e30.
    for (size_t i = 0; i < cases[1].x.size(); i++)
        cases[1].x[i] = (i % 2) ? 1e30f : -1e30f;
    for (const Case& c : cases) {
        std::vector<uint8_t> b;
        PutVector(b, c.x);
        PutVector(b, c.y);
        mFiles.mFiles["absurd"] = b;
        // Each case starts from the seven belt points, so a failed load can be seen to leave the
        // spline empty rather than unchanged.
        Spline2 s = BeltSpline();
        EXPECT_FALSE(s.LoadPoints("absurd")) << c.name;
        EXPECT_EQ(s.GetNumPoints(), 0) << c.name;
    }

    // A belt-sized file still loads, and so does one a few screens long.
    std::vector<uint8_t> b;
    // Curves about 4000 units long load. The 5e6-unit single curve above is rejected.
    PutVector(b, {0, 4000, 8000, 12000});
    PutVector(b, {0, 600, 0, 600});
    mFiles.mFiles["long"] = b;
    Spline2 s;
    EXPECT_TRUE(s.LoadPoints("long"));
    EXPECT_EQ(s.GetNumPoints(), 4);
}

TEST_F(PointFileTest, LoadDoesNotCalculateCoefficients)
{
    std::vector<uint8_t> b;
    PutVector(b, {1, 2, 3});
    PutVector(b, {4, 5, 6});
    mFiles.mFiles["f"] = b;
    Spline2 s = BeltSpline();
    s.CalcCoef();
    // The load replaces points calculated earlier and discards their coefficients.
    ASSERT_TRUE(s.LoadPoints("f"));
    EXPECT_EQ(s.GetNumPoints(), 3);
    EXPECT_EQ(s.GetPoint(1), PlixVector2(2, 5));
    EXPECT_TRUE(s.mX.mCoefs.empty()); // cleared by the load, not recalculated
}

TEST_F(PointFileTest, DamagedFilesAreRejectedAndLeaveAnEmptySpline)
{
    std::vector<uint8_t> good;
    // Each vector of three is 16 bytes: a count and three floats. good is 32 bytes.
    PutVector(good, {1, 2, 3});
    PutVector(good, {4, 5, 6});

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty file", {}});
    // 22 bytes keep the whole x vector, the y count and two bytes of the first y value.
    cases.push_back({"cut inside a float", std::vector<uint8_t>(good.begin(), good.begin() + 22)});
    cases.push_back({"cut inside the count", std::vector<uint8_t>(good.begin(), good.begin() + 2)});
    // 16 bytes hold exactly the x vector, so y has nothing left to read.
    cases.push_back({"y vector missing", std::vector<uint8_t>(good.begin(), good.begin() + 16)});
    {
        std::vector<uint8_t> b;
        // The count claims far more values than the single float that follows.
        PutLong(b, 0x7FFFFFF0u); // huge count with a valid marker, then little data
        PutLong(b, 0x56454354);
        PutFloat(b, 1);
        cases.push_back({"huge count", b});
    }
    {
        std::vector<uint8_t> b;
        // All bits set; read as a signed count this is -1.
        PutLong(b, 0xFFFFFFFFu); // negative count
        PutFloat(b, 1);
        cases.push_back({"negative count", b});
    }
    {
        std::vector<uint8_t> b;
        // A count of 51 with no marker word, so the first value sits where the marker should be.
        PutLong(b, 51); // above 50 without the marker
        for (int i = 0; i < 51; i++)
            PutFloat(b, 1);
        PutVector(b, std::vector<float>(51, 1.0f));
        cases.push_back({"missing marker", b});
    }
    {
        std::vector<uint8_t> b;
        PutVector(b, {1, NAN, 3});
        PutVector(b, {4, 5, 6});
        cases.push_back({"not a number", b});
    }
    {
        std::vector<uint8_t> b;
        PutVector(b, {1, 2, 3});
        PutVector(b, {4, INFINITY, 6});
        cases.push_back({"infinite value", b});
    }
    {
        std::vector<uint8_t> b;
        PutVector(b, {1, 2, 3});
        PutVector(b, {4, 5});
        cases.push_back({"x and y counts differ", b});
    }

    for (const Case& c : cases) {
        mFiles.mFiles["bad"] = c.bytes;
        Spline2 s = BeltSpline();
        // Coefficients are calculated first so that the failed load can be seen clearing them on
        // both axes.
        s.CalcCoef();
        EXPECT_FALSE(s.LoadPoints("bad")) << c.name;
        EXPECT_EQ(s.GetNumPoints(), 0) << c.name;
        EXPECT_EQ(s.mY.GetNumPoints(), 0) << c.name;
        EXPECT_TRUE(s.mX.mCoefs.empty()) << c.name;
    }

    // The well-formed bytes still load, so the rejections above come from the damage alone.
    mFiles.mFiles["good"] = good;
    Spline2 s;
    EXPECT_TRUE(s.LoadPoints("good"));
    EXPECT_EQ(s.GetNumPoints(), 3);
}

TEST_F(PointFileTest, SyncPointsNamesTheDamage)
{
    struct Case {
        std::vector<float> x, y;
        const char* message;
    };
    // Messages must match exactly, including both counts for a mismatch.
    const Case cases[] = {
        {{1, 2, 3}, {4, 5}, "Spline: x and y point counts differ (3, 2)."},
        {{1, NAN}, {4, 5}, "Spline: point value is not a finite number."},
        {{1, 2}, {-INFINITY, 5}, "Spline: point value is not a finite number."},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> b;
        PutVector(b, c.x);
        PutVector(b, c.y);
        DataSync sync;
        // Reads the bytes directly, without the file services.
        sync.OpenReader(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()));
        Spline2 s;
        try {
            s.SyncPoints(sync);
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const UvoException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // A truncated stream reports the reader's own message.
    std::vector<uint8_t> b;
    // The count says two values but only one follows, so the reader runs out of data.
    PutLong(b, 2);
    PutFloat(b, 1);
    DataSync sync;
    sync.OpenReader(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()));
    Spline2 s;
    EXPECT_THROW(s.SyncPoints(sync), UvoException);
}

TEST_F(PointFileTest, MissingFileAndMissingServices)
{
    Spline2 s = BeltSpline();
    // A missing file fails the load and still empties the spline.
    EXPECT_FALSE(s.LoadPoints("no such file"));
    EXPECT_EQ(s.GetNumPoints(), 0);

    // With no services installed, loading and saving both fail. TearDown reinstalls the previous
    // services afterwards.
    SetFoundationServices(nullptr);
    Spline2 t = BeltSpline();
    EXPECT_FALSE(t.LoadPoints("anything"));
    EXPECT_FALSE(t.SavePoints("anything"));
    PointPath path;
    EXPECT_FALSE(path.SavePoints("anything"));
}

TEST_F(PointFileTest, SaveAnswersWithTheWriteResult)
{
    // The bytes are still stored, but both kinds of save must pass on the false result.
    mFiles.mWriteResult = false;
    Spline2 s = BeltSpline();
    EXPECT_FALSE(s.SavePoints("x"));
    PointPath path;
    EXPECT_FALSE(path.SavePoints("y"));
}

TEST_F(PointFileTest, PointPathStateBytes)
{
    PointPath path;
    path.mPoints = {{1.0f, 2.0f}, {0.5f, -1.0f}};
    // 258 is stored as 02 01 00 00, its low byte first.
    path.mCurveStarts = {1, 258};
    ASSERT_TRUE(path.SavePoints("path"));
    // The layout is point count, then x and y interleaved per point, then the count of curve
    // starts and each start as a 4-byte integer.
    const std::vector<uint8_t> expected = {
        0x02, 0x00, 0x00, 0x00,                         // two points
        0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, // (1, 2)
        0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x80, 0xBF, // (0.5, -1)
        0x02, 0x00, 0x00, 0x00,                         // two curve starts
        0x01, 0x00, 0x00, 0x00, 0x02, 0x01, 0x00, 0x00, // 1, 258
    };
    EXPECT_EQ(mFiles.mFiles["path"], expected);

    // Reading the state back gives the same path.
    const std::vector<uint8_t>& bytes = mFiles.mFiles["path"];
    DataSync sync;
    sync.OpenReader(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    PointPath back;
    // SyncState reads the same layout SavePoints writes, so the round trip must restore both
    // vectors.
    back.SyncState(sync);
    EXPECT_EQ(back.mPoints, path.mPoints);
    EXPECT_EQ(back.mCurveStarts, path.mCurveStarts);
}

TEST(PointFileDiskTest, RoundTripThroughRealFiles)
{
    char dir[] = "/tmp/plix-spline-XXXXXX";
    // mkdtemp replaces the X characters with a unique name and creates the folder, so runs do not
    // share files.
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string file = std::string(dir) + "/belt.pts";
    DiskFiles disk;
    // The old services are kept so they can be restored once the disk checks finish.
    FoundationServices* old = SetFoundationServices(&disk);

    Spline2 s = BeltSpline();
    ASSERT_TRUE(s.SavePoints(file));
    Spline2 back;
    ASSERT_TRUE(back.LoadPoints(file));
    ASSERT_EQ(back.GetNumPoints(), 7);
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(back.GetPoint(i), PlixVector2(kBeltX[i], kBeltY[i])) << i;

    // A file cut short on disk is rejected.
    ASSERT_EQ(truncate(file.c_str(), 30), 0);
    Spline2 cut;
    EXPECT_FALSE(cut.LoadPoints(file));
    EXPECT_EQ(cut.GetNumPoints(), 0);

    // A folder that does not exist cannot be written.
    EXPECT_FALSE(s.SavePoints(std::string(dir) + "/missing/belt.pts"));

    // Restores the old services, then removes the file and the folder.
    SetFoundationServices(old);
    std::remove(file.c_str());
    rmdir(dir);
}

} // namespace
