// The normal at a corner where surfaces meet takes each surface once: the
// collapsed corner of a three-sided surface (a whole grid column on one
// point) weighs no more than the corner of a four-sided one.
#include <gtest/gtest.h>

#include <cmath>

#include "export/surface_mesh.h"
#include "support/cage_builder.h"

namespace {

// A straight prism on an equilateral triangle, its nine edges straight
// two-knot curves: two flat triangular ends and three flat sides. At each
// corner an end meets two sides whose normals, 120 degrees apart, add up
// to one unit outwards, so the corner's normal lies halfway between the
// end's normal and that outward direction.
TEST(SurfaceMeshCornerNormals, ATrianglesCollapsedCornerCountsOnceAmongTheSurfacesThere)
{
    CSpatchObj prism;
    const float h = std::sqrt(3.0f);
    const float ends[2] = {0.0f, 2.0f};
    PatchVertex* v[2][3];
    for (int e = 0; e < 2; ++e) {
        v[e][0] = prism.addVertex(-1, -h / 3, ends[e]);
        v[e][1] = prism.addVertex(1, -h / 3, ends[e]);
        v[e][2] = prism.addVertex(0, 2 * h / 3, ends[e]);
    }
    for (int e = 0; e < 2; ++e)
        for (int i = 0; i < 3; ++i)
            cage::curve(prism, {v[e][i], v[e][(i + 1) % 3]});
    for (int i = 0; i < 3; ++i)
        cage::curve(prism, {v[0][i], v[1][i]});
    prism.updateTangents();
    prism.surfacesDirty = 1;
    prism.prepareForReading();
    ASSERT_EQ(prism.surfaces.size(), 5u);
    int triangles = 0;
    for (const auto& s : prism.surfaces)
        triangles += s->sides == 3 ? 1 : 0;
    ASSERT_EQ(triangles, 2);

    for (const int steps : {2, 4, 8}) {
        SCOPED_TRACE(steps);
        const SurfaceMesh mesh = buildSurfaceMesh(prism, steps);
        int corners = 0;
        for (size_t k = 0; k < mesh.vertexCount(); ++k) {
            // File coordinates: ten times the model's, z negated.
            const float x = mesh.positions[3 * k] / 10, y = mesh.positions[3 * k + 1] / 10,
                        z = -mesh.positions[3 * k + 2] / 10;
            for (int e = 0; e < 2; ++e)
                for (int i = 0; i < 3; ++i) {
                    const PatchVertex& c = *v[e][i];
                    if (std::fabs(x - c.x) > 1e-4f || std::fabs(y - c.y) > 1e-4f || std::fabs(z - c.z) > 1e-4f)
                        continue;
                    ++corners;
                    SCOPED_TRACE("corner " + std::to_string(i) + " of end " + std::to_string(e));
                    // Outwards: the end's normal, and away from the axis in the end's plane.
                    const float along = e == 0 ? 1.0f : -1.0f;  // model z -> file -z
                    const float radial = std::sqrt(c.x * c.x + c.y * c.y);
                    const float* n = &mesh.normals[3 * k];
                    EXPECT_NEAR(n[2] * along, std::sqrt(0.5f), 0.02f);
                    EXPECT_NEAR((n[0] * c.x + n[1] * c.y) / radial, std::sqrt(0.5f), 0.02f);
                }
        }
        EXPECT_EQ(corners, 6);
    }
}

}  // namespace
