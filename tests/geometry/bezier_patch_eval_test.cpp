// Bezier patch evaluation: the grid, and normals at collapsed edges and corners.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "geometry/bezier_patch_eval.h"

namespace {

using Point = std::array<float, 3>;
using Net = std::array<float, 48>;

Net netOf(const std::array<Point, 16>& points)
{
    Net net{};
    for (int k = 0; k < 16; ++k)
        for (int c = 0; c < 3; ++c)
            net[size_t(3 * k + c)] = points[size_t(k)][size_t(c)];
    return net;
}

Point lerp(Point a, Point b, float t)
{
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}
Point add(Point a, Point b, Point c)
{
    return {a[0] + b[0] - c[0], a[1] + b[1] - c[1], a[2] + b[2] - c[2]};
}

// A triangle net as the model builds one: column 0 collapses onto the first
// corner, the inner points are completed as parallelograms.
Net triangleNet(Point a, Point n1, Point n2, Point b, Point n7, Point n11, Point c, Point n14, Point n13)
{
    const Point n5 = add(n1, n13, a);
    return netOf({a, n1, n2, b, a, n5, add(n2, n7, b), n7, a, n5, add(n11, n14, c), n11, a, n13, n14, c});
}

// A quarter of a cone: apex over the origin, base arc from +x to +y.
Net coneQuarter()
{
    const Point apex{0, 0, 1}, b{1, 0, 0}, c{0, 1, 0};
    const float k = 0.5523f;
    return triangleNet(apex, lerp(apex, b, 1 / 3.0f), lerp(apex, b, 2 / 3.0f), b, {1, k, 0}, {k, 1, 0}, c,
                       lerp(c, apex, 1 / 3.0f), lerp(c, apex, 2 / 3.0f));
}

// A flat triangle in the xy plane.
Net flatTriangle()
{
    const Point a{0, 0, 0}, b{3, 0, 0}, c{0, 3, 0};
    return triangleNet(a, lerp(a, b, 0.3f), lerp(a, b, 0.7f), b, lerp(b, c, 0.3f), lerp(b, c, 0.7f), c,
                       lerp(c, a, 0.3f), lerp(c, a, 0.7f));
}

// A curved quad whose first handle lies on its corner (a peak with weight 0),
// far from the origin so that rounding shows if the sums were single precision.
Net quadWithHandleOnCorner()
{
    std::array<Point, 16> p;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            p[size_t(4 * j + i)] = {500.0f + float(i), 300.0f + float(j),
                                    (i == 1 || i == 2) && (j == 1 || j == 2) ? 0.8f : 0.0f};
    p[1] = p[0];
    p[4] = p[0];
    return netOf(p);
}

// A lens: both columns 0 and 3 collapse, so two edges are single points.
Net lens()
{
    std::array<Point, 16> p;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            const float bulge = (j == 1 || j == 2) ? 1.0f : 0.0f;
            p[size_t(4 * j + i)] = {float(i), (i == 0 || i == 3) ? 0.0f : (j < 2 ? -bulge : bulge), bulge * 0.5f};
        }
    return netOf(p);
}

