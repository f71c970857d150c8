// Selection by rule, hiding and invisibility, and the selection's extent.
#include <algorithm>
#include <vector>

#include "model/spatch_obj.h"

// Works on the cage's vertices through their selected, hidden and visible flags: one part measures
// the selected ones, the other changes the flags by rule. The measuring methods only read, and
// selectionCenter builds on selectionBounds, which leaves max and min untouched when nothing is
// selected. Rules that change the selection go through selectVertex, except hideSelected, which
// clears the flag itself.
void CSpatchObj::selectionBounds(Vector3& max, Vector3& min) const
{
    bool first = true;
    for (const auto& v : vertices) {
        if (!v->selected)
            continue;
        if (first) {
            max.assign(*v);
            min.assign(*v);
            first = false;
            continue;
        }
        max.set(std::max(max.x, v->x), std::max(max.y, v->y), std::max(max.z, v->z));
        min.set(std::min(min.x, v->x), std::min(min.y, v->y), std::min(min.z, v->z));
    }
}

// The middle of the bounding box, so only the extremes count: selected x values 0, 0 and 9 give
// 4.5, where selectionCentroid gives 3.
Vector3 CSpatchObj::selectionCenter() const
{
    Vector3 max, min;
    selectionBounds(max, min);
    const Vector3 sum = max + min;
    return {sum.x / 2.0f, sum.y / 2.0f, sum.z / 2.0f};
}

Vector3 CSpatchObj::selectionCentroid() const
{
    // Summed in double so that big selections do not drift.
    double sx = 0, sy = 0, sz = 0;
    int n = 0;
    for (const auto& v : vertices) {
        if (!v->selected)
            continue;
        sx += v->x;
        sy += v->y;
        sz += v->z;
        ++n;
    }
    // Nothing selected: return before dividing by zero.
    if (n == 0)
        return {};
    return {float(sx / n), float(sy / n), float(sz / n)};
}

void CSpatchObj::selectAllVertices(int on)
{
    for (auto& v : vertices)
        selectVertex(v.get(), on);
}

void CSpatchObj::invertSelection()
{
    for (auto& v : vertices)
        selectVertex(v.get(), v->selected ? 0 : 1);
}

void CSpatchObj::selectInvisibleVertices()
{
    for (auto& v : vertices)
        if (!v->visible)
            selectVertex(v.get(), 1);
}

// Grows the selection over whole connected parts of the cage: a worklist of
// marked vertices, each curve entered once.
void CSpatchObj::selectConnected()
{
    if (curves.empty())
        return;
    // The marks below are looked up by the index fields of curves and vertices, so both must be
    // numbered before the walk; a stale index would mark the wrong record or run past the table.
    numberCurves();
    numberVertices();
    std::vector<char> vertexMarked(vertices.size(), 0);
    std::vector<char> curveMarked(curves.size(), 0);
    std::vector<PatchVertex*> pending;
    for (auto& v : vertices) {
        if (v->selected) {
            vertexMarked[size_t(v->index)] = 1;
            pending.push_back(v.get());
        }
    }
    while (!pending.empty()) {
        PatchVertex* v = pending.back();
        pending.pop_back();
        for (const VertexCurveLink& link : v->links) {
            char& curveSeen = curveMarked[size_t(link.curve->index)];
            // A curve is reached again from each of its other vertices; skipping it keeps closed
            // loops from being walked over and over.
            if (curveSeen)
                continue;
            curveSeen = 1;
            for (const auto& knot : link.curve->knots) {
                char& seen = vertexMarked[size_t(knot->vertex->index)];
                if (!seen) {
                    seen = 1;
                    pending.push_back(knot->vertex);
                }
            }
        }
    }
    // The flags change only now, after the walk, and vertices that were already selected are
    // passed to selectVertex again.
    for (auto& v : vertices)
        if (vertexMarked[size_t(v->index)])
            selectVertex(v.get(), 1);
}

void CSpatchObj::hideSelected()
{
    for (auto& v : vertices) {
        // A hidden vertex leaves the selection too, so later edits of the selection pass it by;
        // showAllHidden does not select it again.
        if (v->selected) {
            v->hidden = 1;
            v->selected = 0;
        }
    }
}

void CSpatchObj::showAllHidden()
{
    for (auto& v : vertices)
        v->hidden = 0;
}

void CSpatchObj::toggleInvisibility()
{
    for (auto& v : vertices)
        if (v->selected)
            v->visible = v->visible ? 0 : 1;
    // Set even when no vertex was selected.
    surfacesDirty = 1;
}
