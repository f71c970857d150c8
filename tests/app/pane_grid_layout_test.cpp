/*
 * Checks the arithmetic that places panes, dividers, headers and icons, with plain numbers and no
 * widgets. A window size and two fractions give the split pixels, from which the pane rectangles,
 * the drag zones and the divider segments follow; zones and segments also depend on the states of
 * the four panes. The body and header tests take one pane's own size instead and place the parts
 * inside it. The tests share just one constant, so their order does not matter.
 */
#include "app/panes/pane_body_layout.h"
#include "app/panes/pane_grid_layout.h"

#include "pane_test_print.h"

#include <gtest/gtest.h>

namespace {

constexpr PaneStates allQuarter{PaneQuarter, PaneQuarter, PaneQuarter, PaneQuarter};

}  // namespace

TEST(PaneLayoutTable, EveryStateOfEveryPane)
{
    // W 801, H 601, fx 0.3, fy 0.6: a = 240, c = 360.
    const int W = 801, H = 601;
    struct Case {
        PaneState state;
        PaneRect panes[4];
    };
    // A pane before a split is one pixel short of it and the next starts one pixel past: 240 - 1 =
    // 239 wide, then x = 241 with 801 - 241 = 560 left. Tall rectangles are the same for both
    // panes of a column, and wide ones for both panes of a row.
    const Case cases[] = {
        {PaneQuarter, {{0, 0, 239, 359}, {241, 0, 560, 359}, {0, 361, 239, 240}, {241, 361, 560, 240}}},
        {PaneTall, {{0, 0, 239, 601}, {241, 0, 560, 601}, {0, 0, 239, 601}, {241, 0, 560, 601}}},
        {PaneWide, {{0, 0, 801, 359}, {0, 0, 801, 359}, {0, 361, 801, 240}, {0, 361, 801, 240}}},
        {PaneFull, {{0, 0, 801, 601}, {0, 0, 801, 601}, {0, 0, 801, 601}, {0, 0, 801, 601}}},
    };
    EXPECT_EQ(dividerAt(W, H, 0.3f, 0.6f).a, 240);
    EXPECT_EQ(dividerAt(W, H, 0.3f, 0.6f).c, 360);
    for (const Case& c : cases)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(paneRect(i, c.state, W, H, 0.3f, 0.6f), c.panes[i]) << "state " << c.state << " pane " << i;
}

TEST(PaneLayoutTable, DividerPositionIsTruncated)
{
    // 333 * 0.5 = 166.5 -> 166.
    EXPECT_EQ(paneRect(1, PaneQuarter, 333, 100, 0.5f, 0.5f), (PaneRect{167, 0, 166, 49}));
}

