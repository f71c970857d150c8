// The cached evaluation of Bezier nets that the viewport draws.
#include <gtest/gtest.h>

#include <algorithm>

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

const float* vertex(const SurfaceMeshCache& c, uint32_t k)
{
    return &c.positions()[3 * k];
}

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
    EXPECT_LT(cross, 0.0f);                    // clockwise, with the normal at +z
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

// Three different nets side by side.
std::vector<float> threeNets()
{
    std::vector<float> nets;
    for (int k = 0; k < 3; ++k) {
        std::vector<float> one = flatNet(0.5f * float(k));
        for (size_t i = 0; i < one.size(); i += 3)
            one[i] += 4.0f * float(k);
        nets.insert(nets.end(), one.begin(), one.end());
    }
    return nets;
}

void expectMeshesEqual(const PatchMesh& got, const PatchMesh& want, float tolerance)
{
    ASSERT_EQ(got.positions.size(), want.positions.size());
    ASSERT_EQ(got.indices, want.indices);
    for (size_t i = 0; i < want.positions.size(); ++i) {
        ASSERT_NEAR(got.positions[i], want.positions[i], tolerance) << "position float " << i;
        ASSERT_NEAR(got.normals[i], want.normals[i], tolerance) << "normal float " << i;
    }
}

PatchMesh freshMesh(const std::vector<float>& nets, int steps)
{
    PatchMesh mesh;
    SurfaceMeshCache::appendBothSides(nets, steps, mesh);
    return mesh;
}

// After each kind of change the cache holds what a fresh evaluation of the
// new nets gives, and says how many nets it evaluated or merely shifted.
TEST(SurfaceMeshCache, UpdatesOnlyTheNetsThatChanged)
{
    const struct {
        const char* change;
        void (*apply)(std::vector<float>&);
        int evaluated, shifted;
    } cases[] = {
        {"one point of the middle net raised", [](std::vector<float>& n) { n[48 + 3 * 5 + 2] += 0.7f; }, 1, 0},
        {"the last net moved as a whole",
         [](std::vector<float>& n) {
             for (size_t i = 96; i < 144; i += 3) {
                 n[i] += 1.25f;
                 n[i + 2] -= 0.5f;
             }
         },
         0, 1},
        {"every net moved as a whole",
         [](std::vector<float>& n) {
             for (size_t i = 0; i < n.size(); ++i)
                 n[i] += 0.375f * float(i % 3 + 1);
         },
         0, 3},
        {"the first net moved and bent",
         [](std::vector<float>& n) {
             for (size_t i = 0; i < 48; ++i)
                 n[i] += 0.5f;
             n[20] += 0.1f;
         },
         1, 0},
        {"nothing", [](std::vector<float>&) {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        SurfaceMeshCache cache;
        std::vector<float> nets = threeNets();
        cache.update(nets, 4);
        c.apply(nets);
        EXPECT_EQ(cache.update(nets, 4), c.evaluated + c.shifted > 0);
        EXPECT_EQ(cache.lastUpdate().evaluated, c.evaluated);
        EXPECT_EQ(cache.lastUpdate().shifted, c.shifted);
        expectMeshesEqual(cache.mesh(), freshMesh(nets, 4), 1e-5f);
    }
}

// A copy of the mesh (as the window keeps in OpenGL buffers), refreshed
// only where the cache says nets changed since the last copy, stays equal
// to the mesh: through edits, several updates between two copies, a step
// change and a change in the number of nets.
TEST(SurfaceMeshCache, NamesTheNetsChangedSinceTheLastCopy)
{
    SurfaceMeshCache cache;
    std::vector<float> copy;
    int copiedNets = 0;
    auto refreshCopy = [&] {
        const size_t perNet = 3 * cache.verticesPerNet();
        if (cache.everythingChangedSinceCopy()) {
            copy = cache.positions();
            copiedNets += cache.surfaceCount();
        } else {
            const std::vector<uint8_t>& changed = cache.netsChangedSinceCopy();
            for (size_t net = 0; net < changed.size(); ++net)
                if (changed[net]) {
                    std::copy_n(cache.positions().begin() + ptrdiff_t(net * perNet), perNet,
                                copy.begin() + ptrdiff_t(net * perNet));
                    ++copiedNets;
                }
        }
        cache.markCopied();
    };
    std::vector<float> nets = threeNets();
    cache.update(nets, 4);
    refreshCopy();
    EXPECT_EQ(copiedNets, 3);

    const struct {
        const char* change;
        int steps;
        void (*apply)(std::vector<float>&);
        bool updateTwice;  // once more, unchanged, before the copy
        int netsCopied;
    } cases[] = {
        {"a point of the middle net", 4, [](std::vector<float>& n) { n[48 + 7] += 0.3f; }, false, 1},
        {"the last net moved, then the first bent", 4,
         [](std::vector<float>& n) {
             for (size_t i = 96; i < 144; i += 3)
                 n[i] += 0.5f;
             n[4] -= 0.2f;
         },
         true, 2},
        {"nothing", 4, [](std::vector<float>&) {}, false, 0},
        {"fewer steps", 3, [](std::vector<float>&) {}, false, 3},
        {"a net less", 3, [](std::vector<float>& n) { n.resize(96); }, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        copiedNets = 0;
        c.apply(nets);
        cache.update(nets, c.steps);
        if (c.updateTwice)
            cache.update(nets, c.steps);
        refreshCopy();
        EXPECT_EQ(copiedNets, c.netsCopied);
        EXPECT_EQ(copy, cache.positions());
    }
}

// A long drag of the whole object shifts each patch at most kMaxShifts
// times before evaluating it afresh, spread over the steps, so rounding
// never piles up and no single step evaluates everything.
TEST(SurfaceMeshCache, LongWholeObjectDragEvaluatesAfreshInTurns)
{
    constexpr int kNets = 64;
    std::vector<float> start;
    for (int k = 0; k < kNets; ++k) {
        const std::vector<float> one = flatNet(0.1f * float(k % 7));
        start.insert(start.end(), one.begin(), one.end());
    }
    SurfaceMeshCache cache;
    cache.update(start, 3);
    int evaluated = 0, mostInOneStep = 0;
    std::vector<float> nets = start;
    for (int step = 1; step <= 3 * SurfaceMeshCache::kMaxShifts; ++step) {
        const float dx = 0.013f * float(step);  // from the start, as the drag computes it
        for (size_t i = 0; i < nets.size(); i += 3)
            nets[i] = start[i] + dx;
        cache.update(nets, 3);
        EXPECT_EQ(cache.lastUpdate().evaluated + cache.lastUpdate().shifted, kNets);
        evaluated += cache.lastUpdate().evaluated;
        mostInOneStep = std::max(mostInOneStep, cache.lastUpdate().evaluated);
    }
    EXPECT_GE(evaluated, 2 * kNets);
    EXPECT_LE(mostInOneStep, kNets / SurfaceMeshCache::kMaxShifts + 1);
    expectMeshesEqual(cache.mesh(), freshMesh(nets, 3), 1e-5f);
}

}  // namespace
