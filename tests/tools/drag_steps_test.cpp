// Mouse drags in the history: press to release is one step named by its
// tool, the weld ends it, a pick that only selects records nothing, and
// camera drags never count.
#include <gtest/gtest.h>

#include "support/cage_builder.h"
#include "tool_drag_fixture.h"

namespace {

// The cage is a curve between vertices 0 and 1 plus a loose vertex 2, so the tests can drag a
// curve end or pick a point that no curve uses.
class DragStepsTest : public ToolDragTest {
protected:
    void SetUp() override
    {
        ToolDragTest::SetUp();
        PatchVertex* a = object->addVertex(-2, 0, 0);
        PatchVertex* b = object->addVertex(2, 0, 0);
        object->addVertex(0, 2, 0);
        cage::curve(*object, {a, b});
        object->updateTangents();
        // Makes the finished cage the starting state, so the counts in the tests cover their own
        // drags and undo goes back to this cage.
        doc.history.reset(doc);
    }

    std::vector<Vector3> positions() const
    {
        // Copies the coordinates by value, so the list keeps the old positions while the vertices
        // move.
        std::vector<Vector3> p;
        for (const auto& v : object->vertices)
            p.push_back(*v);
        return p;
    }
};

TEST_F(DragStepsTest, ATranslateDragOfManyMovesIsOneStepThatUndoTakesBack)
{
    const auto start = positions();
    const PixelPoint at = screenOf(0);
    leftDrag(MouseMode::Translate, {at, {at.x + 10, at.y}, {at.x + 20, at.y + 5}, {at.x + 40, at.y + 9}});
    // Makes sure the drag really moved the vertex; otherwise the undo check could pass without
    // anything to take back.
    ASSERT_NE(positions()[0].x, start[0].x);
    EXPECT_EQ(doc.history.undoCount(), 1u);
    EXPECT_EQ(doc.history.undoName(), "Translate");
    ASSERT_TRUE(doc.history.undo(doc));
    for (size_t i = 0; i < start.size(); ++i)
        expectAt(vertex(int(i)), start[i], 0);
    EXPECT_EQ(selection(), "000") << "the pick at the press belongs to the step";
}

// Each step of a drag brings the tangents along while the window shows the
// curves or the surfaces; a window that shows neither leaves them to the
// release.
TEST_F(DragStepsTest, EachStepUpdatesTheTangentsWhileTheWindowShowsCurvesOrSurfaces)
{
    struct Case {
        bool curves, surfaces, updated;
    };
    for (const Case& c :
         {Case{true, false, true}, Case{false, true, true}, Case{true, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(std::string(c.curves ? "curves" : "no curves") +
                     (c.surfaces ? ", surfaces" : ", no surfaces"));
        doc.settings.showCurves[0] = c.curves;
        doc.settings.showSurfaces[0] = c.surfaces;
        doc.settings.leftMode = MouseMode::Translate;
        const Vector3 before = object->curves[0]->knotAt(0)->handles[1];
        const PixelPoint at = screenOf(0);
        controller->leftButtonDown(at);
        controller->mouseMove({at.x, at.y - 40});
        const Vector3 during = object->curves[0]->knotAt(0)->handles[1];
        EXPECT_EQ(during.y != before.y, c.updated) << during.y << " against " << before.y;
        controller->leftButtonUp({at.x, at.y - 40});
        EXPECT_NE(object->curves[0]->knotAt(0)->handles[1].y, before.y) << "the release updates them in any case";
    }
}

TEST_F(DragStepsTest, SelectingAndCameraDragsRecordNothing)
{
    const PixelPoint at = screenOf(2);
    leftDrag(MouseMode::Select, {{at.x - 5, at.y - 5}, {at.x + 5, at.y + 5}});
    // The selection did change, so the empty history below is not just the result of a missed
    // pick.
    ASSERT_EQ(selection(), "001");
    leftDrag(MouseMode::Pan, {{10, 10}, {60, 40}});
    EXPECT_FALSE(doc.history.canUndo());
    EXPECT_FALSE(doc.history.modified());
}

TEST_F(DragStepsTest, TheStepEndsWithTheDragEvenWhenTheReleaseNeverCame)
{
    doc.settings.leftMode = MouseMode::Translate;
    const PixelPoint at = screenOf(1);
    controller->leftButtonDown(at);
    controller->mouseMove({at.x + 30, at.y});
    EXPECT_TRUE(doc.history.stepOpen());
    // Destroying the controller closes the step it had open, so the unfinished drag can still be
    // undone as one step.
    controller.reset();  // the window went away mid-drag
    EXPECT_FALSE(doc.history.stepOpen());
    EXPECT_EQ(doc.history.undoCount(), 1u);
}

}  // namespace
