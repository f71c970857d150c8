// Binary little-endian PLY: every object's vertices (position, normal and
// the object's colour) in one vertex list, then every triangle, numbered
// into that list. PLY has no objects: the names go into comments.
#include "export/mesh_names.h"
#include "export/surface_mesh_writers.h"
#include "geometry/packed_colour.h"

bool writePly(MeshByteOut& out, const std::vector<SurfaceMesh>& meshes, MeshUp up, std::string& error)
{
    uint64_t vertices = 0, triangles = 0;
    for (const SurfaceMesh& mesh : meshes) {
        vertices += mesh.vertexCount();
        triangles += mesh.triangleCount();
    }
    if (vertices > UINT32_MAX) {
        error = "a PLY file numbers its vertices in 32 bits, and these objects have " + std::to_string(vertices) +
                " together (lower the smoothness)";
        return false;
    }
    std::string head = "ply\nformat binary_little_endian 1.0\ncomment made by quonPatch\n";
    for (const SurfaceMesh& mesh : meshes)
        head += "comment object " + printableName(mesh.name) + "\n";
    head += "element vertex " + std::to_string(vertices) +
            "\nproperty float x\nproperty float y\nproperty float z\n"
            "property float nx\nproperty float ny\nproperty float nz\n"
            "property uchar red\nproperty uchar green\nproperty uchar blue\n"
            "element face " +
            std::to_string(triangles) + "\nproperty list uchar uint vertex_indices\nend_header\n";
    out.bytes(head);
    for (const SurfaceMesh& mesh : meshes) {
        const char rgb[3] = {char(colourRed(mesh.colour)), char(colourGreen(mesh.colour)),
                             char(colourBlue(mesh.colour))};
        for (size_t v = 0; v < mesh.vertexCount(); ++v) {
            float p[3], n[3];
            upFrame(&mesh.positions[3 * v], up, p);
            upFrame(&mesh.normals[3 * v], up, n);
            for (const float x : p)
                out.f32(x);
            for (const float x : n)
                out.f32(x);
            out.bytes(std::string_view(rgb, 3));
        }
        out.spent(mesh.positions.data(), mesh.positions.size() * sizeof(float));
        out.spent(mesh.normals.data(), mesh.normals.size() * sizeof(float));
    }
    // The triangles' numbers are spent as they go, all of them so far each
    // time: a few MiB hold whole huge pages.
    constexpr size_t kSpentEvery = size_t(3) << 18;
    uint32_t first = 0;
    for (const SurfaceMesh& mesh : meshes) {
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            out.bytes(std::string_view("\3", 1));
            for (size_t k = t; k < t + 3; ++k)
                out.u32(first + mesh.indices[k]);
            if ((t + 3) % kSpentEvery == 0)
                out.spent(mesh.indices.data(), (t + 3) * sizeof(uint32_t));
        }
        out.spent(mesh.indices.data(), mesh.indices.size() * sizeof(uint32_t));
        first += uint32_t(mesh.vertexCount());
    }
    return true;
}
