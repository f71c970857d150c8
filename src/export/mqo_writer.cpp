/*
 * Writes the scene as MQO text, each exported object with its vertex list followed by its face
 * list. The faces name vertices by index, and both counts stand ahead of their lists, so an
 * object's surfaces and indices must be settled before writing begins. exportMqoFile therefore
 * prepares the objects, checks their numbers and only then streams; the other writers here take
 * the scene as const and prepare nothing.
 */
#include "export/mqo_writer.h"

#include <algorithm>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "export/mesh_export.h"
#include "export/written_names.h"
#include "files/text_out.h"
#include "model/writable_numbers.h"

namespace {

// Fixed view settings; they do not follow any camera of the scene.
constexpr const char* kMqoHeader =
    "Metasequoia Document\n"
    "Format Text Ver 1.0\n\n"
    "Scene {\n"
    "\tpos 0.0000 0.0000 1000.0f\n"
    "\thead 5.6864\n"
    "\tpich 0.3736\n"
    "\tpers 80.00\n"
    "\tortho 0\n"
    "\tzoom 8.8881\n"
    "\tamb 0.250 0.250 0.250\n}\n";

// The name between the quotes of "Object": the format knows no escape, so a
// quote of the name would end it early.
std::string quotableName(const std::string& written)
{
    std::string name = lineSafeName(written);
    // An apostrophe takes the quote's place, so a"b is written as a'b.
    std::replace(name.begin(), name.end(), '"', '\'');
    return name;
}

}  // namespace

void writeMqoObject(TextOut& out, const CSpatchObj& object)
{
    out.str("Object \"").str(quotableName(object.name)).str("\" {\n");
    out.str("\tpatch 0\n\tsegment 4\n\tshading 1\n\tfacet 59.5\n");
    out.str("\tvertex ").integer(static_cast<long long>(object.vertices.size())).str(" {\n");
    // One buffer serves both vertex and face lines. Its last term counts four corners, each a
    // separator and an integer, so a surface with more sides would need a larger one.
    char record[8 + kMaxMeshPositionChars + 4 * (1 + TextOut::kMaxIntegerChars)];
    for (const auto& v : object.vertices) {
        char* p = TextOut::putLiteral(record, "\t\t");
        p = putMeshPosition(p, *v);
        *p++ = '\n';
        out.str(std::string_view(record, size_t(p - record)));
        out.flushLines();
    }
    out.str("\t}\n");
    out.str("\tface ").integer(static_cast<long long>(object.surfaces.size())).str(" {\n");
    for (size_t k = 0; k < object.surfaces.size(); ++k) {
        prefetchFaceCorners(object, k);
        const PatchSurface* s = object.surfaces[k].get();
        char* p = TextOut::putLiteral(record, "\t\t");
        p = TextOut::putInteger(p, s->sides);
        p = TextOut::putLiteral(p, " V(");
        for (int i = 0; i < s->sides; ++i) {
            if (i > 0)
                *p++ = ' ';
            // Written as it is, counted from 0, and so it must equal the vertex's place in the
            // list above. OBJ adds 1 here.
            p = TextOut::putInteger(p, s->corner(i)->index);
        }
        p = TextOut::putLiteral(p, ")\n");
        out.str(std::string_view(record, size_t(p - record)));
        out.flushLines();
    }
    out.str("\t}\n}\n");
}

void writeMqoScene(TextOut& out, const CQuonDoc& doc)
{
    out.str(kMqoHeader);
    for (const auto& object : doc.objects)
        if (isExported(*object))
            writeMqoObject(out, *object);
    out.str("Eof");  // no line end after it
}

std::string mqoText(const CQuonDoc& doc)
{
    TextOut out;
    writeMqoScene(out, doc);
    // `text` is a member, which a plain return would copy; the move hands over the whole file's
    // text instead.
    return std::move(out.text);
}

bool exportMqoFile(const std::string& path, CQuonDoc& doc, std::string& message)
{
    // The same isExported test as in writeMqoScene, so the objects prepared are those written.
    for (const auto& object : doc.objects)
        if (isExported(*object))
            object->prepareMesh(doc.quadSearchSwitches);
    // Checked at ten times the size because putMeshPosition scales by 10. A refusal returns before
    // streamExportFile is called.
    if (!checkWritableNumbers(exportedObjects(doc), WrittenGeometry::TenfoldVertices, message))
        return false;
    return streamExportFile(
        path, [&doc](TextOut& out) { writeMqoScene(out, doc); }, message);
}
