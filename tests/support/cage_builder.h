// Small cages and scenes for every test: curves through given vertices,
// squares, grids, boxes, and objects and lights added to a document. The
// shapes are simple enough that their surfaces and Bezier nets can be
// worked out by hand.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "document/quon_doc.h"
#include "model/spatch_obj.h"

namespace cage {

// A curve through the given vertices, in order, each knot with its link.
inline SplineCurve* curve(CSpatchObj& obj, std::initializer_list<PatchVertex*> through, int closed = 0)
{
    SplineCurve* c = obj.addCurve();
    c->closed = closed;
    for (PatchVertex* v : through)
        obj.appendKnotOn(c, v);
    return c;
}

// Two-knot curves joined head to tail around the given corners: one
// surface whose corners are the vertices in the given order.
inline void loopOfEdges(CSpatchObj& obj, const std::vector<PatchVertex*>& corners)
{
    for (size_t i = 0; i < corners.size(); ++i)
        curve(obj, {corners[i], corners[(i + 1) % corners.size()]});
}

// Each of n points joined to every other by a two-knot curve: the surface
// search finds dozens of surfaces at every point.
inline void joinEveryPoint(CSpatchObj& obj, int n)
{
    for (int i = 0; i < n; ++i)
        obj.addVertex(float(i), float(i * i % 7), 0);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            curve(obj, {obj.vertexAt(i), obj.vertexAt(j)});
}

inline std::vector<PatchVertex*> cornersOf(const PatchSurface& s)
{
    std::vector<PatchVertex*> corners;
    for (int i = 0; i < s.sides; ++i)
        corners.push_back(s.corner(i));
    return corners;
}

// The square of four two-knot curves joined head to tail, corners
// (x0, y0), (x0 + side, y0), (x0 + side, y0 + side), (x0, y0 + side) at
// height z. Tangents are computed; the surfaces are left to be rebuilt.
inline std::array<PatchVertex*, 4> buildSquare(CSpatchObj& obj, float x0, float y0, float z, float side)
{
    std::array<PatchVertex*, 4> corners = {
        obj.addVertex(x0, y0, z),
        obj.addVertex(x0 + side, y0, z),
        obj.addVertex(x0 + side, y0 + side, z),
        obj.addVertex(x0, y0 + side, z),
    };
    loopOfEdges(obj, {corners.begin(), corners.end()});
    obj.updateTangents();
    obj.surfacesDirty = 1;
    return corners;
}

// An object of its own holding the square A(0,0) B(s,0) C(s,s) D(0,s) in
// the z = 0 plane, sides A->B, B->C, C->D, D->A.
struct Square {
    CSpatchObj obj;
    PatchVertex *a, *b, *c, *d;
    SplineCurve* sides[4];
    explicit Square(float size = 1.0f)
    {
        const auto corners = buildSquare(obj, 0, 0, 0, size);
        a = corners[0];
        b = corners[1];
        c = corners[2];
        d = corners[3];
        for (size_t i = 0; i < 4; ++i)
            sides[i] = obj.curveAt(int(i));
    }
};

// A grid of columns x rows vertices in the plane z = `z`, `spacing` apart
// from (x0, y0), joined by two-knot curves along the rows and then the
// columns: (columns - 1) x (rows - 1) quads once the surfaces are rebuilt.
inline void buildGrid(CSpatchObj& obj, int columns, int rows, float x0, float y0, float z, float spacing)
{
    std::vector<PatchVertex*> v;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            v.push_back(obj.addVertex(x0 + spacing * float(c), y0 + spacing * float(r), z));
    auto at = [&](int c, int r) { return v[size_t(r * columns + c)]; };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c)
            curve(obj, {at(c, r), at(c + 1, r)});
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r + 1 < rows; ++r)
            curve(obj, {at(c, r), at(c, r + 1)});
    obj.updateTangents();
    obj.surfacesDirty = 1;
}

// The eight corners of an axis-aligned cube at x0 joined by twelve two-knot
// edges (no tangents computed). Corner i has x, y, z set by bits 0, 1, 2.
inline std::vector<PatchVertex*> addBox(CSpatchObj& obj, float x0, float size = 1.0f)
{
    std::vector<PatchVertex*> v;
    for (int i = 0; i < 8; ++i)
        v.push_back(obj.addVertex(x0 + ((i & 1) ? size : 0.0f), (i & 2) ? size : 0.0f, (i & 4) ? size : 0.0f));
    const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                              {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : edges)
        curve(obj, {v[size_t(e[0])], v[size_t(e[1])]});
    return v;
}

// --- objects and lights in a document

// A new object at the end of the document's list, named and coloured.
inline CSpatchObj& addObject(CQuonDoc& doc, const std::string& name, int r = 200, int g = 200, int b = 0)
{
    doc.objects.push_back(std::make_unique<CSpatchObj>());
    CSpatchObj& object = *doc.objects.back();
    object.name = name;
    object.colour = packColour(r, g, b);
    return object;
}

// Square of side 10 at z = 2: (0,0,2) (10,0,2) (10,10,2) (0,10,2), one quad.
// Every knot is the end of an open curve, so the net is the flat grid at
// 0, 3, 7 and 10 in x and y.
inline CSpatchObj& addSquareObject(CQuonDoc& doc, const std::string& name)
{
    CSpatchObj& o = addObject(doc, name);
    buildSquare(o, 0, 0, 2, 10);
    return o;
}

// "box": a quad (v0 v1 v2 v3) with a triangle (v1 v2 v5) on its edge v1-v2,
// and a lone vertex v4 at the origin that is invisible and hidden.
//   v0 (1,2,3)  v1 (2,2,3)  v2 (2,3,3)  v3 (1,3,3)  v4 (0,0,0)  v5 (3,2.5,3)
// The triangle search runs first, so the surfaces are the triangle, then the quad.
inline CSpatchObj& addBoxObject(CQuonDoc& doc, const std::string& name = "box")
{
    CSpatchObj& o = addObject(doc, name);
    PatchVertex* v0 = o.addVertex(1, 2, 3);
    PatchVertex* v1 = o.addVertex(2, 2, 3);
    PatchVertex* v2 = o.addVertex(2, 3, 3);
    PatchVertex* v3 = o.addVertex(1, 3, 3);
    PatchVertex* v4 = o.addVertex(0, 0, 0);
    PatchVertex* v5 = o.addVertex(3, 2.5f, 3);
    v4->visible = 0;
    v4->hidden = 1;
    loopOfEdges(o, {v0, v1, v2, v3});
    curve(o, {v1, v5});
    curve(o, {v5, v2});
    o.updateTangents();
    return o;
}

// "tri": the triangle (0,0,0) (1,0,0) (0,1,0) of three two-knot curves.
inline CSpatchObj& addTriangleObject(CQuonDoc& doc, const std::string& name = "tri")
{
    CSpatchObj& o = addObject(doc, name);
    loopOfEdges(o, {o.addVertex(0, 0, 0), o.addVertex(1, 0, 0), o.addVertex(0, 1, 0)});
    o.updateTangents();
    return o;
}

inline SceneLight& addLight(CQuonDoc& doc)
{
    doc.lights.push_back(std::make_unique<SceneLight>());
    return *doc.lights.back();
}

}  // namespace cage
