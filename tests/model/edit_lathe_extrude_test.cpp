#include <gtest/gtest.h>

#include <cmath>

#include "support/cage_builder.h"
#include "support/cage_checks.h"
#include "model/spatch_obj.h"

using cage::curve;
using cage::expectAt;
using cage::isConsistent;

namespace {

// An open profile of three selected knots, off the z = 0 plane.
struct Profile {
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
        EXPECT_EQ(ring.knotAt(0)->peak, 0);
    }
    EXPECT_EQ(p.obj.countSelected(), 24);
    EXPECT_EQ(p.obj.surfacesDirty, 1);
    EXPECT_TRUE(isConsistent(p.obj));

    // The profile swings into the z = 0 plane, then each copy turns 45 degrees further.
    expectAt(*p.v[0], 1, 0, 0);
    expectAt(*p.v[1], 5, 1, 0);
    const Vector3& quarter = *p.obj.curveAt(2)->knotAt(1)->vertex;
    expectAt(quarter, 0, 1, -5, 1e-4f);
    EXPECT_EQ(p.obj.curveAt(10)->knotAt(2)->vertex, p.obj.curveAt(2)->knotAt(2)->vertex);

    p.obj.rebuildSurfaces();
    EXPECT_EQ(p.obj.surfaces.size(), 16u);
}

TEST(Lathe, RefusesWithoutAProfileOrWithFewerThanTwoSegments)
{
    Profile p;
    for (int segments : {1, 0, -3})
        EXPECT_FALSE(p.obj.lathe(segments)) << segments;
    p.obj.selectVertex(p.v[2], 0);
    EXPECT_FALSE(p.obj.lathe(8));
    EXPECT_EQ(p.obj.vertices.size(), 3u);
    EXPECT_EQ(p.obj.curves.size(), 1u);
    expectAt(*p.v[1], 3, 1, 4);
}

TEST(Lathe, ClosedProfileGivesClosedCopies)
{
    Profile p;
    p.c->closed = 1;
    ASSERT_TRUE(p.obj.lathe(3));
    EXPECT_EQ(p.obj.vertices.size(), 3u + 6u);
    EXPECT_EQ(p.obj.curveAt(1)->closed, 1);
    EXPECT_EQ(p.obj.curveAt(2)->closed, 1);
    EXPECT_TRUE(isConsistent(p.obj));
}

TEST(Extrude, FreeOpenProfileGetsACopyAndThreeBridges)
{
    Profile p;
    PatchVertex* other = p.obj.addVertex(9, 9, 9);
    p.obj.selectVertex(other, 1);
    ASSERT_TRUE(p.obj.extrude());
    EXPECT_EQ(p.obj.vertices.size(), 4u + 3u);
    ASSERT_EQ(p.obj.curves.size(), 1u + 1u + 3u);
    const SplineCurve& copy = *p.obj.curveAt(1);
    ASSERT_EQ(copy.knotCount(), 3);
    EXPECT_EQ(copy.closed, 0);
    EXPECT_EQ(copy.knotAt(1)->peak, 1);
    EXPECT_FLOAT_EQ(copy.knotAt(1)->weight, 0.5f);
    for (int i = 0; i < 3; ++i) {
        PatchVertex* w = copy.knotAt(i)->vertex;
        EXPECT_EQ(w->selected, 1);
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
    SplineCurve* intoFirst = curve(p.obj, {below, p.v[0]});   // ends on v0: appended to
    SplineCurve* fromLast = curve(p.obj, {p.v[2], beyond});   // starts on v2: grows at the front
    SplineCurve* ring = curve(p.obj, {p.v[1], below, beyond}, 1);  // closed: never extended
    ASSERT_TRUE(p.obj.extrude());
    const SplineCurve& copy = *p.obj.curveAt(4);
    ASSERT_EQ(intoFirst->knotCount(), 3);
    EXPECT_EQ(intoFirst->knotAt(2)->vertex, copy.knotAt(0)->vertex);
    ASSERT_EQ(fromLast->knotCount(), 3);
    EXPECT_EQ(fromLast->knotAt(0)->vertex, copy.knotAt(2)->vertex);
    EXPECT_EQ(fromLast->knotAt(1)->vertex, p.v[2]);
    EXPECT_EQ(ring->knotCount(), 3);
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
    EXPECT_EQ(p.obj.countSelected(), 2);
}
