// The loop search: which surfaces small cages give, the turning switches
// that find each square, the skips of the walk, and every knot it records.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/spatch_obj.h"
#include "support/cage_builder.h"
#include "support/cage_checks.h"

using cage::cornersOf;
using cage::curve;
using cage::isConsistent;
using Corners = std::vector<PatchVertex*>;

TEST(SurfaceSearch, EmptyObjectHasNoSurfacesAndIsClean)
{
    CSpatchObj obj;
    EXPECT_EQ(obj.surfacesDirty, 1);
    obj.rebuildSurfaces();
    EXPECT_TRUE(obj.surfaces.empty());
    EXPECT_EQ(obj.surfacesDirty, 0);
}

TEST(SurfaceSearch, SquareHeadToTailGivesOneQuadStartingOnTheFirstCurve)
{
    cage::Square sq;
    sq.obj.rebuildSurfaces();
    ASSERT_EQ(sq.obj.surfaces.size(), 1u);
    const PatchSurface& s = *sq.obj.surfaces[0];
    EXPECT_EQ(s.sides, 4);
    EXPECT_EQ(cornersOf(s), (Corners{sq.a, sq.b, sq.c, sq.d}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.curves[i], sq.sides[i]);
        EXPECT_EQ(s.knots[2 * i], sq.sides[i]->knotAt(0));
        EXPECT_EQ(s.knots[2 * i + 1], sq.sides[i]->knotAt(1));
    }
    EXPECT_TRUE(isConsistent(sq.obj));
}

TEST(SurfaceSearch, SquareNeedsSwitchSevenForItsTurns)
{
    cage::Square sq;
    QuadSearchSwitches onlySeven;
    for (int& s : onlySeven.s)
        s = 0;
    onlySeven.s[7] = 1;
    sq.obj.rebuildSurfaces(onlySeven);
    EXPECT_EQ(sq.obj.surfaces.size(), 1u);

    QuadSearchSwitches allButSeven;
    allButSeven.s[7] = 0;
    sq.obj.rebuildSurfaces(allButSeven);
    EXPECT_TRUE(sq.obj.surfaces.empty());
}

TEST(SurfaceSearch, DiagonalSplitsTheSquareIntoTwoTriangles)
{
    cage::Square sq;
    SplineCurve* diagonal = curve(sq.obj, {sq.a, sq.c});
    sq.obj.rebuildSurfaces();
    ASSERT_EQ(sq.obj.surfaces.size(), 2u);
    const PatchSurface& first = *sq.obj.surfaces[0];
    const PatchSurface& second = *sq.obj.surfaces[1];
    EXPECT_EQ(first.sides, 3);
    EXPECT_EQ(second.sides, 3);
    EXPECT_EQ(cornersOf(first), (Corners{sq.a, sq.b, sq.c}));
    EXPECT_EQ(cornersOf(second), (Corners{sq.c, sq.d, sq.a}));
    EXPECT_EQ(first.curves[2], diagonal);
    EXPECT_EQ(first.knots[6], nullptr);
    EXPECT_EQ(first.curves[3], nullptr);
    EXPECT_TRUE(isConsistent(sq.obj));
}

TEST(SurfaceSearch, InvisibleCornerCutsTheQuadUnlessAllSurfacesAreWanted)
{
    cage::Square sq;
    sq.c->visible = 0;
    sq.obj.rebuildSurfaces();
    EXPECT_TRUE(sq.obj.surfaces.empty());

    sq.obj.createAllSurfaces = 1;
    sq.obj.rebuildSurfaces();
    ASSERT_EQ(sq.obj.surfaces.size(), 1u);
    EXPECT_EQ(cornersOf(*sq.obj.surfaces[0]), (Corners{sq.a, sq.b, sq.c, sq.d}));
}

TEST(SurfaceSearch, ClosedThreeKnotCurveIsATriangleOnlyWhenAllSurfacesAreWanted)
{
    CSpatchObj obj;
    PatchVertex* a = obj.addVertex(0, 0, 0);
    PatchVertex* b = obj.addVertex(1, 0, 0);
    PatchVertex* c = obj.addVertex(0, 1, 0);
    curve(obj, {a, b, c}, 1);
    obj.rebuildSurfaces();
    EXPECT_TRUE(obj.surfaces.empty());

    obj.createAllSurfaces = 1;
    obj.rebuildSurfaces();
    ASSERT_EQ(obj.surfaces.size(), 1u);
    EXPECT_EQ(obj.surfaces[0]->sides, 3);
    EXPECT_EQ(cornersOf(*obj.surfaces[0]), (Corners{a, b, c}));
}

