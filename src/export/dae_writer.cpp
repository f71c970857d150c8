// Collada 1.4.1, streamed as it is written: per object an effect with its
// colour, a material, a geometry of positions and normals, and a node.
// The triangles list each corner as a position index and a normal index,
// each input at an offset of its own, the form every Collada reader takes.
// Ids are made up here; names go only into name attributes.
#include <ctime>

#include "export/mesh_names.h"
#include "export/surface_mesh_writers.h"
#include "geometry/packed_colour.h"

namespace {

// The current time in the UTC form Collada's date fields take, ending in Z. gmtime_r fills the
// local struct, so no static buffer is shared with other threads. The result is 20 characters plus
// the terminator for a four-digit year, well inside the 32.
std::string utcNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Writes one source element: the float array, then an accessor that reads it in threes. The two
// counts differ: 12 floats give count 12 on the array and 4 on the accessor. `values` must hold
// whole triples, because the array's count is its full size while the loop writes only complete
// ones.
void putArray(MeshByteOut& out, const std::string& id, const MeshArray<float>& values, MeshUp up,
              const char* const names[3])
{
    const std::string count = std::to_string(values.size() / 3);
    out.text("<source id=\"" + id + "\"><float_array id=\"" + id + "-array\" count=\"" +
             std::to_string(values.size()) + "\">");
    for (size_t k = 0; k + 2 < values.size(); k += 3) {
        float p[3];
        upFrame(&values[k], up, p);
        for (int a = 0; a < 3; ++a) {
            out.number(p[a]);
            // No space follows the very last number, which is the third component of the last
            // triple.
            out.text(k + 3 == values.size() && a == 2 ? "" : " ");
        }
        // k grows by 3, so 21 is the eighth triple of each 24 floats: a line holds eight vectors.
        if (k % 24 == 21)
            out.text("\n");
    }
    out.text("</float_array><technique_common><accessor source=\"#" + id + "-array\" count=\"" + count +
             "\" stride=\"3\">");
    for (int a = 0; a < 3; ++a)
        out.text(std::string("<param name=\"") + names[a] + "\" type=\"float\"/>");
    out.text("</accessor></technique_common></source>\n");
}

}  // namespace

// Ids are built from the mesh's place in the list, so effect2, material2, mesh2 and node2 all
// belong to meshes[2]. Each library loops over the same list in the same order; a mesh skipped in
// one loop would leave references in another without a target.
bool writeDae(MeshByteOut& out, const std::vector<SurfaceMesh>& meshes, MeshUp up, std::string&)
{
    // Read once, so that the created and modified times cannot differ.
    const std::string now = utcNow();
    // The up_axis written here must name the frame upFrame produces for the same `up` in putArray,
    // or the scene comes out lying on its side.
    out.text(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
        "<asset><contributor><authoring_tool>quonPatch</authoring_tool></contributor><created>" +
        now + "</created><modified>" + now + "</modified><unit name=\"meter\" meter=\"1\"/><up_axis>" +
        (up == MeshUp::Y ? "Y_UP" : "Z_UP") + "</up_axis></asset>\n");

    out.text("<library_effects>\n");
    for (size_t m = 0; m < meshes.size(); ++m) {
        const uint32_t c = meshes[m].colour;
        std::string colour;
        // Bytes become fractions of 1: 128 gives "0.501961 ". The trailing space parts each number
        // from the next and the last one from the alpha of 1 added below.
        for (const unsigned byte : {colourRed(c), colourGreen(c), colourBlue(c)}) {
            char text[16];
            std::snprintf(text, sizeof text, "%.6g ", double(byte) / 255.0);
            colour += text;
        }
        // Open surfaces are seen from both sides, as the modeller shows them.
        const std::string twoSided =
            meshes[m].closed
                ? ""
                : "<extra><technique profile=\"GOOGLEEARTH\"><double_sided>1</double_sided></technique>"
                  "<technique profile=\"MAX3D\"><double_sided>1</double_sided></technique></extra>";
        out.text("<effect id=\"effect" + std::to_string(m) +
                 "\"><profile_COMMON><technique sid=\"common\"><lambert><diffuse><color sid=\"diffuse\">" +
                 colour + "1</color></diffuse></lambert></technique>" + twoSided + "</profile_COMMON></effect>\n");
    }
    out.text("</library_effects>\n<library_materials>\n");
    // The suffix is added before xmlText, so the whole attribute value is escaped in one go.
    for (size_t m = 0; m < meshes.size(); ++m)
        out.text("<material id=\"material" + std::to_string(m) + "\" name=\"" +
                 xmlText(meshes[m].name + "-colour") + "\"><instance_effect url=\"#effect" + std::to_string(m) +
                 "\"/></material>\n");
    out.text("</library_materials>\n<library_geometries>\n");
    static const char* const xyz[3] = {"X", "Y", "Z"};
    for (size_t m = 0; m < meshes.size(); ++m) {
        const SurfaceMesh& mesh = meshes[m];
        const std::string id = "mesh" + std::to_string(m);
        out.text("<geometry id=\"" + id + "\" name=\"" + xmlText(mesh.name) + "\"><mesh>\n");
        putArray(out, id + "-positions", mesh.positions, up, xyz);
        putArray(out, id + "-normals", mesh.normals, up, xyz);
        // Collada's VERTEX input must point to a vertices element, which in turn names the
        // positions. The material attribute here is only a symbol; the node further down binds it
        // to the real material.
        out.text("<vertices id=\"" + id + "-vertices\"><input semantic=\"POSITION\" source=\"#" + id +
                 "-positions\"/></vertices>\n<triangles material=\"material" + std::to_string(m) + "\" count=\"" +
                 std::to_string(mesh.triangleCount()) + "\"><input semantic=\"VERTEX\" source=\"#" + id +
                 "-vertices\" offset=\"0\"/><input semantic=\"NORMAL\" source=\"#" + id +
                 "-normals\" offset=\"1\"/><p>");
        // Positions and normals run in parallel, so each corner writes its index twice, once per
        // offset: corner 7 gives "7 7". A line breaks after twelve corners, that is four
        // triangles, and nothing follows the last pair.
        for (size_t k = 0; k < mesh.indices.size(); ++k) {
            out.number(mesh.indices[k]);
            out.text(" ");
            out.number(mesh.indices[k]);
            out.text(k + 1 == mesh.indices.size() ? "" : k % 12 == 11 ? "\n" : " ");
        }
        out.text("</p></triangles>\n</mesh></geometry>\n");
    }
    out.text("</library_geometries>\n<library_visual_scenes><visual_scene id=\"scene\" name=\"scene\">\n");
    for (size_t m = 0; m < meshes.size(); ++m) {
        const std::string n = std::to_string(m);
        // The symbol must match the material attribute of this mesh's triangles; the target is the
        // material's id. Both happen to be spelled the same.
        out.text(
            "<node id=\"node" + n + "\" name=\"" + xmlText(meshes[m].name) + "\"><instance_geometry url=\"#mesh" +
            n + "\"><bind_material><technique_common><instance_material symbol=\"material" + n +
            "\" target=\"#material" + n + "\"/></technique_common></bind_material></instance_geometry></node>\n");
    }
    out.text(
        "</visual_scene></library_visual_scenes>\n<scene><instance_visual_scene url=\"#scene\"/></scene>\n"
        "</COLLADA>\n");
    return true;
}
