// The surface search's walk over one curve piece, offering each loop it
// closes to a sink: the search itself on one thread, or a block's list on
// another (surface_search_threads.cpp). Shared by the search's two files
// only.
#pragma once

#include "model/surface_search.h"

inline bool SurfaceSearch::distinctCorners(int sides, const Corners& c)
{
    for (int i = 0; i < sides; ++i)
        for (int j = i + 1; j < sides; ++j)
            if (c[size_t(i)] == c[size_t(j)])
                return false;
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

