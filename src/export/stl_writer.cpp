// Binary STL: an 80-byte header, the triangle count, then per triangle its
// facet normal, three corners and an unused attribute word. Each facet's
// normal is the facet's own, as slicers and mesh checkers expect.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "export/mesh_names.h"
#include "export/surface_mesh_workers.h"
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

constexpr size_t kFacetBytes = 50;

// Facets [from, to) of the mesh as the file has them.
void putFacets(const SurfaceMesh& mesh, MeshUp up, size_t from, size_t to, char* out)
{
    for (size_t t = from; t < to; ++t, out += kFacetBytes) {
        float corner[3][3], normal[3];
        for (int k = 0; k < 3; ++k)
            upFrame(&mesh.positions[3 * size_t(mesh.indices[3 * t + size_t(k)])], up, corner[k]);
        facetNormal(corner[0], corner[1], corner[2], normal);
        std::memcpy(out, normal, sizeof normal);
        std::memcpy(out + sizeof normal, corner, sizeof corner);
        out[48] = out[49] = 0;  // the attribute word
    }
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
    // The facets are put together in blocks on every core, the next blocks
    // while the last ones are written, and go out in order.
    constexpr size_t kBlock = 1 << 15;  // facets, 1.6 MB: handed on without a copy
    SurfaceMeshWorkers workers(machineWorkerThreads());
    for (const SurfaceMesh& mesh : meshes) {
        size_t taken = 0;  // facets written: their corners' numbers are spent
        makeInBlocks(
            workers, mesh.triangleCount(), kBlock,
            [&mesh, up](size_t from, size_t to, std::string& bytes) {
                bytes.resize((to - from) * kFacetBytes);
                putFacets(mesh, up, from, to, bytes.data());
            },
            [&out, &mesh, &taken](const std::string& bytes) {
                out.bytes(bytes);
                // All of them so far: a block's own part of the array
                // holds no whole huge page.
                taken += bytes.size() / kFacetBytes;
                out.spent(mesh.indices.data(), 3 * taken * sizeof(uint32_t));
            });
    }
    return true;
}
