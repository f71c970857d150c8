// Finding the surfaces of a cage: every loop of three or four curve pieces
// that closes on itself, offered in a fixed order (the order decides side 0
// and the side directions of every patch), then accepted or refused.
#include "model/surface_search.h"

#include <algorithm>

#include "files/parts_on_threads.h"
#include "model/surface_search_walker.h"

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

// Where part `part` of `parts` over [0, count) starts.
size_t partStart(size_t count, size_t part, size_t parts)
{
    return count * part / parts;
}

}  // namespace

SurfaceSearch::SurfaceSearch(CSpatchObj& object, const QuadSearchSwitches& switches,
                             const SurfaceSearchBudget& budget)
    : object_(object),
      switches_(switches),
      budget_(budget),
      threading_(budget.threading),
      spareSurfaces_(std::move(object.surfaces))
{
    // The cage's size is known only roughly before it is flattened: a grid
    // vertex makes some four steps.
    flattenParts_ = object_.vertices.size() * 4 >= threading_.fromSteps ? availableThreads() : 1;
    const bool watched = budget_.maxCandidates > 0 || budget_.progress;
    nextBudgetLook_ = watched ? 0 : UINT64_MAX;
    object_.surfaces.clear();
    flattenCurves();
    flattenVertices();
    chooseThreads();
    keepTriangleKeys_ = threads_ > 1;
}

size_t SurfaceSearch::partsFor(size_t count) const
{
    // Parts shorter than this cost more to hand out than they take.
    constexpr size_t kShortestPart = 4096;
    const size_t shortest = threading_.blockKnots > 0 ? threading_.blockKnots : kShortestPart;
    return std::min<size_t>(flattenParts_, std::max<size_t>(1, count / shortest));
}

// Calls work(from, to, part) on partsFor(count) parts of [0, count), on
// threads of their own. `work` must not throw.
template <typename Work>
void SurfaceSearch::inParts(size_t count, Work work) const
{
    const size_t parts = partsFor(count);
    if (parts <= 1)
        work(size_t(0), count, size_t(0));
    else
        runPartsOnThreads(parts, [&](size_t part) {
            work(partStart(count, part, parts), partStart(count, part + 1, parts), part);
        });
}

// The curves' knots in one row of global knot numbers. Numbers the curves
// and their knots on the same pass, as numberCurves does; one pass, since on
// big cages each visit to a curve record is a cache miss.
void SurfaceSearch::flattenCurves()
{
    const size_t curveCount = object_.curves.size();
    curveStart_.resize(curveCount + 1);
    curveClosed_.resize(curveCount);
    // Each part numbers its knots from 0; the parts after the first are
    // moved up by the knots before them after, so one part takes one pass.
    std::vector<int> partKnots(partsFor(curveCount), 0);
    inParts(curveCount, [this, &partKnots](size_t from, size_t to, size_t part) {
        int knots = 0;
        for (size_t c = from; c < to; ++c) {
            SplineCurve& curve = *object_.curves[c];
            curve.index = int(c);
            curveStart_[c] = knots;
            curveClosed_[c] = curve.closed ? 1 : 0;
            int position = 0;
            for (const auto& knot : curve.knots)
                knot->index = position++;
            knots += position;
        }
        partKnots[part] = knots;
    });
    const size_t parts = partKnots.size();
    int before = partKnots[0];
    for (size_t part = 1; part < parts; ++part) {
        for (size_t c = partStart(curveCount, part, parts); c < partStart(curveCount, part + 1, parts); ++c)
            curveStart_[c] += before;
        before += partKnots[part];
    }
    curveStart_[curveCount] = before;
}

