// What an editing window draws, before it reaches OpenGL: the grids it
// chooses and their lines, curve strips and point batches.
#include <gtest/gtest.h>

#include <array>

#include "document/quon_doc.h"
#include "view/draw_batches.h"
#include "view/grid_layers.h"

namespace {

TEST(GridLayers, AutomaticGridFollowsThePresetViews)
{
    CQuonDoc doc{DocumentMode::Batch};
    ViewCamera cam;
    cam.projection = 1;
    cam.location = {0, 10, 0};  // Top
    auto layers = gridLayersFor(cam, doc.viewSwitches, doc.settings, 0);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].plane, GridPlane::XZ);
    EXPECT_EQ(layers[0].count, 1000);
    EXPECT_EQ(layers[0].spacing, 1.0f);

    cam.location = {0, 0, -10};  // Front
    layers = gridLayersFor(cam, doc.viewSwitches, doc.settings, 0);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].plane, GridPlane::XY);
    cam.location = {10, 0, 0};  // Right
    doc.settings.gridSpacing[0] = 0.25f;
    layers = gridLayersFor(cam, doc.viewSwitches, doc.settings, 0);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].plane, GridPlane::YZ);
    EXPECT_EQ(layers[0].spacing, 0.25f);  // the automatic grid keeps the spacing

    // The automatic grid replaces the fixed planes.
    doc.viewSwitches.gridPlaneXY[0] = 1;
    EXPECT_EQ(gridLayersFor(cam, doc.viewSwitches, doc.settings, 0).size(), 1u);
}

TEST(GridLayers, FixedPlanesOtherwiseInTheirOrder)
{
    CQuonDoc doc{DocumentMode::Batch};
    ViewCamera persp;  // window B of a new scene
    persp.location = {10, 10, -10};
    auto layers = gridLayersFor(persp, doc.viewSwitches, doc.settings, 1);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].plane, GridPlane::XZ);
    EXPECT_EQ(layers[0].count, 10);

    EXPECT_TRUE(gridLayersFor(persp, doc.viewSwitches, doc.settings, 0).empty());

    // Grid off in a Top view with no fixed plane: nothing.
    ViewCamera top;
    top.projection = 1;
    top.location = {0, 10, 0};
    doc.viewSwitches.showGrid[0] = 0;
    EXPECT_TRUE(gridLayersFor(top, doc.viewSwitches, doc.settings, 0).empty());

    doc.viewSwitches.gridPlaneYZ[0] = 1;
    doc.viewSwitches.gridPlaneXY[0] = 1;
    doc.settings.gridCount[0] = 3;
    layers = gridLayersFor(top, doc.viewSwitches, doc.settings, 0);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0].plane, GridPlane::XY);
    EXPECT_EQ(layers[1].plane, GridPlane::YZ);
    EXPECT_EQ(layers[1].count, 3);
}

TEST(GridLayers, LinesSpanMinusToPlusCountSteps)
{
    GridLines lines;
    buildGridLines({GridPlane::XZ, 10, 1.0f}, lines);
    ASSERT_EQ(lines.dotted.size(), 21u * 2 * 2 * 3);  // 21 lines per direction
    // First line: x = -10, z from -10 to 10 (drawn with z negated).
    EXPECT_EQ(lines.dotted[0], -10.0f);
    EXPECT_EQ(lines.dotted[1], 0.0f);
    EXPECT_EQ(lines.dotted[2], 10.0f);
    EXPECT_EQ(lines.dotted[3], -10.0f);
    EXPECT_EQ(lines.dotted[5], -10.0f);
    ASSERT_EQ(lines.solid.size(), 12u);
    for (size_t i = 1; i < lines.solid.size(); i += 3)
        EXPECT_EQ(lines.solid[i], 0.0f);  // the axes lie in the floor

    buildGridLines({GridPlane::YZ, 1000, 0.5f}, lines);
    EXPECT_EQ(lines.dotted.size(), 2001u * 12);
    EXPECT_EQ(lines.dotted[0], 0.0f);  // x stays 0 in the YZ plane
    EXPECT_EQ(lines.dotted[1], -500.0f);
}

TEST(CurveStrips, SegmentPointsFollowTheStepCount)
{
    const Vector3 p0(0, 0, 0), p1(1, 0, 0), p2(2, 0, 0), p3(3, 0, 3);
    std::vector<float> xyz;
    appendSegmentPoints(p0, p1, p2, p3, 1, xyz);
    // One step: the straight line P0-P3, with P3 twice.
    ASSERT_EQ(xyz.size(), 9u);
    EXPECT_EQ(xyz[3], 3.0f);
    EXPECT_EQ(xyz[5], -3.0f);  // z handed over negated
    EXPECT_EQ(xyz[6], 3.0f);

    xyz.clear();
    appendSegmentPoints(p0, p1, p2, p3, 4, xyz);
    ASSERT_EQ(xyz.size(), 6u * 3);
    EXPECT_FLOAT_EQ(xyz[2 * 3], 1.5f);                // t = 0.5: x
    EXPECT_FLOAT_EQ(xyz[2 * 3 + 2], -3.0f * 0.125f);  // t = 0.5: z = 3 t^3

    // Three steps: t = 1/3 + 1/3 + 1/3 in single precision still reaches 1.
    xyz.clear();
    appendSegmentPoints(p0, p1, p2, p3, 3, xyz);
    EXPECT_EQ(xyz.size() % 3, 0u);
    EXPECT_GE(xyz.size() / 3, 4u);

    // No steps (the coarse frames of a camera drag): the chord alone.
    xyz.clear();
    appendSegmentPoints(p0, p1, p2, p3, 0, xyz);
    ASSERT_EQ(xyz.size(), 6u);
    EXPECT_EQ(xyz[0], 0.0f);
    EXPECT_EQ(xyz[3], 3.0f);
    EXPECT_EQ(xyz[5], -3.0f);
}

