// Symmetrize: the target half goes, the source half comes back reflected,
// and what meets on the plane is joined there, not doubled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "model/symmetrize.h"
#include "support/cage_builder.h"

namespace {

using Point = std::tuple<float, float, float>;

std::vector<Point> sortedPositions(const CSpatchObj& object)
{
    std::vector<Point> out;
    for (const auto& v : object.vertices)
        out.emplace_back(v->x, v->y, v->z);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<Point> curvePoints(const SplineCurve& c)
{
    std::vector<Point> out;
    for (const auto& k : c.knots)
        out.emplace_back(k->vertex->x, k->vertex->y, k->vertex->z);
    return out;
}

// Every knot's vertex has a link to it, and each link names a knot on it.
void expectLinksMatchKnots(const CSpatchObj& object)
{
    size_t knots = 0, links = 0;
    for (const auto& c : object.curves)
        for (const auto& k : c->knots) {
            ++knots;
            const auto& l = k->vertex->links;
            EXPECT_TRUE(std::any_of(l.begin(), l.end(), [&](const VertexCurveLink& x) { return x.knot == k.get(); }));
        }
    for (const auto& v : object.vertices)
        links += v->links.size();
    EXPECT_EQ(knots, links);
}

TEST(Symmetrize, AnOpenCurveAcrossThePlaneRunsOnIntoItsReflection)
{
    CSpatchObj o;
    auto* a = o.addVertex(-2, 0, 0);
    auto* b = o.addVertex(-1, 1.5f, 0);
    auto* c = o.addVertex(0, 2, 0);
    auto* d = o.addVertex(1, 1, 0);
    auto* e = o.addVertex(3, 0, 0);
    cage::curve(o, {a, b, c, d, e});
    o.curveAt(0)->knotAt(3)->peak = 1;
    o.curveAt(0)->knotAt(4)->weight = 0.6f;

    ASSERT_TRUE(symmetrize(o, {Axis::X, 1}));
    ASSERT_EQ(o.curves.size(), 1u);
    EXPECT_EQ(curvePoints(*o.curveAt(0)),
              (std::vector<Point>{{-3, 0, 0}, {-1, 1, 0}, {0, 2, 0}, {1, 1, 0}, {3, 0, 0}}));
    EXPECT_EQ(o.vertices.size(), 5u);
    const SplineCurve& joined = *o.curveAt(0);
    EXPECT_EQ(joined.knotAt(1)->peak, 1);  // the reflection of (1, 1)
    EXPECT_EQ(joined.knotAt(3)->peak, 1);
    EXPECT_FLOAT_EQ(joined.knotAt(0)->weight, 0.6f);
    EXPECT_EQ(joined.closed, 0);
    expectLinksMatchKnots(o);
}

TEST(Symmetrize, ARingAcrossThePlaneStaysOneClosedCurve)
{
    CSpatchObj o;
    std::vector<PatchVertex*> ring;
    for (int k = 0; k < 8; ++k) {
        const float t = float(k) * 3.14159265f / 4;
        const float squash = std::cos(t) < -0.1f ? 0.5f : 1.0f;  // the negative half is flattened
        ring.push_back(o.addVertex(std::cos(t) * squash, std::sin(t), 0));
    }
    ring[2]->x = 0;  // the top and bottom sit on the plane
    ring[6]->x = 0;
    SplineCurve* c = o.addCurve();
    c->closed = 1;
    for (int k : {4, 5, 6, 7, 0, 1, 2, 3})  // starts on the target side
        o.appendKnotOn(c, ring[size_t(k)]);

    ASSERT_TRUE(symmetrize(o, {Axis::X, 1}));
    ASSERT_EQ(o.curves.size(), 1u);
    EXPECT_EQ(o.curveAt(0)->closed, 1);
    EXPECT_EQ(o.curveAt(0)->knotCount(), 8);
    EXPECT_EQ(o.vertices.size(), 8u);
    // Each point's reflection is a point of the cage.
    const std::vector<Point> all = sortedPositions(o);
    for (const auto& [x, y, z] : all)
        EXPECT_TRUE(std::binary_search(all.begin(), all.end(), Point{-x + 0.0f, y, z})) << x << " " << y;
    expectLinksMatchKnots(o);
}

TEST(Symmetrize, TheNegativeHalfCanBeTheSource)
{
    CSpatchObj o;
    auto* a = o.addVertex(-2, 1, 0);
    auto* b = o.addVertex(0, 1, 0);
    auto* c = o.addVertex(5, 7, 0);  // goes
    cage::curve(o, {a, b});
    cage::curve(o, {b, c});
    ASSERT_TRUE(symmetrize(o, {Axis::X, -1}));
    EXPECT_EQ(sortedPositions(o), (std::vector<Point>{{-2, 1, 0}, {0, 1, 0}, {2, 1, 0}}));
    ASSERT_EQ(o.curves.size(), 1u);
    EXPECT_EQ(o.curveAt(0)->knotCount(), 3);
}

TEST(Symmetrize, PointsNearThePlaneArePutOnItAndNotDoubled)
{
    CSpatchObj o;
    auto* a = o.addVertex(0, -4, 2e-5f);  // within 1e-5 of the diagonal (about 9e-5)
    auto* b = o.addVertex(0, 4, -2e-5f);
    auto* c = o.addVertex(1, 0, 3);
    cage::curve(o, {a, b});  // on the plane: its own reflection
    cage::curve(o, {a, c, b});
    ASSERT_TRUE(symmetrize(o, {Axis::Z, 1}));
    EXPECT_EQ(sortedPositions(o), (std::vector<Point>{{0, -4, 0}, {0, 4, 0}, {1, 0, -3}, {1, 0, 3}}));
    ASSERT_EQ(o.curves.size(), 2u);
    EXPECT_EQ(o.curveAt(0)->knotCount(), 2);
    EXPECT_EQ(o.curveAt(1)->knotCount(), 4);  // a c b c' closes back to a
    EXPECT_EQ(o.curveAt(1)->closed, 1);
    expectLinksMatchKnots(o);
}

// A cage that is symmetric already keeps its points and its surfaces.
TEST(Symmetrize, ASymmetricGridKeepsItsShapeAndSurfaces)
{
    CSpatchObj o;
    cage::buildGrid(o, 5, 3, -2, 0, 1, 1);
    o.rebuildSurfaces();
    const size_t surfaces = o.surfaces.size();
    const std::vector<Point> before = sortedPositions(o);
    ASSERT_TRUE(symmetrize(o, {Axis::X, 1}));
    EXPECT_EQ(sortedPositions(o), before);
    o.rebuildSurfaces();
    EXPECT_EQ(o.surfaces.size(), surfaces);
    expectLinksMatchKnots(o);
}

TEST(Symmetrize, AnEmptyCageIsLeftAlone)
{
    CSpatchObj o;
    EXPECT_FALSE(symmetrize(o, {Axis::Y, 1}));
}

}  // namespace
