// UiServices on real Qt dialogs.
#pragma once

#include <QDir>
#include <QObject>
#include <QPointer>

#include "app/ui/desktop_opener.h"
#include "app/ui/file_dialog_folders.h"
#include "app/ui/ui_services.h"

class HelpWindow;

class QtUiServices : public UiServices {
public:
    // File dialogs open in `startFolder` until one of their kind was used.
    // The recent files are kept in `settingsFolder` beside quon.ini (in
    // the platform's store when none is given).
    explicit QtUiServices(const QString& startFolder = QDir::currentPath(),
                          const QString& settingsFolder = QString())
        : UiServices(RecentFiles::Store::Settings,
                     settingsFolder.isEmpty() ? QString() : settingsFolder + QStringLiteral("/recent-files.ini")),
          folders_(startFolder)
    {
    }

    MessageAnswer message(QWidget* parent, const QString& text, const QString& caption, MessageButtons buttons,
                          MessageIcon icon) override;
    QString chooseOpenFile(QWidget* parent, const FileChooserRequest& request) override;
    QString chooseSaveFile(QWidget* parent, const FileChooserRequest& request) override;
    bool askImportSetting(QWidget* parent, ImportDialogValues& values) override;
    bool askExportSet(QWidget* parent, bool offerCreateAll, ExportSetValues& values) override;
    bool askSurfaceMesh(QWidget* parent, SurfaceMeshValues& values) override;
    void openWithDesktop(const QString& path, std::function<void()> whenItFails) override;
    // One help window, raised again by the next call.
    void showHelpPage(QWidget* parent, const QString& path) override;
    void setWaitCursor(bool on) override;
    // A window-modal progress dialog that shows after half a second.
    std::unique_ptr<ProgressReport> beginProgress(QWidget* parent, const QString& label) override;

private:
    QString runFileDialog(QWidget* parent, const FileChooserRequest& request, FileDialogKind kind);

    FileDialogFolders folders_;
    DesktopOpener opener_;
    // The opener processes of these services: they go with them, and
    // with them the calls back into them.
    QObject openerProcesses_;
    QPointer<HelpWindow> helpWindow_;
};

// "sptﾌｧｲﾙ(*.spt)|*.spt||" -> "sptﾌｧｲﾙ(*.spt)", one Qt filter per pair; a
// description that does not end in its own pattern gets it added:
// "Program|*||" -> "Program (*)".
QString qtFileFilter(const QString& pipeFilter);
