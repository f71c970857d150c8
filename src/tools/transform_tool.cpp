/*
 * Carries the scale and rotate drags from press to release, leaving only the matrix to the derived
 * tool. The press records the soft followers and the snapshot; each step maps those start
 * positions afresh, so steps do not add up and rounding does not build up. Without a snapshot a
 * step does nothing.
 */
#include "tools/transform_tool.h"

#include "document/quon_doc.h"
#include "tools/drag_step.h"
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
    CSpatchObj* object = objectForGroupTransform(controller.document());
    if (!object)
        return;
    // Only the depth of the centroid in the camera's space is used: the soft radius is turned into
    // pixels there.
    const Vector3 centre = object->selectionCentroid().transformed(controller.camera().viewMatrix());
    startSoftDrag(controller, *object, centre.z);  // before the snapshot, as the translate drag does
    fillDragSnapshot(controller, *object);
}

void SnapshotTransformTool::drag(MouseController& controller, PixelPoint p)
{
    const CQuonDoc& doc = controller.document();
    CSpatchObj* object = objectForGroupTransform(doc);
    if (!object || !hasDragSnapshot(controller))
        return;
    // Screen y grows downwards, so it is subtracted the other way round: from a press at (100,
    // 100), a cursor at (130, 80) gives dx 30 and dy 20.
    const Matrix4 m = stepMatrix(controller, snapshotCentroid(controller), p.x - controller.leftPress.x,
                                 controller.leftPress.y - p.y);
    moveDraggedVertices(controller, *object, [&](const Vector3& start) {
        const Vector3 q = start.transformed(m);
        // A nonzero switch lets the coordinate follow the matrix; zero keeps its start value.
        return Vector3(doc.axisLockX ? q.x : start.x, doc.axisLockY ? q.y : start.y,
                       doc.axisLockZ ? q.z : start.z);
    });
    finishDragStep(controller, *object);
}

bool SnapshotTransformTool::wheelDuringDrag(MouseController& controller, int notches)
{
    return resizeSoftRadiusDuringDrag(*this, controller, notches);
}

void SnapshotTransformTool::release(MouseController& controller, PixelPoint)
{
    finishMouseTransform(controller, objectForGroupTransform(controller.document()));
}
