// SettingsPage: what the settings panel needs of each of its pages. A page
// applies every change at once to the document; load() copies the
// document's values into its controls, and runs whenever the page is shown.
#pragma once

#include "app/panels/grouped_page.h"
#include "document/doc_window.h"
#include "settings/settings_pages.h"

class CQuonDoc;

class SettingsPage : public GroupedPage, public DocWindow {
    Q_OBJECT
public:
    SettingsPage(const SettingsPageSpec& spec, CQuonDoc& doc, QWidget* parent)
        : GroupedPage(spec.dialogId, kWidth, parent), spec_(spec), doc_(doc)
    {
    }

    const SettingsPageSpec& spec() const { return spec_; }
    virtual void load() = 0;
    void redraw() override { load(); }

protected:
    static constexpr int kWidth = 220;
    static constexpr int kLeft = 8;

    const SettingsPageSpec& spec_;
    CQuonDoc& doc_;
};
