// Append and copy-selection: what lands behind the target's own cage, in
// which order, and what the source keeps.
#include <gtest/gtest.h>

#include <vector>

#include "model/spatch_obj.h"
#include "support/cage_builder.h"
#include "support/cage_checks.h"

using cage::curve;
using cage::expectAt;
using cage::isConsistent;

namespace {

// Everything that describes a cage, by position, for before/after comparisons.
struct Snapshot {
    std::vector<float> coords;
    std::vector<int> flags;
    std::vector<int> knotVertices;
    std::vector<float> weights;
    std::vector<int> links;

    // Needs a non-const cage because it renumbers the vertices and curves first; the index fields
    // read below match list positions only after that. Handles are not recorded, so a change in
    // tangents alone goes unnoticed.
    explicit Snapshot(CSpatchObj& obj)
    {
        obj.numberVertices();
        obj.numberCurves();
        for (const auto& v : obj.vertices) {
            coords.insert(coords.end(), {v->x, v->y, v->z});
            flags.insert(flags.end(), {v->selected, v->hidden, v->visible});
            for (const auto& l : v->links)
                links.insert(links.end(), {l.curve->index, l.knot->index});
            // Ends the vertex's list, so a link that moves to a neighbouring vertex shows up: link
            // (0, 0) on the first of two vertices gives 0 0 -1 -1, on the second -1 0 0 -1.
            links.push_back(-1);
        }
        for (const auto& c : obj.curves) {
            // The closed flag leads and -1 ends the run, so two curves 0-1 and 2-3 cannot compare
            // equal to one curve 0-1-2-3.
            knotVertices.push_back(c->closed);
            for (const auto& k : c->knots) {
                knotVertices.push_back(k->vertex->index);
                weights.push_back(k->weight);
                flags.push_back(k->peak);
            }
            knotVertices.push_back(-1);
        }
    }
    bool operator==(const Snapshot& o) const
    {
        // Exact float comparison fits here: an untouched source holds the very same values, with
        // no rounding to allow for.
        return coords == o.coords && flags == o.flags && knotVertices == o.knotVertices && weights == o.weights &&
               links == o.links;
    }
};

}  // namespace

TEST(EditAppend, AppendCopiesTheCageBehindTheTargetsOwnAndLeavesTheSourceAlone)
{
    CSpatchObj source;
    auto box = cage::addBox(source, 0);
    // Becomes curve 12, behind the twelve box edges. Its peak and weight differ from a plain
    // knot's, so a copy that dropped them would fail below.
    SplineCurve* loop = curve(source, {box[0], box[3], box[5]}, 1);
    loop->knotAt(1)->peak = 1;
    loop->knotAt(2)->weight = 0.6f;
    box[2]->visible = 0;
    source.selectVertex(box[1], 1);
    // Selected and hidden go on different vertices, since one vertex carrying both would break the
    // cage rules. The copies must lose both marks, while visible = 0 has to survive.
    box[4]->hidden = 1;
    const Snapshot before(source);

    CSpatchObj target;
    PatchVertex* own = target.addVertex(7, 7, 7);
    target.rebuildSurfaces();
    target.appendGeometry(source);

    EXPECT_TRUE(Snapshot(source) == before);
    // One own vertex plus eight: source vertex i lands at i + 1, so box[2] is looked up at 3 and
    // box[3] at 4.
    ASSERT_EQ(target.vertices.size(), 9u);
    ASSERT_EQ(target.curves.size(), 13u);
    EXPECT_EQ(target.vertexAt(0), own);
    EXPECT_EQ(target.countSelected(), 0);
    EXPECT_EQ(target.countHidden(), 0);
    EXPECT_EQ(target.vertexAt(3)->visible, 0);
    const SplineCurve& copied = *target.curveAt(12);
    EXPECT_EQ(copied.closed, 1);
    EXPECT_EQ(copied.knotAt(1)->peak, 1);
    EXPECT_FLOAT_EQ(copied.knotAt(2)->weight, 0.6f);
    EXPECT_EQ(copied.knotAt(1)->vertex, target.vertexAt(4));
    EXPECT_EQ(target.surfacesDirty, 1);
    EXPECT_TRUE(isConsistent(target));

    // Link order on each vertex follows the source.
    target.numberCurves();
    // The target had no curves, so curve numbers match without an offset while vertices shift by
    // one. The source's curve numbers were set when the snapshots were taken, the target's by the
    // call above.
    for (int i = 0; i < 8; ++i) {
        const PatchVertex& from = *source.vertexAt(i);
        const PatchVertex& to = *target.vertexAt(i + 1);
        ASSERT_EQ(from.links.size(), to.links.size());
        for (size_t l = 0; l < from.links.size(); ++l) {
            EXPECT_EQ(to.links[l].curve->index, from.links[l].curve->index);
            EXPECT_EQ(to.links[l].knot->index, from.links[l].knot->index);
        }
    }
    // The copy yields the source's surfaces, corner for corner.
    source.rebuildSurfaces();
    target.rebuildSurfaces();
    ASSERT_EQ(target.surfaces.size(), source.surfaces.size());
    for (size_t s = 0; s < source.surfaces.size(); ++s)
        for (int i = 0; i < source.surfaces[s]->sides; ++i)
            EXPECT_EQ(target.surfaces[s]->corner(i)->index, source.surfaces[s]->corner(i)->index + 1);
}

