// What the surface mesh files hold, read back byte by byte: the up axis and
// handedness of each format, creases split and smooth points kept whole,
// linear glTF colours, two-sided open surfaces, Collada inputs at their own
// offsets, and names that cannot break the file around them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "export/export_file.h"
#include "export/surface_mesh.h"
#include "export/surface_mesh_export.h"
#include "export/surface_mesh_writers.h"
#include "io/spatch/spatch_reader.h"
#include "support/cage_builder.h"
#include "support/mesh_checks.h"
#include "support/scratch_folder.h"

namespace {

// A box three times as tall (model y) as it is wide, so the up axis shows.
CSpatchObj& addTallBox(CQuonDoc& doc, const std::string& name)
{
    CSpatchObj& box = cage::addObject(doc, name);
    for (PatchVertex* v : cage::addBox(box, 0.0f))
        v->y *= 3.0f;
    box.updateTangents();
    box.surfacesDirty = 1;
    return box;
}

std::string exported(CQuonDoc& doc, SurfaceMeshFormat format, const SurfaceMeshExportOptions& options)
{
    fixtures::ScratchFolder dir("meshwriters");
    const std::string path = dir.path + "/out." + surfaceMeshFormatInfo(format).extension;
    std::string message, note;
    EXPECT_TRUE(exportSurfaceMeshFile(path, doc, format, options, message, note)) << message;
    return readWholeFile(path);
}

template <typename T>
T at(const std::string& bytes, size_t offset)
{
    T value{};
    if (offset + sizeof(T) <= bytes.size())
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

struct ReadMesh {
    std::vector<float> positions;
    std::vector<uint32_t> indices;
};

// The first mesh of a glb: its accessors 0 (positions) and 2 (indices)
// lie first in the binary chunk, as our writer puts them.
std::string glbJson(const std::string& bytes)
{
    return bytes.substr(20, at<uint32_t>(bytes, 12));
}

size_t jsonNumberAfter(const std::string& json, const std::string& key, size_t from = 0)
{
    const size_t k = json.find(key, from);
    return k == std::string::npos ? 0 : size_t(std::stoull(json.substr(k + key.size())));
}

ReadMesh readGlb(const std::string& bytes)
{
    const std::string json = glbJson(bytes);
    const size_t bin = 20 + json.size() + 8;
    const size_t vertices = jsonNumberAfter(json, "\"count\":");
    const size_t indexAccessor = json.find("\"componentType\":5125");
    const size_t indexCount = jsonNumberAfter(json, "\"count\":", indexAccessor);
    ReadMesh mesh;
    for (size_t k = 0; k < 3 * vertices; ++k)
        mesh.positions.push_back(at<float>(bytes, bin + 4 * k));
    const size_t indicesAt = bin + 24 * vertices;  // after positions and normals
    for (size_t k = 0; k < indexCount; ++k)
        mesh.indices.push_back(at<uint32_t>(bytes, indicesAt + 4 * k));
    return mesh;
}

ReadMesh readStl(const std::string& bytes, std::vector<float>* facetNormals = nullptr)
{
    ReadMesh mesh;
    const uint32_t triangles = at<uint32_t>(bytes, 80);
    for (uint32_t t = 0; t < triangles; ++t) {
        const size_t facet = 84 + 50 * size_t(t);
        for (int k = 0; k < 3; ++k)
            if (facetNormals)
                facetNormals->push_back(at<float>(bytes, facet + 4 * size_t(k)));
        for (int k = 0; k < 9; ++k)
            mesh.positions.push_back(at<float>(bytes, facet + 12 + 4 * size_t(k)));
        for (uint32_t k = 0; k < 3; ++k)
            mesh.indices.push_back(3 * t + k);
    }
    return mesh;
}

ReadMesh readPly(const std::string& bytes)
{
    const size_t body = bytes.find("end_header\n") + 11;
    const std::string head = bytes.substr(0, body);
    const size_t vertices = jsonNumberAfter(head, "element vertex ");
    const size_t faces = jsonNumberAfter(head, "element face ");
    ReadMesh mesh;
    for (size_t v = 0; v < vertices; ++v)
        for (size_t k = 0; k < 3; ++k)
            mesh.positions.push_back(at<float>(bytes, body + 27 * v + 4 * k));
    const size_t faceAt = body + 27 * vertices;
    for (size_t f = 0; f < faces; ++f) {
        EXPECT_EQ(bytes[faceAt + 13 * f], '\3');
        for (size_t k = 0; k < 3; ++k)
            mesh.indices.push_back(at<uint32_t>(bytes, faceAt + 13 * f + 1 + 4 * k));
    }
    return mesh;
}

void extent(const ReadMesh& mesh, float out[3])
{
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    for (size_t k = 0; k < mesh.positions.size(); ++k) {
        lo[k % 3] = std::min(lo[k % 3], mesh.positions[k]);
        hi[k % 3] = std::max(hi[k % 3], mesh.positions[k]);
    }
    for (int a = 0; a < 3; ++a)
        out[a] = hi[a] - lo[a];
}

struct UpCase {
    SurfaceMeshFormat format;
    bool upGiven;
    MeshUp up;
    int tallAxis;  // 1: y, 2: z
};

void PrintTo(const UpCase& c, std::ostream* os)
{
    *os << surfaceMeshFormatInfo(c.format).name << (c.upGiven ? (c.up == MeshUp::Y ? " --up y" : " --up z") : "");
}

class SurfaceMeshUpAxis : public ::testing::TestWithParam<UpCase> {};

// The tall box stands along the format's up axis (or the one asked for),
// and its triangles still enclose a positive volume: the turn to z up is
// a rotation, not a mirror, and keeps the faces pointing out.
TEST_P(SurfaceMeshUpAxis, TheModelsUpIsTheFilesUpAndTheBoxStaysOutward)
{
    const UpCase& c = GetParam();
    CQuonDoc doc(DocumentMode::Batch, ".");
    addTallBox(doc, "tower");
    SurfaceMeshExportOptions options;
    options.steps = 2;
    options.upGiven = c.upGiven;
    options.up = c.up;
    const std::string bytes = exported(doc, c.format, options);
    const ReadMesh mesh = c.format == SurfaceMeshFormat::Glb   ? readGlb(bytes)
                          : c.format == SurfaceMeshFormat::Stl ? readStl(bytes)
                                                               : readPly(bytes);
    ASSERT_FALSE(mesh.indices.empty());
    float size[3];
    extent(mesh, size);
    for (int a = 0; a < 3; ++a)
        EXPECT_NEAR(size[a], a == c.tallAxis ? 30.0f : 10.0f, 1e-3) << "axis " << a;
    EXPECT_NEAR(meshcheck::signedVolume(mesh.positions, mesh.indices), 3000.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Formats, SurfaceMeshUpAxis,
                         ::testing::Values(UpCase{SurfaceMeshFormat::Glb, false, MeshUp::Y, 1},
                                           UpCase{SurfaceMeshFormat::Glb, true, MeshUp::Z, 2},
                                           UpCase{SurfaceMeshFormat::Stl, false, MeshUp::Y, 2},
                                           UpCase{SurfaceMeshFormat::Stl, true, MeshUp::Y, 1},
                                           UpCase{SurfaceMeshFormat::Ply, false, MeshUp::Y, 2},
                                           UpCase{SurfaceMeshFormat::Ply, true, MeshUp::Z, 2}),
                         [](const ::testing::TestParamInfo<UpCase>& info) {
                             return std::string(surfaceMeshFormatInfo(info.param.format).name) +
                                    (info.param.upGiven ? (info.param.up == MeshUp::Y ? "_up_y" : "_up_z")
                                                        : "_own_up");
                         });

// STL facet normals are the facets' own: unit, square to the facet and on
// the side its corners turn counter-clockwise about.
TEST(SurfaceMeshWriters, StlFacetNormalsAreTheFacetsOwn)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    addTallBox(doc, "tower");
    SurfaceMeshExportOptions options;
    options.steps = 3;
    std::vector<float> normals;
    const ReadMesh mesh = readStl(exported(doc, SurfaceMeshFormat::Stl, options), &normals);
    ASSERT_FALSE(normals.empty());
    for (size_t t = 0; t < normals.size() / 3; ++t) {
        const float* a = &mesh.positions[9 * t];
        const double u[3] = {a[3] - a[0], a[4] - a[1], a[5] - a[2]},
                     w[3] = {a[6] - a[0], a[7] - a[1], a[8] - a[2]};
        double face[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        const double length = std::sqrt(face[0] * face[0] + face[1] * face[1] + face[2] * face[2]);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(normals[3 * t + size_t(k)], face[k] / length, 1e-5) << "facet " << t;
    }
}

// Vertices that share one position, and how many normals point different ways there.
std::map<std::tuple<float, float, float>, int> vertexesPerPoint(const SurfaceMesh& mesh)
{
    std::map<std::tuple<float, float, float>, int> count;
    for (size_t v = 0; v < mesh.vertexCount(); ++v)
        ++count[{mesh.positions[3 * v], mesh.positions[3 * v + 1], mesh.positions[3 * v + 2]}];
    return count;
}

TEST(SurfaceMeshCreases, TheBoxSplitsAtItsEdgesAndCornersTheSphereNowhere)
{
    struct Case {
        const char* what;
        bool box;
        double crease;
        int mostPerPoint;  // vertices at one point: 3 at a box corner, 2 along an edge
    };
    const Case cases[] = {
        {"box at 30 degrees", true, 30, 3},     {"box at 89 degrees", true, 89, 3},
        {"box at 91 degrees", true, 91, 1},     {"box kept smooth", true, 180, 1},
        {"sphere at 30 degrees", false, 30, 1},
    };
    for (const Case& c : cases) {
        CQuonDoc doc(DocumentMode::Batch, ".");
        CSpatchObj& object = c.box ? addTallBox(doc, "box") : cage::addObject(doc, "ball");
        if (!c.box) {
            // The library's sphere: eight smooth surfaces.
            SpatchReadResult read;
            std::string error;
            ASSERT_TRUE(readSpatchPath(std::string(QUON_DATA_DIR) + "/Clip Shapes/sphere", 1, read, error));
            doc.objects.back() = std::move(read.layers[0]);
            doc.objects.back()->updateTangents();
            doc.objects.back()->surfacesDirty = 1;
        }
        CSpatchObj& shape = *doc.objects.back();
        (void)object;
        shape.prepareForReading();
        SurfaceMeshOptions options;
        options.steps = 4;
        options.creaseAngle = c.crease;
        const SurfaceMesh mesh = buildSurfaceMesh(shape, options);
        const auto perPoint = vertexesPerPoint(mesh);
        int most = 0, corners = 0;
        for (const auto& [point, n] : perPoint) {
            most = std::max(most, n);
            corners += n == 3;
        }
        EXPECT_EQ(most, c.mostPerPoint) << c.what;
        if (c.mostPerPoint == 3) {
            EXPECT_EQ(corners, 8) << c.what;
        }
        // The copies at a point face the ways of their own surfaces.
        for (size_t v = 0; v < mesh.vertexCount(); ++v) {
            const float* n = &mesh.normals[3 * v];
            EXPECT_NEAR(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1.0, 1e-5) << c.what;
            if (c.box && c.crease < 90) {
                EXPECT_NEAR(std::max({std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2])}), 1.0, 1e-4)
                    << c.what << ": vertex " << v << " has a smeared normal";
            }
        }
    }
}

// Two flat squares side by side: nothing to split, unless a knot at their
// shared corner is a peak, which splits there whatever the angle.
TEST(SurfaceMeshCreases, APeakSplitsEvenWhereTheSurfacesAreFlat)
{
    for (const bool peak : {false, true}) {
        CSpatchObj grid;
        cage::buildGrid(grid, 3, 2, 0, 0, 0, 1);
        if (peak)
            for (const auto& link : grid.vertexAt(1)->links)
                link.knot->peak = 1;
        grid.updateTangents();
        grid.prepareForReading();
        SurfaceMeshOptions options;
        options.steps = 2;
        options.creaseAngle = 30;
        const SurfaceMesh mesh = buildSurfaceMesh(grid, options);
        const auto perPoint = vertexesPerPoint(mesh);
        const auto shared = perPoint.find({10.0f, 0.0f, -0.0f});
        ASSERT_NE(shared, perPoint.end());
        EXPECT_EQ(shared->second, peak ? 2 : 1) << (peak ? "peak" : "smooth");
    }
}

TEST(SurfaceMeshWriters, GltfColoursAreLinear)
{
    const struct {
        unsigned srgb;
        float linear;
    } cases[] = {{0, 0.0f}, {10, 0.0030353f}, {128, 0.2158605f}, {188, 0.5028865f}, {255, 1.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(linearFromSrgb(c.srgb), c.linear, 1e-6) << c.srgb;
}

// A closed box and an open square in one glb: only the square's material
// is two-sided, the colours are linear, and no extension is claimed.
TEST(SurfaceMeshWriters, GlbMaterialsAreTwoSidedOnlyForOpenSurfaces)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    addTallBox(doc, "box").colour = packColour(255, 128, 0);
    cage::addSquareObject(doc, "plate").colour = packColour(0, 0, 255);
    const std::string json = glbJson(exported(doc, SurfaceMeshFormat::Glb, {}));
    const size_t box = json.find("{\"name\":\"box-colour\"");
    const size_t plate = json.find("{\"name\":\"plate-colour\"");
    ASSERT_NE(box, std::string::npos) << json;
    ASSERT_NE(plate, std::string::npos) << json;
    const std::string boxMaterial = json.substr(box, json.find('}', json.find('}', box) + 1) - box + 1);
    const std::string plateMaterial = json.substr(plate, json.find("}", json.find("}", plate) + 1) - plate + 1);
    EXPECT_EQ(boxMaterial.find("doubleSided"), std::string::npos) << boxMaterial;
    EXPECT_NE(plateMaterial.find("\"doubleSided\":true"), std::string::npos) << plateMaterial;
    EXPECT_NE(boxMaterial.find("\"baseColorFactor\":[1,0.21586"), std::string::npos) << boxMaterial;
    EXPECT_EQ(json.find("extensionsUsed"), std::string::npos);
}

TEST(SurfaceMeshWriters, ColladaInputsHaveOffsetsOfTheirOwnAndOpenSurfacesAreTwoSided)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    cage::addSquareObject(doc, "plate");
    const std::string dae = exported(doc, SurfaceMeshFormat::Collada, {});
    EXPECT_NE(dae.find("<input semantic=\"VERTEX\" source=\"#mesh0-vertices\" offset=\"0\"/>"), std::string::npos);
    EXPECT_NE(dae.find("<input semantic=\"NORMAL\" source=\"#mesh0-normals\" offset=\"1\"/>"), std::string::npos);
    EXPECT_NE(dae.find("<double_sided>1</double_sided>"), std::string::npos);
    EXPECT_NE(dae.find("<up_axis>Y_UP</up_axis>"), std::string::npos);
}

// Names with control characters, NUL among them, and XML's own
// characters: every format holds what it can, and no control byte gets
// into a name's slot.
TEST(SurfaceMeshWriters, NamesWithControlCharactersCannotBreakTheFile)
{
    const std::string hostile = std::string(
                                    "a\x1b"
                                    "b\x0b"
                                    "c\x0c"
                                    "d") +
                                '\0' + "e<&\">";
    struct Case {
        SurfaceMeshFormat format;
        const char* written;  // the name as it must appear
    };
    const Case cases[] = {
        {SurfaceMeshFormat::Glb, "\"a b c d e<&\\\">\""},
        {SurfaceMeshFormat::Collada, "name=\"a b c d e&lt;&amp;&quot;&gt;\""},
        {SurfaceMeshFormat::Ply, "comment object a b c d e<&\">\n"},
        {SurfaceMeshFormat::Stl, "quonPatch surface mesh: a b c d e<&\">"},
    };
    for (const Case& c : cases) {
        CQuonDoc doc(DocumentMode::Batch, ".");
        cage::addSquareObject(doc, hostile);
        const std::string bytes = exported(doc, c.format, {});
        // The part of the file that holds names and text.
        const std::string text = c.format == SurfaceMeshFormat::Glb   ? glbJson(bytes)
                                 : c.format == SurfaceMeshFormat::Stl ? bytes.substr(0, 80)
                                 : c.format == SurfaceMeshFormat::Ply ? bytes.substr(0, bytes.find("end_header"))
                                                                      : bytes;
        const char* name = surfaceMeshFormatInfo(c.format).name;
        EXPECT_NE(text.find(c.written), std::string::npos) << name << ": " << text.substr(0, 400);
        for (const char ch : text)
            EXPECT_TRUE(ch == '\n' || static_cast<unsigned char>(ch) >= 0x20) << name << ": byte " << int(ch);
    }
}

// The same scene writes the same bytes, in every format but Collada,
// whose header carries the time it was written.
TEST(SurfaceMeshWriters, TheSameSceneWritesTheSameBytes)
{
    for (const SurfaceMeshFormatInfo& info : surfaceMeshFormats()) {
        if (info.format == SurfaceMeshFormat::Collada)
            continue;
        CQuonDoc doc(DocumentMode::Batch, ".");
        addTallBox(doc, "box");
        cage::addSquareObject(doc, "plate");
        const std::string first = exported(doc, info.format, {});
        EXPECT_FALSE(first.empty()) << info.name;
        EXPECT_TRUE(exported(doc, info.format, {}) == first) << info.name;
        if (info.format == SurfaceMeshFormat::ThreeMf) {
            // Every zip entry carries one fixed date, never the clock's.
            for (size_t at = first.find("PK\x03\x04"); at != std::string::npos;
                 at = first.find("PK\x03\x04", at + 4)) {
                EXPECT_EQ(::at<uint16_t>(first, at + 10), 0u);
                EXPECT_EQ(::at<uint16_t>(first, at + 12), (1u << 5) | 1u);
            }
        }
    }
}

}  // namespace
