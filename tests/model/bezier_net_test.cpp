// Bezier nets of quads and triangles worked out by hand, point by point,
// including sides that run backward or across a closed curve's last piece.
#include <gtest/gtest.h>

#include <cmath>

#include "model/spatch_obj.h"
#include "support/cage_builder.h"
#include "support/cage_checks.h"

using cage::curve;
using cage::expectAt;

TEST(BezierNet, SquareOfTwoKnotCurvesIsAFlatEvenGrid)
{
    cage::Square sq(10.0f);
    sq.obj.rebuildSurfaces();
    ASSERT_EQ(sq.obj.surfaces.size(), 1u);
    const BezierNet net = sq.obj.buildBezierNet(*sq.obj.surfaces[0]);
    const float f[4] = {0, 3, 7, 10};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            SCOPED_TRACE(testing::Message() << "N" << 4 * row + col);
            // Row 0 runs A->B, column 0 runs A->D.
            expectAt(net.point(4 * row + col), f[col], f[row], 0);
        }
}

TEST(BezierNet, TriangleCollapsesColumnZeroOntoTheFirstCorner)
{
    CSpatchObj obj;
    PatchVertex* a = obj.addVertex(0, 0, 0);
    PatchVertex* b = obj.addVertex(4, 0, 1);
    PatchVertex* c = obj.addVertex(1, 3, 0);
    curve(obj, {a, b});
    curve(obj, {b, c});
    curve(obj, {c, a});
    obj.updateTangents();
    obj.rebuildSurfaces();
    ASSERT_EQ(obj.surfaces.size(), 1u);
    const BezierNet n = obj.buildBezierNet(*obj.surfaces[0]);
    for (int k : {4, 8, 12})
        expectAt(n.point(k), 0, 0, 0);
    const Vector3 n5 = n.point(1) + n.point(13) - n.point(12);
    expectAt(n.point(5), n5.x, n5.y, n5.z);
    expectAt(n.point(9), n5.x, n5.y, n5.z);
    expectAt(n.point(3), 4, 0, 1);
    expectAt(n.point(15), 1, 3, 0);
    const Vector3 n6 = n.point(2) + n.point(7) - n.point(3);
    expectAt(n.point(6), n6.x, n6.y, n6.z);
    const Vector3 n10 = n.point(11) + n.point(14) - n.point(15);
    expectAt(n.point(10), n10.x, n10.y, n10.z);
}

