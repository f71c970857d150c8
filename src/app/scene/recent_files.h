// The File menu's recent files: the last four scene or sPatch files opened,
// imported or saved, newest first, kept in the platform's settings store
// (QSettings), not in quon.ini.
#pragma once

#include <QStringList>

inline constexpr int kRecentFileCount = 4;

QStringList recentFiles();
// `path` goes to the top of the list (once), the fifth falls off.
void rememberRecentFile(const QString& path);
void forgetRecentFile(const QString& path);