class CurveStripsTest : public ::testing::Test {
protected:
    CSpatchObj obj;
    AppSettings settings;
    PatchVertex* v[3];

    void SetUp() override
    {
        v[0] = obj.addVertex(0, 0, 0);
        v[1] = obj.addVertex(1, 0, 0);
        v[2] = obj.addVertex(1, 1, 0);
        SplineCurve* c = obj.addCurve();
        for (PatchVertex* p : v)
            obj.appendKnotOn(c, p);
    }
};

TEST_F(CurveStripsTest, OpenAndClosedCurvesAndTheirColours)
{
    CurveStrips strips;
    appendCurveStrips(obj, false, 2, settings, strips);
    ASSERT_EQ(strips.stripCount(), 2);  // open: two segments
    EXPECT_EQ(strips.colours[0], settings.unselect_obj_color);
    EXPECT_EQ(strips.count[0], 4);  // P0, t = 0.5, t = 1, P3
    EXPECT_EQ(strips.first[1], 4);

    obj.curves[0]->closed = 1;
    v[2]->visible = 0;
    strips.clear();
    appendCurveStrips(obj, true, 2, settings, strips);
    ASSERT_EQ(strips.stripCount(), 3);  // the closing segment back to the first knot
    EXPECT_EQ(strips.colours[0], settings.select_obj_color);
    EXPECT_EQ(strips.colours[1], settings.invisible_color);
    EXPECT_EQ(strips.colours[2], settings.invisible_color);
    const int last = strips.first[2] + strips.count[2] - 1;
    EXPECT_EQ(strips.xyz[3 * last], 0.0f);  // ends on the first vertex

    v[1]->hidden = 1;  // both segments at vertex 1 disappear
    strips.clear();
    appendCurveStrips(obj, true, 2, settings, strips);
    ASSERT_EQ(strips.stripCount(), 1);
    EXPECT_EQ(strips.xyz[3 * strips.first[0] + 1], 1.0f);  // starts at vertex 2
}

// Curves made in runs (as threads make them) and joined give the strips of
// one call, vertex for vertex.
TEST_F(CurveStripsTest, RunsOfCurvesJoinedAsOneCallMakesThem)
{
    obj.curves[0]->closed = 1;
    v[1]->visible = 0;
    SplineCurve* second = obj.addCurve();
    obj.appendKnotOn(second, v[2]);
    obj.appendKnotOn(second, obj.addVertex(2, 2, 1));
    obj.addCurve();  // no knots: no strips
    CurveStrips whole;
    appendCurveStrips(obj, true, 3, settings, whole);

    std::vector<CurveStrips> parts(3);
    for (size_t c = 0; c < 3; ++c)
        appendCurveStrips(obj, true, 3, settings, c, c + 1, parts[c]);
    CurveStrips joined;
    const std::vector<StripsPlace> places = placeCurveStrips(parts, joined);
    for (size_t k = 0; k < parts.size(); ++k)
        copyCurveStrips(parts[k], places[k], joined);
    EXPECT_EQ(joined.xyz, whole.xyz);
    EXPECT_EQ(joined.first, whole.first);
    EXPECT_EQ(joined.count, whole.count);
    EXPECT_EQ(joined.colours, whole.colours);
    EXPECT_EQ(joined.stripCount(), 4);
}

TEST_F(CurveStripsTest, PointsSkipHiddenVerticesAndShowTheSelection)
{
    v[0]->selected = 1;
    v[1]->hidden = 1;
    PointBatch points;
    buildPointBatch(obj, settings, points);
    ASSERT_EQ(points.pointCount(), 2);
    EXPECT_EQ(points.rgb[0], 0);
    EXPECT_EQ(points.rgb[1], 255);  // selected: green
    EXPECT_EQ(points.rgb[3], 255);  // not selected: red
    EXPECT_EQ(points.rgb[4], 0);
    EXPECT_EQ(points.xyz[3], 1.0f);
    EXPECT_EQ(points.xyz[4], 1.0f);
}

}  // namespace

// The separate segments of strips, and where each strip's begin: a strip
// of one point has none, and the numbers follow each strip's first point.
TEST(CurveStrips, SegmentIndicesFollowEachStripsPoints)
{
    CurveStrips strips;
    strips.xyz.assign(3 * 7, 0.0f);
    strips.first = {0, 3, 4};
    strips.count = {3, 1, 3};
    strips.colours = {1, 1, 2};
    std::vector<uint32_t> indices, stripStart;
    lineSegmentIndices(strips, indices, stripStart);
    EXPECT_EQ(indices, (std::vector<uint32_t>{0, 1, 1, 2, 4, 5, 5, 6}));
    EXPECT_EQ(stripStart, (std::vector<uint32_t>{0, 4, 4, 8}));

    std::vector<std::array<size_t, 3>> runs;
    forEachColourRun(strips, 0, 3, [&](size_t first, size_t end, uint32_t colour) {
        runs.push_back({first, end, colour});
    });
    EXPECT_EQ(runs, (std::vector<std::array<size_t, 3>>{{0, 2, 1}, {2, 3, 2}}));
}
