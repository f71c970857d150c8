/*
 * Carries a mouse drag from press to release. The press copies the selected vertices' positions
 * into the controller, each step brings the dependents along and repaints one window, and the
 * release clears that state and refreshes the editing windows. The selection must stay the same in
 * between, because copies pair with vertices by list order.
 */
#include "tools/drag_snapshot.h"

#include "document/quon_doc.h"
#include "tools/drag_dependents.h"
#include "tools/tool_redraws.h"
#include "view/mouse_controller.h"

CSpatchObj* objectForMouseTransform(const CQuonDoc& doc)
{
    CSpatchObj* object = doc.currentObject();
    if (!object || !object->shown || !object->editable || object->countSelected() == 0)
        return nullptr;
    return object;
}

void fillDragSnapshot(MouseController& controller, CSpatchObj& object)
{
    auto snapshot = std::make_unique<CSpatchObj>();
    for (const auto& v : object.vertices)
        if (v->selected)
            snapshot->addVertex(v->x, v->y, v->z)->selected = 1;
    controller.dragSnapshot = std::move(snapshot);
    // The soft followers in dragAids must already be found, since their mirror counterparts are
    // searched for here.
    startDragDependents(controller, object);
}

void emptyDragSnapshot(MouseController& controller)
{
    controller.dragSnapshot.reset();
    endDragDependents(controller);
    controller.dragAids = DragAids();
}

bool hasDragSnapshot(const MouseController& controller)
{
    return controller.dragSnapshot != nullptr;
}

Vector3 snapshotCentroid(const MouseController& controller)
{
    return controller.dragSnapshot ? controller.dragSnapshot->selectionCentroid() : Vector3();
}

void finishDragStep(MouseController& controller, CSpatchObj& object)
{
    moveDragDependents(controller, object);
    const AppSettings& s = controller.document().settings;
    const int w = controller.windowIndex;
    // Other windows skip the tangents during the drag; the release updates them anyway.
    if (s.showCurves[w] || s.showSurfaces[w])
        object.updateTangents();
    controller.window.repaintNow();
}

void finishMouseTransform(MouseController& controller, CSpatchObj* object)
{
    // Cleared even for a null object, so no drag state outlives the release.
    emptyDragSnapshot(controller);
    if (!object)
        return;
    object->updateTangents();
    repaintEditingWindows(controller.document(), controller.window);
}
