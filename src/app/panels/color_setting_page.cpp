/*
 * Lets the user choose the display colours, one button per row of the colour table. load() copies
 * the settings to the buttons; a choice goes the other way through colourChosen.
 */
#include "app/panels/color_setting_page.h"

#include "document/quon_doc.h"
#include "view/colour_redraw.h"
#include "widgets/color_button.h"
#include "widgets/control_id.h"

ColorSettingPage::ColorSettingPage(const SettingsPageEntry& rule, CQuonDoc& doc, QWidget* parent)
    : SettingsPage(rule, doc, parent)
{
    addGroup(QT_TRANSLATE_NOOP("Panel", "Color"));
    // Button i belongs to row i of the table here and in the methods below, so the table needs at
    // least as many rows as there are buttons.
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const ColourSettingRule& colour = colourSettingRules()[i];
        addLabel(colour.label, kLeft, 110);
        auto* button = new CColorButton(this);
        setControlId(button, colour.controlId);
        button->setGeometry(kLeft + 116, rowTop(), 70, kRowHeight);
        connect(button, &CColorButton::notified, this,
                [this, i, button] { colourChosen(i, uint32_t(button->GetColor())); });
        buttons_[i] = button;
        nextRow();
    }
    finishLayout();
}

void ColorSettingPage::load()
{
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->SetColor(int(doc_.settings.*colourSettingRules()[i].field));
}

void ColorSettingPage::colourChosen(size_t index, uint32_t colour)
{
    const ColourSettingRule& rule = colourSettingRules()[index];
    // The colour is stored before the redraw starts, because the argument is evaluated first; its
    // result tells what to redraw.
    redrawColourUse(doc_, storeColourSetting(doc_.settings, rule, colour));
    // Shows the stored value, not the one passed in.
    buttons_[index]->SetColor(int(doc_.settings.*rule.field));
}
