// The loop search behind rebuildSurfaces: triangles first, then quads, each
// offered loop accepted or refused by the visibility, one-curve and duplicate
// rules. Internal to the model; CSpatchObj::rebuildSurfaces is the entry.
//
// The walk runs on a flat copy of the cage's connectivity (vertex, knot and
// curve numbers in plain arrays, each vertex's links side by side), built in
// a few linear passes: on big cages chasing the records' pointers for every
// step of every loop would cost far more than the search itself.
//
// Accepted surfaces wait in a compact list (curve and knot numbers) until
// the search is over; their records are made once the flat tables are gone,
// so that the tables and the records are never in memory together.
//
// Dense cages (a vertex cornering dozens of surfaces) switch the duplicate
// rule over to a hash set of the accepted corners, which also lets the quad
// walk drop a whole third side at once when its first three corners already
// form a triangle: every quad through them would be refused.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/corner_key_set.h"
#include "model/large_buffer.h"
#include "model/spatch_obj.h"
#include "model/surface_search_budget.h"

class SurfaceSearch {
public:
    // Numbers the object's curves and vertices (and empties the vertices'
    // surfaceLinks) on the way. Accepted surfaces replace the object's
    // surface list, in search order; the old records are reused.
    // `budget` must outlive the search.
    SurfaceSearch(CSpatchObj& object, const QuadSearchSwitches& switches, const SurfaceSearchBudget& budget);

    // Each returns at once when the budget stopped the search.
    void findTriangles();
    void findQuads();
    // Drops the flat tables and, when the search was complete, makes the
    // surface records in search order. Nothing else may follow it.
    void makeSurfaceRecords();
    SurfaceSearchOutcome outcome() const { return outcome_; }

private:
    static constexpr int kNone = -1;
    // A vertex cornering more surfaces than this turns the hash set on.
    static constexpr int kDenseCorners = 16;
    // Candidates examined between two looks at the budget.
    static constexpr uint64_t kBudgetInterval = 1 << 14;

    // One link of a vertex: the knot on it and the vertices one step back and
    // one step forward along the knot's curve (kNone where the curve ends).
    struct Link {
        int curve;
        int knot;           // global knot number: curve start + position
        int stepVertex[2];  // [0] before, [1] after
    };
    // The walk so far: the segment K0 -> K1 on C0, then for each further side
    // the link it leaves from and the direction taken (0 back, 1 forward).
    struct Walk {
        int curve0;
        int knot0, knot1;
        int v2;  // set once the walk reaches V2
        int link[3];
        int direction[3];
    };
    using Corners = std::array<int, 4>;  // vertex numbers; [3] kNone for a triangle
    // The surfaces cornered at one vertex, for the duplicate rule. Each is
    // kept as its other corners in cycle order, starting after this vertex
    // (the last kNone for a triangle). A vertex of a regular cage has up to
    // four, which fill one cache line; more go to a chain.
    using OtherCorners = std::array<int, 3>;
    struct VertexCorners {
        int count = 0;
        int overflow = kNone;  // first OverflowCorners entry
        OtherCorners inlined[4];
    };
    struct OverflowCorners {
        OtherCorners others;
        int next;
    };
    // An accepted surface until its record is made: the curve of each side
    // (the last kNone for a triangle), the position on it of the knot the
    // side starts from, and whether the side runs forward along the curve
    // (bit i for side i), which gives the knot it ends on.
    struct PendingSurface {
        int curves[4];
        int positions[4];
        uint8_t forward;
    };
    // The largest chunk: three huge pages (less a few bytes), a mapping of
    // its own that goes back to the system as soon as it is dropped.
    static constexpr size_t kPendingChunk = (size_t(6) << 20) / sizeof(PendingSurface);

    void flattenCurves();
    void flattenVertices();
    int stepKnot(const Link& link, int direction) const;

    template <typename Visit>
    void forEachSegment(Visit visit);
    bool isNeighbourOfV0(int vertex) const;
    // Each vertex's neighbours (the vertices one step away along its curves)
    // as a 64-bit filter: a clear bit rules a vertex out at once, a set bit
    // needs the exact test. Most loops the search tries do not close, and
    // this is where they are told apart.
    static uint64_t neighbourBit(int vertex) { return uint64_t(1) << ((uint32_t(vertex) * 2654435761u) >> 26); }
    bool mayNeighbourV0(int vertex) const { return (v0Neighbours_ & neighbourBit(vertex)) != 0; }
    void searchTrianglesFrom(Walk& walk);
    void searchQuadsFrom(Walk& walk);
    void walkThirdSide(Walk& walk, int v2, bool backwardAlongC1);
    inline void closeQuad(Walk& walk, int v3, bool acceptBefore, bool acceptAfter);
    void closeQuadAt(Walk& walk, int v3, bool acceptBefore, bool acceptAfter);
    void offerTriangle(const Walk& walk, int v2, int backLink, int backDirection);
    void offerQuad(const Walk& walk, int v3);

    bool accepts(int sides, const int curves[4], const Corners& corners) const;
    void addSurface(int sides, const int knots[8], const int curves[4], const Corners& corners);
    bool liesOnOneCurve(int sides, const int curves[4]) const;
    bool hasInvisibleCorner(int sides, const Corners& corners) const;
    bool duplicatesExisting(int sides, const Corners& corners) const;
    bool duplicatesByKey(int sides, const Corners& corners) const;
    bool thirdCornerClosesTriangle(int v2) const;
    void addCornerKey(int sides, const Corners& corners);
    void turnDense();
    void releaseTables();
    // Counts one candidate; false once the budget has stopped the search.
    bool examine()
    {
        ++examined_;
        return examined_ < nextBudgetLook_ || lookAtBudget();
    }
    bool lookAtBudget();
    void linkCorner(const Corners& corners, int cornerNumber, int sides);
    PatchSurface* newSurfaceRecord();

    CSpatchObj& object_;
    QuadSearchSwitches switches_;
    const SurfaceSearchBudget& budget_;
    SurfaceSearchOutcome outcome_ = SurfaceSearchOutcome::Complete;
    uint64_t examined_ = 0;
    uint64_t nextBudgetLook_ = 0;
    int pass_ = 0;  // 0 triangles, 1 quads
    size_t segmentsDone_ = 0;

    // Flat cage.
    LargeVector<int> curveStart_;  // per curve, first global knot number; one extra at the end
    LargeVector<char> curveClosed_;
    LargeVector<int> knotVertex_;  // per global knot number
    LargeVector<int> linkStart_;  // per vertex, first Link; one extra at the end
    LargeVector<Link> links_;
    LargeVector<char> vertexVisible_;
    LargeVector<uint64_t> neighbourMask_;

    // The segment being searched from.
    int v0_ = kNone;
    int v1_ = kNone;
    uint64_t v0Neighbours_ = 0;

    // Accepted surfaces, for the duplicate rule.
    LargeVector<VertexCorners> vertexCorners_;
    LargeVector<OverflowCorners> overflowCorners_;
    size_t triangleWithRepeatedCorner_ = 0;
    bool dense_ = false;
    CornerKeySet cornerKeys_;  // filled once dense_ is set

    std::vector<LargeVector<PendingSurface>> pending_;
    size_t pendingCount_ = 0;

    // The records of the previous search, handed out again before new ones
    // are allocated; whatever is left over goes with the search.
    std::vector<SurfacePtr> spareSurfaces_;
    size_t sparesUsed_ = 0;
};
