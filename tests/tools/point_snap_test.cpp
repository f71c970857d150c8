// Snapping to points in the translate drag: which target is chosen, that
// the dragged vertex lands exactly on it, what never counts as a target,
// the Snap to Points default with Ctrl, and the weld still working.
#include <gtest/gtest.h>

#include "tools/construction_drag_fixture.h"
#include "tools/point_snap.h"

namespace {

// Checks first the choice of a snap target from a plain list, then whole translate drags sent
// through the controller with Ctrl held or not. The drags run in a scene with a second object
// whose vertex has a depth that a drag in the front view cannot reach by itself, so an exact match
// in z shows that the snap took place. Several tests make more than one drag and undo between
// them, which relies on the history having been reset once the scene was built. Pixels are
// computed before a drag, as points that move along would no longer be at them afterwards.
TEST(NearestSnapTarget, NearestWithinEightPixelsThenNearestToTheEye)
{
    // Each entry holds the pixel, the distance to the eye and the position, whose x serves here as
    // the target's identity. The pixel distance decides before the depth does: at (107, 100), B is
    // 1 away and wins although D, 7 away, is nearer to the eye.
    const std::vector<SnapTarget> targets = {
        {{100, 100}, 5.0f, {1, 0, 0}},  // A
        {{108, 100}, 5.0f, {2, 0, 0}},  // B
        {{100, 108}, 1.0f, {3, 0, 0}},  // C
        {{100, 100}, 3.0f, {4, 0, 0}},  // D: on A's pixel, nearer to the eye
    };
    const struct {
        PixelPoint cursor;
        float chosen;  // the x of the target's position; 0: none
    } cases[] = {
        {{101, 100}, 4}, {{107, 100}, 2}, {{100, 107}, 3}, {{104, 100}, 4},  // A, D, B tie at 4: D
        {{100, 92}, 4},                                                      // exactly 8 away
        {{100, 91}, 0},  {{109, 109}, 0},                                    // 9 and more away
        {{94, 94}, 0},                                                       // 8.5 from A and D
    };
    // The reach is a circle and includes its rim: (100, 92) is exactly 8 from D and finds it,
    // while (94, 94) is 6 off on each axis, or about 8.5 in all, and finds nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cursor " << c.cursor.x << "," << c.cursor.y);
        const SnapTarget* t = nearestSnapTarget(targets, c.cursor, kSnapPickLimit);
        if (c.chosen == 0) {
            EXPECT_EQ(t, nullptr);
        } else {
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->position.x, c.chosen);
        }
    }
    EXPECT_EQ(nearestSnapTarget({}, {0, 0}, kSnapPickLimit), nullptr);
}

// Adds a second object beside the dragged one. The document owns it; the pointer here only refers
// to it and is valid while the object stays in the list.
class PointSnapTest : public ConstructionDragTest {
protected:
    CSpatchObj* other = nullptr;
    // The many digits matter: a position worked out from whole pixels would hardly match them, so
    // the exact comparisons tell a snap from a mere near miss.
    const Vector3 target{1.2345678f, 0.7654321f, 0.4321f};

    void SetUp() override
    {
        ConstructionDragTest::SetUp();
        addVertices({{0, 0}, {1, -1}, {-1.5f, 0.5f}});  // 0 dragged, 1 with it, 2 stays
        doc.objects.push_back(std::make_unique<CSpatchObj>());
        other = doc.objects.back().get();
        other->addVertex(target.x, target.y, target.z);
        other->addVertex(-2, -2, 0);
        // Makes the finished scene the starting point of the history, so that a later undo count
        // covers just the drags.
        doc.history.reset(doc);
    }

    // Recomputes the screen positions on each call, so the pixel fits where the vertex is now,
    // even if the object is hidden.
    PixelPoint screenOfOther(int i)
    {
        computeScreenPositions(*other, camera(), doc.nearDistance);
        return {other->vertexAt(i)->screenX, other->vertexAt(i)->screenY};
    }

