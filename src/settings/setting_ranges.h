// The ranges that the settings pages and dialogs keep each setting in, in
// one place: the pages clamp typed values with them, and reading quon.ini
// brings out-of-range values back with the same numbers.
#pragma once

struct IntRange {
    int min;
    int max;
    constexpr int clamp(int v) const { return v < min ? min : (v > max ? max : v); }
    constexpr bool contains(int v) const { return v >= min && v <= max; }
};

struct FloatRange {
    float min;
    float max;
    int decimals;  // what the edit shows
    // NaN is not a value a page can hold: it becomes the minimum.
    constexpr float clamp(float v) const { return !(v >= min) ? min : (v > max ? max : v); }
    constexpr bool contains(float v) const { return v >= min && v <= max; }
};

namespace settingRanges {
// Every colour, red, green and blue alike
inline constexpr IntRange colourComponent{0, 255};
// Etc. Setting page
inline constexpr FloatRange cameraRotationSpeed{0.0f, 10.0f, 3};
inline constexpr FloatRange vertexSize{1.0f, 10.0f, 3};
inline constexpr IntRange latheSegments{3, 100};
inline constexpr IntRange vertexSelectOption{0, 2};  // Select All, Unselect All, Inverse
// MegaPov Setting page
inline constexpr FloatRange megaPovVersion{0.3f, 0.4f, 1};
// Subdivision and Grid Setting dialogs of the editing windows
inline constexpr IntRange curveSmoothness{1, 20};
inline constexpr IntRange surfaceSmoothness{1, 20};
inline constexpr IntRange gridCount{1, 1000};
inline constexpr FloatRange gridSpacing{0.001f, 100.0f, 3};
}  // namespace settingRanges
