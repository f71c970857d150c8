// Cages for the mesh, RenderMan, Lightflow and Pygmalion writer tests whose
// surfaces and Bezier nets can be worked out by hand. The tests build their
// documents in batch mode, so no settings file is read or written.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "document/quon_doc.h"
#include "export/cage_fixtures.h"
#include "export/golden.h"

namespace export_test {

using fixtures::expectGolden;

// An object named `name` with the default colour (200, 200, 0).
inline CSpatchObj& addObject(CQuonDoc& doc, const std::string& name)
{
    return fixtures::addObject(doc, name, 200, 200, 0);
}

// Square of side 10 at z = 2: (0,0,2) (10,0,2) (10,10,2) (0,10,2), one quad.
// Every knot is the end of an open curve, so the net is the flat grid at
// 0, 3, 7 and 10 in x and y.
inline CSpatchObj& addSquareObject(CQuonDoc& doc, const std::string& name)
{
    CSpatchObj& o = addObject(doc, name);
    fixtures::buildSquare(o, 0, 0, 2, 10);
    return o;
}

// An open curve through the given vertices, in order.
inline SplineCurve* addOpenCurve(CSpatchObj& o, std::initializer_list<PatchVertex*> through)
{
    SplineCurve* c = o.addCurve();
    for (PatchVertex* v : through)
        o.appendKnotOn(c, v);
    return c;
}

inline SplineCurve* addClosedCurve(CSpatchObj& o, std::initializer_list<PatchVertex*> through)
{
    SplineCurve* c = addOpenCurve(o, through);
    c->closed = 1;
    return c;
}

// Two-knot curves joined head to tail around the given corners: one
// surface whose corners are the vertices in the given order.
inline void addLoopOfEdges(CSpatchObj& o, const std::vector<PatchVertex*>& corners)
{
    for (size_t i = 0; i < corners.size(); ++i)
        addOpenCurve(o, {corners[i], corners[(i + 1) % corners.size()]});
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
    addLoopOfEdges(o, {v0, v1, v2, v3});
    addOpenCurve(o, {v1, v5});
    addOpenCurve(o, {v5, v2});
    o.updateTangents();
    return o;
}

// "tri": the triangle (0,0,0) (1,0,0) (0,1,0) of three two-knot curves.
inline CSpatchObj& addTriangleObject(CQuonDoc& doc, const std::string& name = "tri")
{
    CSpatchObj& o = addObject(doc, name);
    addLoopOfEdges(o, {o.addVertex(0, 0, 0), o.addVertex(1, 0, 0), o.addVertex(0, 1, 0)});
    o.updateTangents();
    return o;
}

inline SceneLight& addLight(CQuonDoc& doc)
{
    doc.lights.push_back(std::make_unique<SceneLight>());
    return *doc.lights.back();
}

}  // namespace export_test
