#include <gtest/gtest.h>

#include "support/cage_builder.h"
#include "support/cage_checks.h"
#include "model/spatch_obj.h"

using cage::curve;
using cage::expectAt;

TEST(BezierNet, SquareOfTwoKnotCurvesIsAFlatEvenGrid)
{
    cage::Square sq(10.0f);
    sq.obj.rebuildSurfaces();
    ASSERT_EQ(sq.obj.surfaces.size(), 1u);
    sq.obj.buildBezierNet(*sq.obj.surfaces[0]);
    const float f[4] = {0, 3, 7, 10};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            SCOPED_TRACE(testing::Message() << "N" << 4 * row + col);
            // Row 0 runs A->B, column 0 runs A->D.
            expectAt(sq.obj.bezierNet.point(4 * row + col), f[col], f[row], 0);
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
    obj.buildBezierNet(*obj.surfaces[0]);
    const BezierNet& n = obj.bezierNet;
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
    obj.buildBezierNet(s);
    const CurveKnot& atV4 = *col1->knotAt(1);
    const CurveKnot& atV1 = *col1->knotAt(0);
    expectAt(obj.bezierNet.point(7), atV4.handles[0].x, atV4.handles[0].y, atV4.handles[0].z);
    expectAt(obj.bezierNet.point(11), atV1.handles[1].x, atV1.handles[1].y, atV1.handles[1].z);
    // The smooth middle knot's downward handle: 0.3 of the way to v1 along the chord.
    expectAt(obj.bezierNet.point(7), 1, 0.7f, 0);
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
    obj.buildBezierNet(s);
    const Vector3& fromLast = loop->knotAt(2)->handles[1];
    const Vector3& intoFirst = loop->knotAt(0)->handles[0];
    expectAt(obj.bezierNet.point(14), fromLast.x, fromLast.y, fromLast.z);
    expectAt(obj.bezierNet.point(13), intoFirst.x, intoFirst.y, intoFirst.z);
}
