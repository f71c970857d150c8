/*
 * Gives a mouse drag its soft selection. startSoftDrag resets the controller's DragAids at the
 * press and fills in the followers, the scale in pixels and the circle. When the wheel turns
 * during the drag, resizeSoftRadiusDuringDrag puts the vertices back to their starts, changes the
 * document's radius, finds the followers again and has the tool repeat its last step.
 */
#include "tools/soft_drag.h"

#include <cmath>

#include "document/quon_doc.h"
#include "model/soft_reach.h"
#include "tools/drag_dependents.h"
#include "tools/drag_snapshot.h"
#include "view/mouse_controller.h"

namespace {

constexpr float kNotchGrowth = 0.1f;

// How many pixels one world unit covers at view depth `depth` of the window.
float pixelsPerUnit(const MouseController& controller, float depth)
{
    const int w = controller.window.clientWidth(), h = controller.window.clientHeight();
    float halfW = 0.0f, halfH = 0.0f;
    controller.camera().viewHalfExtents(depth, w, h, halfW, halfH);
    // The window shows 2 * halfW units across at this depth: 800 pixels with a halfW of 4 make 100
    // pixels per unit. Without a usable width the result is 0, and markRadius then shows no
    // circle.
    return halfW > 0.0f && w > 0 ? float(w) / (2.0f * halfW) : 0.0f;
}

void markRadius(MouseController& controller)
{
    DragMarks& marks = controller.dragAids.marks;
    const SoftSelection& soft = controller.document().softSelection;
    marks.circle = soft.on && controller.dragAids.pixelsPerUnit > 0.0f;
    marks.circleX = float(controller.leftPress.x);
    marks.circleY = float(controller.leftPress.y);
    marks.circleRadius = soft.radius * controller.dragAids.pixelsPerUnit;
}

}  // namespace

std::vector<SoftFollower> softFollowers(const CQuonDoc& doc, CSpatchObj& object)
{
    const SoftSelection& soft = doc.softSelection;
    std::vector<SoftFollower> out;
    if (!soft.on)
        return out;
    const float r = clampSoftRadius(soft.radius);
    const std::vector<SoftReach> reach = softReach(object, r, soft.alongCurves != 0);
    out.reserve(reach.size());
    for (const SoftReach& s : reach) {
        PatchVertex* v = object.vertexAt(s.vertex);
        // The second member is a copy of the present position, from which every later step starts.
        // The falloff gets 1 at distance 0 and 0 at the radius: distance 2.5 with r = 10 gives
        // 0.75.
        out.push_back({v, *v, softWeight(soft.falloff, 1.0f - s.distance / r)});
    }
    return out;
}

void startSoftDrag(MouseController& controller, CSpatchObj& object, float depth)
{
    // This also drops the held snap vertex, so a tool that snaps must choose it after this call.
    controller.dragAids = DragAids();
    controller.dragAids.followers = softFollowers(controller.document(), object);
    controller.dragAids.pixelsPerUnit = pixelsPerUnit(controller, depth);
    markRadius(controller);
}

float softRadiusAfterNotches(float radius, int notches)
{
    // Notches compound: radius 10 becomes 12.1 after two up, within the clamp. One up and one down
    // give 9.9, not 10 again.
    const float factor = notches > 0 ? 1.0f + kNotchGrowth : 1.0f - kNotchGrowth;
    for (int n = std::abs(notches); n > 0; --n)
        radius *= factor;
    return clampSoftRadius(radius);
}

bool resizeSoftRadiusDuringDrag(ViewportTool& tool, MouseController& controller, int notches)
{
    CQuonDoc& doc = controller.document();
    CSpatchObj* object = objectForMouseTransform(doc);
    if (!doc.softSelection.on || !object || !hasDragSnapshot(controller) || notches == 0)
        return false;
    // Distances are measured where the drag started.
    forEachDraggedVertex(*object, *controller.dragSnapshot,
                         [](PatchVertex& v, const Vector3& start) { v = start; });
    // Must run while the old list is still there: a vertex that the new radius leaves out would
    // otherwise stay where the last step put it.
    for (const SoftFollower& f : controller.dragAids.followers)
        *f.vertex = f.start;
    moveDragDependents(controller, *object);  // the mirror side back with them
    doc.softSelection.radius = softRadiusAfterNotches(doc.softSelection.radius, notches);
    controller.dragAids.followers = softFollowers(doc, *object);
    // The mirror counterparts depend on the followers, so they are found again after the list has
    // changed.
    startDragDependents(controller, *object);
    controller.dragAids.snapTargetsGathered = false;  // the vertices that move are others now
    markRadius(controller);
    tool.drag(controller, controller.lastPoint);
    return true;
}
