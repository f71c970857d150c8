/*
 * Rebuilds a cage from its source half and that half's reflection. Vertices are sorted by side of
 * the plane, and the curves are cut into runs of knots that name vertices by list position, so the
 * runs outlast the curves they came from. Surfaces, curves and target-side vertices are then
 * dropped, the remaining vertices renumbered and twinned, and each run is joined to its reflection
 * or paired with it before becoming a curve again. Positions in the runs are old ones until they
 * are mapped through newPosition, so the order of these stages matters.
 */
#include "model/symmetrize.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/mirror_axes.h"
#include "model/mirror_counterparts.h"

namespace {

struct KnotSpec {
    int vertex = 0;  // list position once the cage is rebuilt
    int peak = 0;
    float weight = 0.3f;
};

struct CurveSpec {
    std::vector<KnotSpec> knots;
    int closed = 0;
};

unsigned flipOf(Axis axis)
{
    return axis == Axis::X ? kFlipX : axis == Axis::Y ? kFlipY : kFlipZ;
}

// The runs of `curve` between knots on target-side vertices, as specs;
// a closed curve that loses none stays closed.
void keptRuns(const SplineCurve& curve, const std::vector<int>& side, std::vector<CurveSpec>& out)
{
    const size_t n = curve.knots.size();
    const auto kept = [&](size_t i) { return side[size_t(curve.knots[i]->vertex->index)] >= 0; };
    size_t start = 0;
    bool anyLost = false;
    for (size_t i = 0; i < n; ++i)
        if (!kept(i)) {
            anyLost = true;
            // Starting on a lost knot keeps a run that passes the end of the knot list in one
            // piece. With five knots and only knot 2 lost, the reading order 2, 3, 4, 0, 1 gives
            // the single run 3, 4, 0, 1. An open curve ignores this and is read from knot 0.
            start = i;  // a closed curve is read from a lost knot on
        }
    if (!anyLost) {
        CurveSpec whole;
        whole.closed = curve.closed;
        for (const auto& k : curve.knots)
            whole.knots.push_back({k->vertex->index, k->peak, k->weight});
        out.push_back(std::move(whole));
        return;
    }
    const size_t first = curve.closed ? start : 0;
    CurveSpec run;
    const auto flush = [&]() {
        // A lone knot between lost ones spans no segment, so it is dropped.
        if (run.knots.size() >= 2)
            out.push_back(run);
        run.knots.clear();
    };
    for (size_t step = 0; step < n; ++step) {
        const size_t i = (first + step) % n;
        if (!kept(i)) {
            flush();
            continue;
        }
        const CurveKnot& k = *curve.knots[i];
        run.knots.push_back({k.vertex->index, k.peak, k.weight});
    }
    flush();
}

// `spec` followed by its reflection, joined where it touches the plane.
void addWithReflection(CurveSpec spec, const std::vector<int>& side, const std::vector<int>& twin,
                       std::vector<CurveSpec>& out)
{
    // A vertex on the plane is its own twin, so the copy shares it with the original, which is
    // what welds the halves. The spec must hold at least one knot; the caller ensures this by
    // passing only runs with a knot off the plane.
    CurveSpec copy = spec;
    for (KnotSpec& k : copy.knots)
        k.vertex = twin[size_t(k.vertex)];
    const auto onPlane = [&](const KnotSpec& k) { return side[size_t(k.vertex)] == 0; };
    if (!spec.closed && onPlane(spec.knots.back())) {
        // On along the reflection, backwards, from the shared end.
        for (size_t i = copy.knots.size() - 1; i-- > 0;)
            spec.knots.push_back(copy.knots[i]);
        if (onPlane(spec.knots.front())) {
            spec.knots.pop_back();  // it is the first knot again
            spec.closed = 1;
        }
        out.push_back(std::move(spec));
    } else if (!spec.closed && onPlane(spec.knots.front())) {
        CurveSpec joined;
        // The mirror case, with the reflection in front: p, b, c becomes c', b', p, b, c, again
        // with p only once.
        for (size_t i = copy.knots.size(); i-- > 1;)
            joined.knots.push_back(copy.knots[i]);
        joined.knots.insert(joined.knots.end(), spec.knots.begin(), spec.knots.end());
        out.push_back(std::move(joined));
    } else {
        out.push_back(std::move(spec));
        out.push_back(std::move(copy));
    }
}

}  // namespace

