// The MegaPov Setting page (dialog 189, role 38): the MegaPOV version whose
// syntax the MegaPOV writer and launcher use, 0.3 or 0.4.
#pragma once

#include "app/panels/settings_page.h"

class CMyEdit;

class MegaPovSettingPage : public SettingsPage {
    Q_OBJECT
public:
    MegaPovSettingPage(const SettingsPageEntry& entry, CQuonDoc& doc, QWidget* parent);

    void load() override;
    CMyEdit* versionEdit() const { return version_; }

private:
    CMyEdit* version_ = nullptr;
};
