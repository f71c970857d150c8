// The shape library of Model > Insert: every file reads as a version-1
// cage, yields the surfaces its shape should have, and the round shapes
// are round when shaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "geometry/bezier_patch_eval.h"
#include "io/spatch/spatch_reader.h"
#include "model/spatch_obj.h"

namespace {

struct ShapeCase {
    const char* file;
    int vertices;
    int curves;
    int surfaces;
    int triangles;  // the rest are quads
};

class ShapeFiles : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeFiles, ReadsAsOneCageWithItsSurfaces)
{
    const ShapeCase& shape = GetParam();
    const std::string path = std::string(QUON_DATA_DIR) + "/Clip Shapes/" + shape.file;
    SpatchReadResult read;
    std::string error;
    ASSERT_TRUE(readSpatchPath(path, 1, read, error)) << error;
    ASSERT_EQ(read.layers.size(), 1u);
    CSpatchObj& cage = *read.layers[0];
    EXPECT_EQ(int(cage.vertices.size()), shape.vertices);
    EXPECT_EQ(int(cage.curves.size()), shape.curves);
    cage.updateTangents();
    cage.rebuildSurfaces();
    EXPECT_EQ(int(cage.surfaces.size()), shape.surfaces);
    int triangles = 0;
    for (const auto& surface : cage.surfaces)
        triangles += surface->sides == 3;
    EXPECT_EQ(triangles, shape.triangles);

    // A scene file reader refuses the shape files' version.
    SpatchReadResult asScene;
    EXPECT_FALSE(readSpatchPath(path, 2, asScene, error));
}

