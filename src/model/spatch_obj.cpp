// Building, numbering and counting the cage of a CSpatchObj.
#include "model/spatch_obj.h"

// Trusts k->index to be k's current place in this curve, so after knots are inserted, removed or
// reordered, numberCurves must run first. On a closed curve of four knots, index 0 wraps to
// knots[3]; on an open one it gives null.
CurveKnot* SplineCurve::knotBefore(const CurveKnot* k) const
{
    if (k->index > 0)
        return knots[size_t(k->index - 1)].get();
    return (closed && !knots.empty()) ? knots.back().get() : nullptr;
}

// The mirror of knotBefore: on a closed curve of four, index 3 fails 4 < 4 and wraps to knots[0].
// A closed curve with a single knot yields that same knot.
CurveKnot* SplineCurve::knotAfter(const CurveKnot* k) const
{
    if (size_t(k->index) + 1 < knots.size())
        return knots[size_t(k->index + 1)].get();
    return (closed && !knots.empty()) ? knots.front().get() : nullptr;
}

PatchVertex* CSpatchObj::addVertex(float x, float y, float z)
{
    vertices.push_back(makeVertex(x, y, z));
    PatchVertex* v = vertices.back().get();
    // The number is the list position, taken after the push: the third vertex finds size 3 and
    // gets index 2.
    v->index = int(vertices.size()) - 1;
    return v;
}

SplineCurve* CSpatchObj::addCurve()
{
    curves.push_back(makeCurve());
    SplineCurve* c = curves.back().get();
    c->index = int(curves.size()) - 1;
    return c;
}

CurveKnot* CSpatchObj::addKnot(SplineCurve* curve)
{
    curve->knots.push_back(makeKnot());
    CurveKnot* k = curve->knots.back().get();
    k->index = int(curve->knots.size()) - 1;
    return k;
}

VertexCurveLink& CSpatchObj::addCurveLink(PatchVertex* vertex)
{
    vertex->links.emplace_back();
    vertex->links.back().index = int(vertex->links.size()) - 1;
    return vertex->links.back();
}

CurveKnot* CSpatchObj::appendKnotOn(SplineCurve* curve, PatchVertex* vertex, int peak, float weight)
{
    CurveKnot* k = addKnot(curve);
    k->vertex = vertex;
    k->peak = peak;
    k->weight = weight;
    // The reference is filled at once, before another link on this vertex can move the list. The
    // surface search reads a knot's vertex through this link, so link and knot must name each
    // other's ends.
    VertexCurveLink& link = addCurveLink(vertex);
    link.curve = curve;
    link.knot = k;
    return k;
}

void CSpatchObj::clearVertices()
{
    vertices.clear();
    surfacesDirty = 0;
}

void CSpatchObj::clearCurves()
{
    curves.clear();
    surfacesDirty = 0;
}

void CSpatchObj::clearSurfaces()
{
    surfaces.clear();
    // With the flag down, ensureSurfaces and the prepare calls keep the empty list until something
    // sets it again.
    surfacesDirty = 0;
}

void CSpatchObj::prepareNets(const QuadSearchSwitches& switches)
{
    if (surfacesDirty)
        rebuildSurfaces(switches);
    else
        numberCurves();
}

void CSpatchObj::prepareMesh(const QuadSearchSwitches& switches)
{
    if (surfacesDirty)
        rebuildSurfaces(switches);
    else
        numberVertices();
}

void CSpatchObj::prepareForReading(const QuadSearchSwitches& switches)
{
    // Goes first because a rebuild replaces the surface list; the numbering after it covers the
    // case where nothing was stale.
    ensureSurfaces(switches);
    numberVertices();
    numberCurves();
    numberSurfaces();
}

void CSpatchObj::numberVertices()
{
    int i = 0;
    for (auto& v : vertices) {
        v->index = i++;
        int j = 0;
        // Link numbers restart at 0 for each vertex.
        for (auto& link : v->links)
            link.index = j++;
    }
}

void CSpatchObj::numberCurves()
{
    int i = 0;
    for (auto& c : curves) {
        c->index = i++;
        int j = 0;
        for (auto& k : c->knots)
            k->index = j++;
    }
}

void CSpatchObj::numberSurfaces()
{
    int i = 0;
    for (auto& s : surfaces)
        s->index = i++;
}

int CSpatchObj::countSelected() const
{
    int n = 0;
    for (const auto& v : vertices)
        n += v->selected ? 1 : 0;
    return n;
}

int CSpatchObj::countHidden() const
{
    int n = 0;
    for (const auto& v : vertices)
        n += v->hidden ? 1 : 0;
    return n;
}

int CSpatchObj::countInvisible() const
{
    int n = 0;
    // Counts the vertices whose visible flag is zero; hidden is a separate flag and plays no part.
    for (const auto& v : vertices)
        n += v->visible ? 0 : 1;
    return n;
}

int CSpatchObj::countKnots() const
{
    int n = 0;
    // A vertex shared by three curves adds three, one for each knot on it.
    for (const auto& c : curves)
        n += c->knotCount();
    return n;
}
