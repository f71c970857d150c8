// UiServices on real Qt dialogs.
#pragma once

#include "app/ui/ui_services.h"

class QtUiServices : public UiServices {
public:
    MessageAnswer message(QWidget* parent, const QString& text, const QString& caption,
                          MessageButtons buttons, MessageIcon icon) override;
    QString chooseOpenFile(QWidget* parent, const FileChooserRequest& request) override;
    QString chooseSaveFile(QWidget* parent, const FileChooserRequest& request) override;
    bool askImportSetting(QWidget* parent, ImportDialogValues& values) override;
    bool askExportSet(QWidget* parent, bool offerCreateAll, ExportSetValues& values) override;
    bool openWithDesktop(const QString& path) override;
    void setWaitCursor(bool on) override;
    // A window-modal progress dialog that shows after half a second.
    std::unique_ptr<ProgressReport> beginProgress(QWidget* parent, const QString& label) override;
};

// "sptﾌｧｲﾙ(*.spt)|*.spt||" -> "sptﾌｧｲﾙ (*.spt)", one Qt filter per pair.
QString qtFileFilter(const QString& pipeFilter);
