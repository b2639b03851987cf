// Rectangles, points, vectors, matrices, transforms, ratios and the palette
// quantiser.
#include "framework/foundation/Matrix.h"
#include "framework/foundation/Point.h"
#include "framework/foundation/Quantize.h"
#include "framework/foundation/Ratio.h"
#include "framework/foundation/Rect.h"
#include "framework/foundation/Transform.h"
#include "framework/foundation/Vector.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

using namespace Plix;

namespace Plix {
// Readable rectangles in failure messages.
template <class T> std::ostream& operator<<(std::ostream& os, const TRect<T>& r)
{
    // Prints a rectangle in constructor order (x, y, width, height), so a failure message can be
    // read against the table literals. It is declared inside Plix so that argument-dependent
    // lookup finds it when gtest prints a TRect.
    return os << "(" << r.mX << ", " << r.mY << ", " << r.mWidth << ", " << r.mHeight << ")";
}
} // namespace Plix

namespace {

// ---------------------------------------------------------------- TRect

struct RectCase {
    // One table row: two inputs and the expected result. Each loop checks both argument orders, so
    // every row also checks that the operation is symmetric.
    TRect<int> a, b, expected;
};

TEST(RectTest, IntersectionTable)
{
    // Worked row, negative coordinates: a spans x -10..5 and b spans x -3..1, giving x -3 and
    // width 4. In y, a spans -10..5 and b spans -20..-8, giving y -10 and height 2. Rectangles
    // that touch keep the touching position with a zero extent. Rectangles that are apart give the
    // all-zero rectangle.
    const RectCase cases[] = {
        // overlap
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},
        // one inside the other
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},
        // touching on the right edge: zero width at the edge, not all zero
        {{0, 0, 10, 10}, {10, 0, 5, 5}, {10, 0, 0, 5}},
        // touching on the bottom edge
        {{0, 0, 10, 10}, {3, 10, 5, 5}, {3, 10, 5, 0}},
        // apart by one pixel horizontally: all zero
        {{0, 0, 10, 10}, {11, 0, 5, 5}, {0, 0, 0, 0}},
        // apart vertically while overlapping horizontally: all zero
        {{0, 0, 10, 10}, {2, 20, 5, 5}, {0, 0, 0, 0}},
        // negative coordinates (signed comparisons)
        {{-10, -10, 15, 15}, {-3, -20, 4, 12}, {-3, -10, 4, 2}},
        // a zero-sized rectangle inside gives itself
        {{0, 0, 10, 10}, {4, 4, 0, 0}, {4, 4, 0, 0}},
    };
    for (const RectCase& c : cases) {
        EXPECT_EQ(c.a.Intersection(c.b), c.expected) << c.a << " & " << c.b;
        EXPECT_EQ(c.b.Intersection(c.a), c.expected) << c.b << " & " << c.a << " (swapped)";
    }
}

TEST(RectTest, EdgesNearTheEndsOfTheIntRangeDoNotOverflow)
{
    const int big = INT_MAX;
    const int small = INT_MIN;
    // Right edges here can pass INT_MAX, so the expected values are the true overlaps of the
    // mathematical edges. For {small, small, big, big} the right edge is INT_MIN + INT_MAX = -1,
    // so the overlap with -10..10 is -10..-1, width 9. The last row has right edges 2*big and
    // 2*big-1 with left edge big, so the width is big-1.
    const RectCase intersections[] = {
        // far right of a screen-sized rectangle: apart
        {{big - 5, 0, 10, 10}, {0, 0, 800, 600}, {0, 0, 0, 0}},
        {{big, big, big, big}, {0, 0, 800, 600}, {0, 0, 0, 0}},
        {{small, small, 10, 10}, {0, 0, 800, 600}, {0, 0, 0, 0}},
        // both beyond the end of the range: their true overlap
        {{big - 5, 0, 10, 10}, {big - 10, 0, 20, 5}, {big - 5, 0, 10, 5}},
        // a rectangle as large as the range over a small one
        {{small, small, big, big}, {-10, -10, 20, 20}, {-10, -10, 9, 9}},
        {{-1, -1, big, big}, {0, 0, 800, 600}, {0, 0, 800, 600}},
        {{big, big, big, big}, {big - 1, big - 1, big, big}, {big, big, big - 1, big - 1}},
    };
    for (const RectCase& c : intersections) {
        EXPECT_EQ(c.a.Intersection(c.b), c.expected) << c.a << " & " << c.b;
        EXPECT_EQ(c.b.Intersection(c.a), c.expected) << c.b << " & " << c.a << " (swapped)";
    }
    // A union wider than the range is held at the largest width.
    EXPECT_EQ(TRect<int>(small, 0, 1, 1).Union(TRect<int>(big, 0, 1, 1)), TRect<int>(small, 0, big, 1));
    EXPECT_EQ(TRect<int>(0, big - 1, 1, 1).Union(TRect<int>(0, 0, 1, 1)), TRect<int>(0, 0, 1, big));
}

