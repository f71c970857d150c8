// Finding the surfaces of a cage: every loop of three or four curve pieces
// that closes on itself, offered in a fixed order (the order decides side 0
// and the side directions of every patch), then accepted or refused.
#include "model/surface_search.h"

#include <algorithm>

namespace {

// How far ahead the flattening passes ask for memory they will read.
constexpr size_t kPrefetchVertices = 4;
constexpr size_t kPrefetchLinks = 16;

// The position before (direction 0) or after (1) `position` on a curve of
// `count` knots; -1 where an open curve ends.
int stepPosition(int position, int count, bool closed, int direction)
{
    if (direction == 0) {
        if (position > 0)
            return position - 1;
        return closed ? count - 1 : -1;
    }
    if (position + 1 < count)
        return position + 1;
    return closed ? 0 : -1;
}

}  // namespace

SurfaceSearch::SurfaceSearch(CSpatchObj& object, const QuadSearchSwitches& switches,
                             const SurfaceSearchBudget& budget)
    : object_(object), switches_(switches), budget_(budget), spareSurfaces_(std::move(object.surfaces))
{
    const bool watched = budget_.maxCandidates > 0 || budget_.progress;
    nextBudgetLook_ = watched ? 0 : UINT64_MAX;
    object_.surfaces.clear();
    flattenCurves();
    flattenVertices();
    vertexCorners_.resize(object_.vertices.size());
}

// The curves' knots in one row of global knot numbers. Numbers the curves
// and their knots on the same pass, as numberCurves does; one pass, since on
// big cages each visit to a curve record is a cache miss.
void SurfaceSearch::flattenCurves()
{
    const size_t curveCount = object_.curves.size();
    curveStart_.resize(curveCount + 1);
    curveClosed_.resize(curveCount);
    int knots = 0;
    for (size_t c = 0; c < curveCount; ++c) {
        SplineCurve& curve = *object_.curves[c];
        curve.index = int(c);
        curveStart_[c] = knots;
        curveClosed_[c] = curve.closed ? 1 : 0;
        int position = 0;
        for (const auto& knot : curve.knots)
            knot->index = position++;
        knots += position;
    }
    curveStart_[curveCount] = knots;
}

// Copies every vertex's links in order; a knot's vertex is the vertex whose
// link names it, so one pass over the links also fills knotVertex_. Numbers
// the vertices and their links on the same pass, as numberVertices does.
void SurfaceSearch::flattenVertices()
{
    const size_t vertexCount = object_.vertices.size();
    const size_t knotCount = size_t(curveStart_.back());
    knotVertex_.assign(knotCount, kNone);
    linkStart_.resize(vertexCount + 1);
    vertexVisible_.resize(vertexCount);
    links_.clear();
    links_.reserve(knotCount);  // one link per knot
    for (size_t i = 0; i < vertexCount; ++i) {
        // The links' curves and knots lie anywhere in memory; asking for them
        // a few vertices ahead lets the misses overlap.
        if (i + kPrefetchVertices < vertexCount)
            for (const VertexCurveLink& ahead : object_.vertices[i + kPrefetchVertices]->links) {
                __builtin_prefetch(ahead.curve);
                __builtin_prefetch(ahead.knot);
            }
        PatchVertex& v = *object_.vertices[i];
        v.index = int(i);
        v.surfaceLinks.clear();
        linkStart_[i] = int(links_.size());
        vertexVisible_[i] = v.visible ? 1 : 0;
        int position = 0;
        for (VertexCurveLink& link : v.links) {
            link.index = position++;
            const int knot = curveStart_[size_t(link.curve->index)] + link.knot->index;
            links_.push_back({link.curve->index, knot, {kNone, kNone}});
            knotVertex_[size_t(knot)] = int(i);
        }
    }
    linkStart_[vertexCount] = int(links_.size());
    // A knot that some reader forgot to link still has a vertex; the walk
    // just cannot step onto it from there.
    for (size_t k = 0; k < knotCount; ++k)
        if (knotVertex_[k] == kNone) {
            const size_t c =
                size_t(std::upper_bound(curveStart_.begin(), curveStart_.end(), int(k)) - curveStart_.begin()) - 1;
            knotVertex_[k] = object_.curves[c]->knotAt(int(k) - curveStart_[c])->vertex->index;
        }
    const size_t linkCount = links_.size();
    for (size_t e = 0; e < linkCount; ++e) {
        if (e + kPrefetchLinks < linkCount) {
            const int k = links_[e + kPrefetchLinks].knot;
            __builtin_prefetch(&knotVertex_[size_t(k)]);
        }
        Link& link = links_[e];
        for (int d = 0; d < 2; ++d) {
            const int k = stepKnot(link, d);
            link.stepVertex[d] = k == kNone ? kNone : knotVertex_[size_t(k)];
        }
    }
    neighbourMask_.assign(vertexCount, 0);
    for (size_t i = 0; i < vertexCount; ++i) {
        uint64_t mask = 0;
        for (int e = linkStart_[i]; e < linkStart_[i + 1]; ++e)
            for (int d = 0; d < 2; ++d)
                if (links_[size_t(e)].stepVertex[d] != kNone)
                    mask |= neighbourBit(links_[size_t(e)].stepVertex[d]);
        neighbourMask_[i] = mask;
    }
}

