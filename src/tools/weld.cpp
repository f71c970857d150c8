// The weld of a dragged vertex onto a target vertex.
#include "tools/weld.h"

#include "document/quon_doc.h"
#include "tools/curve_surgery.h"
#include "tools/pick_vertex.h"
#include "view/mouse_controller.h"
#include "view/vertex_projection.h"

namespace {

bool isEnd(const SplineCurve& curve, const CurveKnot* knot)
{
    const int at = knotPosition(curve, knot);
    return at == 0 || at == curve.knotCount() - 1;
}

bool isFirst(const SplineCurve& curve, const CurveKnot* knot)
{
    return knotPosition(curve, knot) == 0;
}
bool isLast(const SplineCurve& curve, const CurveKnot* knot)
{
    return knotPosition(curve, knot) == curve.knotCount() - 1;
}

// What joining one curve of the dragged vertex with one of the target did
// to the two links the join was asked about.
enum class Join {
    Nothing,     // both links stay
    TargetLink,  // the target's link is gone
    BothLinks,   // both are gone (the curve collapsed)
};

// A curve of two knots whose ends meet is nothing any more.
Join collapse(CSpatchObj& object, PatchVertex* s, const VertexCurveLink ls, PatchVertex* t,
              const VertexCurveLink lt)
{
    eraseLinks(s, ls.curve, ls.knot);
    eraseLinks(t, lt.curve, lt.knot);
    eraseCurve(object, ls.curve);
    return Join::BothLinks;
}

// The target's knot leaves its curve; the dragged knot takes its place.
Join dropTargetKnot(PatchVertex* t, const VertexCurveLink lt)
{
    eraseKnot(lt.curve, lt.knot);
    eraseLinks(t, lt.curve, lt.knot);
    return Join::TargetLink;
}

// The two ends of one curve meet: it closes, losing the target's knot.
Join close(PatchVertex* t, const VertexCurveLink lt)
{
    lt.curve->closed = 1;
    return dropTargetKnot(t, lt);
}

// Neighbours along a curve: keeping both knots would leave a piece of no
// length that no surface can be built on.
bool areNeighbours(const SplineCurve& curve, const CurveKnot* a, const CurveKnot* b)
{
    const int apart = knotPosition(curve, a) - knotPosition(curve, b);
    return apart == 1 || apart == -1;
}

// The target's curve is carried on from the dragged vertex's end of its own
// curve: its knots but the target's, walked away from the target, become
// new knots of the dragged curve, and their vertices' links follow them.
Join merge(CSpatchObj& object, const VertexCurveLink ls, PatchVertex* t, const VertexCurveLink lt)
{
    SplineCurve* into = ls.curve;
    SplineCurve* from = lt.curve;
    const bool atFront = isFirst(*into, ls.knot);
    const int n = from->knotCount();
    const bool walkForward = isFirst(*from, lt.knot);
    for (int step = 1; step < n; ++step) {
        const CurveKnot* source = from->knotAt(walkForward ? step : n - 1 - step);
        CurveKnot* copy = insertKnot(object, into, atFront ? 0 : into->knots.size(), source->vertex);
        copy->weight = source->weight;
        // The link of this very knot: a vertex that the curve passes twice
        // keeps a link for each of its knots.
        for (VertexCurveLink& link : source->vertex->links)
            if (link.curve == from && link.knot == source) {
                link.curve = into;
                link.knot = copy;
                break;
            }
    }
    eraseLinks(t, from, lt.knot);
    eraseCurve(object, from);
    return Join::TargetLink;
}

Join join(CSpatchObj& object, PatchVertex* s, const VertexCurveLink ls, PatchVertex* t, const VertexCurveLink lt)
{
    if (ls.curve == lt.curve) {
        SplineCurve& curve = *ls.curve;
        if (curve.knotCount() == 2)
            return collapse(object, s, ls, t, lt);
        if ((isFirst(curve, ls.knot) && isLast(curve, lt.knot)) ||
            (isLast(curve, ls.knot) && isFirst(curve, lt.knot)))
            return close(t, lt);
        if (areNeighbours(curve, ls.knot, lt.knot))
            return dropTargetKnot(t, lt);
        return Join::Nothing;
    }
    if (ls.curve->closed || lt.curve->closed || !isEnd(*ls.curve, ls.knot) || !isEnd(*lt.curve, lt.knot))
        return Join::Nothing;
    return merge(object, ls, t, lt);
}

PatchVertex* onlySelectedVertex(const CSpatchObj& object)
{
    PatchVertex* found = nullptr;
    for (const auto& v : object.vertices) {
        if (!v->selected)
            continue;
        if (found)
            return nullptr;
        found = v.get();
    }
    return found;
}

}  // namespace

bool weldDraggedVertex(MouseController& controller, PixelPoint)
{
    CQuonDoc& doc = controller.document();
    CSpatchObj* object = doc.currentObject();
    PatchVertex* dragged = object ? onlySelectedVertex(*object) : nullptr;
    if (!dragged)
        return false;
    // One projection serves both: the dragged vertex's place and the pick
    // of the vertex under it.
    computeScreenPositions(*object, controller.camera(), doc.nearDistance);
    const PixelPoint at{dragged->screenX, dragged->screenY};
    PatchVertex* target = nearestVertexOnScreen(doc, *object, at, kWeldPickLimit);
    if (!target)
        return false;
    weldVertexOnto(*object, dragged, target);
    return true;
}

void weldVertexOnto(CSpatchObj& object, PatchVertex* s, PatchVertex* t)
{
    // The surfaces point into curves and knots that may go.
    object.clearSurfaces();
    *s = static_cast<const Vector3&>(*t);

    // Each curve of the dragged vertex against each curve of the target, in
    // list order; the lists shrink as joins use links up.
    for (size_t i = 0; i < s->links.size();) {
        bool draggedLinkGone = false;
        for (size_t j = 0; j < t->links.size() && !draggedLinkGone;) {
            const size_t targetLinks = t->links.size();
            switch (join(object, s, s->links[i], t, t->links[j])) {
            case Join::Nothing: ++j; break;
            // The join used the target's link up, so j already names the next
            // one; should it ever leave the list as it was, move on rather
            // than try the same pair for ever.
            case Join::TargetLink:
                if (t->links.size() >= targetLinks)
                    ++j;
                break;
            case Join::BothLinks: draggedLinkGone = true; break;
            }
        }
        if (!draggedLinkGone)
            ++i;
    }

    // Whatever else ran through the target now runs through the dragged vertex.
    for (const auto& curve : object.curves)
        for (const auto& knot : curve->knots)
            if (knot->vertex == t) {
                knot->vertex = s;
                VertexCurveLink& link = object.addCurveLink(s);
                link.curve = curve.get();
                link.knot = knot.get();
            }

    auto& vertices = object.vertices;
    for (auto it = vertices.begin(); it != vertices.end(); ++it)
        if (it->get() == t) {
            vertices.erase(it);
            break;
        }
    object.numberVertices();
    object.numberCurves();
    object.surfacesDirty = 1;
    object.updateTangents();
}
