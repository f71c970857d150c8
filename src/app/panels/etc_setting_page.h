// The Etc. Setting page (dialog 186, role 36): camera rotation speed, point
// size, lathe segments and what a rope selection does to the points inside.
// An edit stores its value when it reports losing the focus (the rotation
// speed at every spin step, the other two at the spin's release).
#pragma once

#include <array>

#include "app/panels/settings_page.h"

class CMyEdit;
class QButtonGroup;

class EtcSettingPage : public SettingsPage {
    Q_OBJECT
public:
    EtcSettingPage(const SettingsPageEntry& entry, CQuonDoc& doc, QWidget* parent);

    void load() override;
    CMyEdit* rotationSpeedEdit() const { return rotationSpeed_; }
    CMyEdit* vertexSizeEdit() const { return vertexSize_; }
    CMyEdit* latheEdit() const { return lathe_; }
    QButtonGroup* selectOptions() const { return selectOptions_; }

private:
    CMyEdit* addRangedEdit(const char* caption, int editId, int spinId, bool floatMode, double min, double max,
                           int decimals, bool notifyAlways);

    CMyEdit* rotationSpeed_ = nullptr;
    CMyEdit* vertexSize_ = nullptr;
    CMyEdit* lathe_ = nullptr;
    QButtonGroup* selectOptions_ = nullptr;
};