// The knot before (direction 0) or after (1) the link's knot on its curve;
// a closed curve wraps around, an open one ends.
int SurfaceSearch::stepKnot(const Link& link, int direction) const
{
    const int first = curveStart_[size_t(link.curve)];
    const int count = curveStart_[size_t(link.curve) + 1] - first;
    const int position = stepPosition(link.knot - first, count, curveClosed_[size_t(link.curve)] != 0, direction);
    return position < 0 ? kNone : first + position;
}

// Stops the search when the budget is spent or its owner cancels. The share
// done counts the curve pieces walked, half for each pass.
bool SurfaceSearch::lookAtBudget()
{
    if (outcome_ != SurfaceSearchOutcome::Complete)
        return false;
    if (budget_.maxCandidates > 0 && examined_ > budget_.maxCandidates) {
        outcome_ = SurfaceSearchOutcome::LimitReached;
        nextBudgetLook_ = 0;  // every later look ends here
        return false;
    }
    if (budget_.progress) {
        const double pieces = double(std::max(curveStart_.back(), 1));
        const double done = (pass_ + std::min(1.0, double(segmentsDone_) / pieces)) / 2;
        if (!budget_.progress(done)) {
            outcome_ = SurfaceSearchOutcome::Cancelled;
            nextBudgetLook_ = 0;
            return false;
        }
    }
    nextBudgetLook_ = examined_ + kBudgetInterval;
    if (budget_.maxCandidates > 0)
        nextBudgetLook_ = std::min(nextBudgetLook_, budget_.maxCandidates + 1);
    return true;
}

// Calls visit(walk) for every curve piece K0 -> K1 in curve-list order, with
// V0 and V1 set. An open curve's last knot starts no piece.
template <typename Visit>
void SurfaceSearch::forEachSegment(Visit visit)
{
    segmentsDone_ = 0;
    Walk walk{};
    const int curveCount = int(curveClosed_.size());
    for (int c = 0; c < curveCount; ++c) {
        const int first = curveStart_[size_t(c)];
        const int end = curveStart_[size_t(c) + 1];
        walk.curve0 = c;
        for (int k = first; k < end; ++k) {
            const int next = k + 1 < end ? k + 1 : (curveClosed_[size_t(c)] ? first : kNone);
            if (next == kNone)
                continue;
            if (!examine())
                return;
            ++segmentsDone_;
            walk.knot0 = k;
            walk.knot1 = next;
            v0_ = knotVertex_[size_t(k)];
            v1_ = knotVertex_[size_t(next)];
            v0Neighbours_ = neighbourMask_[size_t(v0_)];
            visit(walk);
        }
    }
}

bool SurfaceSearch::isNeighbourOfV0(int vertex) const
{
    if (!mayNeighbourV0(vertex))
        return false;
    for (int e = linkStart_[size_t(v0_)]; e < linkStart_[size_t(v0_) + 1]; ++e) {
        const Link& link = links_[size_t(e)];
        if (link.stepVertex[0] == vertex || link.stepVertex[1] == vertex)
            return true;
    }
    return false;
}

void SurfaceSearch::findTriangles()
{
    forEachSegment([this](Walk& walk) { searchTrianglesFrom(walk); });
}

void SurfaceSearch::findQuads()
{
    pass_ = 1;
    forEachSegment([this](Walk& walk) { searchQuadsFrom(walk); });
}

