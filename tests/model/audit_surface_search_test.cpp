// The loop search walked by hand: which turning switch finds a square for
// each orientation of its sides, the "go on with the next link" skips, and
// every knot of the surfaces some small cages give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cage_builder.h"
#include "support/cage_checks.h"
#include "model/spatch_obj.h"

using cage::cornersOf;
using cage::curve;
using cage::isConsistent;
using Corners = std::vector<PatchVertex*>;

namespace {

QuadSearchSwitches onlySwitch(int on)
{
    QuadSearchSwitches s;
    for (int i = 0; i < 8; ++i)
        s.s[i] = i == on ? 1 : 0;
    return s;
}

// Square A(0,0) B(1,0) C(1,1) D(0,1) of two-knot curves c0..c3 along the
// sides A-B, B-C, C-D, D-A. c0 runs A->B; each other side runs round the
// loop (B->C, C->D, D->A) when its flag is set and against it otherwise.
struct OrientedSquare {
    CSpatchObj obj;
    PatchVertex *a, *b, *c, *d;
    SplineCurve* sides[4];
    OrientedSquare(bool c1Along, bool c2Along, bool c3Along)
    {
        a = obj.addVertex(0, 0, 0);
        b = obj.addVertex(1, 0, 0);
        c = obj.addVertex(1, 1, 0);
        d = obj.addVertex(0, 1, 0);
        sides[0] = curve(obj, {a, b});
        sides[1] = c1Along ? curve(obj, {b, c}) : curve(obj, {c, b});
        sides[2] = c2Along ? curve(obj, {c, d}) : curve(obj, {d, c});
        sides[3] = c3Along ? curve(obj, {d, a}) : curve(obj, {a, d});
        obj.updateTangents();
    }
    PatchVertex* named(char n) const { return n == 'A' ? a : n == 'B' ? b : n == 'C' ? c : d; }
};

struct SwitchCase {
    const char* name;
    bool c1Along, c2Along, c3Along;
    int only;            // the one switch that is on
    int firstCurve;      // -1: no surface; else the curve that carries side 0
    const char* corners;  // of the surface found, in order
};

// Starting on curve i the walk turns back or forward along each later side
// as that side's curve runs against or along the direction of travel, which
// names the switch: 4 * (side 1 forward) + 2 * (side 2 forward) + (K4 after K3').
// Against, against, against: the starts on c0..c3 need s0, s3, s5, s6.
// Against, against, along: s1, s1, s4, s4. Against, along, against: s2 from
// every start. All along: s7 from every start.
const SwitchCase kSwitchCases[] = {
    {"AllAgainst_s0", false, false, false, 0, 0, "ABCD"},
    {"AllAgainst_s1", false, false, false, 1, -1, ""},
    {"AllAgainst_s2", false, false, false, 2, -1, ""},
    {"AllAgainst_s3", false, false, false, 3, 1, "CBAD"},
    {"AllAgainst_s4", false, false, false, 4, -1, ""},
    {"AllAgainst_s5", false, false, false, 5, 2, "DCBA"},
    {"AllAgainst_s6", false, false, false, 6, 3, "ADCB"},
    {"AllAgainst_s7", false, false, false, 7, -1, ""},
    {"LastAlong_s0", false, false, true, 0, -1, ""},
    {"LastAlong_s1", false, false, true, 1, 0, "ABCD"},
    {"LastAlong_s2", false, false, true, 2, -1, ""},
    {"LastAlong_s3", false, false, true, 3, -1, ""},
    {"LastAlong_s4", false, false, true, 4, 2, "DCBA"},
    {"LastAlong_s5", false, false, true, 5, -1, ""},
    {"LastAlong_s6", false, false, true, 6, -1, ""},
    {"LastAlong_s7", false, false, true, 7, -1, ""},
    {"Alternating_s1", false, true, false, 1, -1, ""},
    {"Alternating_s2", false, true, false, 2, 0, "ABCD"},
    {"Alternating_s7", false, true, false, 7, -1, ""},
    {"AllAlong_s6", true, true, true, 6, -1, ""},
    {"AllAlong_s7", true, true, true, 7, 0, "ABCD"},
};

class AuditQuadSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(AuditQuadSwitch, FindsTheSquareOnlyThroughItsTurningPattern)
{
    const SwitchCase& k = GetParam();
    OrientedSquare sq(k.c1Along, k.c2Along, k.c3Along);
    sq.obj.rebuildSurfaces(onlySwitch(k.only));
    if (k.firstCurve < 0) {
        EXPECT_TRUE(sq.obj.surfaces.empty());
        return;
    }
    ASSERT_EQ(sq.obj.surfaces.size(), 1u);
    const PatchSurface& s = *sq.obj.surfaces[0];
    EXPECT_EQ(s.sides, 4);
    EXPECT_EQ(s.curves[0], sq.sides[k.firstCurve]);
    Corners expected;
    for (const char* p = k.corners; *p; ++p)
        expected.push_back(sq.named(*p));
    EXPECT_EQ(cornersOf(s), expected);
    // Side i runs from corner i to corner i + 1 on curves[i].
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.knots[2 * i]->vertex, expected[size_t(i)]) << "side " << i;
        EXPECT_EQ(s.knots[2 * i + 1]->vertex, expected[size_t((i + 1) % 4)]) << "side " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AuditQuadSwitch, ::testing::ValuesIn(kSwitchCases),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

// Every start offers the same square; the later offers, some running round
// it the other way, are duplicates.
TEST(AuditSurfaceSearch, AllSwitchesOnStillGiveOneQuadFromTheFirstCurve)
{
    QuadSearchSwitches all;
    for (int& s : all.s)
        s = 1;
    OrientedSquare sq(false, false, false);
    sq.obj.rebuildSurfaces(all);
    ASSERT_EQ(sq.obj.surfaces.size(), 1u);
    EXPECT_EQ(cornersOf(*sq.obj.surfaces[0]), (Corners{sq.a, sq.b, sq.c, sq.d}));
    // Curves (c0, c1, c2, c3) with knots (K0, K1, K1', K2, K2', K3, K3', K4).
    const PatchSurface& s = *sq.obj.surfaces[0];
    const CurveKnot* knots[8] = {sq.sides[0]->knotAt(0), sq.sides[0]->knotAt(1), sq.sides[1]->knotAt(1),
                                 sq.sides[1]->knotAt(0), sq.sides[2]->knotAt(1), sq.sides[2]->knotAt(0),
                                 sq.sides[3]->knotAt(1), sq.sides[3]->knotAt(0)};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(s.knots[i], knots[i]) << "knot " << i;
}

// P0(0,0) P1(1,0) P2(1,1) P3(0,1); c0 P0-P1, c1 P2-P1, c2 P1-P2-P3, c3 P0-P3.
// From c0 the walk goes back along c1 to P2; there c2's knot has P1 before
// it, so that link is left at once and its step forward to P3 is not tried.
// The square is found from c1 instead.
TEST(AuditSurfaceSearch, BackStepOntoV1LeavesTheLinkWithoutTryingForward)
{
    CSpatchObj obj;
    PatchVertex* p0 = obj.addVertex(0, 0, 0);
    PatchVertex* p1 = obj.addVertex(1, 0, 0);
    PatchVertex* p2 = obj.addVertex(1, 1, 0);
    PatchVertex* p3 = obj.addVertex(0, 1, 0);
    SplineCurve* c0 = curve(obj, {p0, p1});
    SplineCurve* c1 = curve(obj, {p2, p1});
    SplineCurve* c2 = curve(obj, {p1, p2, p3});
    SplineCurve* c3 = curve(obj, {p0, p3});
    obj.updateTangents();
    obj.rebuildSurfaces();
    ASSERT_EQ(obj.surfaces.size(), 1u);
    const PatchSurface& s = *obj.surfaces[0];
    EXPECT_EQ(s.sides, 4);
    EXPECT_EQ(cornersOf(s), (Corners{p2, p1, p0, p3}));
    const SplineCurve* curves[4] = {c1, c0, c3, c2};
    const CurveKnot* knots[8] = {c1->knotAt(0), c1->knotAt(1), c0->knotAt(1), c0->knotAt(0),
                                 c3->knotAt(0), c3->knotAt(1), c2->knotAt(2), c2->knotAt(1)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.curves[i], curves[i]) << "side " << i;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(s.knots[i], knots[i]) << "knot " << i;
}

// c0 P0-P1, c1 P1-P2, c2 P1-P2-P3, c3 P3-P0. With the defaults the walk from
// c0 runs forward along c1 and forward along c2 (s7). With s4 on as well,
// c2's knot at P2 has P1 before it: the link is left before its forward
// step, and the square is found later, from c2's second piece.
TEST(AuditSurfaceSearch, ForwardWalkBackStepOntoV1SkipsTheForwardStepOnlyWithS4OrS5)
{
    struct Cage {
        CSpatchObj obj;
        PatchVertex* p[4];
        SplineCurve* c[4];
        Cage()
        {
            p[0] = obj.addVertex(0, 0, 0);
            p[1] = obj.addVertex(1, 0, 0);
            p[2] = obj.addVertex(1, 1, 0);
            p[3] = obj.addVertex(0, 1, 0);
            c[0] = curve(obj, {p[0], p[1]});
            c[1] = curve(obj, {p[1], p[2]});
            c[2] = curve(obj, {p[1], p[2], p[3]});
            c[3] = curve(obj, {p[3], p[0]});
            obj.updateTangents();
        }
    };

    Cage byDefault;
    byDefault.obj.rebuildSurfaces();
    ASSERT_EQ(byDefault.obj.surfaces.size(), 1u);
    {
        const PatchSurface& s = *byDefault.obj.surfaces[0];
        EXPECT_EQ(cornersOf(s), (Corners{byDefault.p[0], byDefault.p[1], byDefault.p[2], byDefault.p[3]}));
        const SplineCurve* const* c = byDefault.c;
        const CurveKnot* knots[8] = {c[0]->knotAt(0), c[0]->knotAt(1), c[1]->knotAt(0), c[1]->knotAt(1),
                                     c[2]->knotAt(1), c[2]->knotAt(2), c[3]->knotAt(0), c[3]->knotAt(1)};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(s.knots[i], knots[i]) << "knot " << i;
    }

    for (int extra : {4, 5}) {
        SCOPED_TRACE(testing::Message() << "with s" << extra);
        Cage cage;
        QuadSearchSwitches switches;
        switches.s[extra] = 1;
        cage.obj.rebuildSurfaces(switches);
        ASSERT_EQ(cage.obj.surfaces.size(), 1u);
        const PatchSurface& s = *cage.obj.surfaces[0];
        EXPECT_EQ(cornersOf(s), (Corners{cage.p[2], cage.p[3], cage.p[0], cage.p[1]}));
        const SplineCurve* const* c = cage.c;
        const SplineCurve* curves[4] = {c[2], c[3], c[0], c[1]};
        const CurveKnot* knots[8] = {c[2]->knotAt(1), c[2]->knotAt(2), c[3]->knotAt(0), c[3]->knotAt(1),
                                     c[0]->knotAt(0), c[0]->knotAt(1), c[1]->knotAt(0), c[1]->knotAt(1)};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.curves[i], curves[i]) << "side " << i;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(s.knots[i], knots[i]) << "knot " << i;
    }
}

