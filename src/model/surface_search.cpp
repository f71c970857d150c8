// Finding the surfaces of a cage: every loop of three or four curve pieces
// that closes on itself, offered in a fixed order (the order decides side 0
// and the side directions of every patch), then accepted or refused.
#include "model/surface_search.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <thread>

#include "files/parts_on_threads.h"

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

bool distinctCorners(int sides, const std::array<int, 4>& c)
{
    for (int i = 0; i < sides; ++i)
        for (int j = i + 1; j < sides; ++j)
            if (c[size_t(i)] == c[size_t(j)])
                return false;
    return true;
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

template <typename Sink>
class SurfaceSearch::Walker {
public:
    Walker(const SurfaceSearch& search, Sink& sink)
        : s_(search),
          sink_(sink),
          linkStart_(search.linkStart_.data()),
          links_(search.links_.data()),
          knotVertex_(search.knotVertex_.data()),
          neighbourMask_(search.neighbourMask_.data())
    {
    }

    // Every loop from the piece K0 -> K1 on C0, in the pass's order.
    void walkPiece(int pass, int curve, int knot0, int knot1)
    {
        walk_.curve0 = curve;
        walk_.knot0 = knot0;
        walk_.knot1 = knot1;
        v0_ = knotVertex_[size_t(knot0)];
        v1_ = knotVertex_[size_t(knot1)];
        v0Neighbours_ = neighbourMask_[size_t(v0_)];
        if (pass == 0)
            searchTriangles();
        else
            searchQuads();
    }

private:
    bool mayNeighbourV0(int vertex) const { return (v0Neighbours_ & neighbourBit(vertex)) != 0; }
    bool isNeighbourOfV0(int vertex) const;
    void searchTriangles();
    void searchQuads();
    void walkThirdSide(int v2, bool backwardAlongC1);
    inline void closeQuad(int v3, bool acceptBefore, bool acceptAfter);
    void closeQuadAt(int v3, bool acceptBefore, bool acceptAfter);
    // Kept out of the triangle walk's loop, which on dense cages runs far
    // more often than it offers.
    __attribute__((noinline)) void offerTriangle(int v2, int backLink, int backDirection);
    void offerQuad(int v3);

    const SurfaceSearch& s_;
    Sink& sink_;
    // The tables the walk reads at every step, held here: through s_ each
    // read would first load the table's address from the search, one more
    // load before every chain of misses.
    const int* const linkStart_;
    const Link* const links_;
    const int* const knotVertex_;
    const uint64_t* const neighbourMask_;
    Walk walk_{};
    int v0_ = kNone;
    int v1_ = kNone;
    uint64_t v0Neighbours_ = 0;
};

// The walk on another thread: counts what one thread would count, keeps the
// loops the rules that need no other surface accept, and notes where the
// hash set would cut the walk short (it never does here: the set is the
// calling thread's).
class SurfaceSearch::CandidateSink {
public:
    CandidateSink(const SurfaceSearch& search, SearchBlock& block) : s_(search), block_(block) {}

    bool examine()
    {
        ++examined;
        return true;
    }
    void countExamined(uint64_t count) { examined += count; }
    static bool walksThirdSideFrom(int) { return true; }
    static bool closesAt(int) { return true; }
    // A new piece: its offers so far are forgotten.
    void startPiece(int knot0)
    {
        examined = 1;  // the piece's own look at the budget
        cutShort = false;
        knot0_ = knot0;
        pieceQuads_.clear();
    }
    bool cutsThirdSide(int v0, int v1, int v2)
    {
        if (s_.triangleKeys_.size() > 0 && v0 != v1 && v2 != v0 && v2 != v1 &&
            s_.triangleKeys_.contains(CornerKeySet::triangleKey(v0, v1, v2)))
            cutShort = true;
        return false;
    }
    bool wants(int sides, const int curves[4], const Corners& corners) const
    {
        return !s_.liesOnOneCurve(sides, curves) && !s_.hasInvisibleCorner(sides, corners);
    }
    // With no triangle about and four distinct corners, a quad passes the
    // duplicate rule exactly when no piece before it offered the same loop
    // (one that the rules needing no other surface accept): the first offer
    // of a loop is never refused, and every later one meets it. Such quads
    // are settled here. In a cage of regular links every quad has distinct
    // corners, so the calling thread applies the rule to none of them and
    // need not file them.
    void take(int sides, const int knots[8], const int curves[4], const Corners& corners)
    {
        bool passes = false;
        if (sides == 4 && s_.pass_ == 1 && s_.canTellFirstQuads() && distinctCorners(4, corners)) {
            const CornerKeySet::Key key = CornerKeySet::quadKey(corners);
            if (std::find(pieceQuads_.begin(), pieceQuads_.end(), key) != pieceQuads_.end())
                return;
            pieceQuads_.push_back(key);
            if (s_.quadFoundBefore(corners, knot0_))
                return;
            passes = true;
        }
        block_.candidates.push_back({corners, s_.pendingFor(sides, knots, curves), passes});
    }

    uint64_t examined = 0;
    bool cutShort = false;

private:
    const SurfaceSearch& s_;
    SearchBlock& block_;
    int knot0_ = kNone;
    std::vector<CornerKeySet::Key> pieceQuads_;
};

// Walks a piece only as far as it can offer one given quad, and tells
// whether it does (and the rules needing no other surface accept it).
class SurfaceSearch::LoopFinder {
public:
    LoopFinder(const SurfaceSearch& search, const Corners& corners) : s_(search), corners_(corners) {}

    static bool examine() { return true; }
    static void countExamined(uint64_t) {}
    static bool cutsThirdSide(int, int, int) { return false; }
    bool walksThirdSideFrom(int v2) const { return !found && v2 == corners_[2]; }
    bool closesAt(int v3) const { return !found && v3 == corners_[3]; }
    bool wants(int sides, const int curves[4], const Corners& corners)
    {
        if (sides == 4 && corners == corners_ && !s_.liesOnOneCurve(sides, curves) &&
            !s_.hasInvisibleCorner(sides, corners))
            found = true;
        return false;
    }
    static void take(int, const int*, const int*, const Corners&) {}

    bool found = false;

private:
    const SurfaceSearch& s_;
    const Corners corners_;
};

// Whether a piece before the one starting on `knot0` offers the same loop.
// It would start on one of the loop's sides, run either way round, and
// leave its first corner forward along a curve.
bool SurfaceSearch::quadFoundBefore(const Corners& corners, int knot0) const
{
    for (int i = 0; i < 4; ++i)
        for (int turn : {1, 3}) {
            const Corners seen = {corners[size_t(i)], corners[size_t((i + turn) % 4)],
                                  corners[size_t((i + 2 * turn) % 4)], corners[size_t((i + 3 * turn) % 4)]};
            const int v0 = seen[0];
            for (int e = linkStart_[size_t(v0)]; e < linkStart_[size_t(v0) + 1]; ++e) {
                const Link& link = links_[size_t(e)];
                if (link.stepVertex[1] != seen[1] || link.knot >= knot0)
                    continue;
                LoopFinder finder(*this, seen);
                Walker<LoopFinder> walker(*this, finder);
                walker.walkPiece(1, link.curve, link.knot, stepKnot(link, 1));
                if (finder.found)
                    return true;
            }
        }
    return false;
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

template <typename Sink>
bool SurfaceSearch::Walker<Sink>::isNeighbourOfV0(int vertex) const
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

// From V1 one step along each of its curves (back, then forward) to K2; the
// loop closes where one of V0's own steps (in V0's link order, back before
// forward) reaches the same vertex.
template <typename Sink>
void SurfaceSearch::Walker<Sink>::searchTriangles()
{
    const int v0Links = linkStart_[size_t(v0_)], v0End = linkStart_[size_t(v0_) + 1];
    for (int e1 = linkStart_[size_t(v1_)]; e1 < linkStart_[size_t(v1_) + 1]; ++e1) {
        walk_.link[0] = e1;
        for (int d1 = 0; d1 < 2; ++d1) {
            const int v2 = links_[size_t(e1)].stepVertex[d1];
            if (v2 == kNone)
                continue;
            sink_.countExamined(1);
            if (!mayNeighbourV0(v2))
                continue;
            walk_.direction[0] = d1;
            for (int e0 = v0Links; e0 < v0End; ++e0)
                for (int d0 = 0; d0 < 2; ++d0)
                    if (links_[size_t(e0)].stepVertex[d0] == v2)
                        offerTriangle(v2, e0, d0);
        }
    }
}

template <typename Sink>
void SurfaceSearch::Walker<Sink>::searchQuads()
{
    for (int e1 = linkStart_[size_t(v1_)]; e1 < linkStart_[size_t(v1_) + 1]; ++e1) {
        const Link& l1 = links_[size_t(e1)];
        walk_.link[0] = e1;
        // Backward along C1; turning straight back to V0 also rules out the
        // forward walk on this link.
        if (l1.stepVertex[0] != kNone) {
            if (l1.stepVertex[0] == v0_)
                continue;
            walk_.direction[0] = 0;
            walkThirdSide(l1.stepVertex[0], true);
        }
        if (l1.stepVertex[1] != kNone && l1.stepVertex[1] != v0_) {
            walk_.direction[0] = 1;
            walkThirdSide(l1.stepVertex[1], false);
        }
    }
}

// From V2 along each of its curves to K3, with the turning patterns that the
// switches allow. A "continue" skips the second direction for that link.
template <typename Sink>
void SurfaceSearch::Walker<Sink>::walkThirdSide(int v2, bool backwardAlongC1)
{
    const int* s = s_.switches_.s;
    if (!sink_.examine() || sink_.cutsThirdSide(v0_, v1_, v2) || !sink_.walksThirdSideFrom(v2))
        return;
    walk_.v2 = v2;
    for (int e2 = linkStart_[size_t(v2)]; e2 < linkStart_[size_t(v2) + 1]; ++e2) {
        const Link& l2 = links_[size_t(e2)];
        walk_.link[1] = e2;
        const int back = l2.stepVertex[0];
        const int forward = l2.stepVertex[1];
        if (backwardAlongC1) {
            if (back != kNone) {
                if (back == v1_ || back == v0_)
                    continue;
                walk_.direction[1] = 0;
                closeQuad(back, s[0] != 0, s[1] != 0);
            }
            if (forward != kNone && forward != v1_ && forward != v0_) {
                walk_.direction[1] = 1;
                closeQuad(forward, s[2] != 0, s[3] != 0);
            }
        } else {
            if ((s[4] || s[5]) && back != kNone) {
                if (back == v1_)
                    continue;
                walk_.direction[1] = 0;
                closeQuad(back, s[4] != 0, s[5] != 0);
            }
            if (forward != kNone && forward != v1_) {
                walk_.direction[1] = 1;
                closeQuad(forward, s[6] != 0, s[7] != 0);
            }
        }
    }
}

// From V3 one step along each of its curves, back (acceptBefore) and forward
// (acceptAfter); the quad closes where that step lands on V0.
template <typename Sink>
void SurfaceSearch::Walker<Sink>::closeQuad(int v3, bool acceptBefore, bool acceptAfter)
{
    // A step from V3 onto V0 is also a step from V0 onto V3, so a V3 that is
    // not among V0's neighbours cannot close the loop. The filter alone
    // settles most candidates, before any call.
    sink_.countExamined(1);
    if ((!acceptBefore && !acceptAfter) || !mayNeighbourV0(v3) || !sink_.closesAt(v3))
        return;
    closeQuadAt(v3, acceptBefore, acceptAfter);
}

template <typename Sink>
void SurfaceSearch::Walker<Sink>::closeQuadAt(int v3, bool acceptBefore, bool acceptAfter)
{
    if (!isNeighbourOfV0(v3))
        return;
    sink_.countExamined(uint64_t(linkStart_[size_t(v3) + 1] - linkStart_[size_t(v3)]));
    for (int e3 = linkStart_[size_t(v3)]; e3 < linkStart_[size_t(v3) + 1]; ++e3) {
        const Link& l3 = links_[size_t(e3)];
        walk_.link[2] = e3;
        if (acceptBefore && l3.stepVertex[0] == v0_) {
            walk_.direction[2] = 0;
            offerQuad(v3);
        }
        if (acceptAfter && l3.stepVertex[1] == v0_) {
            walk_.direction[2] = 1;
            offerQuad(v3);
        }
    }
}

// Triangle (C0, C1, C2) with knots (K0, K1, K1', K2, K2', K0'): the last
// side runs from V0's neighbour K2' back to K0' on V0.
template <typename Sink>
void SurfaceSearch::Walker<Sink>::offerTriangle(int v2, int backLink, int backDirection)
{
    const Link& l1 = links_[size_t(walk_.link[0])];
    const Link& l0 = links_[size_t(backLink)];
    const int curves[4] = {walk_.curve0, l1.curve, l0.curve, kNone};
    const Corners corners = {v0_, v1_, v2, kNone};
    if (!sink_.wants(3, curves, corners))
        return;
    const int knots[8] = {walk_.knot0,
                          walk_.knot1,
                          l1.knot,
                          s_.stepKnot(l1, walk_.direction[0]),
                          s_.stepKnot(l0, backDirection),
                          l0.knot,
                          kNone,
                          kNone};
    sink_.take(3, knots, curves, corners);
}

// Quad (C0, C1, C2, C3) with knots (K0, K1, K1', K2, K2', K3, K3', K4).
// Most quads offered are found again from another side and refused, so the
// knots are worked out only for the ones accepted.
template <typename Sink>
void SurfaceSearch::Walker<Sink>::offerQuad(int v3)
{
    int curves[4] = {walk_.curve0};
    for (int side = 1; side < 4; ++side)
        curves[side] = links_[size_t(walk_.link[side - 1])].curve;
    const Corners corners = {v0_, v1_, walk_.v2, v3};
    if (!sink_.wants(4, curves, corners))
        return;
    int knots[8] = {walk_.knot0, walk_.knot1};
    for (int side = 1; side < 4; ++side) {
        const Link& l = links_[size_t(walk_.link[side - 1])];
        knots[2 * side] = l.knot;
        knots[2 * side + 1] = s_.stepKnot(l, walk_.direction[side - 1]);
    }
    sink_.take(4, knots, curves, corners);
}

// The blocks of a pass between the threads that walk them and the calling
// thread that takes them in order. A block's slot is free again once the
// block it held was taken, so at most kSlotsPerThread blocks per thread
// are in memory, and the slots' lists keep their memory from block to block.
struct SurfaceSearch::ThreadedPass {
    static constexpr size_t kSlotsPerThread = 4;

    ThreadedPass(size_t blockCount, unsigned threads)
        : blocks(blockCount),
          slots(size_t(threads) * kSlotsPerThread),
          walking(slots.size(), 0),
          caller(std::this_thread::get_id())
    {
    }
    SearchBlock& slotOf(size_t number) { return slots[number % slots.size()]; }
    char& walkingIn(size_t number) { return walking[number % slots.size()]; }
    bool slotFreeFor(size_t number) { return number < taken + slots.size() && !walkingIn(number); }

    const size_t blocks;
    std::vector<SearchBlock> slots;
    std::vector<char> walking;  // per slot: a thread still fills it
    const std::thread::id caller;
    std::mutex lock;
    std::condition_variable walked, freed;
    size_t claimed = 0;  // blocks handed out so far, in order
    size_t taken = 0;    // blocks the calling thread is done with
    bool stopping = false;
    std::exception_ptr failure;
};

unsigned SurfaceSearch::availableThreads() const
{
    // Past eight threads the calling thread cannot keep up with the others,
    // and below four the handing over costs more than the others win.
    constexpr unsigned kMostThreads = 8;
    constexpr unsigned kFewestThreads = 4;
    if (threading_.threads > 0)
        return threading_.threads;
    const unsigned machine = unsigned(threadsForParts(kMostThreads));
    return machine >= kFewestThreads ? machine : 1;
}

void SurfaceSearch::chooseThreads()
{
    const size_t knots = size_t(curveStart_.back());
    threads_ = 1;
    // Vertices on dozens of curves each make dense cages, whose loops are
    // mostly refused by the duplicate rule, which only the calling thread
    // can apply.
    constexpr uint64_t kDenseSteps = 64;
    const uint64_t vertices = uint64_t(linkStart_.size() - 1);
    if (knots == 0 || steps_ < threading_.fromSteps || steps_ > kDenseSteps * vertices)
        return;
    threads_ = availableThreads();
    // Some sixteen blocks per thread, so that a thread with long walks does
    // not hold the others up at the end.
    constexpr size_t kBlocksPerThread = 16;
    constexpr size_t kLargestBlock = 2048;
    blockKnots_ = threading_.blockKnots > 0
                      ? threading_.blockKnots
                      : std::clamp(knots / (size_t(threads_) * kBlocksPerThread), size_t(1), kLargestBlock);
}

void SurfaceSearch::searchOnThreads()
{
    const size_t knots = size_t(curveStart_.back());
    ThreadedPass run((knots + blockKnots_ - 1) / blockKnots_, threads_);
    runPartsOnThreads(threads_, [this, &run](size_t part) {
        if (part == 0)
            consumeBlocks(run);
        else if (std::this_thread::get_id() != run.caller)
            produceBlocks(run);
        // A part that got no thread of its own leaves its blocks to the
        // calling thread, which walks whatever nobody took.
    });
    if (run.failure)
        std::rethrow_exception(run.failure);
}

void SurfaceSearch::produceBlocks(ThreadedPass& run) const
{
    for (;;) {
        size_t number;
        {
            std::unique_lock<std::mutex> hold(run.lock);
            run.freed.wait(hold, [&] { return run.stopping || run.claimed >= run.blocks || run.slotFreeFor(run.claimed); });
            if (run.stopping || run.claimed >= run.blocks)
                return;
            number = run.claimed++;
            run.walkingIn(number) = 1;
        }
        SearchBlock& block = run.slotOf(number);
        try {
            walkBlock(number, block);
        } catch (...) {
            std::lock_guard<std::mutex> hold(run.lock);
            if (!run.failure)
                run.failure = std::current_exception();
            run.stopping = true;
            run.walked.notify_all();
            run.freed.notify_all();
            return;
        }
        {
            std::lock_guard<std::mutex> hold(run.lock);
            block.number = number;
            run.walkingIn(number) = 0;
        }
        run.walked.notify_one();
        run.freed.notify_all();  // a thread may wait for this slot
    }
}

// Takes the blocks in order. A block nobody took yet, this thread walks
// itself; so it does one whose thread has not come back for a while (on a
// busy machine a thread can lose its core for milliseconds, and every other
// thread would wait for it), into a block of its own: the slot stays with
// the late thread until it is done.
void SurfaceSearch::consumeBlocks(ThreadedPass& run)
{
    const auto late = std::chrono::microseconds(threading_.lateMicroseconds);
    Walker<SurfaceSearch> own(*this, *this);
    SearchBlock spare;
    bool goOn = true;
    for (size_t number = 0; number < run.blocks && goOn; ++number) {
        SearchBlock* block = &run.slotOf(number);
        bool mine = false;
        {
            std::unique_lock<std::mutex> hold(run.lock);
            if (run.claimed == number) {
                run.claimed = number + 1;
                mine = true;
                if (run.walkingIn(number))
                    block = &spare;
            } else if (!run.walked.wait_for(hold, late, [&] { return block->number == number || run.failure; })) {
                mine = true;
                block = &spare;
            }
            if (run.failure)
                break;
        }
        try {
            if (mine)
                walkBlock(number, *block);
            goOn = acceptBlock(number, *block, own);
        } catch (...) {
            std::lock_guard<std::mutex> hold(run.lock);
            if (!run.failure)
                run.failure = std::current_exception();
            goOn = false;
        }
        {
            std::lock_guard<std::mutex> hold(run.lock);
            run.taken = number + 1;
        }
        run.freed.notify_all();
    }
    std::lock_guard<std::mutex> hold(run.lock);
    run.stopping = true;
    run.freed.notify_all();
}

// Calls visit(curve, knot0, knot1) for the pieces starting on the block's
// knots, in the order one thread walks them.
template <typename Visit>
void SurfaceSearch::forEachPieceIn(size_t number, Visit visit) const
{
    const int from = int(number * blockKnots_);
    const int to = int(std::min(size_t(curveStart_.back()), (number + 1) * blockKnots_));
    size_t c = size_t(std::upper_bound(curveStart_.begin(), curveStart_.end(), from) - curveStart_.begin()) - 1;
    for (int k = from; k < to; ++k) {
        while (k >= curveStart_[c + 1])
            ++c;
        const int next = k + 1 < curveStart_[c + 1] ? k + 1 : (curveClosed_[c] ? curveStart_[c] : kNone);
        if (next != kNone)
            visit(int(c), k, next);
    }
}

// Walks the block's pieces as one thread would, but without the duplicate
// rule.
void SurfaceSearch::walkBlock(size_t number, SearchBlock& block) const
{
    block.pieces.clear();
    block.candidates.clear();
    block.examined = 0;
    block.walkAgain = false;
    CandidateSink sink(*this, block);
    Walker<CandidateSink> walker(*this, sink);
    forEachPieceIn(number, [&](int curve, int knot0, int knot1) {
        sink.startPiece(knot0);
        const size_t candidatesBefore = block.candidates.size();
        walker.walkPiece(pass_, curve, knot0, knot1);
        const size_t found = block.candidates.size() - candidatesBefore;
        if (found > kMostPieceCandidates)
            throw std::bad_alloc();  // far more than memory holds
        PieceResult piece{sink.examined < kWalkAgain ? uint32_t(sink.examined) : kWalkAgain, uint32_t(found),
                          sink.cutShort ? 1u : 0u};
        block.walkAgain = block.walkAgain || piece.examined == kWalkAgain || piece.cutShort;
        block.examined += sink.examined;
        block.pieces.push_back(piece);
    });
}

// Whether taking the candidates [from, to) could turn the hash set on.
bool SurfaceSearch::mayTurnDense(const SearchBlock& block, size_t from, size_t to) const
{
    if (dense_)
        return true;
    for (size_t i = from; i < to; ++i)
        for (int corner : block.candidates[i].corners) {
            const int count = corner != kNone && cornerListsMade_ ? vertexCorners_[size_t(corner)].count : 0;
            if (count + int(to - from) > kDenseCorners)
                return true;
        }
    return false;
}

// The walk again on the calling thread, only for its looks at the budget:
// it counts as one thread counts and offers nothing.
class SurfaceSearch::BudgetCounter {
public:
    explicit BudgetCounter(SurfaceSearch& search) : s_(search) {}

    bool examine() { return s_.examine(); }
    void countExamined(uint64_t count) { s_.examined_ += count; }
    bool cutsThirdSide(int v0, int v1, int v2) const { return s_.thirdCornerClosesTriangle(v0, v1, v2); }
    static bool walksThirdSideFrom(int) { return true; }
    static bool closesAt(int) { return true; }
    static bool wants(int, const int*, const Corners&) { return false; }
    static void take(int, const int*, const int*, const Corners&) {}

private:
    SurfaceSearch& s_;
};

// The block's pieces in order, as one thread takes them. A piece during
// whose walk one thread would look at the budget is walked again here for
// the looks. A piece whose walk the hash set would cut short, with the set
// on (or turning on within the piece), is walked again as one thread walks
// it: there the count and the loops depend on what was accepted before.
// False once the budget stopped the search.
bool SurfaceSearch::acceptBlock(size_t number, const SearchBlock& block, Walker<SurfaceSearch>& own)
{
    const auto accept = [this, &block](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            const Candidate& candidate = block.candidates[i];
            const int sides = candidate.corners[3] == kNone ? 3 : 4;
            if (candidate.passes)
                addSurface(sides, candidate.surface, candidate.corners, false);
            else if (!duplicatesExisting(sides, candidate.corners))
                addSurface(sides, candidate.surface, candidate.corners);
        }
    };
    if (!block.walkAgain && examined_ + block.examined < nextBudgetLook_) {
        examined_ += block.examined;
        segmentsDone_ += block.pieces.size();
        accept(0, block.candidates.size());
        return true;
    }
    BudgetCounter counter(*this);
    Walker<BudgetCounter> counting(*this, counter);
    size_t index = 0;
    size_t next = 0;
    bool goOn = true;
    forEachPieceIn(number, [&](int curve, int knot0, int knot1) {
        const PieceResult& piece = block.pieces[index++];
        const size_t end = next + piece.candidates;
        if (!goOn)
            return;
        // The piece's own look, then the walk; false once the budget stops it.
        const auto walkAgain = [&](auto& walker) {
            if (!examine())
                return false;
            ++segmentsDone_;
            walker.walkPiece(pass_, curve, knot0, knot1);
            return outcome_ == SurfaceSearchOutcome::Complete;
        };
        if (piece.cutShort && mayTurnDense(block, next, end)) {
            goOn = walkAgain(own);
        } else if (piece.examined == kWalkAgain || examined_ + piece.examined >= nextBudgetLook_) {
            goOn = walkAgain(counting);
            if (goOn)
                accept(next, end);
        } else {
            examined_ += piece.examined;
            ++segmentsDone_;
            accept(next, end);
        }
        next = end;
    });
    return goOn;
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