// From V1 one step along each of its curves (back, then forward) to K2; the
// loop closes where one of V0's own steps (in V0's link order, back before
// forward) reaches the same vertex.
void SurfaceSearch::searchTrianglesFrom(Walk& walk)
{
    const int v0Links = linkStart_[size_t(v0_)], v0End = linkStart_[size_t(v0_) + 1];
    for (int e1 = linkStart_[size_t(v1_)]; e1 < linkStart_[size_t(v1_) + 1]; ++e1) {
        walk.link[0] = e1;
        for (int d1 = 0; d1 < 2; ++d1) {
            const int v2 = links_[size_t(e1)].stepVertex[d1];
            if (v2 == kNone)
                continue;
            ++examined_;
            if (!mayNeighbourV0(v2))
                continue;
            walk.direction[0] = d1;
            for (int e0 = v0Links; e0 < v0End; ++e0)
                for (int d0 = 0; d0 < 2; ++d0)
                    if (links_[size_t(e0)].stepVertex[d0] == v2)
                        offerTriangle(walk, v2, e0, d0);
        }
    }
}

void SurfaceSearch::searchQuadsFrom(Walk& walk)
{
    for (int e1 = linkStart_[size_t(v1_)]; e1 < linkStart_[size_t(v1_) + 1]; ++e1) {
        const Link& l1 = links_[size_t(e1)];
        walk.link[0] = e1;
        // Backward along C1; turning straight back to V0 also rules out the
        // forward walk on this link.
        if (l1.stepVertex[0] != kNone) {
            if (l1.stepVertex[0] == v0_)
                continue;
            walk.direction[0] = 0;
            walkThirdSide(walk, l1.stepVertex[0], true);
        }
        if (l1.stepVertex[1] != kNone && l1.stepVertex[1] != v0_) {
            walk.direction[0] = 1;
            walkThirdSide(walk, l1.stepVertex[1], false);
        }
    }
}

// From V2 along each of its curves to K3, with the turning patterns that the
// switches allow. A "continue" skips the second direction for that link.
void SurfaceSearch::walkThirdSide(Walk& walk, int v2, bool backwardAlongC1)
{
    const int* s = switches_.s;
    if (!examine() || thirdCornerClosesTriangle(v2))
        return;
    walk.v2 = v2;
    for (int e2 = linkStart_[size_t(v2)]; e2 < linkStart_[size_t(v2) + 1]; ++e2) {
        const Link& l2 = links_[size_t(e2)];
        walk.link[1] = e2;
        const int back = l2.stepVertex[0];
        const int forward = l2.stepVertex[1];
        if (backwardAlongC1) {
            if (back != kNone) {
                if (back == v1_ || back == v0_)
                    continue;
                walk.direction[1] = 0;
                closeQuad(walk, back, s[0] != 0, s[1] != 0);
            }
            if (forward != kNone && forward != v1_ && forward != v0_) {
                walk.direction[1] = 1;
                closeQuad(walk, forward, s[2] != 0, s[3] != 0);
            }
        } else {
            if ((s[4] || s[5]) && back != kNone) {
                if (back == v1_)
                    continue;
                walk.direction[1] = 0;
                closeQuad(walk, back, s[4] != 0, s[5] != 0);
            }
            if (forward != kNone && forward != v1_) {
                walk.direction[1] = 1;
                closeQuad(walk, forward, s[6] != 0, s[7] != 0);
            }
        }
    }
}

// From V3 one step along each of its curves, back (acceptBefore) and forward
// (acceptAfter); the quad closes where that step lands on V0.
void SurfaceSearch::closeQuad(Walk& walk, int v3, bool acceptBefore, bool acceptAfter)
{
    // A step from V3 onto V0 is also a step from V0 onto V3, so a V3 that is
    // not among V0's neighbours cannot close the loop. The filter alone
    // settles most candidates, before any call.
    ++examined_;
    if ((!acceptBefore && !acceptAfter) || !mayNeighbourV0(v3))
        return;
    closeQuadAt(walk, v3, acceptBefore, acceptAfter);
}

void SurfaceSearch::closeQuadAt(Walk& walk, int v3, bool acceptBefore, bool acceptAfter)
{
    if (!isNeighbourOfV0(v3))
        return;
    examined_ += uint64_t(linkStart_[size_t(v3) + 1] - linkStart_[size_t(v3)]);
    for (int e3 = linkStart_[size_t(v3)]; e3 < linkStart_[size_t(v3) + 1]; ++e3) {
        const Link& l3 = links_[size_t(e3)];
        walk.link[2] = e3;
        if (acceptBefore && l3.stepVertex[0] == v0_) {
            walk.direction[2] = 0;
            offerQuad(walk, v3);
        }
        if (acceptAfter && l3.stepVertex[1] == v0_) {
            walk.direction[2] = 1;
            offerQuad(walk, v3);
        }
    }
}

