// Editing operations step by step: what is kept and in which order, where
// copied geometry lands, and which knots the generative operations make.
#include <gtest/gtest.h>

#include <vector>

#include "support/cage_builder.h"
#include "support/cage_checks.h"
#include "model/spatch_obj.h"

using cage::curve;
using cage::expectAt;
using cage::isConsistent;

namespace {

// v0..v4 on the x axis, v5 off it; c0 v0-v1, c1 v1-v2-v3, c2 v3-v4 and the
// closed c3 v1-v3-v5. Deleting v2, v4 and v5 shortens c1 and c3, drops c2
// and v3's link to it, and keeps everything else in its order.
TEST(AuditDelete, KeepsTheOrderOfVerticesCurvesAndLinks)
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

// Appending behind a target that has curves of its own: the copied knots
// sit on vertex b + i and the copied links name curve c + j.
TEST(AuditAppend, CopiesLandBehindTheTargetsOwnVerticesAndCurves)
{
    CSpatchObj target;
    PatchVertex* t0 = target.addVertex(10, 0, 0);
    PatchVertex* t1 = target.addVertex(11, 0, 0);
    PatchVertex* t2 = target.addVertex(12, 0, 0);
    SplineCurve* own0 = curve(target, {t0, t1});
    SplineCurve* own1 = curve(target, {t1, t2});

    CSpatchObj source;
    PatchVertex* a = source.addVertex(0, 0, 0);
    PatchVertex* b = source.addVertex(1, 0, 0);
    PatchVertex* c = source.addVertex(1, 1, 0);
    curve(source, {a, b});
    // Links on b and c run against curve order: c's link to the loop comes
    // before its link to the tail.
    SplineCurve* loop = source.addCurve();
    loop->closed = 1;
    SplineCurve* tail = source.addCurve();
    source.appendKnotOn(loop, c, 1, 0.7f);
    source.appendKnotOn(tail, c);
    source.appendKnotOn(tail, b);
    source.appendKnotOn(loop, a);
    source.appendKnotOn(loop, b);

    target.appendGeometry(source);
    ASSERT_EQ(target.vertices.size(), 6u);
    ASSERT_EQ(target.curves.size(), 5u);
    EXPECT_EQ(target.curveAt(0), own0);
    EXPECT_EQ(target.curveAt(1), own1);
    EXPECT_EQ(t1->links.size(), 2u);

    const SplineCurve& loopCopy = *target.curveAt(3);
    EXPECT_EQ(loopCopy.closed, 1);
    ASSERT_EQ(loopCopy.knotCount(), 3);
    EXPECT_EQ(loopCopy.knotAt(0)->vertex, target.vertexAt(5));
    EXPECT_EQ(loopCopy.knotAt(0)->peak, 1);
    EXPECT_FLOAT_EQ(loopCopy.knotAt(0)->weight, 0.7f);
    EXPECT_EQ(loopCopy.knotAt(1)->vertex, target.vertexAt(3));
    const SplineCurve& tailCopy = *target.curveAt(4);
    EXPECT_EQ(tailCopy.closed, 0);
    EXPECT_EQ(tailCopy.knotAt(1)->vertex, target.vertexAt(4));

    const PatchVertex& cCopy = *target.vertexAt(5);
    ASSERT_EQ(cCopy.links.size(), 2u);
    EXPECT_EQ(cCopy.links[0].curve, &loopCopy);
    EXPECT_EQ(cCopy.links[0].knot, loopCopy.knotAt(0));
    EXPECT_EQ(cCopy.links[1].curve, &tailCopy);
    EXPECT_EQ(cCopy.links[1].knot, tailCopy.knotAt(0));
    const PatchVertex& bCopy = *target.vertexAt(4);
    ASSERT_EQ(bCopy.links.size(), 3u);
    EXPECT_EQ(bCopy.links[0].curve, target.curveAt(2));
    EXPECT_EQ(bCopy.links[1].knot, tailCopy.knotAt(1));
    EXPECT_EQ(bCopy.links[2].knot, loopCopy.knotAt(2));
    EXPECT_TRUE(isConsistent(target));
}

// The kept part comes out unselected (the selection was inverted before the
// delete), in the source's order, with hidden source vertices kept and shown.
TEST(AuditCopySelection, KeepsTheConnectedPartUnselectedAndInOrder)
{
    CSpatchObj source;
    cage::addBox(source, 0);
    auto second = cage::addBox(source, 5);
    second[1]->hidden = 1;
    second[2]->visible = 0;
    source.selectVertex(second[7], 1);

    CSpatchObj target;
    source.copySelectionTo(target);
    ASSERT_EQ(target.vertices.size(), 8u);
    ASSERT_EQ(target.curves.size(), 12u);
    EXPECT_EQ(target.countSelected(), 0);
    EXPECT_EQ(target.countHidden(), 0);
    for (int i = 0; i < 8; ++i) {
        expectAt(*target.vertexAt(i), second[size_t(i)]->x, second[size_t(i)]->y, second[size_t(i)]->z);
        EXPECT_EQ(target.vertexAt(i)->visible, i == 2 ? 0 : 1) << i;
    }
    // The box's first edge joins its corners 0 and 1.
    EXPECT_EQ(target.curveAt(0)->knotAt(0)->vertex, target.vertexAt(0));
    EXPECT_EQ(target.curveAt(0)->knotAt(1)->vertex, target.vertexAt(1));
    EXPECT_TRUE(isConsistent(target));
}

// Profile v0(0,0,3) v1(4,2,3), its second knot a peak of weight 0.6, in
// four segments: the profile swings to (3,0,0) and (5,2,0); the copies turn
// by 90, 180 and 270 degrees about y.
TEST(AuditLathe, FourSegmentsPlaceEveryVertexKnotAndLink)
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
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(ring.knotAt(k)->peak, 0);  // smooth, even around the peak
            EXPECT_FLOAT_EQ(ring.knotAt(k)->weight, 0.3f);
        }
    }
    // A new vertex lists its ring knot first, then its profile copy.
    const PatchVertex& w = *obj.vertexAt(5);  // v1 turned by 90 degrees
    ASSERT_EQ(w.links.size(), 2u);
    EXPECT_EQ(w.links[0].knot, obj.curveAt(5)->knotAt(1));
    EXPECT_EQ(w.links[1].knot, obj.curveAt(1)->knotAt(1));
    // The profile's own vertices gain their ring link last.
    ASSERT_EQ(v1->links.size(), 2u);
    EXPECT_EQ(v1->links[0].knot, profile->knotAt(1));
    EXPECT_EQ(v1->links[1].knot, obj.curveAt(5)->knotAt(0));
    EXPECT_TRUE(isConsistent(obj));
}

