/*
 * Finds the vertex standing at the mirror image of a given vertex or position. A share of the
 * cage's bounding-box diagonal serves as the tolerance and as the radius of the hash over the
 * vertices. A query reflects the position, gathers the vertices near the result and, if several
 * qualify, compares how their curve neighbours mirror. Results are vertex indices, or -1 without a
 * match.
 */
#include "model/mirror_counterparts.h"

#include <algorithm>
#include <cmath>

#include "model/mirror_axes.h"

namespace {

// The knot's position in its curve: its index field when that is current.
size_t positionOf(const SplineCurve& curve, const CurveKnot* knot)
{
    // A negative index turns into a huge size_t and fails the range test, so it ends in the scan
    // just as an outdated one does.
    const size_t at = size_t(knot->index);
    if (at < curve.knots.size() && curve.knots[at].get() == knot)
        return at;
    for (size_t i = 0; i < curve.knots.size(); ++i)
        if (curve.knots[i].get() == knot)
            return i;
    return 0;
}

// Calls f(neighbour) for the vertices next to `v` along each of its curves.
template <class F>
void forEachCurveNeighbour(const PatchVertex& v, F f)
{
    for (const VertexCurveLink& link : v.links) {
        const SplineCurve& c = *link.curve;
        const size_t n = c.knots.size(), at = positionOf(c, link.knot);
        // Open curves stop at their end knots, closed ones wrap: with 4 knots, position 0 gives 3
        // and 1. A closed curve of two knots passes the same vertex twice.
        if (at > 0 || c.closed)
            f(c.knots[(at + n - 1) % n]->vertex);
        if (at + 1 < n || c.closed)
            f(c.knots[(at + 1) % n]->vertex);
    }
}

float distanceSquared(const Vector3& a, const Vector3& b)
{
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

float mirrorTolerance(const CSpatchObj& object)
{
    if (object.vertices.empty())
        return 0.0f;
    Vector3 lo(*object.vertices.front()), hi(lo);
    for (const auto& v : object.vertices) {
        lo.set(std::min(lo.x, v->x), std::min(lo.y, v->y), std::min(lo.z, v->z));
        hi.set(std::max(hi.x, v->x), std::max(hi.y, v->y), std::max(hi.z, v->z));
    }
    const float tolerance = kMirrorToleranceShare * (hi - lo).length();
    return std::isfinite(tolerance) ? tolerance : 0.0f;  // a cage out of range matches exactly only
}

bool onMirrorPlanes(const Vector3& p, unsigned flips, float tolerance)
{
    // The test is written as a negated <= so that a NaN coordinate counts as off the plane.
    for (unsigned axis : {kFlipX, kFlipY, kFlipZ})
        if ((flips & axis) && !(std::fabs(coordinateAlong(p, axis)) <= tolerance))
            return false;
    return true;
}

MirrorSearch::MirrorSearch(const CSpatchObj& object)
    : object_(object), hash_(object.vertices, mirrorTolerance(object))
{
}

int MirrorSearch::counterpartOf(int i, unsigned flips) const
{
    const PatchVertex& v = *object_.vertexAt(i);
    // A vertex must lie on every reflected plane to be its own counterpart: with flips 5, (0, 2,
    // 3) is off z = 0 and looks for (0, 2, -3).
    if (onMirrorPlanes(v, flips, hash_.radius()))
        return i;
    return counterpartAt(v, v, flips);
}

int MirrorSearch::counterpartAt(const PatchVertex& self, const Vector3& at, unsigned flips) const
{
    const auto isSelf = [&](int j) { return object_.vertexAt(j) == &self; };
    if (onMirrorPlanes(at, flips, hash_.radius())) {
        // The vertex is its own answer only if the hash finds it near this position; otherwise the
        // result is -1.
        int own = -1;
        hash_.forEachNear(at, [&](int j) { own = isSelf(j) ? j : own; });
        return own;
    }
    const Vector3 target = reflected(at, flips);
    int best = -1, count = 0;
    hash_.forEachNear(target, [&](int j) {
        if (isSelf(j))
            return;
        ++count;
        if (best < 0 || j < best)
            best = j;
    });
    if (count < 2)
        return best;

    // A tie: the neighbours decide, then the distance, then list order.
    best = -1;
    // Starting below zero lets the first candidate win even when none of its neighbours match.
    int bestScore = -1;
    float bestDistance = 0.0f;
    hash_.forEachNear(target, [&](int j) {
        if (isSelf(j))
            return;
        const int score = mirroredNeighbours(self, *object_.vertexAt(j), flips);
        const float d = distanceSquared(*object_.vertexAt(j), target);
        if (score > bestScore || (score == bestScore && (d < bestDistance || (d == bestDistance && j < best)))) {
            best = j;
            bestScore = score;
            bestDistance = d;
        }
    });
    return best;
}

std::vector<int> MirrorSearch::counterparts(unsigned flips) const
{
    std::vector<int> out(object_.vertices.size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = counterpartOf(int(i), flips);
    return out;
}

int MirrorSearch::mirroredNeighbours(const PatchVertex& a, const PatchVertex& b, unsigned flips) const
{
    // Squared to compare without roots; a zero tolerance still accepts exact matches.
    const float t2 = hash_.radius() * hash_.radius();
    int score = 0;
    forEachCurveNeighbour(a, [&](const PatchVertex* n) {
        const Vector3 want = reflected(*n, flips);
        bool found = false;
        forEachCurveNeighbour(b, [&](const PatchVertex* m) {
            found = found || distanceSquared(*m, want) <= t2;
        });
        score += found ? 1 : 0;
    });
    return score;
}
