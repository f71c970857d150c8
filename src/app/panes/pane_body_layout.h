// Geometry inside one pane: the header strip over the editing window (the
// window letterboxed to the render frame's ratio when its camera asks for
// it), and the buttons of the header strip. Plain arithmetic, no windows.
#pragma once

#include "app/panes/pane_grid_layout.h"

constexpr int paneHeaderHeight = 15;
// The render frame ratio when there is no document to ask.
constexpr float defaultFrameAspect = 1.333f;

struct PaneBodyRects {
    PaneRect header;
    PaneRect window;
};

// A body width x height; fixedAspect letterboxes the window to ratio.
PaneBodyRects paneBodyRects(int width, int height, bool fixedAspect, float ratio);

struct PaneHeaderRects {
    PaneRect letter;
    PaneRect view;   // "View↓"
    PaneRect show;   // "Show↓"
    PaneRect light;  // "Light↓"
    PaneRect tall;
    PaneRect wide;
    PaneRect full;
};

PaneHeaderRects paneHeaderRects(int width, int height);

// Icon outlines of a layout button width x height, as (left, top, right,
// bottom) with right and bottom exclusive.
struct IconBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const IconBox& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};
enum LayoutIcon { IconTall = 0, IconWide = 1, IconFull = 2 };
struct LayoutIconBoxes {
    IconBox front;
    IconBox back;  // IconFull only: drawn where front does not cover it
    bool hasBack = false;
};
LayoutIconBoxes layoutIconBoxes(LayoutIcon icon, int width, int height);