// c0 P0-P1-P2 (three knots), c1 P2-P3, c2 P3-P0. From c0's first piece the
// walk would turn straight back along c0; the square is found from c0's
// second piece, with c0 carrying sides 0 and 3.
TEST(AuditSurfaceSearch, TwoSidesOnOneCurveAreFoundFromItsSecondPiece)
{
    CSpatchObj obj;
    PatchVertex* p0 = obj.addVertex(0, 0, 0);
    PatchVertex* p1 = obj.addVertex(1, 0, 0);
    PatchVertex* p2 = obj.addVertex(1, 1, 0);
    PatchVertex* p3 = obj.addVertex(0, 1, 0);
    SplineCurve* c0 = curve(obj, {p0, p1, p2});
    SplineCurve* c1 = curve(obj, {p2, p3});
    SplineCurve* c2 = curve(obj, {p3, p0});
    obj.updateTangents();
    obj.rebuildSurfaces();
    ASSERT_EQ(obj.surfaces.size(), 1u);
    const PatchSurface& s = *obj.surfaces[0];
    EXPECT_EQ(cornersOf(s), (Corners{p1, p2, p3, p0}));
    const SplineCurve* curves[4] = {c0, c1, c2, c0};
    const CurveKnot* knots[8] = {c0->knotAt(1), c0->knotAt(2), c1->knotAt(0), c1->knotAt(1),
                                 c2->knotAt(0), c2->knotAt(1), c0->knotAt(0), c0->knotAt(1)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.curves[i], curves[i]) << "side " << i;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(s.knots[i], knots[i]) << "knot " << i;
}

