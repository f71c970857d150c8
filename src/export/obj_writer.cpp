#include "export/obj_writer.h"

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "io/text/text_out.h"

void writeObjObject(TextOut& out, const CSpatchObj& object)
{
    // About 32 bytes per vertex line and 30 per face line: one allocation.
    out.text.reserve(out.text.size() + 32 * object.vertices.size() + 30 * object.surfaces.size() + 64);
    out.str("o ").str(object.name).ch('\n');
    for (const auto& v : object.vertices) {
        out.str("v ");
        writeMeshPosition(out, *v);
        out.ch('\n');
    }
    out.str("g mesh_").str(object.name).ch('\n');
    for (const auto& s : object.surfaces) {
        out.ch('f');
        for (int i = 0; i < s->sides; ++i)
            out.ch(' ').integer(s->corner(i)->index + 1);
        out.ch('\n');
    }
}

void writeObjScene(TextOut& out, const CSpatchObj& object)
{
    out.str("# exported by quonPatch\n\n");
    writeObjObject(out, object);
}

bool objExportText(TextOut& out, CQuonDoc& doc, const ExportSetOptions& options, std::string& message)
{
    std::unique_ptr<CSpatchObj> merged;
    CSpatchObj* written = meshExportObject(doc, options, WrittenGeometry::TenfoldVertices, merged, message);
    if (!written)
        return false;
    written->prepareForReading(doc.quadSearchSwitches);
    writeObjScene(out, *written);
    return true;
}

bool exportObjFile(const std::string& path, CQuonDoc& doc, const ExportSetOptions& options,
                   std::string& message)
{
    TextOut out;
    return objExportText(out, doc, options, message) && writeExportFile(path, out, message);
}