// Triangle (C0, C1, C2) with knots (K0, K1, K1', K2, K2', K0'): the last
// side runs from V0's neighbour K2' back to K0' on V0.
void SurfaceSearch::offerTriangle(const Walk& walk, int v2, int backLink, int backDirection)
{
    const Link& l1 = links_[size_t(walk.link[0])];
    const Link& l0 = links_[size_t(backLink)];
    const int curves[4] = {walk.curve0, l1.curve, l0.curve, kNone};
    const Corners corners = {v0_, v1_, v2, kNone};
    if (!accepts(3, curves, corners))
        return;
    const int knots[8] = {
        walk.knot0, walk.knot1, l1.knot, stepKnot(l1, walk.direction[0]), stepKnot(l0, backDirection),
        l0.knot,    kNone,      kNone};
    addSurface(3, knots, curves, corners);
}

// Quad (C0, C1, C2, C3) with knots (K0, K1, K1', K2, K2', K3, K3', K4).
// Most quads offered are found again from another side and refused, so the
// knots are worked out only for the ones accepted.
void SurfaceSearch::offerQuad(const Walk& walk, int v3)
{
    int curves[4] = {walk.curve0};
    for (int side = 1; side < 4; ++side)
        curves[side] = links_[size_t(walk.link[side - 1])].curve;
    const Corners corners = {v0_, v1_, walk.v2, v3};
    if (!accepts(4, curves, corners))
        return;
    int knots[8] = {walk.knot0, walk.knot1};
    for (int side = 1; side < 4; ++side) {
        const Link& l = links_[size_t(walk.link[side - 1])];
        knots[2 * side] = l.knot;
        knots[2 * side + 1] = stepKnot(l, walk.direction[side - 1]);
    }
    addSurface(4, knots, curves, corners);
}

bool SurfaceSearch::accepts(int sides, const int curves[4], const Corners& corners) const
{
    // The duplicate test goes before the visibility test, which reads all
    // corners: on big cages most refused loops are duplicates.
    return !liesOnOneCurve(sides, curves) && !duplicatesExisting(sides, corners) &&
           !hasInvisibleCorner(sides, corners);
}

void SurfaceSearch::addSurface(int sides, const int knots[8], const int curves[4], const Corners& corners)
{
    if (sides == 3 && (corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2]))
        ++triangleWithRepeatedCorner_;
    if (dense_)
        addCornerKey(sides, corners);
    if (pending_.empty() || pending_.back().size() == pending_.back().capacity()) {
        // Small cages keep small chunks; big ones end on whole huge pages.
        const size_t capacity = pending_.empty() ? 64 : std::min(2 * pending_.back().capacity(), kPendingChunk);
        pending_.emplace_back();
        pending_.back().reserve(capacity);
    }
    PendingSurface& p = pending_.back().emplace_back();
    p.forward = 0;
    for (int i = 0; i < 4; ++i) {
        p.curves[i] = kNone;
        p.positions[i] = kNone;
        if (i >= sides)
            continue;
        const size_t c = size_t(curves[i]);
        const int start = knots[2 * i] - curveStart_[c];
        const int count = curveStart_[c + 1] - curveStart_[c];
        p.curves[i] = curves[i];
        p.positions[i] = start;
        // Both directions reach the same knot on a closed curve of two.
        if (stepPosition(start, count, curveClosed_[c] != 0, 1) == knots[2 * i + 1] - curveStart_[c])
            p.forward = uint8_t(p.forward | (1u << i));
    }
    ++pendingCount_;
    for (int i = 0; i < sides; ++i)
        linkCorner(corners, i, sides);
}

namespace {

// Gives the table's memory back (assigning {} would keep its capacity).
template <typename Table>
void drop(Table& table)
{
    Table().swap(table);
}

}  // namespace

void SurfaceSearch::releaseTables()
{
    drop(curveStart_);
    drop(curveClosed_);
    drop(knotVertex_);
    drop(linkStart_);
    drop(links_);
    drop(vertexVisible_);
    drop(neighbourMask_);
    drop(vertexCorners_);
    drop(overflowCorners_);
    cornerKeys_ = CornerKeySet();
}

