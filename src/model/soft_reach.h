// Which unselected vertices soft selection reaches, and how far each lies
// from the selection: straight through space, or along the curves' pieces
// (the straight segments between neighbouring knots), so that the far side
// of a thin shape, near in space but far along the cage, stays put.
#pragma once

#include <vector>

class CSpatchObj;

struct SoftReach {
    int vertex = 0;         // position in the object's vertex list
    float distance = 0.0f;  // to the nearest selected vertex, below the radius
};

// Every unselected, unhidden vertex of `object` nearer than `radius` to a
// selected vertex, in list order. Along curves, a vertex that no path of
// curve pieces joins to the selection is never reached.
std::vector<SoftReach> softReach(const CSpatchObj& object, float radius, bool alongCurves);
