#include <gtest/gtest.h>

#include <cmath>

#include "support/cage_builder.h"
#include "support/cage_checks.h"
#include "model/spatch_obj.h"

using cage::curve;
using cage::expectAt;

namespace {

struct ThreeKnots {
    CSpatchObj obj;
    SplineCurve* c;
    ThreeKnots(Vector3 p0, Vector3 p1, Vector3 p2, int closed = 0)
    {
        c = curve(obj, {obj.addVertex(p0.x, p0.y, p0.z), obj.addVertex(p1.x, p1.y, p1.z),
                        obj.addVertex(p2.x, p2.y, p2.z)},
                  closed);
    }
    CurveKnot& knot(int i) { return *c->knotAt(i); }
};

}  // namespace

TEST(Tangents, SmoothKnotOnEvenlySpacedLineReachesThirtyPercentEachWay)
{
    ThreeKnots t({0, 0, 0}, {2, 0, 0}, {4, 0, 0});
    t.obj.updateTangents();
    expectAt(t.knot(1).handles[0], 1.4f, 0, 0);
    expectAt(t.knot(1).handles[1], 2.6f, 0, 0);
}

TEST(Tangents, SmoothHandlesFollowTheChordWithTheirOwnSideLength)
{
    ThreeKnots t({0, 0, 0}, {1, 0, 0}, {4, 0, 0});
    t.obj.updateTangents();
    expectAt(t.knot(1).handles[0], 0.7f, 0, 0);
    expectAt(t.knot(1).handles[1], 1.9f, 0, 0);

    ThreeKnots bent({0, 0, 0}, {1, 1, 0}, {2, 0, 0});
    bent.knot(1).weight = 0.5f;
    bent.obj.updateTangents();
    const float reach = 0.5f * std::sqrt(2.0f);  // w times the distance to each neighbour
    expectAt(bent.knot(1).handles[0], 1 - reach, 1, 0);
    expectAt(bent.knot(1).handles[1], 1 + reach, 1, 0);
}

TEST(Tangents, PeakKnotAimsStraightAtItsNeighbours)
{
    ThreeKnots t({0, 0, 0}, {1, 1, 0}, {2, 0, 0});
    t.knot(1).peak = 1;
    t.obj.updateTangents();
    expectAt(t.knot(1).handles[0], 0.7f, 0.7f, 0);
    expectAt(t.knot(1).handles[1], 1.3f, 0.7f, 0);
}

TEST(Tangents, OpenEndsAimAtTheirNeighbourAndAtTheOtherEnd)
{
    ThreeKnots t({0, 0, 0}, {1, 1, 0}, {2, 0, 0});
    t.obj.updateTangents();
    expectAt(t.knot(0).handles[1], 0.3f, 0.3f, 0);
    expectAt(t.knot(0).handles[0], 0.6f, 0, 0);  // towards the last knot
    expectAt(t.knot(2).handles[0], 1.7f, 0.3f, 0);
    expectAt(t.knot(2).handles[1], 1.4f, 0, 0);  // towards the first knot
}

TEST(Tangents, ClosedCurveWrapsAroundForItsFirstAndLastKnots)
{
    ThreeKnots t({0, 0, 0}, {2, 0, 0}, {1, 2, 0}, 1);
    t.obj.updateTangents();
    // Knot 0: previous (1, 2), next (2, 0); chord (1, -2), both sides' lengths.
    const float chord = std::sqrt(5.0f);
    const float before = 0.3f * std::sqrt(5.0f) / chord;
    const float after = 0.3f * 2.0f / chord;
    expectAt(t.knot(0).handles[0], -1 * before, 2 * before, 0);
    expectAt(t.knot(0).handles[1], 1 * after, -2 * after, 0);
}

TEST(Tangents, CoincidingNeighboursTakeThePeakRule)
{
    CSpatchObj obj;
    PatchVertex* a = obj.addVertex(0, 0, 0);
    PatchVertex* b = obj.addVertex(2, 0, 0);
    SplineCurve* c = curve(obj, {a, b}, 1);
    obj.updateTangents();
    for (int i = 0; i < 2; ++i) {
        const CurveKnot& k = *c->knotAt(i);
        const float x = i == 0 ? 0.6f : 1.4f;
        expectAt(k.handles[0], x, 0, 0);
        expectAt(k.handles[1], x, 0, 0);
    }
}
