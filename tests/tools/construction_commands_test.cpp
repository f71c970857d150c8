// The construction commands on the current object: enable rule, the
// message without an object, what each does, Clone in detail, the left
// mode after Extrude and Clone, and which windows are redrawn how.
#include <gtest/gtest.h>

#include "support/cage_builder.h"
#include "support/cage_checks.h"
#include "tools/construction_commands.h"
#include "tools/edit_tools_fixture.h"
#include "view/mouse_modes.h"

namespace {

using C = ConstructionCommand;
using tooltest::EditToolsTest;

// The tests that loop over this table cover just the commands listed here, so a new
// ConstructionCommand has to be added by hand to be checked.
const C kAllCommands[] = {C::Extrude, C::Lathe, C::Clone, C::DeleteSelectVertex, C::Peak, C::Round,
                          C::FlipX,   C::FlipY, C::FlipZ, C::ToggleInvisibility};

class ConstructionCommandsTest : public EditToolsTest {
protected:
    // A box of eight vertices with vertex 0 (at the origin) selected.
    CSpatchObj& boxWithOneSelected()
    {
        CSpatchObj& o = addCurrentObject();
        cage::addBox(o, 0.0f);
        o.selectVertex(o.vertexAt(0), 1);
        o.updateTangents();
        return o;
    }

