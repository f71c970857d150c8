// The two generative operations on a selected profile curve: Lathe revolves
// it about the y axis, Extrude pulls a connected copy out of the cage.
#include <cmath>
#include <memory>
#include <vector>

#include "geometry/matrix4.h"
#include "model/spatch_obj.h"

namespace {

// The first curve, in list order, with at least two knots all on selected vertices.
SplineCurve* findProfile(const CSpatchObj& obj)
{
    for (const auto& curve : obj.curves) {
        if (curve->knots.size() < 2)
            continue;
        bool allSelected = true;
        for (const auto& knot : curve->knots)
            allSelected = allSelected && knot->vertex->selected;
        if (allSelected)
            return curve.get();
    }
    return nullptr;
}

}  // namespace

bool CSpatchObj::lathe(int segments)
{
    // Fewer than two segments would make no surface of revolution (and one
    // would divide the circle into a single ring knot); only a hand-edited
    // settings file can ask for it.
    if (segments < 2)
        return false;
    SplineCurve* profile = findProfile(*this);
    if (!profile)
        return false;

    std::vector<SplineCurve*> copies;
    copies.reserve(size_t(segments - 1));
    for (int m = 1; m < segments; ++m) {
        SplineCurve* copy = addCurve();
        copy->closed = profile->closed;
        copies.push_back(copy);
    }
    const float step = 360.0f / float(segments);
    // The new curves are appended behind the profile, so its knot list stays put.
    for (const auto& knot : profile->knots) {
        PatchVertex* v = knot->vertex;
        v->set(std::sqrt(v->x * v->x + v->z * v->z), v->y, 0.0f);
        SplineCurve* ring = addCurve();
        ring->closed = 1;
        appendKnotOn(ring, v);
        for (int m = 1; m < segments; ++m) {
            Matrix4 rotation;
            rotation.rotateY(float(m) * step);
            const Vector3 p = v->transformed(rotation);
            PatchVertex* w = addVertex(p.x, p.y, p.z);
            selectVertex(w, 1);
            appendKnotOn(ring, w);
            appendKnotOn(copies[size_t(m - 1)], w, knot->peak, knot->weight);
        }
    }
    updateTangents();
    surfacesDirty = 1;
    return true;
}

namespace {

// Continues an open curve that ends on `from` to `to`; false when none does.
bool extendCurveEndingAt(CSpatchObj& obj, PatchVertex* from, PatchVertex* to, const SplineCurve* profile)
{
    for (const VertexCurveLink& link : from->links) {
        SplineCurve* c = link.curve;
        if (c == profile || c->closed)
            continue;
        if (link.knot == c->knots.front().get()) {
            c->knots.insert(c->knots.begin(), obj.makeKnot());
            CurveKnot* k = c->knots.front().get();
            k->vertex = to;
            VertexCurveLink& added = obj.addCurveLink(to);
            added.curve = c;
            added.knot = k;
            int i = 0;
            for (auto& knot : c->knots)
                knot->index = i++;
            return true;
        }
        if (link.knot == c->knots.back().get()) {
            obj.appendKnotOn(c, to);
            return true;
        }
    }
    return false;
}

}  // namespace

bool CSpatchObj::extrude()
{
    SplineCurve* profile = findProfile(*this);
    if (!profile)
        return false;
    selectAllVertices(0);
    numberVertices();
    numberCurves();

    SplineCurve* copy = addCurve();
    copy->closed = profile->closed;
    for (const auto& knot : profile->knots) {
        PatchVertex* v = knot->vertex;
        PatchVertex* w = addVertex(v->x, v->y, v->z);
        selectVertex(w, 1);
        appendKnotOn(copy, w, knot->peak, knot->weight);
        if (!extendCurveEndingAt(*this, v, w, profile)) {
            SplineCurve* bridge = addCurve();
            appendKnotOn(bridge, v);
            appendKnotOn(bridge, w);
        }
    }
    updateTangents();
    surfacesDirty = 1;
    return true;
}
