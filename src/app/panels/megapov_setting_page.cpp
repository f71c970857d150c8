/*
 * Links one float field with a spin control to the version number in the document's settings, with
 * its range and decimals taken from settingRanges.
 */
#include "app/panels/megapov_setting_page.h"

#include "document/quon_doc.h"
#include "widgets/control_id.h"
#include "widgets/my_edit.h"
#include "widgets/quon_spin.h"

MegaPovSettingPage::MegaPovSettingPage(const SettingsPageEntry& entry, CQuonDoc& doc, QWidget* parent)
    : SettingsPage(entry, doc, parent)
{
    const FloatRange& range = settingRanges::megaPovVersion;
    addGroup(QT_TRANSLATE_NOOP("Panel", "Version"));
    version_ = addFloatEdit(1281, kLeft, 80, range.min, range.max, range.decimals);
    setControlId(addSpin(version_, kLeft + 82), 1484);
    nextRow();
    addGroup(QT_TRANSLATE_NOOP("Panel", "Version0.3"));
    addGroup(QT_TRANSLATE_NOOP("Panel", "Version0.4"));
    finishLayout();

    // The field is set to what storeMegaPovVersion returns, so after an edit it shows that value
    // and not the raw text typed.
    connect(version_, &CMyEdit::notified, this,
            [this] { version_->SetFloatValue(storeMegaPovVersion(doc_.settings, version_->GetFloatValue())); });
}

void MegaPovSettingPage::load()
{
    version_->SetFloatValue(doc_.settings.megaPovVersion);
}
