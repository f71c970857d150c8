/*
 * Picks the settings folder by trying the named folder, then the program's own, then the user's
 * configuration folder, and returns at the first that applies. Only the last route touches the
 * disk: it creates the folder and may move an old file into it. A failed move falls back to the
 * home folder, so the existing settings stay in use.
 */
#include "app/ui/settings_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QLatin1String kSettingsFileName("quon.ini");

QString configFolder(const QProcessEnvironment& environment, const QString& home)
{
    // The XDG rule: an unset, empty or relative XDG_CONFIG_HOME means ~/.config.
    const QString xdg = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    const QString base = !xdg.isEmpty() && QDir::isAbsolutePath(xdg) ? xdg : home + QStringLiteral("/.config");
    // cleanPath removes the doubled slash that a trailing one leaves: "/cfg/" gives
    // "/cfg/quonpatch".
    return QDir::cleanPath(base + QStringLiteral("/quonpatch"));
}

// rename() does not cross file systems; a copy does.
bool moveFile(const QString& from, const QString& to)
{
    if (QFile::rename(from, to))
        return true;
    if (!QFile::copy(from, to))
        return false;
    if (!QFile::remove(from)) {
        // The copy must go again: if both files stayed, the next start would find the target and
        // ignore the original.
        QFile::remove(to);
        return false;
    }
    return true;
}

}  // namespace

SettingsLocation chooseSettingsLocation(const QString& programDir, const QProcessEnvironment& environment)
{
    const QString named = environment.value(QStringLiteral("QUONPATCH_CONFIG_DIR"));
    if (!named.isEmpty())
        return {QDir::cleanPath(QDir(named).absolutePath()), QString()};
    // The empty check matters because QDir("") means the working directory, where an unrelated
    // quon.ini could be found.
    if (!programDir.isEmpty() && QFileInfo(QDir(programDir).filePath(kSettingsFileName)).isFile())
        return {QDir::cleanPath(programDir), QString()};

    const QString home = environment.value(QStringLiteral("HOME"), QDir::homePath());
    SettingsLocation location{configFolder(environment, home), QString()};
    // Needed before the move, since neither rename nor copy creates missing folders.
    QDir().mkpath(location.folder);
    const QString target = QDir(location.folder).filePath(kSettingsFileName);
    const QString earlier = QDir(home).filePath(kSettingsFileName);
    // An existing target wins and the old file is left alone, so newer settings are not
    // overwritten.
    if (QFileInfo(target).exists() || !QFileInfo(earlier).isFile() || QFileInfo(earlier) == QFileInfo(target))
        return location;
    if (moveFile(earlier, target)) {
        location.note = QCoreApplication::translate("Message",
                                                    "The settings file %1 of an earlier version was "
                                                    "moved to %2, where quonPatch keeps its settings now.")
                            .arg(earlier, target);
    } else {
        // The old file stays in use where it is rather than being lost.
        location.note = QCoreApplication::translate("Message",
                                                    "The settings file %1 could not be moved to %2; it is "
                                                    "used where it is.")
                            .arg(earlier, location.folder);
        location.folder = QDir::cleanPath(home);
    }
    return location;
}