// A side that runs against its curve's knot order takes the knots' other handles.
TEST(BezierNet, BackwardSideUsesTheHandlesFacingAlongIt)
{
    CSpatchObj obj;
    PatchVertex* v[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            v[3 * r + c] = obj.addVertex(float(c), float(r) * (r == 2 ? 3.0f : 1.0f), 0);
    for (int r = 0; r < 3; ++r)
        curve(obj, {v[3 * r], v[3 * r + 1], v[3 * r + 2]});
    SplineCurve* col1 = nullptr;
    for (int c = 0; c < 3; ++c) {
        SplineCurve* col = curve(obj, {v[c], v[3 + c], v[6 + c]});
        if (c == 1)
            col1 = col;
    }
    obj.updateTangents();
    obj.rebuildSurfaces();
    ASSERT_FALSE(obj.surfaces.empty());
    const PatchSurface& s = *obj.surfaces[0];
    ASSERT_EQ(s.curves[1], col1);  // side 1 runs down column 1, from v4 to v1
    const BezierNet net = obj.buildBezierNet(s);
    const CurveKnot& atV4 = *col1->knotAt(1);
    const CurveKnot& atV1 = *col1->knotAt(0);
    expectAt(net.point(7), atV4.handles[0].x, atV4.handles[0].y, atV4.handles[0].z);
    expectAt(net.point(11), atV1.handles[1].x, atV1.handles[1].y, atV1.handles[1].z);
    // The smooth middle knot's downward handle: 0.3 of the way to v1 along the chord.
    expectAt(net.point(7), 1, 0.7f, 0);
}

// The piece that closes a curve runs from its last knot to its first: forward.
TEST(BezierNet, ClosingPieceOfAClosedCurveRunsForward)
{
    CSpatchObj obj;
    PatchVertex* a = obj.addVertex(0, 0, 0);
    PatchVertex* b = obj.addVertex(3, 0, 0);
    PatchVertex* c = obj.addVertex(1, 2, 0);
    SplineCurve* loop = curve(obj, {a, b, c}, 1);
    obj.updateTangents();
    obj.createAllSurfaces = 1;
    obj.rebuildSurfaces();
    ASSERT_EQ(obj.surfaces.size(), 1u);
    const PatchSurface& s = *obj.surfaces[0];
    ASSERT_EQ(s.knots[4], loop->knotAt(2));
    ASSERT_EQ(s.knots[5], loop->knotAt(0));
    const BezierNet net = obj.buildBezierNet(s);
    const Vector3& fromLast = loop->knotAt(2)->handles[1];
    const Vector3& intoFirst = loop->knotAt(0)->handles[0];
    expectAt(net.point(14), fromLast.x, fromLast.y, fromLast.z);
    expectAt(net.point(13), intoFirst.x, intoFirst.y, intoFirst.z);
}

namespace {

// P0(0,0) P1(1,0) P2(1,1) P3(0,1), all at z = 5, and X(2, 0.5) beside P1-P2.
// c0 P0-P1, c1 closed P1-X-P2, c2 P2-P3, c3 P0-P3. The square's side 1 is
// the piece of c1 that closes the curve, walked from its first knot back to
// its last: it runs backward although the first knot's index is smaller.
struct BulgingSquare {
    CSpatchObj obj;
    PatchVertex *p0, *p1, *p2, *p3, *x;
    SplineCurve *c0, *c1, *c2, *c3;
    BulgingSquare()
    {
        p0 = obj.addVertex(0, 0, 5);
        p1 = obj.addVertex(1, 0, 5);
        p2 = obj.addVertex(1, 1, 5);
        p3 = obj.addVertex(0, 1, 5);
        x = obj.addVertex(2, 0.5f, 5);
        c0 = curve(obj, {p0, p1});
        c1 = curve(obj, {p1, x, p2}, 1);
        c2 = curve(obj, {p2, p3});
        c3 = curve(obj, {p0, p3});
        obj.updateTangents();
        obj.rebuildSurfaces();
    }
};

TEST(BezierNet, BackwardSideAcrossTheClosingPieceTakesTheHandlesFacingEachOther)
{
    BulgingSquare q;
    ASSERT_EQ(q.obj.surfaces.size(), 1u);
    const PatchSurface& s = *q.obj.surfaces[0];
    ASSERT_EQ(s.knots[2], q.c1->knotAt(0));
    ASSERT_EQ(s.knots[3], q.c1->knotAt(2));
    ASSERT_EQ(s.knots[6], q.c3->knotAt(1));
    ASSERT_EQ(s.knots[7], q.c3->knotAt(0));

    // c1's knot on P1: previous P2, next X. s = X - P2 = (1, -0.5),
    // a = |P2 - P1| = 1, b = |X - P1| = |s| = sqrt(1.25).
    // handles[0] = P1 - s * 0.3 / sqrt(1.25); handles[1] = P1 + 0.3 s.
    const float r = 0.3f / std::sqrt(1.25f);
    expectAt(q.c1->knotAt(0)->handles[0], 1 - r, 0.5f * r, 5);
    expectAt(q.c1->knotAt(0)->handles[1], 1.3f, -0.15f, 5);
    // Its knot on P2 mirrors it: towards P1 along the chord X -> P1.
    expectAt(q.c1->knotAt(2)->handles[1], 1 - r, 1 - 0.5f * r, 5);
    expectAt(q.c1->knotAt(2)->handles[0], 1.3f, 1.15f, 5);

    const BezierNet net = q.obj.buildBezierNet(s);
    const float expected[16][2] = {
        {0, 0},
        {0.3f, 0},
        {0.7f, 0},
        {1, 0},  // row 0: side 0
        {0, 0.3f},
        {0.3f, 0.3f},
        {0.7f - r, 0.5f * r},
        {1 - r, 0.5f * r},  // N7: c1's P1 knot, handles[0]
        {0, 0.7f},
        {0.3f, 0.7f},
        {0.7f - r, 1 - 0.5f * r},
        {1 - r, 1 - 0.5f * r},  // N11: P2 knot, handles[1]
        {0, 1},
        {0.3f, 1},
        {0.7f, 1},
        {1, 1},  // row 3: side 2, right to left
    };
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(testing::Message() << "N" << k);
        expectAt(net.point(k), expected[k][0], expected[k][1], 5);
    }
    // The raw floats run N0.x, N0.y, N0.z, N1.x, ...
    EXPECT_FLOAT_EQ(net.p[3 * 7 + 0], 1 - r);
    EXPECT_FLOAT_EQ(net.p[3 * 7 + 1], 0.5f * r);
    EXPECT_FLOAT_EQ(net.p[3 * 7 + 2], 5);
}

// A triangle A(0,0,0) B(4,0,0) C(0,4,0) of two-knot curves c0 A-B, c1 B-C
// and c2 A-C, the last walked from C back to A, with weights of its own.
TEST(BezierNet, TriangleBorderTakesEachSidesHandlesAndWeights)
{
    CSpatchObj obj;
    PatchVertex* a = obj.addVertex(0, 0, 0);
    PatchVertex* b = obj.addVertex(4, 0, 0);
    PatchVertex* c = obj.addVertex(0, 4, 0);
    SplineCurve* c0 = curve(obj, {a, b});
    SplineCurve* c1 = curve(obj, {b, c});
    SplineCurve* c2 = curve(obj, {a, c});
    c2->knotAt(0)->weight = 0.25f;  // A towards C
    c2->knotAt(1)->weight = 0.5f;   // C towards A
    obj.updateTangents();
    obj.rebuildSurfaces();
    ASSERT_EQ(obj.surfaces.size(), 1u);
    const PatchSurface& s = *obj.surfaces[0];
    ASSERT_EQ(s.curves[2], c2);
    ASSERT_EQ(s.knots[4], c2->knotAt(1));  // side 2 starts on C
    ASSERT_EQ(s.knots[5], c2->knotAt(0));
    (void)c0;
    (void)c1;
    const BezierNet n = obj.buildBezierNet(s);
    expectAt(n.point(0), 0, 0, 0);
    expectAt(n.point(1), 1.2f, 0, 0);
    expectAt(n.point(2), 2.8f, 0, 0);
    expectAt(n.point(3), 4, 0, 0);
    expectAt(n.point(7), 2.8f, 1.2f, 0);
    expectAt(n.point(11), 1.2f, 2.8f, 0);
    expectAt(n.point(15), 0, 4, 0);
    expectAt(n.point(14), 0, 2, 0);  // C's handle towards A, weight 0.5
    expectAt(n.point(13), 0, 1, 0);  // A's handle towards C, weight 0.25
    for (int k : {4, 8, 12})
        expectAt(n.point(k), 0, 0, 0);
    // N5 = N1 + N13 - N12, N9 = N5, N6 = N2 + N7 - N3, N10 = N11 + N14 - N15.
    expectAt(n.point(5), 1.2f, 1, 0);
    expectAt(n.point(9), 1.2f, 1, 0);
    expectAt(n.point(6), 1.6f, 1.2f, 0);
    expectAt(n.point(10), 1.2f, 0.8f, 0);
}

}  // namespace
