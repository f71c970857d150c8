// Copying geometry between objects: the whole cage (appendGeometry), or the
// connected parts that hold a selected vertex (copySelectionTo).
#include "model/spatch_obj.h"

void CSpatchObj::appendGeometry(CSpatchObj& source)
{
    // Counts are taken first, so appending an object to itself copies it once.
    const size_t vertexBase = vertices.size();
    const size_t curveBase = curves.size();
    const size_t sourceVertices = source.vertices.size();
    const size_t sourceCurves = source.curves.size();
    source.numberVertices();
    source.numberCurves();
    vertices.reserve(vertexBase + sourceVertices);
    curves.reserve(curveBase + sourceCurves);

    for (size_t i = 0; i < sourceVertices; ++i) {
        const PatchVertex& from = *source.vertices[i];
        addVertex(from.x, from.y, from.z)->visible = from.visible;
    }
    for (size_t i = 0; i < sourceCurves; ++i) {
        const SplineCurve& from = *source.curves[i];
        SplineCurve* curve = addCurve();
        curve->closed = from.closed;
        curve->knots.reserve(from.knots.size());
        for (const auto& fromKnot : from.knots) {
            CurveKnot* knot = addKnot(curve);
            knot->peak = fromKnot->peak;
            knot->weight = fromKnot->weight;
            knot->vertex = vertices[vertexBase + size_t(fromKnot->vertex->index)].get();
        }
    }
    // The links follow the source's link order on each vertex.
    for (size_t i = 0; i < sourceVertices; ++i) {
        PatchVertex* to = vertices[vertexBase + i].get();
        const VertexLinkList& fromLinks = source.vertices[i]->links;
        to->links.reserve(fromLinks.size());
        for (const VertexCurveLink& fromLink : fromLinks) {
            SplineCurve* curve = curves[curveBase + size_t(fromLink.curve->index)].get();
            VertexCurveLink& link = addCurveLink(to);
            link.curve = curve;
            link.knot = curve->knotAt(fromLink.knot->index);
        }
    }
    updateTangents();
    surfacesDirty = 1;
}

void CSpatchObj::copySelectionTo(CSpatchObj& target)
{
    if (&target == this)
        return;  // emptying the target would destroy the source
    target.clearVertices();
    target.clearCurves();
    target.clearSurfaces();
    target.appendGeometry(*this);
    for (size_t i = 0; i < vertices.size(); ++i)
        if (vertices[i]->selected)
            target.selectVertex(target.vertexAt(int(i)), 1);

    // Keep the connected parts that hold a selected vertex, drop the rest.
    target.selectConnected();
    target.invertSelection();
    target.deleteSelectedVertices();

    target.updateTangents();
    target.surfacesDirty = 1;
}
