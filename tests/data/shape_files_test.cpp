// The shape library of Model > Insert: every file reads as a version-1
// cage and yields the surfaces its shape should have.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "io/spatch/spatch_reader.h"
#include "model/spatch_obj.h"

namespace {

struct ShapeCase {
    const char* file;
    int vertices;
    int curves;
    int surfaces;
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

    // A scene file reader refuses the shape files' version.
    SpatchReadResult asScene;
    EXPECT_FALSE(readSpatchPath(path, 2, asScene, error));
}

INSTANTIATE_TEST_SUITE_P(Library, ShapeFiles,
                         ::testing::Values(ShapeCase{"cube", 8, 12, 6}, ShapeCase{"sphere", 26, 11, 32},
                                           ShapeCase{"cylinder", 18, 10, 24}, ShapeCase{"cone", 18, 10, 24},
                                           ShapeCase{"circle (4 pts)", 4, 1, 0},
                                           ShapeCase{"circle (8 pts)", 8, 1, 0}, ShapeCase{"grid", 25, 10, 16},
                                           ShapeCase{"square", 4, 4, 1}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             std::string name;
                             for (const char* c = info.param.file; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// A sphere whose vertices all lie on the unit sphere, and smooth rings
// whose handles bulge outwards (the weights make the rings round).
TEST(ShapeFiles, SphereVerticesLieOnTheUnitSphere)
{
    SpatchReadResult read;
    std::string error;
    ASSERT_TRUE(readSpatchPath(std::string(QUON_DATA_DIR) + "/Clip Shapes/sphere", 1, read, error)) << error;
    CSpatchObj& cage = *read.layers[0];
    for (const auto& v : cage.vertices)
        EXPECT_NEAR(v->length(), 1.0f, 1e-5f);
    cage.updateTangents();
    const CurveKnot& knot = *cage.curves[1]->knots[0];  // equator ring
    EXPECT_GT(knot.handles[1].length(), 1.0f);
}

}  // namespace
