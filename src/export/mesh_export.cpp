/*
 * Picks the one object that a cage export writes, and supplies the look-ahead and the coordinate
 * text for the loops that write it. The pointer handed back belongs either to the document or to
 * the caller's `merged`, so that owner has to outlive the writing.
 */
#include "export/mesh_export.h"

#include "document/quon_doc.h"
#include "files/text_out.h"

std::unique_ptr<CSpatchObj> mergeAllObjects(CQuonDoc& doc)
{
    auto merged = std::make_unique<CSpatchObj>();
    merged->exportEnabled = 1;
    for (const auto& object : doc.objects)
        merged->appendGeometry(*object);
    merged->surfacesDirty = 1;
    return merged;
}

CSpatchObj* meshExportObject(CQuonDoc& doc, const ExportSetOptions& options, WrittenGeometry geometry,
                             std::unique_ptr<CSpatchObj>& merged, std::string& message)
{
    CSpatchObj* current = doc.currentObject();
    if (!current) {
        message = kNoObjectSelectedText;
        return nullptr;
    }
    if (options.allObjects)
        merged = mergeAllObjects(doc);
    CSpatchObj* written = merged ? merged.get() : current;
    if (!checkWritableNumbers({written}, geometry, message))
        return nullptr;
    return written;
}

void prefetchFaceCorners(const CSpatchObj& object, size_t surface)
{
    constexpr size_t kRecordsAhead = 24, kKnotsAhead = 16, kVerticesAhead = 8;
    const size_t count = object.surfaces.size();
    if (surface + kRecordsAhead < count)
        __builtin_prefetch(object.surfaces[surface + kRecordsAhead].get());
    // The three distances must keep falling, as each step reads what the one before asked for.
    // Surface 24 has its record requested at surface 0, its knots at surface 8, and their vertices
    // at surface 16.
    if (surface + kKnotsAhead < count) {
        const PatchSurface& s = *object.surfaces[surface + kKnotsAhead];
        for (int i = 0; i < s.sides; ++i)
            __builtin_prefetch(s.knots[2 * i]);
    }
    if (surface + kVerticesAhead < count) {
        const PatchSurface& s = *object.surfaces[surface + kVerticesAhead];
        for (int i = 0; i < s.sides; ++i)
            __builtin_prefetch(s.knots[2 * i]->vertex);
    }
}

char* putMeshPosition(char* out, const Vector3& p)
{
    // Scaled and stored as floats before any text is made, so the digits show single-precision
    // rounding. (1, 2, 3) becomes "10.0000 20.0000 -30.0000".
    const float x = 10.0f * p.x;
    const float y = 10.0f * p.y;
    const float z = -10.0f * p.z;
    out = TextOut::putFloatFixed<4>(out, x);
    *out++ = ' ';
    out = TextOut::putFloatFixed<4>(out, y);
    *out++ = ' ';
    return TextOut::putFloatFixed<4>(out, z);
}
