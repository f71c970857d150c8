/*
 * Applies shape edits to the selected vertices of one bent curve and reads back positions,
 * weights, peak flags and handles. Each test builds its own bend with the tangents up to date,
 * selects vertices and then edits. The handles are checked without another call to updateTangents,
 * so each edit has to refresh them itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/spatch_obj.h"
#include "support/cage_builder.h"
#include "support/cage_checks.h"

using cage::curve;
using cage::expectAt;
using cage::isConsistent;

namespace {

// An open three-knot curve bent at its middle vertex.
struct Bend {
    CSpatchObj obj;
    PatchVertex *first, *middle, *last;
    SplineCurve* c;
    Bend()
    {
        first = obj.addVertex(4, 0, 0);
        middle = obj.addVertex(5, 1, 0);
        last = obj.addVertex(6, 0, 0);
        c = curve(obj, {first, middle, last});
        obj.updateTangents();
    }
};

}  // namespace

TEST(EditShape, FlipMirrorsTheSelectionThroughTheOriginAndRedoesTangents)
{
    Bend b;
    b.obj.selectAllVertices(1);
    EXPECT_FLOAT_EQ(b.obj.selectionCenter().x, 5);
    b.obj.flipSelected(Axis::X);
    EXPECT_FLOAT_EQ(b.obj.selectionCenter().x, -5);
    expectAt(*b.middle, -5, 1, 0);
    // Knot 1's handles follow: the chord now runs from -4 to -6.
    expectAt(b.c->knotAt(1)->handles[1], -5 - 0.3f * std::sqrt(2.0f), 1, 0);

    b.obj.selectAllVertices(0);
    b.obj.selectVertex(b.middle, 1);
    b.obj.flipSelected(Axis::Y);
    expectAt(*b.middle, -5, -1, 0);
    expectAt(*b.first, -4, 0, 0);
    // The middle vertex has z 0, so this flip moves nothing.
    b.obj.flipSelected(Axis::Z);
    expectAt(*b.middle, -5, -1, 0);
}

TEST(EditShape, AddWeightTouchesOnlySelectedKnotsWithoutClamping)
{
    Bend b;
    b.obj.selectVertex(b.middle, 1);
    // The knots start at weight 0.3, and 0.3 - 0.5 gives -0.2.
    b.obj.addWeight(-0.5f);
    EXPECT_FLOAT_EQ(b.c->knotAt(1)->weight, -0.2f);
    EXPECT_FLOAT_EQ(b.c->knotAt(0)->weight, 0.3f);
    // A negative weight turns the handles away from the neighbours.
    const CurveKnot& k = *b.c->knotAt(1);
    EXPECT_GT(k.handles[0].x, b.middle->x);
    EXPECT_LT(k.handles[1].x, b.middle->x);
}

TEST(EditShape, SetPeakSetsTheFlagAndResetsTheWeight)
{
    Bend b;
    for (auto& knot : b.c->knots)
        knot->weight = 0.8f;
    b.c->knotAt(1)->peak = 1;
    b.obj.selectVertex(b.middle, 1);
    b.obj.selectVertex(b.first, 1);
    b.obj.setPeak(1);
    EXPECT_EQ(b.c->knotAt(1)->peak, 1);
    EXPECT_FLOAT_EQ(b.c->knotAt(1)->weight, 0.3f);  // reset though the flag did not change
    EXPECT_EQ(b.c->knotAt(0)->peak, 1);
    EXPECT_FLOAT_EQ(b.c->knotAt(2)->weight, 0.8f);
    // A peak knot's handle aims straight at its neighbour: 0.3 of the way from (5, 1) to (4, 0) is
    // (4.7, 0.7).
    expectAt(b.c->knotAt(1)->handles[0], 4.7f, 0.7f, 0);

    b.obj.setPeak(0);
    EXPECT_EQ(b.c->knotAt(1)->peak, 0);
    // Without the peak the handle runs along the chord from first to last, 0.3 times the distance
    // sqrt(2) to the neighbour.
    expectAt(b.c->knotAt(1)->handles[0], 5 - 0.3f * std::sqrt(2.0f), 1, 0);
    EXPECT_TRUE(isConsistent(b.obj));
}