// The profile is the first curve, in list order, whose knots are all selected.
TEST(AuditProfile, LatheAndExtrudeTakeTheFirstFullySelectedCurve)
{
    for (int op = 0; op < 2; ++op) {
        SCOPED_TRACE(op == 0 ? "lathe" : "extrude");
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
TEST(AuditExtrude, OnlyTheFirstOpenCurveEndingOnAKnotIsExtended)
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
    obj.selectVertex(a, 1);
    ASSERT_TRUE(obj.extrude());

    ASSERT_EQ(obj.vertices.size(), 6u);
    PatchVertex* w0 = obj.vertexAt(4);
    PatchVertex* w1 = obj.vertexAt(5);
    EXPECT_EQ(a->selected, 0);
    EXPECT_EQ(w0->selected, 1);
    EXPECT_EQ(w1->selected, 1);

    ASSERT_EQ(obj.curves.size(), 5u);
    const SplineCurve& copy = *obj.curveAt(3);
    ASSERT_EQ(copy.knotCount(), 2);
    EXPECT_EQ(copy.knotAt(0)->vertex, w0);
    EXPECT_EQ(copy.knotAt(0)->peak, 1);
    EXPECT_FLOAT_EQ(copy.knotAt(0)->weight, 0.7f);

    ASSERT_EQ(e1->knotCount(), 3);
    EXPECT_EQ(e1->knotAt(2)->vertex, w0);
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

TEST(AuditExtrude, ClosedProfileGivesAClosedCopyAndABridgePerKnot)
{
    CSpatchObj obj;
    PatchVertex* v[3] = {obj.addVertex(0, 0, 0), obj.addVertex(1, 0, 0), obj.addVertex(0, 1, 0)};
    curve(obj, {v[0], v[1], v[2]}, 1);
    obj.selectAllVertices(1);
    ASSERT_TRUE(obj.extrude());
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

}  // namespace
