// Finding the surfaces of a cage: every loop of three or four curve pieces
// that closes on itself, offered in a fixed order (the order decides side 0
// and the side directions of every patch), then accepted or refused.
#include "model/surface_search.h"

#include <algorithm>

SurfaceSearch::SurfaceSearch(CSpatchObj& object, const QuadSearchSwitches& switches)
    : object_(object), switches_(switches), cornerHead_(object.vertices.size(), -1)
{
}

// Calls visit(loop) for every curve piece K0 -> K1 in curve-list order, with
// V0/V1, loop.curves[0], loop.knots[0] and loop.knots[1] set. An open curve's
// last knot starts no piece.
template <typename Visit>
void SurfaceSearch::forEachSegment(Visit visit)
{
    Loop loop{};
    for (const auto& curve : object_.curves) {
        SplineCurve* c0 = curve.get();
        loop.curves[0] = c0;
        for (const auto& knot : c0->knots) {
            CurveKnot* k1 = c0->knotAfter(knot.get());
            if (!k1)
                continue;
            loop.knots[0] = knot.get();
            loop.knots[1] = k1;
            v0_ = knot->vertex;
            v1_ = k1->vertex;
            collectStepsFrom(v0_);
            visit(loop);
        }
    }
}

// Every neighbour of V0, in V0's link order, the knot before before the knot after.
void SurfaceSearch::collectStepsFrom(PatchVertex* v0)
{
    v0Steps_.clear();
    for (const VertexCurveLink& link : v0->links) {
        if (CurveKnot* before = link.curve->knotBefore(link.knot))
            v0Steps_.push_back({link.curve, link.knot, before, before->vertex});
        if (CurveKnot* after = link.curve->knotAfter(link.knot))
            v0Steps_.push_back({link.curve, link.knot, after, after->vertex});
    }
}

bool SurfaceSearch::isNeighbourOfV0(const PatchVertex* v) const
{
    for (const Step& step : v0Steps_)
        if (step.vertex == v)
            return true;
    return false;
}

void SurfaceSearch::findTriangles()
{
    forEachSegment([this](Loop& loop) { searchTrianglesFrom(loop); });
}

void SurfaceSearch::findQuads()
{
    forEachSegment([this](Loop& loop) { searchQuadsFrom(loop); });
}

// From V1 one step along each of its curves (back, then forward) to K2; the
// loop closes when one of V0's own steps reaches the same vertex.
void SurfaceSearch::searchTrianglesFrom(Loop& loop)
{
    loop.knots[6] = loop.knots[7] = nullptr;
    loop.curves[3] = nullptr;
    for (const VertexCurveLink& l1 : v1_->links) {
        CurveKnot* towardsK2[2] = {l1.curve->knotBefore(l1.knot), l1.curve->knotAfter(l1.knot)};
        for (CurveKnot* k2 : towardsK2) {
            if (!k2)
                continue;
            for (const Step& back : v0Steps_) {
                if (back.vertex != k2->vertex)
                    continue;
                loop.curves[1] = l1.curve;
                loop.curves[2] = back.curve;
                loop.knots[2] = l1.knot;
                loop.knots[3] = k2;
                loop.knots[4] = back.neighbour;
                loop.knots[5] = back.atV0;
                offer(3, loop);
            }
        }
    }
}

void SurfaceSearch::searchQuadsFrom(Loop& loop)
{
    for (const VertexCurveLink& l1 : v1_->links) {
        loop.curves[1] = l1.curve;
        loop.knots[2] = l1.knot;
        // Backward along C1; turning straight back to V0 also rules out the
        // forward walk on this link.
        if (CurveKnot* k2 = l1.curve->knotBefore(l1.knot)) {
            if (k2->vertex == v0_)
                continue;
            loop.knots[3] = k2;
            walkThirdSide(loop, true);
        }
        if (CurveKnot* k2 = l1.curve->knotAfter(l1.knot)) {
            if (k2->vertex == v0_)
                continue;
            loop.knots[3] = k2;
            walkThirdSide(loop, false);
        }
    }
}

// From V2 along each of its curves to K3, with the turning patterns that the
// switches allow. A "continue" skips the second direction for that link.
void SurfaceSearch::walkThirdSide(Loop& loop, bool backwardAlongC1)
{
    const int* s = switches_.s;
    PatchVertex* v2 = loop.knots[3]->vertex;
    for (const VertexCurveLink& l2 : v2->links) {
        loop.curves[2] = l2.curve;
        loop.knots[4] = l2.knot;
        if (backwardAlongC1) {
            if (CurveKnot* k3 = l2.curve->knotBefore(l2.knot)) {
                if (k3->vertex == v1_ || k3->vertex == v0_)
                    continue;
                loop.knots[5] = k3;
                closeQuad(loop, s[0] != 0, s[1] != 0);
            }
            if (CurveKnot* k3 = l2.curve->knotAfter(l2.knot)) {
                if (k3->vertex != v1_ && k3->vertex != v0_) {
                    loop.knots[5] = k3;
                    closeQuad(loop, s[2] != 0, s[3] != 0);
                }
            }
        } else {
            if (s[4] || s[5]) {
                if (CurveKnot* k3 = l2.curve->knotBefore(l2.knot)) {
                    if (k3->vertex == v1_)
                        continue;
                    loop.knots[5] = k3;
                    closeQuad(loop, s[4] != 0, s[5] != 0);
                }
            }
            if (CurveKnot* k3 = l2.curve->knotAfter(l2.knot)) {
                if (k3->vertex != v1_) {
                    loop.knots[5] = k3;
                    closeQuad(loop, s[6] != 0, s[7] != 0);
                }
            }
        }
    }
}

