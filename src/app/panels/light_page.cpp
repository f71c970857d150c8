/*
 * Edits the fields of the document's current light, driven by the rules that lightFieldRule()
 * gives for a field: kind of control, id, range and enabling. The constructor builds the widgets,
 * files them in controls_ by field and then connects them. A user's change runs from the control
 * through commit() into the light and back to the page through showValue(); load() fills the whole
 * page the same way. The casts from QWidget hold as long as the widget built for a field is of the
 * type its rule names, so builder calls and rules must change together.
 */
#include "app/panels/light_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "document/light_list.h"
#include "document/quon_doc.h"
#include "widgets/color_button.h"
#include "widgets/control_id.h"
#include "widgets/my_edit.h"

namespace {

constexpr int kPageWidth = 220;
constexpr int kLeft = 8;

using F = LightField;

// Indexed by the light kind, which is also the button id in kinds_, so the order must match the
// kind values.
const char* const kKindTexts[4] = {
    QT_TRANSLATE_NOOP("Panel", "point light"), QT_TRANSLATE_NOOP("Panel", "spot light"),
    QT_TRANSLATE_NOOP("Panel", "cylinder light"), QT_TRANSLATE_NOOP("Panel", "area light")};

}  // namespace

// The build calls run in the order of the groups down the page. connectControls() reads controls_
// for the fields in the rules, so they must all be built before it.
LightPage::LightPage(CQuonDoc& doc, QWidget* parent) : GroupedPage(kDialogId, kPageWidth, parent), doc_(doc)
{
    buildNameAndColour();
    buildPosition();
    buildType();
    buildOptions();
    buildSpotAndCylinder();
    buildArea();
    buildFade();
    finishLayout();
    connectControls();
}

void LightPage::addCaption(const char* text, int x, int width, LightEnabling rule)
{
    captions_.emplace_back(addLabel(text, x, width), rule);
}

// A rule other than IntEdit ends up with a float edit, so this is for the fields with numeric
// edits alone.
void LightPage::addEdit(LightField field, int x, int width)
{
    const LightFieldRule& rule = lightFieldRule(field);
    controls_[size_t(field)] =
        rule.control == LightControl::IntEdit
            ? addIntEdit(rule.controlId, x, width, int(rule.min), int(rule.max))
            : addFloatEdit(rule.controlId, x, width, rule.min, rule.max, kLightFloatDecimals);
}

void LightPage::addEditRow(LightField field, const char* label, int labelWidth, int editWidth, bool spinAndMeter)
{
    const LightEnabling rule = lightFieldRule(field).enabling;
    addCaption(label, kLeft, labelWidth, rule);
    // For widths 58 and 58 the edit starts at 8 + 58 + 2 = 68, the spin at 128 and the meter at
    // 146; the meter gets 220 - 6 - 146 = 68 and so ends 6 short of the page edge.
    const int x = kLeft + labelWidth + 2;
    addEdit(field, x, editWidth);
    if (spinAndMeter) {
        auto* edit = static_cast<CMyEdit*>(control(field));
        addSpin(edit, x + editWidth + 2);
        const int meterX = x + editWidth + 20;
        addMeter(edit, meterX, kPageWidth - 6 - meterX);
    }
    nextRow();
}

void LightPage::addVectorRow(LightField x, LightField y, LightField z)
{
    const char* const axes[3] = {"X", "Y", "Z"};
    const LightField fields[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        // The columns start at 8, 76 and 144; the last edit covers 156 to 208, inside the page
        // width of 220.
        const int left = kLeft + i * 68;
        addCaption(axes[i], left, 10, lightFieldRule(fields[i]).enabling);
        addEdit(fields[i], left + 12, 52);
    }
    nextRow();
}

void LightPage::addCheckRow(LightField field, const char* text)
{
    controls_[size_t(field)] = addCheckBox(text, lightFieldRule(field).controlId, kLeft, kPageWidth - 2 * kLeft);
    nextRow();
}

