// The object's defaults and its primitive operations.
#include <gtest/gtest.h>

#include <string>

#include "model/spatch_obj.h"
#include "support/cage_builder.h"

namespace {

TEST(SpatchObj, NewObjectHasTheDefaults)
{
    CSpatchObj obj;
    // The name is read through a reference to the base, so it has to come from the object itself
    // and not from the type of the variable.
    const CBaseObj& base = obj;
    EXPECT_EQ(std::string(base.className()), "CSpatchObj");
    EXPECT_EQ(obj.name, "spatch_obj");
    // 51400 is 200 * 256 + 200: red lies in the low byte, green in the next one, and nothing is
    // left over for blue.
    EXPECT_EQ(obj.colour, 51400u);
    EXPECT_EQ(colourRed(obj.colour), 200);
    EXPECT_EQ(colourGreen(obj.colour), 200);
    EXPECT_EQ(colourBlue(obj.colour), 0);
    EXPECT_EQ(obj.exportEnabled, 1);
    EXPECT_EQ(obj.shown, 1);
    EXPECT_EQ(obj.noShadow, 0);
    EXPECT_EQ(obj.editable, 1);
    EXPECT_EQ(obj.current, 0);
    EXPECT_EQ(obj.useMotionBlur, 0);
    EXPECT_EQ(obj.motionBlurTarget, nullptr);
    EXPECT_EQ(obj.surfacesDirty, 1);
    EXPECT_EQ(obj.createAllSurfaces, 0);
    EXPECT_TRUE(obj.vertices.empty());
    EXPECT_TRUE(obj.curves.empty());
    EXPECT_TRUE(obj.surfaces.empty());
}

TEST(SpatchObj, AddedRecordsStartWithTheirDefaults)
{
    CSpatchObj obj;
    PatchVertex* v = obj.addVertex(1, 2, 3);
    EXPECT_FLOAT_EQ(v->x, 1);
    EXPECT_FLOAT_EQ(v->y, 2);
    EXPECT_FLOAT_EQ(v->z, 3);
    EXPECT_EQ(v->selected, 0);
    EXPECT_EQ(v->hidden, 0);
    EXPECT_EQ(v->visible, 1);
    EXPECT_TRUE(v->links.empty());

    SplineCurve* c = obj.addCurve();
    EXPECT_EQ(c->closed, 0);
    EXPECT_EQ(c->knotCount(), 0);
    // addKnot leaves the knot without a vertex, so the caller has to set one; appendKnotOn, used
    // by other tests, takes the vertex along with the curve.
    CurveKnot* k = obj.addKnot(c);
    EXPECT_EQ(k->peak, 0);
    EXPECT_FLOAT_EQ(k->weight, 0.3f);
    EXPECT_EQ(k->vertex, nullptr);
    VertexCurveLink& link = obj.addCurveLink(v);
    EXPECT_EQ(link.curve, nullptr);
    EXPECT_EQ(link.knot, nullptr);
    EXPECT_EQ(v->links.size(), 1u);
}

// A fresh square is built for each case, because the check means something only if the flag starts
// at 1. The value of `which` is printed on failure to tell the cases apart.
TEST(SpatchObj, ClearingAListMarksTheSurfacesClean)
{
    for (int which = 0; which < 3; ++which) {
        cage::Square sq;
        ASSERT_EQ(sq.obj.surfacesDirty, 1);
        if (which == 0) {
            sq.obj.clearSurfaces();
        } else if (which == 1) {
            // Vertex links hold pointers to curves and knots, so they are emptied by hand once the
            // curves are gone.
            sq.obj.clearCurves();
            for (auto& v : sq.obj.vertices)
                v->links.clear();
            EXPECT_TRUE(sq.obj.curves.empty());
        } else {
            // Curves go before vertices because their knots point at the vertices.
            sq.obj.clearCurves();
            sq.obj.clearVertices();
            EXPECT_TRUE(sq.obj.vertices.empty());
        }
        EXPECT_EQ(sq.obj.surfacesDirty, 0) << which;
    }
}

TEST(SpatchObj, NumberingSetsListPositions)
{
    CSpatchObj obj;
    PatchVertex* a = obj.addVertex(0, 0, 0);
    PatchVertex* b = obj.addVertex(1, 0, 0);
    PatchVertex* c = obj.addVertex(0, 1, 0);
    // C is the third vertex and lies on both curves, so it should end with index 2 and two links
    // numbered 0 (the closed curve) and 1 (the open one).
    cage::curve(obj, {a, b, c}, 1);
    cage::curve(obj, {c, a});
    // 99 is no valid position here, so an index that the numbering fails to write shows up in the
    // checks below.
    for (auto& v : obj.vertices) {
        v->index = 99;
        for (auto& l : v->links)
            l.index = 99;
    }
    for (auto& curve : obj.curves) {
        curve->index = 99;
        for (auto& k : curve->knots)
            k->index = 99;
    }
    obj.numberVertices();
    obj.numberCurves();
    EXPECT_EQ(c->index, 2);
    ASSERT_EQ(c->links.size(), 2u);
    EXPECT_EQ(c->links[0].index, 0);
    EXPECT_EQ(c->links[1].index, 1);
    EXPECT_EQ(obj.curveAt(1)->index, 1);
    EXPECT_EQ(obj.curveAt(1)->knotAt(1)->index, 1);
    EXPECT_EQ(obj.curveAt(0)->knotAt(2)->index, 2);

    // Neighbours wrap on the closed curve and stop at the open one's ends.
    const SplineCurve& loop = *obj.curveAt(0);
    EXPECT_EQ(loop.knotBefore(loop.knotAt(0)), loop.knotAt(2));
    EXPECT_EQ(loop.knotAfter(loop.knotAt(2)), loop.knotAt(0));
    const SplineCurve& open = *obj.curveAt(1);
    EXPECT_EQ(open.knotBefore(open.knotAt(0)), nullptr);
    EXPECT_EQ(open.knotAfter(open.knotAt(1)), nullptr);
    EXPECT_EQ(open.knotAfter(open.knotAt(0)), open.knotAt(1));

    // The closed curve alone would give no surface by default; the second curve, C to A, supplies
    // a side on another curve, so there is a triangle to number.
    obj.rebuildSurfaces();
    obj.numberSurfaces();
    for (size_t i = 0; i < obj.surfaces.size(); ++i)
        EXPECT_EQ(obj.surfaces[i]->index, int(i));
}

}  // namespace
