/*
 * Answers the program's requests for user interaction with modal Qt dialogs, a reusable help
 * window, the wait cursor and progress dialogs. Both file choosers go through runFileDialog, which
 * turns the pipe-separated filter into Qt's form and shares folders_ so that a later dialog can
 * start from an earlier choice. The ask methods write the caller's values back only after the
 * dialog was accepted. The help window is the one widget kept between calls, through a pointer
 * that clears itself when the window is deleted.
 */
#include "app/qt_ui_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "app/dialogs/export_set_dialog.h"
#include "app/dialogs/import_setting_dialog.h"
#include "app/dialogs/surface_mesh_dialog.h"
#include "app/frame/help_window.h"
#include "app/ui/progress_dialog.h"

// "Program|*||" splits into "Program", "*", "" and "": the first pair gives "Program (*)", and the
// empty second pair ends the loop.
QString qtFileFilter(const QString& pipeFilter)
{
    // Pairs of (description, pattern) separated by "|", ended by "||".
    const QStringList parts = pipeFilter.split('|');
    QStringList filters;
    // Testing i + 1 keeps the pattern index in range; an odd part left at the end is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString pattern = parts[i + 1];
        if (description.isEmpty() && pattern.isEmpty())
            break;
        // Qt reads the patterns from the last parentheses of a filter: a
        // description that already ends in them is shown as it stands.
        if (description.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')')))
            filters << description;
        else
            filters << QStringLiteral("%1 (%2)").arg(description, pattern);
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

// Our own translation of the standard buttons, for a machine without Qt's
// translations; where ours has none, Qt's text (translated or not) stays.
void translateButtons(QMessageBox& box)
{
    static const struct {
        QMessageBox::StandardButton button;
        const char* text;
    } kButtons[] = {
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("MessageBox", "OK")},
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("MessageBox", "&Yes")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("MessageBox", "&No")},
        {QMessageBox::Save, QT_TRANSLATE_NOOP("MessageBox", "Save")},
        {QMessageBox::Discard, QT_TRANSLATE_NOOP("MessageBox", "Discard")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("MessageBox", "Cancel")},
    };
    // box.button() is null for a button the box does not have, so one table serves each kind of
    // box. translate() hands back the source text when it finds no translation, and an equal text
    // therefore leaves Qt's label alone. The standard buttons must be set before this runs, or
    // there is nothing to relabel.
    for (const auto& b : kButtons) {
        QAbstractButton* button = box.button(b.button);
        const QString text = QCoreApplication::translate("MessageBox", b.text);
        if (button && text != QLatin1String(b.text))
            button->setText(text);
    }
}

}  // namespace

MessageAnswer QtUiServices::message(QWidget* parent, const QString& text, const QString& caption,
                                    MessageButtons buttons, MessageIcon icon)
{
    // A box may come up while an editing window holds the mouse (a render
    // started by a button release reports its failure before the drag
    // ends); a held grab would keep every click away from the box.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    // Any result other than Yes counts as No, so dismissing the box never confirms.
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        translateButtons(box);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    if (buttons == MessageButtons::SaveDiscardCancel) {
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        // Escape and the title bar's close button act as Cancel, so closing the box can never
        // discard the user's work.
        box.setEscapeButton(QMessageBox::Cancel);
        translateButtons(box);
        switch (box.exec()) {
        case QMessageBox::Save: return MessageAnswer::Save;
        case QMessageBox::Discard: return MessageAnswer::Discard;
        default: return MessageAnswer::Cancel;
        }
    }
    box.setStandardButtons(QMessageBox::Ok);
    translateButtons(box);
    box.exec();
    return MessageAnswer::Ok;
}

// Returns the chosen path, or an empty string when the user cancels. Open demands an existing
// file, while Save accepts a name that does not exist yet.
QString QtUiServices::runFileDialog(QWidget* parent, const FileChooserRequest& request, FileDialogKind kind)
{
    const bool save = kind == FileDialogKind::Save;
    QFileDialog dialog(parent);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The overwrite question is the command's own ("Save As OK？").
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilter(qtFileFilter(request.filter));
    // Appended when the user types a name without an extension: with "obj", "chair" comes back as
    // "chair.obj".
    dialog.setDefaultSuffix(request.defaultExtension);
    // A full path as the initial name (a program chosen before) opens its folder.
    const QFileInfo initial(request.initialName);
    // "/usr/bin/viewer" opens /usr/bin with "viewer" selected. A name that is not absolute is not
    // put into the dialog; the folder kept for this kind of request decides where it opens.
    if (initial.isAbsolute()) {
        dialog.setDirectory(initial.absolutePath());
        dialog.selectFile(initial.fileName());
    } else {
        dialog.setDirectory(folders_.folderFor(kind, request));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().first();
    // Reached only after an accepted choice, so a cancelled dialog leaves the remembered folder as
    // it was.
    folders_.remember(kind, request, chosen);
    return chosen;
}

QString QtUiServices::chooseOpenFile(QWidget* parent, const FileChooserRequest& request)
{
    return runFileDialog(parent, request, FileDialogKind::Open);
}

QString QtUiServices::chooseSaveFile(QWidget* parent, const FileChooserRequest& request)
{
    return runFileDialog(parent, request, FileDialogKind::Save);
}

// The dialog starts from the caller's values, and a cancel returns false with them untouched. The
// two methods below keep the same contract.
bool QtUiServices::askImportSetting(QWidget* parent, ImportDialogValues& values)
{
    ImportSettingDialog dialog(values, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    values = dialog.values();
    return true;
}

bool QtUiServices::askExportSet(QWidget* parent, bool offerCreateAll, ExportSetValues& values)
{
    ExportSetDialog dialog(offerCreateAll, values, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    values = dialog.values();
    return true;
}

bool QtUiServices::askSurfaceMesh(QWidget* parent, SurfaceMeshValues& values)
{
    SurfaceMeshDialog dialog(values, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    values = dialog.values();
    return true;
}

// openerProcesses_ is passed along as the QObject the opener processes belong to, which ties their
// lifetime to this object.
void QtUiServices::openWithDesktop(const QString& path, std::function<void()> whenItFails)
{
    opener_.open(path, &openerProcesses_, std::move(whenItFails));
}

void QtUiServices::showHelpPage(QWidget* parent, const QString& path)
{
    // The window is reused only under the same parent; another parent gets a new one. helpWindow_
    // is a QPointer, so after the user closes the window and WA_DeleteOnClose deletes it, it reads
    // as null and the next call builds a fresh one. Deleting a null pointer does nothing.
    if (!helpWindow_ || helpWindow_->parentWidget() != parent) {
        delete helpWindow_;
        helpWindow_ = new HelpWindow(parent);
        helpWindow_->setAttribute(Qt::WA_DeleteOnClose);
        // Centres the help window over the parent's top-level window. With that centre at (500,
        // 400) and a help window of 600 x 400, whose own centre is (299, 199), the corner goes to
        // (201, 201).
        if (parent)
            helpWindow_->move(parent->window()->geometry().center() - helpWindow_->rect().center());
    }
    helpWindow_->showPage(path);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

// Qt keeps override cursors on a stack, so each call with true needs its own call with false; two
// on and one off still show the wait cursor.
void QtUiServices::setWaitCursor(bool on)
{
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// The caller owns the returned report and ends it by destroying the pointer.
std::unique_ptr<ProgressReport> QtUiServices::beginProgress(QWidget* parent, const QString& label)
{
    return std::make_unique<ProgressDialog>(parent, label);
}
