/*
 * Writes the chosen coordinates straight into the selected vertices, without a matrix, and leaves
 * tangents and repainting to finishSelectionEdit, as the typed transforms do.
 */
#include "tools/align_vertices.h"

#include "document/quon_doc.h"
#include "tools/numeric_transform.h"

bool applyAlignVertices(CQuonDoc& doc, const AlignChoice& choice)
{
    CSpatchObj* object = doc.currentObject();
    if (!object || object->countSelected() == 0)
        return false;
    for (auto& v : object->vertices) {
        if (!v->selected)
            continue;
        // The order matches choice.axes, so index a picks the same axis in both.
        float* coords[3] = {&v->x, &v->y, &v->z};
        for (int a = 0; a < 3; ++a)
            if (choice.axes[a].apply)
                *coords[a] = choice.axes[a].position;
    }
    finishSelectionEdit(doc, *object);
    return true;
}
