#include <gtest/gtest.h>

#include "export/golden.h"
#include "export/pyg_writer.h"
#include "files/text_out.h"
#include "support/cage_builder.h"

using namespace cage;
using fixtures::expectGolden;

namespace {

std::string pygOf(CQuonDoc& doc, const ExportSetOptions& options = {})
{
    TextOut out;
    std::string message;
    EXPECT_TRUE(pygExportText(out, doc, options, message)) << message;
    return out.text;
}

// The header's counts line: vertices, segments, surfaces.
std::string countsLine(const std::string& pyg)
{
    const size_t start = pyg.find("# comment line \n") + 16;
    return pyg.substr(start, pyg.find('\n', start) - start);
}

// A square of four two-knot curves at z = 1: one quad, four segments.
TEST(PygWriter, SquareOfFourCurves)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    CSpatchObj& o = addObject(doc, "square");
    loopOfEdges(o, {o.addVertex(0, 0, 1), o.addVertex(1, 0, 1), o.addVertex(1, 1, 1), o.addVertex(0, 1, 1)});
    o.updateTangents();
    o.current = 1;
    expectGolden(pygOf(doc), "pyg_square.pyg");
}

// Two open three-knot curves crossing mid-curve, then a closed four-knot
// ring: segments are numbered through all curves, an open curve's last knot
// carries the next curve's first number, and the centre meets 4 segments.
TEST(PygWriter, SegmentNumberingThroughOpenAndClosedCurves)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    CSpatchObj& o = addObject(doc, "cross");
    PatchVertex* centre = o.addVertex(0, 0, 0);
    PatchVertex* left = o.addVertex(-1, 0, 0);
    PatchVertex* right = o.addVertex(1, 0, 0);
    PatchVertex* down = o.addVertex(0, -1, 0);
    PatchVertex* up = o.addVertex(0, 1, 0);
    curve(o, {left, centre, right});
    curve(o, {down, centre, up});
    curve(o, {o.addVertex(5, 0, 0), o.addVertex(6, 0, 0), o.addVertex(6, 1, 0), o.addVertex(5, 1, 0)}, 1);
    o.updateTangents();
    o.current = 1;
    o.exportEnabled = 0;  // the current object goes out regardless
    expectGolden(pygOf(doc), "pyg_cross_and_ring.pyg");
}

// "Create all surfaces" turns a lone closed three-knot curve into a
// triangle for this export only.
TEST(PygWriter, CreateAllSurfacesForThisExportOnly)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    CSpatchObj& o = addObject(doc, "ring");
    curve(o, {o.addVertex(0, 0, 0), o.addVertex(1, 0, 0), o.addVertex(0, 1, 0)}, 1);
    o.updateTangents();
    o.current = 1;

    EXPECT_EQ(countsLine(pygOf(doc)), "3 3 0 4 0");

    ExportSetOptions options;
    options.createAllSurfaces = true;
    expectGolden(pygOf(doc, options), "pyg_closed_triangle.pyg");
    EXPECT_EQ(o.createAllSurfaces, 0);
    EXPECT_EQ(o.surfacesDirty, 1);
    for (const auto& v : o.vertices)
        EXPECT_TRUE(v->surfaceLinks.empty());
    o.rebuildSurfaces();
    EXPECT_TRUE(o.surfaces.empty());
}

// An object whose surfaces are current is written without searching them
// again: the text is the one a fresh search gives, whatever numbers the
// records were left with, and the surfaces are stale afterwards as always.
TEST(PygWriter, CurrentSurfacesWriteAsAFreshSearch)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    CSpatchObj& o = addBoxObject(doc);  // a triangle, a quad, an invisible lone vertex
    buildGrid(o, 4, 3, 5, 0, 0, 1);
    curve(o, {o.vertexAt(6), o.vertexAt(9), o.vertexAt(10)});  // a three-knot curve across the grid
    o.updateTangents();
    o.current = 1;
    const std::string fresh = pygOf(doc);
    ASSERT_EQ(o.surfacesDirty, 1);

    o.rebuildSurfaces();
    ASSERT_GE(o.surfaces.size(), 8u);
    for (const auto& v : o.vertices)
        v->index = 0;
    for (const auto& surface : o.surfaces)
        surface->index = 3;
    EXPECT_EQ(pygOf(doc), fresh);
    EXPECT_EQ(o.surfacesDirty, 1);
}

// Knot indices stay as the curve numbering left them, so the cage still
// walks correctly after an export.
TEST(PygWriter, LeavesKnotIndicesAlone)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    CSpatchObj& first = addTriangleObject(doc);
    first.current = 1;
    SplineCurve* second = curve(first, {first.vertexAt(0), first.addVertex(3, 3, 3), first.vertexAt(1)});
    pygOf(doc);
    for (int i = 0; i < second->knotCount(); ++i)
        EXPECT_EQ(second->knotAt(i)->index, i);
}

TEST(PygWriter, AllObjectsMergedIntoOne)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    addBoxObject(doc).exportEnabled = 0;
    addTriangleObject(doc).current = 1;
    ExportSetOptions options;
    options.allObjects = true;
    // box: 6 vertices, 6 two-knot curves, 2 surfaces; tri: 3, 3, 1.
    EXPECT_EQ(countsLine(pygOf(doc, options)), "9 9 3 4 0");
    EXPECT_EQ(doc.objects.size(), 2u);
}

TEST(PygWriter, RefusesWithoutACurrentObject)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    addBoxObject(doc);
    TextOut out;
    std::string message;
    EXPECT_FALSE(pygExportText(out, doc, ExportSetOptions{}, message));
    EXPECT_EQ(message, kNoObjectSelectedText);
}

}  // namespace
