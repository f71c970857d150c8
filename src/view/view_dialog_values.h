// The values of the "Grid Setting" and "Subdivision" dialogs, how they are
// filled from a window and stored back, with their ranges.
#pragma once

#include <vector>

class CQuonDoc;

constexpr float kGridSpacingMin = 0.001f;
constexpr float kGridSpacingMax = 100.0f;
constexpr int kGridCountMin = 1;
constexpr int kGridCountMax = 1000;
constexpr int kSmoothnessMin = 1;
constexpr int kSmoothnessMax = 20;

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
