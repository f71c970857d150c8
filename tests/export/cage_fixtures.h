// Small cages for the writer and render tests.
#pragma once

#include <memory>
#include <string>

#include "document/quon_doc.h"
#include "model/spatch_obj.h"

namespace fixtures {

// A grid of columns x rows vertices in the plane z = `z`, `spacing` apart
// from `origin`, joined by two-knot curves along the rows and then the
// columns: (columns - 1) x (rows - 1) quads once the surfaces are rebuilt.
inline void buildGrid(CSpatchObj& object, int columns, int rows, float x0, float y0, float z, float spacing)
{
    std::vector<PatchVertex*> v;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            v.push_back(object.addVertex(x0 + spacing * float(c), y0 + spacing * float(r), z));
    auto at = [&](int c, int r) { return v[size_t(r * columns + c)]; };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            SplineCurve* curve = object.addCurve();
            object.appendKnotOn(curve, at(c, r));
            object.appendKnotOn(curve, at(c + 1, r));
        }
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r + 1 < rows; ++r) {
            SplineCurve* curve = object.addCurve();
            object.appendKnotOn(curve, at(c, r));
            object.appendKnotOn(curve, at(c, r + 1));
        }
    object.updateTangents();
    object.surfacesDirty = 1;
}

// The square of four two-knot curves joined head to tail, corners
// (x0, y0), (x0 + side, y0), (x0 + side, y0 + side), (x0, y0 + side).
inline void buildSquare(CSpatchObj& object, float x0, float y0, float z, float side)
{
    PatchVertex* corners[4] = {
        object.addVertex(x0, y0, z),
        object.addVertex(x0 + side, y0, z),
        object.addVertex(x0 + side, y0 + side, z),
        object.addVertex(x0, y0 + side, z),
    };
    for (int i = 0; i < 4; ++i) {
        SplineCurve* curve = object.addCurve();
        object.appendKnotOn(curve, corners[i]);
        object.appendKnotOn(curve, corners[(i + 1) % 4]);
    }
    object.updateTangents();
    object.surfacesDirty = 1;
}

inline CSpatchObj& addObject(CQuonDoc& doc, const std::string& name, int r, int g, int b)
{
    doc.objects.push_back(std::make_unique<CSpatchObj>());
    CSpatchObj& object = *doc.objects.back();
    object.name = name;
    object.colour = packColour(r, g, b);
    return object;
}

}  // namespace fixtures