bool symmetrize(CSpatchObj& object, SymmetrizeDirection direction)
{
    if (object.vertices.empty())
        return false;
    const unsigned flip = flipOf(direction.axis);
    const float tolerance = mirrorTolerance(object);
    object.numberVertices();

    // -1 target side, 0 on the plane (put exactly on it), +1 source side.
    std::vector<int> side(object.vertices.size());
    for (size_t i = 0; i < side.size(); ++i) {
        PatchVertex& v = *object.vertices[i];
        // Multiplying by the sign makes the kept half positive whichever side is the source: with
        // sourceSign -1, a coordinate of 2 gives -2 and falls on the target side.
        const float c = coordinateAlong(v, flip) * float(direction.sourceSign);
        if (std::fabs(c) <= tolerance) {
            side[i] = 0;
            v.set(flip == kFlipX ? 0.0f : v.x, flip == kFlipY ? 0.0f : v.y, flip == kFlipZ ? 0.0f : v.z);
        } else {
            side[i] = c > 0 ? 1 : -1;
        }
    }

    // The curves as specs over the old positions.
    std::vector<CurveSpec> runs;
    // This must come before the vertices are moved and the curves cleared, since it reads both,
    // and it relies on the numbering done above.
    for (const auto& curve : object.curves)
        keptRuns(*curve, side, runs);

    // The kept vertices first, in order, then a twin for each on the source side.
    std::vector<int> newPosition(side.size(), -1);
    std::vector<VertexPtr> kept;
    for (size_t i = 0; i < side.size(); ++i)
        if (side[i] >= 0) {
            newPosition[i] = int(kept.size());
            kept.push_back(std::move(object.vertices[i]));
        }
    object.clearSurfaces();
    object.clearCurves();
    object.vertices = std::move(kept);  // the target half's records go here
    for (auto& v : object.vertices)
        v->links.clear();

    std::vector<int> newSide(object.vertices.size());
    std::vector<int> twin(object.vertices.size());
    const size_t originals = object.vertices.size();
    for (size_t i = 0; i < originals; ++i) {
        PatchVertex& v = *object.vertices[i];
        // Comparing with exactly zero is enough here, since points within the tolerance were set
        // to zero above and the others kept lie beyond it.
        newSide[i] = std::fabs(coordinateAlong(v, flip)) == 0.0f ? 0 : 1;
        twin[i] = int(i);
        if (newSide[i] == 0)
            continue;
        const Vector3 r = reflected(v, flip);
        PatchVertex* copy = object.addVertex(r.x, r.y, r.z);
        copy->selected = v.selected;
        copy->hidden = v.hidden;
        copy->visible = v.visible;
        twin[i] = int(object.vertices.size()) - 1;
    }

    std::vector<CurveSpec> curves;
    for (CurveSpec& run : runs) {
        for (KnotSpec& k : run.knots)
            k.vertex = newPosition[size_t(k.vertex)];
        const bool crosses = std::any_of(run.knots.begin(), run.knots.end(),
                                         [&](const KnotSpec& k) { return newSide[size_t(k.vertex)] != 0; });
        if (crosses)
            addWithReflection(std::move(run), newSide, twin, curves);
        else
            curves.push_back(std::move(run));  // on the plane: its own reflection
    }
    for (const CurveSpec& spec : curves) {
        SplineCurve* curve = object.addCurve();
        curve->closed = spec.closed;
        for (const KnotSpec& k : spec.knots)
            object.appendKnotOn(curve, object.vertexAt(k.vertex), k.peak, k.weight);
    }
    object.numberVertices();
    object.numberCurves();
    object.surfacesDirty = 1;
    // Handles depend on neighbouring knots, so they are set once every curve is complete.
    object.updateTangents();
    return true;
}
