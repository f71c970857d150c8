/*
 * Computes, from plain sizes, where the tab dialog's panels go and how a panel divides into tree,
 * buttons and page area.
 */
#include "app/panels/panel_layout.h"

#include <algorithm>

namespace {
// A box never gets a negative size, however small its dialog.
PanelBox box(int x, int y, int width, int height)
{
    return {x, y, std::max(0, width), std::max(0, height)};
}
}  // namespace

PanelBox tabPanelBox(int width, int height, int tabHeaderHeight)
{
    const int top = tabHeaderHeight + 5;
    return box(3, top, width - 6, height - top - 5);
}

TreePanelLayout treePanelLayout(int width, int height)
{
    // For a height of 300, third is 100: the tree covers 5 to 75, the buttons 80 to 100, and the
    // page starts at 105.
    const int third = height / 3;
    TreePanelLayout layout;
    layout.tree = box(5, 5, width - 10, third - 30);
    const int buttonWidth = width / 4;
    for (int i = 0; i < 4; ++i)
        layout.buttons[size_t(i)] = box(i * buttonWidth, third - 20, buttonWidth, 20);
    const int pageTop = third + 5;
    const int pageHeight = height - pageTop;
    layout.page = box(0, pageTop, width - kScrollIndicatorWidth - 1, pageHeight);
    layout.indicator = box(width - kScrollIndicatorWidth, pageTop, kScrollIndicatorWidth, pageHeight);
    return layout;
}