TEST(RectTest, UnionTable)
{
    // Worked row: x runs from -5 to 4+2=6, giving width 11. y runs from -1 to 2+3=5, giving height
    // 6.
    const RectCase cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {0, 0, 15, 15}},
        // an empty rectangle at the origin still pulls the union to the origin
        {{5, 5, 1, 1}, {0, 0, 0, 0}, {0, 0, 6, 6}},
        {{-5, 2, 3, 3}, {4, -1, 2, 2}, {-5, -1, 11, 6}},
        {{0, 0, 10, 10}, {2, 2, 3, 3}, {0, 0, 10, 10}},
    };
    for (const RectCase& c : cases) {
        EXPECT_EQ(c.a.Union(c.b), c.expected) << c.a << " | " << c.b;
        EXPECT_EQ(c.b.Union(c.a), c.expected) << c.b << " | " << c.a << " (swapped)";
    }
}

TEST(RectTest, DoubleFormBehavesLikeInt)
{
    TRect<double> a(0.5, 0.5, 10.0, 10.0);
    // a's right edge is 10.5, so a rectangle starting there touches it and keeps a zero width. A
    // rectangle starting at 10.75 is apart and gives the default (all-zero) rectangle.
    EXPECT_EQ(a.Intersection(TRect<double>(10.5, 0.0, 5.0, 5.0)), TRect<double>(10.5, 0.5, 0.0, 4.5));
    EXPECT_EQ(a.Intersection(TRect<double>(10.75, 0.0, 5.0, 5.0)), TRect<double>());
    EXPECT_EQ(a.Intersection(TRect<double>(2.25, 3.5, 1.0, 20.0)), TRect<double>(2.25, 3.5, 1.0, 7.0));
    // x runs from -1.5 to 10.5, giving width 12. The added rectangle's y range 2..3 lies inside
    // a's 0.5..10.5, so y and height stay as they were.
    EXPECT_EQ(a.Union(TRect<double>(-1.5, 2.0, 1.0, 1.0)), TRect<double>(-1.5, 0.5, 12.0, 10.0));
}

TEST(RectTest, DefaultIsZeroAndFieldOrderIsXYWidthHeight)
{
    TRect<int> r;
    EXPECT_EQ(r, TRect<int>(0, 0, 0, 0));
    TRect<int> s(1, 2, 3, 4);
    EXPECT_EQ(s.mX, 1);
    EXPECT_EQ(s.mY, 2);
    EXPECT_EQ(s.mWidth, 3);
    EXPECT_EQ(s.mHeight, 4);
    // Swapping width and height must compare unequal, so equality cannot ignore field order.
    EXPECT_NE(s, TRect<int>(1, 2, 4, 3));
}

TEST(PointTest, ArithmeticAndEquality)
{
    TPoint<int> p(3, -4);
    EXPECT_EQ(p + TPoint<int>(1, 1), TPoint<int>(4, -3));
    EXPECT_EQ(p - TPoint<int>(1, 1), TPoint<int>(2, -5));
    EXPECT_NE(p, TPoint<int>(-4, 3));
    EXPECT_EQ(TPoint<double>(), TPoint<double>(0.0, 0.0));
}

// ---------------------------------------------------------------- PlixVector2 helpers

