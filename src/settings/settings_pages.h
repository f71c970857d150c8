// The settings panel as data: its tree, its pages, and the rules of the
// pages that need no window (which colour redraws what, the mouse radio
// groups, storing typed values in their ranges).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/translatable_text.h"
#include "settings/app_settings.h"
#include "settings/setting_ranges.h"

// --- the tree: two roots (sorted) with their children in this order
struct SettingsTreeRoot {
    const char* text;
    std::vector<const char*> children;
};
const std::vector<SettingsTreeRoot>& settingsTree();

// --- the pages, in the order they are created
enum class SettingsPageKind { Color, Mouse, Etc, Path, MegaPov };
struct SettingsPageEntry {
    SettingsPageKind page;
    const char* caption;  // also the text of the tree item that shows the page
    int dialogId;
};
const std::array<SettingsPageEntry, 5>& settingsPageEntries();
// The page whose caption is the tree item's text; null for the roots and
// the "Scene Setting" children.
const SettingsPageEntry* pageForTreeItem(const std::string& itemText);

// --- Color page
// What a colour is drawn on, and so what a change must redraw.
enum class ColourUse {
    Background,  // all four editing windows in full
    Curves,      // the curves of each window that shows curves
    Points,      // the points of each window that shows points
    Grid,        // the grid of all four windows
};
struct ColourSettingRule {
    const char* label;
    int controlId;
    uint32_t AppSettings::*field;
    ColourUse use;
};
const std::array<ColourSettingRule, 7>& colourSettingRules();
// Stores the colour (low 24 bits) and tells what to redraw.
ColourUse storeColourSetting(AppSettings& settings, const ColourSettingRule& rule, uint32_t colour);

// --- Mouse page: three groups of twelve radios, radio index = mode + 1
enum class MouseButtonGroup { Right, Middle, Both };
struct MouseGroupRule {
    MouseButtonGroup group;
    const char* caption;
    int AppSettings::*mode;
};
const std::array<MouseGroupRule, 3>& mouseGroupRules();
inline constexpr int kMouseRadioCount = 12;
// "Only Popup Menu", "Rotate1", ... "look_atZ".
const std::array<const char*, kMouseRadioCount>& mouseRadioTexts();
inline constexpr int mouseModeOfRadio(int index)
{
    return index - 1;
}
// The radio that shows a mode, or -1 when no radio of the page does
// (a patch tool given to a button by hand in quon.ini, say).
int mouseRadioOfMode(int mode);
// "Only Popup Menu" (index 0) belongs to the right button only.
bool canChooseMouseRadio(MouseButtonGroup group, int index);

// --- Etc. and MegaPov pages: a typed value stored in its range, rounded to
// the decimals the edit shows. Each returns the value stored.
float storeCameraRotationSpeed(AppSettings& settings, float typed);
float storeVertexSize(AppSettings& settings, float typed);
int storeLatheSegments(AppSettings& settings, int typed);
float storeMegaPovVersion(AppSettings& settings, float typed);
inline constexpr std::array<const char*, 3> kVertexSelectTexts = {
    QUON_TEXT("Panel", "Select All"), QUON_TEXT("Panel", "Unselect All"), QUON_TEXT("Panel", "Inverse")};
int storeVertexSelectOption(AppSettings& settings, int index);

// A value shown in an edit of `range`: clamped and rounded to its decimals.
float roundedToRange(const FloatRange& range, float v);
