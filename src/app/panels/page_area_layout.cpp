/*
 * Computes the rectangles of a panel split at a third of its height, with negative sizes raised to
 * zero.
 */
#include "app/panels/page_area_layout.h"

#include <algorithm>

namespace {
PanelBox box(int x, int y, int width, int height)
{
    return {x, y, std::max(0, width), std::max(0, height)};
}
}  // namespace

PageAreaLayout pageAreaLayout(int width, int height)
{
    // Integer division: a height of 400 gives a = 133, so the frame starts at 138 and is 257 high.
    const int a = height / 3;
    PageAreaLayout layout;
    layout.frame = box(5, a + 5, width - 10, height - a - 10);
    layout.page = box(6, a + 6, width - 14, height - a - 13);
    layout.indicator = box(width - 8, a + 6, kScrollIndicatorWidth, height - a - 12);
    return layout;
}

PanelBox settingsTreeBox(int width, int height)
{
    return box(5, 5, width - 10, height / 3 - 10);
}
