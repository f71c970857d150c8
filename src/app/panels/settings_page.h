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
    SettingsPage(const SettingsPageEntry& entry, CQuonDoc& doc, QWidget* parent)
        : GroupedPage(entry.dialogId, kWidth, parent), entry_(entry), doc_(doc)
    {
    }

    const SettingsPageEntry& entry() const { return entry_; }
    virtual void load() = 0;
    void redraw() override { load(); }

protected:
    static constexpr int kWidth = 220;
    static constexpr int kLeft = 8;

    const SettingsPageEntry& entry_;
    CQuonDoc& doc_;
};
