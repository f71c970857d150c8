// File > Export > Surface Mesh: which objects go in, and what happens when
// there is nothing to write.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "export/export_file.h"
#include "export/surface_mesh.h"
#include "export/surface_mesh_export.h"
#include "export/surface_mesh_writers.h"
#include "support/cage_builder.h"
#include "support/mesh_checks.h"
#include "support/scratch_folder.h"

using namespace cage;

namespace {

// Adds a unit square in the plane z = 0 with its first corner at x0, so that several can stand
// side by side. The third argument keeps this overload apart from the two-argument helper in cage.
// The returned reference lets a test set the colour or the "Export" box in the same statement.
CSpatchObj& addSquareObject(CQuonDoc& doc, const std::string& name, float x0)
{
    CSpatchObj& o = addObject(doc, name);
    buildSquare(o, x0, 0, 0, 1);
    return o;
}

// A curve with no loop: an object without surfaces.
CSpatchObj& addOpenCurveObject(CQuonDoc& doc, const std::string& name)
{
    CSpatchObj& o = addObject(doc, name);
    curve(o, {o.addVertex(0, 0, 0), o.addVertex(1, 0, 0), o.addVertex(1, 1, 0)});
    o.updateTangents();
    return o;
}

TEST(SurfaceMeshExport, NothingToWriteLeavesTheOldFileAndSaysWhy)
{
    fixtures::ScratchFolder dir("meshexport");
    const std::string path = dir.path + "/out.glb";
    writeWholeFile(path, "old");
    // One way of having nothing to write: build fills a fresh document, and what labels the
    // failures.
    struct Case {
        const char* what;
        std::function<void(CQuonDoc&)> build;
    };
    const Case cases[] = {
        {"an empty scene", [](CQuonDoc&) {}},
        {"only an open curve", [](CQuonDoc& doc) { addOpenCurveObject(doc, "curve"); }},
        {"a square whose Export box is clear",
         [](CQuonDoc& doc) { addSquareObject(doc, "square", 0).exportEnabled = 0; }},
    };
    // All cases aim at the same path, so the "old" text must outlive every refusal. The count of
    // hidden entries shows that no hidden working file stays behind in the folder either.
    for (const Case& c : cases) {
        CQuonDoc doc(DocumentMode::Batch, ".");
        c.build(doc);
        std::string message, note;
        EXPECT_FALSE(exportSurfaceMeshFile(path, doc, SurfaceMeshFormat::Glb, 4, message, note)) << c.what;
        EXPECT_NE(message.find("no surface to export"), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(readWholeFile(path), "old") << c.what;
        EXPECT_EQ(hiddenEntryCount(dir.path), 0) << c.what;
    }
}

TEST(SurfaceMeshExport, ObjectsWithoutSurfacesAreLeftOutAndNamed)
{
    fixtures::ScratchFolder dir("meshexport");
    CQuonDoc doc(DocumentMode::Batch, ".");
    addOpenCurveObject(doc, "wire");
    addSquareObject(doc, "plate", 0);
    addOpenCurveObject(doc, "hook");
    std::string message, note;
    ASSERT_TRUE(exportSurfaceMeshFile(dir.path + "/out.stl", doc, SurfaceMeshFormat::Stl, 3, message, note))
        << message;
    // The left-out objects are named in scene order, although "plate" stands between them. The
    // export still succeeds, so they appear in the note and not in the error message.
    EXPECT_NE(note.find("\"wire\", \"hook\""), std::string::npos) << note;
    // Binary STL: 80 header bytes, a count, 50 bytes per triangle.
    const std::string bytes = readWholeFile(dir.path + "/out.stl");
    // With 3 steps the square is cut into 3 x 3 cells of two triangles each: 18 triangles, so 84 +
    // 900 = 984 bytes. Any triangle from the two curves would add another 50.
    EXPECT_EQ(bytes.size(), 84u + 50u * 2u * 3u * 3u);
}

// The export numbers what it reads itself: vertex numbers left over from
// before a change do not split the welded mesh.
TEST(SurfaceMeshExport, NumbersTheVerticesItWelds)
{
    fixtures::ScratchFolder dir("meshexport");
    CQuonDoc doc(DocumentMode::Batch, ".");
    CSpatchObj& box = addObject(doc, "box");
    addBox(box, 0.0f);
    box.updateTangents();
    // Brings the surfaces up to date before the numbers are spoilt, so the export finds them
    // current and cannot count on a rebuild to number the vertices again.
    box.prepareForReading();
    for (auto& v : box.vertices)
        v->index = 0;  // stale, as after an edit that left the surfaces standing
    std::string message, note;
    ASSERT_TRUE(exportSurfaceMeshFile(dir.path + "/box.ply", doc, SurfaceMeshFormat::Ply, 2, message, note))
        << message;
    // Built from the same box after the export, so it welds by the numbers the export left in the
    // vertices. A closed mesh shows that they were set afresh.
    const SurfaceMesh mesh = buildSurfaceMesh(box, 2);
    EXPECT_TRUE(meshcheck::summariseEdges(mesh.indices).closed());
}

TEST(SurfaceMeshExport, RefusesASurfaceBeyondFloatRangeAndATargetThatIsAFolder)
{
    fixtures::ScratchFolder dir("meshexport");
    CQuonDoc doc(DocumentMode::Batch, ".");
    CSpatchObj& far = addSquareObject(doc, "far", 0);
    std::string message, note;
    // The document is still good at this point, so only the target can cause the refusal: the path
    // is the folder itself.
    EXPECT_FALSE(exportSurfaceMeshFile(dir.path, doc, SurfaceMeshFormat::Ply, 2, message, note));
    EXPECT_NE(message.find("could not be written"), std::string::npos) << message;

    // 3e38 still fits in a float, whose limit is about 3.4e38, so the vertex itself is finite; the
    // overflow comes only when the export scales it to 3e39.
    far.vertexAt(2)->x = 3e38f;  // ten times that is no float
    far.updateTangents();
    // Emptied so that the text of the first refusal cannot be taken for that of the second, which
    // must name the object.
    message.clear();
    EXPECT_FALSE(exportSurfaceMeshFile(dir.path + "/far.ply", doc, SurfaceMeshFormat::Ply, 2, message, note));
    EXPECT_NE(message.find("\"far\""), std::string::npos) << message;
    // A file that cannot be opened for reading was not created: the refusal leaves no partial
    // output under the target name.
    EXPECT_FALSE(std::ifstream(dir.path + "/far.ply").good());
}

// An export that needs more memory than there is stops before it builds
// anything, naming both figures, and keeps the old file; the surfaces it
// counts are found first, even where the cage was just edited.
TEST(SurfaceMeshExport, TooLittleMemoryIsRefusedBeforeAnythingIsWritten)
{
    fixtures::ScratchFolder dir("meshmemory");
    const std::string path = dir.path + "/box.glb";
    writeWholeFile(path, "old");
    CQuonDoc doc(DocumentMode::Batch, ".");
    CSpatchObj& box = addObject(doc, "box");
    addBox(box, 0.0f);
    box.updateTangents();
    box.surfacesDirty = 1;  // no surfaces yet
    SurfaceMeshExportOptions options;
    options.steps = 20;
    const uint64_t estimate = [&] {
        CQuonDoc probe(DocumentMode::Batch, ".");
        CSpatchObj& copy = addObject(probe, "box");
        addBox(copy, 0.0f);
        copy.updateTangents();
        prepareSurfaceMeshes(probe);
        return surfaceMeshMemoryEstimate(probe, SurfaceMeshFormat::Glb, 20);
    }();
    ASSERT_GT(estimate, 6u * 21 * 21 * 24);  // six patches' points, with normals

    options.memoryAvailable = estimate - 1;
    std::string message, note;
    EXPECT_FALSE(exportSurfaceMeshFile(path, doc, SurfaceMeshFormat::Glb, options, message, note));
    EXPECT_NE(message.find("needs about"), std::string::npos) << message;
    EXPECT_NE(message.find("is available"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_EQ(readWholeFile(path), "old");
    EXPECT_EQ(hiddenEntryCount(dir.path), 0);

    options.memoryAvailable = estimate;
    EXPECT_TRUE(exportSurfaceMeshFile(path, doc, SurfaceMeshFormat::Glb, options, message, note)) << message;
    EXPECT_EQ(readWholeFile(path).rfind("glTF", 0), 0u);
}

// The export gives back the pages of the meshes' arrays as it writes them
// (only arrays of whole huge pages do so): the file must still hold every
// byte that the writer puts out from meshes that keep theirs.
TEST(SurfaceMeshExport, AMeshThatGivesBackItsPagesAsItIsWrittenIsWrittenWhole)
{
    fixtures::ScratchFolder dir("meshpages");
    CQuonDoc doc(DocumentMode::Batch, ".");
    CSpatchObj& grid = addObject(doc, "grid");
    buildGrid(grid, 60, 60, 0, 0, 0, 1.0f);
    for (size_t k = 0; k < grid.vertices.size(); ++k)
        grid.vertices[k]->z = 0.25f * float((k * 7) % 5);
    grid.updateTangents();
    constexpr int kSteps = 12;  // 3481 patches of 169 points: arrays of 6 to 12 MB
    const struct {
        SurfaceMeshFormat format;
        SurfaceMeshWriter write;
    } cases[] = {{SurfaceMeshFormat::Glb, writeGlb},
                 {SurfaceMeshFormat::Stl, writeStl},
                 {SurfaceMeshFormat::Ply, writePly}};
    for (const auto& [format, write] : cases) {
        const SurfaceMeshFormatInfo& info = surfaceMeshFormatInfo(format);
        const std::string path = dir.path + "/grid." + info.extension;
        std::string message, note;
        SurfaceMeshExportOptions given;
        given.steps = kSteps;
        ASSERT_TRUE(exportSurfaceMeshFile(path, doc, format, given, message, note)) << message;

        SurfaceMeshOptions options;
        options.steps = kSteps;
        options.creaseAngle = given.creaseAngle;
        options.normals = info.normals;
        std::vector<SurfaceMesh> meshes;
        meshes.push_back(buildSurfaceMesh(grid, options));
        ASSERT_GT(meshes[0].indices.size() * sizeof(uint32_t), size_t(8) << 20) << info.name;
        std::string expected, error;
        MeshByteOut out([&expected](std::string_view bytes) {
            expected += bytes;
            return true;
        });
        ASSERT_TRUE(write(out, meshes, info.up, error)) << error;
        ASSERT_TRUE(out.flush());
        EXPECT_TRUE(readWholeFile(path) == expected) << info.name;
    }
}

}  // namespace
