/*
 * Edits the camera rotation speed, the vertex size, the lathe segments and the way vertices are
 * selected. load() fills the controls from the document's settings; after that each control stores
 * its own change at once through a store function, with no separate apply step.
 */
#include "app/panels/etc_setting_page.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "document/quon_doc.h"
#include "widgets/control_id.h"
#include "widgets/my_edit.h"
#include "widgets/quon_spin.h"

namespace ranges = settingRanges;

EtcSettingPage::EtcSettingPage(const SettingsPageEntry& entry, CQuonDoc& doc, QWidget* parent)
    : SettingsPage(entry, doc, parent)
{
    rotationSpeed_ = addRangedEdit(QT_TRANSLATE_NOOP("Panel", "Camera(Rotation Speed)"), 1670, 1674, true,
                                   ranges::cameraRotationSpeed.min, ranges::cameraRotationSpeed.max,
                                   ranges::cameraRotationSpeed.decimals, true);
    vertexSize_ =
        addRangedEdit(QT_TRANSLATE_NOOP("Panel", "Vertex Size"), 1271, 1263, true, ranges::vertexSize.min,
                      ranges::vertexSize.max, ranges::vertexSize.decimals, false);
    lathe_ = addRangedEdit(QT_TRANSLATE_NOOP("Panel", "Lathe Setting"), 1278, 1267, false,
                           ranges::latheSegments.min, ranges::latheSegments.max, 0, false);

    addGroup(QT_TRANSLATE_NOOP("Panel", "Select Vertex"));
    selectOptions_ = new QButtonGroup(this);
    for (int i = 0; i < int(kVertexSelectTexts.size()); ++i) {
        // The loop index becomes the button's id in the group. The same number is stored as the
        // option and used by load() to find the button, so the order of the texts must match the
        // option values.
        addRadio(kVertexSelectTexts[size_t(i)], -1, kLeft, 150, selectOptions_, i);
        nextRow();
    }
    finishLayout();

    // The value that the store function returns is written back, so the edit shows what it
    // answered, not just what was typed.
    connect(rotationSpeed_, &CMyEdit::notified, this, [this] {
        rotationSpeed_->SetFloatValue(storeCameraRotationSpeed(doc_.settings, rotationSpeed_->GetFloatValue()));
    });
    connect(vertexSize_, &CMyEdit::notified, this, [this] {
        // The next redraw draws the points at the new size.
        vertexSize_->SetFloatValue(storeVertexSize(doc_.settings, vertexSize_->GetFloatValue()));
    });
    connect(lathe_, &CMyEdit::notified, this,
            [this] { lathe_->SetIntValue(storeLatheSegments(doc_.settings, lathe_->GetIntValue())); });
    // idClicked follows user clicks only, so setChecked in load() does not store the option again.
    connect(selectOptions_, &QButtonGroup::idClicked, this,
            [this](int index) { storeVertexSelectOption(doc_.settings, index); });
}

// Builds one setting: a captioned group and below it a row with the edit and its spin. It moves on
// to the next row itself, so callers must not.
CMyEdit* EtcSettingPage::addRangedEdit(const char* caption, int editId, int spinId, bool floatMode, double min,
                                       double max, int decimals, bool notifyAlways)
{
    addGroup(caption);
    // The integer form drops any fraction of the limits and ignores decimals, which is why the
    // lathe call passes 0.
    CMyEdit* edit = floatMode ? addFloatEdit(editId, kLeft, 80, float(min), float(max), decimals)
                              : addIntEdit(editId, kLeft, 80, int(min), int(max));
    // The edit is 80 wide, so an offset of 82 leaves a gap of 2 before the spin.
    setControlId(addSpin(edit, kLeft + 82), spinId);
    edit->SetNotifyAlways(notifyAlways);
    nextRow();
    return edit;
}

void EtcSettingPage::load()
{
    const AppSettings& s = doc_.settings;
    rotationSpeed_->SetFloatValue(s.cameraRotationSpeed);
    vertexSize_->SetFloatValue(s.vertexSize);
    lathe_->SetIntValue(s.latheSegments);
    // An option without a button gives null here, and the current choice then stays.
    if (QAbstractButton* r = selectOptions_->button(s.vertexSelectOption))
        r->setChecked(true);
}
