/*
 * Holds the fixed tables behind the settings panel and the functions that apply them to
 * AppSettings. The tree and the pages are tied together by caption text alone, while colour and
 * mouse rows carry member pointers, so one piece of code can serve every row. Typed values pass
 * through their range before they are stored, and the stored value is handed back.
 */
#include "settings/settings_pages.h"

#include <cmath>

#include "files/translatable_text.h"

const std::vector<SettingsTreeRoot>& settingsTree()
{
    static const std::vector<SettingsTreeRoot> tree = {
        {QUON_TEXT("Panel", "Configuration"),
         {QUON_TEXT("Panel", "Color Setting"), QUON_TEXT("Panel", "Path Setting"),
          QUON_TEXT("Panel", "Mouse Setting"), QUON_TEXT("Panel", "MegaPov Setting"),
          QUON_TEXT("Panel", "Etc. Setting")}},
        {QUON_TEXT("Panel", "Scene Setting"),
         {QUON_TEXT("Panel", "background"), QUON_TEXT("Panel", "include"), QUON_TEXT("Panel", "camera")}},
    };
    return tree;
}

const std::array<SettingsPageEntry, 5>& settingsPageEntries()
{
    static const std::array<SettingsPageEntry, 5> pages = {{
        {SettingsPageKind::Color, QUON_TEXT("Panel", "Color Setting"), 185},
        {SettingsPageKind::Mouse, QUON_TEXT("Panel", "Mouse Setting"), 155},
        {SettingsPageKind::Etc, QUON_TEXT("Panel", "Etc. Setting"), 186},
        {SettingsPageKind::Path, QUON_TEXT("Panel", "Path Setting"), 188},
        {SettingsPageKind::MegaPov, QUON_TEXT("Panel", "MegaPov Setting"), 189},
    }};
    return pages;
}

// Compares text, so a caption must be spelled the same here and in settingsTree, or its item opens
// no page. The result points into a static table: it stays valid and is not to be freed.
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
        {QUON_TEXT("Panel", "background"), 1091, &AppSettings::bg_color, ColourUse::Background},
        {QUON_TEXT("Panel", "select object"), 1094, &AppSettings::select_obj_color, ColourUse::Curves},
        {QUON_TEXT("Panel", "unselect object"), 1098, &AppSettings::unselect_obj_color, ColourUse::Curves},
        {QUON_TEXT("Panel", "invisible curve"), 1150, &AppSettings::invisible_color, ColourUse::Curves},
        {QUON_TEXT("Panel", "select vertex"), 1261, &AppSettings::select_vertex_color, ColourUse::Points},
        {QUON_TEXT("Panel", "unselect vertex"), 1269, &AppSettings::unselect_vertex_color, ColourUse::Points},
        {QUON_TEXT("Panel", "grid"), 1490, &AppSettings::grid_color, ColourUse::Grid},
    }};
    return colours;
}

ColourUse storeColourSetting(AppSettings& settings, const ColourSettingRule& rule, uint32_t colour)
{
    // The row's member pointer selects the field. The mask drops the top byte: 0xFF112233 is
    // stored as 0x112233.
    settings.*rule.field = colour & 0xFFFFFFu;
    return rule.use;
}

// The left button has no row, so its mode is not set through these groups.
const std::array<MouseGroupRule, 3>& mouseGroupRules()
{
    static const std::array<MouseGroupRule, 3> groups = {{
        {MouseButtonGroup::Right, QUON_TEXT("Panel", "Right Button"), &AppSettings::rightMode},
        {MouseButtonGroup::Middle, QUON_TEXT("Panel", "Middle Button"), &AppSettings::middleMode},
        {MouseButtonGroup::Both, QUON_TEXT("Panel", "Left + Right Button"), &AppSettings::bothMode},
    }};
    return groups;
}

const std::array<const char*, kMouseRadioCount>& mouseRadioTexts()
{
    // The position is the radio index and so fixes the mode: "Only Popup Menu" is mode -1,
    // "Rotate1" mode 0, "look_atZ" mode 10. Reordering the texts would change what each radio
    // stores.
    static const std::array<const char*, kMouseRadioCount> texts = {
        QUON_TEXT("Panel", "Only Popup Menu"),
        QUON_TEXT("Panel", "Rotate1"),
        QUON_TEXT("Panel", "Rotate2"),
        QUON_TEXT("Panel", "Pan"),
        QUON_TEXT("Panel", "Zoom"),
        QUON_TEXT("Panel", "angle"),
        QUON_TEXT("Panel", "locationX"),
        QUON_TEXT("Panel", "locationY"),
        QUON_TEXT("Panel", "locationZ"),
        QUON_TEXT("Panel", "look_atX"),
        QUON_TEXT("Panel", "look_atY"),
        QUON_TEXT("Panel", "look_atZ"),
    };
    return texts;
}

int mouseRadioOfMode(int mode)
{
    // Undoes mouseModeOfRadio. Mode 10 gives radio 11, the last one; mode 11 gives 12, which is
    // past the end and becomes -1.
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
    // The first clamp turns NaN and infinities into finite numbers before rounding, and the second
    // catches a result that rounding carried past a limit. With one decimal 0.36 becomes 3.6, then
    // 4, then 0.4; 0.35 becomes 0.3, because the nearest float lies just below it.
    const double scale = std::pow(10.0, range.decimals);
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
    // No rounding is needed for whole numbers: 2 is stored as 3, and 500 as 100.
    return settings.latheSegments = settingRanges::latheSegments.clamp(typed);
}

float storeMegaPovVersion(AppSettings& settings, float typed)
{
    return settings.megaPovVersion = roundedToRange(settingRanges::megaPovVersion, typed);
}

int storeVertexSelectOption(AppSettings& settings, int index)
{
    // An index of -1 is stored as 0, the first option, and one past the end as 2.
    return settings.vertexSelectOption = settingRanges::vertexSelectOption.clamp(index);
}
