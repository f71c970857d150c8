/*
 * Drives the pane grid's model directly, without widgets or a display. Button presses change a
 * state and a shown flag per pane, and the tests compare both together, because a covered pane can
 * keep a state that is not visible. Pane rectangles are then computed from those states, the
 * divider fractions and a grid size passed in with the call. Divider tests follow the order
 * beginDrag, dragTo, endDrag, since panes are blanked between the first move and the end.
 */
#include "app/panes/pane_grid_model.h"

#include "pane_test_print.h"

#include <gtest/gtest.h>

namespace {

// Pane indices in reading order: A and B form the top row, C and D the bottom row.
enum { A, B, C, D };

void expectPanes(const PaneGridModel& m, PaneStates states, std::array<int, 4> shown)
{
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.states[size_t(i)], states[size_t(i)]) << "state of pane " << char('A' + i);
        EXPECT_EQ(m.shown[size_t(i)], shown[size_t(i)]) << "shown flag of pane " << char('A' + i);
    }
}

}  // namespace

TEST(PaneStates, TallAndBackAgain)
{
    PaneGridModel m;
    // Pressed on a bottom pane, tall grows upwards and hides A.
    m.tallButton(C);
    expectPanes(m, {PaneQuarter, PaneQuarter, PaneTall, PaneQuarter}, {0, 1, 1, 1});
    m.tallButton(C);
    expectPanes(m, {PaneQuarter, PaneQuarter, PaneQuarter, PaneQuarter}, {1, 1, 1, 1});
}

TEST(PaneStates, TallOnAThenWideOnBGivesTheTopRowToB)
{
    PaneGridModel m;
    m.tallButton(A);
    // A was tall and had hidden C. Giving the top row to B covers A, so A falls back to a quarter
    // and C is uncovered.
    m.wideButton(B);
    expectPanes(m, {PaneQuarter, PaneWide, PaneQuarter, PaneQuarter}, {0, 1, 1, 1});
    EXPECT_EQ(m.paneRect(B, 800, 600), (PaneRect{0, 0, 800, 299}));
}

TEST(PaneStates, TallOverAPaneWhoseRowPartnerIsWide)
{
    // D wide covers C; tall on A then covers C as well, and D goes back to its quarter.
    PaneGridModel m;
    m.wideButton(D);
    m.tallButton(A);
    expectPanes(m, {PaneTall, PaneQuarter, PaneQuarter, PaneQuarter}, {1, 1, 0, 1});
}

TEST(PaneStates, WideOverAWidePaneLeavesTheOtherRowAlone)
{
    PaneGridModel m;
    m.wideButton(A);
    m.wideButton(C);
    expectPanes(m, {PaneWide, PaneQuarter, PaneWide, PaneQuarter}, {1, 0, 1, 0});
    // Releasing A brings back B only; C keeps its row and D stays hidden.
    m.wideButton(A);
    expectPanes(m, {PaneQuarter, PaneQuarter, PaneWide, PaneQuarter}, {1, 1, 1, 0});
}

TEST(PaneStates, FullTwiceIsBackToFourQuarters)
{
    PaneGridModel m;
    m.fullButton(B);
    expectPanes(m, {PaneQuarter, PaneFull, PaneQuarter, PaneQuarter}, {0, 1, 0, 0});
    m.fullButton(B);
    expectPanes(m, {PaneQuarter, PaneQuarter, PaneQuarter, PaneQuarter}, {1, 1, 1, 1});
}

TEST(PaneStates, FullKeepsTheHiddenStatesUntilTallResetsThem)
{
    PaneGridModel m;
    m.tallButton(B);
    m.fullButton(A);
    // Pane B remembers that it was tall while A is full. The next press of tall on A starts again
    // from quarters, so B's old state is gone and only C ends up covered.
    expectPanes(m, {PaneFull, PaneTall, PaneQuarter, PaneQuarter}, {1, 0, 0, 0});
    m.tallButton(A);
    expectPanes(m, {PaneTall, PaneQuarter, PaneQuarter, PaneQuarter}, {1, 1, 0, 1});
    EXPECT_EQ(m.paneRect(A, 800, 600), (PaneRect{0, 0, 399, 600}));
    EXPECT_EQ(m.paneRect(B, 800, 600), (PaneRect{401, 0, 399, 299}));
    EXPECT_EQ(m.paneRect(D, 800, 600), (PaneRect{401, 301, 399, 299}));
}

