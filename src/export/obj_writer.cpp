/*
 * Writes one object as OBJ text, its vertices first and then a face per surface. Text and file
 * exports both go through objExport, which selects the object, prepares it and passes it to a
 * callback, so they differ only in where the text goes.
 */
#include "export/obj_writer.h"

#include <functional>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "export/mesh_export.h"
#include "export/written_names.h"
#include "files/text_out.h"

void writeObjObject(TextOut& out, const CSpatchObj& object)
{
    out.str("o ").str(lineSafeName(object.name)).ch('\n');
    // Room for the longer of a vertex line and a face line of four corners.
    char record[8 + kMaxMeshPositionChars + 4 * (1 + TextOut::kMaxIntegerChars)];
    for (const auto& v : object.vertices) {
        char* p = TextOut::putLiteral(record, "v ");
        p = putMeshPosition(p, *v);
        *p++ = '\n';
        out.str(std::string_view(record, size_t(p - record)));
        out.flushLines();
    }
    out.str("g mesh_").str(lineSafeName(object.name)).ch('\n');
    for (size_t k = 0; k < object.surfaces.size(); ++k) {
        prefetchFaceCorners(object, k);
        const PatchSurface* s = object.surfaces[k].get();
        char* p = record;
        *p++ = 'f';
        for (int i = 0; i < s->sides; ++i) {
            *p++ = ' ';
            // OBJ counts vertices from 1, so corners 0, 1, 5, 4 give "f 1 2 6 5". The count runs
            // through the whole file, so adding 1 is enough only because writeObjScene writes a
            // single object.
            p = TextOut::putInteger(p, s->corner(i)->index + 1);
        }
        *p++ = '\n';
        out.str(std::string_view(record, size_t(p - record)));
        out.flushLines();
    }
}

void writeObjScene(TextOut& out, const CSpatchObj& object)
{
    out.str("# exported by quonPatch\n\n");
    writeObjObject(out, object);
}

namespace {

// Chooses and prepares the object, then hands it to `write`.
bool objExport(CQuonDoc& doc, const ExportSetOptions& options, std::string& message,
               const std::function<bool(const CSpatchObj&)>& write)
{
    // Owns the merged object, if there is one, until `write` has returned; `written` may point
    // into it.
    std::unique_ptr<CSpatchObj> merged;
    CSpatchObj* written = meshExportObject(doc, options, WrittenGeometry::TenfoldVertices, merged, message);
    if (!written)
        return false;
    // Comes after the vertex check, which needs no surfaces, so a refused object costs no surface
    // search.
    written->prepareMesh(doc.quadSearchSwitches);
    return write(*written);
}

}  // namespace

bool objExportText(TextOut& out, CQuonDoc& doc, const ExportSetOptions& options, std::string& message)
{
    return objExport(doc, options, message, [&out](const CSpatchObj& object) {
        writeObjScene(out, object);
        // Writing into `out` reports no failure of its own, so false can come only from choosing
        // the object.
        return true;
    });
}

bool exportObjFile(const std::string& path, CQuonDoc& doc, const ExportSetOptions& options, std::string& message)
{
    return objExport(doc, options, message, [&](const CSpatchObj& object) {
        return streamExportFile(
            path, [&object](TextOut& out) { writeObjScene(out, object); }, message);
    });
}
