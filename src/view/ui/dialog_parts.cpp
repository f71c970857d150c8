/*
 * Builds the shared button row and wires it to the dialog's accept and reject; in QDialog both of
 * these end in done(), the place where a dialog calls commitTyping.
 */
#include "view/ui/dialog_parts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* okCancelButtons(QDialog* dialog, const QString& cancelText)
{
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(cancelText, QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

void commitTyping(QDialog* dialog)
{
    // focusWidget() is null when no child holds the focus; then nothing is being typed.
    if (QWidget* w = dialog->focusWidget())
        w->clearFocus();
}

QString japaneseCancelText()
{
    return QString::fromUtf8("\xef\xbd\xb7\xef\xbd\xac\xef\xbe\x9d\xef\xbd\xbe\xef\xbe\x99");
}