    // A translate drag from vertex 0 to `to`, Ctrl held or not throughout.
    void dragVertex0(PixelPoint to, bool ctrl)
    {
        // Set before the press and cleared after the release, so the key does not leak into a
        // later drag of the same test.
        controller->ctrlHeld = ctrl;
        const PixelPoint from = screenOf(0);
        leftDrag(MouseMode::Translate, {from, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to});
        controller->ctrlHeld = false;
    }
};

TEST_F(PointSnapTest, WithCtrlTheDraggedVertexLandsExactlyOnTheTargetAndTheRestFollows)
{
    selectOnly("110");
    const PixelPoint near = screenOfOther(0);
    // The cursor ends about 5.8 pixels from the target, inside the reach of 8 but not on it.
    dragVertex0({near.x + 5, near.y - 3}, true);
    EXPECT_EQ(vertex(0)->x, target.x);
    EXPECT_EQ(vertex(0)->y, target.y);
    EXPECT_EQ(vertex(0)->z, target.z) << "depth too, though the view is from the front";
    // Vertex 0 started at the origin, so its displacement equals the target position, and vertex 1
    // has to be offset from the target by its own starting position.
    expectAt(vertex(1), target + Vector3(1, -1, 0), 1e-6f);
    expectAt(vertex(2), {-1.5f, 0.5f, 0}, 0);
    expectAt(other->vertexAt(0), target, 0);
    // However many mouse moves it took, the drag is one undo step.
    EXPECT_EQ(doc.history.undoCount(), 1u);
}

TEST_F(PointSnapTest, TheSquareMarksTheTargetOnlyWhileTheDragSnaps)
{
    const PixelPoint from = screenOf(0), near = screenOfOther(0);
    doc.settings.leftMode = MouseMode::Translate;
    controller->ctrlHeld = true;
    // Press, moves and release are sent one at a time because the marks have to be read while the
    // button is still down.
    controller->leftButtonDown(from);
    controller->mouseMove({near.x + 2, near.y + 2});
    const DragMarks& marks = controller->dragAids.marks;
    ASSERT_TRUE(marks.square);
    EXPECT_EQ(marks.squareCentre.x, near.x);
    EXPECT_EQ(marks.squareCentre.y, near.y);
    controller->ctrlHeld = false;
    // The key is looked at anew with the next mouse move, so letting go takes effect without
    // ending the drag.
    controller->mouseMove({near.x + 3, near.y + 2});
    EXPECT_FALSE(controller->dragAids.marks.square) << "Ctrl let go: no snapping";
    EXPECT_NE(vertex(0)->z, target.z);
    controller->leftButtonUp({near.x + 3, near.y + 2});
}

TEST_F(PointSnapTest, WithoutCtrlOrOutOfReachTheMouseDecidesAndTheAxisSwitchesHold)
{
    const PixelPoint near = screenOfOther(0);
    dragVertex0({near.x + 2, near.y}, false);
    EXPECT_NE(vertex(0)->x, target.x);
    EXPECT_EQ(vertex(0)->z, 0.0f);
    ASSERT_TRUE(doc.history.undo(doc));
    // A zero switch keeps the drag from changing y, which shows in the unchanged 0 below.
    doc.axisLockY = 0;
    dragVertex0({near.x + 20, near.y}, true);  // 20 pixels off: nothing in reach
    EXPECT_EQ(vertex(0)->y, 0.0f);
    EXPECT_GT(vertex(0)->x, target.x);
}

TEST_F(PointSnapTest, SnapToPointsMakesItTheDefaultAndCtrlTurnsItOff)
{
    doc.snapToPoints = 1;
    // Takes the new setting into the starting state, so that the undo below leads back to a scene
    // that has it on.
    doc.history.reset(doc);
    const PixelPoint near = screenOfOther(0);
    dragVertex0({near.x + 1, near.y + 1}, false);
    EXPECT_EQ(vertex(0)->z, target.z);
    ASSERT_TRUE(doc.history.undo(doc));
    // The same path with Ctrl must leave the depth at 0, since the key now reverses the default.
    dragVertex0({near.x + 1, near.y + 1}, true);
    EXPECT_EQ(vertex(0)->z, 0.0f);
}

