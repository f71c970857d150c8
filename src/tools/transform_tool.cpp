/*
 * Runs a matrix drag from a snapshot of start positions. The press takes the snapshot, each move
 * builds one matrix for the whole offset from the press point and applies it to the start
 * positions, so steps do not accumulate, and the release finishes the edit.
 */
#include "tools/transform_tool.h"

#include "document/quon_doc.h"
#include "tools/drag_snapshot.h"
#include "view/mouse_controller.h"

namespace {

// The object when the scale and rotate drags may act: a lone selected
// vertex has nothing to turn or scale about.
CSpatchObj* objectForGroupTransform(const CQuonDoc& doc)
{
    CSpatchObj* object = objectForMouseTransform(doc);
    return object && object->countSelected() != 1 ? object : nullptr;
}

}  // namespace

void SnapshotTransformTool::press(MouseController& controller, PixelPoint)
{
    if (CSpatchObj* object = objectForGroupTransform(controller.document()))
        fillDragSnapshot(controller, *object);
}

void SnapshotTransformTool::drag(MouseController& controller, PixelPoint p)
{
    const CQuonDoc& doc = controller.document();
    CSpatchObj* object = objectForGroupTransform(doc);
    // Without a snapshot there are no start positions to map, so the move is ignored.
    if (!object || !hasDragSnapshot(controller))
        return;
    const Matrix4 m = stepMatrix(controller, snapshotCentroid(controller), p.x - controller.leftPress.x,
                                 controller.leftPress.y - p.y);
    forEachDraggedVertex(*object, *controller.dragSnapshot, [&](PatchVertex& v, const Vector3& start) {
        const Vector3 q = start.transformed(m);
        // A non-zero axisLock value lets the axis move; zero keeps the vertex's present
        // coordinate.
        v.set(doc.axisLockX ? q.x : v.x, doc.axisLockY ? q.y : v.y, doc.axisLockZ ? q.z : v.z);
    });
    finishDragStep(controller, *object);
}

void SnapshotTransformTool::release(MouseController& controller, PixelPoint)
{
    // The object is looked up again and may be null here.
    finishMouseTransform(controller, objectForGroupTransform(controller.document()));
}
