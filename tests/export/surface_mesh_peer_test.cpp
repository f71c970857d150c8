// Every surface mesh format read back by assimp: the sphere's mesh with its
// vertex and triangle counts, closed and one way round, normals out, and
// the object's name and colour where the format keeps them.
#include <gtest/gtest.h>

#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/scene.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "export/export_file.h"
#include "export/surface_mesh.h"
#include "export/surface_mesh_export.h"
#include "io/spatch/spatch_reader.h"
#include "support/cage_builder.h"
#include "support/mesh_checks.h"
#include "support/scratch_folder.h"

namespace {

constexpr int kSteps = 5;

// The sphere of the shape library as the only object of a scene, red.
void addSphere(CQuonDoc& doc)
{
    SpatchReadResult read;
    std::string error;
    ASSERT_TRUE(readSpatchPath(std::string(QUON_DATA_DIR) + "/Clip Shapes/sphere", 1, read, error)) << error;
    std::unique_ptr<CSpatchObj> sphere = std::move(read.layers[0]);
    sphere->name = "ball";
    sphere->colour = packColour(255, 0, 0);
    sphere->updateTangents();
    sphere->surfacesDirty = 1;
    doc.objects.push_back(std::move(sphere));
}

struct FormatCase {
    SurfaceMeshFormat format;
    bool keepsNormals;
    bool keepsName;       // of the mesh
    bool keepsColour;     // as a material
    bool sharesVertices;  // as read: STL repeats the corners of every triangle, and
                          // assimp's Collada reader does so on reading
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << surfaceMeshFormatInfo(c.format).name;
}

class SurfaceMeshPeer : public ::testing::TestWithParam<FormatCase> {};

TEST_P(SurfaceMeshPeer, AssimpReadsTheClosedSphereBack)
{
    const FormatCase& c = GetParam();
    CQuonDoc doc(DocumentMode::Batch, ".");
    addSphere(doc);
    prepareExportedNets(doc);
    const SurfaceMesh expected = buildSurfaceMesh(*doc.objects[0], kSteps);

    fixtures::ScratchFolder dir("meshpeer");
    const std::string path = dir.path + "/ball." + surfaceMeshFormatInfo(c.format).extension;
    std::string message, note;
    ASSERT_TRUE(exportSurfaceMeshFile(path, doc, c.format, kSteps, message, note)) << message;

    Assimp::Importer importer;
    // Collada nodes by their names, not their made-up ids.
    importer.SetPropertyBool(AI_CONFIG_IMPORT_COLLADA_USE_COLLADA_NAMES, true);
    const aiScene* scene = importer.ReadFile(path, 0);
    ASSERT_NE(scene, nullptr) << importer.GetErrorString();
    ASSERT_EQ(scene->mNumMeshes, 1u);
    const aiMesh& mesh = *scene->mMeshes[0];
    ASSERT_EQ(mesh.mNumFaces, expected.triangleCount());

    std::vector<float> positions;
    for (unsigned v = 0; v < mesh.mNumVertices; ++v)
        positions.insert(positions.end(), {mesh.mVertices[v].x, mesh.mVertices[v].y, mesh.mVertices[v].z});
    std::vector<uint32_t> indices;
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
        ASSERT_EQ(mesh.mFaces[f].mNumIndices, 3u);
        indices.insert(indices.end(), mesh.mFaces[f].mIndices, mesh.mFaces[f].mIndices + 3);
    }
    if (c.sharesVertices) {
        EXPECT_EQ(mesh.mNumVertices, expected.vertexCount());
    }
    const std::vector<uint32_t> welded = meshcheck::weldedByPosition(positions, indices);
    const meshcheck::EdgeSummary edges = meshcheck::summariseEdges(welded);
    EXPECT_TRUE(edges.closed()) << edges.boundary << " open edges, " << edges.overused << " overused";
    EXPECT_TRUE(edges.oriented()) << edges.sameWay << " edges run the same way twice";
    EXPECT_EQ(edges.degenerate, 0u);
    EXPECT_GT(meshcheck::signedVolume(positions, indices), 0.0);
    // The sphere of radius 1, ten times larger in the file.
    for (unsigned v = 0; v < mesh.mNumVertices; ++v)
        EXPECT_NEAR(mesh.mVertices[v].Length(), 10.0f, 0.6f) << "vertex " << v;

