/*
 * Keeps the recent files as one string list in QSettings; each change reads the list, edits the
 * copy and writes it back.
 */
#include "app/scene/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const char* const kKey = "recentFiles";

// The platform's store of this program's own settings.
class RecentStore : public QSettings {
public:
    RecentStore() : QSettings(QStringLiteral("quonPatch"), QStringLiteral("quonPatch")) {}
};

void store(QStringList files)
{
    while (files.size() > kRecentFileCount)
        files.removeLast();
    RecentStore().setValue(kKey, files);
}

}  // namespace

QStringList recentFiles()
{
    QStringList files = RecentStore().value(kKey).toStringList();
    while (files.size() > kRecentFileCount)
        files.removeLast();
    return files;
}

void rememberRecentFile(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    // Removed before it is prepended: B opened again in A, B, C gives B, A, C.
    files.removeAll(absolute);
    files.prepend(absolute);
    store(files);
}

void forgetRecentFile(const QString& path)
{
    QStringList files = recentFiles();
    // Matches the exact string, so pass an entry as recentFiles() returned it.
    files.removeAll(path);
    store(files);
}
