/*
 * Resolves a relative data name by probing folders in order and returning the first path that
 * exists.
 */
#include "app/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList installedDataFolders()
{
    QStringList folders;
    // applicationDirPath() needs an application object; without one this folder is left out.
    if (QCoreApplication::instance())
        folders << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/quonpatch"));
#ifdef QUON_DATA_DIR
    folders << QString::fromUtf8(QUON_DATA_DIR);
#endif
    return folders;
}

QString findDataFile(const QString& programFolder, const QString& relative)
{
    return findDataFile(programFolder, relative, installedDataFolders());
}

QString findDataFile(const QString& programFolder, const QString& relative, const QStringList& dataFolders)
{
    const QString local = QDir(programFolder).filePath(relative);
    if (QFileInfo::exists(local))
        return local;
    for (const QString& folder : dataFolders) {
        const QString candidate = QDir(folder).filePath(relative);
        // Cleaning removes the "..": /opt/bin/../share/quonpatch/help.html becomes
        // /opt/share/quonpatch/help.html.
        if (QFileInfo::exists(candidate))
            return QDir::cleanPath(candidate);
    }
    // Nothing was found, so this path does not exist and the caller must cope with that.
    return local;
}
