// Add Point: new curves in empty space, growing from isolated vertices,
// splitting or extending the curve piece the mouse points along.
#include "tools/add_point_tool.h"

#include "document/quon_doc.h"
#include "document/status_text.h"
#include "tools/add_point_twins.h"
#include "tools/mirror_edit.h"
#include "tools/curve_surgery.h"
#include "tools/pick_vertex.h"
#include "tools/screen_directions.h"
#include "tools/translate_tool.h"
#include "view/mouse_controller.h"
#include "view/mouse_modes.h"
#include "view/vertex_projection.h"

namespace {

// The current object when Add Point may change it.
CSpatchObj* addPointTarget(const CQuonDoc& doc)
{
    CSpatchObj* object = doc.currentObject();
    return object && object->shown && object->editable ? object : nullptr;
}

PixelPoint screenOf(const PatchVertex& v)
{
    return {v.screenX, v.screenY};
}

// A new curve from `from` to a new vertex at the same place; returns the new vertex.
PatchVertex* startCurveFrom(CSpatchObj& object, PatchVertex* from)
{
    PatchVertex* to = object.addVertex(from->x, from->y, from->z);
    SplineCurve* curve = object.addCurve();
    object.appendKnotOn(curve, from);
    object.appendKnotOn(curve, to);
    return to;
}

// Where a new knot may go next to the anchor's knot on one of its curves.
struct Placement {
    SplineCurve* curve = nullptr;
    const CurveKnot* knot = nullptr;  // the anchor's knot
    bool after = false;               // the new knot goes after it (else before)
};

// The choice among the curve pieces around the anchor: the one whose
// screen direction makes the smallest angle with the mouse's direction.
class PieceChooser {
public:
    PieceChooser(const CQuonDoc& doc, PixelPoint anchor, PixelPoint mouse)
        : nearDistance_(doc.nearDistance), anchor_(anchor), mouse_(mouse)
    {
    }

    // The piece towards a neighbouring knot, or none when it is behind the camera.
    void towards(const CurveKnot* neighbour, Placement place)
    {
        if (neighbour && inFront(neighbour))
            consider(screenOf(*neighbour->vertex), place);
    }
    // The curve's continuation beyond the anchor, mirrored from the neighbour.
    void beyond(const CurveKnot* neighbour, Placement place)
    {
        if (!neighbour || !inFront(neighbour))
            return;
        const PixelPoint q = screenOf(*neighbour->vertex);
        consider({2 * anchor_.x - q.x, 2 * anchor_.y - q.y}, place);
    }

    bool found() const { return choice_.curve != nullptr; }
    const Placement& choice() const { return choice_; }

private:
    float nearDistance_;
    PixelPoint anchor_, mouse_;
    float best_ = 180.0f;
    Placement choice_;

    bool inFront(const CurveKnot* k) const { return k->vertex->viewPosition.z > nearDistance_; }
    void consider(PixelPoint q, Placement place)
    {
        const float angle = screenAngle(anchor_, q, mouse_);
        if (angle < best_) {  // a tie keeps the earlier candidate
            best_ = angle;
            choice_ = place;
        }
    }
};

// The candidates of one link of the anchor, in the order they are examined.
void offerPieces(PieceChooser& chooser, SplineCurve* curve, const CurveKnot* knot)
{
    const int at = knotPosition(*curve, knot);
    const int last = curve->knotCount() - 1;
    const CurveKnot* next = at < last ? curve->knotAt(at + 1) : nullptr;
    const CurveKnot* previous = at > 0 ? curve->knotAt(at - 1) : nullptr;
    const Placement before{curve, knot, false};
    const Placement after{curve, knot, true};
    if (at == 0 && at != last) {
        if (curve->closed) {
            chooser.towards(curve->knotAt(last), before);
            chooser.towards(next, after);
        } else {
            chooser.towards(next, after);
            chooser.beyond(next, before);
        }
    } else if (at != last) {
        chooser.towards(next, after);
        chooser.towards(previous, before);
    } else if (at != 0) {
        if (curve->closed) {
            chooser.towards(curve->knotAt(0), after);
            chooser.towards(previous, before);
        } else {
            chooser.towards(previous, before);
            chooser.beyond(previous, after);
        }
    }
}

}  // namespace

