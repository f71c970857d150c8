/*
 * Holds the settings panel's tables and the rules for storing what its pages return. Tree items
 * and pages are tied together by their text, while colour and mouse rows point at AppSettings
 * fields through member pointers, so one piece of code can serve each row. Typed numbers pass
 * through the ranges in setting_ranges.h before they are stored. The tables are built on first use
 * and live until the program ends, so references and pointers to them stay valid.
 */
#include "settings/settings_pages.h"

#include <cmath>

const std::vector<SettingsTreeRoot>& settingsTree()
{
    static const std::vector<SettingsTreeRoot> tree = {
        {"Configuration", {"Color Setting", "Path Setting", "Mouse Setting", "MegaPov Setting", "Etc. Setting"}},
        {"Scene Setting", {"background", "include", "camera"}},
    };
    return tree;
}

const std::array<SettingsPageEntry, 5>& settingsPageEntries()
{
    static const std::array<SettingsPageEntry, 5> pages = {{
        {SettingsPageKind::Color, "Color Setting", 185},
        {SettingsPageKind::Mouse, "Mouse Setting", 155},
        {SettingsPageKind::Etc, "Etc. Setting", 186},
        {SettingsPageKind::Path, "Path Setting", 188},
        {SettingsPageKind::MegaPov, "MegaPov Setting", 189},
    }};
    return pages;
}

const SettingsPageEntry* pageForTreeItem(const std::string& itemText)
{
    for (const SettingsPageEntry& p : settingsPageEntries())
        if (itemText == p.caption)
            return &p;
    return nullptr;
}

const std::array<ColourSettingRule, 7>& colourSettingRules()
{
    static const std::array<ColourSettingRule, 7> colours = {{
        {"background", 1091, &AppSettings::bg_color, ColourUse::Background},
        {"select object", 1094, &AppSettings::select_obj_color, ColourUse::Curves},
        {"unselect object", 1098, &AppSettings::unselect_obj_color, ColourUse::Curves},
        {"invisible curve", 1150, &AppSettings::invisible_color, ColourUse::Curves},
        {"select vertex", 1261, &AppSettings::select_vertex_color, ColourUse::Points},
        {"unselect vertex", 1269, &AppSettings::unselect_vertex_color, ColourUse::Points},
        {"grid", 1490, &AppSettings::grid_color, ColourUse::Grid},
    }};
    return colours;
}

ColourUse storeColourSetting(AppSettings& settings, const ColourSettingRule& rule, uint32_t colour)
{
    // The mask drops the top byte, which a packed colour does not use: 0xFF0000FF is stored as
    // 0x0000FF, pure red.
    settings.*rule.field = colour & 0xFFFFFFu;
    return rule.use;
}

const std::array<MouseGroupRule, 3>& mouseGroupRules()
{
    static const std::array<MouseGroupRule, 3> groups = {{
        {MouseButtonGroup::Right, "Right Button", &AppSettings::rightMode},
        {MouseButtonGroup::Middle, "Middle Button", &AppSettings::middleMode},
        {MouseButtonGroup::Both, "Left + Right Button", &AppSettings::bothMode},
    }};
    return groups;
}

const std::array<const char*, kMouseRadioCount>& mouseRadioTexts()
{
    static const std::array<const char*, kMouseRadioCount> texts = {
        "Only Popup Menu", "Rotate1",   "Rotate2",   "Pan",      "Zoom",     "angle",
        "locationX",       "locationY", "locationZ", "look_atX", "look_atY", "look_atZ",
    };
    return texts;
}

int mouseRadioOfMode(int mode)
{
    // The shift by one makes room for PopupMenu, -1, at radio 0. SetLookAtZ, 10, is radio 11, the
    // last; Translate, 302, gives 303 and so -1.
    const int index = mode + 1;
    return index >= 0 && index < kMouseRadioCount ? index : -1;
}

bool canChooseMouseRadio(MouseButtonGroup group, int index)
{
    if (index < 0 || index >= kMouseRadioCount)
        return false;
    return index != 0 || group == MouseButtonGroup::Right;
}

float roundedToRange(const FloatRange& range, float v)
{
    const double scale = std::pow(10.0, range.decimals);
    // The inner clamp turns NaN into the minimum before the arithmetic. The outer one is for ends
    // finer than the decimals: with a minimum of 0.24 and one decimal, 0.24 rounds to 0.2 and is
    // brought back. For megaPovVersion, 0.36 becomes 0.4.
    return range.clamp(float(std::round(double(range.clamp(v)) * scale) / scale));
}

float storeCameraRotationSpeed(AppSettings& settings, float typed)
{
    return settings.cameraRotationSpeed = roundedToRange(settingRanges::cameraRotationSpeed, typed);
}

float storeVertexSize(AppSettings& settings, float typed)
{
    return settings.vertexSize = roundedToRange(settingRanges::vertexSize, typed);
}

int storeLatheSegments(AppSettings& settings, int typed)
{
    // A typed 2 is stored as 3, the fewest segments allowed.
    return settings.latheSegments = settingRanges::latheSegments.clamp(typed);
}

float storeMegaPovVersion(AppSettings& settings, float typed)
{
    return settings.megaPovVersion = roundedToRange(settingRanges::megaPovVersion, typed);
}

int storeVertexSelectOption(AppSettings& settings, int index)
{
    // An index of -1 becomes 0, "Select All".
    return settings.vertexSelectOption = settingRanges::vertexSelectOption.clamp(index);
}
