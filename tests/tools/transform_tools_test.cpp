// The translate, scale and rotate drags through the mouse controller:
// pick rules, displacement, axis switches, grid locks, exact returns.
#include <gtest/gtest.h>

#include "tool_drag_fixture.h"
#include "tools/scale_tool.h"

namespace {

// Three vertices far enough apart on screen for a press on one to pick it alone. Vertex 2 lies one
// unit deeper, which must make no difference to its displacement in the orthographic view. Nothing
// is selected at the start, so a test either lets the press pick or calls selectOnly first.
class TranslateDragTest : public ToolDragTest {
protected:
    void SetUp() override
    {
        ToolDragTest::SetUp();
        object->addVertex(0, 0, 0);
        object->addVertex(2, 1, 0);
        object->addVertex(-2, -1, 1);
    }
};

TEST_F(TranslateDragTest, HalfTheWindowWidthMovesByTheHalfExtentInFrontView)
{
    const PixelPoint at = screenOf(0);
    // The stop at 100 pixels checks that displacement is measured from the press. Adding up the
    // offsets of both moves would give 100 + 200 = 300 pixels, one and a half half-widths instead
    // of one.
    leftDrag(MouseMode::Translate, {at, {at.x + 100, at.y}, {at.x + window->width / 2, at.y}});
    expectAt(vertex(0), {halfWidth(), 0, 0});
    expectAt(vertex(1), {2, 1, 0});
    EXPECT_EQ(selection(), "100");
    EXPECT_FALSE(controller->dragSnapshot);
}

TEST_F(TranslateDragTest, OneSelectedVertexGivesWayToTheNearestOne)
{
    selectOnly("010");
    const PixelPoint at = screenOf(2);
    leftDrag(MouseMode::Translate, {at, {at.x, at.y - 30}});
    EXPECT_EQ(selection(), "001");
    expectAt(vertex(1), {2, 1, 0});
    // Pixel y grows downwards and world y upwards, so a drag to at.y - 30 lifts the vertex from
    // -1.
    EXPECT_GT(vertex(2)->y, -1.0f);
}

TEST_F(TranslateDragTest, TwoSelectedMoveTogetherWhereverThePressIs)
{
    selectOnly("011");
    // The press is in the bottom right corner of the 400 x 300 window, away from the vertices.
    // With two selected it picks nothing and only sets the start of the move.
    leftDrag(MouseMode::Translate, {{395, 295}, {395 - window->width / 2, 295}});
    EXPECT_EQ(selection(), "011");
    expectAt(vertex(0), {0, 0, 0});
    expectAt(vertex(1), {2 - halfWidth(), 1, 0});
    expectAt(vertex(2), {-2 - halfWidth(), -1, 1});
}

TEST_F(TranslateDragTest, FrozenAxisNeverChangesInAPerspectiveView)
{
    camera().projection = 0;
    camera().location = {3, 4, -8};
    // An axis switch of 0 freezes that axis. The check on y below is exact, so even a rounding
    // error in the frozen coordinate would fail.
    doc.axisLockY = 0;
    const PixelPoint at = screenOf(1);
    leftDrag(MouseMode::Translate, {at, {at.x + 40, at.y - 70}, {at.x - 20, at.y + 90}});
    EXPECT_EQ(vertex(1)->y, 1.0f);
    EXPECT_NE(vertex(1)->x, 2.0f);
    EXPECT_NE(vertex(1)->z, 0.0f);  // the view is oblique: depth moves too
}

TEST_F(TranslateDragTest, GridLockTruncatesTowardsZero)
{
    doc.viewSwitches.gridLockX[0] = 1;
    doc.settings.gridSpacing[0] = 1.0f;
    const float pixelsPerUnit = float(window->width) / 2.0f / halfWidth();
    // Just under 2.7 grid units, as the pixel count is cut to a whole number. Truncation makes 2
    // of it, where rounding would make 3.
    const int pixels = int(2.7f * pixelsPerUnit);
    const PixelPoint at = screenOf(0);
    leftDrag(MouseMode::Translate, {at, {at.x + pixels, at.y}});
    EXPECT_EQ(vertex(0)->x, 2.0f);
    const PixelPoint back = screenOf(0);
    leftDrag(MouseMode::Translate, {back, {back.x - pixels, back.y}});
    EXPECT_EQ(vertex(0)->x, 0.0f);
    // Starting from 0 again, -2.7 must become -2; rounding down would give -3. The braces are
    // evaluated before the drag starts, so each screenOf call sees the vertex still at 0.
    leftDrag(MouseMode::Translate, {screenOf(0), {screenOf(0).x - pixels, screenOf(0).y}});
    EXPECT_EQ(vertex(0)->x, -2.0f);
}

TEST_F(TranslateDragTest, RepaintsThisWindowPerStepAndAllAtTheEnd)
{
    const PixelPoint at = screenOf(0);
    resetRecords();
    doc.settings.leftMode = MouseMode::Translate;
    controller->leftButtonDown(at);
    EXPECT_EQ(window->vertexRedraws, 1);
    controller->mouseMove({at.x + 5, at.y});
    controller->mouseMove({at.x + 9, at.y});
    EXPECT_EQ(window->repaints, 2);
    EXPECT_EQ(windows[1]->repaints, 0);
    controller->leftButtonUp({at.x + 9, at.y});
    // The counts run from the reset before the press: two moves and the release make 3 for this
    // window, and the release alone makes 1 for the others.
    for (auto& w : windows)
        EXPECT_EQ(w->repaints, w.get() == window ? 3 : 1);
}

TEST_F(TranslateDragTest, HiddenOrLockedObjectsStayPut)
{
    const PixelPoint at = screenOf(0);
    // Each flag is cleared on its own and set back at the end of its pass, so either one is shown
    // to be enough to stop both the pick and the move.
    for (int CBaseObj::*flag : {&CBaseObj::shown, &CBaseObj::editable}) {
        object->*flag = 0;
        leftDrag(MouseMode::Translate, {at, {at.x + 50, at.y}});
        expectAt(vertex(0), {0, 0, 0});
        EXPECT_EQ(selection(), "000");
        object->*flag = 1;
    }
}

TEST_F(TranslateDragTest, RightPressHookEndsTheDragWhenItActs)
{
    int calls = 0;
    bool acts = false;
    // The hook captures by reference, so setting acts later changes its answer without installing
    // it again.
    tools.translateTool().setRightPressHook([&](MouseController&, PixelPoint) {
        ++calls;
        return acts;
    });
    const PixelPoint at = screenOf(0);
    doc.settings.leftMode = MouseMode::Translate;
    controller->leftButtonDown(at);
    controller->mouseMove({at.x + 10, at.y});
    controller->rightButtonDown({at.x + 10, at.y});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(controller->leftDrag);  // it did nothing: the drag goes on
    acts = true;
    controller->rightButtonDown({at.x + 10, at.y});
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(controller->leftDrag);
    // No left release has come, so the hook's way of ending the drag must drop the snapshot too.
    EXPECT_FALSE(controller->dragSnapshot);
    EXPECT_EQ(window->captures, 0);
}

TEST_F(TranslateDragTest, HandOverFromAnotherToolMovesItsSelection)
{
    // As a construction tool does: select, switch to 302, start the drag.
    doc.settings.leftMode = MouseMode::AddPoint;
    controller->leftButtonDown({200, 150});
    selectOnly("001");
    doc.settings.leftMode = MouseMode::Translate;
    // The press at the window's centre lies on vertex 0, yet vertex 2 must move: the handed-over
    // drag keeps the selection as it is instead of picking. The distance still counts from that
    // first press.
    TranslateTool::startDragOfSelection(*controller, 10.0f);
    controller->mouseMove({200 + window->width / 2, 150});
    controller->leftButtonUp({200 + window->width / 2, 150});
    expectAt(vertex(2), {-2 + halfWidth(), -1, 1});
}

class GroupTransformTest : public ToolDragTest {
protected:
    // Away from the origin, so that scaling or turning about the world origin would show. It is
    // the centroid of vertices 0 and 1 only; with vertex 2 selected as well, the centroid shifts
    // to y = -5/6 and z = 8/3.
    Vector3 centre{3, -1, 2};
    void SetUp() override
    {
        ToolDragTest::SetUp();
        object->addVertex(centre.x + 1, centre.y, centre.z);
        object->addVertex(centre.x - 1, centre.y, centre.z);
        object->addVertex(centre.x, centre.y + 0.5f, centre.z + 2);
        object->addVertex(9, 9, 9);
        selectOnly("1110");
    }
};

TEST_F(GroupTransformTest, ScaleCollapsesOntoTheCentroidAndReturnsExactly)
{
    const Vector3 c = object->selectionCentroid();
    doc.settings.leftMode = MouseMode::Scale;
    controller->leftButtonDown({200, 150});
    controller->mouseMove({100, 150});
    for (int i = 0; i < 3; ++i)
        expectAt(vertex(i), c);
    controller->mouseMove({120, 190});  // still below factor 0
    expectAt(vertex(0), c);
    // Back at the press the factor is 1. The exact values below can only return if each step works
    // from the starting positions, since the collapsed points no longer hold their offsets.
    controller->mouseMove({200, 150});
    controller->leftButtonUp({200, 150});
    EXPECT_EQ(vertex(0)->x, centre.x + 1);
    EXPECT_EQ(vertex(2)->z, centre.z + 2);
    expectAt(vertex(3), {9, 9, 9});
    EXPECT_FLOAT_EQ(scaleDragFactor(50, 0), 1.5f);
    // 1 + (-30 - 80) / 100 is -0.1, which is held at 0; a negative factor would turn the shape
    // inside out through its centroid.
    EXPECT_FLOAT_EQ(scaleDragFactor(-30, -80), 0.0f);
}

TEST_F(GroupTransformTest, RotateNinetyPixelsRightTurnsCounterclockwiseInFrontView)
{
    selectOnly("1100");
    leftDrag(MouseMode::Rotate, {{200, 150}, {290, 150}});
    expectAt(vertex(0), centre + Vector3(0, 1, 0));
    expectAt(vertex(1), centre + Vector3(0, -1, 0));
}

// The angle is one degree per pixel right or up: a drag up turns as one to
// the right does, a drag down the other way, and right plus down cancel.
TEST_F(GroupTransformTest, RotateTurnsByThePixelsRightPlusThePixelsUp)
{
    selectOnly("1100");
    struct Case {
        const char* drag;
        PixelPoint to;  // from (200, 150)
        Vector3 first;  // where vertex 0, right of the centre, ends
    };
    const Case cases[] = {
        {"90 right", {290, 150}, {0, 1, 0}},          {"90 up", {200, 60}, {0, 1, 0}},
        {"90 down", {200, 240}, {0, -1, 0}},          {"45 right, 45 up", {245, 105}, {0, 1, 0}},
        {"90 right, 90 down", {290, 240}, {1, 0, 0}}, {"180 up", {200, -30}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        // The previous case leaves the pair turned, so both are put back before each drag. The
        // selection stays, and with two selected the press does not pick anew.
        vertex(0)->set(centre.x + 1, centre.y, centre.z);
        vertex(1)->set(centre.x - 1, centre.y, centre.z);
        leftDrag(MouseMode::Rotate, {{200, 150}, c.to});
        expectAt(vertex(0), centre + c.first);
        expectAt(vertex(1), centre - c.first);
    }
}

TEST_F(GroupTransformTest, FrozenAxesKeepTheirValues)
{
    doc.axisLockX = 0;
    const Vector3 c = object->selectionCentroid();
    leftDrag(MouseMode::Scale, {{200, 150}, {300, 150}});  // factor 2
    EXPECT_EQ(vertex(0)->x, centre.x + 1);
    EXPECT_EQ(vertex(1)->x, centre.x - 1);
    // The offset from the centroid doubles from 1/3 to 2/3, which takes y from -1/2 to -1/6.
    EXPECT_NEAR(vertex(2)->y, c.y + 2 * (centre.y + 0.5f - c.y), 1e-4);
    EXPECT_NEAR(vertex(2)->z, c.z + 2 * (centre.z + 2 - c.z), 1e-4);
}

TEST_F(GroupTransformTest, ALoneSelectedVertexIsNotScaledOrTurned)
{
    selectOnly("1000");
    leftDrag(MouseMode::Scale, {{200, 150}, {260, 150}});
    leftDrag(MouseMode::Rotate, {{200, 150}, {260, 150}});
    expectAt(vertex(0), centre + Vector3(1, 0, 0));
    // A single vertex is its own centroid and would stay in place under any factor or angle, so
    // the missing repaint is what shows that no drag took place.
    EXPECT_EQ(window->repaints, 0);
}

}  // namespace
