#include "app/panels/mouse_setting_page.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "app/mouse_mode_setters.h"
#include "document/quon_doc.h"

namespace {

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
        // and set-look_at modes.
        const int top = rowTop();
        for (int index = 0; index < kMouseRadioCount; ++index) {
            QRadioButton* r = addRadio(mouseRadioTexts()[size_t(index)], -1, 0, 0);
            const int column = index / kRowsPerColumn;
            r->setGeometry(kLeft + column * 126, top + (index % kRowsPerColumn) * kRowStep, column ? 78 : 124,
                           kRowHeight);
            r->setEnabled(canChooseMouseRadio(g.group, index));
            buttons->addButton(r, index);
        }
        for (int row = 0; row < kRowsPerColumn; ++row)
            nextRow();
        connect(buttons, &QButtonGroup::idClicked, this, [this, group = g.group](int index) { choose(group, index); });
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
    showMode(group, doc_.settings.*mouseGroupRules()[size_t(group)].mode);
}
