// The benchmarks' grid cage: n x n points on a shallow wave, rows and
// columns joined by two-knot curves between neighbours (or, with
// `longCurves`, one curve of n knots each), (n - 1)^2 surfaces once rebuilt.
#pragma once

#include <cmath>
#include <memory>

#include "document/quon_doc.h"
#include "model/spatch_obj.h"

inline void buildWaveGrid(CSpatchObj& grid, int n, bool longCurves = false)
{
    const float step = 10.0f / float(n - 1);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const float x = float(c) * step - 5.0f, y = float(r) * step - 5.0f;
            grid.addVertex(x, y, 0.7f * std::sin(x * 1.3f) * std::cos(y * 0.9f));
        }
    auto at = [&](int r, int c) { return grid.vertexAt(r * n + c); };
    for (int line = 0; line < 2; ++line)  // rows, then columns
        for (int a = 0; a < n; ++a) {
            auto vertex = [&](int b) { return line == 0 ? at(a, b) : at(b, a); };
            if (longCurves) {
                SplineCurve* curve = grid.addCurve();
                for (int b = 0; b < n; ++b)
                    grid.appendKnotOn(curve, vertex(b));
            } else {
                for (int b = 0; b + 1 < n; ++b) {
                    SplineCurve* curve = grid.addCurve();
                    grid.appendKnotOn(curve, vertex(b));
                    grid.appendKnotOn(curve, vertex(b + 1));
                }
            }
        }
    grid.updateTangents();
}

// A fresh document's only object: the wave grid.
inline CSpatchObj& addWaveGrid(CQuonDoc& doc, int n, bool longCurves = false)
{
    doc.onNewDocument();
    doc.objects.push_back(std::make_unique<CSpatchObj>());
    CSpatchObj& grid = *doc.objects.back();
    buildWaveGrid(grid, n, longCurves);
    return grid;
}
