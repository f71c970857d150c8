// ViewSwitches: the drawing switches of the editing windows that belong to
// the document rather than to the settings file. Each field is an array of
// four, indexed by window (0-3 = A-D), like the per-window settings fields.
#pragma once

#include "settings/app_settings.h"

struct ViewSwitches {
    int showAxis[kWindowCount] = {1, 1, 1, 1};
    // Automatic grid in the plane of a Top, Front or Right view.
    int showGrid[kWindowCount] = {1, 1, 1, 1};
    // Fixed grids, drawn when the automatic grid does not apply.
    int gridPlaneXY[kWindowCount] = {0, 0, 0, 0};
    int gridPlaneXZ[kWindowCount] = {0, 1, 0, 0};  // window B looks at the floor
    int gridPlaneYZ[kWindowCount] = {0, 0, 0, 0};
    // Snap translate drags to the grid.
    int gridLockX[kWindowCount] = {0, 0, 0, 0};
    int gridLockY[kWindowCount] = {0, 0, 0, 0};
    int gridLockZ[kWindowCount] = {0, 0, 0, 0};
    // The light editor repaints only windows with this flag; the light
    // glyphs are drawn regardless.
    int showLights[kWindowCount] = {1, 1, 1, 1};
};