// Square c0 A-B, c1 B-C, c2 C-D, c3 D-A with the diagonal c4 A-C: the
// triangles come from c0 and c2, each with knots (K0, K1, K1', K2, K2', K0').
TEST(AuditSurfaceSearch, DiagonalTrianglesCarryTheOfferedKnots)
{
    cage::Square sq;
    SplineCurve* diagonal = curve(sq.obj, {sq.a, sq.c});
    sq.obj.updateTangents();
    sq.obj.rebuildSurfaces();
    ASSERT_EQ(sq.obj.surfaces.size(), 2u);
    SplineCurve* const* c = sq.sides;

    const PatchSurface& first = *sq.obj.surfaces[0];
    const CurveKnot* firstKnots[6] = {c[0]->knotAt(0), c[0]->knotAt(1), c[1]->knotAt(0),
                                      c[1]->knotAt(1), diagonal->knotAt(1), diagonal->knotAt(0)};
    const PatchSurface& second = *sq.obj.surfaces[1];
    const CurveKnot* secondKnots[6] = {c[2]->knotAt(0), c[2]->knotAt(1), c[3]->knotAt(0),
                                       c[3]->knotAt(1), diagonal->knotAt(0), diagonal->knotAt(1)};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(first.knots[i], firstKnots[i]) << "first, knot " << i;
        EXPECT_EQ(second.knots[i], secondKnots[i]) << "second, knot " << i;
    }
    EXPECT_EQ(first.curves[0], c[0]);
    EXPECT_EQ(first.curves[1], c[1]);
    EXPECT_EQ(second.curves[0], c[2]);
    EXPECT_EQ(second.curves[1], c[3]);
    EXPECT_EQ(second.curves[2], diagonal);
    EXPECT_EQ(second.knots[6], nullptr);
    EXPECT_EQ(second.knots[7], nullptr);
    EXPECT_TRUE(isConsistent(sq.obj));
}

// The surface links live only inside the rebuild; the list is numbered.
TEST(AuditSurfaceSearch, RebuildLeavesNoSurfaceLinksAndNumbersTheSurfaces)
{
    cage::Square sq;
    curve(sq.obj, {sq.a, sq.c});
    sq.obj.rebuildSurfaces();
    ASSERT_EQ(sq.obj.surfaces.size(), 2u);
    for (const auto& v : sq.obj.vertices)
        EXPECT_TRUE(v->surfaceLinks.empty());
    sq.obj.numberSurfaces();
    EXPECT_EQ(sq.obj.surfaces[0]->index, 0);
    EXPECT_EQ(sq.obj.surfaces[1]->index, 1);
}

}  // namespace