void SurfaceSearch::makeSurfaceRecords()
{
    releaseTables();
    if (outcome_ != SurfaceSearchOutcome::Complete) {
        pending_.clear();
        return;
    }
    object_.surfaces.reserve(pendingCount_);
    for (LargeVector<PendingSurface>& chunk : pending_) {
        for (const PendingSurface& p : chunk) {
            PatchSurface* surface = newSurfaceRecord();
            surface->sides = p.curves[3] == kNone ? 3 : 4;
            for (int i = 0; i < 4; ++i) {
                SplineCurve* curve = p.curves[i] == kNone ? nullptr : object_.curves[size_t(p.curves[i])].get();
                surface->curves[i] = curve;
                surface->knots[2 * i] = nullptr;
                surface->knots[2 * i + 1] = nullptr;
                if (!curve)
                    continue;
                const int direction = (p.forward >> i) & 1;
                surface->knots[2 * i] = curve->knotAt(p.positions[i]);
                surface->knots[2 * i + 1] =
                    curve->knotAt(stepPosition(p.positions[i], curve->knotCount(), curve->closed != 0, direction));
            }
            surface->index = int(object_.surfaces.size()) - 1;
        }
        drop(chunk);
    }
    pending_.clear();
}

PatchSurface* SurfaceSearch::newSurfaceRecord()
{
    if (sparesUsed_ < spareSurfaces_.size())
        object_.surfaces.push_back(std::move(spareSurfaces_[sparesUsed_++]));
    else
        object_.surfaces.push_back(object_.makeSurface());
    return object_.surfaces.back().get();
}

// Loops running on a single curve and loops with an invisible corner are
// surfaces only when every loop is wanted.
bool SurfaceSearch::liesOnOneCurve(int sides, const int curves[4]) const
{
    if (object_.createAllSurfaces)
        return false;
    for (int i = 1; i < sides; ++i)
        if (curves[i] != curves[0])
            return false;
    return true;
}

bool SurfaceSearch::hasInvisibleCorner(int sides, const Corners& corners) const
{
    if (object_.createAllSurfaces)
        return false;
    for (int i = 0; i < sides; ++i)
        if (!vertexVisible_[size_t(corners[size_t(i)])])
            return true;
    return false;
}

