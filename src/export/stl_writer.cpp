// Binary STL: an 80-byte header, the triangle count, then per triangle its
// facet normal, three corners and an unused attribute word. Each facet's
// normal is the facet's own, as slicers and mesh checkers expect.
#include <cmath>

#include "export/mesh_names.h"
#include "export/surface_mesh_writers.h"

namespace {

// A header that cannot be taken for the text form's "solid".
std::string header(const std::vector<SurfaceMesh>& meshes)
{
    std::string text = "quonPatch surface mesh:";
    for (const SurfaceMesh& mesh : meshes)
        text += " " + printableName(mesh.name);
    if (text.size() > 80) {
        size_t cut = 80;  // on a character boundary: a name may be UTF-8
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u)
            --cut;
        text.resize(cut);
    }
    text.resize(80, ' ');
    return text;
}

void facetNormal(const float a[3], const float b[3], const float c[3], float n[3])
{
    const double u[3] = {double(b[0]) - a[0], double(b[1]) - a[1], double(b[2]) - a[2]};
    const double w[3] = {double(c[0]) - a[0], double(c[1]) - a[1], double(c[2]) - a[2]};
    const double x = u[1] * w[2] - u[2] * w[1], y = u[2] * w[0] - u[0] * w[2], z = u[0] * w[1] - u[1] * w[0];
    const double length = std::sqrt(x * x + y * y + z * z);
    const double scale = length > 0 ? 1.0 / length : 0.0;
    n[0] = float(x * scale);
    n[1] = float(y * scale);
    n[2] = float(z * scale);
}

}  // namespace

bool writeStl(MeshByteOut& out, const std::vector<SurfaceMesh>& meshes, MeshUp up, std::string& error)
{
    uint64_t triangles = 0;
    for (const SurfaceMesh& mesh : meshes)
        triangles += mesh.triangleCount();
    if (triangles > UINT32_MAX) {
        error = "an STL file holds at most 4294967295 triangles, and this one would have " +
                std::to_string(triangles) + " (lower the smoothness)";
        return false;
    }
    out.bytes(header(meshes));
    out.u32(uint32_t(triangles));
    for (const SurfaceMesh& mesh : meshes)
        for (size_t t = 0; t < mesh.triangleCount(); ++t) {
            float corner[3][3], n[3];
            for (int k = 0; k < 3; ++k)
                upFrame(&mesh.positions[3 * size_t(mesh.indices[3 * t + size_t(k)])], up, corner[k]);
            facetNormal(corner[0], corner[1], corner[2], n);
            for (const float v : n)
                out.f32(v);
            for (const auto& p : corner)
                for (int a = 0; a < 3; ++a)
                    out.f32(p[a]);
            out.u16(0);
        }
    return true;
}
