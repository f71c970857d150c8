// Deleting the selected vertices: curves that bridge the gap or vanish,
// links, and the order of what remains.
#include <gtest/gtest.h>

#include <vector>

#include "model/spatch_obj.h"
#include "support/cage_builder.h"
#include "support/cage_checks.h"

using cage::curve;
using cage::expectAt;
using cage::isConsistent;

TEST(EditDelete, EndOfATwoKnotCurveTakesTheCurveAndTheOtherLink)
{
    CSpatchObj obj;
    PatchVertex* a = obj.addVertex(0, 0, 0);
    PatchVertex* b = obj.addVertex(1, 0, 0);
    curve(obj, {a, b});
    obj.selectVertex(a, 1);
    obj.deleteSelectedVertices();
    ASSERT_EQ(obj.vertices.size(), 1u);
    EXPECT_EQ(obj.vertexAt(0), b);
    EXPECT_TRUE(b->links.empty());
    EXPECT_TRUE(obj.curves.empty());
    EXPECT_EQ(obj.surfacesDirty, 1);
    EXPECT_TRUE(isConsistent(obj));
}

TEST(EditDelete, MiddleKnotGoesAndTheCurveBridgesTheGap)
{
    CSpatchObj obj;
    PatchVertex* v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = obj.addVertex(float(i), float(i % 2), 0);
    SplineCurve* open = curve(obj, {v[0], v[1], v[2]});
    SplineCurve* loop = curve(obj, {v[0], v[1], v[2], v[3]}, 1);
    obj.selectVertex(v[1], 1);
    obj.deleteSelectedVertices();
    ASSERT_EQ(obj.curves.size(), 2u);
    ASSERT_EQ(open->knotCount(), 2);
    EXPECT_EQ(open->knotAt(0)->vertex, v[0]);
    EXPECT_EQ(open->knotAt(1)->vertex, v[2]);
    ASSERT_EQ(loop->knotCount(), 3);
    EXPECT_EQ(loop->closed, 1);
    EXPECT_EQ(loop->knotBefore(loop->knotAt(0))->vertex, v[3]);
    EXPECT_EQ(v[0]->links.size(), 2u);
    EXPECT_TRUE(isConsistent(obj));
    // The tangents were redone over the new neighbours.
    EXPECT_FLOAT_EQ(open->knotAt(0)->handles[1].x, 0.6f);
}

TEST(EditDelete, CurvesFallingBelowTwoKnotsVanishWithTheirLinks)
{
    CSpatchObj obj;
    auto box = cage::addBox(obj, 0);
    PatchVertex* far = obj.addVertex(9, 9, 9);
    SplineCurve* tail = curve(obj, {box[7], far});
    (void)tail;
    obj.rebuildSurfaces();
    ASSERT_EQ(obj.surfaces.size(), 6u);
    obj.selectVertex(box[7], 1);
    obj.deleteSelectedVertices();
    EXPECT_EQ(obj.vertices.size(), 8u);
    EXPECT_EQ(obj.curves.size(), 9u);  // three box edges and the tail went with it
    EXPECT_TRUE(far->links.empty());
    EXPECT_TRUE(obj.surfaces.empty());  // nothing left pointing at deleted knots
    EXPECT_TRUE(isConsistent(obj));
    obj.rebuildSurfaces();
    EXPECT_EQ(obj.surfaces.size(), 3u);
}

TEST(EditDelete, DeletingEverythingSelectedOnABigGridKeepsTheRest)
{
    // Every other row of a 60 x 60 grid of two-knot pieces.
    CSpatchObj obj;
    const int n = 60;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            obj.addVertex(float(c), float(r), 0);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c + 1 < n; ++c)
            curve(obj, {obj.vertexAt(r * n + c), obj.vertexAt(r * n + c + 1)});
    for (int r = 0; r + 1 < n; ++r)
        for (int c = 0; c < n; ++c)
            curve(obj, {obj.vertexAt(r * n + c), obj.vertexAt(r * n + c + n)});
    for (int r = 1; r < n; r += 2)
        for (int c = 0; c < n; ++c)
            obj.selectVertex(obj.vertexAt(r * n + c), 1);
    obj.deleteSelectedVertices();
    EXPECT_EQ(obj.vertices.size(), size_t(n * n / 2));
    EXPECT_EQ(obj.curves.size(), size_t(n / 2 * (n - 1)));  // only the kept rows' pieces
    EXPECT_TRUE(isConsistent(obj));
}

// v0..v4 on the x axis, v5 off it; c0 v0-v1, c1 v1-v2-v3, c2 v3-v4 and the
// closed c3 v1-v3-v5. Deleting v2, v4 and v5 shortens c1 and c3, drops c2
// and v3's link to it, and keeps everything else in its order.
TEST(EditDelete, KeepsTheOrderOfVerticesCurvesAndLinks)
{
    CSpatchObj obj;
    PatchVertex* v[6];
    for (int i = 0; i < 5; ++i)
        v[i] = obj.addVertex(float(i), 0, 0);
    v[5] = obj.addVertex(5, 1, 0);
    SplineCurve* c0 = curve(obj, {v[0], v[1]});
    SplineCurve* c1 = curve(obj, {v[1], v[2], v[3]});
    curve(obj, {v[3], v[4]});
    SplineCurve* c3 = curve(obj, {v[1], v[3], v[5]}, 1);
    for (int i : {2, 4, 5})
        obj.selectVertex(v[i], 1);
    obj.deleteSelectedVertices();

    ASSERT_EQ(obj.vertices.size(), 3u);
    EXPECT_EQ(obj.vertexAt(0), v[0]);
    EXPECT_EQ(obj.vertexAt(1), v[1]);
    EXPECT_EQ(obj.vertexAt(2), v[3]);
    ASSERT_EQ(obj.curves.size(), 3u);
    EXPECT_EQ(obj.curveAt(0), c0);
    EXPECT_EQ(obj.curveAt(1), c1);
    EXPECT_EQ(obj.curveAt(2), c3);
    ASSERT_EQ(c1->knotCount(), 2);
    EXPECT_EQ(c1->knotAt(1)->vertex, v[3]);
    ASSERT_EQ(c3->knotCount(), 2);
    EXPECT_EQ(c3->closed, 1);

    ASSERT_EQ(v[1]->links.size(), 3u);
    EXPECT_EQ(v[1]->links[0].curve, c0);
    EXPECT_EQ(v[1]->links[1].curve, c1);
    EXPECT_EQ(v[1]->links[2].curve, c3);
    ASSERT_EQ(v[3]->links.size(), 2u);
    EXPECT_EQ(v[3]->links[0].knot, c1->knotAt(1));
    EXPECT_EQ(v[3]->links[1].knot, c3->knotAt(1));
    EXPECT_EQ(obj.surfacesDirty, 1);
    EXPECT_TRUE(isConsistent(obj));

    // Tangents over the new neighbours: c1 now runs v1 -> v3 directly, and
    // the closed two-knot c3 has equal neighbours on both sides.
    expectAt(c1->knotAt(0)->handles[1], 1.6f, 0, 0);
    expectAt(c3->knotAt(0)->handles[0], 1.6f, 0, 0);
    expectAt(c3->knotAt(0)->handles[1], 1.6f, 0, 0);
}
