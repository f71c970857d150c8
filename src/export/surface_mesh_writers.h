// The surface mesh formats, each written straight from the meshes and
// streamed out as it goes: the binary ones (glb, STL, PLY), Collada, and
// 3MF as a zip archive deflated on the way (zip_stream.h).
#pragma once

#include <string>
#include <vector>

#include "export/mesh_byte_out.h"
#include "export/surface_mesh.h"
#include "export/surface_mesh_formats.h"

// A point or normal of the meshes (y up) in the frame of `up`.
inline void upFrame(const float* p, MeshUp up, float out[3])
{
    out[0] = p[0];
    out[1] = up == MeshUp::Y ? p[1] : -p[2];
    out[2] = up == MeshUp::Y ? p[2] : p[1];
}

// glTF wants linear colour factors; the objects' colours are sRGB.
float linearFromSrgb(unsigned byte);

// Each is given meshes with at least one triangle. The binary writers
// want normals in every mesh, except STL, which writes each facet's own.
// Counts that a format holds in 32 bits (glb's bytes, STL's triangles,
// PLY's vertices, 3MF's 4 GiB zip) give false with a message when the
// meshes do not fit; 3MF also when zlib fails.
using SurfaceMeshWriter = bool (*)(MeshByteOut& out, const std::vector<SurfaceMesh>& meshes, MeshUp up,
                                   std::string& error);
bool writeGlb(MeshByteOut& out, const std::vector<SurfaceMesh>& meshes, MeshUp up, std::string& error);
bool writeStl(MeshByteOut& out, const std::vector<SurfaceMesh>& meshes, MeshUp up, std::string& error);
bool writePly(MeshByteOut& out, const std::vector<SurfaceMesh>& meshes, MeshUp up, std::string& error);
bool writeDae(MeshByteOut& out, const std::vector<SurfaceMesh>& meshes, MeshUp up, std::string& error);
bool write3mf(MeshByteOut& out, const std::vector<SurfaceMesh>& meshes, MeshUp up, std::string& error);
