/*
 * Holds the list in memory and, for a Settings store, writes it back whole after a change. Each
 * access makes a short-lived QSettings, whose destructor writes out what is pending.
 */
#include "app/ui/recent_files.h"

#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace {

const char* const kKey = "recentFiles";

// The named ini file, or the platform's store of this program's own settings.
std::unique_ptr<QSettings> recentStore(const QString& file)
{
    if (file.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("quonPatch"), QStringLiteral("quonPatch"));
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

void cutToLength(QStringList& files)
{
    while (files.size() > kRecentFileCount)
        files.removeLast();
}

}  // namespace

RecentFiles::RecentFiles(Store store, const QString& storeFile) : store_(store), storeFile_(storeFile)
{
    if (store_ == Store::Settings) {
        files_ = recentStore(storeFile_)->value(kKey).toStringList();
        cutToLength(files_);
    }
}

void RecentFiles::remember(const QString& path)
{
    // Made absolute before comparing, so that a relative and a full path to one file share an
    // entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    files_.removeAll(absolute);
    files_.prepend(absolute);
    cutToLength(files_);
    keep();
}

void RecentFiles::forget(const QString& path)
{
    // Compares the text as given, so the path must be spelled as in files(); without a match
    // nothing is written.
    if (files_.removeAll(path) > 0)
        keep();
}

void RecentFiles::keep()
{
    if (store_ == Store::Settings)
        recentStore(storeFile_)->setValue(kKey, files_);
}
