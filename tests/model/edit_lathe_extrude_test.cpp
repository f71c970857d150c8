// Lathe and extrude: the profile they take, every vertex, knot and link
// they make, and when they refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/spatch_obj.h"
#include "support/cage_builder.h"
#include "support/cage_checks.h"

using cage::curve;
using cage::expectAt;
using cage::isConsistent;

namespace {

// An open profile of three selected knots, off the z = 0 plane.
struct Profile {
    // The distances from the y axis are 1, 5 and 1, which keeps the lathed positions easy to work
    // out. The middle knot's peak and weight differ from the defaults, so copies can be told from
    // fresh knots.
    CSpatchObj obj;
    PatchVertex* v[3];
    SplineCurve* c;
    Profile()
    {
        v[0] = obj.addVertex(0, 0, 1);
        v[1] = obj.addVertex(3, 1, 4);
        v[2] = obj.addVertex(1, 2, 0);
        c = curve(obj, {v[0], v[1], v[2]});
        c->knotAt(1)->peak = 1;
        c->knotAt(1)->weight = 0.5f;
        // Lathe and extrude accept a curve as profile only when all its knots are selected.
        for (PatchVertex* p : v)
            obj.selectVertex(p, 1);
        obj.updateTangents();
    }
};

}  // namespace

TEST(Lathe, EightSegmentsOfAThreeKnotProfile)
{
    Profile p;
    ASSERT_TRUE(p.obj.lathe(8));
    EXPECT_EQ(p.obj.vertices.size(), 3u + 21u);
    // List order is the profile at 0, the copies at 1 to 7 and the rings at 8 to 10, one ring for
    // each profile knot; the lookups below rely on it.
    ASSERT_EQ(p.obj.curves.size(), 1u + 7u + 3u);
    for (int m = 1; m <= 7; ++m) {
        const SplineCurve& copy = *p.obj.curveAt(m);
        EXPECT_EQ(copy.closed, 0);
        ASSERT_EQ(copy.knotCount(), 3);
        EXPECT_EQ(copy.knotAt(1)->peak, 1);
        EXPECT_FLOAT_EQ(copy.knotAt(1)->weight, 0.5f);
    }
    for (int r = 0; r < 3; ++r) {
        const SplineCurve& ring = *p.obj.curveAt(8 + r);
        EXPECT_EQ(ring.closed, 1);
        ASSERT_EQ(ring.knotCount(), 8);
        EXPECT_EQ(ring.knotAt(0)->vertex, p.v[r]);
        // Checked on the middle ring above all: its profile knot is a peak, yet the ring through
        // it stays smooth.
        EXPECT_EQ(ring.knotAt(0)->peak, 0);
    }
    EXPECT_EQ(p.obj.countSelected(), 24);
    EXPECT_EQ(p.obj.surfacesDirty, 1);
    EXPECT_TRUE(isConsistent(p.obj));

    // The profile swings into the z = 0 plane, then each copy turns 45 degrees further.
    expectAt(*p.v[0], 1, 0, 0);
    // v1 starts at x = 3, z = 4, so its radius is 5 and it moves to x = 5, z = 0 with y unchanged.
    expectAt(*p.v[1], 5, 1, 0);
    // Copy 2 has turned by 2 * 45 = 90 degrees, which takes +x to -z. The wider tolerance leaves
    // room for rounding in the rotation.
    const Vector3& quarter = *p.obj.curveAt(2)->knotAt(1)->vertex;
    expectAt(quarter, 0, 1, -5, 1e-4f);
    // A ring and a copy cross on one shared vertex, not on two at the same place: ring 10 is v2's,
    // and its knot 2 belongs to copy 2.
    EXPECT_EQ(p.obj.curveAt(10)->knotAt(2)->vertex, p.obj.curveAt(2)->knotAt(2)->vertex);

    p.obj.rebuildSurfaces();
    // Two profile pieces times eight sectors.
    EXPECT_EQ(p.obj.surfaces.size(), 16u);
}

