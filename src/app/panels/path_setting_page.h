// The Path Setting page (dialog 188, role 37): the POV-Ray, MegaPOV and
// BMRT programs. "set" opens a file chooser for any file name (programs
// here carry no ".exe") and takes only an executable regular file; anything
// else is refused with a message and the old path stays.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "app/panels/settings_page.h"

class QLineEdit;
class UiServices;

class PathSettingPage : public SettingsPage {
    Q_OBJECT
public:
    enum Renderer { PovRay = 0, MegaPov = 1, Bmrt = 2 };
    // Null `ui` (no conversations set up yet): "set" does nothing.
    using UiSource = std::function<UiServices*()>;

    PathSettingPage(const SettingsPageEntry& entry, CQuonDoc& doc, UiSource ui, QWidget* parent);

    void load() override;
    // What "set" of the renderer does.
    void choosePath(Renderer renderer);
    QLineEdit* pathEdit(Renderer renderer) const { return edits_[size_t(renderer)]; }

private:
    std::string& field(Renderer renderer);

    UiSource ui_;
    std::array<QLineEdit*, 3> edits_{};
};
