#include <gtest/gtest.h>

#include <vector>

#include "support/cage_builder.h"
#include "support/cage_checks.h"
#include "model/spatch_obj.h"

using cage::curve;
using cage::isConsistent;

namespace {

// Everything that describes a cage, by position, for before/after comparisons.
struct Snapshot {
    std::vector<float> coords;
    std::vector<int> flags;
    std::vector<int> knotVertices;
    std::vector<float> weights;
    std::vector<int> links;

    explicit Snapshot(CSpatchObj& obj)
    {
        obj.numberVertices();
        obj.numberCurves();
        for (const auto& v : obj.vertices) {
            coords.insert(coords.end(), {v->x, v->y, v->z});
            flags.insert(flags.end(), {v->selected, v->hidden, v->visible});
            for (const auto& l : v->links)
                links.insert(links.end(), {l.curve->index, l.knot->index});
            links.push_back(-1);
        }
        for (const auto& c : obj.curves) {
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
        return coords == o.coords && flags == o.flags && knotVertices == o.knotVertices && weights == o.weights &&
               links == o.links;
    }
};

}  // namespace

TEST(EditAppend, AppendCopiesTheCageBehindTheTargetsOwnAndLeavesTheSourceAlone)
{
    CSpatchObj source;
    auto box = cage::addBox(source, 0);
    SplineCurve* loop = curve(source, {box[0], box[3], box[5]}, 1);
    loop->knotAt(1)->peak = 1;
    loop->knotAt(2)->weight = 0.6f;
    box[2]->visible = 0;
    source.selectVertex(box[1], 1);
    box[4]->hidden = 1;
    const Snapshot before(source);

    CSpatchObj target;
    PatchVertex* own = target.addVertex(7, 7, 7);
    target.rebuildSurfaces();
    target.appendGeometry(source);

    EXPECT_TRUE(Snapshot(source) == before);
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
    source.selectVertex(second[6], 1);
    source.selectVertex(single, 1);
    const Snapshot before(source);

    CSpatchObj target;
    cage::Square leftover;  // whatever the target held goes
    target.appendGeometry(leftover.obj);
    source.copySelectionTo(target);

    EXPECT_TRUE(Snapshot(source) == before);
    ASSERT_EQ(target.vertices.size(), 9u);  // the second box and the single vertex
    EXPECT_EQ(target.curves.size(), 12u);
    EXPECT_FLOAT_EQ(target.vertexAt(0)->x, 5);
    EXPECT_FLOAT_EQ(target.vertexAt(8)->x, 20);
    EXPECT_EQ(target.vertexAt(3)->visible, 0);
    EXPECT_EQ(target.countInvisible(), 1);
    EXPECT_EQ(target.surfacesDirty, 1);
    EXPECT_TRUE(isConsistent(target));
}

TEST(EditAppend, CopySelectionOntoItselfChangesNothing)
{
    cage::Square sq;
    sq.obj.selectVertex(sq.a, 1);
    sq.obj.copySelectionTo(sq.obj);
    EXPECT_EQ(sq.obj.vertices.size(), 4u);
    EXPECT_EQ(sq.obj.curves.size(), 4u);
}
