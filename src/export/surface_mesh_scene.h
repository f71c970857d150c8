// The meshes as an assimp scene, and the scene as the bytes of a file.
// Only the export layer (and its benchmark) sees assimp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "export/surface_mesh.h"
#include "export/surface_mesh_formats.h"

struct aiScene;

// One node, mesh and material per object: the node and the mesh carry the
// object's name, the material ("NAME-colour") its colour as diffuse and
// base colour. Each mesh is emptied once copied, so that a big surface is
// not held twice.
std::unique_ptr<aiScene> makeSurfaceMeshScene(std::vector<SurfaceMesh>&& meshes);

// The file assimp writes of `scene`; false with a message.
bool encodeSurfaceMeshScene(const aiScene& scene, SurfaceMeshFormat format, std::string& bytes, std::string& error);