TEST(PaneStates, WideFromTallOrFullStartsFromFourQuarters)
{
    PaneGridModel m;
    m.tallButton(D);
    // Were tall not cleared first, B would remain hidden; instead B returns and C is the one
    // covered.
    m.wideButton(D);
    expectPanes(m, {PaneQuarter, PaneQuarter, PaneQuarter, PaneWide}, {1, 1, 0, 1});
    m.fullButton(D);
    m.tallButton(D);
    expectPanes(m, {PaneQuarter, PaneQuarter, PaneQuarter, PaneTall}, {1, 0, 1, 1});
}

TEST(DividerDrag, StopsAtTwentyAndEightyPercent)
{
    PaneGridModel m;
    ASSERT_TRUE(m.beginDrag(399, 299, 800, 600));
    EXPECT_EQ(m.dragAxis, DragBoth);
    EXPECT_TRUE(m.paneVisible(A));  // the press alone blanks nothing
    // Points outside the grid are accepted: -50 / 800 is raised to 0.2 and 700 / 600 lowered to
    // 0.8.
    m.dragTo(-50, 700, 800, 600);
    EXPECT_FALSE(m.paneVisible(A));  // panes hide from the first move to the end
    EXPECT_FLOAT_EQ(m.fx, 0.2f);
    EXPECT_FLOAT_EQ(m.fy, 0.8f);
    // Fractions come from the pointer's position, not from steps added to the limited value: 600 /
    // 800 = 0.75 and 150 / 600 = 0.25.
    m.dragTo(600, 150, 800, 600);
    EXPECT_FLOAT_EQ(m.fx, 0.75f);
    EXPECT_FLOAT_EQ(m.fy, 0.25f);
    m.endDrag();
    EXPECT_TRUE(m.paneVisible(A));
}

TEST(DividerDrag, OneAxisMovesOneDivider)
{
    PaneGridModel m;
    ASSERT_TRUE(m.beginDrag(100, 300, 800, 600));
    EXPECT_EQ(m.dragAxis, DragHorizontal);
    // x = 700 has no effect on a horizontal drag; only 200 / 600 counts.
    m.dragTo(700, 200, 800, 600);
    EXPECT_FLOAT_EQ(m.fx, 0.5f);
    EXPECT_FLOAT_EQ(m.fy, 200.0f / 600.0f);
    m.endDrag();
    // The crossing has moved up to y = 200, so y = 500 is clear of it and the press takes the
    // vertical divider alone: 500 / 800 = 0.625.
    ASSERT_TRUE(m.beginDrag(400, 500, 800, 600));
    EXPECT_EQ(m.dragAxis, DragVertical);
    m.dragTo(500, 20, 800, 600);
    EXPECT_FLOAT_EQ(m.fx, 0.625f);
    EXPECT_FLOAT_EQ(m.fy, 200.0f / 600.0f);
}

TEST(DividerDrag, TwoTallPanesMoveOnlyTheVerticalDividerFromTheCrossing)
{
    PaneGridModel m;
    m.tallButton(A);
    m.tallButton(B);
    // With two tall panes there is no horizontal divider to grab, so the usual crossing point
    // gives one axis: 480 / 800 = 0.6.
    ASSERT_TRUE(m.beginDrag(399, 299, 800, 600));
    EXPECT_EQ(m.dragAxis, DragVertical);
    m.dragTo(480, 500, 800, 600);
    EXPECT_FLOAT_EQ(m.fx, 0.6f);
    EXPECT_FLOAT_EQ(m.fy, 0.5f);
}

TEST(DividerDrag, PressOffTheDividersDragsNothingAndHiddenPanesStayHidden)
{
    PaneGridModel m;
    EXPECT_FALSE(m.beginDrag(100, 100, 800, 600));  // inside pane A's place
    m.showPane(D, false);
    EXPECT_FALSE(m.beginDrag(600, 450, 800, 600));  // where D would be
    EXPECT_EQ(m.dragging, 0);
    ASSERT_TRUE(m.beginDrag(400, 100, 800, 600));
    // Ending a drag shows the panes again, but not one that had been hidden through showPane().
    m.endDrag();
    EXPECT_FALSE(m.paneVisible(D));
}

TEST(DividerDrag, ResetPutsBothDividersInTheMiddle)
{
    PaneGridModel m;
    m.beginDrag(399, 299, 800, 600);
    m.dragTo(200, 450, 800, 600);
    m.endDrag();
    m.resetDividers();
    EXPECT_FLOAT_EQ(m.fx, 0.5f);
    EXPECT_FLOAT_EQ(m.fy, 0.5f);
}
