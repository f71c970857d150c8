// Where each kind of file dialog opens: in the folder last used by that
// kind in this run; a kind not used yet, in the folder last used by any
// dialog of its direction (open or save); the start-up folder at first. A
// kind is an open or a save dialog with one filter, so importing and each
// export format keep folders of their own once used, and the first export
// of a format opens where the last file was saved.
#pragma once

#include <QHash>
#include <QString>

struct FileChooserRequest;

enum class FileDialogKind { Open, Save };

class FileDialogFolders {
public:
    explicit FileDialogFolders(QString startFolder);

    QString folderFor(FileDialogKind kind, const FileChooserRequest& request) const;
    // After the user chose `path` in such a dialog.
    void remember(FileDialogKind kind, const FileChooserRequest& request, const QString& path);

private:
    static QString key(FileDialogKind kind, const FileChooserRequest& request);

    QString startFolder_;
    QHash<QString, QString> lastFolders_;
    QString lastOpenFolder_, lastSaveFolder_;
};
