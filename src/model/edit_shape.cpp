// Shape changes of the selection: mirroring, knot weights and peaks.
#include "model/spatch_obj.h"

void CSpatchObj::flipSelected(Axis axis)
{
    // Mirrors in the plane through the origin, not about the selection.
    for (auto& v : vertices) {
        if (!v->selected)
            continue;
        switch (axis) {
        case Axis::X: v->x = -v->x; break;
        case Axis::Y: v->y = -v->y; break;
        case Axis::Z: v->z = -v->z; break;
        }
    }
    updateTangents();
}

void CSpatchObj::addWeight(float delta)
{
    // No clamping: a negative weight turns the handles away from the neighbours.
    for (auto& curve : curves)
        for (auto& knot : curve->knots)
            if (knot->vertex->selected)
                knot->weight += delta;
    updateTangents();
}

void CSpatchObj::setPeak(int value)
{
    for (auto& curve : curves)
        for (auto& knot : curve->knots)
            if (knot->vertex->selected) {
                knot->peak = value;
                knot->weight = 0.3f;
            }
    updateTangents();
}
