/*
 * Remembers folders on two levels, by direction plus filter and by direction alone, and falls back
 * from the first to the second and then to the start folder.
 */
#include "app/ui/file_dialog_folders.h"

#include <QFileInfo>

#include "app/ui/ui_services.h"

FileDialogFolders::FileDialogFolders(QString startFolder) : startFolder_(std::move(startFolder)) {}

QString FileDialogFolders::key(FileDialogKind kind, const FileChooserRequest& request)
{
    // The prefix keeps an open and a save dialog with the same filter apart.
    return (kind == FileDialogKind::Open ? QStringLiteral("open|") : QStringLiteral("save|")) + request.filter;
}

QString FileDialogFolders::folderFor(FileDialogKind kind, const FileChooserRequest& request) const
{
    const QString& direction = kind == FileDialogKind::Open ? lastOpenFolder_ : lastSaveFolder_;
    return lastFolders_.value(key(kind, request), direction.isEmpty() ? startFolder_ : direction);
}

void FileDialogFolders::remember(FileDialogKind kind, const FileChooserRequest& request, const QString& path)
{
    // An empty path means a cancelled dialog and must not replace a remembered folder.
    if (path.isEmpty())
        return;
    const QString folder = QFileInfo(path).absolutePath();
    lastFolders_.insert(key(kind, request), folder);
    (kind == FileDialogKind::Open ? lastOpenFolder_ : lastSaveFolder_) = folder;
}
