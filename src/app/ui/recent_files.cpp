#include "app/ui/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const char* const kKey = "recentFiles";

// The platform's store of this program's own settings.
class RecentStore : public QSettings {
public:
    RecentStore() : QSettings(QStringLiteral("quonPatch"), QStringLiteral("quonPatch")) {}
};

void cutToLength(QStringList& files)
{
    while (files.size() > kRecentFileCount)
        files.removeLast();
}

}  // namespace

RecentFiles::RecentFiles(Store store) : store_(store)
{
    if (store_ == Store::Settings) {
        files_ = RecentStore().value(kKey).toStringList();
        cutToLength(files_);
    }
}

void RecentFiles::remember(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    files_.removeAll(absolute);
    files_.prepend(absolute);
    cutToLength(files_);
    keep();
}

void RecentFiles::forget(const QString& path)
{
    if (files_.removeAll(path) > 0)
        keep();
}

void RecentFiles::keep()
{
    if (store_ == Store::Settings)
        RecentStore().setValue(kKey, files_);
}
