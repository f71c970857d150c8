#include "app/dialogs/import_setting_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/base_obj.h"

ImportDialogValues importDialogDefaults()
{
    ImportDialogValues v;
    v.layerColours = {packColour(234, 252, 190), packColour(204, 251, 250), packColour(186, 170, 242),
                      packColour(250, 205, 249), packColour(242, 140, 142), packColour(239, 203, 173),
                      packColour(249, 245, 191), packColour(193, 193, 193)};
    v.shiftCenter = false;
    return v;
}

static QColor toQColor(uint32_t c) { return QColor(colourRed(c), colourGreen(c), colourBlue(c)); }

static void paintSwatch(QPushButton* button, uint32_t colour)
{
    button->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                              .arg(toQColor(colour).name()));
}

// PLACEHOLDER: plain group boxes and swatch buttons stand in for the
// collapsible group headers and colour buttons of src/widgets/.
ImportSettingDialog::ImportSettingDialog(const ImportDialogValues& initial, QWidget* parent)
    : QDialog(parent), values_(initial)
{
    setObjectName(QStringLiteral("ImportSettingDialog"));
    setWindowTitle(QStringLiteral("Import Setting"));
    auto* layout = new QVBoxLayout(this);

    auto* option = new QGroupBox(QStringLiteral("Option"), this);
    auto* optionLayout = new QVBoxLayout(option);
    shiftCenter_ = new QCheckBox(QStringLiteral("Shift Center"), option);
    shiftCenter_->setObjectName(QStringLiteral("shiftCenter"));
    shiftCenter_->setChecked(initial.shiftCenter);
    connect(shiftCenter_, &QCheckBox::toggled, this, [this](bool on) { values_.shiftCenter = on; });
    optionLayout->addWidget(shiftCenter_);
    layout->addWidget(option);

    auto* colours = new QGroupBox(QStringLiteral("Color"), this);
    auto* grid = new QGridLayout(colours);
    for (int i = 0; i < 8; ++i) {
        grid->addWidget(new QLabel(QStringLiteral("Layer%1").arg(i + 1), colours), i, 0);
        auto* button = new QPushButton(colours);
        button->setObjectName(QStringLiteral("layerColour%1").arg(i + 1));
        button->setFixedSize(40, 18);
        paintSwatch(button, values_.layerColours[size_t(i)]);
        connect(button, &QPushButton::clicked, this, [this, i] {
            QColor chosen = QColorDialog::getColor(toQColor(values_.layerColours[size_t(i)]), this);
            if (chosen.isValid())
                setLayerColour(i, packColour(chosen.red(), chosen.green(), chosen.blue()));
        });
        colourButtons_[i] = button;
        grid->addWidget(button, i, 1);
    }
    layout->addWidget(colours);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void ImportSettingDialog::setLayerColour(int layer, uint32_t colour)
{
    if (layer < 0 || layer >= 8)
        return;
    values_.layerColours[size_t(layer)] = colour;
    paintSwatch(colourButtons_[layer], colour);
}
