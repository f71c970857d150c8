// The Model menu's typed transforms, Shift Position and Align Vertexs on
// the current object's selection: the maps, what moves, what repaints.
#include <gtest/gtest.h>

#include "tool_drag_fixture.h"
#include "tools/align_vertices.h"
#include "tools/numeric_transform.h"
#include "tools/shift_position.h"

namespace {

// Applies the typed transforms straight to the fixture's document, without a dialog, and reads
// back vertex coordinates and per-window repaint counts. Each test starts from the same four
// vertices: the first three are selected and span x -1..3, y -2..2, z 0..4, and the fourth stays
// at (7, 7, 7) to show that unselected vertices are not touched. Centres and offsets come from the
// selection's box as it stands at the call, so a second transform in one test works from the box
// the first one left.
class NumericTransformTest : public ToolDragTest {
protected:
    void SetUp() override
    {
        // Must come first: it creates the object and the windows used below.
        ToolDragTest::SetUp();
        object->addVertex(1, 0, 0);
        object->addVertex(-1, 2, 4);
        object->addVertex(3, -2, 0);
        object->addVertex(7, 7, 7);  // left alone
        selectOnly("1110");
        // Zeroes the counters last, so a test counts only the repaints of its own calls.
        resetRecords();
    }
};

TEST_F(NumericTransformTest, RotateTurnsAboutTheBoxCentreXThenYThenZ)
{
    // The box of the selection is x -1..3, y -2..2, z 0..4: centre (1, 0, 2).
    const Matrix4 m = numericTransformMatrix(NumericTransform::Rotate, {0, 90, 0}, {0, 0, 0});
    // With the centre at the origin the matrix is a pure rotation: 90 degrees about y takes (1, 0,
    // 0) to (0, 0, -1).
    const Vector3 turned = Vector3(1, 0, 0).transformed(m);
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.z, -1, 1e-6);
    // x first: (0, 1, 0) about x by 90 goes to z, then about z by 90 stays.
    const Vector3 xz =
        Vector3(0, 1, 0).transformed(numericTransformMatrix(NumericTransform::Rotate, {90, 0, 90}, {}));
    // The other order would give z = 0: about z first the point lands on the x axis, where the x
    // turn leaves it.
    EXPECT_NEAR(xz.z, 1, 1e-6);

    // Half a turn about z through (1, 0, 2) maps x to 2 - x and y to -y and keeps z, so (-1, 2, 4)
    // becomes (3, -2, 4).
    ASSERT_TRUE(applyNumericTransform(doc, NumericTransform::Rotate, {0, 0, 180}));
    expectAt(vertex(0), {1, 0, 0});
    expectAt(vertex(1), {3, -2, 4});
    expectAt(vertex(2), {-1, 2, 0});
    expectAt(vertex(3), {7, 7, 7});
}

TEST_F(NumericTransformTest, TranslateAddsAndScaleWorksAboutTheBoxCentre)
{
    ASSERT_TRUE(applyNumericTransform(doc, NumericTransform::Translate, {0.25f, -3, 10}));
    EXPECT_EQ(vertex(0)->x, 1.25f);
    EXPECT_EQ(vertex(1)->z, 14.0f);
    expectAt(vertex(3), {7, 7, 7});
    ASSERT_TRUE(applyNumericTransform(doc, NumericTransform::Scale, {2, 1, 0}));
    // Box centre now (1.25, -3, 12).
    expectAt(vertex(0), {1.25f, -3, 12});
    // x is 1.25 + 2 * (-0.75 - 1.25) = -2.75. The factor 0 on z is accepted and flattens the
    // selection onto the centre plane z = 12.
    expectAt(vertex(1), {-2.75f, -1, 12});
    // One full repaint of each window per applied transform, and there were two.
    for (auto& w : windows)
        EXPECT_EQ(w->repaints, 2);
}

