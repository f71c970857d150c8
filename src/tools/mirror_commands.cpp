/*
 * Switches mirror editing per plane and runs Symmetrize on the current object. The switches only
 * change document state, which later edits read as a mask, while Symmetrize changes the geometry
 * at once and repaints.
 */
#include "tools/mirror_commands.h"

#include "document/quon_doc.h"
#include "document/user_messages.h"
#include "tools/viewport_repaints.h"

namespace {

int& mirrorSwitch(CQuonDoc& doc, Axis axis)
{
    MirrorAxes& m = doc.mirrorEditing;
    return axis == Axis::X ? m.x : axis == Axis::Y ? m.y : m.z;
}

}  // namespace

bool mirrorEditingOn(const CQuonDoc& doc, Axis axis)
{
    const MirrorAxes& m = doc.mirrorEditing;
    return (axis == Axis::X ? m.x : axis == Axis::Y ? m.y : m.z) != 0;
}

void toggleMirrorEditing(CQuonDoc& doc, Axis axis)
{
    int& on = mirrorSwitch(doc, axis);
    on = on ? 0 : 1;
}

bool symmetrizeEnabled(const CQuonDoc& doc)
{
    const CSpatchObj* object = doc.currentObject();
    return object && object->shown && object->editable && !object->vertices.empty();
}

bool runSymmetrize(CQuonDoc& doc, SymmetrizeDirection direction, UserMessages& messages)
{
    CSpatchObj* object = doc.currentObject();
    if (!object) {
        messages.showMessage(kNoObjectSelectedText, kErrorCaption);
        return false;
    }
    // Only a missing object gets a message: a hidden, locked or empty one returns false silently,
    // as does a symmetrize that changed nothing, and neither repaints.
    if (!symmetrizeEnabled(doc) || !symmetrize(*object, direction))
        return false;
    repaintAllViewports(doc);
    return true;
}
