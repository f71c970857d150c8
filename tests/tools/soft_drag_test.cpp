// Soft selection in the translate, scale and rotate drags, driven through
// the mouse controller in an orthographic front view: the followers' share
// of the move, the wheel's radius, the circle and the one undo step.
#include <gtest/gtest.h>

#include <cmath>

#include "tool_drag_fixture.h"

namespace {

class SoftDragTest : public ToolDragTest {
protected:
    void SetUp() override
    {
        ToolDragTest::SetUp();
        // A row along x: 0 is dragged, 1-3 lie within the radius 2, 4 beyond it.
        for (float x : {0.0f, 0.5f, 1.0f, 1.5f, 3.0f})
            object->addVertex(x, 0, 0);
        doc.softSelection.on = 1;
        doc.softSelection.radius = 2.0f;
        doc.softSelection.falloff = SoftFalloff::Linear;
        doc.history.reset(doc);
    }

    // Selected -1 and 1 about the centre 0 and a follower at 2, 1 from the
    // selection: Linear gives it half of the change of its own place.
    void selectedPairWithFollower()
    {
        object->clearVertices();
        object->addVertex(-1, 0, 0)->selected = 1;
        object->addVertex(1, 0, 0)->selected = 1;
        object->addVertex(2, 0, 0);
    }

