// Readable failure output for pane rectangles.
#pragma once

#include "app/panes/pane_grid_layout.h"

#include <ostream>

inline void PrintTo(const PaneRect& r, std::ostream* os)
{
    *os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