float dot(const float* a, const float* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

TEST(BezierPatchEval, NormalsAreUnitAndContinueTheInsideAtEveryGridPoint)
{
    struct Case {
        std::string name;
        Net net;
    };
    const Case cases[] = {{"cone quarter", coneQuarter()},
                          {"flat triangle", flatTriangle()},
                          {"handle on corner", quadWithHandleOnCorner()},
                          {"lens", lens()}};
    const int steps = 8;
    for (const Case& c : cases) {
        for (NetRows rows : {NetRows::AsBuilt, NetRows::Reversed}) {
            PatchMesh mesh;
            appendBezierPatch(c.net.data(), steps, rows, mesh);
            ASSERT_EQ(mesh.vertexCount(), size_t((steps + 1) * (steps + 1))) << c.name;
            Net evaluated = c.net;
            if (rows == NetRows::Reversed)
                for (int j = 0; j < 4; ++j)
                    for (int k = 0; k < 12; ++k)
                        evaluated[size_t(12 * j + k)] = c.net[size_t(12 * (3 - j) + k)];
            for (int j = 0; j <= steps; ++j)
                for (int i = 0; i <= steps; ++i) {
                    const float* n = &mesh.normals[size_t(3 * (j * (steps + 1) + i))];
                    ASSERT_NEAR(dot(n, n), 1.0f, 1e-4f) << c.name << " at " << i << "," << j;
                    // Just inside the patch the plain cross product is well defined.
                    const float u = float(i) / steps, v = float(j) / steps;
                    const float du = u < 0.5f ? 2e-3f : -2e-3f, dv = v < 0.5f ? 2e-3f : -2e-3f;
                    float p[3], inside[3];
                    evaluateBezierPatch(evaluated.data(), u + du, v + dv, p, inside);
                    EXPECT_GT(dot(n, inside), 0.98f) << c.name << " at " << i << "," << j;
                }
        }
    }
}

TEST(BezierPatchEval, FlatTriangleFacesOneWayEverywhereAndMirrorsWithItsRows)
{
    const Net net = flatTriangle();
    PatchMesh mesh;
    appendBezierPatch(net.data(), 4, NetRows::AsBuilt, mesh);
    appendBezierPatch(net.data(), 4, NetRows::Reversed, mesh);
    const size_t half = mesh.vertexCount() / 2;
    const float front = mesh.normals[2];
    EXPECT_NEAR(std::fabs(front), 1.0f, 1e-6f);
    for (size_t k = 0; k < mesh.vertexCount(); ++k) {
        EXPECT_NEAR(mesh.normals[3 * k + 2], k < half ? front : -front, 1e-5f) << k;
        EXPECT_EQ(mesh.positions[3 * k + 2], 0.0f);
    }
    // The apex is the same point all along the collapsed edge.
    for (int j = 0; j <= 4; ++j)
        EXPECT_EQ(mesh.positions[size_t(3 * 5 * j)], 0.0f);
}

TEST(BezierPatchEval, GridTrianglesAndPositionsFollowTheEvaluatorMesh)
{
    std::array<Point, 16> p;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            p[size_t(4 * j + i)] = {float(i), float(j), (i == 1 && j == 1) ? 9.0f : 0.0f};
    const Net net = netOf(p);
    PatchMesh mesh;
    mesh.positions = {7, 7, 7};  // one vertex already there: indices continue after it
    mesh.normals = {0, 0, 1};
    appendBezierPatch(net.data(), 2, NetRows::AsBuilt, mesh);
    EXPECT_EQ(mesh.vertexCount(), 10u);
    EXPECT_EQ(mesh.triangleCount(), 8u);
    EXPECT_EQ(mesh.indices[0], 1u);  // (0,0)
    EXPECT_EQ(mesh.indices[1], 4u);  // (0,1)
    EXPECT_EQ(mesh.indices[2], 2u);  // (1,0)
    // Centre: the weight of point (1, 1) is (3/8)^2.
    EXPECT_FLOAT_EQ(mesh.positions[3 * 5 + 2], 9.0f * 0.375f * 0.375f);
    float centre[3], normal[3];
    evaluateBezierPatch(net.data(), 0.5f, 0.5f, centre, normal);
    EXPECT_FLOAT_EQ(centre[2], mesh.positions[3 * 5 + 2]);

    PatchMesh none;
    appendBezierPatch(net.data(), 0, NetRows::AsBuilt, none);
    EXPECT_EQ(none.vertexCount(), 0u);
}

TEST(BezierPatchEval, NetCollapsedToOnePointGivesZeroNormals)
{
    Net net;
    for (size_t k = 0; k < 48; ++k)
        net[k] = k % 3 == 0 ? 2.0f : 1.0f;
    PatchMesh mesh;
    appendBezierPatch(net.data(), 3, NetRows::AsBuilt, mesh);
    for (float n : mesh.normals)
        EXPECT_EQ(n, 0.0f);
    EXPECT_EQ(mesh.positions[0], 2.0f);
}

}  // namespace
