/*
 * Builds a button row whose buttons end the dialog through accept or reject, and commits a
 * half-typed value by taking the focus away from its field.
 */
#include "view/ui/dialog_parts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* okCancelButtons(QDialog* dialog, const QString& cancelText)
{
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QCoreApplication::translate("Dialog", "OK"), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    buttons->addButton(cancelText, QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

void commitTyping(QDialog* dialog)
{
    // Without a focus widget there is no typing to commit.
    if (QWidget* w = dialog->focusWidget())
        w->clearFocus();
}

QString japaneseCancelText()
{
    return QCoreApplication::translate("Dialog", "ｷｬﾝｾﾙ");
}
