#include "app/dialogs/export_set_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ExportSetDialog::ExportSetDialog(bool offerCreateAll, const ExportSetValues& initial, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dialog144"));
    setWindowTitle(QCoreApplication::translate("Dialog", "Set"));
    auto* layout = new QVBoxLayout(this);

    onlySelected_ = new QRadioButton(QCoreApplication::translate("Dialog", "Export Only Select Object"), this);
    onlySelected_->setObjectName(QStringLiteral("2052"));
    allObjects_ = new QRadioButton(QCoreApplication::translate("Dialog", "Export All Objects"), this);
    allObjects_->setObjectName(QStringLiteral("2053"));
    (initial.exportAll ? allObjects_ : onlySelected_)->setChecked(true);
    layout->addWidget(onlySelected_);
    layout->addWidget(allObjects_);

    createAll_ = new QCheckBox(QCoreApplication::translate("Dialog", "Create all surfaces"), this);
    createAll_->setObjectName(QStringLiteral("1282"));
    createAll_->setChecked(offerCreateAll && initial.createAllSurfaces);
    createAll_->setVisible(offerCreateAll);
    createAll_->setEnabled(offerCreateAll);
    layout->addWidget(createAll_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

ExportSetValues ExportSetDialog::values() const
{
    ExportSetValues v;
    v.exportAll = allObjects_->isChecked() ? 1 : 0;
    v.createAllSurfaces = createAll_->isEnabled() && createAll_->isChecked();
    return v;
}
