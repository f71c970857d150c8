// The surface mesh files read by the tools people check them with, each
// skipped when it is not installed: the Khronos glTF validator finds no
// error or warning in any glb, lib3mf reads every 3MF back with its
// objects' names and colours, and admesh finds no facet normal to fix, no
// facet to turn and no open edge on a closed shape in any STL.
#include <gtest/gtest.h>

#include <Model/COM/NMR_DLLInterfaces.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <ostream>

#include "export/export_file.h"
#include "export/mesh_names.h"
#include "export/surface_mesh.h"
#include "export/surface_mesh_export.h"
#include "io/spatch/spatch_reader.h"
#include "support/cage_builder.h"
#include "support/scratch_folder.h"

namespace {

constexpr int kSteps = 5;

struct ShapeCase {
    const char* shape;  // of the shape library; "" for the two boxes below
    bool closed;
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << (*c.shape ? c.shape : "two boxes");
}

// The shape as the only object, named and coloured, or two boxes, one of
// them with a name no format can hold as it is.
void addShape(CQuonDoc& doc, const ShapeCase& c)
{
    if (!*c.shape) {
        CSpatchObj& plain = cage::addObject(doc, "box", 30, 160, 90);
        cage::addBox(plain, 0.0f);
        plain.updateTangents();
        CSpatchObj& odd = cage::addObject(doc, std::string("odd\x1b") + '\0' + "<&\"'>", 250, 20, 200);
        cage::addBox(odd, 2.0f);
        odd.updateTangents();
        return;
    }
    SpatchReadResult read;
    std::string error;
    ASSERT_TRUE(readSpatchPath(std::string(QUON_DATA_DIR) + "/Clip Shapes/" + c.shape, 1, read, error)) << error;
    std::unique_ptr<CSpatchObj> shape = std::move(read.layers[0]);
    shape->name = c.shape;
    shape->colour = packColour(200, 120, 40);
    shape->updateTangents();
    shape->surfacesDirty = 1;
    doc.objects.push_back(std::move(shape));
}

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

std::string written(CQuonDoc& doc, SurfaceMeshFormat format, const std::string& folder)
{
    const std::string path = folder + "/shape." + surfaceMeshFormatInfo(format).extension;
    std::string message, note;
    EXPECT_TRUE(exportSurfaceMeshFile(path, doc, format, kSteps, message, note)) << message;
    return path;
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

TEST_P(SurfaceMeshTools, Lib3mfReadsTheObjectsBackWithTheirNamesAndColours)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    addShape(doc, GetParam());
    fixtures::ScratchFolder dir("mesh3mf");
    const std::string path = written(doc, SurfaceMeshFormat::ThreeMf, dir.path);
    using namespace NMR;
    PLib3MFModel* model = nullptr;
    ASSERT_EQ(lib3mf_createmodel(&model), LIB3MF_OK);
    const auto release = [](PLib3MFBase* p) { lib3mf_release(p); };
    std::unique_ptr<PLib3MFBase, decltype(release)> modelHeld(model, release);
    PLib3MFModelReader* reader = nullptr;
    ASSERT_EQ(lib3mf_model_queryreader(model, "3mf", &reader), LIB3MF_OK);
    std::unique_ptr<PLib3MFBase, decltype(release)> readerHeld(reader, release);
    ASSERT_EQ(lib3mf_reader_readfromfileutf8(reader, path.c_str()), LIB3MF_OK);

    PLib3MFModelResourceIterator* objects = nullptr;
    ASSERT_EQ(lib3mf_model_getmeshobjects(model, &objects), LIB3MF_OK);
    std::unique_ptr<PLib3MFBase, decltype(release)> objectsHeld(objects, release);
    prepareSurfaceMeshes(doc);
    size_t k = 0;
    BOOL more = false;
    while (lib3mf_resourceiterator_movenext(objects, &more) == LIB3MF_OK && more) {
        ASSERT_LT(k, doc.objects.size());
        const CSpatchObj& expected = *doc.objects[k++];
        PLib3MFModelResource* object = nullptr;
        ASSERT_EQ(lib3mf_resourceiterator_getcurrent(objects, &object), LIB3MF_OK);
        std::unique_ptr<PLib3MFBase, decltype(release)> objectHeld(object, release);
        char name[256] = {};
        ULONG needed = 0;
        ASSERT_EQ(lib3mf_object_getnameutf8(object, name, sizeof name, &needed), LIB3MF_OK);
        EXPECT_EQ(std::string(name), printableName(expected.name));

        SurfaceMeshOptions options;
        options.steps = kSteps;
        options.normals = false;
        const SurfaceMesh mesh = buildSurfaceMesh(expected, options);
        DWORD vertices = 0, triangles = 0;
        lib3mf_meshobject_getvertexcount(object, &vertices);
        lib3mf_meshobject_gettrianglecount(object, &triangles);
        EXPECT_EQ(vertices, mesh.vertexCount());
        EXPECT_EQ(triangles, mesh.triangleCount());

        PLib3MFDefaultPropertyHandler* properties = nullptr;
        ASSERT_EQ(lib3mf_object_createdefaultpropertyhandler(object, &properties), LIB3MF_OK);
        std::unique_ptr<PLib3MFBase, decltype(release)> propertiesHeld(properties, release);
        DWORD group = 0, index = 0;
        ASSERT_EQ(lib3mf_defaultpropertyhandler_getbasematerial(properties, &group, &index), LIB3MF_OK);
        PLib3MFModelBaseMaterial* materials = nullptr;
        ASSERT_EQ(lib3mf_model_getbasematerialbyid(model, group, &materials), LIB3MF_OK);
        std::unique_ptr<PLib3MFBase, decltype(release)> materialsHeld(materials, release);
        BYTE r = 0, g = 0, b = 0, a = 0;
        ASSERT_EQ(lib3mf_basematerial_getdisplaycolor(materials, index, &r, &g, &b, &a), LIB3MF_OK);
        EXPECT_EQ(packColour(r, g, b), uint32_t(expected.colour)) << name;
        EXPECT_EQ(a, 255) << name;
    }
    EXPECT_EQ(k, doc.objects.size());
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

INSTANTIATE_TEST_SUITE_P(Shapes, SurfaceMeshTools,
                         ::testing::Values(ShapeCase{"sphere", true}, ShapeCase{"cube", true},
                                           ShapeCase{"cone", true}, ShapeCase{"cylinder", true},
                                           ShapeCase{"grid", false}, ShapeCase{"square", false},
                                           ShapeCase{"", true}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             return std::string(*info.param.shape ? info.param.shape : "two_boxes");
                         });

}  // namespace
