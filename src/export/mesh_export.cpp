#include "export/mesh_export.h"

#include "document/quon_doc.h"
#include "io/text/text_out.h"

std::unique_ptr<CSpatchObj> mergeAllObjects(CQuonDoc& doc)
{
    auto merged = std::make_unique<CSpatchObj>();
    merged->exportEnabled = 1;
    for (const auto& object : doc.objects)
        merged->appendGeometry(*object);
    merged->surfacesDirty = 1;
    return merged;
}

bool chooseMeshExportObject(CQuonDoc& doc, bool allObjects, MeshExportObject& chosen, std::string& message)
{
    CSpatchObj* current = doc.currentObject();
    if (!current) {
        message = kNoObjectSelectedText;
        return false;
    }
    if (allObjects) {
        chosen.merged = mergeAllObjects(doc);
        chosen.object = chosen.merged.get();
    } else {
        // The current object goes out even when its "Export" box is clear.
        chosen.object = current;
    }
    return true;
}

void writeMeshPosition(TextOut& out, const Vector3& p)
{
    const float x = 10.0f * p.x;
    const float y = 10.0f * p.y;
    const float z = -10.0f * p.z;
    out.fixed(x, 4).ch(' ').fixed(y, 4).ch(' ').fixed(z, 4);
}