void LightPage::buildNameAndColour()
{
    addGroup(QT_TRANSLATE_NOOP("Panel", "Name + Color"));
    nameEdit_ = new QLineEdit(this);
    setControlId(nameEdit_, kNameEditId);
    nameEdit_->setGeometry(kLeft, rowTop(), 150, kRowHeight);
    // Typing here has no path to the light; a new name comes through changeNameRequested and the
    // panel's dialog.
    nameEdit_->setReadOnly(true);
    changeName_ = new QPushButton(QStringLiteral("abc"), this);
    setControlId(changeName_, kChangeNameId);
    changeName_->setGeometry(kLeft + 154, nameEdit_->y(), 44, kRowHeight);
    nextRow();
    // A plain label, not a caption, so showEnabling() does not grey it.
    addLabel(QT_TRANSLATE_NOOP("Panel", "color"), kLeft, 40);
    auto* colour = new CColorButton(this);
    setControlId(colour, lightFieldRule(F::Color).controlId);
    colour->setGeometry(kLeft + 42, rowTop(), 60, kRowHeight);
    controls_[size_t(F::Color)] = colour;
    nextRow();
}

void LightPage::buildPosition()
{
    addGroup(QT_TRANSLATE_NOOP("Panel", "Position"));
    addVectorRow(F::PositionX, F::PositionY, F::PositionZ);
}

void LightPage::buildType()
{
    addGroup(QT_TRANSLATE_NOOP("Panel", "Type"));
    kinds_ = new QButtonGroup(this);
    for (int kind = 0; kind < 4; ++kind) {
        addRadio(kKindTexts[kind], kLightKindRadioIds[size_t(kind)], kLeft + (kind % 2) * 104, 104, kinds_, kind);
        // Two radios to a row: kinds 1 and 3 close theirs, which leaves the cursor on a free row
        // for the next group.
        if (kind % 2)
            nextRow();
    }
    controls_[size_t(F::Kind)] = kinds_->button(kPointLight);
}

void LightPage::buildOptions()
{
    addGroup(QT_TRANSLATE_NOOP("Panel", "Option"));
    addCheckRow(F::Shadowless, QT_TRANSLATE_NOOP("Panel", "shadowless"));
    addCheckRow(F::MediaInteraction, QT_TRANSLATE_NOOP("Panel", "media_interaction"));
    addCheckRow(F::MediaAttenuation, QT_TRANSLATE_NOOP("Panel", "media_attenuation"));
}

void LightPage::buildSpotAndCylinder()
{
    addGroup(QT_TRANSLATE_NOOP("Panel", "Spot and Cylinder Option"));
    addCaption(QT_TRANSLATE_NOOP("Panel", "Look_at"), kLeft, 80, LightEnabling::Spot);
    nextRow();
    addVectorRow(F::LookAtX, F::LookAtY, F::LookAtZ);
    addEditRow(F::Radius, QT_TRANSLATE_NOOP("Panel", "Radius"), 58, 58, true);
    addEditRow(F::Falloff, QT_TRANSLATE_NOOP("Panel", "Falloff"), 58, 58, true);
    addEditRow(F::Tightness, QT_TRANSLATE_NOOP("Panel", "Tightness"), 58, 58, true);
}

void LightPage::buildArea()
{
    addGroup(QT_TRANSLATE_NOOP("Panel", "Area Option"));
    addEditRow(F::AreaStepsU, QT_TRANSLATE_NOOP("Panel", "U Steps"), 58, 50, false);
    addEditRow(F::AreaStepsV, QT_TRANSLATE_NOOP("Panel", "V Steps"), 58, 50, false);
    addCaption(QT_TRANSLATE_NOOP("Panel", "U Vector"), kLeft, 80, LightEnabling::Area);
    nextRow();
    addVectorRow(F::AreaUX, F::AreaUY, F::AreaUZ);
    addCaption(QT_TRANSLATE_NOOP("Panel", "V Vector"), kLeft, 80, LightEnabling::Area);
    nextRow();
    addVectorRow(F::AreaVX, F::AreaVY, F::AreaVZ);
    addEditRow(F::Adaptive, QT_TRANSLATE_NOOP("Panel", "Adaptive"), 58, 50, false);
    addCheckRow(F::Jitter, QT_TRANSLATE_NOOP("Panel", "Jitter"));
    addCheckRow(F::AreaSpotlight, QT_TRANSLATE_NOOP("Panel", "SpotLight"));
}

void LightPage::buildFade()
{
    addGroup(QT_TRANSLATE_NOOP("Panel", "Fade"));
    addCheckRow(F::UseFade, QT_TRANSLATE_NOOP("Panel", "Use Fade"));
    addEditRow(F::FadeDistance, QT_TRANSLATE_NOOP("Panel", "Fade Distance"), 84, 70, false);
    addEditRow(F::FadePower, QT_TRANSLATE_NOOP("Panel", "Fade Power"), 84, 70, false);
}

