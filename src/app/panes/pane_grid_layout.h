// Geometry of the four-pane grid: where each pane goes for its state and
// the divider fractions, which divider a press grabs, and the divider bars
// to paint. Plain arithmetic, no windows.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

enum PaneState { PaneQuarter = 0, PaneTall = 1, PaneWide = 2, PaneFull = 3 };

// Panes A, B, C, D are 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
using PaneStates = std::array<PaneState, 4>;

inline int columnPartner(int pane)
{
    return pane ^ 2;
}  // A-C, B-D
inline int rowPartner(int pane)
{
    return pane ^ 1;
}  // A-B, C-D

struct PaneRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool operator==(const PaneRect& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

// The divider positions: a = W fx and c = H fy, truncated.
struct DividerAt {
    int a = 0;
    int c = 0;
};
DividerAt dividerAt(int width, int height, float fx, float fy);

PaneRect paneRect(int pane, PaneState state, int width, int height, float fx, float fy);

// What a press in the grid drags.
enum DragAxis { DragNone = -1, DragBoth = 0, DragHorizontal = 1, DragVertical = 2 };
// DragHorizontal moves the horizontal divider (fy), DragVertical the vertical one (fx).
DragAxis dividerZoneAt(int x, int y, int width, int height, float fx, float fy, const PaneStates& states);

// Divider fractions stay within 20 % .. 80 % of the grid.
float clampDividerFraction(float f);

// The dark divider bars to paint (none while a pane fills the grid).
std::vector<PaneRect> dividerSegments(int width, int height, float fx, float fy, const PaneStates& states);