namespace {

using CornerArray = std::array<int, 4>;

bool sameCycle(const CornerArray& a, const CornerArray& b)
{
    // Both start on V0; when V0 is no other corner of either, the cycles
    // match exactly when the rest runs the same way or the other way round.
    if (a[0] == b[0] && a[1] != a[0] && a[2] != a[0] && a[3] != a[0] && b[1] != b[0] && b[2] != b[0] &&
        b[3] != b[0])
        return a[2] == b[2] && ((a[1] == b[1] && a[3] == b[3]) || (a[1] == b[3] && a[3] == b[1]));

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

bool triangleWithinQuad(const CornerArray& triangle, const CornerArray& quad)
{
    for (int i = 0; i < 3; ++i)
        if (std::find(quad.begin(), quad.end(), triangle[size_t(i)]) == quad.end())
            return false;
    return true;
}

bool distinctCorners(int sides, const std::array<int, 4>& c)
{
    for (int i = 0; i < sides; ++i)
        for (int j = i + 1; j < sides; ++j)
            if (c[size_t(i)] == c[size_t(j)])
                return false;
    return true;
}

}  // namespace

// Only the surfaces cornered at V0 are compared. Their corners are taken
// starting from V0, which changes no answer: every rule is blind to where a
// cycle starts.
bool SurfaceSearch::duplicatesExisting(int sides, const Corners& corners) const
{
    // The keys answer for loops with distinct corners; a quad must also
    // not meet a triangle with a repeated corner, which only the lists show.
    if (dense_ && distinctCorners(sides, corners) && (sides == 3 || triangleWithRepeatedCorner_ == 0))
        return duplicatesByKey(sides, corners);
    const int v0 = corners[0];
    auto duplicates = [&](const OtherCorners& others) {
        const Corners existing = {v0, others[0], others[1], others[2]};
        const bool existingIsTriangle = existing[3] == kNone;
        if (sides == 3)
            return existingIsTriangle &&
                   std::is_permutation(existing.begin(), existing.begin() + 3, corners.begin());
        return existingIsTriangle ? triangleWithinQuad(existing, corners) : sameCycle(existing, corners);
    };
    const VertexCorners& at = vertexCorners_[size_t(v0)];
    const int inlined = std::min(at.count, 4);
    for (int i = 0; i < inlined; ++i)
        if (duplicates(at.inlined[i]))
            return true;
    for (int e = at.overflow; e != kNone; e = overflowCorners_[size_t(e)].next)
        if (duplicates(overflowCorners_[size_t(e)].others))
            return true;
    return false;
}

// Every surface cornered at V0 with distinct corners has its key, and V0 is
// a corner of every key looked up, so the lists and the keys agree.
bool SurfaceSearch::duplicatesByKey(int sides, const Corners& c) const
{
    using Keys = CornerKeySet;
    if (sides == 3)
        return cornerKeys_.contains(Keys::triangleKey(c[0], c[1], c[2]));
    return cornerKeys_.contains(Keys::triangleKey(c[0], c[1], c[2])) ||
           cornerKeys_.contains(Keys::triangleKey(c[0], c[1], c[3])) ||
           cornerKeys_.contains(Keys::triangleKey(c[0], c[2], c[3])) || cornerKeys_.contains(Keys::quadKey(c));
}

// A triangle on V0, V1 and V2 lies within every quad the walk could close
// through V2, so none of them would be accepted.
bool SurfaceSearch::thirdCornerClosesTriangle(int v2) const
{
    return dense_ && v0_ != v1_ && v2 != v0_ && v2 != v1_ &&
           cornerKeys_.contains(CornerKeySet::triangleKey(v0_, v1_, v2));
}

void SurfaceSearch::addCornerKey(int sides, const Corners& corners)
{
    if (sides == 3)
        cornerKeys_.insert(CornerKeySet::triangleKey(corners[0], corners[1], corners[2]));
    else if (distinctCorners(sides, corners))
        cornerKeys_.insert(CornerKeySet::quadKey(corners));
}

// Every surface accepted so far is filed under one of its corners at least,
// and a key does not depend on the corner a cycle starts from.
void SurfaceSearch::turnDense()
{
    dense_ = true;
    auto addKey = [this](int vertex, const OtherCorners& others) {
        addCornerKey(others[2] == kNone ? 3 : 4, {vertex, others[0], others[1], others[2]});
    };
    for (size_t v = 0; v < vertexCorners_.size(); ++v) {
        const VertexCorners& at = vertexCorners_[v];
        for (int i = 0; i < std::min(at.count, 4); ++i)
            addKey(int(v), at.inlined[i]);
        for (int e = at.overflow; e != kNone; e = overflowCorners_[size_t(e)].next)
            addKey(int(v), overflowCorners_[size_t(e)].others);
    }
}

// Files the surface under its corner number `cornerNumber`.
void SurfaceSearch::linkCorner(const Corners& corners, int cornerNumber, int sides)
{
    OtherCorners others = {kNone, kNone, kNone};
    for (int i = 1; i < sides; ++i)
        others[size_t(i - 1)] = corners[size_t((cornerNumber + i) % sides)];
    VertexCorners& at = vertexCorners_[size_t(corners[size_t(cornerNumber)])];
    if (at.count < 4) {
        at.inlined[at.count] = others;
    } else {
        overflowCorners_.push_back({others, at.overflow});
        at.overflow = int(overflowCorners_.size()) - 1;
    }
    ++at.count;
    if (at.count > kDenseCorners && !dense_)
        turnDense();
}

void CSpatchObj::rebuildSurfaces(const QuadSearchSwitches& switches)
{
    rebuildSurfaces(switches, SurfaceSearchBudget());
}

SurfaceSearchOutcome CSpatchObj::rebuildSurfaces(const QuadSearchSwitches& switches,
                                                 const SurfaceSearchBudget& budget)
{
    SurfaceSearchOutcome outcome;
    {
        // Triangles first: the quad pass refuses loops around a triangle found here.
        SurfaceSearch search(*this, switches, budget);
        search.findTriangles();
        search.findQuads();
        search.makeSurfaceRecords();
        outcome = search.outcome();
    }
    if (outcome != SurfaceSearchOutcome::Complete) {
        surfaces.clear();
        surfacesDirty = 1;
        return outcome;
    }
    surfacesDirty = 0;
    return outcome;
}
