// The benchmarks' grid cage: n x n points on a shallow wave, rows and
// columns joined by two-knot curves, (n - 1)^2 surfaces once rebuilt.
#pragma once

#include <cmath>

#include "model/spatch_obj.h"

inline void buildWaveGrid(CSpatchObj& grid, int n)
{
    const float step = 10.0f / float(n - 1);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const float x = float(c) * step - 5.0f, y = float(r) * step - 5.0f;
            grid.addVertex(x, y, 0.7f * std::sin(x * 1.3f) * std::cos(y * 0.9f));
        }
    auto at = [&](int r, int c) { return grid.vertexAt(r * n + c); };
    for (int line = 0; line < 2; ++line)  // rows, then columns
        for (int a = 0; a < n; ++a)
            for (int b = 0; b + 1 < n; ++b) {
                SplineCurve* curve = grid.addCurve();
                grid.appendKnotOn(curve, line == 0 ? at(a, b) : at(b, a));
                grid.appendKnotOn(curve, line == 0 ? at(a, b + 1) : at(b + 1, a));
            }
    grid.updateTangents();
}
