// Mirror editing through the tools and commands: each listed operation on
// a selection of one half leaves a symmetric cage symmetric, moving the
// counterparts by the reflection of the change; on-plane points stay on
// the plane; the status bar counts the points without a counterpart.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "document/status_text.h"
#include "support/recorded_messages.h"
#include "tools/construction_commands.h"
#include "tools/construction_drag_fixture.h"
#include "tools/mirror_commands.h"
#include "tools/numeric_transform.h"

namespace {

// Runs editing operations on a grid that is symmetric across x = 0 and checks afterwards that it
// still is, or that it differs just where a point had no counterpart. A test selects or grabs
// points of one half, sends a drag or command through the document, then reads the cage back by
// vertex index or through expectSymmetric. Positions are compared with a snapshot that remember()
// takes, so it has to run before the edit whenever moved() is used after it. The document reports
// on the mirroring through a status bar window, which this struct stands in for by keeping each
// text it is given.
struct StatusLine : DocWindow {
    std::vector<std::string> lines;
    void redraw() override {}
    void showStatusText(const std::string& text) override { lines.push_back(text); }
};

// The knots on a vertex as (peak, weight) pairs, sorted.
std::vector<std::pair<int, float>> knotsOn(const PatchVertex& v)
{
    // A multiset in effect: two vertices compare equal whatever order their curves were linked in,
    // and a vertex on two curves yields two entries even when these are identical.
    std::vector<std::pair<int, float>> out;
    for (const VertexCurveLink& l : v.links)
        out.emplace_back(l.knot->peak, l.knot->weight);
    std::sort(out.begin(), out.end());
    return out;
}

// Adds to the drag fixture a grid with mirroring across x switched on, a recording status bar and
// a position snapshot. Vertex 5 r + c has its counterpart at 5 r + (4 - c), so 8 pairs with 6 and
// 9 with 5, while 2, 7 and 12 lie on the plane and pair with themselves.
class MirrorEditTest : public ConstructionDragTest {
protected:
    StatusLine status;
    RecordedMessages messages;
    std::vector<Vector3> start;

    // A 5 x 3 grid, x from -2 to 2 and y from -1 to 1: vertex 5 r + c sits
    // at (c - 2, r - 1, 0).
    void SetUp() override
    {
        // The base fixture has to be set up first, since the lines below use its document and
        // object.
        ConstructionDragTest::SetUp();
        doc.registerWindow(&status, kRoleStatusBar);
        cage::buildGrid(*object, 5, 3, -2, -1, 0, 1);
        doc.mirrorEditing.x = 1;
    }
    // The document belongs to the base fixture and so outlives the status member; unregistering
    // here keeps it from holding a pointer to a destroyed window.
    void TearDown() override { doc.unregisterWindow(&status); }

    // Stores positions by list index. The snapshot therefore fits only as long as no vertex is
    // added, removed or reordered.
    void remember()
    {
        start.clear();
        for (const auto& v : object->vertices)
            start.push_back(*v);
    }
    // Compares with the snapshot by sameComponents, not by a distance. Calling it without
    // remember() first would index an empty vector.
    bool moved(int i) { return !vertex(i)->sameComponents(start[size_t(i)]); }

