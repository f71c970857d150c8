/*
 * Asks for a new name and lets the user confirm only one that the caller's rule accepts. The rule
 * runs at each edit and switches OK; the caller reads name() after the dialog is accepted.
 */
#include "app/panels/change_name_dialog.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include "widgets/control_id.h"

// The rule is called without a check, so it must not be an empty function.
ChangeNameDialog::ChangeNameDialog(const std::string& name, Rule acceptable, QWidget* parent)
    : QDialog(parent), acceptable_(std::move(acceptable))
{
    setControlId(this, 142);
    setWindowTitle(QCoreApplication::translate("Dialog", "Change Name"));
    setFixedSize(230, 80);
    edit_ = new QLineEdit(QString::fromStdString(name), this);
    setControlId(edit_, 1093);
    edit_->setGeometry(10, 10, 210, 22);
    edit_->selectAll();
    ok_ = new QPushButton(QCoreApplication::translate("Dialog", "OK"), this);
    setControlId(ok_, 1);
    ok_->setGeometry(55, 44, 75, 24);
    ok_->setDefault(true);
    ok_->setEnabled(false);
    auto* cancel = new QPushButton(QCoreApplication::translate("Dialog", "Cancel"), this);
    setControlId(cancel, 2);
    cancel->setGeometry(140, 44, 75, 24);
    // textEdited comes from the user's typing only: a setText from code leaves OK as it was.
    connect(edit_, &QLineEdit::textEdited, this,
            [this](const QString& text) { ok_->setEnabled(acceptable_(text.toStdString())); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::string ChangeNameDialog::name() const
{
    return edit_->text().toStdString();
}