TEST(EditAppend, AppendingAnObjectToItselfDoublesItOnce)
{
    cage::Square sq;
    // Source and target are the same lists here, so the append must stop at the sizes it started
    // with; following the growing lists would never end. Two surfaces afterwards show that the new
    // square is joined among its own vertices.
    sq.obj.appendGeometry(sq.obj);
    EXPECT_EQ(sq.obj.vertices.size(), 8u);
    EXPECT_EQ(sq.obj.curves.size(), 8u);
    EXPECT_TRUE(isConsistent(sq.obj));
    sq.obj.rebuildSurfaces();
    EXPECT_EQ(sq.obj.surfaces.size(), 2u);
}

TEST(EditAppend, CopySelectionTakesTheConnectedPartsHoldingTheSelection)
{
    CSpatchObj source;
    auto first = cage::addBox(source, 0);
    auto second = cage::addBox(source, 5);
    PatchVertex* single = source.addVertex(20, 0, 0);
    source.addVertex(30, 0, 0);
    first[3]->visible = 0;
    second[3]->visible = 0;
    // One selected corner stands for its whole box, and a vertex without curves is a connected
    // part by itself. The first box and the vertex at x = 30 hold no selection and must stay out.
    source.selectVertex(second[6], 1);
    source.selectVertex(single, 1);
    const Snapshot before(source);

    CSpatchObj target;
    cage::Square leftover;  // whatever the target held goes
    // Gives the target four vertices to lose: if the copy were added to them, the count below
    // would be 13, not 9.
    target.appendGeometry(leftover.obj);
    source.copySelectionTo(target);

    EXPECT_TRUE(Snapshot(source) == before);
    ASSERT_EQ(target.vertices.size(), 9u);  // the second box and the single vertex
    EXPECT_EQ(target.curves.size(), 12u);
    EXPECT_FLOAT_EQ(target.vertexAt(0)->x, 5);
    EXPECT_FLOAT_EQ(target.vertexAt(8)->x, 20);
    EXPECT_EQ(target.vertexAt(3)->visible, 0);
    // Only second[3] arrives invisible; a count of two would mean that first[3] had come along
    // from the unselected box.
    EXPECT_EQ(target.countInvisible(), 1);
    EXPECT_EQ(target.surfacesDirty, 1);
    EXPECT_TRUE(isConsistent(target));
}

TEST(EditAppend, CopySelectionOntoItselfChangesNothing)
{
    cage::Square sq;
    sq.obj.selectVertex(sq.a, 1);
    // A copy normally replaces what the target holds, so with source and target the same object,
    // emptying the target first would destroy the cage being read.
    sq.obj.copySelectionTo(sq.obj);
    EXPECT_EQ(sq.obj.vertices.size(), 4u);
    EXPECT_EQ(sq.obj.curves.size(), 4u);
}