// Copies every vertex's links in order; a knot's vertex is the vertex whose
// link names it, which is the last one in vertex order when a careless
// reader left two. Numbers the vertices and their links on the way, as
// numberVertices does. Each step runs over parts of the vertices, the knots
// or the links on threads of their own.
void SurfaceSearch::flattenVertices()
{
    const size_t vertexCount = object_.vertices.size();
    const size_t knotCount = size_t(curveStart_.back());
    knotVertex_.assign(knotCount, kNone);
    linkStart_.resize(vertexCount + 1);
    vertexVisible_.resize(vertexCount);
    // Numbers vertex i and its links; returns how many it has.
    const auto numberVertex = [this](size_t i) {
        PatchVertex& v = *object_.vertices[i];
        v.index = int(i);
        v.surfaceLinks.clear();
        vertexVisible_[i] = v.visible ? 1 : 0;
        int position = 0;
        for (VertexCurveLink& link : v.links)
            link.index = position++;
        return position;
    };
    // Whether each part met a knot named twice or by no link, or a curve
    // stepping from a vertex onto itself.
    std::vector<char> strayKnots(flattenParts_, 0);
    // Copies vertex i's links to `out`. With several parts at it, the
    // largest vertex number wins a knot, whichever part writes first.
    const auto copyLinks = [this, &strayKnots](size_t i, Link* out, size_t part, bool shared) {
        bool stray = false;
        for (const VertexCurveLink& link : object_.vertices[i]->links) {
            const int knot = curveStart_[size_t(link.curve->index)] + link.knot->index;
            *out++ = {link.curve->index, knot, {kNone, kNone}};
            int* owner = &knotVertex_[size_t(knot)];
            if (!shared) {
                stray = stray || *owner != kNone;
                *owner = int(i);
                continue;
            }
            int seen = kNone;
            if (__atomic_compare_exchange_n(owner, &seen, int(i), false, __ATOMIC_RELAXED, __ATOMIC_RELAXED))
                continue;
            stray = true;
            while (seen < int(i) &&
                   !__atomic_compare_exchange_n(owner, &seen, int(i), true, __ATOMIC_RELAXED, __ATOMIC_RELAXED)) {
            }
        }
        if (stray)
            strayKnots[part] = 1;
    };
    // The links' curves and knots lie anywhere in memory; asking for them a
    // few vertices ahead lets the misses overlap.
    const auto prefetchLinksOf = [this](size_t i) {
        for (const VertexCurveLink& ahead : object_.vertices[i]->links) {
            __builtin_prefetch(ahead.curve);
            __builtin_prefetch(ahead.knot);
        }
    };
    if (partsFor(vertexCount) <= 1) {
        // One pass: each visit to a vertex record is a cache miss.
        links_.reserve(knotCount);  // one link per knot
        for (size_t i = 0; i < vertexCount; ++i) {
            // Written out here: called through the lambda, the compiler
            // dropped this prefetch loop.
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
                // Written, never read here: the knots' owners lie far apart
                // (a column's knots are a row's length away), and a read
                // would wait for each miss where a write does not.
                knotVertex_[size_t(knot)] = int(i);
            }
        }
        linkStart_[vertexCount] = int(links_.size());
    } else {
        // The links' places first, then the links.
        inParts(vertexCount, [this, &numberVertex](size_t from, size_t to, size_t) {
            for (size_t i = from; i < to; ++i) {
                if (i + kPrefetchVertices < to)
                    __builtin_prefetch(object_.vertices[i + kPrefetchVertices].get());
                linkStart_[i + 1] = numberVertex(i);  // made a start below
            }
        });
        linkStart_[0] = 0;
        for (size_t i = 0; i < vertexCount; ++i)
            linkStart_[i + 1] += linkStart_[i];
        links_.resize(size_t(linkStart_[vertexCount]));
        inParts(vertexCount, [this, &copyLinks, &prefetchLinksOf](size_t from, size_t to, size_t part) {
            for (size_t i = from; i < to; ++i) {
                if (i + kPrefetchVertices < to)
                    prefetchLinksOf(i + kPrefetchVertices);
                copyLinks(i, links_.data() + linkStart_[i], part, true);
            }
        });
    }
    // As many links as knots, none of which is left without one below,
    // means each knot is named exactly once.
    if (links_.size() != knotCount)
        strayKnots[0] = 1;
    // A knot that some reader forgot to link still has a vertex; the walk
    // just cannot step onto it from there.
    inParts(knotCount, [this, &strayKnots](size_t from, size_t to, size_t part) {
        for (size_t k = from; k < to; ++k)
            if (knotVertex_[k] == kNone) {
                strayKnots[part] = 1;
                const size_t c = size_t(std::upper_bound(curveStart_.begin(), curveStart_.end(), int(k)) -
                                        curveStart_.begin()) -
                                 1;
                knotVertex_[k] = object_.curves[c]->knotAt(int(k) - curveStart_[c])->vertex->index;
            }
    });

    // Each link's steps, then its vertex's neighbour mask from them, on one
    // pass over the links.
    neighbourMask_.resize(vertexCount);
    std::vector<uint64_t> steps(flattenParts_, 0);
    inParts(vertexCount, [this, &steps, &strayKnots](size_t from, size_t to, size_t part) {
        const size_t linksEnd = size_t(linkStart_[to]);
        bool stepsInPlace = false;
        uint64_t partSteps = 0;  // in a register: the masks' stores could alias steps[part]
        for (size_t i = from; i < to; ++i) {
            uint64_t mask = 0;
            const uint64_t links = uint64_t(linkStart_[i + 1] - linkStart_[i]);
            partSteps += links * links;
            for (size_t e = size_t(linkStart_[i]); e < size_t(linkStart_[i + 1]); ++e) {
                if (e + kPrefetchLinks < linksEnd)
                    __builtin_prefetch(&knotVertex_[size_t(links_[e + kPrefetchLinks].knot)]);
                Link& link = links_[e];
                for (int d = 0; d < 2; ++d) {
                    const int k = stepKnot(link, d);
                    const int step = k == kNone ? kNone : knotVertex_[size_t(k)];
                    link.stepVertex[d] = step;
                    stepsInPlace = stepsInPlace || step == int(i);
                    if (step != kNone)
                        mask |= neighbourBit(step);
                }
            }
            neighbourMask_[i] = mask;
        }
        steps[part] = partSteps;
        if (stepsInPlace)
            strayKnots[part] = 1;
    });
    regularLinks_ = std::find(strayKnots.begin(), strayKnots.end(), 1) == strayKnots.end();
    for (uint64_t partSteps : steps)
        steps_ += partSteps;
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