TEST(VectorTest, LinearAndConvexCombine)
{
    PlixVector2 a(1, 2), b(5, -6);
    struct Case {
        float t;
        PlixVector2 linear, convex;
    };
    // Linear is a + t(b - a). For example, t = 0.25 gives (1 + 0.25*4, 2 + 0.25*(-8)) = (2, 0),
    // and t = 1.5 gives (7, -10). The convex column matches the linear one inside [0, 1] and
    // equals an end point outside it.
    const Case cases[] = {
        {0.0f, {1, 2}, {1, 2}},    {0.25f, {2, 0}, {2, 0}},
        {1.0f, {5, -6}, {5, -6}},  {-0.5f, {-1, 6}, {1, 2}}, // convex: a negative t gives this point
        {1.5f, {7, -10}, {5, -6}},                           // convex: beyond 1 gives the other point
    };
    for (const Case& c : cases) {
        PlixVector2 l = a.LinearCombine(b, c.t);
        PlixVector2 v = a.ConvexCombine(b, c.t);
        EXPECT_FLOAT_EQ(l.x, c.linear.x) << "t=" << c.t;
        EXPECT_FLOAT_EQ(l.y, c.linear.y) << "t=" << c.t;
        EXPECT_FLOAT_EQ(v.x, c.convex.x) << "t=" << c.t;
        EXPECT_FLOAT_EQ(v.y, c.convex.y) << "t=" << c.t;
    }
}

