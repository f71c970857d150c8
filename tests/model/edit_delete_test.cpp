#include <gtest/gtest.h>

#include "support/cage_builder.h"
#include "support/cage_checks.h"
#include "model/spatch_obj.h"

using cage::curve;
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
