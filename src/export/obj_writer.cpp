#include "export/obj_writer.h"

#include <functional>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "io/text/text_out.h"

void writeObjObject(TextOut& out, const CSpatchObj& object)
{
    out.str("o ").str(object.name).ch('\n');
    for (const auto& v : object.vertices) {
        out.str("v ");
        writeMeshPosition(out, *v);
        out.ch('\n');
        out.flushLines();
    }
    out.str("g mesh_").str(object.name).ch('\n');
    for (size_t k = 0; k < object.surfaces.size(); ++k) {
        prefetchFaceCorners(object, k);
        const PatchSurface* s = object.surfaces[k].get();
        out.ch('f');
        for (int i = 0; i < s->sides; ++i)
            out.ch(' ').integer(s->corner(i)->index + 1);
        out.ch('\n');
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
    std::unique_ptr<CSpatchObj> merged;
    CSpatchObj* written = meshExportObject(doc, options, WrittenGeometry::TenfoldVertices, merged, message);
    if (!written)
        return false;
    written->prepareMesh(doc.quadSearchSwitches);
    return write(*written);
}

}  // namespace

bool objExportText(TextOut& out, CQuonDoc& doc, const ExportSetOptions& options, std::string& message)
{
    return objExport(doc, options, message, [&out](const CSpatchObj& object) {
        writeObjScene(out, object);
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
