/*
 * Measures the selection's extent, turns the chosen anchor into an offset and adds that to each
 * selected vertex, then leaves the follow-up to finishSelectionEdit.
 */
#include "tools/shift_position.h"

#include "document/quon_doc.h"
#include "tools/numeric_transform.h"

SelectionExtent selectionExtent(const CSpatchObj& object)
{
    SelectionExtent e;
    object.selectionBounds(e.max, e.min);
    e.width = e.max - e.min;
    return e;
}

Vector3 shiftOffset(const SelectionExtent& e, const ShiftPositionChoice& choice)
{
    // For x from -2 to 6 the centre is 2 and the offset -2; the minimum gives +2, the maximum -6.
    auto anchor = [&](float max, float min) {
        switch (choice.anchor) {
        case ShiftAnchor::Minimum: return min;
        case ShiftAnchor::Maximum: return max;
        case ShiftAnchor::Centre: break;
        }
        return (max + min) / 2.0f;
    };
    return {choice.axes[0] ? -anchor(e.max.x, e.min.x) : 0.0f, choice.axes[1] ? -anchor(e.max.y, e.min.y) : 0.0f,
            choice.axes[2] ? -anchor(e.max.z, e.min.z) : 0.0f};
}

bool applyShiftPosition(CQuonDoc& doc, const ShiftPositionChoice& choice)
{
    CSpatchObj* object = doc.currentObject();
    // Checked before the extent is measured, since an empty selection has no bounds to anchor on.
    if (!object || object->countSelected() == 0)
        return false;
    const Vector3 offset = shiftOffset(selectionExtent(*object), choice);
    for (auto& v : object->vertices)
        if (v->selected)
            *v = *v + offset;
    finishSelectionEdit(doc, *object);
    return true;
}
