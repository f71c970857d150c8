// The bicubic Bezier net of one surface: its sides' end points and tangent
// handles on the border, the four inner points completed as parallelograms.
#include "model/spatch_obj.h"

namespace {

// 1 when side i runs forward along its curve. A piece that closes a curve
// runs from the last knot to the first, against the knot order.
int sideDirection(const PatchSurface& s, int side)
{
    const CurveKnot* a = s.knots[2 * side];
    const CurveKnot* b = s.knots[2 * side + 1];
    const SplineCurve* c = s.curves[side];
    const CurveKnot* first = c->knots.front().get();
    const CurveKnot* last = c->knots.back().get();
    if (c->knots.size() > 2 && ((a == first && b == last) || (a == last && b == first)))
        return a == last ? 1 : 0;
    return a->index <= b->index ? 1 : 0;
}

// Handle of the side's start knot towards its end, and of the end towards the start.
Vector3 handleFromStart(const PatchSurface& s, int side, int dir)
{
    return s.knots[2 * side]->handles[dir ? 1 : 0];
}

Vector3 handleFromEnd(const PatchSurface& s, int side, int dir)
{
    return s.knots[2 * side + 1]->handles[dir ? 0 : 1];
}

Vector3 startPoint(const PatchSurface& s, int side)
{
    return *s.knots[2 * side]->vertex;
}

}  // namespace

BezierNet CSpatchObj::buildBezierNet(const PatchSurface& surface) const
{
    int dir[4] = {0, 0, 0, 0};
    for (int i = 0; i < surface.sides; ++i)
        dir[i] = sideDirection(surface, i);

    Vector3 n[16];
    // Row 0 is side 0, column 3 side 1, row 3 (right to left) side 2.
    n[0] = startPoint(surface, 0);
    n[1] = handleFromStart(surface, 0, dir[0]);
    n[2] = handleFromEnd(surface, 0, dir[0]);
    n[3] = startPoint(surface, 1);
    n[7] = handleFromStart(surface, 1, dir[1]);
    n[11] = handleFromEnd(surface, 1, dir[1]);
    n[15] = startPoint(surface, 2);
    n[14] = handleFromStart(surface, 2, dir[2]);
    n[13] = handleFromEnd(surface, 2, dir[2]);
    if (surface.sides == 4) {
        // Column 0 (bottom to top) is side 3.
        n[12] = startPoint(surface, 3);
        n[8] = handleFromStart(surface, 3, dir[3]);
        n[4] = handleFromEnd(surface, 3, dir[3]);
        n[5] = n[1] + n[4] - n[0];
        n[6] = n[2] + n[7] - n[3];
        n[9] = n[8] + n[13] - n[12];
        n[10] = n[11] + n[14] - n[15];
    } else {
        // A triangle: column 0 collapses onto the first corner.
        n[4] = n[8] = n[12] = n[0];
        n[5] = n[1] + n[13] - n[12];
        n[6] = n[2] + n[7] - n[3];
        n[9] = n[5];
        n[10] = n[11] + n[14] - n[15];
    }
    BezierNet net;
    for (int k = 0; k < 16; ++k)
        net.setPoint(k, n[k]);
    return net;
}
