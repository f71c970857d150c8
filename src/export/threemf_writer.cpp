// 3MF: an Open Packaging zip of three parts, the model part streamed as it
// is written: a base material per object carrying its name and colour, a
// mesh object per object with its name and that material, and a build
// item each. 3MF keeps no normals; its unit is the millimetre, its up
// axis z. (lib3mf, the format's reference library, holds the whole model
// and the zipped package in memory at several times the mesh's size, so
// the peer tests use it to read our files back instead.)
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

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

// The longest a vertex or triangle line can be: 25 bytes and three floats
// of at most 15 characters; 30 bytes and three numbers of at most 10 digits.
constexpr uint64_t kVertexLineMax = 96, kTriangleLineMax = 60;
// Lines per piece of the model part, each formatted and deflated on its own
// thread: about 150 KiB of text.
constexpr size_t kVerticesPerPiece = 2048, kTrianglesPerPiece = 4096;

std::string hexColour(uint32_t c)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02XFF", colourRed(c), colourGreen(c), colourBlue(c));
    return text;
}

char* put(char* at, std::string_view text)
{
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// The shortest text that reads back as the same number, as MeshByteOut::number writes it.
char* put(char* at, float v)
{
    return std::to_chars(at, at + 16, v).ptr;
}

char* put(char* at, uint32_t v)
{
    return std::to_chars(at, at + 16, v).ptr;
}

void putVertices(const SurfaceMesh& mesh, MeshUp up, size_t from, size_t to, std::string& text)
{
    text.resize((to - from) * kVertexLineMax);
    char* at = text.data();
    for (size_t v = from; v < to; ++v) {
        float p[3];
        upFrame(&mesh.positions[3 * v], up, p);
        at = put(put(at, "<vertex x=\""), p[0]);
        at = put(put(at, "\" y=\""), p[1]);
        at = put(put(at, "\" z=\""), p[2]);
        at = put(at, "\"/>\n");
    }
    text.resize(size_t(at - text.data()));
}

void putTriangles(const SurfaceMesh& mesh, size_t from, size_t to, std::string& text)
{
    text.resize((to - from) * kTriangleLineMax);
    char* at = text.data();
    for (size_t t = from; t < to; ++t) {
        const uint32_t* corner = &mesh.indices[3 * t];
        at = put(put(at, "<triangle v1=\""), corner[0]);
        at = put(put(at, "\" v2=\""), corner[1]);
        at = put(put(at, "\" v3=\""), corner[2]);
        at = put(at, "\"/>\n");
    }
    text.resize(size_t(at - text.data()));
}

size_t piecesOf(size_t count, size_t perPiece)
{
    return (count + perPiece - 1) / perPiece;
}

void putModel(ZipStream& zip, const std::vector<SurfaceMesh>& meshes, MeshUp up)
{
    MeshByteOut& out = zip.text();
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
        const size_t vertices = mesh.vertexCount(), triangles = mesh.triangleCount();
        zip.pieces(piecesOf(vertices, kVerticesPerPiece), [&mesh, up, vertices](size_t k, std::string& text) {
            putVertices(mesh, up, k * kVerticesPerPiece, std::min(vertices, (k + 1) * kVerticesPerPiece), text);
        });
        out.text("</vertices>\n<triangles>\n");
        zip.pieces(piecesOf(triangles, kTrianglesPerPiece), [&mesh, triangles](size_t k, std::string& text) {
            putTriangles(mesh, k * kTrianglesPerPiece, std::min(triangles, (k + 1) * kTrianglesPerPiece), text);
        });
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
    putModel(zip, meshes, up);
    if (!zip.finish()) {
        error = "the model could not be compressed";
        return false;
    }
    return true;
}
