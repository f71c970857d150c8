// The values of the "Grid Setting" and "Subdivision" dialogs, how they are
// filled from a window and stored back, with their ranges.
#pragma once

#include <vector>

#include "settings/setting_ranges.h"

class CQuonDoc;

constexpr float kGridSpacingMin = settingRanges::gridSpacing.min;
constexpr float kGridSpacingMax = settingRanges::gridSpacing.max;
constexpr int kGridCountMin = settingRanges::gridCount.min;
constexpr int kGridCountMax = settingRanges::gridCount.max;
constexpr int kSmoothnessMin = settingRanges::curveSmoothness.min;
constexpr int kSmoothnessMax = settingRanges::curveSmoothness.max;

struct GridSettingValues {
    float spacing = 1.0f;  // "Size"
    int count = 10;        // "Num"
    int lockX = 0;
    int lockY = 0;
    int lockZ = 0;
    int changeAllWindows = 1;
};

GridSettingValues gridSettingFrom(const CQuonDoc& doc, int window);
// Stores the (clamped) values into `window`, and into the other three when
// changeAllWindows is set. Returns the windows that must be repainted: those
// that received values and show any grid.
std::vector<int> applyGridSetting(CQuonDoc& doc, int window, const GridSettingValues& values);

enum class SmoothnessKind { Curve, Surface };
int smoothnessOf(const CQuonDoc& doc, SmoothnessKind kind, int window);
// Stores the clamped value; true when the window must be repainted (its
// curves, respectively surfaces, are shown).
bool applySmoothness(CQuonDoc& doc, SmoothnessKind kind, int window, int value);
