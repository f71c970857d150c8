// The tessellated surface of an object: welded into a closed mesh where
// the cage is closed, one way round everywhere, out where there is an
// inside, and on the same points the viewport draws.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

#include "export/surface_mesh.h"
#include "geometry/bezier_patch_eval.h"
#include "io/spatch/spatch_reader.h"
#include "support/cage_builder.h"
#include "support/mesh_checks.h"

namespace {

// Builds surface meshes from library shapes and small hand-made cages, then checks how they are
// welded, which way they face and where their points lie. A cage goes through a fixed path: its
// vertices are set, updateTangents runs, prepared brings the object up to date, and only then does
// buildSurfaceMesh read it. The checks work on the flat position, normal and index arrays of the
// result, through at and dot. A shape that cannot be read records a failure and comes back as an
// empty object, so the calling test goes on without touching a missing layer.
std::unique_ptr<CSpatchObj> readShape(const std::string& name)
{
    SpatchReadResult read;
    std::string error;
    EXPECT_TRUE(readSpatchPath(std::string(QUON_DATA_DIR) + "/Clip Shapes/" + name, 1, read, error)) << error;
    if (read.layers.empty())
        return std::make_unique<CSpatchObj>();
    std::unique_ptr<CSpatchObj> shape = std::move(read.layers[0]);
    shape->updateTangents();
    shape->surfacesDirty = 1;
    return shape;
}

// Hands back the same object as a const reference, so that the preparation can sit inside the call
// to buildSurfaceMesh. Nothing is copied, and the object has to outlive the use of the reference.
const CSpatchObj& prepared(CSpatchObj& object)
{
    object.prepareForReading();
    return object;
}

const float* at(const MeshArray<float>& v, size_t i)
{
    return &v[3 * i];
}

// The second operand is double, so each product and the sum are taken in double although the mesh
// stores floats.
double dot(const float* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// One shape at one fineness. The closed flag decides both what the edge check expects and whether
// the signed volume is tested.
struct ShapeCase {
    const char* shape;
    int steps;
    bool closed;
    int euler;  // vertices - edges + triangles: 2 for a closed ball, 1 for a disc
};

// googletest finds this through the namespace of ShapeCase, so the two have to stay in the same
// one.
void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.shape << " at " << c.steps << " steps";
}

class SurfaceMeshShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SurfaceMeshShapes, IsWeldedOrientedAndOutward)
{
    const ShapeCase& c = GetParam();
    auto shape = readShape(c.shape);
    const SurfaceMesh mesh = buildSurfaceMesh(prepared(*shape), c.steps);
    // Stops here on an empty mesh, since the loops over vertices and triangles below would pass
    // without checking anything.
    ASSERT_GT(mesh.triangleCount(), 0u);

    const meshcheck::EdgeSummary edges = meshcheck::summariseEdges(mesh.indices);
    EXPECT_EQ(edges.degenerate, 0u);
    EXPECT_TRUE(edges.oriented()) << edges.sameWay << " edges run the same way in both their triangles";
    EXPECT_EQ(edges.closed(), c.closed)
        << edges.boundary << " edges on one triangle, " << edges.overused << " on three or more";
    // The counts are unsigned, so they are made signed before subtracting. A sheet of 7 by 7
    // cells, each cut into two triangles, has 64 vertices, 161 edges and 98 triangles: 64 - 161 +
    // 98 = 1.
    EXPECT_EQ(long(mesh.vertexCount()) - long(edges.edges) + long(mesh.triangleCount()), c.euler);
    // An open sheet encloses nothing, so the sign of its volume says nothing about its direction.
    if (c.closed) {
        EXPECT_GT(meshcheck::signedVolume(mesh.positions, mesh.indices), 0.0);
    }

