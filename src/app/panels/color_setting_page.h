// The Color Setting page (dialog 185): the seven display colours under one
// "Color" header. A chosen colour is stored at once and redraws only what
// is drawn in it.
#pragma once

#include <array>

#include "app/panels/settings_page.h"

class CColorButton;

class ColorSettingPage : public SettingsPage {
    Q_OBJECT
public:
    ColorSettingPage(const SettingsPageEntry& entry, CQuonDoc& doc, QWidget* parent);

    void load() override;
    // What choosing a colour on the button of `index` (in the colour table) does.
    void colourChosen(size_t index, uint32_t colour);

private:
    std::array<CColorButton*, 7> buttons_{};
};