    if (c.keepsNormals) {
        ASSERT_NE(mesh.mNormals, nullptr);
        for (unsigned v = 0; v < mesh.mNumVertices; ++v)
            EXPECT_GT(mesh.mNormals[v] * mesh.mVertices[v], 0.8f * mesh.mVertices[v].Length()) << "vertex " << v;
    }
    if (c.keepsName) {
        // As the mesh's name, or (Collada, whose reader names meshes by id) the node's.
        EXPECT_TRUE(std::string(mesh.mName.C_Str()) == "ball" || scene->mRootNode->FindNode("ball"));
    }
    if (c.keepsColour) {
        aiColor4D colour;
        ASSERT_EQ(scene->mMaterials[mesh.mMaterialIndex]->Get(AI_MATKEY_COLOR_DIFFUSE, colour), aiReturn_SUCCESS);
        EXPECT_NEAR(colour.r, 1.0f, 1e-3);
        EXPECT_NEAR(colour.g, 0.0f, 1e-3);
        EXPECT_NEAR(colour.b, 0.0f, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, SurfaceMeshPeer,
                         ::testing::Values(FormatCase{SurfaceMeshFormat::Glb, true, true, true, true},
                                           FormatCase{SurfaceMeshFormat::Stl, true, false, false, false},
                                           FormatCase{SurfaceMeshFormat::Ply, true, false, false, true},
                                           FormatCase{SurfaceMeshFormat::ThreeMf, false, false, true, true},
                                           FormatCase{SurfaceMeshFormat::Collada, true, true, true, false}),
                         [](const ::testing::TestParamInfo<FormatCase>& info) {
                             return std::string("f") + surfaceMeshFormatInfo(info.param.format).name;
                         });

// A second program with its own glTF reader, when it is installed: the
// same counts, and every edge between two faces.
TEST(SurfaceMeshPeer, BlenderImportsTheGlb)
{
    const char* blender = "/usr/bin/blender";
    if (::access(blender, X_OK) != 0)
        GTEST_SKIP() << "Blender is not installed";
    CQuonDoc doc(DocumentMode::Batch, ".");
    addSphere(doc);
    fixtures::ScratchFolder dir("meshblender");
    const std::string path = dir.path + "/ball.glb";
    std::string message, note;
    ASSERT_TRUE(exportSurfaceMeshFile(path, doc, SurfaceMeshFormat::Glb, kSteps, message, note)) << message;
    prepareExportedNets(doc);
    const SurfaceMesh expected = buildSurfaceMesh(*doc.objects[0], kSteps);

    // Debian 12's Blender 3.4 reads glTF with an add-on that still names
    // numpy.bool, which its numpy no longer has: the shim gives it back.
    const std::string script =
        "import numpy\n"
        "if not hasattr(numpy, 'bool'): numpy.bool = bool\n"
        "import bpy, bmesh\n"
        "bpy.ops.wm.read_homefile(use_empty=True)\n"
        "bpy.ops.import_scene.gltf(filepath='" +
        path +
        "')\n"
        "m = bpy.data.objects['ball'].data\n"
        "b = bmesh.new()\n"
        "b.from_mesh(m)\n"
        "closed = all(e.is_manifold for e in b.edges)\n"
        "open('" +
        dir.path + "/counts', 'w').write('%d %d %s' % (len(m.vertices), len(m.polygons), closed))\n";
    const pid_t pid = fork();
    if (pid == 0) {
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        ::execl(blender, blender, "-b", "--factory-startup", "--python-expr", script.c_str(), (char*)nullptr);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readWholeFile(dir.path + "/counts"),
              std::to_string(expected.vertexCount()) + " " + std::to_string(expected.triangleCount()) + " True");
}

// Blender's render of the exported box matches its render of its own cube
// within a tolerance: the edges are as sharp as a cube's. The same box
// exported with every point smooth is rendered with rounded edges, and
// the comparison must see that.
TEST(SurfaceMeshPeer, BlenderRendersTheBoxWithSharpEdges)
{
    const char* blender = "/usr/bin/blender";
    if (::access(blender, X_OK) != 0)
        GTEST_SKIP() << "Blender is not installed";
    fixtures::ScratchFolder dir("meshblenderrender");
    const std::string sharp = dir.path + "/sharp.glb", smooth = dir.path + "/smooth.glb";
    for (const auto& [path, crease] : {std::pair{sharp, kDefaultCreaseAngle}, std::pair{smooth, 180.0}}) {
        CQuonDoc doc(DocumentMode::Batch, ".");
        SpatchReadResult read;
        std::string message, note;
        ASSERT_TRUE(readSpatchPath(std::string(QUON_DATA_DIR) + "/Clip Shapes/cube", 1, read, message)) << message;
        read.layers[0]->updateTangents();
        read.layers[0]->surfacesDirty = 1;
        doc.objects.push_back(std::move(read.layers[0]));
        SurfaceMeshExportOptions options;
        options.steps = 8;
        options.creaseAngle = crease;
        ASSERT_TRUE(exportSurfaceMeshFile(path, doc, SurfaceMeshFormat::Glb, options, message, note)) << message;
    }
    const std::string out = dir.path + "/render.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        const int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(file, 1);
        ::dup2(file, 2);
        const std::string script = std::string(QUON_TEST_DATA_DIR) + "/export/peers/blender_box_render.py";
        ::execl(blender, blender, "-b", "--factory-startup", "--python", script.c_str(), "--", dir.path.c_str(),
                sharp.c_str(), smooth.c_str(), (char*)nullptr);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const std::string log = readWholeFile(out);
    if (log.find("No module named 'numpy'") != std::string::npos)
        GTEST_SKIP() << "Blender's glTF importer needs numpy (python3-numpy)";
    const size_t at = log.find("DIFF ");
    ASSERT_NE(at, std::string::npos) << log;
    double sharpDiff = 1, smoothDiff = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + at, "DIFF %lf %lf", &sharpDiff, &smoothDiff), 2) << log;
    EXPECT_LT(sharpDiff, 0.002) << "the exported box does not look like a cube";
    EXPECT_GT(smoothDiff, 0.005) << "the comparison cannot tell rounded edges from sharp ones";
}

}  // namespace
