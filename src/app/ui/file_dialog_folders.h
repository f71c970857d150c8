// Where each kind of file dialog opens: in the folder last used by that
// kind in this run, the start-up folder at first. A kind is an open or a
// save dialog with one filter, so importing and each export format keep
// folders of their own.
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
};