    // Passes no mode setter, so a command that changes the tool writes doc.settings.leftMode
    // itself; the Clone test calls runConstructionCommand directly to supply one.
    bool run(C command) { return runConstructionCommand(doc, command, messages); }
};

TEST_F(ConstructionCommandsTest, EnabledOnlyForAShownEditableCurrentObjectWithASelection)
{
    for (C command : kAllCommands)
        EXPECT_FALSE(constructionCommandEnabled(doc, command)) << "no object";
    CSpatchObj& o = addCurrentObject();
    cage::addBox(o, 0.0f);
    for (C command : kAllCommands)
        EXPECT_FALSE(constructionCommandEnabled(doc, command)) << "nothing selected";
    // One selected vertex enables even Extrude, which may still find no profile in it: the enable
    // rule looks at the selection, not at what the command will be able to do with it.
    o.selectVertex(o.vertexAt(3), 1);
    for (C command : kAllCommands)
        EXPECT_TRUE(constructionCommandEnabled(doc, command));
    o.editable = 0;
    EXPECT_FALSE(constructionCommandEnabled(doc, C::Peak)) << "locked";
    // Unlocked again before hiding, so that the last check fails the rule through shown alone.
    o.editable = 1;
    o.shown = 0;
    EXPECT_FALSE(constructionCommandEnabled(doc, C::Clone)) << "hidden";
}

TEST_F(ConstructionCommandsTest, WithoutAnObjectAllButExtrudeAndLatheSaySo)
{
    for (C command : kAllCommands) {
        // Cleared in each round, so the count below belongs to this command and not to the ones
        // before it.
        messages.shown.clear();
        EXPECT_FALSE(run(command));
        const bool silent = command == C::Extrude || command == C::Lathe;
        ASSERT_EQ(messages.shown.size(), silent ? 0u : 1u) << int(command);
        if (!silent) {
            EXPECT_EQ(messages.shown[0].first, "オブジェクトが選択されていません");
            EXPECT_EQ(messages.shown[0].second, "エラー");
        }
    }
    // The repaint counters add up over the whole loop, so this one check covers all ten commands.
    EXPECT_EQ(repaints(), "0000");
}

TEST_F(ConstructionCommandsTest, WithoutASelectionNothingHappens)
{
    // With a current object present the missing-object message must not appear either; an empty
    // selection is refused silently.
    CSpatchObj& o = addCurrentObject();
    cage::addBox(o, 0.0f);
    for (C command : kAllCommands)
        EXPECT_FALSE(run(command)) << int(command);
    EXPECT_EQ(o.vertices.size(), 8u);
    EXPECT_EQ(o.curves.size(), 12u);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(repaints(), "0000");
    // 302 is MouseMode::Translate, which a new document starts with; nothing in this test sets it.
    EXPECT_EQ(doc.settings.leftMode, 302);
}

TEST_F(ConstructionCommandsTest, CloneCopiesTheWholeConnectedPartInPlaceAndSelectsTheCopy)
{
    CSpatchObj& o = boxWithOneSelected();
    cage::addBox(o, 5.0f);  // a second, unselected part
    // A tool other than Translate, so that the switch Clone asks for is a real change.
    doc.settings.leftMode = MouseMode::Noise;
    int modeSet = -1;
    ASSERT_TRUE(runConstructionCommand(doc, C::Clone, messages, [&](int mode) { modeSet = mode; }));

    // Two boxes of 8 vertices and 12 curves plus one copied box give 24 and 36. Copying both parts
    // would give 32 and 48. The assertion also guards the indexing up to vertex 23 below.
    ASSERT_EQ(o.vertices.size(), 24u);
    ASSERT_EQ(o.curves.size(), 36u);
    // Vertices 0-7 are the source box, 8-15 the far one and 16-23 the copy. Vertex 0 was selected
    // before and must have lost its selection to the copy.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(o.vertexAt(i)->selected, i >= 16 ? 1 : 0) << i;
    // The copy keeps the order of its source, so vertex 16 + i pairs with vertex i. Coordinates
    // are compared exactly because nothing is moved.
    for (int i = 0; i < 8; ++i) {
        const PatchVertex& copy = *o.vertexAt(16 + i);
        const PatchVertex& original = *o.vertexAt(i);
        EXPECT_EQ(copy.x, original.x);
        EXPECT_EQ(copy.y, original.y);
        EXPECT_EQ(copy.z, original.z);
        EXPECT_EQ(copy.links.size(), original.links.size());
    }
    EXPECT_TRUE(cage::isConsistent(o));
    EXPECT_EQ(modeSet, 302) << "through the setter";
    EXPECT_EQ(repaints(), "1111");
}

TEST_F(ConstructionCommandsTest, ExtrudeSwitchesToTranslateOnlyWhenItFoundAProfile)
{
    CSpatchObj& o = boxWithOneSelected();  // one vertex: no curve has all knots selected
    doc.settings.leftMode = MouseMode::Select;
    EXPECT_FALSE(run(C::Extrude));
    EXPECT_EQ(doc.settings.leftMode, MouseMode::Select);
    EXPECT_EQ(repaints(), "0000");

    // Added to the selection of vertex 0, so both knots of that edge are now selected. Extruding
    // it adds one new vertex for each: 8 + 2 = 10.
    o.selectVertex(o.vertexAt(1), 1);  // edge 0-1 is a profile
    EXPECT_TRUE(run(C::Extrude));
    EXPECT_EQ(doc.settings.leftMode, MouseMode::Translate);
    EXPECT_EQ(o.vertices.size(), 10u);
    EXPECT_EQ(repaints(), "1111");
}

TEST_F(ConstructionCommandsTest, LatheUsesTheSettingsSegmentCount)
{
    CSpatchObj& o = addCurrentObject();
    PatchVertex* a = o.addVertex(1, 0, 0);
    PatchVertex* b = o.addVertex(1, 1, 0);
    cage::curve(o, {a, b});
    o.selectAllVertices(1);
    // The profile itself counts as the first of the five positions, which leaves four copies: 10
    // vertices and 7 curves in all.
    doc.settings.latheSegments = 5;
    doc.settings.leftMode = MouseMode::Select;
    ASSERT_TRUE(run(C::Lathe));
    EXPECT_EQ(o.vertices.size(), 2u + 2u * 4u);  // two profile knots, four copies each
    EXPECT_EQ(o.curves.size(), 1u + 4u + 2u);    // profile, copies, rings
    EXPECT_EQ(doc.settings.leftMode, MouseMode::Select) << "Lathe keeps the tool";
    EXPECT_EQ(repaints(), "1111");

    doc.settings.latheSegments = 1;  // only a hand-edited settings file says so
    // The successful run left the counters at 1111; without this the refused run could not be told
    // apart by 0000.
    forgetRedraws();
    EXPECT_FALSE(run(C::Lathe));
    EXPECT_EQ(repaints(), "0000");
}

TEST_F(ConstructionCommandsTest, DeleteAndFlipsRepaintEveryWindow)
{
    CSpatchObj& o = boxWithOneSelected();
    // Vertex 0 is still selected too. FlipY mirrors about y = 0, so it stays at the origin while
    // vertex 7 goes from y = 1 to y = -1, and the deletion afterwards takes both: 8 - 2 = 6.
    o.selectVertex(o.vertexAt(7), 1);  // (1, 1, 1)
    EXPECT_TRUE(run(C::FlipY));
    EXPECT_EQ(o.vertexAt(7)->y, -1.0f);
    EXPECT_EQ(o.vertexAt(6)->y, 1.0f) << "unselected";
    EXPECT_EQ(repaints(), "1111");
    EXPECT_TRUE(run(C::DeleteSelectVertex));
    EXPECT_EQ(o.vertices.size(), 6u);
    // One repaint from the flip and one from the deletion, since the counters were not reset in
    // between.
    EXPECT_EQ(repaints(), "2222");
}

TEST_F(ConstructionCommandsTest, PeakAndRoundRepaintOnlyWindowsThatDrawKnots)
{
    CSpatchObj& o = boxWithOneSelected();
    // A: points only; B: curves; C: surfaces only; D: nothing.
    showInWindows("1100", "0100", "0010");
    // Any start other than 0.3 would do: it makes sure that the weight found afterwards was
    // written by Peak.
    o.curveAt(0)->knotAt(0)->weight = 0.9f;  // a knot on vertex 0
    EXPECT_TRUE(run(C::Peak));
    EXPECT_EQ(o.curveAt(0)->knotAt(0)->peak, 1);
    EXPECT_FLOAT_EQ(o.curveAt(0)->knotAt(0)->weight, 0.3f);
    // Only B and C repaint. A shows points alone, and neither the peak flag nor the weight changes
    // how those look.
    EXPECT_EQ(repaints(), "0110");
    EXPECT_TRUE(run(C::Round));
    EXPECT_EQ(o.curveAt(0)->knotAt(0)->peak, 0);
    EXPECT_EQ(repaints(), "0220");
}

TEST_F(ConstructionCommandsTest, ToggleInvisibilityRepaintsSurfacesAndDrawsLayersOverTheRest)
{
    CSpatchObj& o = boxWithOneSelected();
    // A draws points, curves and surfaces, B curves, C points, and D points and curves, so each
    // kind of redraw has a window of its own and D shows the order of two.
    showInWindows("1011", "1101", "1000");
    EXPECT_TRUE(run(C::ToggleInvisibility));
    EXPECT_EQ(o.vertexAt(0)->visible, 0);
    // Hiding a vertex marks the surfaces as out of date, which is why a window that draws them
    // needs a full repaint.
    EXPECT_EQ(o.surfacesDirty, 1);
    EXPECT_EQ(repaints(), "1000");
    // A expects 0 in both lists although it draws both layers, because its full repaint already
    // includes them. D gets one redraw of each.
    const int expectCurves[4] = {0, 1, 0, 1}, expectPoints[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(windows[i]->curveRedraws, expectCurves[i]) << i;
        EXPECT_EQ(windows[i]->vertexRedraws, expectPoints[i]) << i;
    }
    // Curves first, then points (Show All has them the other way round).
    EXPECT_EQ(windows[3]->redrawLog,
              (std::vector<FakeViewportWindow::Redraw>{FakeViewportWindow::Redraw::Curves,
                                                       FakeViewportWindow::Redraw::Vertices}));
}

}  // namespace
