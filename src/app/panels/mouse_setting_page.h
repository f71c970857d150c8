// The Mouse Setting page (dialog 155, role 34): the right, middle and
// left+right button modes, twelve radio buttons per group (radio index =
// mode + 1). A click goes through the mouse-mode setters, which also update
// the mouse status bar; "Only Popup Menu" is for the right button only.
#pragma once

#include <array>

#include "app/panels/settings_page.h"

class QAbstractButton;
class QButtonGroup;

class MouseSettingPage : public SettingsPage {
    Q_OBJECT
public:
    MouseSettingPage(const SettingsPageEntry& entry, CQuonDoc& doc, QWidget* parent);

    void load() override;
    // What a click on a radio does.
    void choose(MouseButtonGroup group, int index);
    QAbstractButton* radio(MouseButtonGroup group, int index) const;

private:
    void showMode(MouseButtonGroup group, int mode);

    std::array<QButtonGroup*, 3> radios_{};
};
