// Single knot, link and curve changes of the construction tools.
#include "tools/curve_surgery.h"

#include <algorithm>

int knotPosition(const SplineCurve& curve, const CurveKnot* knot)
{
    for (size_t i = 0; i < curve.knots.size(); ++i)
        if (curve.knots[i].get() == knot)
            return int(i);
    return -1;
}

CurveKnot* insertKnot(CSpatchObj& object, SplineCurve* curve, size_t position, PatchVertex* vertex)
{
    // A position past the end means the end: 7 in a curve of 3 knots becomes 3. Without this the
    // iterator below would be out of range.
    position = std::min(position, curve->knots.size());
    auto it = curve->knots.insert(curve->knots.begin() + std::ptrdiff_t(position), object.makeKnot());
    CurveKnot* knot = it->get();
    knot->vertex = vertex;
    return knot;
}

CurveKnot* insertKnotOn(CSpatchObj& object, SplineCurve* curve, size_t position, PatchVertex* vertex)
{
    // The knot has to exist first, because the link stores its address as well as the curve's.
    CurveKnot* knot = insertKnot(object, curve, position, vertex);
    VertexCurveLink& link = object.addCurveLink(vertex);
    link.curve = curve;
    link.knot = knot;
    return knot;
}

void eraseKnot(SplineCurve* curve, const CurveKnot* knot)
{
    auto& knots = curve->knots;
    // Knots are matched by address; one that is not in the curve removes nothing.
    knots.erase(std::remove_if(knots.begin(), knots.end(), [&](const KnotPtr& k) { return k.get() == knot; }),
                knots.end());
}

void eraseLinks(PatchVertex* vertex, const SplineCurve* curve, const CurveKnot* knot)
{
    auto& links = vertex->links;
    // A vertex can be linked to the same curve through several knots. Passing a knot drops just
    // that link, while null drops every link to the curve.
    links.erase(
        std::remove_if(links.begin(), links.end(),
                       [&](const VertexCurveLink& l) { return l.curve == curve && (!knot || l.knot == knot); }),
        links.end());
}

void eraseCurve(CSpatchObj& object, const SplineCurve* curve)
{
    auto& curves = object.curves;
    // Erasing the owning pointer frees the curve, so links that still name it must not be followed
    // afterwards.
    curves.erase(std::remove_if(curves.begin(), curves.end(), [&](const CurvePtr& c) { return c.get() == curve; }),
                 curves.end());
}
