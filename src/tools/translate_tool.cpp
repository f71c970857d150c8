/*
 * Moves the selection with the mouse. The press either keeps a selection of two or more vertices
 * or picks a single one, then startDragOfSelection records the depth, the soft followers, the
 * snapshot and the vertex that snaps. Each step computes one displacement from the press point, or
 * from a snap target if there is one, and applies it to the start positions. The release hands
 * over to finishMouseTransform.
 */
#include "tools/translate_tool.h"

#include <cmath>

#include "document/quon_doc.h"
#include "tools/drag_step.h"
#include "tools/pick_vertex.h"
#include "tools/point_snap.h"
#include "view/mouse_controller.h"
#include "view/vertex_projection.h"

namespace {

float meanViewDepthOfSelection(const CSpatchObj& object)
{
    double sum = 0;
    int n = 0;
    for (const auto& v : object.vertices)
        if (v->selected) {
            sum += v->viewPosition.z;
            ++n;
        }
    return n ? float(sum / n) : 0.0f;
}

// Whole grid steps towards zero.
float snapToGrid(float v, float spacing)
{
    // Written as a negation so that a NaN spacing is turned away along with zero and negative
    // ones, before the division.
    if (!(spacing > 0.0f))
        return v;
    // With a spacing of 0.5, both 0.7 and -0.7 lose their remainder and become 0.5 and -0.5.
    return std::trunc(v / spacing) * spacing;
}

}  // namespace

Vector3 translateDisplacement(const MouseController& controller, PixelPoint p)
{
    const CQuonDoc& doc = controller.document();
    const ViewCamera& camera = controller.camera();
    const int w = controller.window.clientWidth(), h = controller.window.clientHeight();
    // A window without area would make the divisions below divide by zero.
    if (w <= 0 || h <= 0)
        return {};
    float halfW = 0.0f, halfH = 0.0f;
    camera.viewHalfExtents(controller.dragDepth, w, h, halfW, halfH);
    const int dx = p.x - controller.leftPress.x;
    const int dy = controller.leftPress.y - p.y;
    // The pixel offset becomes a share of the visible extent at the drag's depth, so a vertex at
    // that depth keeps up with the cursor: 100 of 800 pixels with a halfW of 4 is 1 unit.
    const Vector3 seen(halfW * 2.0f * float(dx) / float(w), halfH * 2.0f * float(dy) / float(h), 0.0f);
    Vector3 d = seen.transformed(camera.turnMatrix());
    d.set(d.x * float(doc.axisLockX), d.y * float(doc.axisLockY), d.z * float(doc.axisLockZ));

    const int i = controller.windowIndex;
    const float spacing = doc.settings.gridSpacing[i];
    // The grid applies to the displacement, not to the resulting positions: vertices that start
    // off the grid keep their offset from it.
    if (doc.viewSwitches.gridLockX[i])
        d.x = snapToGrid(d.x, spacing);
    if (doc.viewSwitches.gridLockY[i])
        d.y = snapToGrid(d.y, spacing);
    if (doc.viewSwitches.gridLockZ[i])
        d.z = snapToGrid(d.z, spacing);
    return d;
}

void TranslateTool::startDragOfSelection(MouseController& controller, float depth)
{
    CSpatchObj* object = controller.document().currentObject();
    if (!object)
        return;
    controller.dragDepth = depth;
    // The followers first: what follows the selection across the mirror
    // planes is found with them.
    startSoftDrag(controller, *object, depth);
    fillDragSnapshot(controller, *object);
    // Has to follow startSoftDrag, which clears the aids this writes to.
    chooseSnappingVertex(controller, *object);
}

void TranslateTool::press(MouseController& controller, PixelPoint p)
{
    const CQuonDoc& doc = controller.document();
    CSpatchObj* object = doc.currentObject();
    if (!object || !object->shown || !object->editable)
        return;
    const int count = object->countSelected();
    // pickVertex passes over selected vertices, so the lone one is let go first; otherwise
    // pressing on it again could not pick it.
    if (count == 1)
        object->selectAllVertices(0);
    float depth = 0.0f;
    if (count >= 2) {
        // Brings the view positions up to date for this camera before their depths are averaged.
        computeScreenPositions(*object, controller.camera(), doc.nearDistance);
        depth = meanViewDepthOfSelection(*object);
    } else {
        const int i = pickVertex(doc, controller.windowIndex, p, kNoPickLimit);
        if (i < 0) {
            if (count == 1)
                controller.window.redrawVertices();  // show that the old one let go
            return;
        }
        PatchVertex* picked = object->vertexAt(i);
        object->selectVertex(picked, 1);
        depth = picked->viewPosition.z;
    }
    controller.window.redrawVertices();
    startDragOfSelection(controller, depth);
}

void TranslateTool::drag(MouseController& controller, PixelPoint p)
{
    CSpatchObj* object = objectForMouseTransform(controller.document());
    if (!object || !hasDragSnapshot(controller))
        return;
    const SnapTarget* target = snapTargetNow(controller, *object, p);
    const DragAids& aids = controller.dragAids;
    // A target replaces the mouse displacement altogether, so the axis switches and grid steps of
    // translateDisplacement have no part in d.
    const Vector3 d = target ? target->position - aids.snapStart : translateDisplacement(controller, p);
    moveDraggedVertices(controller, *object, [&](const Vector3& start) { return start + d; });
    if (target)
        *aids.snapVertex = target->position;  // exactly, whatever the sum rounds to
    finishDragStep(controller, *object);
}

void TranslateTool::release(MouseController& controller, PixelPoint)
{
    finishMouseTransform(controller, objectForMouseTransform(controller.document()));
}

bool TranslateTool::wheelDuringDrag(MouseController& controller, int notches)
{
    return resizeSoftRadiusDuringDrag(*this, controller, notches);
}

bool TranslateTool::rightPressDuringDrag(MouseController& controller, PixelPoint p)
{
    // With no handler set, the answer is false and nothing is called.
    return rightPress_ && rightPress_(controller, p);
}
