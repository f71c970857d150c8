// The pick under the cursor and the rectangle and rope selections, driven
// through the mouse controller of an editing window.
#include <gtest/gtest.h>

#include "tool_drag_fixture.h"
#include "tools/pick_vertex.h"
#include "tools/select_rope_tool.h"

namespace {

class PickVertexTest : public ToolDragTest {};

TEST_F(PickVertexTest, LimitIsExclusiveInManhattanPixels)
{
    object->addVertex(0, 0, 0);
    const PixelPoint at = screenOf(0);
    EXPECT_EQ(pickVertex(doc, 0, {at.x + 10, at.y + 5}, 15), -1);
    EXPECT_EQ(pickVertex(doc, 0, {at.x + 10, at.y + 4}, 15), 0);
    EXPECT_EQ(pickVertex(doc, 0, {at.x - 300, at.y + 200}, kNoPickLimit), 0);
}

TEST_F(PickVertexTest, NearestWinsThenNearerToTheEyeThenTheEarlier)
{
    object->addVertex(1, 0, 0);
    object->addVertex(0, 0, 3);  // behind vertex 2 as seen from the eye at z = -10
    object->addVertex(0, 0, -2);
    object->addVertex(0, 0, -2);  // the same spot as vertex 2
    const PixelPoint origin = screenOf(2);
    EXPECT_EQ(pickVertex(doc, 0, origin, kNoPickLimit), 2);
    EXPECT_EQ(pickVertex(doc, 0, screenOf(0), kNoPickLimit), 0);
}

TEST_F(PickVertexTest, SkipsSelectedHiddenAndBehindTheEye)
{
    object->addVertex(0, 0, 0)->selected = 1;
    object->addVertex(0, 0, 1)->hidden = 1;
    object->addVertex(0, 0, -20);  // behind the camera
    object->addVertex(5, 0, 0);
    EXPECT_EQ(pickVertex(doc, 0, screenOf(0), kNoPickLimit), 3);
    object->current = 0;
    EXPECT_EQ(pickVertex(doc, 0, {0, 0}, kNoPickLimit), -1);
}

class SelectRectTest : public ToolDragTest {
protected:
    // Three vertices in a row, one grid unit apart.
    void SetUp() override
    {
        ToolDragTest::SetUp();
        object->addVertex(-1, 0, 0);
        object->addVertex(0, 0, 0);
        object->addVertex(1, 0, 0);
    }
};

TEST_F(SelectRectTest, LeftAndTopEdgesIncludeRightAndBottomExclude)
{
    const PixelPoint a = screenOf(0), b = screenOf(1);
    doc.settings.vertexSelectOption = 0;
    leftDrag(MouseMode::Select, {{a.x, a.y}, {b.x, b.y + 1}});  // right edge on b's column
    EXPECT_EQ(selection(), "100");
    selectOnly("");
    leftDrag(MouseMode::Select, {{a.x, a.y - 1}, {b.x + 1, b.y}});  // bottom edge on their row
    EXPECT_EQ(selection(), "000");
}

TEST_F(SelectRectTest, OptionsSelectUnselectInvert)
{
    const PixelPoint from = {screenOf(0).x - 5, screenOf(0).y - 5}, to = {screenOf(1).x + 5, screenOf(1).y + 5};
    const struct {
        int option;
        const char* before;
        const char* after;
    } cases[] = {
        {0, "011", "111"},
        {1, "011", "001"},
        {2, "011", "101"},
        {7, "011", "011"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        doc.settings.vertexSelectOption = c.option;
        selectOnly(c.before);
        leftDrag(MouseMode::Select, {from, {from.x + 1, from.y + 1}, to});
        EXPECT_EQ(selection(), c.after);
    }
}

TEST_F(SelectRectTest, ALoneSelectedVertexIsDroppedAtThePress)
{
    selectOnly("001");
    const PixelPoint from = {screenOf(0).x - 5, screenOf(0).y - 5};
    leftDrag(MouseMode::Select, {from, {from.x + 10, from.y + 10}});
    EXPECT_EQ(selection(), "100");  // the band covered only vertex 0
}

TEST_F(SelectRectTest, HiddenVerticesNeverBecomeSelected)
{
    vertex(0)->hidden = 1;
    doc.settings.vertexSelectOption = 0;
    leftDrag(MouseMode::Select, {{0, 0}, {400, 300}});
    EXPECT_EQ(selection(), "011");
}

TEST_F(SelectRectTest, BandFollowsTheMouseAndTheReleaseRepaints)
{
    resetRecords();
    leftDrag(MouseMode::Select, {{50, 60}, {40, 80}, {90, 70}});
    ASSERT_EQ(window->dragRects.size(), 3u);
    EXPECT_EQ(*window->dragRects[0].current, (PixelRect{50, 60, 50, 60}));
    EXPECT_EQ(*window->dragRects[1].current, (PixelRect{40, 60, 50, 80}));
    EXPECT_EQ(*window->dragRects[2].previous, (PixelRect{40, 60, 50, 80}));
    EXPECT_EQ(*window->dragRects[2].current, (PixelRect{50, 60, 90, 70}));
    // Selection repaint: this window in full, the others their points.
    EXPECT_EQ(window->repaints, 1);
    for (int i = 1; i < kWindowCount; ++i) {
        EXPECT_EQ(windows[size_t(i)]->repaints, 0);
        EXPECT_EQ(windows[size_t(i)]->vertexRedraws, 1);
    }
}

TEST_F(SelectRectTest, WithoutACurrentObjectOnlyThisWindowRepaints)
{
    object->current = 0;
    resetRecords();
    leftDrag(MouseMode::Select, {{0, 0}, {400, 300}});
    EXPECT_EQ(window->repaints, 1);
    EXPECT_EQ(windows[1]->vertexRedraws, 0);
    EXPECT_EQ(selection(), "000");
}

TEST(InsideOutline, WindingRule)
{
    const std::vector<PixelPoint> square = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    EXPECT_TRUE(insideOutline(square, {15, 15}));
    EXPECT_TRUE(insideOutline(square, {10, 10}));
    EXPECT_FALSE(insideOutline(square, {20, 15}));
    EXPECT_FALSE(insideOutline(square, {5, 15}));
    EXPECT_FALSE(insideOutline({{10, 10}, {20, 20}}, {15, 15}));
    // The same loop walked twice winds twice around its inside: still inside
    // by the winding rule (the even-odd rule would leave it out).
    std::vector<PixelPoint> twice = square;
    twice.insert(twice.end(), square.begin(), square.end());
    EXPECT_TRUE(insideOutline(twice, {15, 15}));
    // A bow tie: each lobe is inside, the outside beyond it is not.
    const std::vector<PixelPoint> bowTie = {{0, 0}, {20, 20}, {20, 0}, {0, 20}};
    EXPECT_TRUE(insideOutline(bowTie, {3, 10}));
    EXPECT_TRUE(insideOutline(bowTie, {17, 10}));
    EXPECT_FALSE(insideOutline(bowTie, {10, 3}));
}

class SelectRopeTest : public SelectRectTest {};

TEST_F(SelectRopeTest, SelectsInsideTheOutlineAndForgetsIt)
{
    const PixelPoint m = screenOf(1);
    doc.settings.vertexSelectOption = 0;
    resetRecords();
    leftDrag(MouseMode::SelectRope,
             {{m.x - 5, m.y - 5}, {m.x + 5, m.y - 5}, {m.x + 5, m.y + 5}, {m.x - 5, m.y + 5}});
    EXPECT_EQ(selection(), "010");
    // One white line per move, and the closing one at the release.
    ASSERT_EQ(window->lassoLines.size(), 4u);
    EXPECT_EQ(window->lassoLines[0].from.x, m.x - 5);
    EXPECT_EQ(window->lassoLines[0].to.x, m.x + 5);
    EXPECT_TRUE(controller->lassoPoints.empty());
    EXPECT_EQ(window->repaints, 1);
    EXPECT_EQ(windows[2]->vertexRedraws, 1);
}

TEST_F(SelectRopeTest, AStrokeOfTwoPointsSelectsNothing)
{
    doc.settings.vertexSelectOption = 0;
    leftDrag(MouseMode::SelectRope, {{0, 0}, {400, 300}});
    EXPECT_EQ(selection(), "000");
}

}  // namespace