    // Presses on vertex 0 and moves the mouse 60 pixels up; the button stays down.
    void pressAndLiftVertex0()
    {
        doc.settings.leftMode = MouseMode::Translate;
        const PixelPoint at = screenOf(0);
        controller->leftButtonDown(at);
        controller->mouseMove({at.x, at.y - 60});
    }
};

TEST_F(SoftDragTest, FollowersTakeTheirWeightedShareOfTheTranslation)
{
    pressAndLiftVertex0();
    const float lift = vertex(0)->y;
    ASSERT_GT(lift, 0.5f);
    controller->leftButtonUp({0, 0});
    // Linear: the weight is 1 - d / r.
    expectAt(vertex(1), {0.5f, 0.75f * lift, 0});
    expectAt(vertex(2), {1.0f, 0.5f * lift, 0});
    expectAt(vertex(3), {1.5f, 0.25f * lift, 0});
    expectAt(vertex(4), {3.0f, 0, 0}, 0);
    EXPECT_EQ(selection(), "10000") << "the followers are not selected";
}

TEST_F(SoftDragTest, EachFalloffGivesItsOwnShareHalfwayOut)
{
    const struct {
        SoftFalloff falloff;
        float share;  // at vertex 2, f = 0.5
    } cases[] = {{SoftFalloff::Smooth, 0.5f},
                 {SoftFalloff::Sphere, std::sqrt(0.75f)},
                 {SoftFalloff::Root, std::sqrt(0.5f)},
                 {SoftFalloff::Sharp, 0.25f},
                 {SoftFalloff::Constant, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(softFalloffName(c.falloff));
        doc.softSelection.falloff = c.falloff;
        pressAndLiftVertex0();
        const float lift = vertex(0)->y;
        controller->leftButtonUp({0, 0});
        EXPECT_NEAR(vertex(2)->y, c.share * lift, 1e-4f);
        ASSERT_TRUE(doc.history.undo(doc));
        EXPECT_EQ(vertex(2)->y, 0.0f);
    }
}

TEST_F(SoftDragTest, OffMovesTheSelectionAlone)
{
    doc.softSelection.on = 0;
    pressAndLiftVertex0();
    controller->leftButtonUp({0, 0});
    EXPECT_GT(vertex(0)->y, 0.5f);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(vertex(i)->y, 0.0f) << i;
}

TEST_F(SoftDragTest, TheDragIsOneStepThatUndoTakesBackWhole)
{
    pressAndLiftVertex0();
    controller->leftButtonUp({0, 0});
    ASSERT_NE(vertex(1)->y, 0.0f);
    EXPECT_EQ(doc.history.undoCount(), 1u);
    ASSERT_TRUE(doc.history.undo(doc));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(vertex(i)->y, 0.0f) << i;
}

TEST_F(SoftDragTest, TheWheelResizesTheRadiusAndRedoesTheStepAtOnce)
{
    const ViewCamera before = camera();
    pressAndLiftVertex0();
    const float lift = vertex(0)->y;
    const int repaints = window->repaints;
    controller->wheel(1);
    EXPECT_FLOAT_EQ(doc.softSelection.radius, 2.2f);
    EXPECT_GT(window->repaints, repaints) << "redrawn at once";
    EXPECT_NEAR(vertex(1)->y, (1.0f - 0.5f / 2.2f) * lift, 1e-4f);
    EXPECT_EQ(vertex(4)->y, 0.0f);
    controller->wheel(1);  // 2.42: vertex 4 is still 3 away
    controller->wheel(1);  // 2.662
    controller->wheel(1);  // 2.9282
    EXPECT_EQ(vertex(4)->y, 0.0f);
    controller->wheel(1);  // 3.22102: now it follows
    EXPECT_NEAR(vertex(4)->y, (1.0f - 3.0f / 3.22102f) * lift, 1e-4f);
    controller->wheel(-1);  // 2.898918: it lets go and goes back to its start
    EXPECT_NEAR(doc.softSelection.radius, 3.22102f * 0.9f, 1e-4f);
    EXPECT_EQ(vertex(4)->y, 0.0f);
    EXPECT_NEAR(vertex(0)->y, lift, 1e-6f) << "the selection stays where the mouse put it";
    controller->leftButtonUp({0, 0});
    EXPECT_EQ(camera().location.z, before.location.z) << "the wheel did not zoom";
    EXPECT_EQ(camera().angle, before.angle);
    EXPECT_EQ(doc.history.undoCount(), 1u);
}

TEST_F(SoftDragTest, WithoutSoftSelectionTheWheelStillZooms)
{
    doc.softSelection.on = 0;
    camera().projection = 0;
    pressAndLiftVertex0();
    const Vector3 location = camera().location;
    controller->wheel(1);
    EXPECT_FALSE(camera().location.sameComponents(location));
    EXPECT_EQ(doc.softSelection.radius, 2.0f);
    controller->leftButtonUp({0, 0});
}

TEST_F(SoftDragTest, TheCircleShowsTheRadiusAroundThePressOnlyDuringTheDrag)
{
    pressAndLiftVertex0();
    const DragMarks& marks = controller->dragAids.marks;
    ASSERT_TRUE(marks.circle);
    EXPECT_EQ(marks.circleX, float(controller->leftPress.x));
    EXPECT_EQ(marks.circleY, float(controller->leftPress.y));
    // 2 world units in a window whose half width shows halfWidth() of them.
    EXPECT_NEAR(marks.circleRadius, 2.0f * 200.0f / halfWidth(), 1e-3f);
    controller->wheel(1);
    EXPECT_NEAR(controller->dragAids.marks.circleRadius, 2.2f * 200.0f / halfWidth(), 1e-3f);
    controller->leftButtonUp({0, 0});
    EXPECT_FALSE(controller->dragAids.marks.any());
}

TEST_F(SoftDragTest, FollowersOfAScaleTakeTheirShareOfWhereTheScaleWouldPutThem)
{
    selectedPairWithFollower();
    leftDrag(MouseMode::Scale, {{200, 150}, {240, 150}, {260, 140}});
    const float s = vertex(1)->x;
    ASSERT_NE(s, 1.0f);
    // 2 + 0.5 * (2 s - 2)
    EXPECT_NEAR(vertex(2)->x, 1.0f + s, 1e-4f);
}

TEST_F(SoftDragTest, FollowersOfARotationMoveByHalfTheTurnOfTheirOwnPlace)
{
    selectedPairWithFollower();
    leftDrag(MouseMode::Rotate, {{200, 150}, {230, 130}, {250, 120}});
    // The selected pair turned rigidly about 0: the follower's own turned
    // place is twice vertex 1's, and it goes half of the way there.
    const Vector3 turned = *vertex(1) * 2.0f;
    ASSERT_GT(std::fabs(vertex(1)->y) + std::fabs(vertex(1)->z), 1e-3f) << "the drag turned something";
    expectAt(vertex(2), Vector3(2, 0, 0) + (turned - Vector3(2, 0, 0)) * 0.5f);
}

TEST_F(SoftDragTest, AlongCurvesTheFarSideOfAThinShapeStays)
{
    // A thin U: vertex 0 at the top of one arm, 5 across the gap from it.
    object->clearVertices();
    std::vector<PatchVertex*> path;
    for (float y : {2.0f, 1.0f, 0.0f})
        path.push_back(object->addVertex(0, y, 0));
    for (float y : {0.0f, 1.0f, 2.0f})
        path.push_back(object->addVertex(0.3f, y, 0));
    SplineCurve* c = object->addCurve();
    for (PatchVertex* v : path)
        object->appendKnotOn(c, v);
    doc.softSelection.alongCurves = 1;
    doc.history.reset(doc);
    pressAndLiftVertex0();
    controller->leftButtonUp({0, 0});
    EXPECT_GT(vertex(1)->y, 1.0f) << "down its own arm it follows";
    expectAt(vertex(5), {0.3f, 2, 0}, 0);
    ASSERT_TRUE(doc.history.undo(doc));
    doc.softSelection.alongCurves = 0;
    pressAndLiftVertex0();
    controller->leftButtonUp({0, 0});
    EXPECT_GT(vertex(5)->y, 2.0f) << "straight through space it follows";
}

}  // namespace

namespace {

TEST_F(SoftDragTest, TurningTheAidsIsAStepAndTheWheelsRadiusBelongsToTheDrag)
{
    const struct {
        const char* what;
        void (*turn)(CQuonDoc&);
    } switches[] = {
        {"soft selection off", [](CQuonDoc& d) { d.softSelection.on = 0; }},
        {"along curves", [](CQuonDoc& d) { d.softSelection.alongCurves = 1; }},
        {"falloff", [](CQuonDoc& d) { d.softSelection.falloff = SoftFalloff::Root; }},
        {"snap to points", [](CQuonDoc& d) { d.snapToPoints = 1; }},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.what);
        const SoftSelection before = doc.softSelection;
        doc.history.beginStep(s.what, StepReach::Anything);
        s.turn(doc);
        doc.history.endStep(doc);
        ASSERT_EQ(doc.history.undoCount(), 1u);
        ASSERT_TRUE(doc.history.undo(doc));
        EXPECT_TRUE(doc.softSelection == before);
        EXPECT_EQ(doc.snapToPoints, 0);
        doc.history.reset(doc);
    }

