// The weld: a right press during a translate drag snaps the dragged vertex
// onto the vertex under it and joins their curves; driven through the mouse
// controller in an orthographic front view.
#include <gtest/gtest.h>

#include <random>

#include "support/cage_checks.h"
#include "tools/construction_drag_fixture.h"
#include "tools/weld.h"

namespace {

class WeldTest : public ConstructionDragTest {
protected:
    // A translate drag of vertex `dragged` to the screen position of
    // `onto`, nudged by (dx, dy) pixels, then the right button. Returns
    // whether the left drag ended there (the weld happened).
    bool dragAndWeld(int dragged, int onto, int dx = 2, int dy = 1)
    {
        selectOnly("");
        doc.settings.leftMode = MouseMode::Translate;
        const PixelPoint to = offset(screenOf(onto), dx, dy);
        controller->leftButtonDown(screenOf(dragged));
        controller->mouseMove(to);
        controller->rightButtonDown(to);
        const bool ended = !controller->leftDrag;
        controller->rightButtonUp(to);
        if (controller->leftDrag)
            controller->leftButtonUp(to);
        return ended;
    }
};

TEST_F(WeldTest, TheFreeEndDraggedOntoTheOtherEndClosesTheCurve)
{
    const auto v = addVertices({{-2, 0}, {0, 2}, {2, 0}, {0, -2}});
    cage::curve(*object, {v[0], v[1], v[2], v[3]});
    const Vector3 target = *v[0];
    ASSERT_TRUE(dragAndWeld(3, 0));
    ASSERT_EQ(object->vertices.size(), 3u);
    ASSERT_EQ(object->curves.size(), 1u);
    const SplineCurve* c = object->curveAt(0);
    EXPECT_EQ(c->closed, 1);
    EXPECT_EQ(knotVertices(c), (std::vector<int>{0, 1, 2})) << "the old 1, 2, 3";
    expectAt(vertex(2), target);
    EXPECT_EQ(object->surfacesDirty, 1);
    EXPECT_TRUE(cage::isConsistent(*object));
    // The drag ended as a release does: every window repainted, capture let go.
    EXPECT_EQ(window->captures, 0);
    EXPECT_GE(windows[2]->repaints, 1);
    controller->contextMenu(10, 10);
    EXPECT_TRUE(window->menusOpened.empty()) << "the right release opens no menu";
    // The drag is one step, named for what it did.
    EXPECT_EQ(doc.history.undoName(), "Weld");
}

TEST_F(WeldTest, ATwoKnotCurveFoldedOntoItselfDisappears)
{
    const auto v = addVertices({{-2, 0}, {2, 0}});
    cage::curve(*object, {v[0], v[1]});
    ASSERT_TRUE(dragAndWeld(1, 0));
    EXPECT_EQ(object->vertices.size(), 1u);
    EXPECT_TRUE(object->curves.empty());
    EXPECT_TRUE(vertex(0)->links.empty());
    expectAt(vertex(0), {-2, 0, 0});
}

TEST_F(WeldTest, TwoOpenCurvesMeetingEndToEndBecomeOne)
{
    const struct {
        int dragged, onto;
        std::vector<int> knots;  // the one curve left, by vertex index after the weld
    } cases[] = {
        // A = 0 1, B = 2 3 4. The end 1 of A onto the start 2 of B: B continues A.
        {1, 2, {0, 1, 2, 3}},
        // The start 0 of A onto the end 4 of B: B's knots go in front, walked back from 4.
        {0, 4, {2, 3, 0, 1}},
        // The end 1 of A onto the end 4 of B: B walked back, appended.
        {1, 4, {0, 1, 3, 2}},
    };
    for (const auto& c : cases) {
        object->clearVertices();
        object->clearCurves();
        const auto v = addVertices({{-4, 0}, {-2, 0}, {2, 0}, {3, 2}, {4, 0}});
        cage::curve(*object, {v[0], v[1]});
        SplineCurve* b = cage::curve(*object, {v[2], v[3], v[4]});
        b->knotAt(1)->weight = 0.7f;
        b->knotAt(1)->peak = 1;
        ASSERT_TRUE(dragAndWeld(c.dragged, c.onto)) << c.dragged << " onto " << c.onto;
        ASSERT_EQ(object->curves.size(), 1u);
        ASSERT_EQ(object->vertices.size(), 4u);
        const SplineCurve* merged = object->curveAt(0);
        EXPECT_EQ(knotVertices(merged), c.knots) << c.dragged << " onto " << c.onto;
        EXPECT_EQ(merged->closed, 0);
        int carried = 0;
        for (const auto& k : merged->knots)
            if (k->vertex == v[3]) {
                ++carried;
                EXPECT_FLOAT_EQ(k->weight, 0.7f) << "the weight goes along";
                EXPECT_EQ(k->peak, 0) << "the peak does not";
            }
        EXPECT_EQ(carried, 1) << "B's middle knot is in the merged curve once";
        EXPECT_TRUE(cage::isConsistent(*object));
    }
}

TEST_F(WeldTest, ANeighbourAlongTheSameCurveMergesIntoTheDraggedKnot)
{
    // Add Point splits pieces, so the vertex next to the start is easily the
    // one dragged back onto it; the curve must not keep a piece of no length.
    const struct {
        int dragged, onto, closed;
        std::vector<int> knots;  // by vertex index after the weld
    } cases[] = {
        {1, 0, 0, {0, 1, 2, 3}},  // the second knot onto the first
        {2, 1, 0, {0, 1, 2, 3}},  // two middle knots
        {3, 4, 0, {0, 1, 2, 3}},  // the last but one onto the last
        {2, 3, 1, {0, 1, 2, 3}},  // a closed curve stays closed
    };
    for (const auto& c : cases) {
        object->clearVertices();
        object->clearCurves();
        const auto v = addVertices({{-4, -2}, {-4, 2}, {0, 2}, {4, 2}, {4, -2}});
        cage::curve(*object, {v[0], v[1], v[2], v[3], v[4]}, c.closed);
        const Vector3 target = *v[size_t(c.onto)];
        ASSERT_TRUE(dragAndWeld(c.dragged, c.onto)) << c.dragged << " onto " << c.onto;
        ASSERT_EQ(object->vertices.size(), 4u);
        ASSERT_EQ(object->curves.size(), 1u);
        const SplineCurve* curve = object->curveAt(0);
        EXPECT_EQ(knotVertices(curve), c.knots) << c.dragged << " onto " << c.onto;
        EXPECT_EQ(curve->closed, c.closed);
        expectAt(object->vertexAt(c.dragged < c.onto ? c.dragged : c.onto), target);
        EXPECT_TRUE(cage::isConsistent(*object));
    }
}

TEST_F(WeldTest, OtherCurvesThroughTheTargetRunThroughTheDraggedVertex)
{
    // The end 0 of an open curve onto the middle 2 of another: nothing joins,
    // but the second curve now passes through vertex 0.
    const auto v = addVertices({{-4, 2}, {-4, 0}, {0, 0}, {4, 0}});
    cage::curve(*object, {v[0], v[1]});
    cage::curve(*object, {v[1], v[2], v[3]});
    ASSERT_TRUE(dragAndWeld(0, 2));
    ASSERT_EQ(object->vertices.size(), 3u);
    EXPECT_EQ(knotVertices(object->curveAt(0)), (std::vector<int>{0, 1}));
    EXPECT_EQ(knotVertices(object->curveAt(1)), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(vertex(0)->links.size(), 2u);
    EXPECT_TRUE(cage::isConsistent(*object));
}

TEST_F(WeldTest, ACurveThatPassesAVertexTwiceKeepsALinkForEachKnot)
{
    // B = 2 3 4 2 ... runs through 2 twice; A's end 1 onto B's end 4.
    const auto v = addVertices({{-4, 0}, {-2, 0}, {2, 0}, {3, 2}, {4, 0}, {3, -2}});
    cage::curve(*object, {v[0], v[1]});
    cage::curve(*object, {v[4], v[3], v[2], v[5], v[2]});
    ASSERT_TRUE(dragAndWeld(1, 4));
    ASSERT_EQ(object->curves.size(), 1u);
    EXPECT_TRUE(cage::isConsistent(*object));
}

TEST_F(WeldTest, NothingWithinTenPixelsOrTwoSelectedVerticesLeaveTheDragGoing)
{
    const auto v = addVertices({{-2, 0}, {2, 0}, {0, 3}});
    cage::curve(*object, {v[0], v[1]});
    doc.settings.leftMode = MouseMode::Translate;
    const PixelPoint near0 = offset(screenOf(0), 7, 3);  // 10 away: too far
    controller->leftButtonDown(screenOf(1));
    controller->mouseMove(near0);
    controller->rightButtonDown(near0);
    EXPECT_EQ(controller->leftDrag, 1);
    controller->rightButtonUp(near0);
    controller->leftButtonUp(near0);
    EXPECT_EQ(object->vertices.size(), 3u);

    selectOnly("011");  // two selected: the whole selection moves, no weld
    const PixelPoint on0 = screenOf(0);
    controller->leftButtonDown(screenOf(1));
    controller->mouseMove(on0);
    controller->rightButtonDown(on0);
    EXPECT_EQ(controller->leftDrag, 1);
    controller->leftButtonUp(on0);
    EXPECT_EQ(object->vertices.size(), 3u);
    EXPECT_EQ(object->curves.size(), 1u);
}

TEST(WeldRandom, AnyVertexWeldedOntoAnyOtherLeavesAConsistentCage)
{
    // Curves that pass one vertex several times, closed curves, neighbours
    // and ends in every mix: each weld must leave links and knots matching.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 rng(seed);
        CSpatchObj obj;
        const int vertexCount = 2 + int(rng() % 6);
        for (int i = 0; i < vertexCount; ++i)
            obj.addVertex(float(rng() % 5), float(rng() % 5), 0);
        for (int c = 1 + int(rng() % 4); c > 0; --c) {
            SplineCurve* curve = obj.addCurve();
            curve->closed = rng() % 3 == 0;
            for (int k = 2 + int(rng() % 4); k > 0; --k)
                obj.appendKnotOn(curve, obj.vertexAt(int(rng() % unsigned(vertexCount))));
        }
        obj.updateTangents();
        while (obj.vertices.size() >= 2) {
            const int n = int(obj.vertices.size());
            const int s = int(rng() % unsigned(n));
            const int t = (s + 1 + int(rng() % unsigned(n - 1))) % n;
            weldVertexOnto(obj, obj.vertexAt(s), obj.vertexAt(t));
            // The target goes each time, so this loop ends.
            ASSERT_EQ(obj.vertices.size(), size_t(n - 1)) << "seed " << seed;
            ASSERT_TRUE(cage::isConsistent(obj)) << "seed " << seed;
            obj.ensureSurfaces();
            for (const auto& surface : obj.surfaces)
                obj.buildBezierNet(*surface);
        }
    }
}

}  // namespace
