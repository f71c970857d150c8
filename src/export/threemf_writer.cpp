// 3MF: an Open Packaging zip of three parts, the model part streamed as it
// is written: a base material per object carrying its name and colour, a
// mesh object per object with its name and that material, and a build
// item each. 3MF keeps no normals; its unit is the millimetre, its up
// axis z. (lib3mf, the format's reference library, holds the whole model
// and the zipped package in memory at several times the mesh's size, so
// the peer tests use it to read our files back instead.)
#include <cstdio>

#include "export/mesh_names.h"
#include "export/surface_mesh_writers.h"
#include "export/zip_stream.h"
#include "geometry/packed_colour.h"

namespace {

constexpr const char* kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"model\" ContentType=\"application/vnd.ms-package.3dmanufacturing-3dmodel+xml\"/>"
    "</Types>\n";

constexpr const char* kRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Target=\"/3D/3dmodel.model\" Id=\"rel0\" "
    "Type=\"http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel\"/>"
    "</Relationships>\n";

// The longest a vertex or triangle line can be, for the size check.
constexpr uint64_t kVertexLineMax = 96, kTriangleLineMax = 56;

std::string hexColour(uint32_t c)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02XFF", colourRed(c), colourGreen(c), colourBlue(c));
    return text;
}

void putModel(MeshByteOut& out, const std::vector<SurfaceMesh>& meshes, MeshUp up)
{
    out.text(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<model unit=\"millimeter\" xml:lang=\"en-US\" "
        "xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\">\n"
        "<metadata name=\"Application\">quonPatch</metadata>\n<resources>\n<basematerials id=\"1\">\n");
    for (const SurfaceMesh& mesh : meshes)
        out.text("<base name=\"" + xmlText(mesh.name + "-colour") + "\" displaycolor=\"" + hexColour(mesh.colour) +
                 "\"/>\n");
    out.text("</basematerials>\n");
    for (size_t m = 0; m < meshes.size(); ++m) {
        const SurfaceMesh& mesh = meshes[m];
        out.text("<object id=\"" + std::to_string(m + 2) + "\" name=\"" + xmlText(mesh.name) +
                 "\" type=\"model\" pid=\"1\" pindex=\"" + std::to_string(m) + "\">\n<mesh>\n<vertices>\n");
        for (size_t v = 0; v < mesh.vertexCount(); ++v) {
            float p[3];
            upFrame(&mesh.positions[3 * v], up, p);
            out.text("<vertex x=\"");
            out.number(p[0]);
            out.text("\" y=\"");
            out.number(p[1]);
            out.text("\" z=\"");
            out.number(p[2]);
            out.text("\"/>\n");
        }
        out.text("</vertices>\n<triangles>\n");
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            out.text("<triangle v1=\"");
            out.number(mesh.indices[t]);
            out.text("\" v2=\"");
            out.number(mesh.indices[t + 1]);
            out.text("\" v3=\"");
            out.number(mesh.indices[t + 2]);
            out.text("\"/>\n");
        }
        out.text("</triangles>\n</mesh>\n</object>\n");
    }
    out.text("</resources>\n<build>\n");
    for (size_t m = 0; m < meshes.size(); ++m)
        out.text("<item objectid=\"" + std::to_string(m + 2) + "\"/>\n");
    out.text("</build>\n</model>\n");
}

}  // namespace

bool write3mf(MeshByteOut& out, const std::vector<SurfaceMesh>& meshes, MeshUp up, std::string& error)
{
    uint64_t bound = 4096;
    for (const SurfaceMesh& mesh : meshes)
        bound += 1024 + 4 * mesh.name.size() + mesh.vertexCount() * kVertexLineMax +
                 mesh.triangleCount() * kTriangleLineMax;
    if (bound > ZipStream::kZipLimit) {
        error = "its model part would pass the 4 GiB that this writer's zip archive holds (lower the smoothness)";
        return false;
    }
    ZipStream zip(out);
    zip.beginEntry("[Content_Types].xml");
    zip.text().text(kContentTypes);
    zip.beginEntry("_rels/.rels");
    zip.text().text(kRelationships);
    zip.beginEntry("3D/3dmodel.model");
    putModel(zip.text(), meshes, up);
    if (!zip.finish()) {
        error = "zlib could not compress the model";
        return false;
    }
    return true;
}
