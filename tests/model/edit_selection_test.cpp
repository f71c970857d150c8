// Selection operations on the cage: select connected, hiding, invisibility,
// and the selection's bounds, centre and centroid.
#include <gtest/gtest.h>

#include <vector>

#include "model/spatch_obj.h"
#include "support/cage_builder.h"
#include "support/cage_checks.h"

using cage::curve;
using cage::expectAt;
using cage::isConsistent;

// One corner is enough to take all eight, while the second box shares no curve with the first and
// must stay out.
TEST(EditSelection, SelectConnectedTakesTheWholeBoxAndNothingElse)
{
    CSpatchObj obj;
    auto first = cage::addBox(obj, 0);
    auto second = cage::addBox(obj, 5);
    obj.selectVertex(first[6], 1);
    obj.selectConnected();
    for (PatchVertex* v : first)
        EXPECT_EQ(v->selected, 1);
    for (PatchVertex* v : second)
        EXPECT_EQ(v->selected, 0);
    EXPECT_EQ(obj.countSelected(), 8);
    EXPECT_TRUE(isConsistent(obj));
}

TEST(EditSelection, SelectConnectedReachesAcrossManyCurvesButNotHiddenVertices)
{
    CSpatchObj obj;
    PatchVertex* chain[6];
    for (int i = 0; i < 6; ++i)
        chain[i] = obj.addVertex(float(i), 0, 0);
    for (int i = 0; i < 5; ++i)
        cage::curve(obj, {chain[i], chain[i + 1]});
    PatchVertex* loner = obj.addVertex(9, 9, 9);
    // Starting from vertex 5, the selection has to pass through the hidden vertex 3 to reach 2, 1
    // and 0, yet 3 itself stays unselected.
    chain[3]->hidden = 1;
    obj.selectVertex(chain[5], 1);
    obj.selectConnected();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(chain[i]->selected, i == 3 ? 0 : 1) << i;
    EXPECT_EQ(loner->selected, 0);
}

// With no curve to spread along, the selection is neither widened nor cleared.
TEST(EditSelection, SelectConnectedWithoutCurvesKeepsTheSelection)
{
    CSpatchObj obj;
    PatchVertex* a = obj.addVertex(0, 0, 0);
    obj.addVertex(1, 0, 0);
    obj.selectVertex(a, 1);
    obj.selectConnected();
    EXPECT_EQ(obj.countSelected(), 1);
}

TEST(EditSelection, HiddenVerticesStayUnselectedUntilShownAndSelectedAgain)
{
    CSpatchObj obj;
    auto box = cage::addBox(obj, 0);
    obj.selectVertex(box[0], 1);
    obj.selectVertex(box[1], 1);
    obj.hideSelected();
    EXPECT_EQ(obj.countHidden(), 2);
    EXPECT_EQ(obj.countSelected(), 0);

    // The box has eight corners and two are hidden, so selecting all takes six.
    obj.selectAllVertices(1);
    EXPECT_EQ(obj.countSelected(), 6);
    EXPECT_EQ(box[0]->selected, 0);
    obj.invertSelection();
    EXPECT_EQ(obj.countSelected(), 0);  // the hidden ones cannot take the inversion

    // Showing vertices again does not bring back the selection they lost on hiding.
    obj.showAllHidden();
    EXPECT_EQ(obj.countHidden(), 0);
    EXPECT_EQ(obj.countSelected(), 0);
    obj.selectAllVertices(1);
    EXPECT_EQ(obj.countSelected(), 8);
    obj.selectAllVertices(0);
    EXPECT_EQ(obj.countSelected(), 0);
    EXPECT_TRUE(isConsistent(obj));
}

TEST(EditSelection, ToggleInvisibilityFlipsTheSelectionAndDirtiesSurfaces)
{
    cage::Square sq;
    // Rebuilt up front, so that the dirty flag checked below comes from the toggle and not from
    // building the square.
    sq.obj.rebuildSurfaces();
    sq.obj.selectVertex(sq.a, 1);
    sq.obj.selectVertex(sq.b, 1);
    sq.b->visible = 0;
    // Each selected vertex flips by itself: a goes from 1 to 0 and b from 0 to 1, which leaves a
    // as the only invisible one.
    sq.obj.toggleInvisibility();
    EXPECT_EQ(sq.a->visible, 0);
    EXPECT_EQ(sq.b->visible, 1);
    EXPECT_EQ(sq.c->visible, 1);
    EXPECT_EQ(sq.obj.surfacesDirty, 1);
    EXPECT_EQ(sq.obj.countInvisible(), 1);

    sq.obj.selectAllVertices(0);
    sq.obj.selectVertex(sq.c, 1);
    sq.obj.selectInvisibleVertices();
    EXPECT_EQ(sq.a->selected, 1);
    EXPECT_EQ(sq.c->selected, 1);  // kept
    EXPECT_EQ(sq.obj.countSelected(), 2);
}

TEST(EditSelection, BoundsCentreAndCentroidOfTheSelection)
{
    CSpatchObj obj;
    PatchVertex* a = obj.addVertex(1, -2, 3);
    PatchVertex* b = obj.addVertex(5, 4, -1);
    PatchVertex* c = obj.addVertex(3, 1, 7);
    // Stays unselected; if it were counted, the maxima would jump to 100.
    obj.addVertex(100, 100, 100);

    Vector3 max(9, 9, 9), min(8, 8, 8);
    obj.selectionBounds(max, min);
    expectAt(max, 9, 9, 9);  // nothing selected: left alone
    expectAt(min, 8, 8, 8);
    expectAt(obj.selectionCenter(), 0, 0, 0);
    expectAt(obj.selectionCentroid(), 0, 0, 0);

    for (PatchVertex* v : {a, b, c})
        obj.selectVertex(v, 1);
    // The box spans 1 to 5, -2 to 4 and -1 to 7, with its middle at (3, 1, 3). The coordinate sums
    // 9, 3 and 9 over three vertices give the same point.
    obj.selectionBounds(max, min);
    expectAt(max, 5, 4, 7);
    expectAt(min, 1, -2, -1);
    expectAt(obj.selectionCenter(), 3, 1, 3);
    expectAt(obj.selectionCentroid(), 3, 1, 3);

    // Centre and centroid differ once the points are not symmetric.
    obj.selectVertex(c, 0);
    // With (2, 0, 0) in place of c, z runs from -1 to 3 and the centre's z is 1, while the sums 8,
    // 2 and 2 are divided by three for the centroid.
    obj.selectVertex(obj.addVertex(2, 0, 0), 1);
    expectAt(obj.selectionCenter(), 3, 1, 1);
    expectAt(obj.selectionCentroid(), 8.0f / 3, 2.0f / 3, 2.0f / 3);
}