    // Unit normals on the side the triangles face.
    for (size_t v = 0; v < mesh.vertexCount(); ++v) {
        const float* n = at(mesh.normals, v);
        EXPECT_NEAR(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1.0, 1e-5) << "vertex " << v;
    }
    for (size_t t = 0; t < mesh.triangleCount(); ++t) {
        const uint32_t* i = &mesh.indices[3 * t];
        const float *a = at(mesh.positions, i[0]), *b = at(mesh.positions, i[1]), *cc = at(mesh.positions, i[2]);
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double w[3] = {cc[0] - a[0], cc[1] - a[1], cc[2] - a[2]};
        // The cross product of two sides, left unnormalised because only the sign of the dot
        // product counts. A triangle without area gives zero here and fails the strict comparison
        // too.
        const double face[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(dot(at(mesh.normals, i[k]), face), 0.0) << "triangle " << t << " corner " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Library, SurfaceMeshShapes,
                         ::testing::Values(ShapeCase{"sphere", 1, true, 2}, ShapeCase{"sphere", 3, true, 2},
                                           ShapeCase{"sphere", 8, true, 2}, ShapeCase{"cube", 5, true, 2},
                                           ShapeCase{"cone", 3, true, 2}, ShapeCase{"cylinder", 4, true, 2},
                                           ShapeCase{"grid", 3, false, 1}, ShapeCase{"square", 7, false, 1}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             // Test names may hold only letters, digits and underscores, so other
                             // characters are dropped. The step count keeps the three spheres
                             // apart, as in sphere_steps1 and sphere_steps8.
                             std::string name;
                             for (const char* c = info.param.shape; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name + "_steps" + std::to_string(info.param.steps);
                         });

// The sphere as read, and mirrored, which turns every surface as built
// inside out: the normals point away from the centre either way.
TEST(SurfaceMesh, SphereNormalsPointOutEvenWhenTheCageIsMirrored)
{
    for (const bool mirrored : {false, true}) {
        auto sphere = readShape("sphere");
        if (mirrored) {
            for (auto& v : sphere->vertices)
                v->x = -v->x;
            // The tangents follow from the vertex positions, so they are worked out again after
            // the mirroring and before the mesh is built.
            sphere->updateTangents();
        }
        const SurfaceMesh mesh = buildSurfaceMesh(prepared(*sphere), 6);
        ASSERT_GT(mesh.vertexCount(), 0u);
        for (size_t v = 0; v < mesh.vertexCount(); ++v) {
            const float* p = at(mesh.positions, v);
            const double out[3] = {p[0], p[1], p[2]};
            // With the centre at the origin, a position is also its own outward direction, and r
            // is its length. Dividing by r leaves the cosine between it and the unit normal; 0.9
            // allows about 26 degrees, while a normal turned inward would come out negative.
            const double r = std::sqrt(dot(p, out));
            EXPECT_GT(dot(at(mesh.normals, v), out) / r, 0.9) << (mirrored ? "mirrored, " : "") << "vertex " << v;
        }
    }
}

// Every vertex is a point of the viewport's evaluation of some net, moved
// into file coordinates: 10 times the model's, z negated.
TEST(SurfaceMesh, VerticesAreTheViewportsSurfacePointsInFileCoordinates)
{
    CSpatchObj obj;
    cage::buildGrid(obj, 3, 2, -1.0f, 0.5f, 1.5f, 0.75f);
    obj.vertexAt(1)->z = 2.5f;  // bend the surface
    obj.updateTangents();
    const int steps = 4;
    const SurfaceMesh mesh = buildSurfaceMesh(prepared(obj), steps);
    ASSERT_EQ(obj.surfaces.size(), 2u);
    // Two quads sharing one side of steps + 1 points.
    EXPECT_EQ(mesh.vertexCount(), size_t(2 * (steps + 1) * (steps + 1) - (steps + 1)));

    // The search runs from evaluated points to mesh vertices, so it alone would not notice surplus
    // vertices. Marking each one that is found lets the last loop catch those. Points on the
    // shared side mark the same vertex twice, which does no harm.
    std::vector<bool> matched(mesh.vertexCount(), false);
    for (const auto& surface : obj.surfaces) {
        const BezierNet net = obj.buildBezierNet(*surface);
        for (int j = 0; j <= steps; ++j)
            for (int i = 0; i <= steps; ++i) {
                float p[3], n[3];
                evaluateBezierPatch(net.p, float(i) / steps, float(j) / steps, p, n);
                const float want[3] = {10 * p[0], 10 * p[1], -10 * p[2]};
                size_t best = 0;
                double bestDistance = 1e30;
                for (size_t v = 0; v < mesh.vertexCount(); ++v) {
                    const float* q = at(mesh.positions, v);
                    const double d = std::hypot(q[0] - want[0], q[1] - want[1], q[2] - want[2]);
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = v;
                    }
                }
                EXPECT_LT(bestDistance, 1e-4) << "u " << i << " v " << j;
                matched[best] = true;
            }
    }
    for (size_t v = 0; v < matched.size(); ++v)
        EXPECT_TRUE(matched[v]) << "vertex " << v << " is no point of the surface";
}

TEST(SurfaceMesh, NameColourAndAnEmptyMeshWithoutSurfaces)
{
    auto circle = readShape("circle (8 pts)");
    circle->name = "ring";
    circle->colour = packColour(10, 20, 30);
    // An object that yields no triangles still passes on its name and colour.
    const SurfaceMesh mesh = buildSurfaceMesh(prepared(*circle), 4);
    EXPECT_EQ(mesh.name, "ring");
    EXPECT_EQ(mesh.colour, packColour(10, 20, 30));
    EXPECT_EQ(mesh.vertexCount(), 0u);
    EXPECT_EQ(mesh.triangleCount(), 0u);
}

// Two boxes in one object, the second mirrored so that its surfaces as
// built face the other way from the first's: each shell is turned on its
// own, and every normal points away from its own box's centre.
TEST(SurfaceMesh, EachShellIsTurnedOutOnItsOwn)
{
    CSpatchObj obj;
    cage::addBox(obj, 2.0f);
    // Only the vertices of the second box are returned here, so the first keeps its place.
    // Negating x puts the second on the other side of x = 0.
    for (PatchVertex* v : cage::addBox(obj, 0.0f))
        v->x = -v->x;
    obj.updateTangents();
    const SurfaceMesh mesh = buildSurfaceMesh(prepared(obj), 3);
    const meshcheck::EdgeSummary edges = meshcheck::summariseEdges(mesh.indices);
    EXPECT_TRUE(edges.closed());
    EXPECT_TRUE(edges.oriented());
    ASSERT_GT(mesh.vertexCount(), 0u);
    for (size_t v = 0; v < mesh.vertexCount(); ++v) {
        const float* p = at(mesh.positions, v);
        // In the model the centres are (2.5, 0.5, 0.5) and (-0.5, 0.5, 0.5), which become (25, 5,
        // -5) and (-5, 5, -5) in the file. The sign of x tells the boxes apart; a vertex at
        // exactly x = 0 belongs to the mirrored one, and the strict comparison puts it there.
        const double centre[3] = {p[0] > 0 ? 25.0 : -5.0, 5.0, -5.0};
        const double out[3] = {p[0] - centre[0], p[1] - centre[1], p[2] - centre[2]};
        EXPECT_GT(dot(at(mesh.normals, v), out), 0.0) << "vertex " << v;
    }
}

// A cage of many surfaces is evaluated a batch at a time on several
// threads: each surface still gets its own grid, so the mesh is the one
// welded grid, every triangle small and facing the way its normals do.
TEST(SurfaceMesh, AManySurfacedCageWeldsIntoOneGrid)
{
    CSpatchObj grid;
    const int side = 24;  // 23 x 23 = 529 surfaces, more than one batch
    cage::buildGrid(grid, side, side, 0, 0, 0, 1.0f);
    for (int k = 0; k < side * side; ++k)
        grid.vertexAt(k)->z = 0.3f * float((k * 7) % 5);
    grid.updateTangents();
    const int steps = 3;
    const SurfaceMesh mesh = buildSurfaceMesh(prepared(grid), steps);
    ASSERT_EQ(grid.surfaces.size(), size_t((side - 1) * (side - 1)));
    const size_t across = size_t((side - 1) * steps + 1);
    EXPECT_EQ(mesh.vertexCount(), across * across);
    const meshcheck::EdgeSummary edges = meshcheck::summariseEdges(mesh.indices);
    EXPECT_TRUE(edges.oriented());
    EXPECT_EQ(long(mesh.vertexCount()) - long(edges.edges) + long(mesh.triangleCount()), 1);
    for (size_t t = 0; t < mesh.triangleCount(); ++t) {
        const uint32_t* i = &mesh.indices[3 * t];
        for (int k = 0; k < 3; ++k) {
            const float *a = at(mesh.positions, i[k]), *b = at(mesh.positions, i[(k + 1) % 3]);
            // A cell is 10 / steps across in the file; the bumps add a little.
            EXPECT_LT(std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), 10.0) << "triangle " << t;
        }
    }
}

// Bumpy enough that the creases split many points, with peaks at some
// knots and two grids apart (two groups), and more surfaces than the
// builder takes in one chunk.
void addRidgedGrid(CSpatchObj& object, int side, float x0)
{
    const size_t first = object.vertices.size();
    cage::buildGrid(object, side, side, x0, 0, 0, 1.0f);
    for (int k = 0; k < side * side; ++k) {
        PatchVertex* v = object.vertexAt(int(first) + k);
        v->z = (k % 7 == 3 ? 1.5f : 0.0f) + ((k * 13) % 17 == 0 ? -2.0f : 0.0f);
        if (k % 29 == 0)
            for (const auto& link : v->links)
                link.knot->peak = 1;
    }
}

bool sameBits(const MeshArray<float>& a, const MeshArray<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// The surfaces are evaluated and finished on threads, the borders welded
// in order: the mesh must come out bit for bit the same for any number of
// threads, creases, peaks, triangles and turned shells included.
TEST(SurfaceMesh, IsTheSameBitForBitWhateverTheNumberOfThreads)
{
    struct Case {
        const char* what;
        std::unique_ptr<CSpatchObj> object;
    };
    std::vector<Case> cases;
    for (const char* shape : {"sphere", "cone", "cube"})
        cases.push_back({shape, readShape(shape)});
    auto ridged = std::make_unique<CSpatchObj>();
    addRidgedGrid(*ridged, 40, 0);   // 1521 surfaces: three chunks
    addRidgedGrid(*ridged, 25, 60);  // and a second group of 576
    ridged->updateTangents();
    ridged->surfacesDirty = 1;
    cases.push_back({"two ridged grids", std::move(ridged)});

    for (Case& c : cases) {
        size_t unsplit = 0;
        for (const double angle : {180.0, 30.0}) {
            SurfaceMeshOptions options;
            options.steps = 4;
            options.creaseAngle = angle;
            options.threads = 1;
            const SurfaceMesh alone = buildSurfaceMesh(prepared(*c.object), options);
            ASSERT_FALSE(alone.indices.empty()) << c.what;
            if (angle == 180) {
                unsplit = alone.vertexCount();
            } else if (std::string(c.what) != "sphere") {  // the others split at creases
                EXPECT_GT(alone.vertexCount(), unsplit) << c.what;
            }
            for (const int threads : {2, 3, 8}) {
                options.threads = threads;
                const SurfaceMesh mesh = buildSurfaceMesh(*c.object, options);
                EXPECT_TRUE(sameBits(mesh.positions, alone.positions)) << c.what << ", " << threads << " threads";
                EXPECT_TRUE(sameBits(mesh.normals, alone.normals)) << c.what << ", " << threads << " threads";
                EXPECT_EQ(mesh.indices, alone.indices) << c.what << ", " << threads << " threads";
            }
        }
    }
}

}  // namespace
