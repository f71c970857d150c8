// The Show and Light menu toggles, and the Grid Setting and Subdivision values.
#include <gtest/gtest.h>

#include "document/quon_doc.h"
#include "support/fake_viewport_window.h"
#include "view/show_commands.h"
#include "view/view_dialog_values.h"

namespace {

// Each command runs twice on window 2 of a new document, so both directions are covered whether
// the layer starts shown or hidden. The starting value is read rather than assumed, and window 1
// is watched as the neighbour that must not change.
TEST(ShowCommands, EachToggleFlipsItsSwitchForTheGivenWindowOnly)
{
    struct Case {
        int id;
        // Points straight at the document's own int for a window, so the expectations don't depend
        // on the lookup that runShowToggle uses. The lambdas below capture nothing, which is what
        // lets them convert to this plain function pointer.
        int* (*flag)(CQuonDoc&, int);
        ViewRedraw whenOn;
    };
    const Case cases[] = {
        {ShowCommandId::Vertex, [](CQuonDoc& d, int w) { return &d.settings.showVertices[w]; },
         ViewRedraw::Vertices},
        {ShowCommandId::Curve, [](CQuonDoc& d, int w) { return &d.settings.showCurves[w]; }, ViewRedraw::Curves},
        {ShowCommandId::Surface, [](CQuonDoc& d, int w) { return &d.settings.showSurfaces[w]; }, ViewRedraw::Full},
        {ShowCommandId::Axis, [](CQuonDoc& d, int w) { return &d.viewSwitches.showAxis[w]; }, ViewRedraw::Axis},
        {ShowCommandId::Grid, [](CQuonDoc& d, int w) { return &d.viewSwitches.showGrid[w]; }, ViewRedraw::Grid},
        {ShowCommandId::GridXY, [](CQuonDoc& d, int w) { return &d.viewSwitches.gridPlaneXY[w]; },
         ViewRedraw::Grid},
        {ShowCommandId::GridXZ, [](CQuonDoc& d, int w) { return &d.viewSwitches.gridPlaneXZ[w]; },
         ViewRedraw::Grid},
        {ShowCommandId::GridYZ, [](CQuonDoc& d, int w) { return &d.viewSwitches.gridPlaneYZ[w]; },
         ViewRedraw::Grid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CQuonDoc doc{DocumentMode::Batch};
        const int before = *c.flag(doc, 2);
        const int windowB = *c.flag(doc, 1);
        EXPECT_TRUE(isShowToggle(c.id));
        EXPECT_EQ(showToggleChecked(doc, c.id, 2), before != 0);
        const ViewRedraw first = runShowToggle(doc, c.id, 2);
        EXPECT_EQ(*c.flag(doc, 2), before ? 0 : 1);
        EXPECT_EQ(showToggleChecked(doc, c.id, 2), before == 0);
        EXPECT_EQ(*c.flag(doc, 1), windowB);  // the other windows keep theirs
        const ViewRedraw second = runShowToggle(doc, c.id, 2);
        // Two flips must give back the exact starting value, and a flip only yields 0 or 1, so
        // this also requires every switch to start as 0 or 1.
        EXPECT_EQ(*c.flag(doc, 2), before);
        // Switching on draws the layer over the image; off repaints in full.
        const ViewRedraw on = before ? second : first;
        // Which call switched the layer on depends on the start: with before = 1 the first call
        // hides it and the second shows it, with before = 0 it is the other way round.
        const ViewRedraw off = before ? first : second;
        EXPECT_EQ(on, c.whenOn);
        EXPECT_EQ(off, ViewRedraw::Full);
    }
}

TEST(ShowCommands, LightPreviewRepaintsOnlyWhenSurfacesAreShown)
{
    CQuonDoc doc{DocumentMode::Batch};
    // Surfaces start hidden in a new document, so the light switch changes but nothing on screen
    // would look different, and no redraw is asked for.
    EXPECT_EQ(runShowToggle(doc, ShowCommandId::EnableLight, 0), ViewRedraw::None);
    EXPECT_EQ(doc.settings.previewLight[0], 1);
    EXPECT_TRUE(showToggleChecked(doc, ShowCommandId::EnableLight, 0));
    doc.settings.showSurfaces[0] = 1;
    // This second call switches the light off again. With surfaces shown, that still needs a full
    // repaint.
    EXPECT_EQ(runShowToggle(doc, ShowCommandId::EnableLight, 0), ViewRedraw::Full);
    EXPECT_EQ(doc.settings.previewLight[0], 0);
}

TEST(ShowCommands, DialogIdsAndUnknownIdsAreNotToggles)
{
    CQuonDoc doc{DocumentMode::Batch};
    for (int id : {ShowCommandId::GridSetting, ShowCommandId::SetCurve, ShowCommandId::SetSurface, 12345}) {
        EXPECT_FALSE(isShowToggle(id));
        EXPECT_EQ(runShowToggle(doc, id, 0), ViewRedraw::None);
        EXPECT_FALSE(showToggleChecked(doc, id, 0));
    }
    // Window indices run from 0 to 3, so 4 is one past the end. Even a valid toggle id gives null
    // there, and callers have to check the pointer before using it.
    EXPECT_EQ(showToggleSwitch(doc, ShowCommandId::Vertex, 4), nullptr);
}

TEST(ShowCommands, PerformRedrawCallsTheMatchingWindowOperation)
{
    FakeViewportWindow w;
    performRedraw(w, ViewRedraw::Vertices);
    performRedraw(w, ViewRedraw::Curves);
    performRedraw(w, ViewRedraw::Grid);
    performRedraw(w, ViewRedraw::Axis);
    performRedraw(w, ViewRedraw::Full);
    performRedraw(w, ViewRedraw::None);
    // Each counter is read only after all six calls, so a value of 1 also shows that no other
    // redraw kind, nor None, reached that operation.
    EXPECT_EQ(w.vertexRedraws, 1);
    EXPECT_EQ(w.curveRedraws, 1);
    EXPECT_EQ(w.gridRedraws, 1);
    EXPECT_EQ(w.axisRedraws, 1);
    EXPECT_EQ(w.repaints, 1);
}

TEST(GridSettingValues, FilledFromTheWindowAndStoredIntoAllOrOne)
{
    // Window 2 gets its own spacing, count and Y lock, so values taken from another window would
    // show up below. Changing all windows is preselected whatever the document holds.
    CQuonDoc doc{DocumentMode::Batch};
    doc.settings.gridSpacing[2] = 0.5f;
    doc.settings.gridCount[2] = 7;
    doc.viewSwitches.gridLockY[2] = 1;
    GridSettingValues v = gridSettingFrom(doc, 2);
    EXPECT_EQ(v.spacing, 0.5f);
    EXPECT_EQ(v.count, 7);
    EXPECT_EQ(v.lockY, 1);
    EXPECT_EQ(v.changeAllWindows, 1);

    // Window C shows no grid at all: it takes the values but needs no repaint.
    doc.viewSwitches.showGrid[2] = 0;
    v.spacing = 2.0f;
    v.count = 20;
    v.lockX = 1;
    const std::vector<int> repaint = applyGridSetting(doc, 2, v);
    // The result lists the windows to repaint, not the windows written: 2 is left out because its
    // grid is hidden, yet the loop below finds the new values in all four.
    EXPECT_EQ(repaint, (std::vector<int>{0, 1, 3}));
    for (int w = 0; w < 4; ++w) {
        EXPECT_EQ(doc.settings.gridSpacing[w], 2.0f);
        EXPECT_EQ(doc.settings.gridCount[w], 20);
        EXPECT_EQ(doc.viewSwitches.gridLockX[w], 1);
    }

    v.changeAllWindows = 0;
    v.count = 3;
    // With changeAllWindows at 0 only the given window is written and returned, so window 0 keeps
    // the 20 from the previous call.
    EXPECT_EQ(applyGridSetting(doc, 1, v), std::vector<int>{1});
    EXPECT_EQ(doc.settings.gridCount[1], 3);
    EXPECT_EQ(doc.settings.gridCount[0], 20);
}

TEST(GridSettingValues, OutOfRangeValuesAreClamped)
{
    CQuonDoc doc{DocumentMode::Batch};
    GridSettingValues v;
    // Spacing starts below its range while count is above its own, and the second call swaps them,
    // so two calls reach both ends of both ranges.
    v.spacing = 0.0f;
    v.count = 5000;
    v.changeAllWindows = 0;
    applyGridSetting(doc, 0, v);
    EXPECT_EQ(doc.settings.gridSpacing[0], kGridSpacingMin);
    EXPECT_EQ(doc.settings.gridCount[0], kGridCountMax);
    v.spacing = 1000.0f;
    v.count = 0;
    applyGridSetting(doc, 0, v);
    EXPECT_EQ(doc.settings.gridSpacing[0], kGridSpacingMax);
    EXPECT_EQ(doc.settings.gridCount[0], kGridCountMin);
}

TEST(SubdivisionValues, StoredClampedAndRepaintOnlyWhenTheLayerShows)
{
    CQuonDoc doc{DocumentMode::Batch};
    EXPECT_EQ(smoothnessOf(doc, SmoothnessKind::Curve, 1), 4);
    // The return value says whether to repaint, not whether the value was accepted: 25 is stored
    // as 20 here.
    EXPECT_TRUE(applySmoothness(doc, SmoothnessKind::Curve, 1, 25));  // curves are shown
    EXPECT_EQ(doc.settings.curveSmoothness[1], 20);
    // The value is stored even when no repaint is needed: 0 is raised to 1 while the surfaces stay
    // hidden.
    EXPECT_FALSE(applySmoothness(doc, SmoothnessKind::Surface, 1, 0));  // surfaces are not
    EXPECT_EQ(doc.settings.surfaceSmoothness[1], 1);
    EXPECT_EQ(smoothnessOf(doc, SmoothnessKind::Surface, 1), 1);
    // Only window 1 was set, so window 0 still has the starting value of 4.
    EXPECT_EQ(doc.settings.surfaceSmoothness[0], 4);
}

}  // namespace