TEST(Lathe, RefusesWithoutAProfileOrWithFewerThanTwoSegments)
{
    Profile p;
    // The profile is still fully selected here, so the segment count alone causes these refusals.
    for (int segments : {1, 0, -3})
        EXPECT_FALSE(p.obj.lathe(segments)) << segments;
    p.obj.selectVertex(p.v[2], 0);
    EXPECT_FALSE(p.obj.lathe(8));
    EXPECT_EQ(p.obj.vertices.size(), 3u);
    EXPECT_EQ(p.obj.curves.size(), 1u);
    // Swinging the profile into the plane changes the original vertices, so a refusal has to come
    // before that step.
    expectAt(*p.v[1], 3, 1, 4);
}

TEST(Lathe, ClosedProfileGivesClosedCopies)
{
    Profile p;
    p.c->closed = 1;
    ASSERT_TRUE(p.obj.lathe(3));
    // Closing the profile adds no vertices: three knots times two copies.
    EXPECT_EQ(p.obj.vertices.size(), 3u + 6u);
    EXPECT_EQ(p.obj.curveAt(1)->closed, 1);
    EXPECT_EQ(p.obj.curveAt(2)->closed, 1);
    EXPECT_TRUE(isConsistent(p.obj));
}

TEST(Extrude, FreeOpenProfileGetsACopyAndThreeBridges)
{
    Profile p;
    PatchVertex* other = p.obj.addVertex(9, 9, 9);
    // A selected vertex off the profile must not be copied, and it loses its selection when the
    // extrusion succeeds.
    p.obj.selectVertex(other, 1);
    ASSERT_TRUE(p.obj.extrude());
    EXPECT_EQ(p.obj.vertices.size(), 4u + 3u);
    // The open profile itself ends on v0 and v2, but it doesn't count as a curve to extend there;
    // otherwise those two knots would get no bridge.
    ASSERT_EQ(p.obj.curves.size(), 1u + 1u + 3u);
    const SplineCurve& copy = *p.obj.curveAt(1);
    ASSERT_EQ(copy.knotCount(), 3);
    EXPECT_EQ(copy.closed, 0);
    EXPECT_EQ(copy.knotAt(1)->peak, 1);
    EXPECT_FLOAT_EQ(copy.knotAt(1)->weight, 0.5f);
    for (int i = 0; i < 3; ++i) {
        PatchVertex* w = copy.knotAt(i)->vertex;
        EXPECT_EQ(w->selected, 1);
        // The copy starts exactly on top of the original. Only the selection moves over to it, so
        // a later move of the selected vertices affects the copy alone.
        expectAt(*w, p.v[i]->x, p.v[i]->y, p.v[i]->z);
        const SplineCurve& bridge = *p.obj.curveAt(2 + i);
        ASSERT_EQ(bridge.knotCount(), 2);
        EXPECT_EQ(bridge.knotAt(0)->vertex, p.v[i]);
        EXPECT_EQ(bridge.knotAt(1)->vertex, w);
        EXPECT_EQ(p.v[i]->selected, 0);
    }
    EXPECT_EQ(other->selected, 0);
    EXPECT_EQ(p.obj.countSelected(), 3);
    EXPECT_EQ(p.obj.surfacesDirty, 1);
    EXPECT_TRUE(isConsistent(p.obj));
}