void LightPage::connectControls()
{
    for (const LightFieldRule& rule : lightFieldRules()) {
        QWidget* w = control(rule.field);
        // Copied for the handlers, which run long after this loop, so that they hold no reference
        // to the rule.
        const LightField field = rule.field;
        switch (rule.control) {
        case LightControl::FloatEdit:
        case LightControl::IntEdit: {
            auto* edit = static_cast<CMyEdit*>(w);
            const bool floatMode = rule.control == LightControl::FloatEdit;
            connect(edit, &CMyEdit::notified, this, [this, edit, field, floatMode] {
                commit(field, floatMode ? double(edit->GetFloatValue()) : double(edit->GetIntValue()));
            });
            break;
        }
        case LightControl::CheckBox:
            // clicked comes from a click and not from setChecked(), so showing a value in
            // showValue() does not commit it again; toggled would.
            connect(static_cast<QCheckBox*>(w), &QCheckBox::clicked, this,
                    [this, field](bool on) { commit(field, on ? 1 : 0); });
            break;
        case LightControl::ColorButton: {
            auto* colour = static_cast<CColorButton*>(w);
            connect(colour, &CColorButton::notified, this,
                    [this, colour] { commit(LightField::Color, double(colour->GetColor())); });
            break;
        }
        case LightControl::KindRadios: break;
        }
    }
    connect(kinds_, &QButtonGroup::idClicked, this, [this](int kind) { commit(LightField::Kind, kind); });
    connect(changeName_, &QPushButton::clicked, this, &LightPage::changeNameRequested);
}

QWidget* LightPage::kindRadio(int kind) const
{
    return kinds_->button(kind);
}

void LightPage::showValue(const SceneLight& light, LightField field)
{
    const LightFieldRule& rule = lightFieldRule(field);
    const double v = lightFieldValue(light, field);
    QWidget* w = control(field);
    switch (rule.control) {
    case LightControl::FloatEdit: static_cast<CMyEdit*>(w)->SetFloatValue(float(v)); break;
    case LightControl::IntEdit: static_cast<CMyEdit*>(w)->SetIntValue(int(v)); break;
    case LightControl::CheckBox: static_cast<QCheckBox*>(w)->setChecked(v != 0); break;
    case LightControl::ColorButton: static_cast<CColorButton*>(w)->SetColor(int(v)); break;
    case LightControl::KindRadios:
        // A kind without a radio finds no button and leaves the former choice checked.
        if (QAbstractButton* radio = kinds_->button(int(v)))
            radio->setChecked(true);
        break;
    }
}

void LightPage::showEnabling(const SceneLight& light)
{
    const LightPageEnabling enabling = lightPageEnabling(light);
    // The kind has one entry in controls_, its first radio, so disabling by the rule would hit
    // that radio alone; the kind is left out.
    for (const LightFieldRule& rule : lightFieldRules())
        if (rule.control != LightControl::KindRadios)
            control(rule.field)->setEnabled(::isEnabled(enabling, rule.enabling));
    for (const auto& [caption, rule] : captions_)
        caption->setEnabled(::isEnabled(enabling, rule));
}

void LightPage::load()
{
    const SceneLight* light = doc_.currentLight();
    // Without a current light the controls keep their former values; LightPanel hides the page
    // then.
    if (!light)
        return;
    nameEdit_->setText(QString::fromStdString(light->name));
    for (const LightFieldRule& rule : lightFieldRules())
        showValue(*light, rule.field);
    showEnabling(*light);
}

void LightPage::commit(LightField field, double value)
{
    SceneLight* light = doc_.currentLight();
    if (!light)
        return;
    LightCommit c;
    {
        // The step covers the change to the light alone and is closed before the page, the tree
        // and the light windows are refreshed.
        EditStep step(doc_, QT_TRANSLATE_NOOP("Command", "Light Setting"));
        c = commitLightField(*light, field, value);
    }
    // Read back from the light, so the control shows what was stored rather than what was passed
    // in.
    showValue(*light, field);
    // Committing one field may move another, for example a radius that takes the falloff with it,
    // so the partner is shown again too.
    if (c.falloffFollowed)
        showValue(*light, LightField::Falloff);
    if (c.radiusFollowed)
        showValue(*light, LightField::Radius);
    if (c.enablingChanged)
        showEnabling(*light);
    // The light already holds its new kind here, so the panel's handler can take the icon from it.
    if (c.kindChanged)
        emit kindChanged();
    if (c.redrawLightWindows)
        redrawLightWindows(doc_, *light);
}