TEST(SurfaceSearch, ClosedFourKnotCurveIsNeverAQuad)
{
    cage::Square sq;  // only its vertices are used
    CSpatchObj& obj = sq.obj;
    obj.clearCurves();
    for (auto& v : obj.vertices)
        v->links.clear();
    curve(obj, {sq.a, sq.b, sq.c, sq.d}, 1);
    for (int all = 0; all <= 1; ++all) {
        obj.createAllSurfaces = all;
        obj.rebuildSurfaces();
        EXPECT_TRUE(obj.surfaces.empty()) << "createAllSurfaces " << all;
    }
}

TEST(SurfaceSearch, QuadWithTwoSidesOnOneCurveStandsUntilADiagonalSplitsIt)
{
    // Two curves of the square replaced by one bent curve B->C->D still close
    // the quad; the diagonal A-C adds triangles that absorb it.
    CSpatchObj obj;
    PatchVertex* a = obj.addVertex(0, 0, 0);
    PatchVertex* b = obj.addVertex(1, 0, 0);
    PatchVertex* c = obj.addVertex(1, 1, 0);
    PatchVertex* d = obj.addVertex(0, 1, 0);
    curve(obj, {a, b});
    curve(obj, {b, c, d});
    curve(obj, {d, a});
    obj.rebuildSurfaces();
    ASSERT_EQ(obj.surfaces.size(), 1u);
    EXPECT_EQ(obj.surfaces[0]->sides, 4);

    curve(obj, {c, a});
    obj.rebuildSurfaces();
    ASSERT_EQ(obj.surfaces.size(), 2u);
    EXPECT_EQ(obj.surfaces[0]->sides, 3);
    EXPECT_EQ(obj.surfaces[1]->sides, 3);
}

// A 3 x 3 grid of vertices v(r, c) = index 3r + c at (c, r, 0), either as
// three row and three column curves of three knots (rows first), or as
// twelve two-knot pieces (the six row pieces first, then the six column ones).
struct Grid {
    CSpatchObj obj;
    PatchVertex* v[9];
    std::vector<SplineCurve*> rowCurves;  // per quad row: the curve carrying its top side

    explicit Grid(bool longCurves)
    {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                v[3 * r + c] = obj.addVertex(float(c), float(r), 0);
        if (longCurves) {
            std::vector<SplineCurve*> rows;
            for (int r = 0; r < 3; ++r)
                rows.push_back(curve(obj, {v[3 * r], v[3 * r + 1], v[3 * r + 2]}));
            for (int c = 0; c < 3; ++c)
                curve(obj, {v[c], v[3 + c], v[6 + c]});
            rowCurves = {rows[1], rows[1], rows[2], rows[2]};
        } else {
            std::vector<SplineCurve*> pieces;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 2; ++c)
                    pieces.push_back(curve(obj, {v[3 * r + c], v[3 * r + c + 1]}));
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 3; ++c)
                    curve(obj, {v[3 * r + c], v[3 * r + c + 3]});
            rowCurves = {pieces[2], pieces[3], pieces[4], pieces[5]};
        }
        obj.updateTangents();
    }
    Corners corners(int a, int b, int c, int d) const { return {v[a], v[b], v[c], v[d]}; }
};

class GridOrder : public ::testing::TestWithParam<bool> {};

// Each cell is found from its top side, walked left to right, then down the
// right column, back along the bottom row and up the left column.
TEST_P(GridOrder, CellsComeRowByRowFromTheirTopSide)
{
    Grid g(GetParam());
    g.obj.rebuildSurfaces();
    ASSERT_EQ(g.obj.surfaces.size(), 4u);
    const Corners expected[4] = {g.corners(3, 4, 1, 0), g.corners(4, 5, 2, 1), g.corners(6, 7, 4, 3),
                                 g.corners(7, 8, 5, 4)};
    for (size_t i = 0; i < 4; ++i) {
        const PatchSurface& s = *g.obj.surfaces[i];
        EXPECT_EQ(s.sides, 4);
        EXPECT_EQ(cornersOf(s), expected[i]) << "surface " << i;
        EXPECT_EQ(s.curves[0], g.rowCurves[i]) << "surface " << i;
        for (int side = 0; side < 4; ++side) {
            // Each side's end knot lies on the next side's start corner.
            EXPECT_EQ(s.knots[2 * side + 1]->vertex, s.corner((side + 1) % 4));
            EXPECT_EQ(s.knots[2 * side]->vertex, s.corner(side));
        }
    }
    EXPECT_TRUE(isConsistent(g.obj));
}