TEST_F(PointSnapTest, WhatMovesWithTheDragAndWhatIsHiddenIsNoTarget)
{
    // Selected vertex 1 moves along; a soft follower too; a hidden vertex
    // and the vertices of a hidden object are not shown.
    selectOnly("110");
    const PixelPoint start1 = screenOf(1);
    // Aims at the pixel where vertex 1 stood before the drag. If moving points counted as targets,
    // vertex 0 would land there with y exactly -1.
    dragVertex0({start1.x + 1, start1.y}, true);
    EXPECT_NE(vertex(0)->y, -1.0f);
    ASSERT_TRUE(doc.history.undo(doc));

    // About 0.42 from vertex 0, so it follows when vertex 0 is dragged softly.
    object->addVertex(0.3f, 0.3f, 0);  // 3: a follower of vertex 0
    doc.softSelection.on = 1;
    const PixelPoint start3 = screenOf(3);
    dragVertex0({start3.x, start3.y + 1}, true);
    EXPECT_NE(vertex(0)->x, 0.3f);
    ASSERT_TRUE(doc.history.undo(doc));
    // Switched off again so that the remaining two attempts test hiding alone.
    doc.softSelection.on = 0;

    vertex(2)->hidden = 1;
    const PixelPoint hidden = screenOf(2);
    dragVertex0({hidden.x, hidden.y}, true);
    EXPECT_NE(vertex(0)->x, -1.5f);
    ASSERT_TRUE(doc.history.undo(doc));

    other->shown = 0;
    const PixelPoint away = screenOfOther(0);
    dragVertex0(away, true);
    EXPECT_NE(vertex(0)->z, target.z);
}

// Drags 3 across the plane to where 4 stood at the start. As 4 moves the other way at the same
// time, its old place must not attract 3.
TEST_F(PointSnapTest, AMirrorCounterpartMovesWithTheDragAndIsNoTarget)
{
    PatchVertex* a = object->addVertex(0.3f, 0.2f, 0);  // 3
    object->addVertex(-0.3f, 0.2f, 0);                  // 4: its counterpart across x = 0
    doc.mirrorEditing.x = 1;
    doc.history.reset(doc);
    const PixelPoint counterpart = screenOf(4);
    controller->ctrlHeld = true;
    leftDrag(MouseMode::Translate,
             {screenOf(3), {counterpart.x + 2, counterpart.y}, {counterpart.x + 1, counterpart.y}});
    controller->ctrlHeld = false;
    EXPECT_NE(a->x, -0.3f);
    EXPECT_NEAR(vertex(4)->x, -a->x, 1e-6f) << "the counterpart followed";
}

// The vertices of the dragged object itself are targets too, as long as they do not move with the
// drag.
TEST_F(PointSnapTest, AnUnselectedVertexOfTheDraggedObjectIsATarget)
{
    const PixelPoint at = screenOf(2);
    dragVertex0({at.x - 4, at.y + 4}, true);
    expectAt(vertex(0), {-1.5f, 0.5f, 0}, 0);
}

TEST_F(PointSnapTest, TheRightButtonStillWeldsDuringASnappingDrag)
{
    cage::curve(*object, {vertex(0), vertex(1)});
    cage::curve(*object, {vertex(2), object->addVertex(-3, 0, 0)});
    // Events are sent singly here, as the right button has to go down while the left one is still
    // held.
    doc.settings.leftMode = MouseMode::Translate;
    controller->ctrlHeld = true;
    const PixelPoint at = screenOf(2);
    controller->leftButtonDown(screenOf(0));
    controller->mouseMove({at.x + 3, at.y});
    expectAt(vertex(0), {-1.5f, 0.5f, 0}, 0);
    controller->rightButtonDown({at.x + 3, at.y});
    EXPECT_FALSE(controller->leftDrag) << "the weld ended the drag";
    controller->rightButtonUp({at.x + 3, at.y});
    // There were four vertices, three from the fixture and one added for the second curve; the
    // weld merged two of them into one.
    ASSERT_EQ(object->vertices.size(), 3u) << "the target vertex is gone";
    EXPECT_FALSE(controller->dragAids.marks.any());
}

}  // namespace
