#include "app/ui/progress_dialog.h"

#include <QApplication>
#include <QCoreApplication>

#include <climits>

ProgressDialog::ProgressDialog(QWidget* parent, const QString& label)
    : dialog_(label, QCoreApplication::translate("Dialog", "Cancel"), 0, kSteps, parent)
{
    dialog_.setWindowTitle(QString::fromLatin1(kAppTitle));
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    // Wide enough for the labels of the later steps of a task, so that the
    // Cancel button does not move away from the pointer as they change.
    dialog_.setMinimumWidth(kMinimumWidth);
    // The dialog is shown by update() once the task has run long enough;
    // its own timer would need an event loop that is not running.
    dialog_.setMinimumDuration(INT_MAX);
    dialog_.hide();
    started_.start();
    sinceEvents_.start();
}

ProgressDialog::~ProgressDialog()
{
    if (arrowCursor_)
        QApplication::restoreOverrideCursor();
}

bool ProgressDialog::update(double share)
{
    if (started_.elapsed() < kShowAfterMs || sinceEvents_.elapsed() < kRepaintMs)
        return !dialog_.wasCanceled();
    if (!dialog_.isVisible()) {
        // The caller's wait cursor would hide that Cancel can be clicked.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        arrowCursor_ = true;
        dialog_.show();
    }
    dialog_.setValue(int(share * kSteps));
    QApplication::processEvents();
    sinceEvents_.restart();
    return !dialog_.wasCanceled();
}

void ProgressDialog::setLabel(const QString& label)
{
    dialog_.setLabelText(label);
    // Painted at once: the next step may give no update for a while (the
    // first drawing of an import gives none at all).
    if (dialog_.isVisible())
        dialog_.repaint();
}
