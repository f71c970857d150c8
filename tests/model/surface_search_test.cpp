#include <gtest/gtest.h>

#include <vector>

#include "support/cage_builder.h"
#include "support/cage_checks.h"
#include "model/spatch_obj.h"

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
