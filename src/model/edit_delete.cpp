// Deleting the selected vertices with their knots, and the curves that fall
// below two knots. Each list is compacted in one pass.
#include <algorithm>

#include "model/spatch_obj.h"

namespace {

template <typename List, typename Pred>
void eraseWhere(List& list, Pred pred)
{
    list.erase(std::remove_if(list.begin(), list.end(), pred), list.end());
}

}  // namespace

void CSpatchObj::deleteSelectedVertices()
{
    // The surface list points into the knots and curves about to go.
    clearSurfaces();

    for (auto& curve : curves)
        eraseWhere(curve->knots, [](const KnotPtr& k) { return k->vertex->selected != 0; });

    eraseWhere(vertices, [](const VertexPtr& v) { return v->selected != 0; });
    for (auto& v : vertices)
        eraseWhere(v->links, [](const VertexCurveLink& link) { return link.curve->knots.size() < 2; });

    eraseWhere(curves, [](const CurvePtr& c) { return c->knots.size() < 2; });

    numberCurves();  // knot positions moved; the neighbour lookups read them
    surfacesDirty = 1;
    updateTangents();
}
