// Add Point through the mouse controller in an orthographic front view:
// a new curve in empty space, growing from an isolated vertex, splitting
// or extending the curve piece the mouse points along, and the translate
// drag it hands over to.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "support/cage_checks.h"
#include "tools/construction_drag_fixture.h"
#include "tools/screen_directions.h"

namespace {

class AddPointTest : public ConstructionDragTest {
protected:
    // Presses on vertex `anchor`, moves `dx`, `dy` pixels from it and then
    // as far again; returns the index of the vertex that was added.
    int pullFrom(int anchor, int dx, int dy, bool release = true)
    {
        doc.settings.leftMode = MouseMode::AddPoint;
        const PixelPoint at = screenOf(anchor);
        const size_t before = object->vertices.size();
        controller->leftButtonDown(at);
        controller->mouseMove(offset(at, dx, dy));
        controller->mouseMove(offset(at, 2 * dx, 2 * dy));
        if (release)
            controller->leftButtonUp(offset(at, 2 * dx, 2 * dy));
        return object->vertices.size() == before + 1 ? int(before) : -1;
    }
};

TEST(ScreenDirections, BearingsRunClockwiseFromUp)
{
    EXPECT_FLOAT_EQ(bearing(0, -5), 0.0f);
    EXPECT_FLOAT_EQ(bearing(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(bearing(3, 0), 90.0f);
    EXPECT_FLOAT_EQ(bearing(0, 2), 180.0f);
    EXPECT_FLOAT_EQ(bearing(-1, 0), 270.0f);
    EXPECT_NEAR(bearing(1, -1), 45.0f, 1e-4f);
    EXPECT_NEAR(bearing(1, 1), 135.0f, 1e-4f);
    EXPECT_NEAR(bearing(-1, 1), 225.0f, 1e-4f);
    EXPECT_NEAR(bearing(-1, -1), 315.0f, 1e-4f);
    // Across north the angle is the short way round.
    EXPECT_NEAR(screenAngle({0, 0}, {-1, -1}, {1, -1}), 90.0f, 1e-4f);
    EXPECT_NEAR(screenAngle({0, 0}, {0, 5}, {0, -5}), 180.0f, 1e-4f);
}

TEST_F(AddPointTest, EmptySpaceStartsATwoPointCurveUnderTheCursorAndDragsTheSecondPoint)
{
    camera().look_at = {0, 0, 3};
    camera().location = {0, 0, -7};  // the same front view, its look_at plane at z = 3
    addVertices({{0, 0}});
    const PixelPoint press{300, 100};
    doc.settings.leftMode = MouseMode::AddPoint;
    controller->leftButtonDown(press);
    EXPECT_EQ(doc.settings.leftMode, MouseMode::Translate);
    ASSERT_EQ(object->vertices.size(), 3u);
    ASSERT_EQ(object->curves.size(), 1u);
    EXPECT_EQ(knotVertices(object->curveAt(0)), (std::vector<int>{1, 2}));
    EXPECT_EQ(selection(), "001");
    for (int i : {1, 2}) {
        EXPECT_NEAR(vertex(i)->z, 3.0f, 1e-5f);
        const PixelPoint s = screenOf(i);
        EXPECT_LE(std::abs(s.x - press.x) + std::abs(s.y - press.y), 1) << i;
    }
    const Vector3 first = *vertex(1);

    controller->mouseMove({200, 100});  // a quarter of the width to the left
    controller->leftButtonUp({200, 100});
    expectAt(vertex(1), first);
    expectAt(vertex(2), first - Vector3(halfWidth() / 2, 0, 0));
    EXPECT_EQ(doc.settings.leftMode, MouseMode::Translate) << "the next drag translates";
    EXPECT_TRUE(cage::isConsistent(*object));
}

TEST_F(AddPointTest, APressFifteenPixelsFromEveryVertexStartsANewCurve)
{
    addVertices({{0, 0}});
    const PixelPoint v = screenOf(0);
    doc.settings.leftMode = MouseMode::AddPoint;
    controller->leftButtonDown(offset(v, -9, 6));  // 15 away: too far
    controller->leftButtonUp(offset(v, -9, 6));
    EXPECT_EQ(object->vertices.size(), 3u);

    doc.settings.leftMode = MouseMode::AddPoint;
    controller->leftButtonDown(offset(v, 8, -6));  // 14 away: picks it
    EXPECT_EQ(controller->anchorVertex, 0);
    EXPECT_EQ(doc.settings.leftMode, MouseMode::AddPoint);
    controller->leftButtonUp(offset(v, 8, -6));
    EXPECT_EQ(object->vertices.size(), 3u) << "a click on a vertex adds nothing";
    EXPECT_EQ(selection(), "000") << "but unselects everything";
}

TEST_F(AddPointTest, AnIsolatedVertexGrowsATwoPointCurve)
{
    addVertices({{1, 1}});
    const int added = pullFrom(0, 20, 0, false);
    ASSERT_EQ(added, 1);
    ASSERT_EQ(object->curves.size(), 1u);
    EXPECT_EQ(knotVertices(object->curveAt(0)), (std::vector<int>{0, 1}));
    EXPECT_EQ(selection(), "01");
    // The first move only made the vertex; the second dragged it.
    const PixelPoint s = screenOf(1);
    EXPECT_LE(std::abs(s.x - (screenOf(0).x + 40)), 1);
    controller->leftButtonUp(s);
    EXPECT_EQ(doc.settings.leftMode, MouseMode::Translate);
}

// A straight curve L - P - R along x, pulled from P in a direction.
TEST_F(AddPointTest, TheMiddleOfACurveSplitsThePieceTheMousePointsAlong)
{
    const struct {
        int dx, dy;
        std::vector<int> knots;  // the curve afterwards, new vertex 3
    } cases[] = {
        {20, 2, {0, 1, 3, 2}},   // towards R: after P
        {-20, 2, {0, 3, 1, 2}},  // towards L: before P
        {0, -20, {0, 1, 3, 2}},  // square to the curve: a tie, the next knot wins
    };
    for (const auto& c : cases) {
        object->clearVertices();
        object->clearCurves();
        const auto v = addVertices({{-2, 0}, {0, 0}, {2, 0}});
        cage::curve(*object, {v[0], v[1], v[2]});
        ASSERT_EQ(pullFrom(1, c.dx, c.dy), 3) << c.dx;
        EXPECT_EQ(knotVertices(object->curveAt(0)), c.knots) << c.dx << "," << c.dy;
        EXPECT_EQ(object->curves.size(), 1u);
        EXPECT_EQ(object->surfacesDirty, 1);
        EXPECT_TRUE(cage::isConsistent(*object));
    }
}

TEST_F(AddPointTest, AnEndPulledAwayExtendsTheCurveAndAClosedCurveWrapsAround)
{
    const struct {
        int closed;
        int anchor, dx, dy;
        std::vector<int> knots;
    } cases[] = {
        {0, 2, 3, 20, {0, 1, 2, 3}},     // last knot, away from the curve: appended
        {0, 0, -20, 0, {3, 0, 1, 2}},    // first knot, away: put in front
        {0, 2, -3, -20, {0, 1, 3, 2}},   // last knot, back along the curve: before it
        {1, 0, 20, 20, {3, 0, 1, 2}},    // closed, first knot towards the last: before the first
        {1, 2, -20, -20, {0, 1, 2, 3}},  // closed, last knot towards the first: after the last
    };
    for (const auto& c : cases) {
        object->clearVertices();
        object->clearCurves();
        const auto v = addVertices({{-2, 0}, {0, 0}, {0, -2}});  // an L: left, corner, below
        cage::curve(*object, {v[0], v[1], v[2]}, c.closed);
        ASSERT_EQ(pullFrom(c.anchor, c.dx, c.dy), 3) << c.anchor << " " << c.dx;
        EXPECT_EQ(knotVertices(object->curveAt(0)), c.knots) << c.closed << " " << c.anchor << " " << c.dx;
        EXPECT_TRUE(cage::isConsistent(*object));
    }
}

TEST_F(AddPointTest, TheClosestPieceIsChosenAmongAllCurvesThroughTheVertex)
{
    // P at the origin ends a curve going left and starts one going up.
    const auto v = addVertices({{-2, 0}, {0, 0}, {0, 2}});
    cage::curve(*object, {v[0], v[1]});
    cage::curve(*object, {v[1], v[2]});
    ASSERT_EQ(pullFrom(1, 3, -20), 3);  // nearly straight up
    EXPECT_EQ(knotVertices(object->curveAt(0)), (std::vector<int>{0, 1}));
    EXPECT_EQ(knotVertices(object->curveAt(1)), (std::vector<int>{1, 3, 2}));
}

TEST_F(AddPointTest, ALockedObjectOrAPressWithoutMovingChangesNoCurves)
{
    const auto v = addVertices({{-2, 0}, {0, 0}});
    cage::curve(*object, {v[0], v[1]});
    object->editable = 0;
    selectOnly("10");
    EXPECT_EQ(pullFrom(1, 20, 0), -1);
    doc.settings.leftMode = MouseMode::AddPoint;
    controller->leftButtonDown({5, 5});
    EXPECT_EQ(object->vertices.size(), 2u) << "no new curve in empty space either";
    EXPECT_EQ(selection(), "10");
}

// A new curve in empty space is numbered as appending numbers it; the rest
// of the cage is numbered again by whoever reads it next, so the surfaces
// that the windows and the writers get from a cage whose old numbers had
// gone stale are those of a freshly numbered one.
TEST_F(AddPointTest, ANewCurveIsNumberedAndStaleNumbersNeverReachTheSurfaces)
{
    cage::buildGrid(*object, 3, 3, -1, -1, 0, 1);
    for (const auto& curve : object->curves) {
        curve->index = 99;
        for (const auto& knot : curve->knots)
            knot->index = 7 - knot->index;
    }
    doc.settings.leftMode = MouseMode::AddPoint;
    controller->leftButtonDown({5, 5});
    controller->leftButtonUp({5, 5});
    ASSERT_EQ(object->curves.size(), 13u);
    const SplineCurve& added = *object->curves.back();
    EXPECT_EQ(added.index, 12);
    EXPECT_EQ(added.knots[0]->index, 0);
    EXPECT_EQ(added.knots[1]->index, 1);

    object->prepareNets(doc.quadSearchSwitches);
    std::vector<BezierNet> got;
    for (const auto& surface : object->surfaces)
        got.push_back(object->buildBezierNet(*surface));

    CSpatchObj fresh;
    fresh.appendGeometry(*object);
    fresh.surfacesDirty = 1;
    fresh.prepareNets(doc.quadSearchSwitches);
    ASSERT_EQ(got.size(), 4u);
    ASSERT_EQ(fresh.surfaces.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const BezierNet want = fresh.buildBezierNet(*fresh.surfaces[i]);
        EXPECT_TRUE(std::equal(std::begin(want.p), std::end(want.p), std::begin(got[i].p))) << "surface " << i;
    }
    EXPECT_TRUE(cage::isConsistent(*object));
}

}  // namespace