TEST(DividerZones, CrossingThenHorizontalThenVerticalStrip)
{
    // 800 x 600 split at 400, 300.
    struct Case {
        int x, y;
        DragAxis axis;
    };
    // The strips are two pixels thick, x 399 to 400 and y 299 to 300, but the crossing reaches a
    // little further, so (398, 298) still takes both. The crossing must be tested first: (400,
    // 301) would otherwise count as vertical. x = 800 is already outside the window.
    const Case cases[] = {
        {398, 298, DragBoth}, {400, 301, DragBoth},     {401, 300, DragHorizontal}, {397, 300, DragHorizontal},
        {398, 302, DragNone}, {399, 302, DragVertical}, {399, 100, DragVertical},   {400, 599, DragVertical},
        {401, 100, DragNone}, {0, 299, DragHorizontal}, {799, 300, DragHorizontal}, {100, 301, DragNone},
        {100, 298, DragNone}, {398, 297, DragNone},     {800, 300, DragNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dividerZoneAt(c.x, c.y, 800, 600, 0.5f, 0.5f, allQuarter), c.axis) << c.x << ", " << c.y;
}

TEST(DividerZones, TwoTallPanesLeaveOnlyTheVerticalStrip)
{
    // When both panes of the top row are tall, nothing is left for the horizontal divider to
    // separate, so even the crossing gives only the other axis. Two wide panes in one column do
    // the same to the vertical divider.
    const PaneStates tallTop{PaneTall, PaneTall, PaneQuarter, PaneQuarter};
    EXPECT_EQ(dividerZoneAt(399, 299, 800, 600, 0.5f, 0.5f, tallTop), DragVertical);  // at the crossing
    EXPECT_EQ(dividerZoneAt(100, 300, 800, 600, 0.5f, 0.5f, tallTop), DragNone);
    const PaneStates wideLeft{PaneWide, PaneQuarter, PaneWide, PaneQuarter};
    EXPECT_EQ(dividerZoneAt(399, 299, 800, 600, 0.5f, 0.5f, wideLeft), DragHorizontal);
    EXPECT_EQ(dividerZoneAt(400, 100, 800, 600, 0.5f, 0.5f, wideLeft), DragNone);
    // One tall pane alone changes nothing.
    const PaneStates oneTall{PaneTall, PaneQuarter, PaneQuarter, PaneQuarter};
    EXPECT_EQ(dividerZoneAt(399, 299, 800, 600, 0.5f, 0.5f, oneTall), DragBoth);
}

TEST(DividerZones, FractionsStayBetween20And80Percent)
{
    EXPECT_FLOAT_EQ(clampDividerFraction(-0.5f), 0.2f);
    EXPECT_FLOAT_EQ(clampDividerFraction(0.1f), 0.2f);
    EXPECT_FLOAT_EQ(clampDividerFraction(0.55f), 0.55f);
    EXPECT_FLOAT_EQ(clampDividerFraction(1.2f), 0.8f);
}

TEST(DividerSegments, OnlyTheDividersBetweenVisiblePanes)
{
    const auto segs = dividerSegments(800, 600, 0.5f, 0.5f, allQuarter);
    ASSERT_EQ(segs.size(), 4u);
    // The segments overlap at the crossing: the upper one covers rows 0 to 300 and the lower one
    // rows 299 to 599.
    EXPECT_EQ(segs[0], (PaneRect{399, 0, 2, 301}));    // upper vertical
    EXPECT_EQ(segs[1], (PaneRect{399, 299, 2, 301}));  // lower vertical
    EXPECT_EQ(segs[2], (PaneRect{0, 299, 401, 2}));    // left horizontal
    EXPECT_EQ(segs[3], (PaneRect{399, 299, 401, 2}));  // right horizontal

    const PaneStates aTall{PaneTall, PaneQuarter, PaneQuarter, PaneQuarter};
    const auto tall = dividerSegments(800, 600, 0.5f, 0.5f, aTall);
    ASSERT_EQ(tall.size(), 3u);
    EXPECT_EQ(tall[2], (PaneRect{399, 299, 401, 2}));  // only the right half of the horizontal one

    const PaneStates bWide{PaneQuarter, PaneWide, PaneQuarter, PaneQuarter};
    EXPECT_EQ(dividerSegments(800, 600, 0.5f, 0.5f, bWide).size(), 3u);
    // One full pane is enough to empty the list, even though B is still marked tall.
    const PaneStates dFull{PaneQuarter, PaneTall, PaneQuarter, PaneFull};
    EXPECT_TRUE(dividerSegments(800, 600, 0.5f, 0.5f, dFull).empty());
}

TEST(PaneBody, WindowBLetterboxedToTheRenderFrame)
{
    // Below the header 400 x 400 is left. 400 / 1.333 gives a height of 300, and half of the spare
    // 100 puts the top at 15 + 50 = 65. In the second case the height is the limit: 300 * 1.333 is
    // cut to 399, and (700 - 399) / 2 to 150.
    const PaneBodyRects tallBody = paneBodyRects(400, 415, true, 1.333f);
    EXPECT_EQ(tallBody.header, (PaneRect{0, 0, 400, 15}));
    EXPECT_EQ(tallBody.window, (PaneRect{0, 65, 400, 300}));
    EXPECT_EQ(paneBodyRects(700, 315, true, 1.333f).window, (PaneRect{150, 15, 399, 300}));
    // Exactly the ratio: the width rule, no margins.
    EXPECT_EQ(paneBodyRects(400, 315, true, 400.0f / 300.0f).window, (PaneRect{0, 15, 400, 300}));
}

TEST(PaneBody, FreeWindowTakesEverythingBelowTheHeader)
{
    EXPECT_EQ(paneBodyRects(400, 415, false, 1.333f).window, (PaneRect{0, 15, 400, 400}));
    // A body no taller than its header has no room to letterbox in.
    EXPECT_EQ(paneBodyRects(400, 15, true, 1.333f).window, (PaneRect{0, 15, 400, 0}));
    // A ratio of zero cannot give a height, so the window is treated as free: 200 - 15 = 185.
    EXPECT_EQ(paneBodyRects(400, 200, true, 0.0f).window, (PaneRect{0, 15, 400, 185}));
}

TEST(PaneHeader, ButtonsAlongTheStrip)
{
    const PaneHeaderRects r = paneHeaderRects(400, 15);
    // m = (400 - 60 - 10) / 3 - 5 = 105.
    EXPECT_EQ(r.letter, (PaneRect{1, 1, 13, 13}));
    // Each text button starts 105 + 5 = 110 after the one before; the three icon buttons fill the
    // last 45 pixels.
    EXPECT_EQ(r.view, (PaneRect{20, 0, 105, 15}));
    EXPECT_EQ(r.show, (PaneRect{130, 0, 105, 15}));
    EXPECT_EQ(r.light, (PaneRect{240, 0, 105, 15}));
    EXPECT_EQ(r.tall, (PaneRect{355, 0, 15, 15}));
    EXPECT_EQ(r.wide, (PaneRect{370, 0, 15, 15}));
    EXPECT_EQ(r.full, (PaneRect{385, 0, 15, 15}));
}

TEST(PaneHeader, LayoutIconsUseIntegerDivision)
{
    EXPECT_EQ(layoutIconBoxes(IconTall, 15, 15).front, (IconBox{5, 2, 10, 13}));
    EXPECT_EQ(layoutIconBoxes(IconWide, 15, 15).front, (IconBox{2, 5, 13, 10}));
    const LayoutIconBoxes full = layoutIconBoxes(IconFull, 15, 15);
    EXPECT_TRUE(full.hasBack);
    EXPECT_EQ(full.front, (IconBox{2, 7, 11, 13}));
    EXPECT_EQ(full.back, (IconBox{3, 2, 13, 11}));
}