TEST_F(NumericTransformTest, DefaultsCaptionsAndTheEnableRule)
{
    const struct {
        NumericTransform kind;
        const char* caption;
        float start;
    } kinds[] = {{NumericTransform::Translate, "Translate", 0},
                 {NumericTransform::Rotate, "Rotate", 0},
                 {NumericTransform::Scale, "Scale", 1}};
    for (const auto& k : kinds) {
        EXPECT_STREQ(numericTransformCaption(k.kind), k.caption);
        EXPECT_EQ(numericTransformDefaults(k.kind).y, k.start);
    }
    EXPECT_TRUE(selectedVerticesExist(doc));
    selectOnly("");
    EXPECT_FALSE(selectedVerticesExist(doc));
    // The typed transforms ignore the object's flags.
    selectOnly("1");
    // Unlike the mouse drags, which leave a locked or hidden object alone.
    object->editable = 0;
    object->shown = 0;
    ASSERT_TRUE(applyNumericTransform(doc, NumericTransform::Translate, {1, 0, 0}));
    EXPECT_EQ(vertex(0)->x, 2.0f);
}

TEST_F(NumericTransformTest, WithoutACurrentObjectNothingHappens)
{
    // The vertices stay selected, so the refusals come from the missing current object alone.
    object->current = 0;
    EXPECT_FALSE(selectedVerticesExist(doc));
    EXPECT_FALSE(applyNumericTransform(doc, NumericTransform::Translate, {1, 1, 1}));
    EXPECT_FALSE(applyShiftPosition(doc, {}));
    EXPECT_FALSE(applyAlignVertices(doc, {}));
    expectAt(vertex(0), {1, 0, 0});
    EXPECT_EQ(window->repaints, 0);
}

TEST_F(NumericTransformTest, ShiftPutsTheChosenPointAtZeroOnTheTickedAxes)
{
    const SelectionExtent e = selectionExtent(*object);
    EXPECT_EQ(e.width.x, 4.0f);
    EXPECT_EQ(e.width.z, 4.0f);
    // The offset is minus the anchor on ticked axes and 0 elsewhere. The minimum is (-1, -2, 0),
    // so with y unticked it gives (1, 0, 0).
    const struct {
        ShiftAnchor anchor;
        bool axes[3];
        Vector3 offset;
    } cases[] = {
        {ShiftAnchor::Centre, {true, true, true}, {-1, 0, -2}},
        {ShiftAnchor::Minimum, {true, false, true}, {1, 0, 0}},
        {ShiftAnchor::Maximum, {false, true, false}, {0, -2, 0}},
    };
    for (const auto& c : cases) {
        ShiftPositionChoice choice;
        choice.anchor = c.anchor;
        std::copy(std::begin(c.axes), std::end(c.axes), choice.axes);
        const Vector3 d = shiftOffset(e, choice);
        EXPECT_EQ(d.x, c.offset.x);
        EXPECT_EQ(d.y, c.offset.y);
        EXPECT_EQ(d.z, c.offset.z);
    }
    ShiftPositionChoice minimum;
    minimum.anchor = ShiftAnchor::Minimum;
    ASSERT_TRUE(applyShiftPosition(doc, minimum));
    // The default ticks are kept: (-1, 2, 4) plus (1, 2, 0) is (0, 4, 4).
    expectAt(vertex(1), {0, 4, 4});
    expectAt(vertex(3), {7, 7, 7});
    EXPECT_EQ(windows[3]->repaints, 1);
}

TEST_F(NumericTransformTest, AlignSetsTheChosenCoordinatesOnly)
{
    AlignChoice choice;
    choice.axes[1] = {true, -2.5f};
    // An unticked axis ignores its value, so the 99 must not show up in any z.
    choice.axes[2] = {false, 99};
    ASSERT_TRUE(applyAlignVertices(doc, choice));
    expectAt(vertex(0), {1, -2.5f, 0});
    expectAt(vertex(1), {-1, -2.5f, 4});
    expectAt(vertex(3), {7, 7, 7});
}

}  // namespace
