// lib3mf, the 3MF reference library, reads every 3MF back: one mesh
// object per object, with its name, its mesh's counts and its colour as
// an opaque base material.
#include <gtest/gtest.h>

#include <Model/COM/NMR_DLLInterfaces.h>

#include <memory>

#include "export/mesh_names.h"
#include "export/mesh_peer_shapes.h"
#include "export/surface_mesh.h"
#include "support/scratch_folder.h"

namespace {

using namespace meshpeer;

// Holds no state of its own: each ShapeCase that meshPeerShapes() returns gives one run of the
// test below, named by meshPeerShapeName.
class SurfaceMesh3mf : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SurfaceMesh3mf, Lib3mfReadsTheObjectsBackWithTheirNamesAndColours)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    addShape(doc, GetParam());
    fixtures::ScratchFolder dir("mesh3mf");
    const std::string path = written(doc, SurfaceMeshFormat::ThreeMf, dir.path);
    using namespace NMR;
    PLib3MFModel* model = nullptr;
    ASSERT_EQ(lib3mf_createmodel(&model), LIB3MF_OK);
    const auto release = [](PLib3MFBase* p) { lib3mf_release(p); };
    // Takes over the handle at once, since a failing ASSERT returns from the middle of the test.
    // Destruction runs in reverse order of declaration, so what was obtained through the model is
    // released before the model itself.
    std::unique_ptr<PLib3MFBase, decltype(release)> modelHeld(model, release);
    PLib3MFModelReader* reader = nullptr;
    ASSERT_EQ(lib3mf_model_queryreader(model, "3mf", &reader), LIB3MF_OK);
    std::unique_ptr<PLib3MFBase, decltype(release)> readerHeld(reader, release);
    ASSERT_EQ(lib3mf_reader_readfromfileutf8(reader, path.c_str()), LIB3MF_OK);

    PLib3MFModelResourceIterator* objects = nullptr;
    ASSERT_EQ(lib3mf_model_getmeshobjects(model, &objects), LIB3MF_OK);
    std::unique_ptr<PLib3MFBase, decltype(release)> objectsHeld(objects, release);
    // Has to come before the loop, where buildSurfaceMesh() gets each object as const.
    prepareSurfaceMeshes(doc);
    size_t k = 0;
    BOOL more = false;
    // An error from movenext ends the loop just as the end of the list does; the count after the
    // loop then shows the objects that were not reached.
    while (lib3mf_resourceiterator_movenext(objects, &more) == LIB3MF_OK && more) {
        ASSERT_LT(k, doc.objects.size());
        // Objects are paired by position, so the file must list them in the document's order. The
        // check above keeps a surplus mesh object from indexing past the end.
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
        // 3MF stores no vertex normals, so the mesh to compare with is built without them.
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
        // A colour is found in two steps: group is the id of a base material resource in the
        // model, and index picks the entry within that resource.
        ASSERT_EQ(lib3mf_defaultpropertyhandler_getbasematerial(properties, &group, &index), LIB3MF_OK);
        PLib3MFModelBaseMaterial* materials = nullptr;
        ASSERT_EQ(lib3mf_model_getbasematerialbyid(model, group, &materials), LIB3MF_OK);
        std::unique_ptr<PLib3MFBase, decltype(release)> materialsHeld(materials, release);
        BYTE r = 0, g = 0, b = 0, a = 0;
        ASSERT_EQ(lib3mf_basematerial_getdisplaycolor(materials, index, &r, &g, &b, &a), LIB3MF_OK);
        EXPECT_EQ(packColour(r, g, b), uint32_t(expected.colour)) << name;
        EXPECT_EQ(a, 255) << name;
    }
    // The check inside the loop catches too many objects, this one too few.
    EXPECT_EQ(k, doc.objects.size());
}

INSTANTIATE_TEST_SUITE_P(Shapes, SurfaceMesh3mf, ::testing::ValuesIn(meshPeerShapes()), meshPeerShapeName);

}  // namespace