INSTANTIATE_TEST_SUITE_P(Library, ShapeFiles,
                         // A triangle has a collapsed corner, which renders as a dark
                         // speck: only the sphere's poles and the cone's tip have them.
                         ::testing::Values(ShapeCase{"cube", 8, 12, 6, 0}, ShapeCase{"sphere", 22, 7, 24, 8},
                                           ShapeCase{"cylinder", 34, 16, 32, 0}, ShapeCase{"cone", 26, 13, 28, 8},
                                           ShapeCase{"circle (4 pts)", 4, 1, 0, 0},
                                           ShapeCase{"circle (8 pts)", 8, 1, 0, 0},
                                           ShapeCase{"grid", 25, 10, 16, 0}, ShapeCase{"square", 4, 4, 1, 0}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             std::string name;
                             for (const char* c = info.param.file; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// The round shapes as they look when shaded: every surface, sampled as
// the viewport and the exporters sample it, lies on the ideal shape and
// leans its normal little from the ideal one, and where two surfaces meet
// they meet without a crease (a petal round a pole, a fold along a
// profile). Flat caps (every net point at y = +-1) are held to the plane.
struct IdealShape {
    const char* file;
    // Distance of p from the ideal curved surface, and its unit normal there.
    std::function<float(const Vector3& p, Vector3& normal)> ideal;
    float maxDistance;
    float maxNormalDegrees;
    float maxCreaseDegrees;
    // Within this distance of (0, 1, 0) normals are not compared: a cone's
    // tip has none.
    float tipRadius;
};

struct SurfaceSample {
    Vector3 position;
    Vector3 normal;
};

float degreesBetween(const Vector3& a, const Vector3& b)
{
    // Either side of a surface may face out.
    const float cosine = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z);
    return float(std::acos(std::min(cosine, 1.0f)) * 180.0 / M_PI);
}

class RoundShapes : public ::testing::TestWithParam<IdealShape> {};

TEST_P(RoundShapes, AreTheirShapeWithoutCreases)
{
    const IdealShape& shape = GetParam();
    SpatchReadResult read;
    std::string error;
    ASSERT_TRUE(readSpatchPath(std::string(QUON_DATA_DIR) + "/Clip Shapes/" + shape.file, 1, read, error))
        << error;
    CSpatchObj& cage = *read.layers[0];
    cage.updateTangents();
    cage.rebuildSurfaces();
    ASSERT_FALSE(cage.surfaces.empty());

    constexpr int kSteps = 12;
    float worstDistance = 0, worstNormal = 0;
    std::vector<SurfaceSample> borders;
    for (const auto& surface : cage.surfaces) {
        const BezierNet net = cage.buildBezierNet(*surface);
        bool flat = true;
        for (int k = 0; k < 16; ++k)
            flat = flat && std::fabs(std::fabs(net.point(k).y) - 1.0f) < 1e-6f;
        for (int i = 0; i <= kSteps; ++i)
            for (int j = 0; j <= kSteps; ++j) {
                float p[3], n[3];
                evaluateBezierPatch(net.p, float(i) / kSteps, float(j) / kSteps, p, n);
                const SurfaceSample sample{Vector3(p[0], p[1], p[2]), Vector3(n[0], n[1], n[2])};
                Vector3 ideal(0, 1, 0);
                worstDistance = std::max(worstDistance, flat ? std::fabs(std::fabs(p[1]) - 1.0f)
                                                             : shape.ideal(sample.position, ideal));
                if ((sample.position - Vector3(0, 1, 0)).length() < shape.tipRadius)
                    continue;
                worstNormal = std::max(worstNormal, degreesBetween(sample.normal, ideal));
                // Rims at y = +-1 are meant to be sharp.
                const bool onBorder = i == 0 || j == 0 || i == kSteps || j == kSteps;
                if (onBorder && std::fabs(p[1]) < 0.999f)
                    borders.push_back(sample);
            }
    }
    float worstCrease = 0;
    for (size_t a = 0; a < borders.size(); ++a)
        for (size_t b = a + 1; b < borders.size(); ++b)
            if ((borders[a].position - borders[b].position).length() < 1e-4f)
                worstCrease = std::max(worstCrease, degreesBetween(borders[a].normal, borders[b].normal));
    EXPECT_LT(worstDistance, shape.maxDistance);
    EXPECT_LT(worstNormal, shape.maxNormalDegrees);
    EXPECT_LT(worstCrease, shape.maxCreaseDegrees);
}

INSTANTIATE_TEST_SUITE_P(
    Library, RoundShapes,
    ::testing::Values(IdealShape{"sphere",
                                 [](const Vector3& p, Vector3& normal) {
                                     normal = p * (1.0f / p.length());
                                     return std::fabs(p.length() - 1.0f);
                                 },
                                 0.015f, 10.0f, 3.0f, 0.0f},
                      IdealShape{"cylinder",
                                 [](const Vector3& p, Vector3& normal) {
                                     const float r = std::hypot(p.x, p.z);
                                     normal = Vector3(p.x / r, 0, p.z / r);
                                     return std::fabs(r - 1.0f);
                                 },
                                 0.002f, 1.0f, 1.0f, 0.0f},
                      // Radius (1 - y) / 2 from the tip at y = 1 to the base at y = -1.
                      IdealShape{"cone",
                                 [](const Vector3& p, Vector3& normal) {
                                     const float r = std::max(std::hypot(p.x, p.z), 1e-6f);
                                     normal = Vector3(p.x / r, 0.5f, p.z / r) * (1.0f / std::sqrt(1.25f));
                                     return std::fabs(r - (1.0f - p.y) / 2) / std::sqrt(1.25f);
                                 },
                                 0.01f, 10.0f, 3.0f, 0.12f}),
    [](const ::testing::TestParamInfo<IdealShape>& info) { return std::string(info.param.file); });

// The poles lie inside closed great circles, so their handles run level:
// the sphere is round there, not pointed.
TEST(ShapeFiles, SpherePolesAreRound)
{
    SpatchReadResult read;
    std::string error;
    ASSERT_TRUE(readSpatchPath(std::string(QUON_DATA_DIR) + "/Clip Shapes/sphere", 1, read, error)) << error;
    CSpatchObj& cage = *read.layers[0];
    cage.updateTangents();
    int poles = 0;
    for (const auto& curve : cage.curves)
        for (const auto& knot : curve->knots)
            if (std::fabs(std::fabs(knot->vertex->y) - 1.0f) < 1e-6f) {
                ++poles;
                for (const Vector3& h : knot->handles)
                    EXPECT_FLOAT_EQ(h.y, knot->vertex->y);
            }
    EXPECT_GT(poles, 0);
}

}  // namespace