// With s4 on, the cells are found from their bottom side instead, walked
// left to right and then up the right column.
TEST_P(GridOrder, SwitchFourFindsCellsFromTheirBottomSide)
{
    Grid g(GetParam());
    QuadSearchSwitches withFour;
    withFour.s[4] = 1;
    g.obj.rebuildSurfaces(withFour);
    ASSERT_EQ(g.obj.surfaces.size(), 4u);
    const Corners expected[4] = {g.corners(0, 1, 4, 3), g.corners(1, 2, 5, 4), g.corners(3, 4, 7, 6),
                                 g.corners(4, 5, 8, 7)};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(cornersOf(*g.obj.surfaces[i]), expected[i]) << "surface " << i;
}

INSTANTIATE_TEST_SUITE_P(Layouts, GridOrder, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "RowAndColumnCurves" : "TwoKnotPieces";
                         });

TEST(SurfaceSearch, LongCurveGridPinsEveryKnotOfTheFirstCell)
{
    Grid g(true);
    g.obj.rebuildSurfaces();
    ASSERT_FALSE(g.obj.surfaces.empty());
    const PatchSurface& s = *g.obj.surfaces[0];
    SplineCurve* row0 = g.obj.curveAt(0);
    SplineCurve* row1 = g.obj.curveAt(1);
    SplineCurve* col0 = g.obj.curveAt(3);
    SplineCurve* col1 = g.obj.curveAt(4);
    const SplineCurve* curves[4] = {row1, col1, row0, col0};
    const CurveKnot* knots[8] = {row1->knotAt(0), row1->knotAt(1), col1->knotAt(1), col1->knotAt(0),
                                 row0->knotAt(1), row0->knotAt(0), col0->knotAt(0), col0->knotAt(1)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.curves[i], curves[i]) << "side " << i;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(s.knots[i], knots[i]) << "knot " << i;
}

TEST(SurfaceSearch, RebuildReplacesTheOldSurfaces)
{
    cage::Square sq;
    sq.obj.rebuildSurfaces();
    sq.obj.rebuildSurfaces();
    EXPECT_EQ(sq.obj.surfaces.size(), 1u);
    EXPECT_EQ(sq.obj.surfaces[0]->index, 0);
}

// Only the surfaces at the offered loop's first corner count as duplicates:
// a quad around a triangle that does not touch that corner stands.
TEST(SurfaceSearch, DuplicateRuleLooksOnlyAtTheFirstCorner)
{
    CSpatchObj obj;
    PatchVertex* p = obj.addVertex(0, 0, 0);
    PatchVertex* a = obj.addVertex(1, 0, 0);
    PatchVertex* b = obj.addVertex(2, 1, 0);
    PatchVertex* c = obj.addVertex(1, 2, 0);
    curve(obj, {p, a, c}, 1);  // P-A-C on one curve is no triangle
    curve(obj, {a, b});
    curve(obj, {b, c});
    obj.rebuildSurfaces();
    ASSERT_EQ(obj.surfaces.size(), 2u);
    EXPECT_EQ(cornersOf(*obj.surfaces[0]), (Corners{a, c, b}));
    EXPECT_EQ(cornersOf(*obj.surfaces[1]), (Corners{p, a, b, c}));
}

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
    int only;             // the one switch that is on
    int firstCurve;       // -1: no surface; else the curve that carries side 0
    const char* corners;  // of the surface found, in order
};

// Starting on curve i the walk turns back or forward along each later side
// as that side's curve runs against or along the direction of travel, which
// names the switch: 4 * (side 1 forward) + 2 * (side 2 forward) + (K4 after K3').
// Against, against, against: the starts on c0..c3 need s0, s3, s5, s6.
// Against, against, along: s1, s1, s4, s4. Against, along, against: s2 from
// every start. All along: s7 from every start.
const SwitchCase kSwitchCases[] = {
    {"AllAgainst_s0", false, false, false, 0, 0, "ABCD"}, {"AllAgainst_s1", false, false, false, 1, -1, ""},
    {"AllAgainst_s2", false, false, false, 2, -1, ""},    {"AllAgainst_s3", false, false, false, 3, 1, "CBAD"},
    {"AllAgainst_s4", false, false, false, 4, -1, ""},    {"AllAgainst_s5", false, false, false, 5, 2, "DCBA"},
    {"AllAgainst_s6", false, false, false, 6, 3, "ADCB"}, {"AllAgainst_s7", false, false, false, 7, -1, ""},
    {"LastAlong_s0", false, false, true, 0, -1, ""},      {"LastAlong_s1", false, false, true, 1, 0, "ABCD"},
    {"LastAlong_s2", false, false, true, 2, -1, ""},      {"LastAlong_s3", false, false, true, 3, -1, ""},
    {"LastAlong_s4", false, false, true, 4, 2, "DCBA"},   {"LastAlong_s5", false, false, true, 5, -1, ""},
    {"LastAlong_s6", false, false, true, 6, -1, ""},      {"LastAlong_s7", false, false, true, 7, -1, ""},
    {"Alternating_s1", false, true, false, 1, -1, ""},    {"Alternating_s2", false, true, false, 2, 0, "ABCD"},
    {"Alternating_s7", false, true, false, 7, -1, ""},    {"AllAlong_s6", true, true, true, 6, -1, ""},
    {"AllAlong_s7", true, true, true, 7, 0, "ABCD"},
};

class QuadSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(QuadSwitch, FindsTheSquareOnlyThroughItsTurningPattern)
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

INSTANTIATE_TEST_SUITE_P(Table, QuadSwitch, ::testing::ValuesIn(kSwitchCases),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) {
                             return std::string(info.param.name);
                         });

// Every start offers the same square; the later offers, some running round
// it the other way, are duplicates.
TEST(SurfaceSearch, AllSwitchesOnStillGiveOneQuadFromTheFirstCurve)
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
TEST(SurfaceSearch, BackStepOntoV1LeavesTheLinkWithoutTryingForward)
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
TEST(SurfaceSearch, ForwardWalkBackStepOntoV1SkipsTheForwardStepOnlyWithS4OrS5)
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
TEST(SurfaceSearch, TwoSidesOnOneCurveAreFoundFromItsSecondPiece)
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
TEST(SurfaceSearch, DiagonalTrianglesCarryTheOfferedKnots)
{
    cage::Square sq;
    SplineCurve* diagonal = curve(sq.obj, {sq.a, sq.c});
    sq.obj.updateTangents();
    sq.obj.rebuildSurfaces();
    ASSERT_EQ(sq.obj.surfaces.size(), 2u);
    SplineCurve* const* c = sq.sides;

    const PatchSurface& first = *sq.obj.surfaces[0];
    const CurveKnot* firstKnots[6] = {c[0]->knotAt(0), c[0]->knotAt(1),     c[1]->knotAt(0),
                                      c[1]->knotAt(1), diagonal->knotAt(1), diagonal->knotAt(0)};
    const PatchSurface& second = *sq.obj.surfaces[1];
    const CurveKnot* secondKnots[6] = {c[2]->knotAt(0), c[2]->knotAt(1),     c[3]->knotAt(0),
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
TEST(SurfaceSearch, RebuildLeavesNoSurfaceLinksAndNumbersTheSurfaces)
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

TEST(SurfaceSearch, ABudgetStopsTheSearchAndLeavesNoSurfaces)
{
    CSpatchObj obj;
    cage::joinEveryPoint(obj, 30);
    SurfaceSearchBudget tight;
    tight.maxCandidates = 1000;
    EXPECT_EQ(obj.rebuildSurfaces(QuadSearchSwitches(), tight), SurfaceSearchOutcome::LimitReached);
    EXPECT_TRUE(obj.surfaces.empty());
    EXPECT_EQ(obj.surfacesDirty, 1);

    // A budget the search stays within changes nothing: every triangle of
    // the complete cage, and no quad (each has a triangle within it).
    SurfaceSearchBudget roomy;
    roomy.maxCandidates = 100'000'000;
    EXPECT_EQ(obj.rebuildSurfaces(QuadSearchSwitches(), roomy), SurfaceSearchOutcome::Complete);
    EXPECT_EQ(obj.surfaces.size(), 30u * 29 * 28 / 6);
    EXPECT_EQ(obj.surfacesDirty, 0);
    EXPECT_TRUE(isConsistent(obj));
}

TEST(SurfaceSearch, ProgressRisesToTheEndAndCanCancel)
{
    CSpatchObj obj;
    cage::joinEveryPoint(obj, 60);
    std::vector<double> shares;
    SurfaceSearchBudget watched;
    watched.progress = [&](double done) {
        shares.push_back(done);
        return true;
    };
    EXPECT_EQ(obj.rebuildSurfaces(QuadSearchSwitches(), watched), SurfaceSearchOutcome::Complete);
    ASSERT_GT(shares.size(), 3u);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_GE(shares.front(), 0.0);
    EXPECT_LE(shares.back(), 1.0);
    EXPECT_GT(shares.back(), 0.5);  // into the quad pass

    int calls = 0;
    SurfaceSearchBudget cancelled;
    cancelled.progress = [&](double) { return ++calls < 3; };
    EXPECT_EQ(obj.rebuildSurfaces(QuadSearchSwitches(), cancelled), SurfaceSearchOutcome::Cancelled);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(obj.surfaces.empty());
    EXPECT_EQ(obj.surfacesDirty, 1);
}
