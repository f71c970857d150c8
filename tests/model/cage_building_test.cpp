// Building a cage from its arrays: a big cage, built on several threads,
// is the cage the arrays describe, record for record, with the handles one
// run of the tangents over every curve gives.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "model/cage_image.h"
#include "model/spatch_obj.h"
#include "support/cage_builder.h"

namespace {

// A grid of two-knot curves, a long closed curve through vertices of their
// own, peaks and weights here and there, vertex states of every kind, and
// links in another order than the curves give.
void buildUnevenCage(CSpatchObj& obj)
{
    cage::buildGrid(obj, 320, 320, 0, 0, 0, 0.37f);
    SplineCurve* loop = obj.addCurve();
    loop->closed = 1;
    for (int i = 0; i < 7000; ++i)
        obj.appendKnotOn(loop, obj.addVertex(float(i) * 0.01f, std::sin(float(i) * 0.1f), 1.0f), i % 5 == 0,
                         0.1f + float(i % 9) * 0.05f);
    for (size_t c = 0; c < obj.curves.size(); c += 7)
        obj.curves[c]->knots.front()->peak = 1;
    for (size_t v = 0; v < obj.vertices.size(); v += 3) {
        PatchVertex& vertex = *obj.vertices[v];
        vertex.visible = v % 2 ? 1 : 0;
        vertex.hidden = v % 5 == 0 ? 1 : 0;
        vertex.selected = v % 7 == 0 ? 1 : 0;
        if (vertex.links.size() > 1)
            std::swap(vertex.links[0], vertex.links[vertex.links.size() - 1]);
    }
    obj.updateTangents();
}

std::vector<Vector3> handlesOf(const CSpatchObj& obj)
{
    std::vector<Vector3> handles;
    for (const auto& curve : obj.curves)
        for (const auto& k : curve->knots)
            handles.insert(handles.end(), {k->handles[0], k->handles[1]});
    return handles;
}

}  // namespace

TEST(CageBuilding, ABigCageBuiltOnThreadsIsTheCageOfItsArrays)
{
    CSpatchObj original;
    buildUnevenCage(original);
    ASSERT_GT(original.countKnots(), 200000);  // enough for the threads
    original.numberVertices();
    original.numberCurves();
    const auto topology = captureTopology(original);
    CageChange change;
    const VertexChunks chunks = captureVertices(original, {}, change);

    CSpatchObj built;
    buildCage(built, *topology, chunks);
    ASSERT_EQ(built.vertices.size(), original.vertices.size());
    ASSERT_EQ(built.curves.size(), original.curves.size());
    built.numberVertices();
    built.numberCurves();
    EXPECT_TRUE(topologyMatches(built, *topology));
    EXPECT_TRUE(*captureTopology(built) == *topology);
    size_t stateDiffers = 0, positionDiffers = 0, linkIndexDiffers = 0;
    for (size_t v = 0; v < built.vertices.size(); ++v) {
        const PatchVertex& a = *original.vertices[v];
        const PatchVertex& b = *built.vertices[v];
        positionDiffers += !(a.x == b.x && a.y == b.y && a.z == b.z);
        stateDiffers += a.visible != b.visible || a.hidden != b.hidden || a.selected != b.selected;
        for (size_t l = 0; l < b.links.size(); ++l)
            linkIndexDiffers += b.links[l].index != int(l) || b.links[l].knot->vertex != &b;
    }
    EXPECT_EQ(positionDiffers, 0u);
    EXPECT_EQ(stateDiffers, 0u);
    EXPECT_EQ(linkIndexDiffers, 0u);

    const std::vector<Vector3> want = handlesOf(original), got = handlesOf(built);
    ASSERT_EQ(got.size(), want.size());
    size_t handleDiffers = 0;
    for (size_t i = 0; i < want.size(); ++i)
        handleDiffers += !got[i].sameComponents(want[i]);
    EXPECT_EQ(handleDiffers, 0u);
    EXPECT_EQ(built.surfacesDirty, 1);
}
