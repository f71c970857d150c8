#include "tools/add_point_twins.h"

#include "document/quon_doc.h"
#include "model/mirror_counterparts.h"
#include "tools/curve_surgery.h"

namespace {

int positionOf(const CSpatchObj& object, const PatchVertex* v)
{
    for (size_t i = 0; i < object.vertices.size(); ++i)
        if (object.vertices[i].get() == v)
            return int(i);
    return -1;
}

// The knot next to position `at` of `curve` on the side `step` (+1 after,
// -1 before), wrapping on a closed curve; -1 when there is none.
int besidePosition(const SplineCurve& curve, int at, int step)
{
    const int n = curve.knotCount(), to = at + step;
    if (to >= 0 && to < n)
        return to;
    return curve.closed && n > 1 ? (to + n) % n : -1;
}

// Puts `twin` next to the knot of `anchor` in the curve piece that runs
// from it to `neighbour` (split) or past the end of the curve that comes
// from `neighbour` (extend). False when no such piece is found.
bool placeTwin(CSpatchObj& object, PatchVertex* anchor, const PatchVertex* neighbour, bool split, PatchVertex* twin)
{
    for (const VertexCurveLink& link : anchor->links) {
        SplineCurve* curve = link.curve;
        const int at = knotPosition(*curve, link.knot);
        for (int step : {1, -1}) {
            const int n = besidePosition(*curve, at, step);
            if (n < 0 || curve->knotAt(n)->vertex != neighbour)
                continue;
            if (split) {
                insertKnotOn(object, curve, size_t(step > 0 ? at + 1 : at), twin);
                return true;
            }
            // An extension goes on at the end away from the neighbour.
            if (besidePosition(*curve, at, -step) < 0) {
                insertKnotOn(object, curve, size_t(step > 0 ? at : at + 1), twin);
                return true;
            }
        }
    }
    return false;
}

PatchVertex* newCurveTo(CSpatchObj& object, PatchVertex* from, const Vector3& at)
{
    PatchVertex* to = object.addVertex(at.x, at.y, at.z);
    SplineCurve* curve = object.addCurve();
    object.appendKnotOn(curve, from);
    object.appendKnotOn(curve, to);
    return to;
}

}  // namespace

const CurveKnot* addPointNeighbour(const SplineCurve& curve, const CurveKnot* knot, bool after, bool& split)
{
    const int at = knotPosition(curve, knot);
    const int towards = besidePosition(curve, at, after ? 1 : -1);
    split = towards >= 0;
    const int other = split ? towards : besidePosition(curve, at, after ? -1 : 1);
    return other >= 0 ? curve.knotAt(other) : nullptr;
}

AddPointTwins::AddPointTwins(const CQuonDoc& doc, const CSpatchObj& object, const PatchVertex* anchor,
                             const PatchVertex* neighbour, bool split)
    : split_(split), hasNeighbour_(neighbour != nullptr)
{
    const unsigned mask = doc.mirrorEditing.mask();
    if (!mask)
        return;
    const MirrorSearch search(object);
    anchorIndex_ = positionOf(object, anchor);
    neighbourIndex_ = neighbour ? positionOf(object, neighbour) : -1;
    for (unsigned flips : reflectionsOf(mask)) {
        Reflection r{flips, search.counterpartOf(anchorIndex_, flips), -1};
        if (neighbour)
            r.neighbour = search.counterpartOf(neighbourIndex_, flips);
        reflections_.push_back(r);
    }
}

AddPointTwins::AddPointTwins(const CQuonDoc& doc, const CSpatchObj& object, const Vector3& at) : emptySpace_(true)
{
    const float tolerance = mirrorTolerance(object);
    for (unsigned flips : reflectionsOf(doc.mirrorEditing.mask()))
        reflections_.push_back({flips, -1, -1, onMirrorPlanes(at, flips, tolerance)});
}

MirrorFollowers AddPointTwins::make(CSpatchObj& object, PatchVertex* added, PatchVertex* first) const
{
    MirrorFollowers out;
    const int addedIndex = positionOf(object, added);
    for (const Reflection& r : reflections_) {
        const Vector3 at = reflected(*added, r.flips);
        if (emptySpace_) {
            // A click on the planes shares the first point with the twin curve.
            PatchVertex* from = r.onPlanes ? first : object.addVertex(at.x, at.y, at.z);
            newCurveTo(object, from, at);
            out.addFollow(addedIndex, int(object.vertices.size()) - 1, r.flips);
            continue;
        }
        if (r.anchor < 0 || (hasNeighbour_ && r.neighbour < 0)) {
            ++out.alone;
            continue;
        }
        PatchVertex* anchorTwin = object.vertexAt(r.anchor);
        if (!hasNeighbour_) {
            newCurveTo(object, anchorTwin, at);
            out.addFollow(addedIndex, int(object.vertices.size()) - 1, r.flips);
            continue;
        }
        if (r.anchor == anchorIndex_ && r.neighbour == neighbourIndex_) {
            // The piece is its own reflection: the point stays on the planes.
            out.holds.push_back({addedIndex, r.flips});
            continue;
        }
        PatchVertex* twin = object.addVertex(at.x, at.y, at.z);
        if (placeTwin(object, anchorTwin, object.vertexAt(r.neighbour), split_, twin)) {
            out.addFollow(addedIndex, int(object.vertices.size()) - 1, r.flips);
        } else {
            object.vertices.pop_back();
            ++out.alone;
        }
    }
    return out;
}