void SurfaceSearch::searchPass(int pass)
{
    pass_ = pass;
    segmentsDone_ = 0;
    // With the hash set on, the threads' walks would run far past where the
    // set cuts them short.
    if (threads_ < 2 || dense_)
        searchOnThisThread();
    else
        searchOnThreads();
}

// Every curve piece K0 -> K1 in curve-list order. An open curve's last knot
// starts no piece.
void SurfaceSearch::searchOnThisThread()
{
    Walker<SurfaceSearch> walker(*this, *this);
    const int curveCount = int(curveClosed_.size());
    for (int c = 0; c < curveCount; ++c) {
        const int first = curveStart_[size_t(c)];
        const int end = curveStart_[size_t(c) + 1];
        for (int k = first; k < end; ++k) {
            const int next = k + 1 < end ? k + 1 : (curveClosed_[size_t(c)] ? first : kNone);
            if (next == kNone)
                continue;
            if (!examine())
                return;
            ++segmentsDone_;
            walker.walkPiece(pass_, c, k, next);
        }
    }
}

bool SurfaceSearch::accepts(int sides, const int curves[4], const Corners& corners) const
{
    // The duplicate test goes before the visibility test, which reads all
    // corners: on big cages most refused loops are duplicates.
    return !liesOnOneCurve(sides, curves) && !duplicatesExisting(sides, corners) &&
           !hasInvisibleCorner(sides, corners);
}

SurfaceSearch::PendingSurface SurfaceSearch::pendingFor(int sides, const int knots[8], const int curves[4]) const
{
    PendingSurface p;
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
    return p;
}

void SurfaceSearch::addSurface(int sides, const PendingSurface& surface, const Corners& corners, bool file)
{
    if (sides == 3 && (corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2]))
        ++triangleWithRepeatedCorner_;
    if (keepTriangleKeys_ && sides == 3)
        triangleKeys_.insert(CornerKeySet::triangleKey(corners[0], corners[1], corners[2]));
    if (pending_.empty() || pending_.back().size() == pending_.back().capacity()) {
        // Small cages keep small chunks; big ones end on whole huge pages.
        const size_t capacity = pending_.empty() ? 64 : std::min(2 * pending_.back().capacity(), kPendingChunk);
        pending_.emplace_back();
        pending_.back().reserve(capacity);
    }
    pending_.back().push_back(surface);
    ++pendingCount_;
    if (file)
        fileSurface(sides, corners);
}

void SurfaceSearch::fileSurface(int sides, const Corners& corners)
{
    if (!cornerListsMade_) {
        vertexCorners_.resize(object_.vertices.size());
        cornerListsMade_ = true;
    }
    if (dense_)
        addCornerKey(sides, corners);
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
    triangleKeys_ = CornerKeySet();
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


}  // namespace

// Only the surfaces cornered at V0 are compared. Their corners are taken
// starting from V0, which changes no answer: every rule is blind to where a
// cycle starts.
bool SurfaceSearch::duplicatesExisting(int sides, const Corners& corners) const
{
    // The keys answer for loops with distinct corners; a quad must also
    // not meet a triangle with a repeated corner, which only the lists show.
    if (!cornerListsMade_)
        return false;  // nothing filed yet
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
bool SurfaceSearch::thirdCornerClosesTriangle(int v0, int v1, int v2) const
{
    return dense_ && v0 != v1 && v2 != v0 && v2 != v1 && cornerKeys_.contains(CornerKeySet::triangleKey(v0, v1, v2));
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
