// The loop search behind rebuildSurfaces: triangles first, then quads, each
// offered loop accepted or refused by the visibility, one-curve and duplicate
// rules. Internal to the model; CSpatchObj::rebuildSurfaces is the entry.
#pragma once

#include <array>
#include <vector>

#include "model/spatch_obj.h"

class SurfaceSearch {
public:
    // The object's curves and vertices must be numbered and its surface list
    // empty; accepted surfaces are appended to it in search order.
    SurfaceSearch(CSpatchObj& object, const QuadSearchSwitches& switches);

    void findTriangles();
    void findQuads();

private:
    // A step from V0 to a neighbour along one of V0's links.
    struct Step {
        SplineCurve* curve;
        CurveKnot* atV0;       // the link's knot, on V0
        CurveKnot* neighbour;  // the knot before or after it
        PatchVertex* vertex;   // the neighbour's vertex
    };
    // One entry of a vertex's chain of the surfaces it is a corner of.
    struct CornerLink {
        int surface;
        int next;
    };
    using Corners = std::array<PatchVertex*, 4>;  // [3] empty for a triangle

    // A loop under construction: knots K0, K1, K1', K2, K2', K3, K3', K4 and
    // curves C0..C3, filled from the front as the search walks.
    struct Loop {
        CurveKnot* knots[8];
        SplineCurve* curves[4];
    };

    template <typename Visit>
    void forEachSegment(Visit visit);
    void collectStepsFrom(PatchVertex* v0);
    bool isNeighbourOfV0(const PatchVertex* v) const;
    void searchTrianglesFrom(Loop& loop);
    void searchQuadsFrom(Loop& loop);
    void walkThirdSide(Loop& loop, bool backwardAlongC1);
    void closeQuad(Loop& loop, bool acceptBefore, bool acceptAfter);

    void offer(int sides, const Loop& loop);
    bool isRefusedOutright(int sides, const Loop& loop, const Corners& corners) const;
    bool duplicatesExisting(int sides, const Corners& corners) const;
    void linkCorner(const PatchVertex* v, int surface);

    CSpatchObj& object_;
    QuadSearchSwitches switches_;
    PatchVertex* v0_ = nullptr;
    PatchVertex* v1_ = nullptr;
    std::vector<Step> v0Steps_;            // reused for every segment
    std::vector<int> cornerHead_;          // per vertex index, first CornerLink or -1
    std::vector<CornerLink> cornerLinks_;
    std::vector<Corners> surfaceCorners_;  // per accepted surface, in list order
};
