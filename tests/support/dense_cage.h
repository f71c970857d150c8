// A cage where each of n points is joined to every other by a two-knot
// curve: its surface search has dozens of surfaces at every point.
#pragma once

#include "model/spatch_obj.h"

namespace fixtures {

inline void joinEveryPoint(CSpatchObj& cage, int n)
{
    for (int i = 0; i < n; ++i)
        cage.addVertex(float(i), float(i * i % 7), 0);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            SplineCurve* c = cage.addCurve();
            cage.appendKnotOn(c, cage.vertexAt(i));
            cage.appendKnotOn(c, cage.vertexAt(j));
        }
}

}  // namespace fixtures