    // Each vertex has one at its reflection across x = 0 with the same knots.
    void expectSymmetric()
    {
        for (const auto& v : object->vertices) {
            const Vector3 want(-v->x, v->y, v->z);
            auto twin = std::find_if(object->vertices.begin(), object->vertices.end(), [&](const VertexPtr& w) {
                return std::abs(w->x - want.x) < 1e-4f && std::abs(w->y - want.y) < 1e-4f &&
                       std::abs(w->z - want.z) < 1e-4f;
            });
            ASSERT_NE(twin, object->vertices.end()) << v->x << " " << v->y << " " << v->z;
            EXPECT_EQ(knotsOn(**twin), knotsOn(*v)) << v->x << " " << v->y;
        }
    }
};

// One entry per way of changing the selection: mouse drags, typed transforms and construction
// commands. A new entry needs a case in perform() and a row in the instantiation below.
enum class Op { TranslateDrag, RotateDrag, ScaleDrag, TypedTranslate, TypedRotate, TypedScale, NoiseDrag,
                SetWeightDrag, Peak, Round, Delete };

// One row of the parameter table. The name becomes part of the test's name, so it has to be unique
// and made of characters GoogleTest accepts there.
struct Operation {
    const char* name;
    Op op;
    bool moves;  // changes positions (else knots, or deletes)
};

class MirroredOperation : public MirrorEditTest, public ::testing::WithParamInterface<Operation> {
protected:
    // Carries out one operation on whatever is selected. The mouse drags and typed transforms go
    // through the same document as the commands, so the caller can check them all alike.
    void perform(Op op)
    {
        // Used by the translate drag alone, which takes hold of selected vertex 8; the other drags
        // run along fixed pixels.
        const PixelPoint at = screenOf(8);
        switch (op) {
        case Op::TranslateDrag:
            leftDrag(MouseMode::Translate, {at, {at.x + 20, at.y - 30}, {at.x + 40, at.y - 15}});
            break;
        case Op::RotateDrag: leftDrag(MouseMode::Rotate, {{100, 100}, {130, 90}, {140, 80}}); break;
        case Op::ScaleDrag: leftDrag(MouseMode::Scale, {{100, 100}, {150, 110}}); break;
        case Op::TypedTranslate: applyNumericTransform(doc, NumericTransform::Translate, {0.5f, 0.25f, 1}); break;
        case Op::TypedRotate: applyNumericTransform(doc, NumericTransform::Rotate, {10, 20, 30}); break;
        case Op::TypedScale: applyNumericTransform(doc, NumericTransform::Scale, {2, 3, 0.5f}); break;
        case Op::NoiseDrag: leftDrag(MouseMode::Noise, {{100, 100}, {110, 60}, {120, 40}}); break;
        case Op::SetWeightDrag: leftDrag(MouseMode::SetWeight, {{100, 100}, {100, 70}}); break;
        case Op::Peak: runConstructionCommand(doc, ConstructionCommand::Peak, messages); break;
        case Op::Round:
            // Every knot starts out peaked, so that rounding has something to change and a knot
            // wrongly rounded elsewhere can be told from an untouched one.
            for (const auto& c : object->curves)
                for (const auto& k : c->knots)
                    k->peak = 1;
            runConstructionCommand(doc, ConstructionCommand::Round, messages);
            break;
        case Op::Delete: runConstructionCommand(doc, ConstructionCommand::DeleteSelectVertex, messages); break;
        }
    }
};

// Vertices 8 and 9, (1, 0) and (2, 0), are selected; 6 and 5 are their
// counterparts.
TEST_P(MirroredOperation, KeepsTheCageSymmetric)
{
    // The string has one digit per vertex in list order; the ones stand at 8 and 9.
    selectOnly("000000001100000");
    remember();
    perform(GetParam().op);
    if (GetParam().moves) {
        EXPECT_TRUE(moved(8) && moved(9));
        EXPECT_TRUE(moved(6) && moved(5));
        // Vertex 7 lies on the plane between the halves, and 0 and 14 are corners; none is
        // selected or a counterpart of a selected vertex.
        EXPECT_FALSE(moved(7) || moved(0) || moved(14));
    }
    if (GetParam().op == Op::Delete) {
        // Of 15 vertices the two selected and their two counterparts go, which leaves 11.
        EXPECT_EQ(object->vertices.size(), 11u);
    }
    if (GetParam().op == Op::Round) {  // the selection's knots and their counterparts' only
        // Corner vertex 0 carries two knots, and both must still have the peak of 1 set before the
        // command.
        EXPECT_EQ(knotsOn(*vertex(0)), (std::vector<std::pair<int, float>>{{1, 0.3f}, {1, 0.3f}}));
    }
    expectSymmetric();
    // Must be an ASSERT, as back() on an empty vector is undefined.
    ASSERT_FALSE(status.lines.empty());
    EXPECT_EQ(status.lines.back(), "Mirror editing: every vertex has its counterpart.");
}

// The trailing lambda names each run after its operation, so a failure shows the operation instead
// of an index.
INSTANTIATE_TEST_SUITE_P(
    Operations, MirroredOperation,
    ::testing::Values(Operation{"TranslateDrag", Op::TranslateDrag, true}, Operation{"RotateDrag", Op::RotateDrag, true},
                      Operation{"ScaleDrag", Op::ScaleDrag, true},
                      Operation{"TypedTranslate", Op::TypedTranslate, true},
                      Operation{"TypedRotate", Op::TypedRotate, true}, Operation{"TypedScale", Op::TypedScale, true},
                      Operation{"NoiseDrag", Op::NoiseDrag, true},
                      Operation{"SetWeightDrag", Op::SetWeightDrag, false}, Operation{"Peak", Op::Peak, false},
                      Operation{"Round", Op::Round, false}, Operation{"Delete", Op::Delete, false}),
    [](const ::testing::TestParamInfo<Operation>& info) { return std::string(info.param.name); });

// Nothing is selected beforehand; the drag takes hold of the vertex under the press point. The
// counterpart gets the displacement with its x negated: had 9 moved by (0.5, 0.25, 0), 5 would
// have to be at (-2.5, 0.25, 0).
TEST_F(MirrorEditTest, TheCounterpartMovesByTheReflectedDisplacement)
{
    const PixelPoint at = screenOf(9);
    leftDrag(MouseMode::Translate, {at, {at.x + 40, at.y - 20}});
    const Vector3 d = *vertex(9) - Vector3(2, 0, 0);
    // Guards against a drag that did nothing, for which the check below would hold trivially.
    ASSERT_GT(std::abs(d.x) + std::abs(d.y), 0.1f);
    expectAt(vertex(5), {-2 - d.x, d.y, d.z});
}

// The mouse goes 40 pixels sideways as well as 20 up, yet x must remain exactly 0: a point on the
// plane is its own counterpart and could not keep the symmetry if it left it.
TEST_F(MirrorEditTest, APointOnThePlaneIsDraggedAlongIt)
{
    const PixelPoint at = screenOf(7);  // (0, 0)
    leftDrag(MouseMode::Translate, {at, {at.x + 40, at.y - 20}});
    EXPECT_EQ(vertex(7)->x, 0.0f);
    EXPECT_GT(vertex(7)->y, 0.1f);
}

TEST_F(MirrorEditTest, WithMirroringOffOnlyTheSelectionMoves)
{
    doc.mirrorEditing.x = 0;
    remember();
    selectOnly("000000001100000");
    applyNumericTransform(doc, NumericTransform::Translate, {0.5f, 0, 0});
    EXPECT_FALSE(moved(5) || moved(6));
    // With the mirror axis off, no line about counterparts is sent at all.
    EXPECT_TRUE(status.lines.empty());
}

TEST_F(MirrorEditTest, PointsWithoutACounterpartMoveAloneAndAreCounted)
{
    // Vertex 0 now looks for a partner at (2.5, -1) and vertex 4 for one at (-2, -1), the place 0
    // has just left. Neither exists, hence the count of 2 in the message.
    object->vertexAt(0)->x = -2.5f;  // 4 loses its counterpart, and so does 0
    remember();
    // Selects 0, 3 and 4: the two without a partner, and one whose partner, vertex 1, is not
    // selected.
    selectOnly("100110000000000");
    applyNumericTransform(doc, NumericTransform::Translate, {0, 1, 0});
    EXPECT_EQ(status.lines.back(), "Mirror editing: 2 vertices have no counterpart and change alone.");
    // 0 and 4 move alone; 1 follows 3.
    EXPECT_FALSE(moved(2) || moved(9));
    expectAt(vertex(0), {-2.5f, 0, 0});
    expectAt(vertex(4), {2, 0, 0});
    expectAt(vertex(3), {1, 0, 0});
    expectAt(vertex(1), {-1, 0, 0});
}

// Soft selection's followers are mirrored as well: the whole soft bump
// appears on both sides.
TEST_F(MirrorEditTest, SoftSelectionFollowersHaveTheirCounterpartsFollowToo)
{
    // With linear falloff, a point 1 away in a radius of 1.5 follows by 1 - 1/1.5, a third of the
    // drag. Vertex 7 is 2 away and must not move.
    doc.softSelection.on = 1;
    doc.softSelection.radius = 1.5f;
    doc.softSelection.falloff = SoftFalloff::Linear;
    remember();
    const PixelPoint at = screenOf(9);  // (2, 0); 4, 8 and 14 lie 1 away
    leftDrag(MouseMode::Translate, {at, {at.x, at.y - 40}});
    for (int i : {4, 8, 14})
        EXPECT_TRUE(moved(i)) << i;
    // The counterparts of 4, 8 and 14, followed by 5, that of the dragged vertex itself.
    for (int i : {0, 6, 10, 5})
        EXPECT_TRUE(moved(i)) << i;
    EXPECT_FALSE(moved(7) || moved(2));
    expectSymmetric();
}

TEST_F(MirrorEditTest, AddPointGrowsATwinOnTheOtherSide)
{
    // Past the end of the top row's last piece, from (2, 1).
    const PixelPoint at = screenOf(14);
    // Counted before the drag, since the old vertex count also serves below as the index of the
    // first vertex the drag appended.
    const size_t vertices = object->vertices.size(), curves = object->curves.size();
    leftDrag(MouseMode::AddPoint, {at, {at.x + 30, at.y}, {at.x + 60, at.y - 10}});
    ASSERT_EQ(object->vertices.size(), vertices + 2);
    EXPECT_EQ(object->curves.size(), curves);  // each went into an existing curve
    const PatchVertex* added = object->vertexAt(int(vertices));
    // The new point must really have left (2, 1), the end it grew from.
    EXPECT_GT(std::abs(added->x - 2) + std::abs(added->y - 1), 0.1f);
    expectSymmetric();
}

TEST_F(MirrorEditTest, AddPointSplittingAPieceSplitsItsReflection)
{
    // Up from (1, 0): into the column piece towards (1, 1).
    const PixelPoint at = screenOf(8);
    const size_t vertices = object->vertices.size(), curves = object->curves.size();
    leftDrag(MouseMode::AddPoint, {at, {at.x, at.y - 30}, {at.x + 5, at.y - 20}});
    ASSERT_EQ(object->vertices.size(), vertices + 2);
    EXPECT_EQ(object->curves.size(), curves);
    for (const PatchVertex* v : {object->vertexAt(int(vertices)), object->vertexAt(int(vertices) + 1)}) {
        ASSERT_EQ(v->links.size(), 1u);
        // The piece's two ends plus the new knot between them make 3. With a single link per new
        // vertex, this shows that both the piece and its reflection were split in place, not
        // replaced by new curves.
        EXPECT_EQ(v->links[0].curve->knotCount(), 3);
    }
    expectSymmetric();
}

TEST_F(MirrorEditTest, AddPointInEmptySpaceDrawsATwinCurve)
{
    object->addVertex(3.5f, 0.5f, 0);  // only to find its pixel
    const PixelPoint at = screenOf(15);
    // Removed again before the counts are taken and before the drag, so that the press meets empty
    // space.
    object->vertices.pop_back();
    const size_t vertices = object->vertices.size(), curves = object->curves.size();
    leftDrag(MouseMode::AddPoint, {at, {at.x + 20, at.y - 20}});
    // Two ends for the drawn curve and two for its twin.
    ASSERT_EQ(object->vertices.size(), vertices + 4);
    EXPECT_EQ(object->curves.size(), curves + 2);
    expectSymmetric();
}

// A lathed shape is symmetric across x = 0 within the tolerance, however
// the turns round: every point finds its counterpart.
TEST_F(MirrorEditTest, EveryPointOfALathedProfileHasItsCounterpart)
{
    object->clearCurves();
    object->clearVertices();
    // Both ends of the profile lie on x = 0, and the braces evaluate the calls from left to right,
    // which fixes the vertices' order along the curve.
    cage::curve(*object, {object->addVertex(0, 0, 0), object->addVertex(1.3f, 0.4f, 0),
                          object->addVertex(0.7f, 1.9f, 0), object->addVertex(0, 2.5f, 0)});
    object->selectAllVertices(1);
    ASSERT_TRUE(object->lathe(doc.settings.latheSegments));
    // Selects again so that the query below covers the points the lathe made too.
    object->selectAllVertices(1);
    const MirrorFollowers f = mirrorFollowersOfSelection(*object, kFlipX);
    EXPECT_EQ(f.alone, 0);
    // Without this, an empty selection would also give a count of 0 and pass.
    EXPECT_FALSE(f.follows.empty());
}

TEST_F(MirrorEditTest, SymmetrizeCopiesOneHalfOverTheOther)
{
    // Only the left half's edge is bent, while vertex 9 on the right is pulled out to 2.5. The
    // result tells which half was the source: the bend has to vanish and the pull has to appear at
    // -2.5.
    for (int i : {0, 5, 10})
        object->vertexAt(i)->y += 3;  // the left edge is out of shape
    object->vertexAt(9)->x = 2.5f;
    ASSERT_TRUE(runSymmetrize(doc, {Axis::X, 1}, messages));
    // The 3 points on the plane, the 6 kept on the right and their 6 reflections.
    EXPECT_EQ(object->vertices.size(), 15u);
    expectSymmetric();
    // Looked up by position, because the indices need not survive the command. After it, only the
    // reflection of the pulled vertex lies left of -2.2; the rest of that edge is at -2.
    expectAt(object->vertexAt(
                 int(std::find_if(object->vertices.begin(), object->vertices.end(),
                                  [](const VertexPtr& v) { return v->x < -2.2f; }) -
                     object->vertices.begin())),
             {-2.5f, 0, 0});
    // Destroys the object too, so the fixture's object pointer must not be used from here on.
    doc.objects.clear();
    EXPECT_FALSE(runSymmetrize(doc, {Axis::X, 1}, messages));
    // The list covers both calls, so one entry also means that the successful run showed nothing.
    ASSERT_EQ(messages.shown.size(), 1u);
}

}  // namespace
