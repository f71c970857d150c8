/*
 * Finds the point a translate drag snaps to. At the press chooseSnappingVertex fixes which
 * selected vertex is held; on each step snapTargetNow asks snapsNow, gathers the candidates if
 * that is still to be done, and picks the nearest on the screen. The state lives in the
 * controller's DragAids: the held vertex with its start position, the list of targets and the
 * square mark. The pointer returned leads into that list, so it lasts only until the list is
 * replaced.
 */
#include "tools/point_snap.h"

#include "document/quon_doc.h"
#include "tools/pick_vertex.h"
#include "view/mouse_controller.h"
#include "view/vertex_projection.h"

namespace {

long long squaredPixels(PixelPoint a, PixelPoint b)
{
    const long long dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

const SnapTarget* nearestSnapTarget(const std::vector<SnapTarget>& targets, PixelPoint cursor, int limit)
{
    const SnapTarget* best = nullptr;
    long long bestDistance = 0;
    // Distances stay squared, so no root is taken: a limit of 8 gives a reach of 64, which takes
    // in a target 6 pixels right and 5 down (61) but not one 6 right and 6 down (72).
    const long long reach = (long long)limit * limit;
    for (const SnapTarget& t : targets) {
        const long long d = squaredPixels(t.pixel, cursor);
        if (d > reach)
            continue;
        if (!best || d < bestDistance || (d == bestDistance && t.depth < best->depth)) {
            best = &t;
            bestDistance = d;
        }
    }
    return best;
}

std::unordered_set<const PatchVertex*> verticesMovingWithSelection(const MouseController& controller,
                                                                   const CSpatchObj& object)
{
    std::unordered_set<const PatchVertex*> out;
    for (const SoftFollower& f : controller.dragAids.followers)
        out.insert(f.vertex);
    for (const MirrorFollowers::Follow& f : controller.dragMirror.follows)
        if (size_t(f.follower) < object.vertices.size())
            out.insert(object.vertexAt(f.follower));
    return out;
}

std::vector<SnapTarget> snapTargets(CQuonDoc& doc, int windowIndex, const CSpatchObj& moving,
                                    const std::unordered_set<const PatchVertex*>& alsoMoving)
{
    std::vector<SnapTarget> out;
    for (const auto& object : doc.objects) {
        if (!object->shown)
            continue;
        computeScreenPositions(*object, doc.viewCameras[windowIndex], doc.nearDistance);
        const bool isMoving = object.get() == &moving;
        for (const auto& v : object->vertices) {
            if (v->hidden || !inFrontOfCamera(doc, *v))
                continue;
            // A target that itself moved with the drag would run ahead of the held vertex. Only
            // the moving object is tested; selected vertices of other objects stand still and
            // remain targets.
            if (isMoving && (v->selected || alsoMoving.count(v.get())))
                continue;
            out.push_back({{v->screenX, v->screenY}, v->viewPosition.z, *v});
        }
    }
    return out;
}

bool snapsNow(const MouseController& controller)
{
    return (controller.document().snapToPoints != 0) != controller.ctrlHeld;
}

void chooseSnappingVertex(MouseController& controller, CSpatchObj& object)
{
    const CQuonDoc& doc = controller.document();
    computeScreenPositions(object, controller.camera(), doc.nearDistance);
    DragAids& aids = controller.dragAids;
    aids.snapVertex = nullptr;
    long long best = 0;
    for (const auto& v : object.vertices) {
        if (!v->selected)
            continue;
        const long long d = squaredPixels({v->screenX, v->screenY}, controller.leftPress);
        if (!aids.snapVertex || d < best) {
            aids.snapVertex = v.get();
            // The position before any step has moved the vertex; the drag measures its way to a
            // target from here.
            aids.snapStart = *v;
            best = d;
        }
    }
}

const SnapTarget* snapTargetNow(MouseController& controller, const CSpatchObj& object, PixelPoint p)
{
    DragAids& aids = controller.dragAids;
    const SnapTarget* target = nullptr;
    if (aids.snapVertex && snapsNow(controller)) {
        // Gathered once and kept, as targets do not move with the drag. Whatever changes the set
        // of moving vertices has to clear the flag, as resizing the soft radius does.
        if (!aids.snapTargetsGathered) {
            aids.snapTargets = snapTargets(controller.document(), controller.windowIndex, object,
                                           verticesMovingWithSelection(controller, object));
            aids.snapTargetsGathered = true;
        }
        target = nearestSnapTarget(aids.snapTargets, p, kSnapPickLimit);
    }
    aids.marks.square = target != nullptr;
    if (target)
        aids.marks.squareCentre = target->pixel;
    return target;
}
