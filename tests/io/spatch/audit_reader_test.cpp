// The reader on files whose layers interleave: which object each point and
// curve lands in, at which position, and the links in the order the file
// lists them.
#include <gtest/gtest.h>

#include "io/spatch/spatch_reader.h"

namespace {

// Points p0 (layer 1), p1 (layer 0, invisible flag 2), p2 (layer 1),
// p3 (layer 0), p4 (layer 5, no links); curves c0 p1-p3 and c2 p3-p1 in
// layer 0, the closed c1 p0-p2 in layer 1. p1 lists its link to c2 before
// its link to c0.
const char* const kInterleaved =
    "sPatches\nversion 2\nvisibility TRUE\nselection TRUE\n"
    "num_points 5\n"
    "\t1.000000 2.000000 3.000000\n\t\t1\n\t\t0\n\t\t1\n\t\t1 0\n"
    "\t4.000000 5.000000 6.000000\n\t\t0\n\t\t2\n\t\t2\n\t\t2 1\n\t\t0 0\n"
    "\t7.000000 8.000000 9.000000\n\t\t1\n\t\t0\n\t\t1\n\t\t1 1\n"
    "\t-1.000000 -2.000000 -3.000000\n\t\t0\n\t\t0\n\t\t2\n\t\t0 1\n\t\t2 0\n"
    "\t0.000000 0.000000 0.000000\n\t\t5\n\t\t1\n\t\t0\n"
    "\n"
    "num_curves 3\n"
    "\t2 0\n\t\t1 1 0.300000\n\t\t3 0 0.250000\n"
    "\t2 1\n\t\t0 2 0.500000\n\t\t2 1 0.400000\n"
    "\t2 0\n\t\t3 1 0.300000\n\t\t1 1 0.300000\n"
    "end_patches";

void expectVertex(const PatchVertex& v, float x, float y, float z, int visible)
{
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
    EXPECT_EQ(v.visible, visible);
    EXPECT_EQ(v.selected, 0);
    EXPECT_EQ(v.hidden, 0);
}

TEST(AuditSpatchReader, InterleavedLayersKeepFileOrderWithinEachLayer)
{
    SpatchReadResult r;
    std::string error;
    ASSERT_TRUE(readSpatchFile(kInterleaved, 2, r, error)) << error;
    ASSERT_EQ(r.layers.size(), 8u);

    const CSpatchObj& zero = *r.layers[0];
    ASSERT_EQ(zero.vertices.size(), 2u);
    expectVertex(*zero.vertexAt(0), 4, 5, -6, 0);  // p1: any non-zero invisible flag
    expectVertex(*zero.vertexAt(1), -1, -2, 3, 1);  // p3
    ASSERT_EQ(zero.curves.size(), 2u);
    const SplineCurve& c0 = *zero.curveAt(0);
    const SplineCurve& c2 = *zero.curveAt(1);
    EXPECT_EQ(c0.closed, 0);
    ASSERT_EQ(c0.knotCount(), 2);
    EXPECT_EQ(c0.knotAt(0)->vertex, zero.vertexAt(0));
    EXPECT_EQ(c0.knotAt(0)->peak, 0);
    EXPECT_FLOAT_EQ(c0.knotAt(0)->weight, 0.3f);
    EXPECT_EQ(c0.knotAt(1)->vertex, zero.vertexAt(1));
    EXPECT_EQ(c0.knotAt(1)->peak, 1);
    EXPECT_FLOAT_EQ(c0.knotAt(1)->weight, 0.25f);
    ASSERT_EQ(c2.knotCount(), 2);
    EXPECT_EQ(c2.knotAt(0)->vertex, zero.vertexAt(1));
    EXPECT_EQ(c2.knotAt(1)->vertex, zero.vertexAt(0));

    // Links in file order, not curve order.
    const PatchVertex& p1 = *zero.vertexAt(0);
    ASSERT_EQ(p1.links.size(), 2u);
    EXPECT_EQ(p1.links[0].curve, &c2);
    EXPECT_EQ(p1.links[0].knot, c2.knotAt(1));
    EXPECT_EQ(p1.links[1].curve, &c0);
    EXPECT_EQ(p1.links[1].knot, c0.knotAt(0));
    const PatchVertex& p3 = *zero.vertexAt(1);
    ASSERT_EQ(p3.links.size(), 2u);
    EXPECT_EQ(p3.links[0].knot, c0.knotAt(1));
    EXPECT_EQ(p3.links[1].knot, c2.knotAt(0));

    const CSpatchObj& one = *r.layers[1];
    ASSERT_EQ(one.vertices.size(), 2u);
    expectVertex(*one.vertexAt(0), 1, 2, -3, 1);
    expectVertex(*one.vertexAt(1), 7, 8, -9, 1);
    ASSERT_EQ(one.curves.size(), 1u);
    const SplineCurve& c1 = *one.curveAt(0);
    EXPECT_EQ(c1.closed, 1);
    EXPECT_EQ(c1.knotAt(0)->peak, 0);  // smooth flag 2 is not 0
    EXPECT_FLOAT_EQ(c1.knotAt(0)->weight, 0.5f);
    EXPECT_FLOAT_EQ(c1.knotAt(1)->weight, 0.4f);
    EXPECT_EQ(one.vertexAt(1)->links[0].knot, c1.knotAt(1));

    const CSpatchObj& five = *r.layers[5];
    ASSERT_EQ(five.vertices.size(), 1u);
    expectVertex(*five.vertexAt(0), 0, 0, 0, 0);
    EXPECT_TRUE(five.vertexAt(0)->links.empty());
    EXPECT_TRUE(five.curves.empty());

    // Over all layers, in file coordinates.
    EXPECT_EQ(r.pointCount, 5);
    EXPECT_FLOAT_EQ(r.boundsMin.x, -1);
    EXPECT_FLOAT_EQ(r.boundsMin.y, -2);
    EXPECT_FLOAT_EQ(r.boundsMin.z, -3);
    EXPECT_FLOAT_EQ(r.boundsMax.x, 7);
    EXPECT_FLOAT_EQ(r.boundsMax.y, 8);
    EXPECT_FLOAT_EQ(r.boundsMax.z, 9);
}

// The layer objects are fresh objects with the defaults, not yet in a scene,
// without tangents or surfaces.
TEST(AuditSpatchReader, LayerObjectsComeWithTheDefaults)
{
    SpatchReadResult r;
    std::string error;
    ASSERT_TRUE(readSpatchFile(kInterleaved, 2, r, error)) << error;
    for (const auto& layer : r.layers) {
        EXPECT_EQ(layer->name, "spatch_obj");
        EXPECT_EQ(layer->colour, 51400u);
        EXPECT_EQ(layer->exportEnabled, 1);
        EXPECT_EQ(layer->shown, 1);
        EXPECT_EQ(layer->editable, 1);
        EXPECT_EQ(layer->current, 0);
        EXPECT_EQ(layer->surfacesDirty, 1);
        EXPECT_TRUE(layer->surfaces.empty());
    }
}

// A curve record without knots makes no curve: curves are created at their
// first knot. The numbers of the curves after it still count it.
TEST(AuditSpatchReader, CurveWithoutKnotsIsNoCurveButKeepsItsNumber)
{
    const char* text =
        "sPatches version 2 visibility FALSE selection FALSE\n"
        "num_points 2\n"
        "0 0 0 0 0 1 2 0\n"
        "1 0 0 0 0 1 2 1\n"
        "num_curves 3\n"
        "0 0\n"
        "0 1\n"
        "2 0 0 1 0.3 1 1 0.3\n"
        "end_patches";
    SpatchReadResult r;
    std::string error;
    ASSERT_TRUE(readSpatchFile(text, 2, r, error)) << error;
    const CSpatchObj& zero = *r.layers[0];
    ASSERT_EQ(zero.curves.size(), 1u);
    ASSERT_EQ(zero.curveAt(0)->knotCount(), 2);
    EXPECT_EQ(zero.vertexAt(1)->links[0].knot, zero.curveAt(0)->knotAt(1));
}

}  // namespace