// From V3 one step along each of its curves, back (acceptBefore) and forward
// (acceptAfter); the quad closes where that step lands on V0.
void SurfaceSearch::closeQuad(Loop& loop, bool acceptBefore, bool acceptAfter)
{
    if (!acceptBefore && !acceptAfter)
        return;
    PatchVertex* v3 = loop.knots[5]->vertex;
    // A step from V3 onto V0 is also a step from V0 onto V3, so a V3 that is
    // not among V0's neighbours cannot close the loop.
    if (!isNeighbourOfV0(v3))
        return;
    for (const VertexCurveLink& l3 : v3->links) {
        loop.curves[3] = l3.curve;
        loop.knots[6] = l3.knot;
        if (acceptBefore) {
            CurveKnot* k4 = l3.curve->knotBefore(l3.knot);
            if (k4 && k4->vertex == v0_) {
                loop.knots[7] = k4;
                offer(4, loop);
            }
        }
        if (acceptAfter) {
            CurveKnot* k4 = l3.curve->knotAfter(l3.knot);
            if (k4 && k4->vertex == v0_) {
                loop.knots[7] = k4;
                offer(4, loop);
            }
        }
    }
}

void SurfaceSearch::offer(int sides, const Loop& loop)
{
    const Corners corners = {loop.knots[0]->vertex, loop.knots[2]->vertex, loop.knots[4]->vertex,
                             sides == 4 ? loop.knots[6]->vertex : nullptr};
    if (isRefusedOutright(sides, loop, corners) || duplicatesExisting(sides, corners))
        return;

    auto surface = std::make_unique<PatchSurface>();
    surface->sides = sides;
    std::copy(loop.knots, loop.knots + 2 * sides, surface->knots);
    std::copy(loop.curves, loop.curves + sides, surface->curves);
    const int position = int(object_.surfaces.size());
    surface->index = position;
    object_.surfaces.push_back(std::move(surface));
    surfaceCorners_.push_back(corners);
    for (int i = 0; i < sides; ++i)
        linkCorner(corners[size_t(i)], position);
}

// Loops running on a single curve and loops with an invisible corner are
// surfaces only when every loop is wanted.
bool SurfaceSearch::isRefusedOutright(int sides, const Loop& loop, const Corners& corners) const
{
    if (object_.createAllSurfaces)
        return false;
    bool oneCurve = true;
    for (int i = 1; i < sides; ++i)
        oneCurve = oneCurve && loop.curves[i] == loop.curves[0];
    if (oneCurve)
        return true;
    for (int i = 0; i < sides; ++i)
        if (!corners[size_t(i)]->visible)
            return true;
    return false;
}

namespace {

bool sameCycle(const std::array<PatchVertex*, 4>& a, const std::array<PatchVertex*, 4>& b)
{
    for (int r = 0; r < 4; ++r) {
        bool forward = true;
        bool backward = true;
        for (int i = 0; i < 4; ++i) {
            forward = forward && a[size_t((r + i) % 4)] == b[size_t(i)];
            backward = backward && a[size_t((r - i + 4) % 4)] == b[size_t(i)];
        }
        if (forward || backward)
            return true;
    }
    return false;
}

bool triangleWithinQuad(const std::array<PatchVertex*, 4>& triangle, const std::array<PatchVertex*, 4>& quad)
{
    for (int i = 0; i < 3; ++i)
        if (std::find(quad.begin(), quad.end(), triangle[size_t(i)]) == quad.end())
            return false;
    return true;
}

}  // namespace

// Only the surfaces cornered at V0 are compared: any duplicate shares V0.
bool SurfaceSearch::duplicatesExisting(int sides, const Corners& corners) const
{
    for (int e = cornerHead_[size_t(corners[0]->index)]; e >= 0; e = cornerLinks_[size_t(e)].next) {
        const Corners& existing = surfaceCorners_[size_t(cornerLinks_[size_t(e)].surface)];
        const bool existingIsTriangle = existing[3] == nullptr;
        if (sides == 3) {
            if (existingIsTriangle && std::is_permutation(existing.begin(), existing.begin() + 3, corners.begin()))
                return true;
        } else if (existingIsTriangle ? triangleWithinQuad(existing, corners) : sameCycle(existing, corners)) {
            return true;
        }
    }
    return false;
}

void SurfaceSearch::linkCorner(const PatchVertex* v, int surface)
{
    int& head = cornerHead_[size_t(v->index)];
    cornerLinks_.push_back({surface, head});
    head = int(cornerLinks_.size()) - 1;
}

void CSpatchObj::rebuildSurfaces(const QuadSearchSwitches& switches)
{
    for (auto& v : vertices)
        v->surfaceLinks.clear();
    clearSurfaces();
    numberCurves();
    numberVertices();
    {
        // Triangles first: the quad pass refuses loops around a triangle found here.
        SurfaceSearch search(*this, switches);
        search.findTriangles();
        search.findQuads();
    }
    surfacesDirty = 0;
}
