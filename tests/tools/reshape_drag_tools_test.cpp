// Set Weit and Noise driven through the mouse controller: the amount per
// pixel, which knots and vertices they touch, the redraws, and that Noise
// repeats itself exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "tools/construction_drag_fixture.h"

namespace {

// Sends drags through the mouse controller to a box with vertices 1, 2 and 7 selected, then
// compares copies of the positions, knot weights and repaint counts from before and after. In a
// drag path the first point is the press, each later point is a move, and the last is also the
// release. Both tools count upward pixels as positive. The comparisons here are exact, for proving
// that a drag repeats or changes nothing; results of arithmetic are checked with a tolerance
// instead.
bool same(const Vector3& a, const Vector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool same(const std::vector<Vector3>& a, const std::vector<Vector3>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i]))
            return false;
    return true;
}

class ReshapeDragToolsTest : public ConstructionDragTest {
protected:
    void SetUp() override
    {
        ConstructionDragTest::SetUp();
        cage::addBox(*object, 0.0f);
        selectOnly("01100001");
    }

    // Copies the coordinates, so a snapshot stays as it was while later drags move the vertices.
    std::vector<Vector3> positions() const
    {
        std::vector<Vector3> p;
        for (const auto& v : object->vertices)
            p.push_back(*v);
        return p;
    }

    // One digit per window, A first; readable only while each count stays below 10.
    std::string repaints() const
    {
        std::string s;
        for (const auto& w : windows)
            s += std::to_string(w->repaints);
        return s;
    }
};

TEST_F(ReshapeDragToolsTest, SetWeightAddsAHundredthPerPixelUpToKnotsOnSelectedVertices)
{
    // 4 pixels up and then 6 more make 10, so weights on selected vertices go from 0.3 to 0.4.
    leftDrag(MouseMode::SetWeight, {{50, 100}, {50, 96}, {50, 90}});
    for (const auto& curve : object->curves)
        for (const auto& knot : curve->knots) {
            const float expected = knot->vertex->selected ? 0.4f : 0.3f;
            EXPECT_NEAR(knot->weight, expected, 1e-5f);
        }
    // Each move repaints the drag's window; the release repaints all four.
    EXPECT_EQ(repaints(), "3111");
}

TEST_F(ReshapeDragToolsTest, SetWeightCountsATenthOfTheMoveToTheRight)
{
    leftDrag(MouseMode::SetWeight, {{50, 100}, {80, 110}});                   // 30 right, 10 down: -10 + 3
    EXPECT_NEAR(object->curveAt(0)->knotAt(1)->weight, 0.3f - 0.07f, 1e-5f);  // on vertex 1
}

TEST_F(ReshapeDragToolsTest, DragsLeaveALockedOrHiddenObjectAlone)
{
    const auto before = positions();
    object->editable = 0;
    leftDrag(MouseMode::Noise, {{50, 100}, {50, 50}});
    // Restored so that the second drag is stopped by the hidden flag alone.
    object->editable = 1;
    object->shown = 0;
    leftDrag(MouseMode::SetWeight, {{50, 100}, {50, 50}});
    EXPECT_TRUE(same(positions(), before));
    EXPECT_FLOAT_EQ(object->curveAt(0)->knotAt(1)->weight, 0.3f);
    // Had the moves repainted too, window A would show 4.
    EXPECT_EQ(repaints(), "2222") << "only the releases repaint";
}

TEST_F(ReshapeDragToolsTest, NoiseRepeatsFromTheSameStartAndADragBackUndoesIt)
{
    const auto start = positions();
    std::srand(12345);  // whatever came before does not matter
    leftDrag(MouseMode::Noise, {{50, 100}, {52, 95}, {55, 90}});
    const auto first = positions();
    EXPECT_FALSE(same(first, start));
    for (int i : {0, 3, 4, 5, 6})
        EXPECT_TRUE(same(first[size_t(i)], start[size_t(i)])) << "unselected vertex " << i;

    // Puts the coordinates back, so the second run differs from the first only in the seed.
    for (size_t i = 0; i < start.size(); ++i)
        *object->vertices[i] = start[i];
    std::srand(999);
    leftDrag(MouseMode::Noise, {{50, 100}, {52, 95}, {55, 90}});
    EXPECT_TRUE(same(positions(), first));

    // Up and back down again in other steps: each vertex moved along one line.
    leftDrag(MouseMode::Noise, {{55, 90}, {55, 95}, {55, 103}, {50, 100}});
    // The first drag came to 10 up and 5 right, this one to 10 down and 5 left with a detour to y
    // = 103, so the amounts cancel up to rounding.
    const auto back = positions();
    for (size_t i = 0; i < start.size(); ++i) {
        EXPECT_NEAR(back[i].x, start[i].x, 1e-5f);
        EXPECT_NEAR(back[i].y, start[i].y, 1e-5f);
        EXPECT_NEAR(back[i].z, start[i].z, 1e-5f);
    }
}

TEST_F(ReshapeDragToolsTest, NoiseMovesEachVertexAlongItsOwnDirectionAndKeepsFrozenAxes)
{
    const auto start = positions();
    leftDrag(MouseMode::Noise, {{50, 100}, {50, 90}});  // e = 1
    std::vector<Vector3> step;
    for (size_t i = 0; i < start.size(); ++i)
        step.push_back(positions()[i] - start[i]);
    // The three selected vertices go different ways, by at most 0.05 per axis.
    EXPECT_FALSE(same(step[1], step[2]));
    EXPECT_FALSE(same(step[2], step[7]));
    // The bound is 0.05 per axis for 10 pixels; the extra digits allow for float rounding.
    for (int i : {1, 2, 7})
        for (float c : {step[size_t(i)].x, step[size_t(i)].y, step[size_t(i)].z})
            EXPECT_LE(std::fabs(c), 0.0500001f);

    // Zero is the frozen state: with it the drag must leave y alone.
    doc.axisLockY = 0;
    const auto beforeLocked = positions();
    leftDrag(MouseMode::Noise, {{50, 100}, {50, 90}});
    for (int i : {1, 2, 7}) {
        // This drag starts where the first one ended, yet x and z step as before, so a vertex's
        // direction does not depend on where it stands.
        const Vector3 moved = positions()[size_t(i)] - beforeLocked[size_t(i)];
        EXPECT_EQ(moved.y, 0.0f);
        EXPECT_NEAR(moved.x, step[size_t(i)].x, 1e-6f) << "same direction as before";
        EXPECT_NEAR(moved.z, step[size_t(i)].z, 1e-6f);
    }
}

}  // namespace