TEST(Extrude, OpenCurvesEndingOnTheProfileAreExtendedInstead)
{
    Profile p;
    PatchVertex* below = p.obj.addVertex(0, -5, 0);
    PatchVertex* beyond = p.obj.addVertex(1, 9, 0);
    SplineCurve* intoFirst = curve(p.obj, {below, p.v[0]});        // ends on v0: appended to
    SplineCurve* fromLast = curve(p.obj, {p.v[2], beyond});        // starts on v2: grows at the front
    SplineCurve* ring = curve(p.obj, {p.v[1], below, beyond}, 1);  // closed: never extended
    ASSERT_TRUE(p.obj.extrude());
    const SplineCurve& copy = *p.obj.curveAt(4);
    ASSERT_EQ(intoFirst->knotCount(), 3);
    EXPECT_EQ(intoFirst->knotAt(2)->vertex, copy.knotAt(0)->vertex);
    ASSERT_EQ(fromLast->knotCount(), 3);
    // Growing at the front shifts the old knots up by one, so v2 is now knot 1; the consistency
    // check below also confirms that they were renumbered.
    EXPECT_EQ(fromLast->knotAt(0)->vertex, copy.knotAt(2)->vertex);
    EXPECT_EQ(fromLast->knotAt(1)->vertex, p.v[2]);
    EXPECT_EQ(ring->knotCount(), 3);
    // Four curves before, plus the copy and one bridge. v1 needs the bridge although the ring
    // starts on it, since a closed curve has no end to extend.
    ASSERT_EQ(p.obj.curves.size(), 6u);  // only v1 needed a bridge
    EXPECT_EQ(p.obj.curveAt(5)->knotAt(0)->vertex, p.v[1]);
    EXPECT_TRUE(isConsistent(p.obj));
}

TEST(Extrude, RefusesWithoutAProfile)
{
    Profile p;
    p.obj.selectVertex(p.v[0], 0);
    EXPECT_FALSE(p.obj.extrude());
    EXPECT_EQ(p.obj.vertices.size(), 3u);
    // A successful extrude would have moved the selection to new vertices; here the two selected
    // profile vertices keep theirs.
    EXPECT_EQ(p.obj.countSelected(), 2);
}

// Profile v0(0,0,3) v1(4,2,3), its second knot a peak of weight 0.6, in
// four segments: the profile swings to (3,0,0) and (5,2,0); the copies turn
// by 90, 180 and 270 degrees about y.
TEST(Lathe, FourSegmentsPlaceEveryVertexKnotAndLink)
{
    CSpatchObj obj;
    PatchVertex* v0 = obj.addVertex(0, 0, 3);
    PatchVertex* v1 = obj.addVertex(4, 2, 3);
    SplineCurve* profile = curve(obj, {v0, v1});
    profile->knotAt(1)->peak = 1;
    profile->knotAt(1)->weight = 0.6f;
    obj.selectVertex(v0, 1);
    obj.selectVertex(v1, 1);
    ASSERT_TRUE(obj.lathe(4));

    ASSERT_EQ(obj.vertices.size(), 8u);
    expectAt(*v0, 3, 0, 0);
    expectAt(*v1, 5, 2, 0);
    // For each profile knot, for m = 1..3.
    const float at[6][3] = {{0, 0, -3}, {-3, 0, 0}, {0, 0, 3}, {0, 2, -5}, {-5, 2, 0}, {0, 2, 5}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(testing::Message() << "new vertex " << i);
        expectAt(*obj.vertexAt(2 + i), at[i][0], at[i][1], at[i][2], 1e-5f);
        EXPECT_EQ(obj.vertexAt(2 + i)->selected, 1);
    }
    EXPECT_EQ(obj.countSelected(), 8);

    ASSERT_EQ(obj.curves.size(), 1u + 3u + 2u);
    for (int m = 1; m <= 3; ++m) {
        SCOPED_TRACE(testing::Message() << "copy " << m);
        const SplineCurve& copy = *obj.curveAt(m);
        EXPECT_EQ(copy.closed, 0);
        ASSERT_EQ(copy.knotCount(), 2);
        // New vertices are grouped by profile knot: 2 to 4 come from v0 and 5 to 7 from v1. Copy 2
        // therefore joins vertices 3 and 6.
        EXPECT_EQ(copy.knotAt(0)->vertex, obj.vertexAt(1 + m));
        EXPECT_EQ(copy.knotAt(1)->vertex, obj.vertexAt(4 + m));
        EXPECT_EQ(copy.knotAt(0)->peak, 0);
        EXPECT_EQ(copy.knotAt(1)->peak, 1);
        EXPECT_FLOAT_EQ(copy.knotAt(1)->weight, 0.6f);
    }
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(testing::Message() << "ring " << r);
        const SplineCurve& ring = *obj.curveAt(4 + r);
        EXPECT_EQ(ring.closed, 1);
        ASSERT_EQ(ring.knotCount(), 4);
        EXPECT_EQ(ring.knotAt(0)->vertex, r == 0 ? v0 : v1);
        for (int m = 1; m <= 3; ++m)
            EXPECT_EQ(ring.knotAt(m)->vertex, obj.vertexAt(2 + 3 * r + m - 1));
        // Ring knots get the default weight 0.3, even on v1, where the profile and its copies
        // carry 0.6.
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(ring.knotAt(k)->peak, 0);  // smooth, even around the peak
            EXPECT_FLOAT_EQ(ring.knotAt(k)->weight, 0.3f);
        }
    }
    // A new vertex lists its ring knot first, then its profile copy.
    const PatchVertex& w = *obj.vertexAt(5);  // v1 turned by 90 degrees
    ASSERT_EQ(w.links.size(), 2u);
    // Curve 5 comes later in the list than curve 1 but is linked first, so link order here doesn't
    // follow curve order.
    EXPECT_EQ(w.links[0].knot, obj.curveAt(5)->knotAt(1));
    EXPECT_EQ(w.links[1].knot, obj.curveAt(1)->knotAt(1));
    // The profile's own vertices gain their ring link last.
    ASSERT_EQ(v1->links.size(), 2u);
    EXPECT_EQ(v1->links[0].knot, profile->knotAt(1));
    EXPECT_EQ(v1->links[1].knot, obj.curveAt(5)->knotAt(0));
    EXPECT_TRUE(isConsistent(obj));
}

