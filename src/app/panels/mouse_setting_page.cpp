/*
 * Shows one group of radio buttons for each entry of mouseGroupRules and passes a click on to the
 * setter of that group's mode. The document's settings hold the modes; the page keeps only its
 * button groups. Both load and choose use showMode, which ticks the radio that fits the stored
 * mode, so the page follows the settings and not the click.
 */
#include "app/panels/mouse_setting_page.h"

#include <QButtonGroup>
#include <QRadioButton>

#include <algorithm>
#include <array>

#include "app/mouse_mode_setters.h"
#include "document/quon_doc.h"

namespace {

// Index / kRowsPerColumn gives the column and index % kRowsPerColumn the row: with twelve radios,
// index 7 is column 1, row 1.
constexpr int kRowsPerColumn = kMouseRadioCount / 2;

void setMode(MouseButtonGroup group, int mode)
{
    switch (group) {
    case MouseButtonGroup::Right: SetRightMouseMode(mode); break;
    case MouseButtonGroup::Middle: SetMiddleMouseMode(mode); break;
    case MouseButtonGroup::Both: SetBothButtonsMode(mode); break;
    }
}

}  // namespace

MouseSettingPage::MouseSettingPage(const SettingsPageEntry& entry, CQuonDoc& doc, QWidget* parent)
    : SettingsPage(entry, doc, parent)
{
    for (const MouseGroupRule& g : mouseGroupRules()) {
        addGroup(g.caption);
        auto* buttons = new QButtonGroup(this);
        radios_[size_t(g.group)] = buttons;
        // Two columns: the popup and the camera turns, then the set-location
        // and set-look_at modes. Each column is as wide as its longest text
        // in the font in use; the left margin gives way before a text would
        // be cut ("Only Popup Menu" is long).
        const int top = rowTop();
        // Two passes are needed: the second column's x depends on the widest text of the first,
        // known only once the radios exist.
        std::array<QRadioButton*, kMouseRadioCount> group{};
        std::array<int, 2> columnWidth{};
        for (int index = 0; index < kMouseRadioCount; ++index) {
            QRadioButton* r = addRadio(mouseRadioTexts()[size_t(index)], -1, 0, 0, buttons, index);
            int& width = columnWidth[size_t(index / kRowsPerColumn)];
            width = std::max(width, r->sizeHint().width());
            r->setEnabled(canChooseMouseRadio(g.group, index));
            group[size_t(index)] = r;
        }
        constexpr int kGap = 2;
        // The pair of columns is centred, but the margin stays between 0 and kLeft, so wide texts
        // push it towards 0.
        const int left = std::clamp((kWidth - columnWidth[0] - columnWidth[1] - kGap) / 2, 0, kLeft);
        for (int index = 0; index < kMouseRadioCount; ++index) {
            const int column = index / kRowsPerColumn;
            const int x = column ? left + columnWidth[0] + kGap : left;
            group[size_t(index)]->setGeometry(x, top + (index % kRowsPerColumn) * kRowStep,
                                              std::max(column ? kWidth - x : columnWidth[0], 0), kRowHeight);
        }
        for (int row = 0; row < kRowsPerColumn; ++row)
            nextRow();
        connect(buttons, &QButtonGroup::idClicked, this,
                [this, group = g.group](int index) { choose(group, index); });
    }
    finishLayout();
}

QAbstractButton* MouseSettingPage::radio(MouseButtonGroup group, int index) const
{
    return radios_[size_t(group)]->button(index);
}

void MouseSettingPage::showMode(MouseButtonGroup group, int mode)
{
    QButtonGroup* buttons = radios_[size_t(group)];
    const int index = mouseRadioOfMode(mode);
    if (index >= 0) {
        buttons->button(index)->setChecked(true);
        return;
    }
    // A mode without a radio (a tool set by hand in quon.ini): none is ticked.
    buttons->setExclusive(false);
    // An exclusive group does not let its ticked button be unticked, so this loop has to run while
    // exclusivity is off.
    for (QAbstractButton* b : buttons->buttons())
        b->setChecked(false);
    buttons->setExclusive(true);
}

void MouseSettingPage::load()
{
    for (const MouseGroupRule& g : mouseGroupRules())
        showMode(g.group, doc_.settings.*g.mode);
}

void MouseSettingPage::choose(MouseButtonGroup group, int index)
{
    if (canChooseMouseRadio(group, index))
        setMode(group, mouseModeOfRadio(index));
    // The clicked radio is already ticked here. Reading the mode back from the settings moves the
    // tick back when the choice was refused. The group's value is also its index in
    // mouseGroupRules.
    showMode(group, doc_.settings.*mouseGroupRules()[size_t(group)].mode);
}
