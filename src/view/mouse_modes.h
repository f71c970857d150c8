// Mouse modes as the user sees them: their names, and the texts and layout
// of the mouse status bar.
#pragma once

#include <string>

#include "settings/mouse_mode.h"

struct AppSettings;

// The name shown in the mouse status bar; empty for a value without a name.
const char* mouseModeName(int mode);

// The three texts of the mouse status bar, left to right.
struct MouseStatusTexts {
    std::string left;    // " L : " + name of leftMode
    std::string middle;  // " M : " + name of middleMode
    std::string right;   // " R : " + name of rightMode
};
MouseStatusTexts mouseStatusTexts(const AppSettings& settings);

// Geometry of the three status edits in a bar of width x height pixels.
struct StatusEditRect {
    int x, y, width, height;
};
struct MouseStatusLayout {
    StatusEditRect left, middle, right;
};
MouseStatusLayout mouseStatusLayout(int barWidth, int barHeight);