// The profile is the first curve, in list order, whose knots are all selected.
TEST(Profile, LatheAndExtrudeTakeTheFirstFullySelectedCurve)
{
    for (int op = 0; op < 2; ++op) {
        SCOPED_TRACE(op == 0 ? "lathe" : "extrude");
        // A fresh cage for each operation, as both change the vertices and the selection.
        CSpatchObj obj;
        PatchVertex* v0 = obj.addVertex(1, 0, 0);
        PatchVertex* v1 = obj.addVertex(2, 0, 0);
        PatchVertex* v2 = obj.addVertex(3, 1, 0);
        PatchVertex* v3 = obj.addVertex(4, 2, 0);
        curve(obj, {v0, v1});      // v1 is not selected
        curve(obj, {v2, v3, v0});  // the profile
        curve(obj, {v0, v2});      // also fully selected, but later
        for (PatchVertex* v : {v0, v2, v3})
            obj.selectVertex(v, 1);
        ASSERT_TRUE(op == 0 ? obj.lathe(2) : obj.extrude());
        // Index 3 is the copy in both cases: it follows the three curves above, and two segments
        // give the lathe just one copy. Three knots rule out the later curve v0-v2 as the source.
        const SplineCurve& copy = *obj.curveAt(3);
        ASSERT_EQ(copy.knotCount(), 3);
        if (op == 0) {
            expectAt(*copy.knotAt(0)->vertex, -3, 1, 0, 1e-5f);  // v2 turned by 180 degrees
            expectAt(*copy.knotAt(2)->vertex, -1, 0, 0, 1e-5f);
        } else {
            expectAt(*copy.knotAt(0)->vertex, 3, 1, 0);
            expectAt(*copy.knotAt(2)->vertex, 1, 0, 0);
        }
    }
}

