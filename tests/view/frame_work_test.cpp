// What a window's repaint has to draw, and the coarser steps of the
// frames drawn while the camera moves.
#include <gtest/gtest.h>

#include "document/quon_doc.h"
#include "support/cage_builder.h"
#include "view/frame_work.h"

namespace {

// Two grids: a current one of 4 x 3 vertices (6 quads, 17 two-knot curves),
// and one of 3 x 3 (4 quads, 12 curves), plus a hidden grid.
class FrameWorkTest : public ::testing::Test {
protected:
    CQuonDoc doc{DocumentMode::Batch};
    CSpatchObj* current = nullptr;

    void SetUp() override
    {
        CSpatchObj& a = cage::addObject(doc, "a");
        cage::buildGrid(a, 4, 3, 0, 0, 0, 1);
        a.current = 1;
        current = &a;
        CSpatchObj& b = cage::addObject(doc, "b");
        cage::buildGrid(b, 3, 3, 5, 0, 0, 1);
        CSpatchObj& hidden = cage::addObject(doc, "hidden");
        cage::buildGrid(hidden, 5, 5, 9, 0, 0, 1);
        hidden.shown = 0;
        for (const auto& object : doc.objects)
            object->rebuildSurfaces(doc.quadSearchSwitches);
        doc.settings.showSurfaces[1] = doc.settings.showCurves[1] = doc.settings.showVertices[1] = 1;
    }
};

TEST_F(FrameWorkTest, CountsWhatTheWindowShowsOfTheShownObjects)
{
    FrameCounts c = countFrame(doc, 1);
    EXPECT_EQ(c.nets, 6u + 4u);
    EXPECT_EQ(c.knots, 2u * (17 + 12));
    EXPECT_EQ(c.points, 12u);  // the current object's alone

    doc.settings.showSurfaces[1] = 0;
    doc.settings.showVertices[1] = 0;
    c = countFrame(doc, 1);
    EXPECT_EQ(c.nets, 0u);
    EXPECT_EQ(c.knots, 2u * (17 + 12));
    EXPECT_EQ(c.points, 0u);
    doc.settings.showCurves[1] = 0;
    EXPECT_EQ(frameWork(countFrame(doc, 1), {4, 4}), 0.0);
}

TEST(FrameWork, WeighsTrianglesLinesAndPoints)
{
    // 10 nets at 3 steps: 9 cells of two triangles on both sides.
    EXPECT_EQ(frameWork({10, 0, 0}, {3, 4}), 10 * 36.0);
    // 8 knots of segments of 4 steps: 5 points each.
    EXPECT_EQ(frameWork({0, 8, 0}, {3, 4}), 8 * 5 * kLineWeight);
    EXPECT_EQ(frameWork({0, 8, 0}, {3, 0}), 8 * kLineWeight);  // chords
    EXPECT_EQ(frameWork({0, 0, 7}, {3, 4}), 7 * kPointWeight);
}

TEST(FrameWork, MovingFramesLowerTheLargerStepUntilTheWorkFits)
{
    // The grids of n x n patches the drawing benchmark drags.
    auto grid = [](size_t n) { return FrameCounts{n * n, 2 * (n + 1) * (n + 1), (n + 1) * (n + 1)}; };
    const struct {
        const char* what;
        FrameCounts counts;
        FrameSteps full;
        double budget;
        FrameSteps expected;
    } cases[] = {
        {"fits: the window's own", grid(50), {4, 4}, 400000, {4, 4}},
        {"no limit", grid(200), {4, 4}, 1e300, {4, 4}},
        {"10,000 patches", grid(100), {4, 4}, 400000, {2, 3}},
        {"surfaces first on a tie", grid(100), {4, 4}, 700000, {3, 4}},
        {"the larger first", grid(100), {2, 6}, 480000, {2, 4}},
        {"40,000 patches: as coarse as it gets", grid(200), {4, 4}, 400000, {1, 0}},
        {"already coarse", grid(200), {1, 1}, 1000, {1, 0}},
        {"nothing to draw", FrameCounts{}, {5, 5}, 1, {5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FrameSteps got = movingSteps(c.counts, c.full, c.budget);
        EXPECT_EQ(got.surface, c.expected.surface);
        EXPECT_EQ(got.curve, c.expected.curve);
        if (!(got == c.full)) {
            EXPECT_TRUE(frameWork(c.counts, got) <= c.budget || (got.surface == 1 && got.curve == 0));
        }
    }
}

}  // namespace
