// Tangent handles: the smooth and peak rules, open ends, closed curves and
// coinciding neighbours.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/spatch_obj.h"
#include "support/cage_builder.h"
#include "support/cage_checks.h"

using cage::curve;
using cage::expectAt;

namespace {

// c is a raw pointer to the curve that curve() returns for obj, and nothing here frees it.
// References from knot() are used to set peak or weight before updateTangents() and to read the
// handles after it.
struct ThreeKnots {
    CSpatchObj obj;
    SplineCurve* c;
    ThreeKnots(Vector3 p0, Vector3 p1, Vector3 p2, int closed = 0)
    {
        // A braced list is evaluated left to right, so the vertices are added in the order p0, p1,
        // p2, which is also the knot order the tests index by.
        c = curve(
            obj,
            {obj.addVertex(p0.x, p0.y, p0.z), obj.addVertex(p1.x, p1.y, p1.z), obj.addVertex(p2.x, p2.y, p2.z)},
            closed);
    }
    CurveKnot& knot(int i) { return *c->knotAt(i); }
};

}  // namespace

TEST(Tangents, SmoothKnotOnEvenlySpacedLineReachesThirtyPercentEachWay)
{
    ThreeKnots t({0, 0, 0}, {2, 0, 0}, {4, 0, 0});
    t.obj.updateTangents();
    // No weight is set, so the default applies: each side is 2 long and 0.3 * 2 = 0.6, giving 2 -
    // 0.6 and 2 + 0.6.
    expectAt(t.knot(1).handles[0], 1.4f, 0, 0);
    expectAt(t.knot(1).handles[1], 2.6f, 0, 0);
}

TEST(Tangents, SmoothHandlesFollowTheChordWithTheirOwnSideLength)
{
    ThreeKnots t({0, 0, 0}, {1, 0, 0}, {4, 0, 0});
    t.obj.updateTangents();
    // The sides are 1 and 3 long, so the handles sit at 1 - 0.3 * 1 and 1 + 0.3 * 3. One shared
    // length for both sides would fail here.
    expectAt(t.knot(1).handles[0], 0.7f, 0, 0);
    expectAt(t.knot(1).handles[1], 1.9f, 0, 0);

    ThreeKnots bent({0, 0, 0}, {1, 1, 0}, {2, 0, 0});
    bent.knot(1).weight = 0.5f;
    bent.obj.updateTangents();
    const float reach = 0.5f * std::sqrt(2.0f);  // w times the distance to each neighbour
    // The chord from the first to the last knot is horizontal, so both handles keep y = 1 although
    // the neighbours lie below.
    expectAt(bent.knot(1).handles[0], 1 - reach, 1, 0);
    expectAt(bent.knot(1).handles[1], 1 + reach, 1, 0);
}

TEST(Tangents, PeakKnotAimsStraightAtItsNeighbours)
{
    ThreeKnots t({0, 0, 0}, {1, 1, 0}, {2, 0, 0});
    t.knot(1).peak = 1;
    t.obj.updateTangents();
    // Each handle moves 0.3 of the way to its neighbour: (1, 1) + 0.3 * (-1, -1) = (0.7, 0.7). The
    // smooth rule would have left y at 1, so this tells the two rules apart.
    expectAt(t.knot(1).handles[0], 0.7f, 0.7f, 0);
    expectAt(t.knot(1).handles[1], 1.3f, 0.7f, 0);
}

TEST(Tangents, OpenEndsAimAtTheirNeighbourAndAtTheOtherEnd)
{
    ThreeKnots t({0, 0, 0}, {1, 1, 0}, {2, 0, 0});
    t.obj.updateTangents();
    expectAt(t.knot(0).handles[1], 0.3f, 0.3f, 0);
    // An open end has no neighbour on its outer side, so that handle takes 0.3 of the way to the
    // opposite end: 0.3 * 2 = 0.6.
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
    // The previous knot is as far away as the chord is long, so this factor is 0.3 and handle 0
    // lands at (-0.3, 0.6), against the chord direction. The other side is 2 long, so its factor
    // is about 0.268.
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
    // In a closed curve of two knots, the previous and next neighbour of each knot are the same
    // vertex. The chord then has zero length and gives the smooth rule no direction.
    SplineCurve* c = curve(obj, {a, b}, 1);
    obj.updateTangents();
    for (int i = 0; i < 2; ++i) {
        const CurveKnot& k = *c->knotAt(i);
        // Both handles of a knot coincide, 0.3 * 2 = 0.6 towards the other vertex: 0.6 from x = 0
        // and 1.4 from x = 2.
        const float x = i == 0 ? 0.6f : 1.4f;
        expectAt(k.handles[0], x, 0, 0);
        expectAt(k.handles[1], x, 0, 0);
    }
}