// Profile c0 v0-v1 (its first knot a peak of weight 0.7); e1 a-v0 ends on v0
// and e2 v0-b starts there. v0's links list e1 before e2: e1 is extended,
// e2 is left alone and v0 needs no bridge; v1 gets one.
TEST(Extrude, OnlyTheFirstOpenCurveEndingOnAKnotIsExtended)
{
    CSpatchObj obj;
    PatchVertex* v0 = obj.addVertex(0, 0, 0);
    PatchVertex* v1 = obj.addVertex(1, 0, 0);
    PatchVertex* a = obj.addVertex(0, -1, 0);
    PatchVertex* b = obj.addVertex(-1, 0, 0);
    SplineCurve* profile = curve(obj, {v0, v1});
    profile->knotAt(0)->peak = 1;
    profile->knotAt(0)->weight = 0.7f;
    SplineCurve* e1 = curve(obj, {a, v0});
    SplineCurve* e2 = curve(obj, {v0, b});
    obj.selectVertex(v0, 1);
    obj.selectVertex(v1, 1);
    // With a selected, e1 is fully selected too, but the profile stands before it in the list and
    // wins.
    obj.selectVertex(a, 1);
    ASSERT_TRUE(obj.extrude());

    ASSERT_EQ(obj.vertices.size(), 6u);
    PatchVertex* w0 = obj.vertexAt(4);
    PatchVertex* w1 = obj.vertexAt(5);
    EXPECT_EQ(a->selected, 0);
    EXPECT_EQ(w0->selected, 1);
    EXPECT_EQ(w1->selected, 1);

    // Three curves before, then the copy at 3 and v1's bridge at 4. A bridge for v0 as well would
    // make six.
    ASSERT_EQ(obj.curves.size(), 5u);
    const SplineCurve& copy = *obj.curveAt(3);
    ASSERT_EQ(copy.knotCount(), 2);
    EXPECT_EQ(copy.knotAt(0)->vertex, w0);
    EXPECT_EQ(copy.knotAt(0)->peak, 1);
    EXPECT_FLOAT_EQ(copy.knotAt(0)->weight, 0.7f);

    ASSERT_EQ(e1->knotCount(), 3);
    EXPECT_EQ(e1->knotAt(2)->vertex, w0);
    // The added knot takes the default peak and weight, not the 1 and 0.7 of the profile knot it
    // starts from; those go to the copy.
    EXPECT_EQ(e1->knotAt(2)->peak, 0);
    EXPECT_FLOAT_EQ(e1->knotAt(2)->weight, 0.3f);
    EXPECT_EQ(e2->knotCount(), 2);
    EXPECT_EQ(e2->knotAt(0)->vertex, v0);

    const SplineCurve& bridge = *obj.curveAt(4);
    ASSERT_EQ(bridge.knotCount(), 2);
    EXPECT_EQ(bridge.closed, 0);
    EXPECT_EQ(bridge.knotAt(0)->vertex, v1);
    EXPECT_EQ(bridge.knotAt(1)->vertex, w1);

    // W's links: the copy's knot first, then the extension or the bridge.
    ASSERT_EQ(w0->links.size(), 2u);
    EXPECT_EQ(w0->links[0].knot, copy.knotAt(0));
    EXPECT_EQ(w0->links[1].knot, e1->knotAt(2));
    ASSERT_EQ(w1->links.size(), 2u);
    EXPECT_EQ(w1->links[0].knot, copy.knotAt(1));
    EXPECT_EQ(w1->links[1].knot, bridge.knotAt(1));
    EXPECT_TRUE(isConsistent(obj));
}

TEST(Extrude, ClosedProfileGivesAClosedCopyAndABridgePerKnot)
{
    CSpatchObj obj;
    PatchVertex* v[3] = {obj.addVertex(0, 0, 0), obj.addVertex(1, 0, 0), obj.addVertex(0, 1, 0)};
    curve(obj, {v[0], v[1], v[2]}, 1);
    obj.selectAllVertices(1);
    ASSERT_TRUE(obj.extrude());
    // Profile, copy and three bridges: no other curve touches the profile, so there is nothing to
    // extend. The bridges stay open although the profile is closed.
    ASSERT_EQ(obj.curves.size(), 5u);
    EXPECT_EQ(obj.curveAt(1)->closed, 1);
    for (int i = 0; i < 3; ++i) {
        const SplineCurve& bridge = *obj.curveAt(2 + i);
        EXPECT_EQ(bridge.closed, 0);
        EXPECT_EQ(bridge.knotAt(0)->vertex, v[i]);
        EXPECT_EQ(bridge.knotAt(1)->vertex, obj.curveAt(1)->knotAt(i)->vertex);
    }
    EXPECT_EQ(obj.countSelected(), 3);
    EXPECT_TRUE(isConsistent(obj));
}
