// The layout arithmetic of the tab dialog and of the panels with a tree, a
// row of four buttons and a page area below them. Plain numbers, no widgets.
#pragma once

#include <array>

struct PanelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PanelBox& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

// Where each panel of a w x h tab dialog goes: 3 pixels in from the sides,
// 5 from the bottom, and from t = the first tab's header height + 5 down.
PanelBox tabPanelBox(int width, int height, int tabHeaderHeight);

// The object, light and material panels: the tree in the top third, the
// four buttons under it, the page area (with its scroll indicator at the
// right edge) below.
struct TreePanelLayout {
    PanelBox tree;
    std::array<PanelBox, 4> buttons;  // left to right
    PanelBox page;
    PanelBox indicator;
};

constexpr int kScrollIndicatorWidth = 2;

TreePanelLayout treePanelLayout(int width, int height);