// Two distinct vertices at one position count as equal neighbours.
TEST(Tangents, NeighboursAtTheSamePlaceTakeThePeakRuleEvenOnDistinctVertices)
{
    CSpatchObj obj;
    PatchVertex* before = obj.addVertex(2, 2, 2);
    PatchVertex* middle = obj.addVertex(0, 0, 0);
    PatchVertex* after = obj.addVertex(2, 2, 2);
    SplineCurve* c = curve(obj, {before, middle, after});
    c->knotAt(1)->weight = 0.5f;
    obj.updateTangents();
    // With weight 0.5 both handles land halfway from the origin to (2, 2, 2).
    expectAt(c->knotAt(1)->handles[0], 1, 1, 1);
    expectAt(c->knotAt(1)->handles[1], 1, 1, 1);
}

// Smooth rule in three dimensions with unequal sides and a weight of its own.
TEST(Tangents, SmoothHandlesScaleTheChordByEachSidesDistance)
{
    CSpatchObj obj;
    PatchVertex* p = obj.addVertex(0, 0, 0);
    PatchVertex* q = obj.addVertex(1, 2, 2);  // |Q - P| = 3
    PatchVertex* r = obj.addVertex(1, 2, 6);  // |R - Q| = 4
    SplineCurve* c = curve(obj, {p, q, r});
    c->knotAt(1)->weight = 0.4f;
    obj.updateTangents();
    // s = R - P = (1, 2, 6), |s| = sqrt(41).
    const float len = std::sqrt(41.0f);
    // About 0.187 and 0.250; multiplied by s they put handle 0 near (0.81, 1.63, 0.88).
    const float back = 0.4f * 3 / len, ahead = 0.4f * 4 / len;
    expectAt(c->knotAt(1)->handles[0], 1 - back, 2 - 2 * back, 2 - 6 * back);
    expectAt(c->knotAt(1)->handles[1], 1 + ahead, 2 + 2 * ahead, 2 + 6 * ahead);
    // A weight of 0 puts both handles on the knot.
    c->knotAt(1)->weight = 0;
    // A changed weight shows in the handles after another update, which works from the knot
    // positions and not from the earlier handles.
    obj.updateTangents();
    expectAt(c->knotAt(1)->handles[0], 1, 2, 2);
    expectAt(c->knotAt(1)->handles[1], 1, 2, 2);
}

// A big cage's curves get their tangents in runs on several threads: every
// handle as one run over all curves sets it, bit for bit, also where one
// long curve makes the runs uneven.
TEST(Tangents, ABigCageSetInRunsOfCurvesMatchesOneRunOverAll)
{
    CSpatchObj obj;
    cage::buildGrid(obj, 300, 300, 0, 0, 0, 0.37f);
    std::vector<PatchVertex*> along;
    for (int i = 0; i < 5000; ++i)
        along.push_back(obj.addVertex(float(i) * 0.01f, std::sin(float(i) * 0.1f), 1.0f));
    SplineCurve* longCurve = obj.addCurve();
    for (PatchVertex* v : along)
        obj.appendKnotOn(longCurve, v);
    for (size_t c = 0; c < obj.curves.size(); c += 7)
        obj.curves[c]->knots.front()->peak = 1;
    for (size_t c = 3; c < obj.curves.size(); c += 11)
        obj.curves[c]->knots.back()->weight = 0.17f;
    ASSERT_GT(obj.countKnots(), 300000);
    const auto clearHandles = [&] {
        for (const auto& curve : obj.curves)
            for (const auto& k : curve->knots)
                k->handles[0] = k->handles[1] = Vector3(0, 0, 0);
    };

    clearHandles();
    obj.updateTangents();
    std::vector<Vector3> inRuns;
    for (const auto& curve : obj.curves)
        for (const auto& k : curve->knots)
            inRuns.insert(inRuns.end(), {k->handles[0], k->handles[1]});
    clearHandles();
    obj.updateTangentsOfCurves(0, obj.curves.size());
    size_t i = 0, differ = 0;
    for (const auto& curve : obj.curves)
        for (const auto& k : curve->knots)
            for (int side = 0; side < 2; ++side, ++i)
                differ += !k->handles[side].sameComponents(inRuns[i]);
    EXPECT_EQ(differ, 0u);
}