void AddPointTool::handOverToTranslate(MouseController& controller, float depth, MirrorFollowers twins)
{
    setLeftMode(controller.document(), setLeftMode_, MouseMode::Translate);
    TranslateTool::startDragOfSelection(controller, depth);
    // The new point's counterparts are its twins, whatever lies where they start.
    if (controller.document().mirrorEditing.any()) {
        showStatusText(controller.document(), mirrorStepStatusText(twins.alone));
        controller.dragMirror = std::move(twins);
    }
}

void AddPointTool::press(MouseController& controller, PixelPoint p)
{
    controller.anchorVertex = -1;
    CQuonDoc& doc = controller.document();
    CSpatchObj* object = addPointTarget(doc);
    if (!object)
        return;
    object->selectAllVertices(0);
    const int picked = pickVertex(doc, controller.windowIndex, p, kPickLimit);
    if (picked >= 0) {
        controller.anchorVertex = picked;
        return;
    }
    // Empty space: a curve of two points under the cursor, at the depth of
    // the camera's look_at, and the second one follows the mouse.
    const ViewCamera& camera = controller.camera();
    const float depth = camera.distance();
    const Vector3 at =
        pixelToView(camera, p, depth, controller.window.clientWidth(), controller.window.clientHeight())
            .transformed(camera.cameraMatrix());
    const AddPointTwins twins(doc, *object, at);
    PatchVertex* first = object->addVertex(at.x, at.y, at.z);
    PatchVertex* second = startCurveFrom(*object, first);
    MirrorFollowers followers = twins.make(*object, second, first);
    object->selectVertex(second, 1);
    object->surfacesDirty = 1;
    object->updateTangents();
    handOverToTranslate(controller, depth, std::move(followers));
}

void AddPointTool::drag(MouseController& controller, PixelPoint p)
{
    CQuonDoc& doc = controller.document();
    CSpatchObj* object = addPointTarget(doc);
    const int anchorIndex = controller.anchorVertex;
    if (!object || anchorIndex < 0 || size_t(anchorIndex) >= object->vertices.size())
        return;
    PatchVertex* anchor = object->vertexAt(anchorIndex);
    object->numberVertices();
    object->numberCurves();
    computeScreenPositions(*object, controller.camera(), doc.nearDistance);
    float depth = controller.dragDepth;

    MirrorFollowers followers;
    if (anchor->links.empty()) {
        const AddPointTwins twins(doc, *object, anchor, nullptr, false);
        PatchVertex* added = startCurveFrom(*object, anchor);
        followers = twins.make(*object, added);
        object->selectVertex(added, 1);
        depth = anchor->viewPosition.z;
        object->surfacesDirty = 1;
    } else {
        PieceChooser chooser(doc, screenOf(*anchor), p);
        for (const VertexCurveLink& link : anchor->links)
            offerPieces(chooser, link.curve, link.knot);
        if (chooser.found()) {
            const Placement& place = chooser.choice();
            bool split = false;
            const CurveKnot* neighbour = addPointNeighbour(*place.curve, place.knot, place.after, split);
            const AddPointTwins twins(doc, *object, anchor, neighbour ? neighbour->vertex : nullptr, split);
            PatchVertex* added = object->addVertex(anchor->x, anchor->y, anchor->z);
            const int at = knotPosition(*place.curve, place.knot);
            insertKnotOn(*object, place.curve, size_t(at + (place.after ? 1 : 0)), added);
            followers = twins.make(*object, added);
            object->selectVertex(added, 1);
            depth = anchor->viewPosition.z;
            object->surfacesDirty = 1;
        }
    }
    object->numberCurves();
    object->updateTangents();
    handOverToTranslate(controller, depth, std::move(followers));
}
