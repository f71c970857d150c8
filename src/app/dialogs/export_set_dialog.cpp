/*
 * Offers two exclusive radio buttons and an optional check box, filled from the initial values.
 * The caller runs the dialog and then reads the choice with values(), which takes it straight from
 * the controls. The dialog keeps no copy, so the caller must heed the dialog's result to tell OK
 * from Cancel.
 */
#include "app/dialogs/export_set_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/dialogs/ok_cancel_buttons.h"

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
    // When the box is not offered it starts unchecked, even if the initial values ask for it.
    createAll_->setChecked(offerCreateAll && initial.createAllSurfaces);
    createAll_->setVisible(offerCreateAll);
    createAll_->setEnabled(offerCreateAll);
    layout->addWidget(createAll_);

    addOkCancelButtons(this, layout);
}

ExportSetValues ExportSetDialog::values() const
{
    ExportSetValues v;
    v.exportAll = allObjects_->isChecked() ? 1 : 0;
    // Tests isEnabled and not isVisible, because a closed dialog's children count as invisible and
    // the choice would be lost.
    v.createAllSurfaces = createAll_->isEnabled() && createAll_->isChecked();
    return v;
}
