// The cached evaluation of Bezier nets that the viewport draws.
#include <gtest/gtest.h>

#include "view/surface_mesh_cache.h"

namespace {

// A flat net over [0, 3] x [0, 3] in x and y: point (i, j) at (i, j, 0),
// with one raised middle point to make it a real bicubic.
std::vector<float> flatNet(float lift = 0.0f)
{
    std::vector<float> net;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            net.push_back(float(i));
            net.push_back(float(j));
            net.push_back((i == 1 && j == 1) ? lift : 0.0f);
        }
    return net;
}

const float* vertex(const SurfaceMeshCache& c, uint32_t k) { return &c.positions()[3 * k]; }

TEST(SurfaceMeshCache, EvaluatesBothSidesOnTheEvaluatorGrid)
{
    SurfaceMeshCache cache;
    EXPECT_TRUE(cache.update(flatNet(), 4));
    EXPECT_EQ(cache.surfaceCount(), 1);
    // 4 x 4 cells of two triangles, twice.
    EXPECT_EQ(cache.triangleCount(), 64);
    ASSERT_EQ(cache.positions().size(), 2u * 25 * 3);
    // Grid point (i, j) of the first evaluation at u = i/4, v = j/4; a flat,
    // evenly spaced net maps it to (3 u, 3 v).
    const float* p = vertex(cache, 5 * 2 + 3);  // j = 2, i = 3
    EXPECT_FLOAT_EQ(p[0], 2.25f);
    EXPECT_FLOAT_EQ(p[1], 1.5f);
    // The mirrored evaluation reverses v: its (i, j) is the first one's (i, 4 - j).
    const float* q = vertex(cache, 25 + 5 * 1 + 3);
    EXPECT_FLOAT_EQ(q[0], 2.25f);
    EXPECT_FLOAT_EQ(q[1], 3.0f - 0.75f);

    // Normals dP/du x dP/dv: +z for the net as built, -z mirrored.
    EXPECT_FLOAT_EQ(cache.normals()[2], 1.0f);
    EXPECT_FLOAT_EQ(cache.normals()[3 * 25 + 2], -1.0f);

    // The first triangle runs (0,0), (0,1), (1,0) like the evaluator's strip:
    // clockwise seen from the side its normal points to.
    const auto& idx = cache.indices();
    const float* a = vertex(cache, idx[0]);
    const float* b = vertex(cache, idx[1]);
    const float* c = vertex(cache, idx[2]);
    const float cross = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
    EXPECT_LT(cross, 0.0f);  // clockwise, with the normal at +z
    const float* a2 = vertex(cache, idx[96]);  // first triangle of the mirrored half
    const float* b2 = vertex(cache, idx[97]);
    const float* c2 = vertex(cache, idx[98]);
    EXPECT_GT((b2[0] - a2[0]) * (c2[1] - a2[1]) - (b2[1] - a2[1]) * (c2[0] - a2[0]), 0.0f);
}

TEST(SurfaceMeshCache, RebuildsOnlyWhenNetsOrStepsChange)
{
    SurfaceMeshCache cache;
    std::vector<float> nets = flatNet();
    EXPECT_TRUE(cache.update(nets, 4));
    EXPECT_FALSE(cache.update(nets, 4));
    EXPECT_TRUE(cache.update(nets, 3));
    EXPECT_EQ(cache.triangleCount(), 36);
    nets[5] += 0.5f;
    EXPECT_TRUE(cache.update(nets, 3));
    const std::vector<float> two = [] {
        std::vector<float> n = flatNet();
        const std::vector<float> more = flatNet(1.0f);
        n.insert(n.end(), more.begin(), more.end());
        return n;
    }();
    EXPECT_TRUE(cache.update(two, 3));
    EXPECT_EQ(cache.surfaceCount(), 2);
    EXPECT_TRUE(cache.update({}, 3));
    EXPECT_EQ(cache.triangleCount(), 0);
}

}  // namespace
