/*
 * Computes where panes, press zones and divider bars lie from the grid size, two fractions and the
 * pane states, keeping nothing between calls. All three build on the a and c of dividerAt, so they
 * move together. Left panes stop before a - 1 and right ones start at a + 1, and the bar fills the
 * two pixels between; rows do the same around c.
 */
#include "app/panes/pane_grid_layout.h"

#include <algorithm>

namespace {

int countState(const PaneStates& states, PaneState s)
{
    return int(std::count(states.begin(), states.end(), s));
}

bool inRange(int v, int from, int to)
{
    return v >= from && v < to;  // left and top inclusive, right and bottom exclusive
}

PaneRect fromCorners(int left, int top, int right, int bottom)
{
    return {left, top, right - left, bottom - top};
}

}  // namespace

DividerAt dividerAt(int width, int height, float fx, float fy)
{
    return {int(float(width) * fx), int(float(height) * fy)};
}

PaneRect paneRect(int pane, PaneState state, int W, int H, float fx, float fy)
{
    // At 400 by 300 with both fractions 0.5, a = 200 and c = 150: quarter A is {0, 0, 199, 149},
    // quarter D {201, 151, 199, 149} and tall B {201, 0, 199, 300}.
    const auto [a, c] = dividerAt(W, H, fx, fy);
    const bool right = pane == 1 || pane == 3;
    const bool bottom = pane == 2 || pane == 3;
    const int colX = right ? a + 1 : 0;
    const int colW = right ? W - a - 1 : a - 1;
    const int rowY = bottom ? c + 1 : 0;
    const int rowH = bottom ? H - c - 1 : c - 1;
    switch (state) {
    case PaneQuarter: return {colX, rowY, colW, rowH};
    case PaneTall: return {colX, 0, colW, H};
    case PaneWide: return {0, rowY, W, rowH};
    case PaneFull: return {0, 0, W, H};
    }
    return {};
}

DragAxis dividerZoneAt(int x, int y, int W, int H, float fx, float fy, const PaneStates& states)
{
    const auto [a, c] = dividerAt(W, H, fx, fy);
    const bool inside = inRange(x, 0, W) && inRange(y, 0, H);
    const bool crossing = inRange(x, a - 2, a + 1) && inRange(y, c - 2, c + 2);
    const bool horizontalStrip = inside && inRange(y, c - 1, c + 1);
    const bool verticalStrip = inside && inRange(x, a - 1, a + 1);
    // Two tall panes leave no horizontal divider, and two wide ones no vertical, so these cases
    // are settled before the crossing can offer both.
    if (countState(states, PaneTall) >= 2)
        return verticalStrip ? DragVertical : DragNone;
    if (countState(states, PaneWide) >= 2)
        return horizontalStrip ? DragHorizontal : DragNone;
    // The crossing overlaps both strips; tested after them, (200, 150) in the 400 by 300 grid
    // would grab the horizontal divider alone.
    if (crossing)
        return DragBoth;
    if (horizontalStrip)
        return DragHorizontal;
    if (verticalStrip)
        return DragVertical;
    return DragNone;
}

float clampDividerFraction(float f)
{
    return std::clamp(f, 0.2f, 0.8f);
}

std::vector<PaneRect> dividerSegments(int W, int H, float fx, float fy, const PaneStates& s)
{
    std::vector<PaneRect> segments;
    if (countState(s, PaneFull) > 0)
        return segments;
    const auto [a, c] = dividerAt(W, H, fx, fy);
    // Each bar is one arm that includes the crossing, so the centre stays filled when an arm is
    // dropped. With a = 200 and c = 150, a tall A drops only the left arm, {0, 149, 201, 2}.
    if (s[0] != PaneWide && s[1] != PaneWide)
        segments.push_back(fromCorners(a - 1, 0, a + 1, c + 1));
    if (s[2] != PaneWide && s[3] != PaneWide)
        segments.push_back(fromCorners(a - 1, c - 1, a + 1, H));
    if (s[0] != PaneTall && s[2] != PaneTall)
        segments.push_back(fromCorners(0, c - 1, a + 1, c + 1));
    if (s[1] != PaneTall && s[3] != PaneTall)
        segments.push_back(fromCorners(a - 1, c - 1, W, c + 1));
    return segments;
}
