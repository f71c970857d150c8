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
//
// On big cages each pass walks its loops on several threads, a block of
// curve pieces at a time, into lists of the loops found; the calling thread
// takes the blocks in order and decides each loop as one thread would, so
// that the duplicate rule sees the surfaces in the same order. What a
// walk counts for the budget is kept per piece: a piece at which one
// thread would look at the budget, or whose walk the hash set would have
// cut short, is walked again on the calling thread, exactly as one thread
// walks it.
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
    void findTriangles() { searchPass(0); }
    void findQuads() { searchPass(1); }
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

    // The walk of one curve piece, reporting to a Sink: the search itself
    // on one thread, a CandidateSink on the others.
    template <typename Sink>
    class Walker;
    class CandidateSink;
    class LoopFinder;
    class BudgetCounter;
    // A loop found on a thread, offered to the duplicate rule later, or
    // known to pass it (see CandidateSink::take).
    struct Candidate {
        Corners corners;
        PendingSurface surface;
        bool passes;
    };
    // What a thread's walk of one curve piece came to: the candidates it
    // counted (its own look at the budget included) and the loops it kept.
    // kWalkAgain marks a count that does not fit.
    struct PieceResult {
        uint32_t examined;
        uint32_t candidates : 31;
        uint32_t cutShort : 1;  // the hash set, were it on, would cut the walk short
    };
    static constexpr uint32_t kWalkAgain = UINT32_MAX;
    static constexpr uint32_t kMostPieceCandidates = (uint32_t(1) << 31) - 1;
    // Each on cache lines of its own: the threads fill theirs side by side.
    struct alignas(64) SearchBlock {
        std::vector<PieceResult> pieces;
        std::vector<Candidate> candidates;
        uint64_t examined = 0;  // over all pieces
        bool walkAgain = false;  // some piece is kWalkAgain or cut short
        size_t number = SIZE_MAX;  // the block it holds once walked
    };
    struct ThreadedPass;

    size_t partsFor(size_t count) const;
    template <typename Work>
    void inParts(size_t count, Work work) const;
    void flattenCurves();
    void flattenVertices();
    int stepKnot(const Link& link, int direction) const;

    void searchPass(int pass);
    void searchOnThisThread();
    unsigned availableThreads() const;
    void chooseThreads();
    void searchOnThreads();
    void produceBlocks(ThreadedPass& run) const;
    void consumeBlocks(ThreadedPass& run);
    template <typename Visit>
    void forEachPieceIn(size_t number, Visit visit) const;
    void walkBlock(size_t number, SearchBlock& block) const;
    bool acceptBlock(size_t number, const SearchBlock& block, Walker<SurfaceSearch>& own);
    bool mayTurnDense(const SearchBlock& block, size_t from, size_t to) const;
    bool canTellFirstQuads() const { return regularLinks_ && triangleKeys_.size() == 0; }
    bool quadFoundBefore(const Corners& corners, int knot0) const;
    // Each vertex's neighbours (the vertices one step away along its curves)
    // as a 64-bit filter: a clear bit rules a vertex out at once, a set bit
    // needs the exact test. Most loops the search tries do not close, and
    // this is where they are told apart.
    static uint64_t neighbourBit(int vertex) { return uint64_t(1) << ((uint32_t(vertex) * 2654435761u) >> 26); }
    static bool distinctCorners(int sides, const Corners& c);

    // The search as the Walker's sink on one thread.
    void countExamined(uint64_t count) { examined_ += count; }
    static bool walksThirdSideFrom(int) { return true; }
    static bool closesAt(int) { return true; }
    // The hash set is off on most cages: that test stays inline.
    bool cutsThirdSide(int v0, int v1, int v2) const { return dense_ && thirdCornerClosesTriangle(v0, v1, v2); }
    bool wants(int sides, const int curves[4], const Corners& corners) const
    {
        return accepts(sides, curves, corners);
    }
    void take(int sides, const int knots[8], const int curves[4], const Corners& corners)
    {
        addSurface(sides, pendingFor(sides, knots, curves), corners);
    }

    bool accepts(int sides, const int curves[4], const Corners& corners) const;
    PendingSurface pendingFor(int sides, const int knots[8], const int curves[4]) const;
    // `file` false leaves the surface out of the corner lists: for quads
    // settled on threads, when no loop after them meets the duplicate rule.
    void addSurface(int sides, const PendingSurface& surface, const Corners& corners, bool file = true);
    void fileSurface(int sides, const Corners& corners);
    bool liesOnOneCurve(int sides, const int curves[4]) const;
    bool hasInvisibleCorner(int sides, const Corners& corners) const;
    bool duplicatesExisting(int sides, const Corners& corners) const;
    bool duplicatesByKey(int sides, const Corners& corners) const;
    bool thirdCornerClosesTriangle(int v0, int v1, int v2) const;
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

    // What the threads of a pass read; nothing here changes during a pass.
    CSpatchObj& object_;
    QuadSearchSwitches switches_;
    const SurfaceSearchBudget& budget_;
    SurfaceSearchThreads threading_;
    unsigned threads_ = 1;
    size_t flattenParts_ = 1;
    size_t blockKnots_ = 1;
    uint64_t steps_ = 0;  // see SurfaceSearchThreads::fromSteps
    int pass_ = 0;  // 0 triangles, 1 quads

    // Flat cage.
    LargeVector<int> curveStart_;  // per curve, first global knot number; one extra at the end
    LargeVector<char> curveClosed_;
    LargeVector<int> knotVertex_;  // per global knot number
    LargeVector<int> linkStart_;  // per vertex, first Link; one extra at the end
    LargeVector<Link> links_;
    LargeVector<char> vertexVisible_;
    LargeVector<uint64_t> neighbourMask_;
    // Every knot is named by the link of exactly one vertex, its own, and no
    // curve steps from a vertex onto itself: then the pieces leaving a
    // vertex are its links' forward steps, and no loop repeats a corner.
    bool regularLinks_ = true;

    // Every triangle accepted, for the threads of a quad pass to tell which
    // walks the hash set would cut short; filled only when they need it.
    bool keepTriangleKeys_ = false;
    CornerKeySet triangleKeys_;

    // What the calling thread changes as it goes, on cache lines of its own
    // so that the threads reading the tables above do not lose them.
    alignas(64) SurfaceSearchOutcome outcome_ = SurfaceSearchOutcome::Complete;
    uint64_t examined_ = 0;
    uint64_t nextBudgetLook_ = 0;
    size_t segmentsDone_ = 0;

    // Accepted surfaces, for the duplicate rule; made for the first one
    // filed (a cage of quads settled on threads files none).
    bool cornerListsMade_ = false;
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
