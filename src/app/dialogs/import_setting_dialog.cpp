/*
 * Edits a copy of the import values: the check box and the eight colour buttons write each change
 * into values_ at once, and values() returns that copy. Cancel does not undo the changes in it, so
 * the caller must use values() only after the dialog was accepted.
 */
#include "app/dialogs/import_setting_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "widgets/color_button.h"
#include "widgets/quon_group.h"

namespace {
constexpr int kWidth = 220;
constexpr int kRow = 24;
constexpr int kColourTop = 75;
}  // namespace

ImportSettingDialog::ImportSettingDialog(const ImportDialogValues& initial, QWidget* parent)
    : QDialog(parent), values_(initial)
{
    setObjectName(QStringLiteral("ImportSettingDialog"));
    setWindowTitle(QCoreApplication::translate("Dialog", "Import Setting"));
    // The eight colour rows end at 75 + 8 * 24 = 267, so the buttons sit at 277 and the dialog is
    // 311 high.
    const int buttonsTop = kColourTop + 8 * kRow + 10;
    setFixedWidth(kWidth);
    resize(kWidth, buttonsTop + 34);

    auto* option = new CQuonGroup(QCoreApplication::translate("Dialog", "Option"), this);
    option->move(0, 0);
    shiftCenter_ = new QCheckBox(QCoreApplication::translate("Dialog", "Shift Center"), this);
    shiftCenter_->setObjectName(QStringLiteral("shiftCenter"));
    shiftCenter_->setGeometry(20, 25, 160, 20);
    shiftCenter_->setChecked(initial.shiftCenter);
    connect(shiftCenter_, &QCheckBox::toggled, this, [this](bool on) { values_.shiftCenter = on; });

    auto* colours = new CQuonGroup(QCoreApplication::translate("Dialog", "Color"), this);
    colours->move(0, 50);
    // Layers count from 0 in the array but from 1 in the label and object name: index 7 is
    // "Layer8" at y = 75 + 168 = 243.
    for (int i = 0; i < 8; ++i) {
        const int y = kColourTop + i * kRow;
        auto* label = new QLabel(QCoreApplication::translate("Dialog", "Layer%1").arg(i + 1), this);
        label->setGeometry(20, y, 60, 20);
        auto* button = new CColorButton(this);
        button->setObjectName(QStringLiteral("layerColour%1").arg(i + 1));
        button->setGeometry(90, y, 60, 20);
        button->SetColor(int(values_.layerColours[size_t(i)]));
        // i and button are captured by value, because both are gone from the loop by the time the
        // signal arrives.
        connect(button, &CColorButton::notified, this,
                [this, i, button] { values_.layerColours[size_t(i)] = uint32_t(button->GetColor()); });
        colourButtons_[i] = button;
    }

    auto* ok = new QPushButton(QCoreApplication::translate("Dialog", "OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setGeometry(30, buttonsTop, 75, 24);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("Dialog", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("2"));
    cancel->setGeometry(115, buttonsTop, 75, 24);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    option->Attach();
    colours->Attach(ok);
}

// Ignores a layer outside 0 to 7, which would index past both arrays.
void ImportSettingDialog::setLayerColour(int layer, uint32_t colour)
{
    if (layer < 0 || layer >= 8)
        return;
    // Stored directly, so the result does not depend on SetColor raising the button's signal.
    values_.layerColours[size_t(layer)] = colour;
    colourButtons_[layer]->SetColor(int(colour));
}