    pressAndLiftVertex0();
    controller->wheel(1);
    controller->leftButtonUp({0, 0});
    EXPECT_FLOAT_EQ(doc.softSelection.radius, 2.2f);
    EXPECT_EQ(doc.history.undoCount(), 1u);
    ASSERT_TRUE(doc.history.undo(doc));
    EXPECT_EQ(doc.softSelection.radius, 2.0f);
    EXPECT_EQ(vertex(0)->y, 0.0f);
}

}  // namespace

namespace {

// With Mirror X on, the followers' counterparts follow them: a soft drag of
// a symmetric row stays symmetric, however the wheel changes the radius.
TEST_F(SoftDragTest, WithAMirrorPlaneTheFollowersCounterpartsFollowThem)
{
    object->clearVertices();
    for (int i = -4; i <= 4; ++i)
        object->addVertex(0.5f * float(i), 0, 0);  // 0 .. 8, 4 on the plane
    doc.mirrorEditing.x = 1;
    doc.history.reset(doc);
    const auto expectSymmetric = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(vertex(i)->x, -vertex(8 - i)->x, 1e-5f) << i;
            EXPECT_NEAR(vertex(i)->y, vertex(8 - i)->y, 1e-5f) << i;
        }
        EXPECT_EQ(vertex(4)->x, 0.0f);
    };
    doc.settings.leftMode = MouseMode::Translate;
    const PixelPoint at = screenOf(6);  // x = 1
    controller->leftButtonDown(at);
    controller->mouseMove({at.x + 20, at.y - 60});
    const float lift = vertex(6)->y;
    ASSERT_GT(lift, 0.5f);
    EXPECT_NEAR(vertex(7)->y, 0.75f * lift, 1e-4f) << "a follower, half a unit out";
    expectSymmetric("dragged");
    controller->wheel(1);
    expectSymmetric("grown");
    for (int i = 0; i < 8; ++i)
        controller->wheel(-1);  // 2 * 1.1 * 0.9^8 = 0.95: x = 2 and x = -2 let go
    EXPECT_EQ(vertex(8)->y, 0.0f);
    EXPECT_EQ(vertex(0)->y, 0.0f);
    expectSymmetric("shrunk");
    controller->leftButtonUp({at.x + 20, at.y - 60});
    expectSymmetric("released");
}

}  // namespace