TEST(VectorTest, DivisionOperatorsAndDistance)
{
    PlixVector2 v = PlixVector2(3, -9) / 3.0f;
    EXPECT_FLOAT_EQ(v.x, 1.0f);
    EXPECT_FLOAT_EQ(v.y, -3.0f);
    // (2, 3) * 2 = (4, 6). Adding (1, 1) gives (5, 7), and subtracting 0.5 from each gives (4.5,
    // 6.5).
    PlixVector2 w = PlixVector2(1, 1) + PlixVector2(2, 3) * 2.0f - PlixVector2(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(w.x, 4.5f);
    EXPECT_FLOAT_EQ(w.y, 6.5f);
    // 25 = 3*3 + 4*4, the squared gaps between (1, 2) and (4, 6). The swapped call checks that the
    // order of the points does not matter.
    EXPECT_FLOAT_EQ(DistSquared(1, 2, 4, 6), 25.0f);
    EXPECT_FLOAT_EQ(DistSquared(4, 6, 1, 2), 25.0f);
    PlixVector2 d;
    EXPECT_EQ(d, PlixVector2(0, 0));
}

// ---------------------------------------------------------------- PlixMatrix3

PlixMatrix3 MakeMatrix(const float (&v)[9])
{
    // Fills the matrix row by row: entry i goes to row i / 3, column i % 3, so a literal reads as
    // the matrix written out.
    PlixMatrix3 m;
    for (int i = 0; i < 9; i++)
        m.m[i / 3][i % 3] = v[i];
    return m;
}

void ExpectMatrix(const PlixMatrix3& m, const float (&v)[9], const char* what)
{
    // A tolerance is used because results come from float products and trigonometry. The failure
    // message names the row and column.
    for (int i = 0; i < 9; i++)
        EXPECT_NEAR(m.m[i / 3][i % 3], v[i], 1e-5) << what << " at [" << i / 3 << "][" << i % 3 << "]";
}

TEST(MatrixTest, ProductIsThisTimesOther)
{
    PlixMatrix3 a = MakeMatrix({1, 2, 3, 4, 5, 6, 7, 8, 9});
    PlixMatrix3 b = MakeMatrix({9, 8, 7, 6, 5, 4, 3, 2, 1});
    // Worked out by hand, row times column.
    ExpectMatrix(a * b, {30, 24, 18, 84, 69, 54, 138, 114, 90}, "a*b");
    ExpectMatrix(b * a, {90, 114, 138, 54, 69, 84, 18, 24, 30}, "b*a");
    PlixMatrix3 c = a;
    c *= b;
    ExpectMatrix(c, {30, 24, 18, 84, 69, 54, 138, 114, 90}, "a*=b");
}

TEST(MatrixTest, VectorProducts)
{
    PlixMatrix3 a = MakeMatrix({1, 2, 3, 4, 5, 6, 7, 8, 9});
    PlixVector2 p = a * PlixVector2(1, 1);
    // w taken as 1; the last row is not used.
    EXPECT_FLOAT_EQ(p.x, 6);
    EXPECT_FLOAT_EQ(p.y, 15);
    PlixVector3 q = a * PlixVector3(1, 0, -1);
    // Every row gives r0 - r2 = -2 here: 1-3, 4-6 and 7-9.
    EXPECT_FLOAT_EQ(q.x, -2);
    EXPECT_FLOAT_EQ(q.y, -2);
    EXPECT_FLOAT_EQ(q.z, -2);
}

TEST(MatrixTest, ZeroAndIdentity)
{
    PlixMatrix3 m = MakeMatrix({1, 2, 3, 4, 5, 6, 7, 8, 9});
    m.ZeroMatrix();
    ExpectMatrix(m, {0, 0, 0, 0, 0, 0, 0, 0, 0}, "zero");
    m.LoadIdentity();
    ExpectMatrix(m, {1, 0, 0, 0, 1, 0, 0, 0, 1}, "identity");
    // PlixTransform2D is passed where a PlixMatrix3 is expected, both default-built and built with
    // true. Both forms must start as the identity.
    ExpectMatrix(PlixTransform2D(), {1, 0, 0, 0, 1, 0, 0, 0, 1}, "transform default");
    ExpectMatrix(PlixTransform2D(true), {1, 0, 0, 0, 1, 0, 0, 0, 1}, "transform(true)");
    PlixTransform2D t(MakeMatrix({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ExpectMatrix(t, {1, 2, 3, 4, 5, 6, 7, 8, 9}, "from matrix");
    t = MakeMatrix({9, 8, 7, 6, 5, 4, 3, 2, 1});
    ExpectMatrix(t, {9, 8, 7, 6, 5, 4, 3, 2, 1}, "assigned");
}

TEST(MatrixTest, Transform2DStepsActAfterExistingOnes)
{
    PlixTransform2D t;
    t.Translate(10, 0); // (1, 1) -> (11, 1)
    t.Scale(2, 3);      // -> (22, 3)
    PlixVector2 p = t * PlixVector2(1, 1);
    EXPECT_FLOAT_EQ(p.x, 22);
    EXPECT_FLOAT_EQ(p.y, 3);
    // Rotation matrix [[c, s], [-s, c]]: +90 degrees takes (x, y) to (y, -x).
    t.RotateDeg(90);
    p = t * PlixVector2(1, 1);
    // After scaling, the point is (22, 3), and +90 degrees takes it to (3, -22).
    EXPECT_NEAR(p.x, 3, 1e-5);
    EXPECT_NEAR(p.y, -22, 1e-5);
}

TEST(MatrixTest, RotateDegNinetyMapsXAxisDown)
{
    PlixTransform2D t;
    t.RotateDeg(90);
    PlixVector2 p = t * PlixVector2(1, 0);
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, -1, 1e-6);
    // RotateDeg is RotateRad of the single-precision conversion.
    PlixTransform2D r;
    // Exact EXPECT_EQ, not NEAR, is used. The degree form must give bit-identical entries to this
    // float expression.
    r.RotateRad(3.1415927f * 30.0f / 180.0f);
    PlixTransform2D d;
    d.RotateDeg(30);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(r.m[i][j], d.m[i][j]);
}

// ---------------------------------------------------------------- Transform

// One step of a transform, applied independently to a point for reference.
struct Step {
    // Any op other than 't' or 'r' is treated as scale, both here and in RunSteps.
    char op; // 't' translate, 'r' rotate (radians), 's' scale
    float a, b;
};

PlixVector2 ApplyStep(const Step& s, PlixVector2 p)
{
    switch (s.op) {
    case 't': return PlixVector2(p.x + s.a, p.y + s.b);
    case 'r': {
        // Uses double trigonometry with the same [[c, s], [-s, c]] convention as RotateDeg. This
        // gives a reference that does not depend on how Transform builds its matrix.
        double c = std::cos(s.a), sn = std::sin(s.a);
        return PlixVector2(float(c * p.x + sn * p.y), float(-sn * p.x + c * p.y));
    }
    default: return PlixVector2(p.x * s.a, p.y * s.b);
    }
}

void RunSteps(Transform& t, const std::vector<Step>& steps)
{
    // Feeds the steps to Transform in order. The test then compares the matrix against ApplyStep
    // applied in the same order, one step after another.
    for (const Step& s : steps) {
        if (s.op == 't')
            t.Translate(s.a, s.b);
        else if (s.op == 'r')
            t.RotateRad(s.a);
        else
            t.Scale(s.a, s.b);
    }
}

struct TransformCase {
    const char* name;
    std::vector<Step> steps;
    // The value mComplex is expected to take after all the steps have run.
    bool complex;
};

TEST(TransformTest, MatrixMapsPointsAsTheStepsInOrder)
{
    const float half = 1.5707964f;
    // Each row gives the steps and whether Transform must have left its parameter form. The rows
    // pin which sequences stay simple; for example, one mirror stays simple but two mirrors, or a
    // scale of -2, do not. Mixing a rotation with a scale in either order must go complex.
    const TransformCase cases[] = {
        {"nothing", {}, false},
        {"translate", {{'t', 3, 4}}, false},
        {"mirror", {{'s', -1, 1}}, false},
        {"mirror twice", {{'s', -1, 1}, {'s', -1, 1}}, true},
        {"scale -2", {{'s', -2, 1}}, true},
        {"negative y scale", {{'s', 1, -1}}, true},
        {"translate then scale", {{'t', 5, 0}, {'s', 2, 2}}, true},
        {"scale then translate", {{'s', 2, 3}, {'t', 5, 7}}, false},
        {"scale, mirror, translate", {{'s', 2, 3}, {'s', -0.5f, 1}, {'t', 1, 1}}, false},
        {"rotate after scale", {{'s', 2, 2}, {'r', half, 0}}, true},
        {"scale after rotate", {{'r', half, 0}, {'s', 2, 2}}, true},
        {"translate, rotate, translate", {{'t', 10, 0}, {'r', 0.5f, 0}, {'r', 0.25f, 0}, {'t', 0, 3}}, false},
        {"complex then more steps", {{'s', -2, 1}, {'t', 3, 3}, {'r', 0.3f, 0}, {'s', 1.5f, 0.5f}}, true},
    };
    // The origin, both unit axes and a non-integral point, so that translation, each matrix column
    // and mixed terms are all covered.
    const PlixVector2 points[] = {{0, 0}, {1, 0}, {0, 1}, {-3.5f, 7.25f}};
    for (const TransformCase& c : cases) {
        Transform t;
        RunSteps(t, c.steps);
        EXPECT_EQ(t.mComplex, c.complex) << c.name;
        // Checked for every row, complex ones included: rotation and scale are never both held in
        // parameter form.
        EXPECT_FALSE(t.mHaveRot && t.mHaveScale) << c.name;
        const PlixTransform2D& m = t.GetMatrix();
        for (const PlixVector2& p : points) {
            PlixVector2 expected = p;
            for (const Step& s : c.steps)
                expected = ApplyStep(s, expected);
            PlixVector2 got = m * p;
            // A tolerance of 1e-4 allows for float rounding across chains of up to four steps with
            // coordinates near 10.
            EXPECT_NEAR(got.x, expected.x, 1e-4) << c.name << " point (" << p.x << ", " << p.y << ")";
            EXPECT_NEAR(got.y, expected.y, 1e-4) << c.name << " point (" << p.x << ", " << p.y << ")";
        }
    }
}

TEST(TransformTest, ParameterFormFields)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool haveRot, haveScale;
        float trans1[2], trans2[2], scale[2], rot;
    };
    // Parameter form as these rows show it: a first translation, then one rotation or one scale,
    // then a second translation. Two rotations add (0.5 + 0.25 = 0.75). Two scales multiply per
    // axis: (2 * -0.5, 3 * 2) = (-1, 6).
    const Case cases[] = {
        {"fresh", {}, false, false, {0, 0}, {0, 0}, {1, 1}, 0},
        {"scale then translate", {{'s', 2, 3}, {'t', 5, 7}}, false, true, {0, 0}, {5, 7}, {2, 3}, 0},
        {"translate, rotate twice, translate",
         {{'t', 1, 2}, {'r', 0.5f, 0}, {'r', 0.25f, 0}, {'t', 3, 4}},
         true,
         false,
         {1, 2},
         {3, 4},
         {1, 1},
         0.75f},
        {"mirror", {{'s', -1, 1}}, false, true, {0, 0}, {0, 0}, {-1, 1}, 0},
        {"scale and mirror", {{'s', 2, 3}, {'s', -0.5f, 2}}, false, true, {0, 0}, {0, 0}, {-1, 6}, 0},
    };
    for (const Case& c : cases) {
        Transform t;
        RunSteps(t, c.steps);
        EXPECT_FALSE(t.mComplex) << c.name;
        // No row calls GetMatrix, so the steps have only changed parameters and the matrix has not
        // been built yet.
        EXPECT_TRUE(t.mNeedCalcMatrix) << c.name;
        EXPECT_EQ(t.mHaveRot, c.haveRot) << c.name;
        EXPECT_EQ(t.mHaveScale, c.haveScale) << c.name;
        // Exact float comparison works here because the values are small sums and products that
        // are exact in binary.
        EXPECT_EQ(t.mTransX1, c.trans1[0]) << c.name;
        EXPECT_EQ(t.mTransY1, c.trans1[1]) << c.name;
        EXPECT_EQ(t.mTransX2, c.trans2[0]) << c.name;
        EXPECT_EQ(t.mTransY2, c.trans2[1]) << c.name;
        EXPECT_EQ(t.mScaleX, c.scale[0]) << c.name;
        EXPECT_EQ(t.mScaleY, c.scale[1]) << c.name;
        EXPECT_FLOAT_EQ(t.mRot, c.rot) << c.name;
    }
}

TEST(TransformTest, MatrixIsACacheRebuiltOnlyWhenParametersChange)
{
    Transform t;
    t.Translate(2, 0);
    EXPECT_TRUE(t.mNeedCalcMatrix);
    // GetMatrix builds the matrix and clears the flag. The translation sits in m[0][2].
    EXPECT_FLOAT_EQ(t.GetMatrix().m[0][2], 2);
    EXPECT_FALSE(t.mNeedCalcMatrix);
    t.Translate(1, 0);
    EXPECT_TRUE(t.mNeedCalcMatrix);
    // A further step marks the cache stale again. The rebuilt matrix holds the accumulated 2 + 1 =
    // 3.
    EXPECT_FLOAT_EQ(t.GetMatrix().m[0][2], 3);
}

TEST(TransformTest, MakeComplexKeepsTheMappingAndResetClears)
{
    Transform t;
    t.Translate(1, 2);
    t.RotateRad(0.4f);
    PlixVector2 before = t.GetMatrix() * PlixVector2(3, -1);
    // Converting to matrix form must keep the mapping. It is checked on the same sample point as
    // before.
    t.MakeComplex();
    EXPECT_TRUE(t.mComplex);
    PlixVector2 after = t.GetMatrix() * PlixVector2(3, -1);
    EXPECT_FLOAT_EQ(before.x, after.x);
    EXPECT_FLOAT_EQ(before.y, after.y);
    // Once complex, steps go to the matrix directly.
    t.Translate(10, 0);
    after = t.GetMatrix() * PlixVector2(3, -1);
    // Only x is checked: a translation of (10, 0) applied after the existing steps shifts the
    // result by exactly 10 in x.
    EXPECT_NEAR(after.x, before.x + 10, 1e-5);

    t.Reset();
    EXPECT_FALSE(t.mComplex);
    EXPECT_FALSE(t.mHaveRot);
    PlixVector2 id = t.GetMatrix() * PlixVector2(3, -1);
    EXPECT_FLOAT_EQ(id.x, 3);
    EXPECT_FLOAT_EQ(id.y, -1);
}

// ---------------------------------------------------------------- Ratio

TEST(RatioTest, LowestTermsAndSigns)
{
    struct Case {
        int32_t n, d, expectN, expectD;
    };
    // Reduced by the common divisor, with the sign carried by the numerator and a positive
    // denominator. For example, 1024/768 divides by 256 to give 4/3. Zero over anything gives 0/1,
    // and any n/0 gives 1/0 whatever the sign of n.
    const Case cases[] = {
        {6, 4, 3, 2}, {0, 5, 0, 1},  {4, -6, -2, 3}, {-4, 6, -2, 3},    {-4, -6, 2, 3},
        {7, 0, 1, 0}, {-7, 0, 1, 0}, {4, 3, 4, 3},   {1024, 768, 4, 3}, {INT32_MAX, INT32_MAX, 1, 1},
    };
    for (const Case& c : cases) {
        Ratio r(c.n, c.d);
        EXPECT_EQ(r.mNumerator, c.expectN) << c.n << "/" << c.d;
        EXPECT_EQ(r.mDenominator, c.expectD) << c.n << "/" << c.d;
    }
    Ratio def;
    EXPECT_EQ(def.mNumerator, 1);
    EXPECT_EQ(def.mDenominator, 1);
}

TEST(RatioTest, ZeroOverZeroKeepsTheOldValue)
{
    Ratio r(4, 3);
    // Set(0, 0) leaves the earlier value in place, so the constructed Ratio(0, 0) stays at the
    // default 1/1.
    r.Set(0, 0);
    EXPECT_EQ(r.mNumerator, 4);
    EXPECT_EQ(r.mDenominator, 3);
    Ratio z(0, 0);
    EXPECT_EQ(z.mNumerator, 1);
    EXPECT_EQ(z.mDenominator, 1);
}

TEST(RatioTest, SmallestIntegerDoesNotTrap)
{
    // INT32_MIN / 2 = -1073741824 = -(1 << 30). The second case reduces INT32_MIN over itself,
    // whose negation does not fit in int32_t, and must give 1/1.
    Ratio r(INT32_MIN, 2);
    EXPECT_EQ(r.mNumerator, -(1 << 30));
    EXPECT_EQ(r.mDenominator, 1);
    Ratio s(INT32_MIN, INT32_MIN);
    EXPECT_EQ(s.mNumerator, 1);
    EXPECT_EQ(s.mDenominator, 1);
}

// ---------------------------------------------------------------- Quantize8Bit

TEST(QuantizeTest, EmptyImageWritesNothing)
{
    // The sentinels show that a zero-sized image writes neither an index nor a palette entry, yet
    // still reports success.
    uint32_t bits[1] = {0x12345678};
    unsigned char indexes[1] = {0xAB};
    uint32_t palette[1] = {0xDEADBEEF};
    EXPECT_TRUE(Quantize8Bit(bits, 0, 0, indexes, palette));
    EXPECT_EQ(indexes[0], 0xAB);
    EXPECT_EQ(palette[0], 0xDEADBEEFu);
}

// 256 distinct colours in a scrambled order, many with the top bit set so
// that a signed comparison would break the sorted search.
std::vector<uint32_t> ScrambledColors(int n)
{
    std::vector<uint32_t> c;
    // The multiplier is odd, so multiplying by it modulo 2^32 is one-to-one. Flipping the top bit
    // keeps the values distinct, so n inputs give n different colours.
    for (int i = 0; i < n; i++)
        c.push_back(static_cast<uint32_t>(i * 2654435761u) ^ 0x80000000u);
    return c;
}

TEST(QuantizeTest, ExactlyTwoHundredFiftySixColoursInFirstAppearanceOrder)
{
    std::vector<uint32_t> colors = ScrambledColors(256);
    // Image: every colour once, then all of them again backwards.
    std::vector<uint32_t> bits(colors);
    bits.insert(bits.end(), colors.rbegin(), colors.rend());
    // 0xEE marks an index that was never written.
    std::vector<unsigned char> indexes(bits.size(), 0xEE);
    std::vector<uint32_t> palette(256, 0);
    ASSERT_TRUE(Quantize8Bit(bits.data(), 16, 32, indexes.data(), palette.data()));
    for (int i = 0; i < 256; i++) {
        EXPECT_EQ(palette[i], colors[i]) << "palette entry " << i;
        EXPECT_EQ(indexes[i], i);
        EXPECT_EQ(indexes[256 + i], 255 - i);
    }
}

TEST(QuantizeTest, TwoHundredFiftySeventhColourFails)
{
    std::vector<uint32_t> bits = ScrambledColors(257);
    bits.push_back(bits[0]);
    std::vector<unsigned char> indexes(bits.size(), 0xEE);
    std::vector<uint32_t> palette(256, 0);
    // One row of 258 pixels whose 257th is a new colour. The call must fail, but the first 256
    // colours must already have been written to the palette and indexes.
    EXPECT_FALSE(Quantize8Bit(bits.data(), static_cast<int>(bits.size()), 1, indexes.data(), palette.data()));
    EXPECT_EQ(palette[255], bits[255]);
    EXPECT_EQ(indexes[255], 255);
}

// Runs of colours, colours that come back after others, and colours that
// differ in one bit (neighbours in any lookup by value): the indexes and the
// palette are those of a plain first-appearance numbering.
TEST(QuantizeTest, RunsAndReturningColoursMatchFirstAppearanceNumbering)
{
    for (int distinct : {1, 2, 17, 200, 256}) {
        std::vector<uint32_t> colors;
        for (int i = 0; i < distinct; i++)
            colors.push_back(i % 2 ? 0xFF000000u | static_cast<uint32_t>(i / 2) : static_cast<uint32_t>(i) << 24);
        std::vector<uint32_t> bits;
        uint32_t seed = 99;
        while (bits.size() < 4096) {
            // A fixed-seed linear congruential step makes the image the same on every run. Bits
            // from 8 up choose the colour, and bits from 20 up give a run length of 1 to 9.
            seed = seed * 1103515245u + 12345u;
            uint32_t c = colors[(seed >> 8) % static_cast<uint32_t>(distinct)];
            bits.insert(bits.end(), 1 + (seed >> 20) % 9, c);
        }
        // The runs overshoot, so the image is cut to exactly 64 * 64 pixels.
        bits.resize(4096);
        std::vector<uint32_t> order;
        std::vector<unsigned char> expected;
        // The reference numbering is a linear search by first appearance. Not every colour is sure
        // to appear, so order.size() can be smaller than distinct, and the palette check uses
        // order.size().
        for (uint32_t c : bits) {
            size_t at = 0;
            while (at < order.size() && order[at] != c)
                ++at;
            if (at == order.size())
                order.push_back(c);
            expected.push_back(static_cast<unsigned char>(at));
        }
        std::vector<unsigned char> indexes(bits.size(), 0xEE);
        std::vector<uint32_t> palette(256, 0x11111111);
        ASSERT_TRUE(Quantize8Bit(bits.data(), 64, 64, indexes.data(), palette.data())) << distinct;
        EXPECT_EQ(indexes, expected) << distinct << " colours";
        for (size_t i = 0; i < 256; i++)
            EXPECT_EQ(palette[i], i < order.size() ? order[i] : 0x11111111u) << "palette " << i;
    }
}

TEST(QuantizeTest, RepeatedColoursShareIndexAndUnusedEntriesStay)
{
    // Six pixels laid out as 3 by 2 with four distinct colours. 0x7FFFFFFF and 0x80000000 are
    // adjacent values on either side of the top bit, and the repeats take the index from the first
    // appearance.
    const uint32_t bits[] = {0xFF000000, 0x00FFFFFF, 0xFF000000, 0x7FFFFFFF, 0x80000000, 0x00FFFFFF};
    unsigned char indexes[6];
    uint32_t palette[8];
    for (uint32_t& p : palette)
        p = 0x11111111;
    ASSERT_TRUE(Quantize8Bit(bits, 3, 2, indexes, palette));
    const unsigned char expectIndexes[] = {0, 1, 0, 2, 3, 1};
    // The fifth entry must keep the 0x11111111 fill, showing that palette entries beyond the
    // colours used are not written.
    const uint32_t expectPalette[] = {0xFF000000, 0x00FFFFFF, 0x7FFFFFFF, 0x80000000, 0x11111111};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(indexes[i], expectIndexes[i]) << "pixel " << i;
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(palette[i], expectPalette[i]) << "palette " << i;
}

} // namespace
