// An exported OBJ read back by assimp: the same faces through the same
// corner positions, in the same order.
#include <gtest/gtest.h>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <array>
#include <vector>

#include "export/golden.h"
#include "export/obj_writer.h"
#include "support/cage_builder.h"

using namespace cage;
using fixtures::expectGolden;

namespace {

using Corner = std::array<float, 3>;
using Face = std::vector<Corner>;

// A grid of nx x ny vertices at z = 1.5, so the negated z shows.
CSpatchObj& addGridObject(CQuonDoc& doc, int nx, int ny)
{
    CSpatchObj& o = addObject(doc, "grid");
    cage::buildGrid(o, nx, ny, -1.0f, 0.5f, 1.5f, 0.5f);
    return o;
}

// What the file should hold: each surface's corners, scaled by 10 with z negated.
std::vector<Face> expectedFaces(const CSpatchObj& o)
{
    std::vector<Face> faces;
    for (const auto& s : o.surfaces) {
        Face f;
        for (int i = 0; i < s->sides; ++i) {
            const PatchVertex* c = s->corner(i);
            f.push_back({10.0f * c->x, 10.0f * c->y, -10.0f * c->z});
        }
        faces.push_back(f);
    }
    return faces;
}

std::vector<Face> facesReadBack(const aiScene& scene)
{
    std::vector<Face> faces;
    for (unsigned m = 0; m < scene.mNumMeshes; ++m) {
        const aiMesh& mesh = *scene.mMeshes[m];
        for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
            Face face;
            for (unsigned k = 0; k < mesh.mFaces[f].mNumIndices; ++k) {
                const aiVector3D& p = mesh.mVertices[mesh.mFaces[f].mIndices[k]];
                face.push_back({p.x, p.y, p.z});
            }
            faces.push_back(face);
        }
    }
    return faces;
}

void expectSameFaces(const std::vector<Face>& got, const std::vector<Face>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t f = 0; f < want.size(); ++f) {
        ASSERT_EQ(got[f].size(), want[f].size()) << "face " << f;
        for (size_t k = 0; k < want[f].size(); ++k)
            for (int a = 0; a < 3; ++a)
                EXPECT_NEAR(got[f][k][size_t(a)], want[f][k][size_t(a)], 1e-3f) << "face " << f << " corner " << k;
    }
}

const aiScene* readObj(Assimp::Importer& importer, const std::string& path)
{
    // No post-processing: quads stay quads and faces keep their order.
    const aiScene* scene = importer.ReadFile(path, 0);
    EXPECT_NE(scene, nullptr) << importer.GetErrorString();
    return scene;
}

TEST(ObjPeer, AssimpReadsTheCurrentObject)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    CSpatchObj& grid = addGridObject(doc, 7, 5);
    grid.current = 1;
    const std::string path = makeScratchDir("objpeer") + "/grid.obj";
    std::string message;
    ASSERT_TRUE(exportObjFile(path, doc, {}, message)) << message;
    ASSERT_EQ(grid.surfaces.size(), 24u);

    Assimp::Importer importer;
    const aiScene* scene = readObj(importer, path);
    ASSERT_NE(scene, nullptr);
    expectSameFaces(facesReadBack(*scene), expectedFaces(grid));
}

// The merged export of a quad, triangles and a grid: mixed face sizes and
// indices that run on across the objects.
TEST(ObjPeer, AssimpReadsAllObjectsMerged)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    addBoxObject(doc);
    addTriangleObject(doc).current = 1;
    addGridObject(doc, 4, 3);
    const std::string path = makeScratchDir("objpeer") + "/all.obj";
    ExportSetOptions options;
    options.allObjects = true;
    std::string message;
    ASSERT_TRUE(exportObjFile(path, doc, options, message)) << message;

    auto merged = mergeAllObjects(doc);
    merged->rebuildSurfaces(doc.quadSearchSwitches);
    ASSERT_EQ(merged->surfaces.size(), 2u + 1u + 6u);

    Assimp::Importer importer;
    const aiScene* scene = readObj(importer, path);
    ASSERT_NE(scene, nullptr);
    expectSameFaces(facesReadBack(*scene), expectedFaces(*merged));
}

}  // namespace
