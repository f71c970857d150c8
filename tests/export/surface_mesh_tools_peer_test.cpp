// The surface mesh files read by the tools people check them with, each
// skipped when it is not installed: the Khronos glTF validator finds no
// error or warning in any glb, admesh finds no facet normal to fix, no
// facet to turn and no open edge on a closed shape in any STL, and MeshLab
// (through pymeshlab) reads every Collada file with all its faces.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>

#include "export/surface_mesh.h"

#include "export/mesh_peer_shapes.h"
#include "support/scratch_folder.h"

namespace {

using namespace meshpeer;

// Runs a command, its standard output caught; -1 when it did not end normally.
int run(const std::string& command, std::string& out)
{
    out.clear();
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"), ::pclose);
    if (!pipe)
        return -1;
    std::array<char, 4096> chunk{};
    size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe.get())) > 0)
        out.append(chunk.data(), got);
    const int status = ::pclose(pipe.release());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SurfaceMeshTools : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SurfaceMeshTools, TheGltfValidatorFindsNoErrorAndNoWarning)
{
    const std::string validator = std::string(QUON_PEERS_DIR) + "/node_modules/gltf-validator";
    if (::access("/usr/bin/node", X_OK) != 0 || ::access(validator.c_str(), R_OK) != 0)
        GTEST_SKIP() << "node or gltf-validator (scripts/setup.sh installs it) is missing";
    CQuonDoc doc(DocumentMode::Batch, ".");
    addShape(doc, GetParam());
    fixtures::ScratchFolder dir("meshvalidator");
    const std::string path = written(doc, SurfaceMeshFormat::Glb, dir.path);
    const std::string script = dir.path + "/validate.js";
    writeWholeFile(
        script,
        "const v = require(process.argv[2]);\n"
        "const bytes = new Uint8Array(require('fs').readFileSync(process.argv[3]));\n"
        "v.validateBytes(bytes).then(r => {\n"
        "  console.log(r.issues.numErrors + ' ' + r.issues.numWarnings);\n"
        "  for (const m of r.issues.messages) if (m.severity < 2) console.log(m.code, m.pointer, m.message);\n"
        "}, e => { console.log('failed ' + e); process.exit(1); });\n");
    std::string out;
    ASSERT_EQ(run("/usr/bin/node '" + script + "' '" + validator + "' '" + path + "'", out), 0) << out;
    EXPECT_EQ(out.substr(0, out.find('\n')), "0 0") << out;
}

TEST_P(SurfaceMeshTools, AdmeshFindsNothingToFix)
{
    if (::access("/usr/bin/admesh", X_OK) != 0)
        GTEST_SKIP() << "admesh is not installed";
    const ShapeCase& c = GetParam();
    CQuonDoc doc(DocumentMode::Batch, ".");
    addShape(doc, c);
    fixtures::ScratchFolder dir("meshadmesh");
    const std::string path = written(doc, SurfaceMeshFormat::Stl, dir.path);
    std::string out;
    // Exact edge matching and the normal checks only: without options
    // admesh also fills the holes of an open surface and then counts the
    // facets it made.
    ASSERT_EQ(run("/usr/bin/admesh --exact --normal-directions --normal-values '" + path + "'", out), 0) << out;
    // admesh's checks before any repair: exact edge matches only.
    const auto figure = [&out](const std::string& label) {
        const size_t at = out.find(label);
        return at == std::string::npos ? -1L : std::stol(out.substr(out.find(':', at) + 1));
    };
    EXPECT_EQ(figure("Normals fixed"), 0) << out;
    EXPECT_EQ(figure("Facets reversed"), 0) << out;
    EXPECT_EQ(figure("Backwards edges"), 0) << out;
    EXPECT_EQ(figure("Degenerate facets"), 0) << out;
    if (c.closed) {
        EXPECT_EQ(figure("Edges fixed"), 0) << out;
        EXPECT_EQ(figure("Total disconnected facets"), 0) << out;
    }
}

TEST_P(SurfaceMeshTools, MeshlabReadsTheColladaFile)
{
    std::string out;
    if (run("/usr/bin/python3 -c 'import pymeshlab'", out) != 0)
        GTEST_SKIP() << "pymeshlab (MeshLab for scripts) is not installed";
    CQuonDoc doc(DocumentMode::Batch, ".");
    addShape(doc, GetParam());
    fixtures::ScratchFolder dir("meshlab");
    const std::string path = written(doc, SurfaceMeshFormat::Collada, dir.path);
    ASSERT_EQ(run("/usr/bin/python3 -c \"import pymeshlab; s = pymeshlab.MeshSet(); s.load_new_mesh('" + path +
                      "'); print(sum(s.mesh(i).face_number() for i in range(s.number_meshes())))\"",
                  out),
              0)
        << out;
    size_t faces = 0;
    prepareSurfaceMeshes(doc);
    for (const auto& object : doc.objects)
        faces += buildSurfaceMesh(*object, kSteps).triangleCount();
    EXPECT_EQ(out.substr(0, out.find('\n')), std::to_string(faces)) << out;
}

INSTANTIATE_TEST_SUITE_P(Shapes, SurfaceMeshTools, ::testing::ValuesIn(meshPeerShapes()), meshPeerShapeName);

}  // namespace
