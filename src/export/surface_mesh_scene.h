// The meshes as an assimp scene, and the scene as the bytes of a file.
// Only the export layer (and its benchmark) sees assimp.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "export/surface_mesh.h"
#include "export/surface_mesh_formats.h"

struct aiScene;
namespace Assimp {
class Exporter;
}

// One node, mesh and material per object: the node and the mesh carry the
// object's name, the material ("NAME-colour") its colour as diffuse and
// base colour. Each mesh is emptied once copied, so that a big surface is
// not held twice.
std::unique_ptr<aiScene> makeSurfaceMeshScene(std::vector<SurfaceMesh>&& meshes);

// The file assimp makes of a scene, held where assimp left it (a big mesh
// is not copied once more on its way to the file).
class EncodedSurfaceMesh {
public:
    EncodedSurfaceMesh();
    ~EncodedSurfaceMesh();
    EncodedSurfaceMesh(const EncodedSurfaceMesh&) = delete;
    EncodedSurfaceMesh& operator=(const EncodedSurfaceMesh&) = delete;

    // False with a message; the scene may be destroyed afterwards.
    bool encode(const aiScene& scene, SurfaceMeshFormat format, std::string& error);
    std::string_view bytes() const { return bytes_; }

private:
    std::unique_ptr<Assimp::Exporter> exporter_;
    std::string fileBytes_;  // formats that assimp only writes to a named file
    std::string_view bytes_;
};