// Appending behind a target that has curves of its own: the copied knots
// sit on vertex b + i and the copied links name curve c + j.
TEST(EditAppend, CopiesLandBehindTheTargetsOwnVerticesAndCurves)
{
    CSpatchObj target;
    PatchVertex* t0 = target.addVertex(10, 0, 0);
    PatchVertex* t1 = target.addVertex(11, 0, 0);
    PatchVertex* t2 = target.addVertex(12, 0, 0);
    SplineCurve* own0 = curve(target, {t0, t1});
    SplineCurve* own1 = curve(target, {t1, t2});

    CSpatchObj source;
    PatchVertex* a = source.addVertex(0, 0, 0);
    PatchVertex* b = source.addVertex(1, 0, 0);
    PatchVertex* c = source.addVertex(1, 1, 0);
    curve(source, {a, b});
    // Links on b and c run against curve order: c's link to the loop comes
    // before its link to the tail.
    SplineCurve* loop = source.addCurve();
    loop->closed = 1;
    SplineCurve* tail = source.addCurve();
    // The knots of both curves are added in turns because the order of the appendKnotOn calls
    // decides the order of links on a shared vertex. The last two arguments here are peak and
    // weight.
    source.appendKnotOn(loop, c, 1, 0.7f);
    source.appendKnotOn(tail, c);
    source.appendKnotOn(tail, b);
    source.appendKnotOn(loop, a);
    source.appendKnotOn(loop, b);

    // With three vertices and two curves already there, a, b, c become vertices 3, 4, 5, and the
    // source's line, loop and tail become curves 2, 3, 4.
    target.appendGeometry(source);
    ASSERT_EQ(target.vertices.size(), 6u);
    ASSERT_EQ(target.curves.size(), 5u);
    EXPECT_EQ(target.curveAt(0), own0);
    EXPECT_EQ(target.curveAt(1), own1);
    EXPECT_EQ(t1->links.size(), 2u);

    const SplineCurve& loopCopy = *target.curveAt(3);
    EXPECT_EQ(loopCopy.closed, 1);
    ASSERT_EQ(loopCopy.knotCount(), 3);
    EXPECT_EQ(loopCopy.knotAt(0)->vertex, target.vertexAt(5));
    EXPECT_EQ(loopCopy.knotAt(0)->peak, 1);
    EXPECT_FLOAT_EQ(loopCopy.knotAt(0)->weight, 0.7f);
    EXPECT_EQ(loopCopy.knotAt(1)->vertex, target.vertexAt(3));
    const SplineCurve& tailCopy = *target.curveAt(4);
    EXPECT_EQ(tailCopy.closed, 0);
    EXPECT_EQ(tailCopy.knotAt(1)->vertex, target.vertexAt(4));

    const PatchVertex& cCopy = *target.vertexAt(5);
    ASSERT_EQ(cCopy.links.size(), 2u);
    EXPECT_EQ(cCopy.links[0].curve, &loopCopy);
    EXPECT_EQ(cCopy.links[0].knot, loopCopy.knotAt(0));
    EXPECT_EQ(cCopy.links[1].curve, &tailCopy);
    EXPECT_EQ(cCopy.links[1].knot, tailCopy.knotAt(0));
    const PatchVertex& bCopy = *target.vertexAt(4);
    // b's links name curves 2, 4, 3 in that order. Links rebuilt by walking the curves would come
    // out as 2, 3, 4, so this catches a copy that doesn't follow the source's link lists.
    ASSERT_EQ(bCopy.links.size(), 3u);
    EXPECT_EQ(bCopy.links[0].curve, target.curveAt(2));
    EXPECT_EQ(bCopy.links[1].knot, tailCopy.knotAt(1));
    EXPECT_EQ(bCopy.links[2].knot, loopCopy.knotAt(2));
    EXPECT_TRUE(isConsistent(target));
}

// The kept part comes out unselected (the selection was inverted before the
// delete), in the source's order, with hidden source vertices kept and shown.
TEST(EditAppend, CopySelectionKeepsTheConnectedPartUnselectedAndInOrder)
{
    CSpatchObj source;
    cage::addBox(source, 0);
    auto second = cage::addBox(source, 5);
    second[1]->hidden = 1;
    second[2]->visible = 0;
    source.selectVertex(second[7], 1);

    CSpatchObj target;
    source.copySelectionTo(target);
    ASSERT_EQ(target.vertices.size(), 8u);
    ASSERT_EQ(target.curves.size(), 12u);
    EXPECT_EQ(target.countSelected(), 0);
    EXPECT_EQ(target.countHidden(), 0);
    for (int i = 0; i < 8; ++i) {
        // Target vertex i must match source vertex 8 + i, since the first box fills source
        // positions 0 to 7.
        expectAt(*target.vertexAt(i), second[size_t(i)]->x, second[size_t(i)]->y, second[size_t(i)]->z);
        EXPECT_EQ(target.vertexAt(i)->visible, i == 2 ? 0 : 1) << i;
    }
    // The box's first edge joins its corners 0 and 1.
    EXPECT_EQ(target.curveAt(0)->knotAt(0)->vertex, target.vertexAt(0));
    EXPECT_EQ(target.curveAt(0)->knotAt(1)->vertex, target.vertexAt(1));
    EXPECT_TRUE(isConsistent(target));
}
